#pragma once

#include "CheckReport.h"
#include "KholListCheck.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

namespace validation {

// The salary list check's log file, UTF-16LE with its mark, written as the run goes: it is
// made anew (its mark only) when the run starts and takes each part of the report as the
// run writes it. A run that reaches its end leaves its report and one more line end; any
// other run leaves the log empty again. The log's folder is made when missing (one level).
// A log that cannot be written is left empty where possible; failure() tells why.
//
// The disk is written by a thread of the log's own, so a slow disk never stops the run;
// when the disk falls far behind, the run waits for it, calling whileWaiting meanwhile.
class CheckLogFile : public ReportSink
{
public:
    explicit CheckLogFile(const QString &path);
    ~CheckLogFile() override;
    CheckLogFile(const CheckLogFile &) = delete;
    CheckLogFile &operator=(const CheckLogFile &) = delete;

    void setSource(const QString &) override {}
    void writeText(const ReportText &part, const PartLines &lines) override;
    void writeLine(const CheckedLine &line, const ReportText &part,
                   const PartLines &lines) override;

    // Called now and then while the run waits for the disk (the window handles its events).
    void setWhileWaiting(std::function<void()> whileWaiting);
    // Called each time a buffer full of the report is handed to the disk.
    void setAfterWrite(std::function<void()> afterWrite);

    // The run is over: the rest goes to the disk and the file is closed.
    void finish(CheckOutcome outcome);
    // Empty, or the message naming the log: a full disk, or another cause. Known for
    // certain once finish() has returned.
    QString failure() const;

private:
    struct Writer;
    void write(QStringView text);
    void handOver();

    std::unique_ptr<Writer> m_writer;
    QByteArray m_buffer; // its first m_used bytes are the parts not handed over yet
    qsizetype m_used = 0;
    std::function<void()> m_whileWaiting, m_afterWrite;
};

// The log of a run whose whole report is at hand. Returns an empty text, or the failure's
// message naming the path. A long report goes to the disk in pieces, with betweenPieces
// called after each.
QString writeCheckLog(const QString &path, const CheckResult &result,
                      const std::function<void()> &betweenPieces = {});

// Why the log could not be written, and its path.
QString logFailureText(bool diskFull, const QString &path);

// Test hook: stands in for the disk under every log. It takes each piece written (the
// mark included) and answers as the disk would: the bytes written, or -1 with errno set.
using LogDiskHook = std::function<qint64(const QByteArray &bytes)>;
void setLogDiskHook(LogDiskHook hook);

} // namespace validation
