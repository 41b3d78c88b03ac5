#include "CheckLog.h"

#include "BidiText.h"
#include "CheckTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <QtEndian>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace validation {

namespace {

// Parts are gathered up to this many bytes before they go to the disk.
constexpr qsizetype kBufferBytes = 256 << 10;
// The buffers of a log: the run waits for one the disk has written when all are in use.
// They are used again and again, by this run and the next: fresh memory costs more than
// the copying.
constexpr int kMostBuffers = 16;

std::mutex g_poolMutex;
std::vector<QByteArray> g_pool; // buffers of the runs before, kept for the next
// A log put aside to be removed: the log's name and this.
const QString kPutAside = QStringLiteral(".old-");

LogDiskHook g_diskHook;

} // namespace

void setLogDiskHook(LogDiskHook hook)
{
    g_diskHook = std::move(hook);
}

QString logFailureText(bool diskFull, const QString &path)
{
    return (diskFull ? kLogDiskFull : kLogNotWritten) + platform::isolatePath(path);
}

// The file and the thread that writes it. The file belongs to the thread once it runs.
struct CheckLogFile::Writer
{
    QString path;
    QFile file;
    bool markWritten = false;

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<QByteArray> queue;  // guarded by mutex, with the fields below
    std::vector<QByteArray> spare; // written buffers, kept for the next parts
    int buffers = 0;               // in use or spare
    bool done = false;
    bool keep = false; // a finished run: the log keeps what it was given
    QString failure;
    std::thread thread;

    explicit Writer(const QString &p) : path(p), file(p) {}

    bool put(const QByteArray &bytes)
    {
        const qint64 written = g_diskHook ? g_diskHook(bytes) : file.write(bytes);
        return written == bytes.size();
    }

    void fail()
    {
        // Qt reports a full disk (ENOSPC) as a resource error.
        const int cause = errno;
        const bool diskFull =
            file.error() == QFileDevice::ResourceError || cause == ENOSPC || cause == EDQUOT;
        {
            const std::lock_guard lock(mutex);
            failure = logFailureText(diskFull, path);
        }
        // Never half a report: back to the mark alone (or nothing) where the disk allows it.
        const qint64 kept = markWritten ? 2 : 0;
        if (file.size() > kept)
            file.resize(kept);
        file.close();
    }

    void run()
    {
        bool failed = false;
        for (;;) {
            QByteArray bytes;
            bool last = false;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [this] { return !queue.empty() || done; });
                if (!queue.empty()) {
                    bytes = std::move(queue.front());
                    queue.pop_front();
                } else {
                    last = true;
                }
            }
            if (last)
                break;
            if (!failed && !put(bytes)) {
                fail();
                failed = true;
            }
            bytes.resize(0);
            const std::lock_guard lock(mutex);
            spare.push_back(std::move(bytes));
            changed.notify_all();
        }
        if (failed)
            return;
        bool keepIt = false;
        {
            const std::lock_guard lock(mutex);
            keepIt = keep;
        }
        if (!keepIt)
            file.resize(2);
        file.close();
        if (file.error() != QFileDevice::NoError)
            fail();
    }
};

CheckLogFile::CheckLogFile(const QString &path) : m_writer(std::make_unique<Writer>(path))
{
    Writer &w = *m_writer;
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    // One level only: the program's folder itself must be there.
    if (!QFileInfo(folder).isDir() && !QDir().mkdir(folder)) {
        w.failure = logFailureText(false, path);
        return;
    }
    // An earlier log is put aside and removed apart from the run: cutting a long file in
    // place, or removing it, takes the disk a while. Leftovers of a run that was stopped go
    // with it.
    const QDir dir(folder);
    std::vector<std::string> putAside;
    for (const QString &name : dir.entryList({info.fileName() + kPutAside + u'*'}, QDir::Files))
        putAside.push_back(QFile::encodeName(dir.filePath(name)).toStdString());
    if (info.isFile() && !info.isSymLink()) {
        const QString aside = path + kPutAside + QUuid::createUuid().toString(QUuid::Id128);
        if (QFile::rename(path, aside))
            putAside.push_back(QFile::encodeName(aside).toStdString());
    }
    if (!putAside.empty()) {
        // Plain system calls: the program may end while they run, and the next run removes
        // what is left.
        std::thread([files = std::move(putAside)] {
            for (const std::string &file : files)
                ::unlink(file.c_str());
        }).detach();
    }
    if (!w.file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        w.failure = logFailureText(false, path);
        return;
    }
    // The log stands, with its mark, from the start of the run.
    if (!w.put(QByteArray("\xFF\xFE", 2))) {
        w.fail();
        return;
    }
    w.markWritten = true;
    {
        const std::lock_guard pool(g_poolMutex);
        w.spare = std::exchange(g_pool, {});
    }
    w.buffers = int(w.spare.size());
    if (w.spare.empty()) {
        ++w.buffers;
    } else {
        m_buffer = std::move(w.spare.back());
        w.spare.pop_back();
    }
    m_buffer.resize(kBufferBytes);
    w.thread = std::thread([&w] { w.run(); });
}

CheckLogFile::~CheckLogFile()
{
    finish(CheckOutcome::Failed);
    // The buffers wait for the next run.
    const std::lock_guard pool(g_poolMutex);
    for (QByteArray &buffer : m_writer->spare)
        if (g_pool.size() < size_t(kMostBuffers))
            g_pool.push_back(std::move(buffer));
    if (m_buffer.capacity() >= kBufferBytes && g_pool.size() < size_t(kMostBuffers))
        g_pool.push_back(std::move(m_buffer));
}

void CheckLogFile::setWhileWaiting(std::function<void()> whileWaiting)
{
    m_whileWaiting = std::move(whileWaiting);
}

void CheckLogFile::setAfterWrite(std::function<void()> afterWrite)
{
    m_afterWrite = std::move(afterWrite);
}

void CheckLogFile::write(QStringView text)
{
    if (!m_writer->thread.joinable())
        return;
    // A piece longer than a buffer goes in slices.
    constexpr qsizetype kSlice = kBufferBytes / 2;
    for (; text.size() > kSlice; text = text.mid(kSlice))
        write(text.first(kSlice));
    const qsizetype bytes = text.size() * 2;
    if (m_used + bytes > kBufferBytes)
        handOver();
    char *to = m_buffer.data() + m_used;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
        std::memcpy(to, text.data(), size_t(bytes));
    else
        qToLittleEndian<quint16>(text.data(), text.size(), to);
    m_used += bytes;
}

void CheckLogFile::handOver()
{
    Writer &w = *m_writer;
    if (m_used == 0)
        return;
    m_buffer.resize(m_used);
    std::unique_lock lock(w.mutex);
    w.queue.push_back(std::exchange(m_buffer, {}));
    w.changed.notify_all();
    // Far behind: wait for the disk, letting the caller do its work between waits.
    while (w.spare.empty() && w.buffers >= kMostBuffers && w.failure.isEmpty()) {
        w.changed.wait_for(lock, std::chrono::milliseconds(20));
        if (m_whileWaiting) {
            lock.unlock();
            m_whileWaiting();
            lock.lock();
        }
    }
    if (!w.spare.empty()) {
        m_buffer = std::move(w.spare.back());
        w.spare.pop_back();
    } else {
        ++w.buffers;
    }
    lock.unlock();
    // Filled from the start again; a buffer used before keeps its room.
    m_buffer.resize(kBufferBytes);
    m_used = 0;
    if (m_afterWrite)
        m_afterWrite();
}

void CheckLogFile::writeText(const ReportText &part, const PartLines &)
{
    for (const QStringView piece : part.pieces())
        write(piece);
}

void CheckLogFile::writeLine(const CheckedLine &, const ReportText &part, const PartLines &)
{
    writeText(part, {});
}

void CheckLogFile::finish(CheckOutcome outcome)
{
    Writer &w = *m_writer;
    if (!w.thread.joinable())
        return;
    if (outcome == CheckOutcome::Finished)
        write(u"\r\n");
    else
        m_used = 0;
    handOver();
    {
        std::unique_lock lock(w.mutex);
        w.done = true;
        w.keep = outcome == CheckOutcome::Finished;
        if (!w.keep) {
            // Emptied again at the end: what is not written yet need not be.
            w.queue.clear();
        }
        w.changed.notify_all();
        // The rest is written; the caller may do its work meanwhile.
        while (!w.queue.empty()) {
            w.changed.wait_for(lock, std::chrono::milliseconds(20));
            if (m_whileWaiting) {
                lock.unlock();
                m_whileWaiting();
                lock.lock();
            }
        }
    }
    w.thread.join();
}

QString CheckLogFile::failure() const
{
    const std::lock_guard lock(m_writer->mutex);
    return m_writer->failure;
}

QString writeCheckLog(const QString &path, const CheckResult &result,
                      const std::function<void()> &betweenPieces)
{
    CheckLogFile log(path);
    log.setAfterWrite(betweenPieces);
    log.writeText(result.report, {});
    log.finish(result.outcome);
    return log.failure();
}

} // namespace validation
