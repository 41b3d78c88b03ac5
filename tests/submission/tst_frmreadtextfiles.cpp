/*
 * Drives the frmReadTextFiles window the way a user does: choosing the salary list and summary
 * list files, showing them in grids, searching and sorting, checking their structure, and writing
 * and opening the error log. Helpers in the unnamed namespace build submission files as UTF-16
 * text with a byte-order mark and CR LF line ends, so each test writes the exact bytes the window
 * reads. Each test slot starts from init(), which gives a fresh environment, fresh seams and fresh
 * payer globals, and ends in cleanup(), which drops the windows before the seams and environment.
 * The open helpers set the path globals and labels before showing the window, because the window
 * reads them as it opens or when a button is clicked. Message boxes, modal windows, file choices
 * and desktop openings are read back from m_seams or caught by hooks, and check reports are
 * compared with validation::checkHogogFile run on the same file.
 */
#include "AppFolder.h"
#include "Base64.h"
#include "BidiText.h"
#include "CheckFile.h"
#include "CheckLog.h"
#include "CheckReport.h"
#include "CheckTexts.h"
#include "CoreWindows.h"
#include "Db.h"
#include "ExpectedReaderTexts.h"
#include "FileDialog.h"
#include "HogogCheck.h"
#include "ReportLines.h"
#include "ReportView.h"
#include "State.h"
#include "SubmissionTestFiles.h"
#include "SubmissionWindows.h"
#include "TestSupport.h"
#include "Ui.h"
#include "Utf16File.h"
#include "WaitingPanel.h"
#include "Windows.h"
#include "frmReadTextFiles.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <cerrno>

using namespace core;

namespace {

// The payer number written into every generated salary and summary file; it differs from the gTFN
// that init() sets, so tests can tell the file's payer from the current one.
const QString kTfn = QStringLiteral("111111111111");
// The salary file's header carries this stamp Base64-encoded as its last field; openForHogogCheck
// and oneLargestFile copy it into gVersion, and showsBothHandedOverFiles expects it in the window
// title padded to 75 characters.
const QString kVersion = QStringLiteral("( نسخه 1.1.38 - 89/03/03 )");

// A national code whose check digit holds, from nine digits.
QString validCode(const QString &nine)
{
    // Weights run from 10 for the first digit down to 2 for the ninth; the argument needs at least
    // nine digit characters.
    int s = 0;
    for (int i = 0; i < 9; ++i)
        s += nine.at(i).digitValue() * (10 - i);
    // A remainder below 2 is the check digit itself, otherwise 11 minus it. Worked: "001234567"
    // gives 8 + 14 + 18 + 20 + 20 + 18 + 14 = 112, 112 % 11 = 2, so the code is "0012345679".
    const int r = s % 11;
    return nine + QString::number(r < 2 ? r : 11 - r);
}

// One employee line of 34 fields.
QString employee(const QString &code, const QString &family, const QString &nationality)
{
    // Of the first sixteen fields only the code, the family name at index 2 and the nationality at
    // index 11 vary between calls; the rest are fixed text.
    QStringList f = {code,
                     QStringLiteral("name"),
                     family,
                     QStringLiteral("father"),
                     QStringLiteral("1"),
                     QStringLiteral("1234567890"),
                     QStringLiteral("job"),
                     QStringLiteral("2"),
                     QStringLiteral("1"),
                     QStringLiteral("1"),
                     QStringLiteral("1"),
                     nationality,
                     QStringLiteral("country"),
                     QStringLiteral("1"),
                     QStringLiteral("insurance"),
                     QStringLiteral("55")};
    // Eighteen amounts follow, 1000 for the first up to 18000 for the last, bringing the line to
    // 16 + 18 = 34 fields; the grid shows the first of them with digit grouping in
    // showsBothHandedOverFiles.
    for (int i = 0; i < 18; ++i)
        f.append(QString::number(1000 * (i + 1)));
    // Fields are joined by commas with no quoting, so no field of the test data may contain a
    // comma.
    return f.join(QLatin1Char(','));
}

// A submission file of the given lines: UTF-16LE with its mark, CR LF after each line.
QByteArray utf16Lines(const QStringList &lines)
{
    // Every line, the last included, ends in CR LF, so the file ends with a line break. Example:
    // {"ab"} becomes "ab\r\n", four code units.
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // The two mark bytes come first and the text follows as its raw code units, two bytes each, so
    // {"ab"} yields 2 + 4 * 2 = 10 bytes.
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

// The text of a file of utf16Lines().
QString utf16LinesText(const QByteArray &bytes)
{
    // Skips the two mark bytes and reads the rest as UTF-16 code units; an odd last byte is
    // dropped by the division, and the mark itself is not checked.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                              (bytes.size() - 2) / 2);
}

// Like utf16Lines but writes the text as given, adding no line ends; used with salaryTextOf, whose
// text already ends in CR LF.
QByteArray utf16Text(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

// A salary list file of the given payer with three employees.
QByteArray salaryFile(const QString &tfn)
{
    // The header holds 22 comma-separated fields: the payer number first, the year 1389 and month
    // 01 at indexes 2 and 3, and the Base64 of kVersion last.
    const QString header = QStringList{tfn,      "1",
                                       "1389",   "01",
                                       "1",      "1",
                                       "ali",    "company",
                                       "branch", "10100000000",
                                       "pc",     "tel",
                                       "ad",     "m1",
                                       "n1",     "f1",
                                       "s1",     "m2",
                                       "n2",     "f2",
                                       "s2",     Base64Encode(kVersion)}
                               .join(QLatin1Char(','));
    // Two employees carry valid national codes with nationality 1; the third has a code that is
    // not numeric, nationality 2, and a family name of quote, percent, star and bracket
    // characters, which the search tests look for literally and the grid marks as a passport row.
    const QStringList lines = {
        header,
        employee(validCode("001234567"), QStringLiteral("کاظمي"), "1"),
        employee(validCode("002345678"), QStringLiteral("رضايي"), "1"),
        employee(QStringLiteral("P1234"), QStringLiteral("a'b%c*[d"), "2"),
    };
    return utf16Lines(lines);
}

// A salary list file of the payer line and `employees` employee lines.
QString salaryTextOf(int employees)
{
    // Only the header of salaryFile is kept: splitting on CR LF gives the header, three employee
    // lines and a trailing empty piece, and mid(0, 1) keeps just the first.
    QStringList lines = utf16LinesText(salaryFile(kTfn)).split(QStringLiteral("\r\n"));
    lines = lines.mid(0, 1);
    // Codes come from 100000 + i padded to nine digits, so each i gives its own base; for i = 0
    // that is "000100000", whose only nonzero digit has weight 7, so the remainder is 7 and the
    // code is "0001000004".
    for (int i = 0; i < employees; ++i)
        lines << employee(validCode(QStringLiteral("%1").arg(100000 + i, 9, 10, QLatin1Char('0'))),
                          QStringLiteral("کاظمي"), "1");
    // Returns text, not bytes: callers pass it through utf16Text to add the mark, and the trailing
    // CR LF matches the files utf16Lines makes.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QByteArray summaryFile(const QString &tfn)
{
    // The summary line has 25 fields: payer, year and month, then 22 fields numbered 4 to 25
    // counting from 1.
    QStringList f = {tfn, "1389", "01"};
    // Fields 16 and 21 hold 13890115 and every other field its number times 100, so field 4 is
    // 400. showsBothHandedOverFiles follows from this: grid column 0 shows 400 and column 12 shows
    // field 16, which puts grid column c at field c + 4.
    for (int i = 4; i <= 25; ++i)
        f.append(i == 16 || i == 21 ? QStringLiteral("13890115") : QString::number(i * 100));
    // A single line, ended by CR LF like every line utf16Lines writes.
    return utf16Lines({f.join(QLatin1Char(','))});
}

// A summary line that passes every field rule: paid in cash.
const QString kCorrectSummaryLine =
    QStringLiteral("411122223333,1405,09,1000000,900000,50000,,,,,,,,,,14050910,12,0,1,,,,,,50000");

// The file and the folders it needs.
void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates every missing parent folder first, so tests can write into ERSAL/138901 or ErrorLog
    // without preparing them.
    QDir().mkpath(QFileInfo(path).absolutePath());
    submissiontest::writeBytes(path, bytes);
}

} // namespace

// Qt runs the private slots in declaration order, each between init() and cleanup(); the helpers
// above the slots open the window in the states the tests need.
class tst_frmreadtextfiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Reset in init() and cleanup(). Tests read from it the message boxes shown with their text,
    // title and style, the modal windows run, the folders file dialogs started in and the files
    // handed to the desktop, and queue onto it file choices and modal handlers.
    std::unique_ptr<Seams> m_seams;

    // The month folder for year 1389 and month 01 under the test environment's folder; wh() and
    // wk() name the salary list and summary list files in it, the paths the handover test expects.
    QString folder() const { return m_env->folder() + "/ERSAL/138901"; }
    QString wh() const { return folder() + "/WH138901.TXT"; }
    QString wk() const { return folder() + "/WK138901.TXT"; }

    // Fetches the registered frmReadTextFiles instance, shows and activates it, and lets pending
    // events run so the window's opening code has finished before the test looks at it. A window
    // that does not become active only logs a warning and the test goes on.
    submission::frmReadTextFiles *open()
    {
        auto *w = qobject_cast<submission::frmReadTextFiles *>(
            windowInstance(QStringLiteral("frmReadTextFiles")));
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        QApplication::processEvents();
        return w;
    }

    // Opens the window with both files of 1389/01 handed over, the way the
    // submission window does, and reads the salary list file.
    submission::frmReadTextFiles *openSalaryFile()
    {
        // The salary file is written and both path globals and labels are set before open(),
        // because the opening code reads them; the summary file is not written here, so tests that
        // show it write it first.
        writeFile(wh(), salaryFile(kTfn));
        gHogogTextFilePath = wh();
        gKholTextFilePath = wk();
        auto *w = qobject_cast<submission::frmReadTextFiles *>(
            windowInstance(QStringLiteral("frmReadTextFiles")));
        child<QLabel>(w, "LabelHogogPath")->setText(wh());
        child<QLabel>(w, "LabelKholPath")->setText(wk());
        open();
        // The click reads the salary file into the grids; any refusal lands in m_seams->boxes.
        child<QPushButton>(w, "cmdHogogShow")->click();
        return w;
    }

    static QString tabText(QDialog *w, int tab)
    {
        return child<QTabWidget>(w, "SSTab1")->tabText(tab);
    }

    // Reads a grid cell through the view's model: DisplayRole gives the shown text, EditRole the
    // raw value, as showsBothHandedOverFiles compares " 1,000 " with "1000".
    static QString cell(QDialog *w, const char *grid, int row, int column,
                        int role = Qt::DisplayRole)
    {
        QAbstractItemModel *m = child<QTableView>(w, grid)->model();
        return m->data(m->index(row, column), role).toString();
    }

    // Opens the window with LabelKholPath and gKholTextFilePath set, and tab 0 shown.
    submission::frmReadTextFiles *openForCheck(const QString &label, const QString &path)
    {
        // The global and the label are set separately, so a test can give the window a path while
        // the label says no file was chosen; checkKholStops shows the check then refuses.
        gKholTextFilePath = path;
        auto *w = qobject_cast<submission::frmReadTextFiles *>(
            windowInstance(QStringLiteral("frmReadTextFiles")));
        child<QLabel>(w, "LabelKholPath")->setText(label);
        open();
        // Tab 0 is selected by hand, so a check that moves to tab 4 or leaves the tab alone can be
        // told apart.
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(0);
        return w;
    }

    // What a report box shows: its lines, each ended by a line break.
    static QString boxText(QDialog *w, const char *box)
    {
        // Builds the text from the view's line model, each line followed by '\n', so splitting the
        // result yields one empty piece after the last line; a view without a model gives an empty
        // string.
        const validation::ReportLines *model = child<submission::ReportView>(w, box)->model();
        QString text;
        for (int row = 0; model && row < model->rowCount(); ++row)
            text += model->line(row) + u'\n';
        return text;
    }

    // The report box shows each CR LF of the report as a line break.
    static QStringList reportLines(QDialog *w)
    {
        // Two report lines thus split into three pieces, the last empty, which checkKholStops
        // counts.
        return boxText(w, "txtKholStructure").split(u'\n');
    }

    // The final box's text for a summary list check with errors: parts separated by CR alone, the
    // error count between the open and count texts.
    static QString finalBoxWithErrors(int count)
    {
        using namespace expected_reader;
        return kCheckBoxEndKhol + '\r' + kCheckBoxErrorsOpen + QString::number(count) +
               kCheckBoxErrorsCount + '\r' + kCheckBoxErrorsDetails + '\r' + kCheckBoxErrorsMark;
    }

    // Opens the window with the salary list file chosen (or not), the options as
    // the window opens them.
    submission::frmReadTextFiles *openForHogogCheck(bool chosen)
    {
        // The salary file's header carries the same stamp Base64-encoded, so gVersion and the file
        // agree.
        gVersion = kVersion;
        writeFile(wh(), salaryFile(kTfn));
        gHogogTextFilePath = wh();
        auto *w = qobject_cast<submission::frmReadTextFiles *>(
            windowInstance(QStringLiteral("frmReadTextFiles")));
        // With chosen false the label is empty while gHogogTextFilePath still names a written
        // file, which lets checkHogogWithoutFile show that the empty label stops the check.
        child<QLabel>(w, "LabelHogogPath")->setText(chosen ? wh() : QString());
        open();
        child<QTabWidget>(w, "SSTab1")->setCurrentIndex(0);
        return w;
    }

    // Under the application folder, not the month folder; logFile and opensWithoutFiles expect the
    // same path in the window's label.
    static QString logPath()
    {
        return platform::applicationFolder() + "/ErrorLog/HogogErrorLog.TXT";
    }

    // The log's text after its byte-order mark; "<none>" when there is no log.
    static QString logText()
    {
        QFile f(logPath());
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("<none>");
        const QByteArray bytes = f.readAll();
        if (!bytes.startsWith("\xFF\xFE"))
            return QStringLiteral("<no mark>");
        // The rest of the bytes as UTF-16 code units, an odd last byte dropped.
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                                  (bytes.size() - 2) / 2);
    }

    // The report as the box shows it: its lines, the first (start) and the end line
    // without their date and time.
    static QStringList shownLines(const QString &report)
    {
        // CR LF becomes LF before splitting, so a report from the box and one from the log split
        // the same way.
        QStringList lines =
            QString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
        // Start and end lines are cut before their first '(' so the date and time they carry,
        // which differ between two runs, do not make equal reports compare unequal.
        for (QString &line : lines)
            if (line.contains(validation::kStartStamp) || line.contains(validation::kEndStamp))
                line = line.left(line.indexOf(u'('));
        return lines;
    }

    static int rows(QDialog *w, const char *grid)
    {
        return child<QTableView>(w, grid)->model()->rowCount();
    }

    // The time of day in a start or end line of a report: the text after its date.
    static QString stampTime(const QStringList &lines, const QString &stamp)
    {
        // Takes the first line holding the stamp; the text after it must contain the separator and
        // end with ')', and the time is what lies between the last separator and that ')', so
        // "…<separator>9:05:07)" gives "9:05:07". Failures come back as marked strings that
        // QVERIFY2 prints.
        for (const QString &line : lines) {
            const qsizetype at = line.indexOf(stamp);
            if (at < 0)
                continue;
            const QString dateAndTime = line.mid(at + stamp.size());
            const qsizetype dash = dateAndTime.lastIndexOf(validation::kStampSeparator);
            if (dash < 0 || !dateAndTime.endsWith(u')'))
                return QStringLiteral("<no time in: %1>").arg(line);
            return dateAndTime.mid(dash + validation::kStampSeparator.size()).chopped(1);
        }
        return QStringLiteral("<no line>");
    }

public:
    // A system that writes the time in 24 hours, as the checked machines did.
    static void initMain() { qputenv("LC_ALL", "C.UTF-8"); }

private slots:
    // Each slot starts from a fresh environment and fresh seams. The payer globals get values
    // other than kTfn and "1", so tests can see that reading a file leaves the current payer
    // alone; registrations are reset and redone so no window instance carries over from an earlier
    // test.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        gTFN = QStringLiteral("222222222222");
        gCodeShobe = QStringLiteral("7");
        gHogogTextFilePath.clear();
        gKholTextFilePath.clear();
        resetWindows();
        registerCoreWindows();
        submission::registerSubmissionWindows();
    }
    void cleanup()
    {
        // Windows go first, while the seams and environment they may use still exist; the seams
        // and environment then go in reverse order of their creation.
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    // Opening with no path global set: empty labels, tab 4 selected, print disabled, both show and
    // both check buttons enabled, all four options ticked, the plain search option chosen with its
    // box hidden, and focus on the salary file chooser.
    void opensWithoutFiles()
    {
        QDialog *w = open();
        QCOMPARE(child<QLabel>(w, "LabelHogogPath")->text(), QString());
        QCOMPARE(child<QLabel>(w, "LabelKholPath")->text(), QString());
        QCOMPARE(child<QLabel>(w, "lblForm")->text(), expected_reader::kTitle);
        QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 4);
        QCOMPARE(tabText(w, 1), expected_reader::kTab1);
        QCOMPARE(tabText(w, 4), expected_reader::kTab4);
        QVERIFY(!child<QPushButton>(w, "cmdPrint")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdHogogShow")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdKholShow")->isEnabled());
        // Both checks work; their options are ticked at each opening.
        QVERIFY(child<QPushButton>(w, "cmdCheckHogogStructure")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdCheckKholStructure")->isEnabled());
        for (const char *name : {"chkTowFirstLineAreChecked", "chkDisplayOnlyHogogErrors",
                                 "chkDisplayOnlyKholErrors", "chkCreatHogogErrorLogFile"}) {
            QVERIFY(child<QCheckBox>(w, name)->isChecked());
            QVERIFY(child<QCheckBox>(w, name)->isEnabled());
        }
        QVERIFY(child<QRadioButton>(w, "OptSearch")->isChecked());
        QVERIFY(!child<QLineEdit>(w, "txtSearch")->isVisible());
        // The log label holds the application folder's log path with native separators, isolated
        // for display.
        QCOMPARE(child<QLabel>(w, "LabelHogogTextErrorLogPath")->text(),
                 isolated(QDir::toNativeSeparators(platform::applicationFolder() +
                                                   "/ErrorLog/HogogErrorLog.TXT")));
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "cmdShowHogogTextFilePath"));

        // Showing a file with none chosen says so.
        child<QPushButton>(w, "cmdHogogShow")->click();
        child<QPushButton>(w, "cmdKholShow")->click();
        // Each click with no file chosen shows one box and reads nothing, so two clicks give
        // exactly two boxes, salary first; the style is compared as a whole number.
        QCOMPARE(m_seams->boxes.size(), 2);
        QCOMPARE(m_seams->boxes.at(0).text, expected_reader::kNoHogogFile);
        QCOMPARE(m_seams->boxes.at(0).title, expected_reader::kWarningTitle);
        QCOMPARE(m_seams->boxes.at(0).style, 0x90010);
        QCOMPARE(m_seams->boxes.at(1).text, expected_reader::kNoKholFile);
    }

    // The submission window's reader button hands both paths over.
    void handOverFromSubmissionWindow()
    {
        // Handlers are taken in the order the modal windows open: the first runs for the
        // submission window and opens the reader from inside it, the second runs for that nested
        // reader.
        QStringList seen;
        m_seams->onModal([&](QDialog *d) { // the submission window
            d->show();
            QApplication::processEvents();
            auto *year = child<QLineEdit>(d, "txtTaxYear");
            year->setText(QStringLiteral("1389"));
            auto *month = child<QComboBox>(d, "dcbTaxMonth");
            // The month is picked by its item data "01", not by its shown text.
            month->setCurrentIndex(month->findData(QStringLiteral("01")));
            auto *reader = child<QPushButton>(d, "cmdTextFilesConfig");
            if (!reader->isEnabled())
                seen << "disabled";
            reader->click();
            d->hide();
            // Returning Rejected stands for the user closing the window; the handler hides it
            // itself first.
            return int(QDialog::Rejected);
        });
        m_seams->onModal([&](QDialog *r) { // the reader over it
            r->show();
            QApplication::processEvents();
            // Records the labels, shown isolated, and the globals, which hold the bare native
            // paths.
            seen << child<QLabel>(r, "LabelHogogPath")->text()
                 << child<QLabel>(r, "LabelKholPath")->text() << gHogogTextFilePath
                 << gKholTextFilePath;
            child<QPushButton>(r, "cmdExit")->click();
            return int(QDialog::Rejected);
        });
        QVERIFY(showWindow(QStringLiteral("frmCreatTextFiles")));
        const QString h = QDir::toNativeSeparators(wh());
        const QString k = QDir::toNativeSeparators(wk());
        // The handed-over paths are the month folder's files for 1389/01, and "disabled" is
        // absent, so the reader button was enabled once year and month were set.
        QCOMPARE(seen, (QStringList{isolated(h), isolated(k), h, k}));
        // Exactly two modals ran, the reader nested inside the submission window.
        QCOMPARE(m_seams->modals, (QStringList{"frmCreatTextFiles", "frmReadTextFiles"}));
        // Closed, the reader opens next time with no file chosen.
        QDialog *w = open();
        // A fresh opening clears the label while the global keeps the handed-over path.
        QCOMPARE(child<QLabel>(w, "LabelHogogPath")->text(), QString());
        QCOMPARE(gHogogTextFilePath, h);
    }

    void showsBothHandedOverFiles()
    {
        // The summary file is written beside the salary file openSalaryFile writes, so both can be
        // shown.
        writeFile(wk(), summaryFile(kTfn));
        auto *w = openSalaryFile();
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        // Showing the salary file switches to tab 1, whose caption ends with the employee count,
        // 3.
        QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 1);
        QCOMPARE(tabText(w, 1),
                 expected_reader::kTabHogogRead + expected_reader::kTabHogogSep + "3");
        QCOMPARE(rows(w, "dbgHogog"), 3);
        QCOMPARE(rows(w, "dbgKarfarma"), 1);
        // Column 0 holds a status the window adds, valid for coded employees and passport for the
        // third, so file field k appears in grid column k + 1: column 3 holds the family name at
        // field index 2, and column 17 the first amount, 1000.
        QCOMPARE(cell(w, "dbgHogog", 0, 0), expected_reader::kValid);
        QCOMPARE(cell(w, "dbgHogog", 2, 0), expected_reader::kPassport);
        QCOMPARE(cell(w, "dbgHogog", 1, 3), QStringLiteral("رضايي"));
        QCOMPARE(cell(w, "dbgHogog", 0, 17), QStringLiteral(" 1,000 "));
        QCOMPARE(cell(w, "dbgHogog", 0, 17, Qt::EditRole), QStringLiteral("1000"));
        QCOMPARE(cell(w, "dbgKarfarma", 0, 3), QStringLiteral("company"));
        // The title: its first 88 characters, a blank and the stamp of 75.
        const QString title = child<QLabel>(w, "lblForm")->text();
        // The title keeps the first 88 characters of its own text, then a blank and the version
        // stamp padded with blanks to 75 characters.
        QCOMPARE(title, expected_reader::kTitle.left(88) + ' ' + kVersion.leftJustified(75));
        // The file's own values stand isolated, so they read as written.
        QVERIFY(child<QLabel>(w, "lblKarfarma")
                    ->text()
                    .startsWith(expected_reader::kKarfarmaBefore + platform::isolateValue(kTfn) +
                                expected_reader::kBranch + platform::isolateValue("1")));
        // Read again: the title does not grow.
        child<QPushButton>(w, "cmdHogogShow")->click();
        // Reading again rebuilds the title rather than appending another stamp to it.
        QCOMPARE(child<QLabel>(w, "lblForm")->text(), title);

        child<QPushButton>(w, "cmdKholShow")->click();
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        // The summary file goes to tab 0; its grid's column 0 shows field 4's 400 and column 12
        // shows field 16 split as 1389/01/15.
        QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 0);
        QCOMPARE(rows(w, "dbgKhol"), 1);
        QCOMPARE(cell(w, "dbgKhol", 0, 0), QStringLiteral(" 400 "));
        QCOMPARE(cell(w, "dbgKhol", 0, 12), QStringLiteral(" 1389/01/15 "));
        QVERIFY(child<QLabel>(w, "lblKhol")->text().contains(kTfn));
        // After each read both show buttons are enabled again and the waiting panel is hidden.
        QVERIFY(child<QPushButton>(w, "cmdHogogShow")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdKholShow")->isEnabled());
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
    }

    // While the lines are read the window repaints, the waiting panel showing
    // the count.
    void waitingPanelWhileReading()
    {
        writeFile(wh(), salaryFile(kTfn));
        gHogogTextFilePath = wh();
        QDialog *w = open();
        child<QLabel>(w, "LabelHogogPath")->setText(wh());
        QStringList seen; // the panel's text at each turn of the event loop while shown
        // A zero-interval timer fires on each turn of the event loop, so it records anything only
        // if reading lets events through while the panel shows.
        QTimer turn;
        turn.setInterval(0);
        connect(&turn, &QTimer::timeout, this, [&] {
            if (child<QWidget>(w, "PPICWaitingMessage")->isVisible())
                seen << child<QLabel>(w, "LabelWaitingMessage")->text();
        });
        turn.start();
        // The click returns only when reading is done; the timer has fired during it if at all.
        child<QPushButton>(w, "cmdHogogShow")->click();
        turn.stop();
        QVERIFY(!seen.isEmpty());
        // The panel first shows the bare waiting text, and at some turn the same text with a line
        // count of 0.
        QCOMPARE(seen.first(), expected_reader::kWaiting);
        QVERIFY(seen.contains(expected_reader::kWaiting + expected_reader::kWaitingCountBefore +
                              "0" + expected_reader::kWaitingCountAfter));
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
        QCOMPARE(rows(w, "dbgHogog"), 3);
    }

    // The shown file's values stay in the window: the current payer stays.
    void currentPayerUnchanged()
    {
        writeFile(wk(), summaryFile(kTfn));
        auto *w = openSalaryFile();
        child<QPushButton>(w, "cmdKholShow")->click();
        QCOMPARE(rows(w, "dbgHogog"), 3);
        QCOMPARE(rows(w, "dbgKhol"), 1);
        // Showing another payer's files leaves gTFN and gCodeShobe as init() set them; the file's
        // payer, branch, year and month are held in shownFile() instead.
        QCOMPARE(gTFN, QStringLiteral("222222222222"));
        QCOMPARE(gCodeShobe, QStringLiteral("7"));
        QCOMPARE(w->shownFile().tfn, kTfn);
        QCOMPARE(w->shownFile().codeShobe, QStringLiteral("1"));
        QCOMPARE(w->shownFile().taxYear, QStringLiteral("1389"));
        QCOMPARE(w->shownFile().taxMonth, QStringLiteral("01"));
    }

    // Writing the month's files after another payer's file was shown writes the
    // current payer's summary list.
    void writesCurrentPayerAfterReading()
    {
        {
            // The current payer and its summary row for 1389/01 go into the database in a block of
            // their own, so the connection object is destroyed before the windows open.
            platform::Connection c(gConnStr);
            addPayerRow(c, gTFN, gCodeShobe, QStringLiteral("n"), QStringLiteral("f"),
                        QStringLiteral("b"));
            addSummaryRow(c, gTFN, QStringLiteral("1389"), QStringLiteral("01"));
        }
        auto *reader = openSalaryFile();
        QCOMPARE(reader->shownFile().tfn, kTfn);
        child<QPushButton>(reader, "cmdExit")->click();
        QFile::remove(wh());

        QDialog *w = windowInstance(QStringLiteral("frmCreatTextFiles"));
        w->show();
        QApplication::processEvents();
        child<QLineEdit>(w, "txtTaxYear")->setText(QStringLiteral("1389"));
        auto *month = child<QComboBox>(w, "dcbTaxMonth");
        month->setCurrentIndex(month->findData(QStringLiteral("01")));
        child<QPushButton>(w, "cmdCreatTextFiles")->click();
        // The bytes beyond the two-byte mark show a summary file was written for the current
        // payer's month.
        const QByteArray bytes = submissiontest::readFile(wk());
        QVERIFY2(bytes.size() > 2, qPrintable(m_seams->lastText()));
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        // Its first comma-separated field is the current payer, 222222222222, not the kTfn of the
        // file shown before.
        QCOMPARE(text.section(QLatin1Char(','), 0, 0), QStringLiteral("222222222222"));
    }

    void choosesFile_data()
    {
        // Rows give the chooser button clicked, the file name the dialog returns, the labels
        // expected after, and the refusal text. A value starting with '/' is a file in the test's
        // folder F; any other value is the text label and global held before, meaning the choice
        // left them.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hogog"); // the salary list label after the choice
        QTest::addColumn<QString>("khol");
        QTest::addColumn<QString>("box"); // the refusal shown, if any
        const QString k = QStringLiteral("cmdShowKholTextFilePath");
        const QString h = QStringLiteral("cmdShowHogogTextFilePath");
        // Choosing a summary file derives its salary list partner by turning the second letter
        // into an upper-case H and keeping the rest, so "wk138901.txt" gives "wH138901.txt"; the
        // salary chooser does the same with K.
        QTest::addRow("summary file") << k << "WK138901.TXT"
                                      << "/WH138901.TXT"
                                      << "/WK138901.TXT" << QString();
        QTest::addRow("summary, lower case") << k << "wk138901.txt"
                                             << "/wH138901.txt"
                                             << "/wk138901.txt" << QString();
        QTest::addRow("salary file") << h << "WH138901.TXT"
                                     << "/WH138901.TXT"
                                     << "/WK138901.TXT" << QString();
        QTest::addRow("salary, lower case") << h << "wh138901.txt"
                                            << "/wh138901.txt"
                                            << "/wK138901.txt" << QString();
        // A summary file named otherwise is taken with no partner derived: only the summary label
        // and global change.
        QTest::addRow("other name") << k << "AB138901.TXT"
                                    << "old-h"
                                    << "/AB138901.TXT" << QString();
        // Choosing a file of the other kind is refused with one box naming the file, and both
        // labels and globals keep their earlier text.
        QTest::addRow("salary file as summary")
            << k << "WH138901.TXT"
            << "old-h"
            << "old-k"
            << expected_reader::kWrongKindBefore + isolated("WH138901.TXT") +
                   expected_reader::kWrongKindKhol;
        QTest::addRow("summary file as salary")
            << h << "wk138901.txt"
            << "old-h"
            << "old-k"
            << expected_reader::kWrongKindBefore + isolated("wk138901.txt") +
                   expected_reader::kWrongKindHogog;
        // A DK-named file is refused with two texts joined by CR LF.
        QTest::addRow("DOS file") << k << "DK138901.TXT"
                                  << "old-h"
                                  << "old-k"
                                  << expected_reader::kDos1 + "\r\n" + expected_reader::kDos2;
    }
    void choosesFile()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        QFETCH(QString, hogog);
        QFETCH(QString, khol);
        QFETCH(QString, box);
        QDialog *w = open();
        child<QLabel>(w, "LabelHogogPath")->setText("old-h");
        child<QLabel>(w, "LabelKholPath")->setText("old-k");
        // The globals match the labels, so an unchanged global can be told from one set anew.
        gHogogTextFilePath = "old-h";
        gKholTextFilePath = "old-k";
        const QString dir = m_env->folder() + "/F";
        // withDir gives the bare path a global holds; shown gives the isolated form a label holds.
        auto withDir = [&](const QString &s) { return s.startsWith('/') ? dir + s : s; };
        // A chosen path is shown as written; a label the choice left keeps its text.
        auto shown = [&](const QString &s) { return s.startsWith('/') ? isolated(dir + s) : s; };
        // The queued path is what the next file dialog returns.
        m_seams->chooseFile(dir + '/' + name);
        child<QPushButton>(w, qPrintable(button))->click();
        // One dialog opened, starting in the application folder's ERSAL folder whichever button
        // was clicked.
        QCOMPARE(m_seams->fileStarts, QStringList{platform::applicationFolder() + "/ERSAL"});
        QCOMPARE(child<QLabel>(w, "LabelHogogPath")->text(), shown(hogog));
        QCOMPARE(child<QLabel>(w, "LabelKholPath")->text(), shown(khol));
        QCOMPARE(gHogogTextFilePath, withDir(hogog));
        QCOMPARE(gKholTextFilePath, withDir(khol));
        if (box.isEmpty()) {
            QVERIFY(m_seams->boxes.isEmpty());
        } else {
            // A refusal has a different style from the no-file warning of opensWithoutFiles but
            // the same title.
            QCOMPARE(m_seams->boxes.size(), 1);
            QCOMPARE(m_seams->lastText(), box);
            QCOMPARE(m_seams->boxes.last().title, expected_reader::kWarningTitle);
            QCOMPARE(m_seams->boxes.last().style, 0x190010);
        }
        // Choosing a file never switches away from tab 4.
        QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 4);
    }

    // Cancel changes nothing: no emptied label, no earlier choice replayed.
    void cancelChangesNothing()
    {
        QDialog *w = open();
        // With no choice queued each dialog is cancelled; nothing is cleared or filled in.
        for (const char *button : {"cmdShowHogogTextFilePath", "cmdShowKholTextFilePath"}) {
            child<QPushButton>(w, button)->click();
            QCOMPARE(child<QLabel>(w, "LabelHogogPath")->text(), QString());
            QCOMPARE(child<QLabel>(w, "LabelKholPath")->text(), QString());
        }
        const QString chosen = m_env->folder() + "/WK138901.TXT";
        // A summary file in the test folder is chosen, filling both labels, the salary one by
        // derivation.
        m_seams->chooseFile(chosen);
        child<QPushButton>(w, "cmdShowKholTextFilePath")->click();
        const QString derived = m_env->folder() + "/WH138901.TXT";
        // Later cancelled dialogs, from either button, must neither replay that choice nor clear
        // either label.
        for (const char *button : {"cmdShowHogogTextFilePath", "cmdShowKholTextFilePath"}) {
            child<QPushButton>(w, button)->click();
            QCOMPARE(child<QLabel>(w, "LabelHogogPath")->text(), isolated(derived));
            QCOMPARE(child<QLabel>(w, "LabelKholPath")->text(), isolated(chosen));
            QCOMPARE(gHogogTextFilePath, derived);
            QCOMPARE(gKholTextFilePath, chosen);
        }
        // Five dialogs in all: two cancelled before, the one chosen and two cancelled after; none
        // showed a box.
        QCOMPARE(m_seams->fileStarts.size(), 5);
        QVERIFY(m_seams->boxes.isEmpty());
    }

    void readingErrors_data()
    {
        // Rows give the reader used, the path under the test folder, the bytes to write ("missing"
        // writes none), the text the single box must begin with, and whether the label is emptied.
        // The number after each message stands isolated after a CR.
        QTest::addColumn<bool>("hogog");
        QTest::addColumn<QString>("name");     // in the program folder
        QTest::addColumn<QByteArray>("bytes"); // "missing": no file
        QTest::addColumn<QString>("text");     // the box's text begins so
        QTest::addColumn<bool>("labelCleared");
        QTest::addRow("missing salary file")
            << true << "ERSAL/138901/WH138901.TXT" << QByteArray("missing")
            << expected_reader::kHogog53 + "\r" + isolated("53") << false;
        QTest::addRow("empty salary file")
            << true << "ERSAL/138901/WH138901.TXT" << QByteArray("\xFF\xFE", 2)
            << expected_reader::kHogog62 + "\r" + isolated("62") << false;
        QTest::addRow("missing folder")
            << true << "NoFolder/WH138901.TXT" << QByteArray("missing")
            << expected_reader::kHogog76 + "\r" + isolated("76") << false;
        // A file without the FF FE mark is refused with a box that starts with the isolated number
        // and " < ".
        QTest::addRow("no byte-order mark")
            << true << "ERSAL/138901/WH138901.TXT" << QByteArray("111111111111,1,1389,01\r\n")
            << isolated("321") + " < " << false;
        // A salary file whose name does not fit empties the label and gets the no-file message,
        // though its bytes make a valid salary file.
        QTest::addRow("salary file of another name")
            << true << "ERSAL/138901/XH138901.TXT" << salaryFile(kTfn)
            << expected_reader::kNoHogogFile << true;
        // The summary reader given a file with the salary list name empties its label too.
        QTest::addRow("summary file of another name")
            << false << "ERSAL/138901/WH138901.TXT" << summaryFile(kTfn)
            << expected_reader::kWrongKholFile << true;
    }
    void readingErrors()
    {
        QFETCH(bool, hogog);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, labelCleared);
        const QString path = m_env->folder() + '/' + name;
        // The month folder always exists, so only the NoFolder row reaches a missing folder.
        QDir().mkpath(folder());
        if (bytes != "missing")
            writeFile(path, bytes);
        QDialog *w = open();
        const char *label = hogog ? "LabelHogogPath" : "LabelKholPath";
        // Label and global get the same path; a refusal may clear the label, while the global
        // keeps the path.
        child<QLabel>(w, label)->setText(path);
        (hogog ? gHogogTextFilePath : gKholTextFilePath) = path;
        child<QPushButton>(w, hogog ? "cmdHogogShow" : "cmdKholShow")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY2(m_seams->lastText().startsWith(text), qPrintable(m_seams->lastText()));
        QCOMPARE(child<QLabel>(w, label)->text(), labelCleared ? QString() : path);
        QCOMPARE(hogog ? gHogogTextFilePath : gKholTextFilePath, path);
        // A refused read fills no grid rows, re-enables both show buttons, hides the panel and
        // leaves gTFN as init() set it.
        QCOMPARE(rows(w, hogog ? "dbgHogog" : "dbgKhol"), 0);
        QVERIFY(child<QPushButton>(w, "cmdHogogShow")->isEnabled());
        QVERIFY(child<QPushButton>(w, "cmdKholShow")->isEnabled());
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
        QCOMPARE(gTFN, QStringLiteral("222222222222"));
    }

    void searches_data()
    {
        // Rows search the family name column; found is the number of rows matched, and 0 means no
        // match, when a box says so and all three rows stay.
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<int>("found"); // 0: the no-record box, all rows again
        // The plain option matches part of the name; exact matching needs the whole name, so the
        // same part finds nothing.
        QTest::addRow("part of a name") << "کاظ" << false << 1;
        QTest::addRow("part, exact") << "کاظ" << true << 0;
        QTest::addRow("whole name, exact") << "کاظمي" << true << 1;
        // Blanks, leading, trailing or repeated, separate words, and a row matching any word is
        // kept, so both names are found.
        QTest::addRow("two words, OR") << "  کاظمي   رضايي " << true << 2;
        // Quote, percent, star and bracket are matched as plain characters, so each finds only the
        // third employee's name.
        QTest::addRow("apostrophe") << "a'b" << false << 1;
        QTest::addRow("percent") << "%" << false << 1;
        QTest::addRow("star") << "*" << false << 1;
        QTest::addRow("bracket") << "[d" << false << 1;
        QTest::addRow("literal whole, exact") << "a'b%c*[d" << true << 1;
        QTest::addRow("nothing") << "xyz" << false << 0;
    }
    void searches()
    {
        QFETCH(QString, words);
        QFETCH(bool, exact);
        QFETCH(int, found);
        auto *w = openSalaryFile();
        auto *grid = child<QTableView>(w, "dbgHogog");
        // The search option is already chosen as the window opens; a mouse press on it flips it to
        // exact matching, seen in its caption.
        if (exact) // a press on the chosen search option flips it to exact
            QTest::mouseClick(child<QRadioButton>(w, "OptSearch"), Qt::LeftButton);
        QCOMPARE(child<QRadioButton>(w, "OptSearch")->text(),
                 exact ? QStringLiteral("جستجو (تطـابقي)") : QStringLiteral("جستجو (تشابهي)"));
        // A header click with search chosen opens the search bar for that column, captioned by the
        // column header and a colon, with focus in the box.
        emit grid->horizontalHeader()->sectionClicked(3);
        QCOMPARE(child<QLabel>(w, "lblSearch")->text(),
                 grid->model()->headerData(3, Qt::Horizontal).toString() + ':');
        auto *box = child<QLineEdit>(w, "txtSearch");
        QVERIFY(box->isVisible());
        QVERIFY(box->hasFocus());
        box->setText(words);
        // Return runs the search and hides the bar; the tab caption then counts the rows left.
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(!box->isVisible());
        // With no match the grid keeps all three rows and the caption says 3.
        const int shown = found ? found : 3;
        QCOMPARE(grid->model()->rowCount(), shown);
        QCOMPARE(tabText(w, 1), expected_reader::kCountCaption + expected_reader::kCountSep +
                                    QString::number(shown));
        if (found) {
            QVERIFY(m_seams->boxes.isEmpty());
        } else {
            QCOMPARE(m_seams->boxes.size(), 1);
            QCOMPARE(m_seams->lastText(), expected_reader::kNoRecord);
        }
        // The plain option shows every employee again.
        child<QRadioButton>(w, "OptNormal")->click();
        QCOMPARE(grid->model()->rowCount(), 3);
        QCOMPARE(tabText(w, 1), expected_reader::kCountCaption + expected_reader::kCountSep + "3");
    }

    void escClosesSearchBar()
    {
        auto *w = openSalaryFile();
        auto *grid = child<QTableView>(w, "dbgHogog");
        emit grid->horizontalHeader()->sectionClicked(2);
        auto *box = child<QLineEdit>(w, "txtSearch");
        QVERIFY(box->isVisible());
        // Escape hides only the search bar: the window stays open and the grid keeps all rows.
        QTest::keyClick(box, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QVERIFY(w->isVisible());
        QCOMPARE(grid->model()->rowCount(), 3);
    }

    void sortingRefused()
    {
        auto *w = openSalaryFile();
        auto *grid = child<QTableView>(w, "dbgHogog");
        child<QRadioButton>(w, "OptSort")->click();
        const QString first = cell(w, "dbgHogog", 0, 3);
        // With the sort option chosen a header click is refused with a note box, the row order
        // stays, and no search bar opens.
        emit grid->horizontalHeader()->sectionClicked(3);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->lastText(), expected_reader::kNoSort);
        QCOMPARE(m_seams->boxes.last().style, 64);
        QCOMPARE(m_seams->boxes.last().title, expected_reader::kNoteTitle);
        QCOMPARE(cell(w, "dbgHogog", 0, 3), first);
        QVERIFY(!child<QLineEdit>(w, "txtSearch")->isVisible());
    }

    void logFile()
    {
        QDialog *w = open();
        const QString log = platform::applicationFolder() + "/ErrorLog/HogogErrorLog.TXT";
        auto *label = child<QLabel>(w, "LabelHogogTextErrorLogPath");
        // The log option is ticked at opening, so the first click unticks it and empties the
        // label, the second ticks it and restores the native path.
        child<QCheckBox>(w, "chkCreatHogogErrorLogFile")->click();
        QCOMPARE(label->text(), QString());
        child<QCheckBox>(w, "chkCreatHogogErrorLogFile")->click();
        QCOMPARE(label->text(), isolated(QDir::toNativeSeparators(log)));

        // Not written yet: told, with its path; nothing is opened.
        child<QPushButton>(w, "cmdShowErrorLogFile")->click();
        // With no log on disk one box names the log path, and nothing is handed to the desktop.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->lastText(), expected_reader::kNoLog1 + '\r' + expected_reader::kNoLog2 +
                                          '\r' + isolated(QDir::toNativeSeparators(log)));
        QVERIFY(m_seams->opened.isEmpty());

        // Written: the desktop opens it.
        writeFile(log, QByteArray("x"));
        // Once the file exists the desktop gets its path and no new box appears, the count staying
        // at 1.
        child<QPushButton>(w, "cmdShowErrorLogFile")->click();
        QCOMPARE(m_seams->opened, QStringList{log});
        QCOMPARE(m_seams->boxes.size(), 1);
    }
    // No file chosen, or a file not named WK…: one plain error line, no box, nothing changed.
    void checkKholStops_data()
    {
        // Each row writes a correct summary line under the given name, so only the choice and the
        // name decide the outcome.
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addRow("no file chosen")
            << false << "WK138901.TXT" << expected_reader::kCheckNoKholFile;
        QTest::addRow("salary list name")
            << true << "WH138901.TXT" << expected_reader::kCheckWrongKholName;
        // A name without the two-letter prefix is refused like the salary list name.
        QTest::addRow("no name") << true << "K138901.TXT" << expected_reader::kCheckWrongKholName;
    }
    void checkKholStops()
    {
        QFETCH(bool, chosen);
        QFETCH(QString, name);
        QFETCH(QString, message);
        const QString path = folder() + '/' + name;
        writeFile(path, utf16Lines({kCorrectSummaryLine}));
        // When not chosen the label is empty while the global still names the written file.
        auto *w = openForCheck(chosen ? path : QString(), path);
        child<QPushButton>(w, "cmdCheckKholStructure")->click();

        // The refusal goes into the report box without leaving tab 4 and without a box.
        QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 4);
        const QStringList lines = reportLines(w);
        // The start line, one error numbered 1, and the empty piece after boxText's last line
        // break.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith(expected_reader::kCheckStartKhol));
        QCOMPARE(lines.at(1), expected_reader::kCheckPlainError + "1 : " + message);
        QCOMPARE(lines.at(2), QString());
        QVERIFY(m_seams->boxes.isEmpty());
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
        // The refusal changes neither label nor global.
        QCOMPARE(child<QLabel>(w, "LabelKholPath")->text(), chosen ? path : QString());
        QCOMPARE(gKholTextFilePath, path);
    }

    // A correct file: the report, with or without confirmations, then the final box.
    void checkKholCorrectFile_data()
    {
        QTest::addColumn<bool>("errorsOnly");
        QTest::addRow("errors only ticked") << true;
        QTest::addRow("errors only unticked") << false;
    }
    void checkKholCorrectFile()
    {
        using namespace expected_reader;
        QFETCH(bool, errorsOnly);
        writeFile(wk(), utf16Lines({kCorrectSummaryLine, kCorrectSummaryLine}));
        auto *w = openForCheck(wk(), wk());
        // The errors-only option is ticked at opening; one click unticks it.
        if (!errorsOnly)
            child<QCheckBox>(w, "chkDisplayOnlyKholErrors")->click();
        child<QPushButton>(w, "cmdCheckKholStructure")->click();

        const QString report = boxText(w, "txtKholStructure");
        const QStringList lines = reportLines(w);
        // A start line, a note on the file name, the end line second to last and the empty piece
        // last.
        QVERIFY(lines.at(0).startsWith(kCheckStartKhol));
        QCOMPARE(lines.at(1), kCheckNameNoteKhol);
        QVERIFY(lines.at(lines.size() - 2).startsWith(kCheckEndKhol));
        QVERIFY(!report.contains(kCheckErrorMark));
        for (const char *line : {"1", "2"})
            QCOMPARE(report.contains(kCheckCountOk + line + kCheckCountOkEnd + "\n"), !errorsOnly);

        QCOMPARE(m_seams->boxes.size(), 1);
        // The final box's two texts are joined by CR.
        QCOMPARE(m_seams->lastText(), kCheckBoxEndKhol + '\r' + kCheckBoxNoErrors);
        QCOMPARE(m_seams->boxes.last().style, 0x180040);
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
        // The waiting label keeps its last progress text after the panel hides.
        QCOMPARE(child<QLabel>(w, "LabelWaitingMessage")->text(),
                 kWaiting + kCheckProgressCount + "1)");
        // A check leaves label and global as they were.
        QCOMPARE(child<QLabel>(w, "LabelKholPath")->text(), wk());
        QCOMPARE(gKholTextFilePath, wk());
    }

    // Errors: numbered in the report, counted in the box, titled as an error.
    void checkKholFileWithErrors()
    {
        // The first line drops its last field, leaving 24 of 25; the second gains two, making 27.
        QStringList shortLine = kCorrectSummaryLine.split(u',');
        shortLine.removeLast();
        writeFile(wk(), utf16Lines({shortLine.join(u','), kCorrectSummaryLine + ",x,y"}));
        auto *w = openForCheck(wk(), wk());
        child<QPushButton>(w, "cmdCheckKholStructure")->click();

        const QString report = boxText(w, "txtKholStructure");
        // Errors are counted by their mark; the report also holds an error numbered with that
        // count, so numbering reaches the total.
        const int errors = int(report.count(expected_reader::kCheckErrorMark));
        QVERIFY(errors >= 3); // the count of line 1, its missing field, the count of line 2, ...
        QVERIFY(
            report.contains(expected_reader::kCheckErrorMark + QString::number(errors) + " : "));
        QCOMPARE(m_seams->boxes.size(), 1);
        // The final box carries the same count.
        QCOMPARE(m_seams->lastText(), finalBoxWithErrors(errors));
        QCOMPARE(m_seams->boxes.last().title, expected_reader::kCheckBoxErrorsTitle);
        QCOMPARE(m_seams->boxes.last().style, 0x180040);
    }

    // While a run lets events through, a second click and a close request are refused.
    void checkKholRunsOnceAndKeepsWindow()
    {
        writeFile(wk(), utf16Lines({kCorrectSummaryLine}));
        auto *w = openForCheck(wk(), wk());
        bool ran = false, visibleThen = false;
        qsizetype boxesThen = -1;
        // The timer fires only if the run lets events through; the click returns after the run
        // ends.
        QTimer::singleShot(0, w, [&] {
            ran = true;
            boxesThen = m_seams->boxes.size();
            // Called while the run goes on, the second check and the close request must both be
            // refused.
            w->cmdCheckKholStructure_Click();
            w->close();
            visibleThen = w->isVisible();
        });
        child<QPushButton>(w, "cmdCheckKholStructure")->click();

        QVERIFY(ran);
        // No box yet, so the timer fired during the run, before the final box.
        QCOMPARE(boxesThen, 0);             // the run was going on
        QCOMPARE(m_seams->boxes.size(), 1); // one run, one final box
        QVERIFY(visibleThen);
        QVERIFY(w->isVisible());
        const QString report = boxText(w, "txtKholStructure");
        // Exactly one start and one end line: the second call did not run.
        QCOMPARE(report.count(expected_reader::kCheckStartKhol), 1);
        QCOMPARE(report.count(expected_reader::kCheckEndKhol), 1);

        // After the run the window closes as usual.
        w->close();
        QVERIFY(!w->isVisible());
    }

    // Tab 3 runs the salary list check with the window's options: the report, the final
    // box, then the report in its box and the log when its option is ticked.
    void checkHogogRuns_data()
    {
        QTest::addColumn<bool>("errorsOnly");
        QTest::addColumn<bool>("twoLines");
        QTest::addColumn<bool>("log");
        // The first row keeps the options as the window opens them; the second unticks all three.
        QTest::addRow("as the window opens") << true << true << true;
        QTest::addRow("every line and detail, no log") << false << false << false;
    }
    void checkHogogRuns()
    {
        QFETCH(bool, errorsOnly);
        QFETCH(bool, twoLines);
        QFETCH(bool, log);
        auto *w = openForHogogCheck(true);
        QFile::remove(logPath());
        if (!errorsOnly)
            child<QCheckBox>(w, "chkDisplayOnlyHogogErrors")->click();
        if (!twoLines)
            child<QCheckBox>(w, "chkTowFirstLineAreChecked")->click();
        if (!log)
            child<QCheckBox>(w, "chkCreatHogogErrorLogFile")->click();
        // An earlier run's report stands in the box.
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        // The first run leaves a report in the box, so an empty box when the second final box
        // appears shows the box was cleared at the start.
        QVERIFY(!boxText(w, "txtHogogStructure").isEmpty());
        // The first run's log goes, so only the second run's log is examined.
        QFile::remove(logPath());
        // The final box comes while the report box is still empty.
        QStringList boxTexts;
        QString shownAtBox = QStringLiteral("<no box>");
        // The hook replaces the message box, recording its text and the report box's contents at
        // that moment, and answers OK.
        platform::setMsgBoxHook([&](const platform::MsgBoxCall &call) {
            boxTexts << call.text;
            shownAtBox = boxText(w, "txtHogogStructure");
            return int(platform::vbOK);
        });
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();

        // The same check run directly with the window's options gives the report and error count
        // the window must show.
        const validation::CheckResult expected = validation::checkHogogFile(
            wh(), {errorsOnly, twoLines, kVersion, validation::currentStamp});
        QCOMPARE(expected.outcome, validation::CheckOutcome::Finished);
        QVERIFY(expected.errorCount > 0);
        QCOMPARE(child<QTabWidget>(w, "SSTab1")->currentIndex(), 3);
        QCOMPARE(boxTexts,
                 QStringList{
                     validation::finalBox(validation::CheckKind::Hogog, expected.errorCount).text});
        QCOMPARE(shownAtBox, QString());
        QCOMPARE(shownLines(boxText(w, "txtHogogStructure")), shownLines(expected.report));
        // Progress lines: 2 when only the first two lines are checked, otherwise 4, the header and
        // three employees.
        QCOMPARE(expected.report.count(validation::kLineProgress), twoLines ? 2 : 4);
        // The length confirmation appears only when every detail is shown.
        QCOMPARE(expected.report.contains(validation::kOkLength), !errorsOnly);
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
        QCOMPARE(child<QLabel>(w, "LabelWaitingMessage")->text(),
                 validation::progressLabel(twoLines ? 2 : 4));
        if (log) {
            // The log is the report plus one CR LF, so it ends in an empty line.
            QCOMPARE(shownLines(logText()), shownLines(expected.report + "\r\n"));
            QVERIFY(logText().endsWith(QStringLiteral("\r\n\r\n")));
        } else {
            // With the option unticked no log file is written.
            QCOMPARE(logText(), QStringLiteral("<none>"));
        }
    }

    // The start and end lines give the time of day as hours, minutes and seconds,
    // without a time zone, in the report box and in the log alike.
    void checkLinesTellTimeOfDay()
    {
        auto *w = openForHogogCheck(true);
        QFile::remove(logPath());
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        // Hours of one or two digits, then minutes and seconds and nothing after, so a morning or
        // evening mark or a time zone fails the match.
        const QRegularExpression timeOfDay(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}$"));
        const QStringList box = boxText(w, "txtHogogStructure").split(u'\n');
        const QStringList log = logText().split(QStringLiteral("\r\n"));
        for (const QString &stamp : {validation::kStartStamp, validation::kEndStamp}) {
            // Each stamp is looked up in the box and in the log, four times in all.
            for (const QString &time : {stampTime(box, stamp), stampTime(log, stamp)})
                QVERIFY2(timeOfDay.match(time).hasMatch(), qPrintable(time));
        }
    }

    // No file chosen: one plain error line, no box, and the log of the run is empty.
    void checkHogogWithoutFile()
    {
        auto *w = openForHogogCheck(false);
        // An earlier log without a mark is there to show the run rewrites it.
        writeFile(logPath(), QByteArray("an earlier log"));
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        const QStringList lines = boxText(w, "txtHogogStructure").split(u'\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(0).startsWith(validation::kStartHogog));
        // One plain error numbered 1, and no box.
        QCOMPARE(lines.at(1), validation::kPlainError + "1 : " + validation::kHogogNoFile);
        QVERIFY(m_seams->boxes.isEmpty());
        // The log now holds only its mark: logText gives an empty string, not "<no mark>" from the
        // earlier text.
        QCOMPARE(logText(), QString());
    }

    // A log that cannot be written is told with its path, after the final box; the
    // report is still shown.
    void checkHogogLogNotWritten()
    {
        auto *w = openForHogogCheck(true);
        // A plain file named ErrorLog takes the folder's place, so the log cannot be created under
        // it.
        QDir().mkpath(platform::applicationFolder());
        writeFile(platform::applicationFolder() + "/ErrorLog", QByteArray("not a folder"));
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        // Two boxes: the final box first, then the warning naming the log path.
        QCOMPARE(m_seams->boxes.size(), 2);
        QVERIFY(m_seams->boxes.at(0).text.startsWith(validation::kBoxEndHogog));
        QCOMPARE(m_seams->boxes.at(1).text,
                 validation::kLogNotWritten + isolated(QDir::toNativeSeparators(logPath())));
        QCOMPARE(m_seams->boxes.at(1).style, 0x190010);
        QCOMPARE(m_seams->boxes.at(1).title, expected_reader::kWarningTitle);
        // The report box is filled regardless.
        const QString shown = boxText(w, "txtHogogStructure");
        QVERIFY(shown.startsWith(validation::kStartHogog));
        QVERIFY(shown.contains(validation::kEndHogog));
    }

    // While a run lets events through, a second click of either check and a close
    // request are refused; the log option counts as it stood at the start.
    void checkHogogRunsOnceAndKeepsWindow()
    {
        auto *w = openForHogogCheck(true);
        QFile::remove(logPath());
        bool ran = false, visibleThen = false;
        qsizetype boxesThen = -1;
        QTimer::singleShot(0, w, [&] {
            ran = true;
            boxesThen = m_seams->boxes.size();
            // Unticking the log option during the run does not stop the run's log, which counts
            // the option as it stood at the start.
            child<QCheckBox>(w, "chkCreatHogogErrorLogFile")->click();
            w->cmdCheckHogogStructure_Click();
            // Both checks are called while the run goes on; neither starts.
            w->cmdCheckKholStructure_Click();
            w->close();
            visibleThen = w->isVisible();
        });
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();

        QVERIFY(ran);
        QCOMPARE(boxesThen, 0);
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(visibleThen);
        QVERIFY(w->isVisible());
        const QString report = boxText(w, "txtHogogStructure");
        QCOMPARE(report.count(validation::kStartHogog), 1);
        QCOMPARE(report.count(validation::kEndHogog), 1);
        // The summary check's box stays empty.
        QCOMPARE(boxText(w, "txtKholStructure"), QString());
        // The option stays unticked after the run, as the click left it.
        QVERIFY(!child<QCheckBox>(w, "chkCreatHogogErrorLogFile")->isChecked());
        QVERIFY(logText().contains(validation::kEndHogog));

        w->close();
        QVERIFY(!w->isVisible());
    }

    // The log button: no log yet, a log nothing here can open, and a log opened. The two
    // refusals differ and both name the file.
    void logButtonMessages_data()
    {
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("viewer");
        QTest::addColumn<QString>("message"); // before the log's path; "" for no box
        QTest::addRow("no log yet")
            << false << true << expected_reader::kNoLog1 + '\r' + expected_reader::kNoLog2;
        // With a log but no viewer the refusal text differs from the no-log one.
        QTest::addRow("a log and no viewer")
            << true << false
            << expected_reader::kLogNotOpened1 + '\r' + expected_reader::kLogNotOpened2;
        QTest::addRow("a log opened") << true << true << QString();
    }
    void logButtonMessages()
    {
        QFETCH(bool, written);
        QFETCH(bool, viewer);
        QFETCH(QString, message);
        QDialog *w = open();
        QFile::remove(logPath());
        if (written)
            writeFile(logPath(), QByteArray("\xFF\xFE", 2));
        QStringList offered;
        // The hook stands in for the desktop: it records the offered path and reports success as
        // the row says.
        platform::setDesktopOpenHook([&](const QString &path) {
            offered << path;
            return viewer;
        });
        child<QPushButton>(w, "cmdShowErrorLogFile")->click();
        QCOMPARE(offered, written ? QStringList{logPath()} : QStringList());
        if (message.isEmpty()) {
            QVERIFY(m_seams->boxes.isEmpty());
            return;
        }
        QCOMPARE(m_seams->boxes.size(), 1);
        // The box text is the row's message, then CR and the isolated log path.
        QCOMPARE(m_seams->lastText(), message + '\r' + platform::isolatePath(logPath()));
        QCOMPARE(m_seams->boxes.last().style, 0x90010);
        QCOMPARE(m_seams->boxes.last().title, expected_reader::kWarningTitle);
    }

    // A full disk under the log is told as such, naming the log, after the final box; the
    // report is shown whole all the same.
    void logOnFullDisk()
    {
        auto *w = openForHogogCheck(true);
        // The disk has no room from the first byte of the log on.
        validation::setLogDiskHook([](const QByteArray &) -> qint64 {
            errno = ENOSPC;
            return -1;
        });
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        // Cleared at once so later writes reach the disk again.
        validation::setLogDiskHook({});
        // The final box first, then the full-disk warning naming the log.
        QCOMPARE(m_seams->boxes.size(), 2);
        QVERIFY(m_seams->boxes.at(0).text.startsWith(validation::kBoxEndHogog));
        QCOMPARE(m_seams->boxes.at(1).text,
                 validation::kLogDiskFull + platform::isolatePath(logPath()));
        QCOMPARE(m_seams->boxes.at(1).style, 0x190010);
        QCOMPARE(m_seams->boxes.at(1).title, expected_reader::kWarningTitle);
        const QString shown = boxText(w, "txtHogogStructure");
        QVERIFY(shown.startsWith(validation::kStartHogog));
        QVERIFY(shown.contains(validation::kEndHogog));
    }

    // The log of a run is there, with its mark, from the start of the run on: it is looked
    // at while the run lets the window's events through.
    void logExistsWhileRunning()
    {
        auto *w = openForHogogCheck(true);
        // Forty employees make a run long enough for the timer to look at the log while it goes
        // on.
        writeFile(wh(), utf16Text(salaryTextOf(40)));
        QFile::remove(logPath());
        // Unticking the two-lines option makes the run check every line.
        child<QCheckBox>(w, "chkTowFirstLineAreChecked")->click();
        auto *panel = child<core::WaitingPanel>(w, "PPICWaitingMessage");
        QList<QByteArray> seen; // the log's first bytes at each look during the run
        QTimer look;
        look.setInterval(0);
        connect(&look, &QTimer::timeout, this, [&] {
            // Looks only while the panel reports busy, that is, during the run.
            if (!panel->busy())
                return;
            QFile log(logPath());
            seen << (log.open(QIODevice::ReadOnly) ? log.read(2) : QByteArray("<none>"));
        });
        look.start();
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        look.stop();
        QVERIFY(!seen.isEmpty());
        // Every look saw the FF FE mark, so the log had its mark from the start of the run.
        for (const QByteArray &start : std::as_const(seen))
            QCOMPARE(start, QByteArray("\xFF\xFE", 2));
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(logText().contains(validation::kEndHogog));
    }

    // A long run keeps the window answering: a timer's ticks come while the run goes on,
    // and never stop for long, the report shown and the log written included.
    void windowAnswersDuringLongRun()
    {
        auto *w = openForHogogCheck(true);
        // 1500 employees, with the two-lines and errors-only options unticked, so every line and
        // detail is reported.
        writeFile(wh(), utf16Text(salaryTextOf(1500)));
        child<QCheckBox>(w, "chkTowFirstLineAreChecked")->click();
        child<QCheckBox>(w, "chkDisplayOnlyHogogErrors")->click();
        auto *panel = child<core::WaitingPanel>(w, "PPICWaitingMessage");
        int ticksWhileBusy = 0;
        qint64 worstGap = 0;
        QElapsedTimer sinceTick;
        QTimer ticks;
        // A 5 ms timer; the largest gap between ticks measures the longest stretch the window
        // handled no events.
        ticks.setInterval(5);
        connect(&ticks, &QTimer::timeout, this, [&] {
            // restart returns the time since the previous tick and starts counting anew.
            worstGap = qMax(worstGap, sinceTick.restart());
            if (panel->busy())
                ++ticksWhileBusy;
        });
        sinceTick.start();
        ticks.start();
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        ticks.stop();
        // The stretch from the last tick until the click returned counts too, covering the run's
        // final steps.
        worstGap = qMax(worstGap, sinceTick.elapsed());
        QVERIFY(ticksWhileBusy > 0);
        // Generous for a sanitizer build on a busy machine; a box filled with the whole
        // report, or a log written at the end, stops the window for seconds.
        QVERIFY2(worstGap < 1500, qPrintable(QString::number(worstGap)));
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(logText().contains(validation::kEndHogog));
    }

    // Once the final box is closed the whole report is there at the next turn of the event
    // loop: the window does not wait while the box is filled.
    void reportWholeOnceFinalBoxCloses()
    {
        auto *w = openForHogogCheck(true);
        // 300 employees with every line and detail give a report of over a million characters.
        writeFile(wh(), utf16Text(salaryTextOf(300)));
        child<QCheckBox>(w, "chkTowFirstLineAreChecked")->click();
        child<QCheckBox>(w, "chkDisplayOnlyHogogErrors")->click();
        const QString none = QStringLiteral("<no turn yet>");
        QString firstTurn = none;
        platform::setMsgBoxHook([&](const platform::MsgBoxCall &) {
            // The box hook schedules a look for the first turn of the event loop after the box
            // closes, then answers OK.
            QTimer::singleShot(0, w, [&] { firstTurn = boxText(w, "txtHogogStructure"); });
            return int(platform::vbOK);
        });
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        // QTRY_VERIFY runs the event loop until that look has happened.
        QTRY_VERIFY(firstTurn != none);
        // Shift binds tighter than comparison, so this asks for more than 1 << 20 = 1048576
        // characters.
        QVERIFY(firstTurn.size() > 1 << 20);
        QVERIFY(firstTurn.contains(validation::kEndHogog));
        // At that first turn the report is already whole: it equals what the box shows afterward.
        QCOMPARE(firstTurn, boxText(w, "txtHogogStructure"));
    }

    // The log of a finished run is the report the box shows, byte for byte, and one more
    // line end; the box shows the report a run keeping it whole makes.
    void logIsTheReport_data()
    {
        QTest::addColumn<bool>("errorsOnly");
        QTest::addRow("errors only") << true;
        QTest::addRow("every detail") << false;
    }
    void logIsTheReport()
    {
        QFETCH(bool, errorsOnly);
        auto *w = openForHogogCheck(true);
        // 25 employees, with every line checked after the click below.
        writeFile(wh(), utf16Text(salaryTextOf(25)));
        QFile::remove(logPath());
        child<QCheckBox>(w, "chkTowFirstLineAreChecked")->click();
        if (!errorsOnly)
            child<QCheckBox>(w, "chkDisplayOnlyHogogErrors")->click();
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();

        const validation::ReportLines *shown =
            child<submission::ReportView>(w, "txtHogogStructure")->model();
        // wholeText gives the report as one string, the text the log should hold.
        const QString report = shown->wholeText();
        QFile log(logPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // The log's bytes are the mark followed by the report and a CR LF in UTF-16.
        QCOMPARE(log.readAll(), utf16Text(report + QStringLiteral("\r\n")));
        // The direct check runs with two-lines false, matching the unticked option.
        const validation::CheckResult kept = validation::checkHogogFile(
            wh(), {errorsOnly, false, kVersion, validation::currentStamp});
        QCOMPARE(shownLines(report), shownLines(kept.report));
        // Splitting the report gives one piece more than the box has rows.
        QCOMPARE(shown->rowCount(), int(shownLines(report).size()) - 1);
    }

    // The report box shows every line: a short line at the box's right edge, seen without
    // scrolling, and the last line once scrolled to the end.
    void reportBoxShowsEveryLine_data()
    {
        QTest::addColumn<bool>("hogog");
        QTest::addRow("salary list check") << true;
        QTest::addRow("summary list check") << false;
    }
    void reportBoxShowsEveryLine()
    {
        QFETCH(bool, hogog);
        submission::frmReadTextFiles *w = nullptr;
        // Salary: 60 employees with every line checked, so the report outgrows the box; summary:
        // two correct lines with errors-only unticked.
        if (hogog) {
            w = openForHogogCheck(true);
            writeFile(wh(), utf16Text(salaryTextOf(60)));
            child<QCheckBox>(w, "chkTowFirstLineAreChecked")->click();
            child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        } else {
            writeFile(wk(), utf16Lines({kCorrectSummaryLine, kCorrectSummaryLine}));
            w = openForCheck(wk(), wk());
            child<QCheckBox>(w, "chkDisplayOnlyKholErrors")->click();
            child<QPushButton>(w, "cmdCheckKholStructure")->click();
        }
        auto *box =
            child<submission::ReportView>(w, hogog ? "txtHogogStructure" : "txtKholStructure");
        QTRY_VERIFY(box->isVisible());
        const int rows = box->model()->rowCount();
        // Only the salary report must be longer than the box shows at once; the short summary
        // report may fit.
        QVERIFY(rows > box->lastVisibleRow() + 1 || !hogog);
        const QRect view = box->viewport()->rect();
        // The first lines are short; each ends at the right edge, wholly in view.
        for (int row = 0; row < 3; ++row) {
            // Each of the first three lines lies wholly inside the viewport and ends within 10
            // pixels of its right edge.
            const QRect text = box->lineTextRect(row);
            QVERIFY2(view.contains(text), qPrintable(QString::number(row)));
            QVERIFY(text.right() > view.right() - 10);
        }
        // Scrolling to the end brings the last line, the end stamp, into view with a nonempty text
        // rectangle.
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
        QCOMPARE(box->lastVisibleRow(), rows - 1);
        QVERIFY(box->model()->line(rows - 1).startsWith(hogog ? validation::kEndHogog
                                                              : validation::kEndKhol));
        QVERIFY(!box->lineTextRect(rows - 1).isEmpty());

        // Assistive technology reads the lines in view, the box named by its tab.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible && accessible->textInterface());
        // The accessible name is the caption of the box's tab: 3 for salary, 4 for summary.
        QCOMPARE(accessible->text(QAccessible::Name), tabText(w, hogog ? 3 : 4));
        QStringList inView;
        for (int row = box->firstVisibleRow(); row <= box->lastVisibleRow(); ++row)
            inView << box->model()->line(row);
        QAccessibleTextInterface *text = accessible->textInterface();
        // The accessible text is the lines in view joined by '\n', no more.
        QCOMPARE(text->text(0, text->characterCount()), inView.join(u'\n'));

        // The keyboard chooses a line and Ctrl+C copies it.
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Home);
        QCOMPARE(box->currentRow(), 0);
        QCOMPARE(box->firstVisibleRow(), 0);
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), box->model()->line(1));
        QTest::keyClick(box, Qt::Key_End);
        QCOMPARE(box->currentRow(), rows - 1);
        QCOMPARE(box->lastVisibleRow(), rows - 1);
    }

    // One largest file for the readers and the checks: a file of that size is read and
    // checked, one a unit larger is refused by both, each with its message.
    void oneLargestFile()
    {
        // The same byte limit holds for both readers and both checks.
        const qint64 largest = platform::kMaxSubmissionFileBytes;
        // A payer line and one employee, then empty lines up to the largest size.
        QString text = salaryTextOf(1);
        // The file is 2 mark bytes, 2 bytes per character of text, then 4-byte CR LF units up to
        // the limit; when the rest is 2 past a multiple of 4, one blank before the family name
        // adds 2 bytes and closes the gap.
        if ((largest - 2 - text.size() * 2) % 4 != 0)
            text.insert(text.indexOf(QStringLiteral("کاظمي")), u' ');
        {
            QDir().mkpath(folder());
            QFile f(wh());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QVERIFY(f.write(utf16Text(text)) > 0);
            // 4 bytes times 2^18 makes 1 MiB per write; the last write is cut to what is left, a
            // multiple of 4.
            const QByteArray lineEnds = QByteArray("\r\0\n\0", 4).repeated(1 << 18);
            while (f.size() < largest)
                QVERIFY(f.write(lineEnds.left(qMin<qint64>(lineEnds.size(), largest - f.size()))) >
                        0);
            // The loop stops at exactly the limit.
            QCOMPARE(f.size(), largest);
        }
        gVersion = kVersion;
        gHogogTextFilePath = wh();
        auto *w = qobject_cast<submission::frmReadTextFiles *>(
            windowInstance(QStringLiteral("frmReadTextFiles")));
        child<QLabel>(w, "LabelHogogPath")->setText(wh());
        open();

        child<QPushButton>(w, "cmdHogogShow")->click();
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        // The empty lines after the employee add no rows: only the one employee shows.
        QCOMPARE(rows(w, "dbgHogog"), 1);
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QVERIFY(m_seams->lastText().startsWith(validation::kBoxEndHogog));

        // One unit more (sparse: nothing written) and both refuse it.
        {
            QFile f(wh());
            // Two bytes, one UTF-16 unit, over the limit.
            QVERIFY(f.resize(largest + 2));
        }
        m_seams->boxes.clear();
        child<QPushButton>(w, "cmdHogogShow")->click();
        child<QPushButton>(w, "cmdCheckHogogStructure")->click();
        // The reader and the check show one box each: the reader's quotes the path in «», the
        // check's appends it, and both give the limit in megabytes.
        QCOMPARE(m_seams->boxes.size(), 2);
        const QString megabytes = QString::number(platform::kMaxSubmissionFileMegabytes);
        QVERIFY(m_seams->boxes.at(0).text.contains(submission::fileTooLargeText().arg(
            QStringLiteral("«%1»").arg(platform::isolatePath(wh())))));
        QVERIFY(m_seams->boxes.at(0).text.contains(megabytes));
        QCOMPARE(m_seams->boxes.at(1).text,
                 validation::fileTooLargeText() + platform::isolatePath(wh()));
        QVERIFY(m_seams->boxes.at(1).text.contains(megabytes));

        // The summary list file's reader and check, the same.
        writeFile(wk(), utf16Lines({kCorrectSummaryLine}));
        {
            QFile f(wk());
            QVERIFY(f.resize(largest + 2));
        }
        gKholTextFilePath = wk();
        child<QLabel>(w, "LabelKholPath")->setText(wk());
        m_seams->boxes.clear();
        // Reader and check refuse this file as they did the salary file, in the same order.
        child<QPushButton>(w, "cmdKholShow")->click();
        child<QPushButton>(w, "cmdCheckKholStructure")->click();
        QCOMPARE(m_seams->boxes.size(), 2);
        QVERIFY(m_seams->boxes.at(0).text.contains(submission::fileTooLargeText().arg(
            QStringLiteral("«%1»").arg(platform::isolatePath(wk())))));
        QCOMPARE(m_seams->boxes.at(1).text,
                 validation::fileTooLargeText() + platform::isolatePath(wk()));
    }
};

// QTEST_MAIN calls initMain before creating the application, so the locale variable is set first,
// then runs each test slot between init and cleanup.
QTEST_MAIN(tst_frmreadtextfiles)
#include "tst_frmreadtextfiles.moc"
