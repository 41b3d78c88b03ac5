#pragma once

#include "Ui.h"

#include <QFont>
#include <QList>
#include <QQueue>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <QWidget>
#include <functional>

class QComboBox;
class QDialog;
class QLineEdit;
struct sqlite3;
namespace platform {
class Connection;
}

// A program folder of the test's own: a copy of the supplied database,
// gConnStr pointing at it, settings and desktop kept inside the folder.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();
    QString folder() const { return m_dir.path(); }
    QString dbPath() const;
    static QString suppliedDatabase();

private:
    QTemporaryDir m_dir;
};

// Answers message boxes in order and records every box, modal window and exit.
class Seams
{
public:
    Seams();
    ~Seams();

    // Answers for the next boxes, in order. Without one a box is answered
    // vbOK (OK-only) or vbNo (Yes/No).
    void answer(int vbAnswer) { m_answers.enqueue(vbAnswer); }
    // Drives the next modal windows in order; without one a window is rejected unseen.
    void onModal(std::function<int(QDialog *)> driver) { m_drivers.enqueue(std::move(driver)); }
    // Drops the drivers no window used (a driver that captured a caller's locals
    // must not outlive the call).
    void forgetModalDrivers() { m_drivers.clear(); }
    // Answers the next folder choices in order; without one the choice is cancelled.
    void chooseFolder(const QString &folder) { m_folders.enqueue(folder); }
    // Answers the next file choices in order; without one the choice is cancelled.
    void chooseFile(const QString &file) { m_files.enqueue(file); }

    QList<platform::MsgBoxCall> boxes;
    QStringList modals; // object names of the windows shown modally
    QList<int> exits;
    QStringList folderStarts; // the folder each folder choice opened on
    QStringList fileStarts;   // the folder each file choice opened in
    QStringList opened;       // files handed to the desktop to open

    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.last().text; }
    void clear()
    {
        boxes.clear();
        modals.clear();
        exits.clear();
        folderStarts.clear();
        fileStarts.clear();
        opened.clear();
    }

private:
    QQueue<int> m_answers;
    QQueue<std::function<int(QDialog *)>> m_drivers;
    QQueue<QString> m_folders;
    QQueue<QString> m_files;
};

// Rows of the payer tables for a test's setup, written through the caller's
// connection; columns left out stay Null.
// A payer (ZELtbKarfarma).
void addPayerRow(platform::Connection &c, const QString &tfn, const QString &codeShobe,
                 const QVariant &name = QVariant(), const QVariant &family = QVariant(),
                 const QVariant &shobeName = QVariant());
// An employee of a payer (ZELtbKarkonan).
void addEmployeeRow(platform::Connection &c, const QString &tfn, const QString &melliCode,
                    const QVariant &name = QVariant(), const QVariant &endDate = QVariant());
// A salary row without amounts (ZELtbHogog).
void addSalaryRow(platform::Connection &c, const QString &tfn, const QString &melliCode,
                  const QString &year, const QString &month);
// A summary list row of list type 1 (ZELtbKholList).
void addSummaryRow(platform::Connection &c, const QString &tfn, const QString &year,
                   const QString &month);

// Another program's lock on a database file, held until destroyed or released:
// Exclusive keeps every reader out; Read lets others read but no write commit.
class ForeignLock
{
public:
    enum Kind { Read, Exclusive };
    ForeignLock(const QString &path, Kind kind);
    ~ForeignLock() { release(); }
    ForeignLock(const ForeignLock &) = delete;
    ForeignLock &operator=(const ForeignLock &) = delete;
    void release();

private:
    sqlite3 *m_db = nullptr;
};

// A file or folder made read-only (no write bit) until destroyed.
class ReadOnlyPath
{
public:
    explicit ReadOnlyPath(const QString &path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;

private:
    QString m_path;
    int m_permissions;
};

// Latin letters in a message once the given path is taken out of it: engine
// or platform text that reached the user.
bool hasLatinBesides(const QString &text, const QString &path);

// A control of a window by its object name; the test stops when there is none.
template <class T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Types text key by key (Persian letters included), as the keyboard sends it.
inline void typeText(QWidget *w, const QString &text)
{
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The program's window font while it lives (layouts measured as the user sees
// them); the previous application font comes back after.
class ProgramFont
{
public:
    ProgramFont();
    ~ProgramFont();

private:
    QFont m_previous;
};

// The room, in pixels, a text box has for its line as QLineEdit lays it out
// (the style's contents less the text margins and its 2-pixel margin a side,
// less the cursor's pixel after the text): a wider text scrolls, cut at one end.
int lineTextRoom(QLineEdit *box);
// The room a drop-down list without typing has for its chosen item's text,
// which the style clips at the edit field.
int comboTextRoom(QComboBox *combo);
// Whether a text box shows its whole text: it has the room for it, and as
// painted its first and last characters are both within the box.
bool showsWholeText(QLineEdit *box);

// The entry of a coding list with the longest description, in the test's database.
struct CodingEntry
{
    QString code;
    QString description;
};
CodingEntry longestCodingEntry(const QString &list);

// A value as a message shows it inside a Persian sentence: between LEFT-TO-RIGHT
// ISOLATE and POP DIRECTIONAL ISOLATE.
inline QString isolated(const QString &value)
{
    return QChar(0x2066) + value + QChar(0x2069);
}

// Runs the event loop until a turn of it delivers nothing: what the program
// queued to run next (zero-time timers, queued calls, layout and paint
// requests) has run, and what that queued in turn. Timers still counting are
// not waited for. For a check that nothing more happens, or of a settled
// layout. False when the loop is still busy after timeoutMs.
[[nodiscard]] bool waitUntilIdle(int timeoutMs = 30000);
