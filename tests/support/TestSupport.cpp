/*
 * Test fixtures for the program's tests. TestEnv gives a test its own temporary program folder
 * holding a writable copy of the supplied database, and points the platform folders, settings file
 * and gConnStr into it. Seams installs platform hooks that record every message box, modal window,
 * exit, folder or file choice and desktop open, and answer each one from queues the test filled or
 * with a default. ForeignLock, ReadOnlyPath and ProgramFont change outside state and undo the
 * change when destroyed. The rest inserts table rows, measures how much text a box can show, and
 * waits for the event loop to go quiet.
 */
#include "TestSupport.h"

#include "AppFolder.h"
#include "Db.h"
#include "FileDialog.h"
#include "Settings.h"
#include "Startup.h"
#include "State.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <sqlite3.h>

#include <algorithm>

using namespace core;

// m_dir is built before this body runs, so an invalid folder is caught before anything is copied
// into it; any failure here stops the whole test run.
TestEnv::TestEnv()
{
    if (!m_dir.isValid())
        qFatal("cannot make a temporary folder");
    const QString db = dbPath();
    if (!QFile::copy(suppliedDatabase(), db))
        qFatal("cannot copy the supplied database");
    // Sets owner read and write on the copy, so the program can write to it whatever mode the
    // supplied file has.
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    platform::setApplicationFolder(m_dir.path());
    QDir(m_dir.path()).mkpath("Desktop");
    platform::setDesktopFolder(m_dir.path() + "/Desktop");
    platform::setSettingsFile(m_dir.path() + "/settings.ini");
    // gConnStr is set last, after every folder it relies on exists.
    gConnStr = db;
}

// The body runs before m_dir's destructor removes the folder, so the kept connection is closed
// while its file still exists; the platform paths are then reset to empty strings.
TestEnv::~TestEnv()
{
    // The folder goes with the database in it.
    platform::closeKeptConnection();
    platform::setApplicationFolder(QString());
    platform::setDesktopFolder(QString());
    platform::setSettingsFile(QString());
}

QString TestEnv::dbPath() const
{
    return m_dir.path() + "/DBVelmar.mdb";
}

QString TestEnv::suppliedDatabase()
{
    return QStringLiteral(VELMAR_SUPPLIED_DB);
}

// Each hook captures this, so the Seams must outlive every call the program makes through them;
// the destructor uninstalls them.
Seams::Seams()
{
    platform::setMsgBoxHook([this](const platform::MsgBoxCall &call) {
        boxes.append(call);
        if (!m_answers.isEmpty())
            return m_answers.dequeue();
        // Only the low three bits of the style are compared with vbYesNo: a Yes/No box gets vbNo
        // and every other style gets vbOK.
        return (call.style & 0x7) == platform::vbYesNo ? int(platform::vbNo) : int(platform::vbOK);
    });
    platform::setModalHook([this](QDialog *d) {
        modals.append(d->objectName());
        // The driver at the front of the queue receives the dialog, and whatever it returns
        // becomes the dialog's result.
        if (!m_drivers.isEmpty())
            return m_drivers.dequeue()(d);
        return int(QDialog::Rejected);
    });
    platform::setExitHook([this](int code) { exits.append(code); });
    platform::setFolderChoiceHook([this](const QString &start) {
        folderStarts.append(start);
        // An empty string is returned when the queue is empty, and the program treats it as a
        // cancelled choice.
        return m_folders.isEmpty() ? QString() : m_folders.dequeue();
    });
    platform::setFileChoiceHook([this](const QString &start) {
        fileStarts.append(start);
        return m_files.isEmpty() ? QString() : m_files.dequeue();
    });
    platform::setDesktopOpenHook([this](const QString &path) {
        opened.append(path);
        // Nothing is opened: the path is only recorded, and success is reported.
        return true;
    });
}

Seams::~Seams()
{
    platform::setMsgBoxHook({});
    platform::setModalHook({});
    platform::setExitHook({});
    platform::setFolderChoiceHook({});
    platform::setFileChoiceHook({});
    platform::setDesktopOpenHook({});
}

// The values are bound in the same order as the column list, so any column not given is stored as
// Null.
void addPayerRow(platform::Connection &c, const QString &tfn, const QString &codeShobe,
                 const QVariant &name, const QVariant &family, const QVariant &shobeName)
{
    c.exec("INSERT INTO ZELtbKarfarma (TFN, CodeShobe, Name, Family, ShobeName) "
           "VALUES (?, ?, ?, ?, ?)",
           {tfn, codeShobe, name, family, shobeName});
}

void addEmployeeRow(platform::Connection &c, const QString &tfn, const QString &melliCode,
                    const QVariant &name, const QVariant &endDate)
{
    c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, EndDate) VALUES (?, ?, ?, ?)",
           {tfn, melliCode, name, endDate});
}

void addSalaryRow(platform::Connection &c, const QString &tfn, const QString &melliCode,
                  const QString &year, const QString &month)
{
    c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth) VALUES (?, ?, ?, ?)",
           {tfn, melliCode, year, month});
}

void addSummaryRow(platform::Connection &c, const QString &tfn, const QString &year,
                   const QString &month)
{
    // KholListType is fixed to '1' in the SQL itself; only TFN, year and month are bound.
    c.exec("INSERT INTO ZELtbKholList (TFN, KholListType, TaxYear, TaxMonth) "
           "VALUES (?, '1', ?, ?)",
           {tfn, year, month});
}

namespace {
// Exists only to make the protected initStyleOption nameable. No object of this type is ever made.
struct LineEditPeek : QLineEdit
{
    using QLineEdit::initStyleOption;
};
struct ComboPeek : QComboBox
{
    using QComboBox::initStyleOption;
};
} // namespace

int lineTextRoom(QLineEdit *box)
{
    QStyleOptionFrame panel;
    // Naming the method through LineEditPeek passes the access check, while the pointer's type
    // stays a QLineEdit member, so it can be applied to any QLineEdit.
    void (QLineEdit::*init)(QStyleOptionFrame *) const = &LineEditPeek::initStyleOption;
    (box->*init)(&panel);
    const QRect r = box->style()
                        ->subElementRect(QStyle::SE_LineEditContents, &panel, box)
                        .marginsRemoved(box->textMargins());
    // For example, a contents rectangle 120 pixels wide after the text margins leaves 120 - 4 - 1
    // = 115 pixels.
    return r.width() - 2 * 2 - 1;
}

int comboTextRoom(QComboBox *combo)
{
    QStyleOptionComboBox option;
    void (QComboBox::*init)(QStyleOptionComboBox *) const = &ComboPeek::initStyleOption;
    (combo->*init)(&option);
    // The label is drawn a pixel inside the edit field on either side.
    return combo->style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
               .width() -
           2;
}

// The width test runs first and can fail on its own. The painted check runs only for text that
// fits.
bool showsWholeText(QLineEdit *box)
{
    // The advance is rounded before the comparison: a 115.4-pixel text fits a room of 115, but a
    // 115.6-pixel text does not.
    if (qRound(QFontMetricsF(box->font()).horizontalAdvance(box->displayText())) >
        lineTextRoom(box))
        return false;
    box->grab(); // the line is scrolled where it is painted
    const QRect r = box->contentsRect();
    // Samples 3 pixels inside each edge at mid-height. min and max are used because in
    // right-to-left text position 0 is at the right end.
    const int a = box->cursorPositionAt(QPoint(r.left() + 3, r.center().y()));
    const int b = box->cursorPositionAt(QPoint(r.right() - 3, r.center().y()));
    return std::min(a, b) == 0 && std::max(a, b) == box->text().size();
}

// The current application font is saved in the initializer, before setProgramFont replaces it.
ProgramFont::ProgramFont() : m_previous(QApplication::font())
{
    setProgramFont();
}

ProgramFont::~ProgramFont()
{
    QApplication::setFont(m_previous);
}

// Opens a separate SQLite connection that bypasses platform::Connection, so its locks meet the
// program's the way another process's would. Any failure stops the run.
ForeignLock::ForeignLock(const QString &path, Kind kind)
{
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, SQLITE_OPEN_READWRITE,
                        nullptr) != SQLITE_OK)
        qFatal("cannot open %s", qPrintable(path));
    bool locked = false;
    if (kind == Exclusive) {
        locked = sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    } else {
        // A read transaction holds its shared lock once it has read a page.
        sqlite3_stmt *st = nullptr;
        // && stops at the first failing step, so st stays null when preparing is never reached,
        // and finalizing a null statement does nothing.
        locked = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
                 sqlite3_prepare_v2(m_db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr) ==
                     SQLITE_OK &&
                 sqlite3_step(st) == SQLITE_ROW;
        // Finalizing the statement leaves the transaction open, so the shared lock stays held.
        sqlite3_finalize(st);
    }
    if (!locked)
        qFatal("cannot lock %s", qPrintable(path));
}

// Safe to call twice: m_db is cleared here, and the destructor calls release again.
void ForeignLock::release()
{
    if (!m_db)
        return;
    // ROLLBACK ends the open transaction, which drops its lock before the connection closes.
    sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(m_db);
    m_db = nullptr;
}

// The original permission set is stored as an int, and all four write bits are then cleared.
ReadOnlyPath::ReadOnlyPath(const QString &path)
    : m_path(path), m_permissions(int(QFile::permissions(path)))
{
    QFile::setPermissions(path,
                          QFile::permissions(path) & ~(QFile::WriteOwner | QFile::WriteUser |
                                                       QFile::WriteGroup | QFile::WriteOther));
}

ReadOnlyPath::~ReadOnlyPath()
{
    QFile::setPermissions(m_path, QFile::Permissions(m_permissions));
}

bool hasLatinBesides(const QString &text, const QString &path)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    // Works on a copy, because remove changes its string in place. Every occurrence of the path,
    // in native separators, is cut out, so a Latin file name inside the message is not counted.
    return QString(text).remove(QDir::toNativeSeparators(path)).contains(latin);
}

namespace {
// Counts the events delivered in the main thread.
class EventCount : public QObject
{
public:
    int events = 0;

protected:
    // Returns false, so every event still reaches its receiver; the filter only counts.
    bool eventFilter(QObject *, QEvent *) override
    {
        ++events;
        return false;
    }
};
} // namespace

// The first call of the predicate only marks that a turn has begun and clears the count. Each
// later call reports quiet when the turn since the previous call delivered no events. For example,
// counts of 3 and then 0 give false and then true.
bool waitUntilIdle(int timeoutMs)
{
    EventCount count;
    QCoreApplication::instance()->installEventFilter(&count);
    bool turned = false;
    // qWaitFor asks before the first turn of the loop, then after each turn.
    const bool idle = QTest::qWaitFor(
        [&] {
            const bool quiet = turned && count.events == 0;
            turned = true;
            count.events = 0;
            return quiet;
        },
        timeoutMs);
    // The filter is removed on both the idle and the timeout path, before count goes out of scope.
    QCoreApplication::instance()->removeEventFilter(&count);
    return idle;
}

// Opens its own connection on gConnStr, so a TestEnv must exist first. Among equally long
// descriptions any one row may come back, and an empty list gives an entry with both strings
// empty.
CodingEntry longestCodingEntry(const QString &list)
{
    platform::Connection c(core::gConnStr);
    const platform::Rows rows = c.select(
        "SELECT SCode, SDesc FROM ZELtbCoding WHERE MCode = ? ORDER BY length(SDesc) DESC LIMIT 1",
        {list});
    if (rows.isEmpty())
        return {};
    return {rows.first().value("SCode").toString(), rows.first().value("SDesc").toString()};
}
