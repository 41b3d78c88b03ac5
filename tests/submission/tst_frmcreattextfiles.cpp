/*
 * Drives the frmCreatTextFiles dialog through its own widgets and checks what it shows and what it
 * leaves on disk. Before each test, init builds a fresh TestEnv and Seams, sets gTFN and registers
 * the windows; cleanup undoes them in reverse. A test seeds the database with makeMonth, and
 * sometimes extra rows or earlier files. It then opens the window, types a year, picks a month and
 * presses a button. The boxes recorded in m_seams, the labels, and the WK and WH files under
 * ERSAL/<year><month> are compared with the expected texts below. These texts are compared
 * exactly, so their leading and trailing blanks matter.
 */
#include "AppFolder.h"
#include "BidiText.h"
#include "CoreWindows.h"
#include "Db.h"
#include "FormHelpers.h"
#include "ShamsiDate.h"
#include "State.h"
#include "SubmissionLine.h"
#include "SubmissionWindows.h"
#include "TestSupport.h"
#include "Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <unistd.h>

using namespace core;

using platform::Connection;

namespace {

// Texts as the window and the writers must show them.
const QString kRequired =
    QStringLiteral("  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد ");
// Title every warning box must carry; the blanks around the word are part of the comparison.
const QString kWarningTitle = QStringLiteral(" اخطار  ");
// The only box shown when the month has salary rows but no summary record; noSummaryRecord and
// noSummaryKeepsEarlierFiles expect no file to change after it.
const QString kNoSummary =
    QStringLiteral("  براي اين ماه از سال انتخاب شده ، خلاصه ليست حقوق ايجاد نشده است ");
// First line of the success box. writesBothFiles expects kKholDone, CRLF, kHogogDone, CRLF, then
// kHogogCount followed by the number of employees written.
const QString kKholDone = QStringLiteral("  فايل متني خلاصه ليست با موفقيت ايجاد گرديد ");
const QString kHogogDone = QStringLiteral("فايل متني ليست حقوق با موفقيت ايجاد گرديد");
// Followed directly by the count, with no blank between: "1" for the single employee of makeMonth,
// "45" in showsProgressAndCount.
const QString kHogogCount =
    QStringLiteral(" تعداد حقوق بگيران منتقل شده به فايل ليست حقوق ماه انتخاب شده : ");
const QString kInfoTitle = QStringLiteral(" اطلاع  ");
// The hint before the folder choice says what follows: the choice, then the copy.
const QString kHint =
    QStringLiteral(" کاربر محترم،با بستن اين پنجره،پنجره انتخاب پوشه نمايان ميگردد و 2 عدد "
                   "فايل ايجاد شده در پوشه اي که انتخاب ميکنيد کپي ميگردد.لطفا فايلهاي مذکور "
                   "را بر روي CD رايت و به همراه دو برگ نسخه چاپي خلاصه ليست حقوق به اداره "
                   "کوبارس مربوطه تحويل فرماييد.  ");
// Start of the waiting label. After writing it must read this text plus "( تعداد = 45)" for 45
// employees. diskFills compares against the bare text to learn whether counting had begun.
const QString kWaiting = QStringLiteral("در حال ايجاد فايل ، لطفا منتظر بمانيد ...  ");
// Followed by the chosen folder's native path, passed through isolated.
const QString kCopied = QStringLiteral("فايلهاي ايجاد شده با موفقيت در مسير زير کپي گرديد : ");
// Followed by the isolated native path of the first file the copy could not find.
const QString kFileNotFound = QStringLiteral("فايل پيدا نشد : ");
// Name of month 01 as the list shows it; salaryWriterRefuses looks for it inside the refusal.
const QString kMonth01 = QStringLiteral("فروردين");

// File number shared by the payer, employee, salary and summary rows, and put into gTFN by init.
// selectsByPayerRow expects the summary file's text to begin with it and a comma.
const QString kTfn = QStringLiteral("111111111111");

// Every employee gets a code that resolves in each of the eight lists the file needs.
void giveAllCodes(Connection &c)
{
    // The UPDATE has no WHERE clause, so it reaches every employee row present at the time.
    // Callers that add employees must call it afterwards, as showsProgressAndCount and diskFills
    // do after their loops.
    c.exec("UPDATE ZELtbKarkonan SET Family = ?, Semat = '1', KeshvarCode = '1', BimehType = '1',"
           " Madrak = '1', Rasteh = '1', ShakhsMoafCode = '1', EstekhdamType = '1',"
           " MelliatCode = '1'",
           {QStringLiteral("کاظمي")});
}

// The payer, one employee whose codes all resolve, a salary row and the summary
// record of 1389/01.
void makeMonth(bool withSummary)
{
    // Every row of the month goes in under kTfn through one connection on gConnStr.
    Connection c(gConnStr);
    addPayerRow(c, kTfn, QStringLiteral("1"), QStringLiteral("علي"), QStringLiteral("شرکت نمونه"),
                QStringLiteral("مرکزي"));
    // Employee code 0000000001. giveAllCodes runs next so that this row's codes resolve.
    addEmployeeRow(c, kTfn, QStringLiteral("0000000001"), QStringLiteral("رضا"));
    giveAllCodes(c);
    // The salary row for 1389/01, the year and month that create() picks.
    addSalaryRow(c, kTfn, QStringLiteral("0000000001"), QStringLiteral("1389"),
                 QStringLiteral("01"));
    // With withSummary false the month keeps its salary row but no summary record, which the
    // window must refuse with kNoSummary.
    if (withSummary)
        addSummaryRow(c, kTfn, QStringLiteral("1389"), QStringLiteral("01"));
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare alike. Tests that need to tell them apart check QFileInfo::exists or isFile instead.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes the parent folders first. This lets a test lay earlier files into ERSAL/138901 before the
// window has ever made that folder.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// One test function per behaviour. Each sees a fresh environment, fresh seams and freshly
// registered windows.
class tst_frmcreattextfiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    // Records every message box with its text, title and style, and every start folder of the
    // folder choice. It also hands out queued answers and a chosen folder. A new one per test
    // keeps the box counts per test.
    std::unique_ptr<Seams> m_seams;

    // Month folder for the year and month the tests use: ERSAL/138901 under the environment
    // folder.
    QString monthFolder() const { return m_env->folder() + "/ERSAL/138901"; }
    // Summary list file of 1389/01: WK, then year and month, then .TXT.
    QString wk() const { return monthFolder() + "/WK138901.TXT"; }
    // Salary list file of 1389/01, named like wk() but with WH.
    QString wh() const { return monthFolder() + "/WH138901.TXT"; }

    // Builds the window by its registered name, shows it and makes it active so that key clicks
    // and focus checks reach it. A window that never becomes active only warns. processEvents lets
    // pending show events settle before any widget is read.
    QDialog *open()
    {
        QDialog *w = windowInstance(QStringLiteral("frmCreatTextFiles"));
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        QApplication::processEvents();
        return w;
    }

    // Types a year into the box and leaves it by Tab.
    void typeYear(QDialog *w, const QString &year)
    {
        // Clearing by select-all and Delete, then typing, replaces any year already there. The
        // closing Tab leaves the box, which is when the window completes the year and refreshes
        // the paths.
        auto *box = child<QLineEdit>(w, "txtTaxYear");
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        typeText(box, year);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Picks the item by its data code, not by the month name it shows. A code that is absent
    // records a failure instead of leaving the combo unchanged.
    void chooseMonth(QDialog *w, const QString &code)
    {
        auto *month = child<QComboBox>(w, "dcbTaxMonth");
        const int i = month->findData(code);
        QVERIFY(i >= 0);
        month->setCurrentIndex(i);
    }

    // Year 1389, month 01, then the create button.
    void create(QDialog *w)
    {
        typeYear(w, QStringLiteral("1389"));
        chooseMonth(w, QStringLiteral("01"));
        // click() emits the signal without moving focus. The Tab in typeYear has already completed
        // the year.
        child<QPushButton>(w, "cmdCreatTextFiles")->click();
    }

private slots:
    // gTFN is set to kTfn every time, because selectsByPayerRow overwrites it. Windows are reset
    // before being registered again, so windowInstance builds a new dialog for each test.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        gTFN = kTfn;
        resetWindows();
        registerCoreWindows();
        submission::registerSubmissionWindows();
    }
    // The disk room goes back to -1 even when diskFills stopped between setting and clearing it.
    // Windows are torn down before the seams and environment they use.
    void cleanup()
    {
        submission::setSubmissionDiskRoom(-1);
        resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    // A new window shows the first four characters of ShamsiDate() as the year, no month chosen
    // among its 12, empty path and count labels, a hidden waiting panel and no box.
    void opensFresh()
    {
        QDialog *w = open();
        QCOMPARE(child<QLineEdit>(w, "txtTaxYear")->text(), ShamsiDate().left(4));
        QCOMPARE(child<QComboBox>(w, "dcbTaxMonth")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(w, "dcbTaxMonth")->count(), 12);
        for (const char *label : {"LabelHogogPath", "LabelKholPath", "LabelHogogRecordsCount"})
            QCOMPARE(child<QLabel>(w, label)->text(), QString());
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
        // The reader is there: its button hands the paths over.
        QVERIFY(child<QPushButton>(w, "cmdTextFilesConfig")->isVisible());
        QVERIFY(child<QPushButton>(w, "cmdTextFilesConfig")->isEnabled());
        QVERIFY(m_seams->boxes.isEmpty());
    }

    void showsPaths()
    {
        // Choosing year and month is enough to show the paths; no button is pressed.
        QDialog *w = open();
        typeYear(w, QStringLiteral("1389"));
        chooseMonth(w, QStringLiteral("01"));
        // Each path reads as written, even with a Persian first folder.
        const QString hogog = isolated(QDir::toNativeSeparators(wh()));
        const QString khol = isolated(QDir::toNativeSeparators(wk()));
        QCOMPARE(child<QLabel>(w, "LabelHogogPath")->text(), hogog);
        QCOMPARE(child<QLabel>(w, "LabelHogogPath")->toolTip(), hogog);
        QCOMPARE(child<QLabel>(w, "LabelKholPath")->text(), khol);
        QCOMPARE(child<QLabel>(w, "LabelKholPath")->toolTip(), khol);
        QCOMPARE(child<QLabel>(w, "LabelHogogRecordsCount")->text(), QStringLiteral("0"));
        // Nothing is written by showing.
        QVERIFY(!QFileInfo::exists(m_env->folder() + "/ERSAL"));

        // Another year refreshes both paths when the box is left.
        child<QLabel>(w, "LabelHogogRecordsCount")->setText(QStringLiteral("7"));
        // "90" is completed to 1390 on leaving the box, which moves both paths to 139001.
        typeYear(w, QStringLiteral("90"));
        QCOMPARE(child<QLineEdit>(w, "txtTaxYear")->text(), QStringLiteral("1390"));
        QCOMPARE(
            child<QLabel>(w, "LabelKholPath")->text(),
            isolated(QDir::toNativeSeparators(m_env->folder() + "/ERSAL/139001/WK139001.TXT")));
        QCOMPARE(child<QLabel>(w, "LabelHogogRecordsCount")->text(), QStringLiteral("0"));
    }

    // Traces the completion: "89" gets 13 in front, giving 1389, and "9" likewise gives 139. "
    // 1390 " loses its blanks, "13890" stays as typed, and an empty box gets the current year.
    void normalisesYear_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addRow("two digits") << "89"
                                    << "1389";
        QTest::addRow("one digit") << "9"
                                   << "139";
        QTest::addRow("blanks") << " 1390 "
                                << "1390";
        QTest::addRow("five characters") << "13890"
                                         << "13890";
        QTest::addRow("empty") << "" << ShamsiDate().left(4);
    }
    // typeYear leaves by Tab, so each row shows the text right after completion.
    void normalisesYear()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QDialog *w = open();
        typeYear(w, typed);
        QCOMPARE(child<QLineEdit>(w, "txtTaxYear")->text(), shown);
    }

    // The year is completed once, on leaving the box, however it is left (Tab,
    // or a click on the create button): the create button takes it as shown.
    void yearCompletedOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("byTab"); // else the click on create leaves the box
        QTest::addColumn<QString>("shown");
        QTest::addRow("one digit, Tab") << "9" << true << "139";
        QTest::addRow("one digit, click on create") << "9" << false << "139";
        QTest::addRow("two digits, Tab") << "89" << true << "1389";
        QTest::addRow("two digits, click on create") << "89" << false << "1389";
    }
    // The box must show the same completed year whether Tab or the click on create left it, so
    // completion must not run a second time inside the create handler.
    void yearCompletedOnce()
    {
        QFETCH(QString, typed);
        QFETCH(bool, byTab);
        QFETCH(QString, shown);
        makeMonth(true);
        QDialog *w = open();
        auto *box = child<QLineEdit>(w, "txtTaxYear");
        chooseMonth(w, QStringLiteral("01"));
        // No Delete here: select-all followed by typing replaces the selection.
        box->setFocus();
        box->selectAll();
        typeText(box, typed);
        // Without the Tab, focus stays in the box until the mouse click on create takes it away.
        if (byTab) {
            QTest::keyClick(box, Qt::Key_Tab);
            QCOMPARE(box->text(), shown);
        }
        auto *create = child<QPushButton>(w, "cmdCreatTextFiles");
        // A mouse click, unlike click(), moves focus to the button, so the box is left by this
        // click.
        QTest::mouseClick(create, Qt::LeftButton);
        QCOMPARE(box->text(), shown);
        // Four characters mark the rows whose year completes to 1389; the others complete only to
        // 139.
        if (shown.size() == 4) {
            // 1389 is a year: both files of 1389/01 are written.
            QVERIFY(QFileInfo(wk()).isFile());
            QVERIFY(QFileInfo(wh()).isFile());
        } else {
            // 139 is no year: refused as a required box, nothing written.
            QCOMPARE(m_seams->boxes.size(), 1);
            QCOMPARE(m_seams->boxes[0].text, kRequired);
            QCOMPARE(QApplication::focusWidget(), box);
            QVERIFY(!QFileInfo::exists(m_env->folder() + "/ERSAL"));
        }
    }

    // Both files must start with the FF FE mark. A single information box must report both files
    // and a count of 1, and the waiting panel must be hidden again afterwards.
    void writesBothFiles()
    {
        makeMonth(true);
        QDialog *w = open();
        create(w);
        QVERIFY(QFileInfo(wk()).isFile());
        QVERIFY(QFileInfo(wh()).isFile());
        QVERIFY(contents(wk()).startsWith("\xFF\xFE"));
        QVERIFY(contents(wh()).startsWith("\xFF\xFE"));
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text,
                 kKholDone + "\r\n" + kHogogDone + "\r\n" + kHogogCount + "1");
        QCOMPARE(m_seams->boxes[0].title, kInfoTitle);
        // The exact style value of the success box; refusals carry a different one.
        QCOMPARE(m_seams->boxes[0].style, 0x90040);
        QCOMPARE(child<QLabel>(w, "LabelHogogRecordsCount")->text(), QStringLiteral("1"));
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
        // Nothing but the two files in the month folder.
        QCOMPARE(
            QDir(monthFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"WH138901.TXT", "WK138901.TXT"}));
    }

    // Progress on the waiting panel and the count, for 45 employees.
    void showsProgressAndCount()
    {
        makeMonth(true);
        {
            Connection c(gConnStr);
            for (int i = 2; i <= 45; ++i) {
                // Pads to ten digits like the first employee's code: 2 becomes "0000000002", 45
                // becomes "0000000045".
                const QString code = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
                addEmployeeRow(c, kTfn, code, QStringLiteral("رضا"));
                addSalaryRow(c, kTfn, code, QStringLiteral("1389"), QStringLiteral("01"));
            }
            // Runs after the loop so the 44 new rows also get every code.
            giveAllCodes(c);
        }
        QDialog *w = open();
        create(w);
        QCOMPARE(child<QLabel>(w, "LabelWaitingMessage")->text(),
                 kWaiting + QStringLiteral("( تعداد = 45)"));
        QCOMPARE(child<QLabel>(w, "LabelHogogRecordsCount")->text(), QStringLiteral("45"));
        QVERIFY(m_seams->lastText().endsWith(kHogogCount + "45"));
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
    }

    // The salary list writer refuses (no salary row this month): its message
    // names the month as the list shows it; no success message. The new
    // summary list file goes in only where no earlier salary list file would
    // stand beside it: an earlier salary list file stays with what was there.
    void salaryWriterRefuses_data()
    {
        QTest::addColumn<bool>("earlierSalaries");
        QTest::addRow("no earlier files") << false;
        QTest::addRow("earlier salary list file") << true;
    }
    // With no salary row the salary list writer refuses, while the summary record keeps the month
    // otherwise sound.
    void salaryWriterRefuses()
    {
        QFETCH(bool, earlierSalaries);
        makeMonth(true);
        {
            Connection c(gConnStr);
            // Deletes every salary row, including the one makeMonth added, but leaves the summary
            // record.
            c.exec("DELETE FROM ZELtbHogog");
        }
        // An earlier WH file decides which branch below must hold.
        if (earlierSalaries)
            writeFile(wh(), "old salaries");
        QDialog *w = open();
        create(w);
        QCOMPARE(m_seams->boxes.size(), 1);
        // The refusal only has to contain the month name between these two pieces; QVERIFY2 prints
        // the whole text on failure.
        QVERIFY2(m_seams->boxes[0].text.contains(QStringLiteral(" ليست حقوق ") + kMonth01 +
                                                 QStringLiteral(" ماه سال")),
                 qPrintable(m_seams->boxes[0].text));
        QCOMPARE(m_seams->boxes[0].title, kWarningTitle);
        // With an earlier WH the new WK must not appear and the old WH stays byte for byte.
        // Without one, WK is written with its mark and no WH appears.
        if (earlierSalaries) {
            QVERIFY(!QFileInfo::exists(wk()));
            QCOMPARE(contents(wh()), QByteArray("old salaries"));
        } else {
            QVERIFY(contents(wk()).startsWith("\xFF\xFE"));
            QVERIFY(!QFileInfo::exists(wh()));
        }
        QCOMPARE(child<QLabel>(w, "LabelHogogRecordsCount")->text(), QStringLiteral("0"));
    }

    // A file reader may leave another file number in gTFN: the files are the
    // payer row's.
    void selectsByPayerRow()
    {
        // gTFN names no row at all, yet the files must still come from the payer row of kTfn.
        makeMonth(true);
        gTFN = QStringLiteral("999999999999");
        QDialog *w = open();
        create(w);
        QCOMPARE(m_seams->lastText(), kKholDone + "\r\n" + kHogogDone + "\r\n" + kHogogCount + "1");
        QVERIFY(QFileInfo(wh()).isFile());
        const QByteArray bytes = contents(wk());
        // Skips the two mark bytes and reads the rest as UTF-16 characters, two bytes each: 26
        // bytes give 12 characters.
        const QString text(reinterpret_cast<const QChar *>(bytes.constData() + 2),
                           (bytes.size() - 2) / 2);
        QVERIFY2(text.startsWith(kTfn + ','), qPrintable(text));
    }

    // Every value must be refused as it stands. This includes "13890", which completion keeps,
    // path pieces such as "../" and "..", a quote, a slash, and Persian digits with a letter.
    void refusesYear_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addRow("letters") << "abcd";
        QTest::addRow("empty") << "";
        QTest::addRow("parent folder") << "../";
        QTest::addRow("two dots") << "..";
        QTest::addRow("quote") << "13'9";
        QTest::addRow("slash") << "13/9";
        QTest::addRow("five digits") << "13890";
        QTest::addRow("Persian digits") << "۱۳۸۹x";
    }
    void refusesYear()
    {
        QFETCH(QString, year);
        makeMonth(true);
        QDialog *w = open();
        chooseMonth(w, QStringLiteral("01"));
        auto *box = child<QLineEdit>(w, "txtTaxYear");
        // Set as it stands, without leaving the box (which would fill in a year).
        box->setText(year);
        child<QPushButton>(w, "cmdCreatTextFiles")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kRequired);
        QCOMPARE(m_seams->boxes[0].title, kWarningTitle);
        // The exact style value of this refusal.
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        // The refused box gets the required-empty colour and the focus, and no ERSAL folder is
        // made.
        QCOMPARE(backColor(box), kRequiredEmptyColor);
        QCOMPARE(QApplication::focusWidget(), box);
        QVERIFY(!QFileInfo::exists(m_env->folder() + "/ERSAL"));
    }

    // A valid year with no month: the month combo, not the year box, gets the colour and the
    // focus.
    void refusesNoMonth()
    {
        makeMonth(true);
        QDialog *w = open();
        typeYear(w, QStringLiteral("1389"));
        child<QPushButton>(w, "cmdCreatTextFiles")->click();
        QCOMPARE(m_seams->lastText(), kRequired);
        auto *month = child<QComboBox>(w, "dcbTaxMonth");
        QCOMPARE(QApplication::focusWidget(), month);
        QCOMPARE(backColor(month), kRequiredEmptyColor);
        QVERIFY(!QFileInfo::exists(m_env->folder() + "/ERSAL"));
    }

    // No summary record: its warning alone, and neither file, even with salary rows.
    void noSummaryRecord()
    {
        // The salary row is there but the summary record is not; the warning stops everything
        // before ERSAL is made.
        makeMonth(false);
        QDialog *w = open();
        create(w);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kNoSummary);
        QCOMPARE(m_seams->boxes[0].title, kWarningTitle);
        QVERIFY(!QFileInfo::exists(m_env->folder() + "/ERSAL"));
    }

    // Files written before stay as they were when the month has no summary record.
    void noSummaryKeepsEarlierFiles()
    {
        // Earlier files of the month must stay byte for byte when the summary record is missing.
        makeMonth(false);
        writeFile(wk(), "old summary");
        writeFile(wh(), "old salaries");
        QDialog *w = open();
        create(w);
        QCOMPARE(m_seams->lastText(), kNoSummary);
        QCOMPARE(contents(wk()), QByteArray("old summary"));
        QCOMPARE(contents(wh()), QByteArray("old salaries"));
    }

    // The salary list file cannot be written (a folder stands at its path): the
    // summary list file is written, the error names the path, no success message.
    void salaryFileFails()
    {
        // A folder made at the WH path stops the salary list file from being written, while WK can
        // still be written.
        makeMonth(true);
        QVERIFY(QDir().mkpath(wh()));
        QDialog *w = open();
        create(w);
        QVERIFY(QFileInfo(wk()).isFile());
        QVERIFY(QFileInfo(wh()).isDir());
        // No box may report success for either file. The last box must name the WH path.
        QVERIFY(!m_seams->boxes.isEmpty());
        for (const auto &box : m_seams->boxes) {
            QVERIFY2(!box.text.contains(kHogogDone), qPrintable(box.text));
            QVERIFY2(!box.text.contains(kKholDone), qPrintable(box.text));
        }
        QVERIFY2(m_seams->lastText().contains(QDir::toNativeSeparators(wh())),
                 qPrintable(m_seams->lastText()));
        QVERIFY(!hasLatinBesides(m_seams->lastText(), wh()));
        QVERIFY(!child<QWidget>(w, "PPICWaitingMessage")->isVisible());
        // Only WK stands among the files, hidden ones included, so the failed WH leaves nothing
        // behind.
        QCOMPARE(QDir(monthFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"WK138901.TXT"}));
    }

    // The summary list file cannot be written: its error names the path, the
    // earlier files stay, and the salary list file is not written.

    // The summary list file cannot be written: its error names the path, the
    // earlier files stay, and the salary list file is not written.
    void summaryFileFails_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addRow("file in place of ERSAL") << "ersal";
        QTest::addRow("folder in place of the file") << "folder";
        QTest::addRow("read-only month folder") << "read-only";
    }
    // Three ways the summary list file fails. Each must give exactly one box naming the blocking
    // path, no success text, untouched earlier files and a count of 0.
    void summaryFileFails()
    {
        QFETCH(QString, fault);
        makeMonth(true);
        QString named;
        std::optional<ReadOnlyPath> readOnly;
        // A plain file where the ERSAL folder belongs, so no month folder can be made beneath it;
        // the message names ERSAL itself.
        if (fault == "ersal") {
            writeFile(m_env->folder() + "/ERSAL", "not a folder");
            named = m_env->folder() + "/ERSAL";
        } else if (fault == "folder") {
            // A folder at the WK path, with an earlier WH that must survive.
            QVERIFY(QDir().mkpath(wk()));
            writeFile(wh(), "old salaries");
            named = wk();
        } else {
            // File permissions do not stop the effective root user, so the read-only row cannot
            // fail as meant.
            if (::geteuid() == 0)
                QSKIP("root writes through file permissions");
            writeFile(wk(), "old summary");
            writeFile(wh(), "old salaries");
            // Held in an optional so that only this row makes the folder read-only, and it stays
            // so until the test ends.
            readOnly.emplace(monthFolder());
            named = monthFolder();
        }
        QDialog *w = open();
        create(w);
        // Exactly one box, so the salary list file was not tried after the summary failure.
        QCOMPARE(m_seams->boxes.size(), 1);
        const QString text = m_seams->boxes[0].text;
        QVERIFY2(text.contains(QDir::toNativeSeparators(named)), qPrintable(text));
        QVERIFY2(!hasLatinBesides(text, named), qPrintable(text));
        QVERIFY(!text.contains(kKholDone));
        if (fault == "ersal") {
            QCOMPARE(contents(named), QByteArray("not a folder"));
        } else if (fault == "folder") {
            QVERIFY(QFileInfo(wk()).isDir());
            QCOMPARE(contents(wh()), QByteArray("old salaries"));
        } else {
            QCOMPARE(contents(wk()), QByteArray("old summary"));
            QCOMPARE(contents(wh()), QByteArray("old salaries"));
        }
        QCOMPARE(child<QLabel>(w, "LabelHogogRecordsCount")->text(), QStringLiteral("0"));
    }

    // An earlier file the new one would replace is read-only (its folder is
    // not): the message names the file and says why; both earlier files stay.
    void readOnlyEarlierFile_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addRow("summary list file") << "WK";
        QTest::addRow("salary list file") << "WH";
    }
    // Either earlier file made read-only, while its folder stays writable. Both files must come
    // through unchanged.
    void readOnlyEarlierFile()
    {
        QFETCH(QString, prefix);
        makeMonth(true);
        writeFile(wk(), "old summary");
        writeFile(wh(), "old salaries");
        const QString named = prefix == "WK" ? wk() : wh();
        {
            // The braces end the read-only state before the box and file checks; the count is read
            // while it still holds.
            const ReadOnlyPath readOnly(named);
            QDialog *w = open();
            create(w);
            QCOMPARE(child<QLabel>(w, "LabelHogogRecordsCount")->text(), QStringLiteral("0"));
        }
        QCOMPARE(m_seams->boxes.size(), 1);
        // The message is exact: fixed text followed by platform::isolatePath of the read-only
        // file.
        QCOMPARE(m_seams->boxes[0].text,
                 QStringLiteral("فايل قبلي فقط خواندني است و فايل نوشته نشد : ") +
                     platform::isolatePath(named));
        QCOMPARE(m_seams->boxes[0].title, kWarningTitle);
        QCOMPARE(contents(wk()), QByteArray("old summary"));
        QCOMPARE(contents(wh()), QByteArray("old salaries"));
        // No new or temporary file appears beside the two earlier ones.
        QCOMPARE(
            QDir(monthFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"WH138901.TXT", "WK138901.TXT"}));
    }

    // The disk fills on the way, over an earlier pair of files: the message names
    // the full disk and the file or folder it stopped at; the count shows 0 while
    // the message is up, for nothing was written; the earlier pair stays whole.
    void diskFills_data()
    {
        // The three rows stop at different places. 6000 bytes run out inside WH after counting,
        // 100 inside WK, and 0 at the month folder, which the empty name stands for.
        QTest::addColumn<qint64>("room"); // bytes left on the disk
        QTest::addColumn<QString>("named");
        QTest::addColumn<bool>("counted"); // salary lines were counted before it filled
        QTest::addRow("part-way through the salary list file")
            << qint64(6000) << QStringLiteral("WH") << true;
        QTest::addRow("part-way through the summary list file")
            << qint64(100) << QStringLiteral("WK") << false;
        QTest::addRow("full from the start") << qint64(0) << QString() << false;
    }
    // 60 employees make the files long enough for the first two rooms to run out part-way through
    // writing.
    void diskFills()
    {
        QFETCH(qint64, room);
        QFETCH(QString, named);
        QFETCH(bool, counted);
        makeMonth(true);
        {
            Connection c(gConnStr);
            platform::Transaction t(c);
            // One transaction around the 59 inserts, committed before the window reads them.
            for (int i = 2; i <= 60; ++i) {
                const QString code = QStringLiteral("%1").arg(i, 10, 10, QLatin1Char('0'));
                addEmployeeRow(c, kTfn, code, QStringLiteral("رضا"));
                addSalaryRow(c, kTfn, code, QStringLiteral("1389"), QStringLiteral("01"));
            }
            giveAllCodes(c);
            t.commit();
        }
        writeFile(wk(), "old summary");
        writeFile(wh(), "old salaries");
        QDialog *w = open();
        auto *count = child<QLabel>(w, "LabelHogogRecordsCount");
        auto *waiting = child<QLabel>(w, "LabelWaitingMessage");
        QStringList countAtBox, waitingAtBox;
        // Replaces the box hook for this test. It records each box, notes the count and waiting
        // labels at the moment the box shows, and answers OK.
        platform::setMsgBoxHook([&](const platform::MsgBoxCall &call) {
            m_seams->boxes << call;
            countAtBox << count->text();
            waitingAtBox << waiting->text();
            return int(platform::vbOK);
        });
        // The room applies only while create runs and is cleared straight after.
        submission::setSubmissionDiskRoom(room);
        create(w);
        submission::setSubmissionDiskRoom(-1);

        // Maps the row's name to the path the message must end with: WK, WH or the month folder.
        const QString path = named == "WK" ? wk() : named == "WH" ? wh() : monthFolder();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text,
                 QStringLiteral("فضاي خالي ديسک کافي نيست و فايل نوشته نشد : ") +
                     platform::isolatePath(path));
        QCOMPARE(m_seams->boxes[0].title, kWarningTitle);
        // Exactly one box, and the count read 0 while it was up.
        QCOMPARE(countAtBox, QStringList{QStringLiteral("0")});
        // Salary lines were counted on the way before the disk filled.
        QCOMPARE(waitingAtBox.first() != kWaiting, counted);
        QCOMPARE(count->text(), QStringLiteral("0"));
        QCOMPARE(contents(wk()), QByteArray("old summary"));
        QCOMPARE(contents(wh()), QByteArray("old salaries"));
        QCOMPARE(
            QDir(monthFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"WH138901.TXT", "WK138901.TXT"}));
        // ERSAL holds only the month folder, so nothing half-written is left beside it.
        QCOMPARE(QDir(m_env->folder() + "/ERSAL")
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"138901"});
    }

    // An employee's family name holds a comma (brought from an older
    // database): the refusal names the employee and the field, and neither
    // file changes.
    void commaChangesNothing()
    {
        // A comma in any family name must stop both writers before either file changes.
        makeMonth(true);
        {
            Connection c(gConnStr);
            // Sets every employee's family name to a value holding a comma.
            c.exec("UPDATE ZELtbKarkonan SET Family = ?", {QStringLiteral("کاظمي, نيا")});
        }
        writeFile(wk(), "old summary");
        writeFile(wh(), "old salaries");
        QDialog *w = open();
        create(w);
        QCOMPARE(m_seams->boxes.size(), 1);
        // The refusal names the employee by given and family name, gives the code 0000000001 and
        // names the field.
        QCOMPARE(m_seams->boxes[0].text,
                 QStringLiteral("فيلد «نام خانوادگي» حقوق بگير رضا کاظمي, نيا (کد ملي يا شماره "
                                "گذرنامه 0000000001) کاما (,) دارد و فايلهاي متني نوشته نشد. در "
                                "فايل متني کاما جدا کننده فيلدهاست؛ لطفا کاما را از اين مقدار حذف "
                                "نماييد"));
        QCOMPARE(m_seams->boxes[0].title, kWarningTitle);
        QCOMPARE(contents(wk()), QByteArray("old summary"));
        QCOMPARE(contents(wh()), QByteArray("old salaries"));
        QCOMPARE(QDir(m_env->folder() + "/ERSAL")
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"138901"});
        QCOMPARE(child<QLabel>(w, "LabelHogogRecordsCount")->text(), QStringLiteral("0"));
    }

    // The CD button: its hint, then the folder choice on the month folder; both
    // files are copied whole into the chosen folder.
    void copiesToChosenFolder()
    {
        // Each file is the FF FE mark followed by one UTF-16LE character. The copy needs only
        // files on disk, no database rows.
        writeFile(wk(), QByteArray("\xFF\xFE"
                                   "k\0",
                                   4));
        writeFile(wh(), QByteArray("\xFF\xFE"
                                   "h\0",
                                   4));
        QTemporaryDir cd;
        // The folder choice returns this temporary folder.
        m_seams->chooseFolder(cd.path());
        QDialog *w = open();
        typeYear(w, QStringLiteral("1389"));
        chooseMonth(w, QStringLiteral("01"));
        child<QPushButton>(w, "cmdShowFiles")->click();
        // Two boxes: the hint first, then the report of the copy.
        QCOMPARE(m_seams->boxes.size(), 2);
        QCOMPARE(m_seams->boxes[0].text, kHint);
        QCOMPARE(m_seams->boxes[0].title, kInfoTitle);
        QCOMPARE(m_seams->boxes[0].style, 0x180040);
        // The folder choice opens on the month folder exactly once.
        QCOMPARE(m_seams->folderStarts, QStringList{monthFolder()});
        QCOMPARE(contents(cd.path() + "/WK138901.TXT"), contents(wk()));
        QCOMPARE(contents(cd.path() + "/WH138901.TXT"), contents(wh()));
        QCOMPARE(m_seams->boxes[1].text, kCopied + isolated(QDir::toNativeSeparators(cd.path())));
        QCOMPARE(m_seams->boxes[1].title, kInfoTitle);
    }

    // Files of the same names in the chosen folder: the clerk is asked, the
    // box naming them; No copies nothing, Yes replaces them.
    void copyAsksBeforeReplacing_data()
    {
        QTest::addColumn<QStringList>("there"); // files of the same names in the chosen folder
        QTest::addColumn<int>("answer");
        QTest::addRow("both, No") << QStringList{"WK138901.TXT", "WH138901.TXT"}
                                  << int(platform::vbNo);
        QTest::addRow("both, Yes")
            << QStringList{"WK138901.TXT", "WH138901.TXT"} << int(platform::vbYes);
        QTest::addRow("salary list file, No") << QStringList{"WH138901.TXT"} << int(platform::vbNo);
    }
    // Names already in the chosen folder are listed in the question, and the answer decides
    // whether any file is copied.
    void copyAsksBeforeReplacing()
    {
        QFETCH(QStringList, there);
        QFETCH(int, answer);
        writeFile(wk(), "new summary");
        writeFile(wh(), "new salaries");
        QTemporaryDir cd;
        for (const QString &name : there)
            writeFile(cd.filePath(name), "on the CD");
        m_seams->chooseFolder(cd.path());
        // Answers are handed out in order: OK for the hint, then the row's answer for the
        // question.
        m_seams->answer(platform::vbOK); // the hint
        m_seams->answer(answer);
        QDialog *w = open();
        typeYear(w, QStringLiteral("1389"));
        chooseMonth(w, QStringLiteral("01"));
        child<QPushButton>(w, "cmdShowFiles")->click();
        QVERIFY(m_seams->boxes.size() >= 2);
        QStringList named;
        // The question lists WK before WH whatever the row's order, each as an isolated native
        // path on its own line.
        for (const QString &name : {QStringLiteral("WK138901.TXT"), QStringLiteral("WH138901.TXT")})
            if (there.contains(name))
                named << isolated(QDir::toNativeSeparators(cd.filePath(name)));
        QCOMPARE(m_seams->boxes[1].text,
                 QStringLiteral("فايلهاي زير در پوشه انتخاب شده وجود دارند و با فايلهاي اين ماه "
                                "جايگزين ميشوند. آيا مطمئن هستيد ؟") +
                     "\r\n" + named.join("\r\n"));
        QCOMPARE(m_seams->boxes[1].style, 0x180024);
        QCOMPARE(m_seams->boxes[1].title, QStringLiteral(" تــوجه  "));
        // No: only the hint and the question are shown, the files in the chosen folder are
        // untouched, and no new file joins them. In the third row WK is not copied either.
        if (answer == platform::vbNo) {
            QCOMPARE(m_seams->boxes.size(), 2);
            for (const QString &name : there)
                QCOMPARE(contents(cd.filePath(name)), QByteArray("on the CD"));
            QCOMPARE(QDir(cd.path()).entryList(QDir::Files).size(), there.size());
        } else {
            // Yes: a third box reports the copy, and both files carry this month's bytes.
            QCOMPARE(m_seams->boxes.size(), 3);
            QCOMPARE(m_seams->boxes[2].text, kCopied + platform::isolatePath(cd.path()));
            QCOMPARE(contents(cd.filePath("WK138901.TXT")), QByteArray("new summary"));
            QCOMPARE(contents(cd.filePath("WH138901.TXT")), QByteArray("new salaries"));
        }
    }

    // No folder is given to the seam, so the choice is cancelled. Only the hint shows and nothing
    // changes.
    void copyCancelled()
    {
        writeFile(wk(), "k");
        writeFile(wh(), "h");
        QDialog *w = open();
        typeYear(w, QStringLiteral("1389"));
        chooseMonth(w, QStringLiteral("01"));
        child<QPushButton>(w, "cmdShowFiles")->click(); // the seam cancels
        QCOMPARE(m_seams->folderStarts.size(), 1);
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kHint);
        QCOMPARE(contents(wk()), QByteArray("k"));
    }

    // Nothing written yet: the copy names the missing file and copies nothing.
    void copyBeforeWriting()
    {
        // The folder is chosen but neither file exists. The second box must name the missing WK
        // path, and the folder stays empty.
        QTemporaryDir cd;
        m_seams->chooseFolder(cd.path());
        QDialog *w = open();
        typeYear(w, QStringLiteral("1389"));
        chooseMonth(w, QStringLiteral("01"));
        child<QPushButton>(w, "cmdShowFiles")->click();
        QCOMPARE(m_seams->boxes.size(), 2);
        QVERIFY2(m_seams->boxes[1].text.contains(kFileNotFound +
                                                 isolated(QDir::toNativeSeparators(wk()))),
                 qPrintable(m_seams->boxes[1].text));
        QCOMPARE(QDir(cd.path()).entryList(QDir::Files), QStringList());
    }

    // Enter moves on and never presses a button.
    void enterMovesOn()
    {
        makeMonth(true);
        QDialog *w = open();
        typeYear(w, QStringLiteral("1389"));
        chooseMonth(w, QStringLiteral("01"));
        auto *box = child<QLineEdit>(w, "txtTaxYear");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), child<QWidget>(w, "dcbTaxMonth"));
        auto *create = child<QPushButton>(w, "cmdCreatTextFiles");
        // Return on the focused create button must not press it. No box, no ERSAL folder, and
        // focus leaves the button.
        create->setFocus();
        QTest::keyClick(create, Qt::Key_Return);
        QVERIFY(m_seams->boxes.isEmpty());
        QVERIFY(!QFileInfo::exists(m_env->folder() + "/ERSAL"));
        QVERIFY(QApplication::focusWidget() != create);
        // Escape leaves the window open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(w->isVisible());
    }
};

// Builds the application object and runs every private slot, with init and cleanup around each
// test function; the moc include is needed because the Q_OBJECT class sits in this .cpp file.
QTEST_MAIN(tst_frmcreattextfiles)
#include "tst_frmcreattextfiles.moc"
