/*
 * Replaces a month folder's submission files together. begin() builds a temporary folder beside
 * the month folder, filled with the month folder's other entries. The writers then put each new
 * file at stagedPath() and report it with staged(). commit() swaps the temporary folder into the
 * month folder's place, by one exchange or, where that is refused, by moving the old folder aside
 * first. The destructor removes an uncommitted temporary folder. The process-wide hook and
 * exchange switch let a run be stopped at each step.
 */
#include "MonthFolderUpdate.h"

#include "BidiText.h"
#include "Error.h"
#include "FileProcs.h"
#include "SubmissionLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace submission {

namespace {

// Each message is followed by the path it is about, isolated by native().
const QString kMonthIsFile = QStringLiteral("فايلي هم نام پوشه ماه وجود دارد و فايل نوشته نشد : ");
const QString kLeftoverStays = QStringLiteral("پوشه موقت اجراي قبلي حذف نشد و فايل نوشته نشد : ");
const QString kStagingNotMade = QStringLiteral("پوشه موقت ساخته نشد و فايل نوشته نشد : ");
const QString kEntryNotCarried =
    QStringLiteral("محتواي پوشه ماه به پوشه موقت منتقل نشد و فايل نوشته نشد : ");
const QString kMonthNotReplaced =
    QStringLiteral("پوشه ماه با فايلهاي جديد جايگزين نشد و فايلهاي قبلي تغيير نکرد : ");

// Empty unless a test sets it, so hook() then does nothing.
MonthUpdateHook g_hook;
// Read only by commit(); false sends every swap through the move-aside path.
bool g_exchangeAvailable = true;

void hook(MonthUpdateStep step, const QString &prefix = QString())
{
    if (g_hook)
        g_hook(step, prefix);
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// A path as a message shows it inside its Persian sentence.
QString native(const QString &path)
{
    return platform::isolatePath(path);
}

// An entry of any kind at path, a dangling link included.
bool entryExists(const QString &path)
{
    struct stat st;
    // lstat does not follow a link, so a link whose target is gone still counts as an entry.
    return ::lstat(encoded(path).constData(), &st) == 0;
}

bool isRealFolder(const QString &path)
{
    struct stat st;
    return ::lstat(encoded(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// True when nothing is left at path. A link to a folder is not a real folder under lstat, so only
// the link is removed and never what it leads to.
bool removeAll(const QString &path)
{
    if (!entryExists(path))
        return true;
    if (isRealFolder(path))
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    return !entryExists(path);
}

// Flushes the folder's entries (the names made or renamed in it) to disk; a folder that cannot be
// opened is passed over.
void syncFolder(const QString &folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool copyFile(const QString &from, const QString &to)
{
    // QFile::copy refuses to overwrite, so to must not exist yet. The copy is then reopened and
    // synced so its content is on disk before the folder swap.
    if (!QFile::copy(from, to))
        return false;
    QFile f(to);
    return f.open(QIODevice::ReadWrite) && ::fsync(f.handle()) == 0;
}

// The entry at from carried to to: a file linked (copied where a link cannot be
// made), a folder made anew with its entries, a symbolic link made again.
// Other kinds (pipes, sockets) are not carried.
bool carry(const QString &from, const QString &to)
{
    struct stat st;
    const QByteArray src = encoded(from), dst = encoded(to);
    if (::lstat(src.constData(), &st) != 0)
        return false;
    if (S_ISLNK(st.st_mode)) {
        // One byte beyond the target's reported length, so a result that fills the buffer shows
        // the target was cut off; 4096 where lstat reports no length.
        QByteArray target(st.st_size > 0 ? st.st_size + 1 : 4096, '\0');
        const ssize_t n = ::readlink(src.constData(), target.data(), target.size());
        if (n < 0 || n >= target.size())
            return false;
        target.truncate(n);
        return ::symlink(target.constData(), dst.constData()) == 0;
    }
    if (S_ISDIR(st.st_mode)) {
        // Made owner-writable so its entries can be carried into it; the source's own mode is set
        // only after, so a read-only folder (e.g. 0555) is filled first, then made 0555.
        if (::mkdir(dst.constData(), 0700) != 0)
            return false;
        const QDir dir(from);
        for (const QString &name :
             dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (!carry(dir.filePath(name), to + QLatin1Char('/') + name))
                return false;
        }
        return ::chmod(dst.constData(), st.st_mode & 07777) == 0;
    }
    if (S_ISREG(st.st_mode))
        return ::link(src.constData(), dst.constData()) == 0 || copyFile(from, to);
    // Entries of other kinds count as carried, so they do not stop the update.
    return true;
}

} // namespace

MonthFolderUpdate::MonthFolderUpdate(const QString &appFolder, const QString &taxYear,
                                     const QString &taxMonth, const QStringList &files)
    : m_ersal(appFolder + QLatin1Char('/') + kTextFilesFolder),
      m_month(monthFolderPath(appFolder, taxYear, taxMonth)), m_yearMonth(taxYear + taxMonth),
      m_files(files)
{
    // For year-month "140201" these are ERSAL/.140201.partial and ERSAL/.140201.old, hidden names
    // in the same folder as the month folder.
    m_staging = m_ersal + QStringLiteral("/.") + m_yearMonth + QStringLiteral(".partial");
    m_aside = m_ersal + QStringLiteral("/.") + m_yearMonth + QStringLiteral(".old");
}

MonthFolderUpdate::~MonthFolderUpdate()
{
    discard();
}

bool MonthFolderUpdate::begin()
{
    // The second and later calls return true only when the first one succeeded.
    if (m_begun)
        return m_error.isEmpty();
    m_begun = true;
    try {
        core::EnsureFolderExists(m_ersal);
    } catch (const platform::Exception &e) {
        m_error = e.description(); // names the folder
        return false;
    }
    // A month folder that is a link to a folder elsewhere is replaced there,
    // its temporary folder beside it.
    const QFileInfo link(m_month);
    // The month folder's real path replaces the link, and the temporary and aside names are
    // rebuilt next to it, so each rename stays inside one folder.
    if (link.isSymLink() && link.isDir()) {
        m_month = link.canonicalFilePath();
        m_ersal = QFileInfo(m_month).absolutePath();
        m_staging = m_ersal + QStringLiteral("/.") + m_yearMonth + QStringLiteral(".partial");
        m_aside = m_ersal + QStringLiteral("/.") + m_yearMonth + QStringLiteral(".old");
    }
    m_error = folderWriteProblem(m_ersal);
    if (!m_error.isEmpty())
        return false;

    // A run killed between moving the month folder aside and putting the new
    // one in its place: the old folder goes back.
    if (entryExists(m_aside)) {
        // If this rename fails the aside folder is still there, and the check below reports it.
        if (!entryExists(m_month))
            ::rename(encoded(m_aside).constData(), encoded(m_month).constData());
        else
            removeAll(m_aside);
    }
    if (!removeAll(m_staging) || entryExists(m_aside)) {
        m_error = kLeftoverStays + native(entryExists(m_aside) ? m_aside : m_staging);
        return false;
    }
    const bool monthExists = entryExists(m_month);
    if (monthExists && !isRealFolder(m_month)) {
        m_error = kMonthIsFile + native(m_month);
        return false;
    }
    if (monthExists) {
        m_error = folderWriteProblem(m_month);
        if (!m_error.isEmpty())
            return false;
    }
    // A new folder takes room on the disk too (none is left under the test hook).
    int made = -1;
    // No room counts as a full disk: errno is set so the message below is the disk-full one.
    if (submissionDiskRoom() == 0)
        errno = ENOSPC;
    else
        made = ::mkdir(encoded(m_staging).constData(), 0777);
    if (made != 0) {
        m_error = errno == ENOSPC || errno == EDQUOT ? diskFullText(m_month)
                                                     : kStagingNotMade + native(m_staging);
        return false;
    }
    // No month folder yet: the temporary folder starts empty and commit() simply renames it into
    // place.
    if (!monthExists)
        return true;

    // The month folder's other entries come along; the files this update
    // writes and the temporary copies a killed writer left do not.
    static const QRegularExpression leftover(
        QStringLiteral("^W[HK]\\d{6}\\.TXT\\.[A-Za-z0-9]{6}$"));
    const QDir month(m_month);
    for (const QString &name :
         month.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QString from = month.filePath(name);
        if (leftover.match(name).hasMatch() && name.mid(2, 6) == m_yearMonth)
            continue;
        bool replaced = false;
        // A target name is left out only where it is a file; a folder under that name is carried,
        // and targetProblem() names it.
        for (const QString &prefix : std::as_const(m_files)) {
            if (name == QFileInfo(targetPath(prefix)).fileName() && QFileInfo(from).isFile())
                replaced = true;
        }
        if (replaced)
            continue;
        // Cleared so a carry failure that sets no errno is not taken for an earlier disk-full
        // error.
        errno = 0;
        if (!carry(from, m_staging + QLatin1Char('/') + name)) {
            m_error = errno == ENOSPC || errno == EDQUOT ? diskFullText(m_month)
                                                         : kEntryNotCarried + native(from);
            return false;
        }
    }
    struct stat st;
    // The temporary folder takes the month folder's mode, so the folder swapped in keeps the old
    // permissions; a failure here is ignored.
    if (::stat(encoded(m_month).constData(), &st) == 0)
        ::chmod(encoded(m_staging).constData(), st.st_mode & 07777);
    return true;
}

QString MonthFolderUpdate::stagedPath(const QString &prefix) const
{
    return m_staging + QLatin1Char('/') + QFileInfo(targetPath(prefix)).fileName();
}

QString MonthFolderUpdate::targetPath(const QString &prefix) const
{
    // For prefix "WK" and year-month "140201": <month folder>/WK140201.TXT.
    return m_month + QLatin1Char('/') + prefix + m_yearMonth + QStringLiteral(".TXT");
}

QString MonthFolderUpdate::targetProblem(const QString &prefix) const
{
    return replaceProblem(targetPath(prefix));
}

void MonthFolderUpdate::staged(const QString &prefix)
{
    const QString target = targetPath(prefix);
    // Where no file is being replaced, the staged file keeps the mode it was made with.
    if (QFileInfo(target).isFile())
        QFile::setPermissions(stagedPath(prefix), QFile::permissions(target));
    if (!m_staged.contains(prefix))
        m_staged << prefix;
    hook(MonthUpdateStep::Staged, prefix);
}

bool MonthFolderUpdate::isStaged(const QString &prefix) const
{
    return m_staged.contains(prefix);
}

bool MonthFolderUpdate::commit()
{
    // After success every later call returns true at once.
    if (m_committed)
        return true;
    m_commitTried = true;
    // Without a successful begin() nothing is swapped; a failed commit() also leaves m_error set,
    // so later calls fail too.
    if (!m_begun || !m_error.isEmpty())
        return false;
    // The temporary folder's entries reach the disk before it takes the month folder's name.
    syncFolder(m_staging);
    const QByteArray staging = encoded(m_staging), month = encoded(m_month);
    auto failed = [this] {
        m_error = kMonthNotReplaced + native(m_month);
        return false;
    };
    if (!isRealFolder(m_month)) {
        if (::rename(staging.constData(), month.constData()) != 0)
            return failed();
        hook(MonthUpdateStep::Swapped);
    } else {
        bool exchanged = false;
#ifdef RENAME_EXCHANGE
        // RENAME_EXCHANGE swaps the two names in one step. EINVAL, ENOSYS or EOPNOTSUPP mean the
        // system cannot exchange, so the aside path is used; any other error fails with nothing
        // moved.
        if (g_exchangeAvailable) {
            exchanged = ::renameat2(AT_FDCWD, staging.constData(), AT_FDCWD, month.constData(),
                                    RENAME_EXCHANGE) == 0;
            if (!exchanged && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
                return failed();
        }
#endif
        if (exchanged) {
            hook(MonthUpdateStep::Swapped);
        } else {
            // No exchange here: aside, then in place.
            const QByteArray aside = encoded(m_aside);
            if (::rename(month.constData(), aside.constData()) != 0)
                return failed();
            hook(MonthUpdateStep::MovedAside);
            // If the new folder cannot take the name, the old one is renamed back, and that
            // rename's result is not checked.
            if (::rename(staging.constData(), month.constData()) != 0) {
                ::rename(aside.constData(), month.constData());
                return failed();
            }
            hook(MonthUpdateStep::Swapped);
            // The aside path leaves nothing at the temporary name, so the removal below finds
            // nothing.
            removeAll(m_aside);
        }
    }
    m_committed = true;
    // After an exchange the old month folder sits at the temporary name.
    removeAll(m_staging);
    // Makes the renames in ERSAL durable.
    syncFolder(m_ersal);
    return true;
}

void MonthFolderUpdate::discard()
{
    // A committed update has nothing left to remove; an update never begun made nothing.
    if (m_begun && !m_committed)
        removeAll(m_staging);
}

void setMonthUpdateHook(MonthUpdateHook hook)
{
    g_hook = std::move(hook);
}

void setFolderExchangeAvailable(bool available)
{
    g_exchangeAvailable = available;
}

} // namespace submission
