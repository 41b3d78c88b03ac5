#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {
class Connection;
}

namespace maintenance {

// What the steps of one structure upgrade run share: the connection (one
// transaction for the whole run), the run log and the current payer's file
// number, which the head-office step sets and the later steps use.
struct UpgradeRun
{
    platform::Connection &db;
    QString log; // each line followed by CR LF
    QString tfn; // trimmed file number of the current payer

    // Shows the invalid code repair dialog over the run and waits until it
    // closes; items are the dialog's list items. Set by the window; tests can
    // replace it.
    std::function<void(UpgradeRun &, const QStringList &items)> showRepairDialog;
    // The window the repair dialog shows over; none for a run without a window.
    QWidget *window = nullptr;

    // The first unexpected failure of the run (an engine error other than the
    // expected "column exists", "column missing" or "entry exists"). A step that
    // meets one logs its own failure line or shows its box, sets this and
    // returns; the run then rolls the whole upgrade back.
    QString failure;
    // The line the failing step logged for that failure; empty when it showed
    // a box or logged nothing. The rolled-back run's log keeps only this line.
    QString failureLine;

    void addLine(const QString &text) { log += text + QStringLiteral("\r\n"); }
    // A failure the step reports by a box (or not at all): no line of its own.
    void fail(const QString &description)
    {
        if (failure.isEmpty())
            failure = description;
    }
    // A failure the step reports by its line in the log.
    void failWithLine(const QString &line, const QString &description)
    {
        addLine(line);
        if (failure.isEmpty()) {
            failure = description;
            failureLine = line;
        }
    }
};

} // namespace maintenance
