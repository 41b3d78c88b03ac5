// Month-sized database timings: a payer with 10,000 employees and twelve months
// of salary rows, in a copy of the supplied database in a temporary folder.
// The windows are shown offscreen. Targets: employee window open <= 100 ms,
// employee search window open <= 150 ms, a letter typed there or in the
// employee window's name boxes <= 30 ms, the
// employee delete check <= 1 ms, the month totals <= 1.2 x the same statement
// in the sqlite3 shell (counter vs_shell), the salary window's month step
// (employee list and grid) <= 300 ms, a salary save with its grid reload <= 100 ms, the month
// transfer of 10,000 rows <= 1 s, the summary list confirmation's database
// work <= 100 ms, the salary list file <= 2 x the shell writing the same join,
// the salary list report of a month to PDF <= 10 s and laid out to its first page <= 1 s.

#include "Base64.h"
#include "CodingHelpers.h"
#include "CoreTexts.h"
#include "Db.h"
#include "EmployeeRecord.h"
#include "EmployeeWindows.h"
#include "GridSearchPanel.h"
#include "HogogCheck.h"
#include "HogogFile.h"
#include "HogogFileReader.h"
#include "MonthSalaries.h"
#include "ReportPreview.h"
#include "ReportView.h"
#include "SalaryBrowse.h"
#include "SalaryWindows.h"
#include "State.h"
#include "SubmissionWindows.h"
#include "SummaryRecord.h"
#include "SummaryTotals.h"
#include "TransferTexts.h"
#include "Ui.h"
#include "Windows.h"
#include "frmHogog1.h"
#include "frmKarkonan.h"
#include "frmReadTextFiles.h"
#include "frmSrcKarkonan.h"
#include "frmTransferData.h"
#include "rptHogogTextFile.h"

#include <QComboBox>
#include <QLabel>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QSqlDriver>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace core;
using platform::Connection;

namespace {

// VELMAR_BENCH_EMPLOYEES sets another size (the salary list file's memory check
// compares 1,000 with 10,000).
const int kEmployees = qEnvironmentVariableIntValue("VELMAR_BENCH_EMPLOYEES") > 0
                           ? qEnvironmentVariableIntValue("VELMAR_BENCH_EMPLOYEES")
                           : 10000;
const QString kTFN = QStringLiteral("111111111111");
const QString kYear = QStringLiteral("1403");

const QStringList kAmountColumns = {"NJariHogog",
                                    "JariEzafeKar",
                                    "NJariSayerPardakhtiha",
                                    "NTotalDaramad",
                                    "NJariMoafiate91",
                                    "NDaramadeMashmol",
                                    "GJariHogog",
                                    "MaskanStatus",
                                    "MaskanMablagh",
                                    "OtomobilStatus",
                                    "OtomobilMablagh",
                                    "GTotalDaramad",
                                    "GDaramadeMashmol",
                                    "PJariHogog",
                                    "PDaramadeMashmol",
                                    "NGPTotalDaramadeMashmol",
                                    "SayereMoafiatha",
                                    "FinalDaramadeMashmol",
                                    "JariTax",
                                    "FinalTax"};

QString melliCode(int i)
{
    return QStringLiteral("%1").arg(i + 1000000, 10, 10, QLatin1Char('0'));
}
QString month(int m)
{
    return QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
}

// Names as a payer's list holds them: a few dozen first and family names.
const QStringList kNames = {"علي",  "محمد", "حسين", "رضا",  "مهدي", "زهرا", "فاطمه",
                            "مريم", "سارا", "نرگس", "احمد", "حسن",  "جواد", "ليلا"};
const QStringList kFamilies = {"احمدي", "محمدي", "حسيني", "رضايي", "کريمي", "موسوي",
                               "جعفري", "صادقي", "رحيمي", "نوري",  "قاسمي", "اکبري",
                               "کاظمي", "شريفي", "طاهري", "باقري", "نجفي",  "يزداني"};

// A national code of no employee, as the employee window meets a new one.
const QString kNewEmployee = QStringLiteral("0077777778");

// An employee with no salary row, as the delete check meets one about to be deleted.
const QString kNoSalary = QStringLiteral("0999999999");

QTemporaryDir *g_dir = nullptr;
qint64 peakRssKb();
void resetPeakRss();
double g_shellTotalsSeconds = 0; // one month totals statement in the sqlite3 shell

void buildDatabase()
{
    g_dir = new QTemporaryDir;
    const QString path = g_dir->path() + "/DBVelmar.mdb";
    if (!QFile::copy(QStringLiteral(VELMAR_SUPPLIED_DB), path))
        qFatal("cannot copy the supplied database");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    gConnStr = path;
    gTFN = kTFN;

    Connection c(path);
    platform::Transaction tx(c);
    c.exec("INSERT INTO ZELtbKarfarma (TFN, CodeShobe, Name) VALUES (?, '1', 'bench')", {kTFN});
    QRandomGenerator rng(1403);
    for (int i = 0; i < kEmployees; ++i) {
        // One employee in ten has left at some point of the year.
        QVariant end;
        if (i % 10 == 0)
            end = kYear + month(1 + i % 12) + "15";
        else if (i % 10 == 1)
            end = QString("");
        c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, Family, FatherName, PostCode, "
               "Semat, Sabege, Madrak, Rasteh, InsuNo, ShakhsMoafCode, MelliatCode, KeshvarCode, "
               "BeginDate, EndDate, EstekhdamType, BimehType) "
               "VALUES (?, ?, ?, ?, ?, ?, '1', '5', '2', '1', ?, '0', '1', '1', ?, ?, '1', '1')",
               {kTFN, melliCode(i), kNames.at(i % kNames.size()),
                kFamilies.at(i / kNames.size() % kFamilies.size()),
                kNames.at(i / 7 % kNames.size()), QString::number(1000000000 + i),
                QString::number(5000000 + i), "13" + QString::number(80 + i % 20) + "0101", end});
    }
    c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, Family) VALUES (?, ?, ?, ?)",
           {kTFN, kNoSalary, kNames.first(), kFamilies.first()});
    QStringList marks(4 + kAmountColumns.size(), "?");
    const QString insert = "INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth," +
                           kAmountColumns.join(',') + ") VALUES (" + marks.join(',') + ")";
    for (int m = 1; m <= 12; ++m) {
        for (int i = 0; i < kEmployees; ++i) {
            QVariantList v = {kTFN, melliCode(i), kYear, month(m)};
            for (const QString &col : kAmountColumns)
                v << (col.endsWith("Status") ? QString("1")
                                             : QString::number(rng.bounded(100000000)));
            c.exec(insert, v);
        }
    }
    tx.commit();
}

// The month totals statement as the shell runs it: val() is the program's own
// function, CAST does the same for plain digit text.
QString shellTotalsStatement()
{
    return QStringLiteral(
               "SELECT count(*) AS KarkonanNo,"
               "CAST(sum(CAST(NTotalDaramad AS INTEGER))+sum(CAST(GTotalDaramad AS INTEGER))+"
               "sum(CAST(PJariHogog AS INTEGER)) AS INTEGER) AS SUMNGPTotalDaramadeMashmol,"
               "CAST(sum(CAST(FinalDaramadeMashmol AS INTEGER)) AS INTEGER) AS "
               "SUMFinalDaramadeMashmol,"
               "CAST(sum(CAST(FinalTax AS INTEGER)) AS INTEGER) AS SUMFinalTax"
               " FROM ZELtbHogog,ZELtbKarkonan"
               " WHERE ZELtbHogog.TFN = '%1' AND ZELtbHogog.TaxYear = '%2' AND "
               "ZELtbHogog.TaxMonth = '06'"
               " AND ZELtbHogog.MelliCode = ZELtbKarkonan.MelliCode"
               " AND (ZELtbKarkonan.EndDate >= '%20701' OR ZELtbKarkonan.EndDate='' OR "
               "ZELtbKarkonan.EndDate IS NULL);")
        .arg(kTFN, kYear);
}

// Time of the statement in one shell session (its page cache warm, as the
// program's kept connection is): the mean of the middle half of 40 runs, the
// shell timing each to the millisecond. 0 when there is no sqlite3 shell.
double measureShellTotals()
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        return 0;
    QString script = QStringLiteral(".timer on\n");
    for (int i = 0; i < 41; ++i)
        script += shellTotalsStatement() + '\n';
    QProcess p;
    p.start(shell, {gConnStr});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000))
        return 0;
    static const QRegularExpression re(QStringLiteral(R"(Run Time: real ([0-9.]+))"));
    QList<double> times;
    for (auto it = re.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); it.hasNext();)
        times << it.next().captured(1).toDouble();
    if (times.size() < 5)
        return 0;
    times.removeFirst(); // the cold run
    std::sort(times.begin(), times.end());
    const qsizetype from = times.size() / 4, to = times.size() - times.size() / 4;
    double sum = 0;
    for (qsizetype i = from; i < to; ++i)
        sum += times.at(i);
    return sum / double(to - from);
}

void BM_OpenAndKeyedQuery(benchmark::State &state)
{
    int i = 0;
    for (auto _ : state) {
        Connection c(gConnStr);
        const auto rows = c.select("SELECT * FROM ZELtbKarkonan WHERE TFN = ? AND MelliCode = ?",
                                   {kTFN, melliCode(i++ % kEmployees)});
        if (rows.size() != 1)
            state.SkipWithError("employee not found");
    }
}
BENCHMARK(BM_OpenAndKeyedQuery)->Unit(benchmark::kMicrosecond);

// Opening alone: the file, the SQL functions and collations, the schema read.
void BM_OpenOnly(benchmark::State &state)
{
    for (auto _ : state) {
        Connection c(gConnStr);
        benchmark::DoNotOptimize(&c);
    }
}
BENCHMARK(BM_OpenOnly)->Unit(benchmark::kMicrosecond);

// Opening a new handle each time, as every routine did before the kept connection.
void BM_OpenFresh(benchmark::State &state)
{
    for (auto _ : state) {
        platform::closeKeptConnection();
        Connection c(gConnStr);
        benchmark::DoNotOptimize(&c);
    }
}
BENCHMARK(BM_OpenFresh)->Unit(benchmark::kMicrosecond);

// A month's rows with their employees, as the browse grids and the file writer join them.
void BM_MonthGridJoin(benchmark::State &state)
{
    for (auto _ : state) {
        Connection c(gConnStr);
        const auto rows = c.select(
            "SELECT ZELtbHogog.MelliCode, ZELtbKarkonan.Name, ZELtbKarkonan.Family, FinalTax "
            "FROM ZELtbHogog LEFT JOIN ZELtbKarkonan ON ZELtbHogog.MelliCode = "
            "ZELtbKarkonan.MelliCode WHERE ZELtbHogog.TFN = ? AND ZELtbHogog.TaxYear = ? AND "
            "ZELtbHogog.TaxMonth = ?",
            {kTFN, kYear, "06"});
        if (rows.size() != kEmployees)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_MonthGridJoin)->Unit(benchmark::kMillisecond);

// Every column of a month's salary rows: the cost of the rows themselves.
void BM_MonthSelectAll(benchmark::State &state)
{
    for (auto _ : state) {
        Connection c(gConnStr);
        const auto rows =
            c.select("SELECT * FROM ZELtbHogog WHERE TFN = ? AND TaxYear = ? AND TaxMonth = ?",
                     {kTFN, kYear, "06"});
        if (rows.size() != kEmployees)
            state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_MonthSelectAll)->Unit(benchmark::kMillisecond);

// The salary grid's statement for a month on the raw SQLite handle, every
// value read as text and dropped: the baseline of the grid loads below.
// Arg sorted: ORDER BY Family,Name in the engine's own (binary) order.
double g_rawGridSeconds[2] = {0, 0};

void BM_SalaryGridRawQuery(benchmark::State &state)
{
    const bool sorted = state.range(0) != 0;
    Connection c(gConnStr);
    const QVariant handle = c.database().driver()->handle();
    sqlite3 *h = *static_cast<sqlite3 *const *>(handle.constData());
    const QByteArray sql =
        (salaries::SalaryGridQuery() +
         " WHERE ZELtbHogog.TFN = ? AND ZELtbHogog.TaxYear = ? AND ZELtbHogog.TaxMonth = ?" +
         (sorted ? " ORDER BY Family,Name" : ""))
            .toUtf8();
    const QByteArray tfn = kTFN.toUtf8(), year = kYear.toUtf8();
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
            state.SkipWithError("prepare failed");
            return;
        }
        sqlite3_bind_text(st, 1, tfn.constData(), int(tfn.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, year.constData(), int(year.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 3, "06", 2, SQLITE_STATIC);
        const int columns = sqlite3_column_count(st);
        qint64 rows = 0, bytes = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < columns; ++i) {
                benchmark::DoNotOptimize(sqlite3_column_text(st, i));
                bytes += sqlite3_column_bytes(st, i);
            }
            ++rows;
        }
        sqlite3_finalize(st);
        benchmark::DoNotOptimize(bytes);
        if (rows != kEmployees)
            state.SkipWithError("wrong row count");
    }
    if (state.iterations() > 0)
        g_rawGridSeconds[sorted] = timer.nsecsElapsed() / 1e9 / double(state.iterations());
}
BENCHMARK(BM_SalaryGridRawQuery)->ArgName("sorted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The salary browse grid reloaded for a month (10,000 rows) or a whole year
// (120,000), in the table's order or by family name: the query, the rows put
// into the grid and the grid painted. Target: a month <= 300 ms, and <= 1.2 x
// the raw statement above in the same order (counter vs_raw). peak_growth_kb:
// how far the peak memory rose over the first load.
void BM_SalaryGridLoad(benchmark::State &state)
{
    const bool wholeYear = state.range(0) != 0;
    const bool normalOrder = state.range(1) == 0;
    QDialog window;
    auto *layout = new QVBoxLayout(&window);
    auto *framBrows = new QFrame(&window);
    framBrows->setObjectName(QStringLiteral("framBrows"));
    layout->addWidget(framBrows);
    GridSearchPanel::createControls(framBrows, QStringLiteral("dbgLetter_Topic"), false,
                                    salaries::kLblSalaryGridCount);
    GridSearchPanel panel(&window, QStringLiteral("dbgLetter_Topic"),
                          salaries::SalaryGridPanelOptions());
    window.resize(1000, 600);
    window.show();
    const int expected = wholeYear ? 12 * kEmployees : kEmployees;
    panel.setRows(salaries::SalaryGridColumns(), platform::Rows());
    resetPeakRss();
    const qint64 before = peakRssKb();
    qint64 growth = -1;
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        panel.setRows(
            salaries::SalaryGridColumns(),
            salaries::LoadSalaryRows(kTFN, kYear, wholeYear ? QString() : "06", normalOrder));
        panel.grid()->viewport()->repaint();
        if (panel.rowCount() != expected)
            state.SkipWithError("wrong row count");
        if (growth < 0)
            growth = peakRssKb() - before;
    }
    const double seconds = timer.nsecsElapsed() / 1e9 / double(std::max<qint64>(1, state.iterations()));
    panel.setRows(salaries::SalaryGridColumns(), platform::Rows());
    state.counters["rows"] = expected;
    state.counters["peak_growth_kb"] = double(growth);
    const double raw = g_rawGridSeconds[normalOrder ? 0 : 1];
    if (!wholeYear && raw > 0)
        state.counters["vs_raw"] = seconds / raw;
}
BENCHMARK(BM_SalaryGridLoad)
    ->ArgNames({"year", "sorted"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_OpenMonthTotals(benchmark::State &state)
{
    QElapsedTimer timer;
    timer.start();
    for (auto _ : state) {
        const MonthTotals t = OpenMonthTotals(kYear, "06", kYear, "07");
        if (t.KarkonanNo < kEmployees * 9 / 10)
            state.SkipWithError("too few rows");
        benchmark::DoNotOptimize(t);
    }
    if (g_shellTotalsSeconds > 0 && state.iterations() > 0)
        state.counters["vs_shell"] =
            timer.nsecsElapsed() / 1e9 / double(state.iterations()) / g_shellTotalsSeconds;
}
BENCHMARK(BM_OpenMonthTotals)->Unit(benchmark::kMillisecond);

// The same statement in the sqlite3 shell, timed there (.timer on).
void BM_MonthTotalsSqliteShell(benchmark::State &state)
{
    if (g_shellTotalsSeconds <= 0) {
        state.SkipWithError("no sqlite3 shell");
        return;
    }
    for (auto _ : state)
        state.SetIterationTime(g_shellTotalsSeconds);
}
BENCHMARK(BM_MonthTotalsSqliteShell)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The employee delete check: is there a salary row of this national code?
void BM_DeleteCheck(benchmark::State &state)
{
    const bool hasRows = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        const QString code = hasRows ? melliCode(i++ % kEmployees) : kNoSalary;
        if (employees::CheckDelete(code).has_value() != hasRows)
            state.SkipWithError("wrong answer");
    }
}
BENCHMARK(BM_DeleteCheck)->ArgName("has_rows")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Showing a window (the program keeps one instance and shows it again) until it
// has painted.
template <class Window> void showAndClose(benchmark::State &state, const char *name)
{
    auto *w = qobject_cast<Window *>(windowInstance(QLatin1String(name)));
    for (auto _ : state) {
        w->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->cmdExit_Click();
        w->hide();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_EmployeeWindowOpen(benchmark::State &state)
{
    showAndClose<frmKarkonan>(state, "frmKarkonan");
}
BENCHMARK(BM_EmployeeWindowOpen)->Unit(benchmark::kMillisecond);

void BM_SearchWindowOpen(benchmark::State &state)
{
    showAndClose<frmSrcKarkonan>(state, "frmSrcKarkonan");
}
BENCHMARK(BM_SearchWindowOpen)->Unit(benchmark::kMillisecond);

// Times a letter typed into `box` after `prefix`: the key, the search that runs
// after the pause, the repaint; the letter is taken away again untimed. The
// counter `rows` is what the grid then lists.
template <class Window>
void timeLetter(benchmark::State &state, Window *w, QLineEdit *box, const QString &prefix,
                QChar letter)
{
    box->setFocus();
    // A box that selects its text when it gets the focus does so first.
    QCoreApplication::processEvents();
    box->setText(prefix);
    w->flushPendingSearch();
    auto *grid = w->template findChild<QAbstractItemView *>(QStringLiteral("dbgLetter_Topic"));
    qint64 rows = 0;
    for (auto _ : state) {
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(letter), Qt::NoModifier);
        w->flushPendingSearch();
        QCoreApplication::processEvents();
        state.PauseTiming();
        rows = grid->model()->rowCount();
        QTest::keyClick(box, Qt::Key_Backspace);
        w->flushPendingSearch();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(rows);
    w->cmdExit_Click();
}

// A letter typed in the search window's family box. Arg 0: the first letter
// (most employees match); arg 1: a letter that narrows a typed family name.
void BM_SearchLetter(benchmark::State &state)
{
    auto *w = qobject_cast<frmSrcKarkonan *>(windowInstance(QStringLiteral("frmSrcKarkonan")));
    w->show();
    QCoreApplication::processEvents();
    const bool narrowing = state.range(0) != 0;
    timeLetter(state, w, w->findChild<QLineEdit *>(QStringLiteral("txtFamily")),
               narrowing ? kFamilies.at(4).left(3) : QString(),
               narrowing ? kFamilies.at(4).at(3) : QChar(0x0627));
}
BENCHMARK(BM_SearchLetter)->ArgName("narrowing")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A letter typed in the employee window's first-name box, in the data stage of
// a new employee with the automatic search ticked. Arg 0: a first letter that
// five names in fourteen hold; arg 1: a letter that narrows a typed name to one.
void BM_EmployeeWindowLetter(benchmark::State &state)
{
    auto *w = qobject_cast<frmKarkonan *>(windowInstance(QStringLiteral("frmKarkonan")));
    w->show();
    QCoreApplication::processEvents();
    w->findChild<QLineEdit *>(QStringLiteral("txtMelliCode"))->setText(kNewEmployee);
    w->cmdKeyOk_Click();
    auto *box = w->findChild<QLineEdit *>(QStringLiteral("txtName"));
    if (!box->isEnabled()) {
        state.SkipWithError("the data stage did not open");
        return;
    }
    const bool narrowing = state.range(0) != 0;
    timeLetter(state, w, box, narrowing ? kNames.at(7).left(2) : QString(),
               narrowing ? kNames.at(7).at(2) : QChar(0x064A));
}
BENCHMARK(BM_EmployeeWindowLetter)
    ->ArgName("narrowing")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

void BM_CopyMonthSalaries(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            Connection c(gConnStr);
            c.exec("DELETE FROM ZELtbHogog WHERE TaxYear = '1404' AND TaxMonth = '01'");
        }
        state.ResumeTiming();
        int copied = 0;
        if (!CopyMonthSalaries(kYear, "12", "1404", "01", &copied) || copied == 0)
            state.SkipWithError("copy failed");
        state.counters["rows"] = copied;
    }
}
BENCHMARK(BM_CopyMonthSalaries)->Unit(benchmark::kMillisecond);

// The month transfer window copying a month of 10,000 rows to an empty month
// (1403/01 to 1402/12: every employee is still employed there): the display of
// the two columns, the destination check and the copy, the question answered
// Yes. Target <= 1 s.
void BM_MonthTransfer(benchmark::State &state)
{
    salaries::frmTransferData w;
    w.show();
    QCoreApplication::processEvents(); // the activation lists the years
    SetBoundValue(w.findChild<QComboBox *>(QStringLiteral("dcbSourceYear")), kYear);
    SetBoundValue(w.findChild<QComboBox *>(QStringLiteral("dcbSourceMonth")), QStringLiteral("01"));
    w.findChild<QLineEdit *>(QStringLiteral("txtDestinationYear"))->setText(QStringLiteral("1402"));
    QString last;
    platform::setMsgBoxHook([&last](const platform::MsgBoxCall &call) {
        last = call.text;
        return int(platform::vbYes);
    });
    int copied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Connection c(gConnStr);
            c.exec("DELETE FROM ZELtbHogog WHERE TaxYear = '1402' AND TaxMonth = '12'");
        }
        // The choice of the month empties the columns, as the user's would.
        auto *month = w.findChild<QComboBox *>(QStringLiteral("dcbDestinationMonth"));
        month->setCurrentIndex(-1);
        SetBoundValue(month, QStringLiteral("12"));
        last.clear();
        state.ResumeTiming();
        w.cmdDisplayInformation_Click();
        w.cmdTransferData_Click();
        state.PauseTiming();
        Connection c(gConnStr);
        copied = c.scalar("SELECT count(*) FROM ZELtbHogog WHERE TaxYear = '1402' AND "
                          "TaxMonth = '12'")
                     .toInt();
        if (copied != kEmployees || last != salaries::kTransferMsgDone)
            state.SkipWithError("transfer failed");
        state.ResumeTiming();
    }
    platform::setMsgBoxHook(nullptr);
    state.counters["rows"] = copied;
    w.cmdExit_Click();
}
BENCHMARK(BM_MonthTransfer)->Unit(benchmark::kMillisecond);

// The salary window's month step for a month with rows: the month's employee
// list and the grid of the month. Target: <= 300 ms.
salaries::frmHogog1 *salaryWindow()
{
    auto *w = qobject_cast<salaries::frmHogog1 *>(windowInstance(QStringLiteral("frmHogog1")));
    if (!w->isVisible()) {
        w->show();
        QCoreApplication::processEvents();
    }
    return w;
}

// The year typed and left (the grid shows the year), as before the month step.
void typeSalaryYear(salaries::frmHogog1 *w)
{
    auto *year = w->findChild<QLineEdit *>(QStringLiteral("txtTaxYear"));
    year->setFocus();
    year->setText(kYear);
    w->findChild<QComboBox *>(QStringLiteral("dcbTaxMonth"))->setFocus();
    QCoreApplication::processEvents();
}

void confirmSalaryMonth(salaries::frmHogog1 *w, const QString &monthCode)
{
    auto *combo = w->findChild<QComboBox *>(QStringLiteral("dcbTaxMonth"));
    combo->setCurrentIndex(combo->findData(monthCode));
    w->cmdKeyOk_Click();
}

void BM_SalaryMonthStep(benchmark::State &state)
{
    salaries::frmHogog1 *w = salaryWindow();
    typeSalaryYear(w);
    int employees = 0;
    for (auto _ : state) {
        confirmSalaryMonth(w, QStringLiteral("06"));
        QCoreApplication::processEvents();
        state.PauseTiming();
        employees = w->findChild<QComboBox *>(QStringLiteral("dcbMelliCode"))->count();
        state.counters["grid_rows"] =
            w->findChild<QLabel *>(QStringLiteral("LabelGridCount"))->text().remove(',').toInt();
        w->cmdKeyReturn1_Click();
        typeSalaryYear(w);
        state.ResumeTiming();
    }
    state.counters["employees"] = employees;
}
BENCHMARK(BM_SalaryMonthStep)->Unit(benchmark::kMillisecond);

// A save of an employee's row (the update, the next employee offered and the
// month's grid reloaded). Target: <= 100 ms.
void BM_SalarySave(benchmark::State &state)
{
    salaries::frmHogog1 *w = salaryWindow();
    typeSalaryYear(w);
    confirmSalaryMonth(w, QStringLiteral("07"));
    auto *who = w->findChild<QComboBox *>(QStringLiteral("dcbMelliCode"));
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        who->setCurrentIndex(next++ % who->count());
        w->cmdKeyOk1_Click();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        w->cmdDataOk_Click();
        QCoreApplication::processEvents();
    }
    state.counters["saved_rows"] = next;
    w->cmdKeyReturn1_Click();
}
BENCHMARK(BM_SalarySave)->Unit(benchmark::kMillisecond);

// The summary list's confirmation of month 12: this month's totals and count
// from the salary rows, the earlier months' sums over eleven saved lists, and
// the load of the month's own saved list. Target: <= 100 ms.
void BM_SummaryConfirmation(benchmark::State &state)
{
    {
        Connection c(gConnStr);
        if (c.scalar("SELECT count(*) FROM ZELtbKholList WHERE TFN = ?", {kTFN}).toInt() == 0) {
            for (int m = 1; m <= 12; ++m) {
                summary::KholRecord r;
                r.TFN = kTFN;
                r.KholListType = summary::kKholListType;
                r.TaxYear = kYear;
                r.TaxMonth = month(m);
                r.JariSumHogog = QStringLiteral("1,500,000,000");
                r.JariSumMashmol = QStringLiteral("900,000,000");
                r.JariTax = QStringLiteral("45,000,000");
                r.NahveyePardakht = summary::kPayCash;
                summary::InsertKholRow(c, r);
            }
        }
    }
    const QString lastMonth = month(12);
    for (auto _ : state) {
        const summary::KholTotals t =
            summary::LoadKholTotals(gConnStr, kTFN, summary::kKholListType, kYear, lastMonth);
        Connection c(gConnStr);
        const auto saved =
            summary::LoadKholRecord(c, {kTFN, summary::kKholListType, kYear, lastMonth});
        if (t.current.KarkonanNo != kEmployees || t.earlier.GablTax != 11 * 45000000LL || !saved)
            state.SkipWithError("wrong totals");
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_SummaryConfirmation)->Unit(benchmark::kMillisecond);

// Peak resident memory of this process in kB (VmHWM), and its reset to the
// present size, so one step's peak can be read.
qint64 peakRssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression re(QStringLiteral(R"(VmHWM:\s+(\d+) kB)"));
    return re.match(QString::fromLatin1(f.readAll())).captured(1).toLongLong();
}
void resetPeakRss()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The salary list file's statement with the month's values written in, for the shell.
QString shellHogogStatement()
{
    QString sql = submission::hogogRowsStatement();
    for (const QString &v : {kTFN, kYear, QStringLiteral("06")})
        sql.replace(sql.indexOf(QLatin1Char('?')), 1, QLatin1Char('\'') + v + QLatin1Char('\''));
    return sql;
}

// The sqlite3 shell writing the same join to a file, as a process of its own
// (start-up included): the median of 9 runs, in seconds; 0 without a shell.
double measureShellHogog()
{
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty())
        return 0;
    const QString script = QStringLiteral(".mode list\n.separator ,\n.output ") + g_dir->path() +
                           QStringLiteral("/shell_hogog.txt\n") + shellHogogStatement() +
                           QStringLiteral(";\n");
    QList<double> times;
    for (int i = 0; i < 9; ++i) {
        QProcess p;
        QElapsedTimer timer;
        timer.start();
        p.start(shell, {gConnStr});
        p.write(script.toUtf8());
        p.closeWriteChannel();
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return 0;
        times << timer.nsecsElapsed() / 1e9;
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}
double g_shellHogogSeconds = 0;

// The salary list file of a month (one line per employee) written into the
// program's folder: checks, the streamed rows and the file. Target <= 2 x the
// shell (counter vs_shell); peak_growth_kb is how far the process's peak
// memory rose above its size before the run (flat: not the file's size).
void BM_WriteHogogFile(benchmark::State &state)
{
    gVersion = kVersionText;
    QString shown;
    platform::setMsgBoxHook([&shown](const platform::MsgBoxCall &call) {
        shown = call.text;
        return int(platform::vbOK);
    });
    QElapsedTimer timer;
    qint64 count = 0, growth = 0, nsecs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QString message;
        resetPeakRss();
        const qint64 before = peakRssKb();
        timer.start();
        state.ResumeTiming();
        const auto r = submission::WriteHogogFile(gConnStr, kYear, QStringLiteral("06"),
                                                  g_dir->path(), message);
        state.PauseTiming();
        nsecs += timer.nsecsElapsed();
        growth = qMax(growth, peakRssKb() - before);
        count = r.count;
        if (r.status != submission::HogogFileResult::Written || count != kEmployees)
            state.SkipWithError(qPrintable(QStringLiteral("not written: ") + shown));
        state.ResumeTiming();
    }
    platform::setMsgBoxHook(nullptr);
    state.counters["rows"] = double(count);
    state.counters["peak_growth_kb"] = double(growth);
    if (g_shellHogogSeconds > 0 && state.iterations() > 0) {
        state.counters["shell_ms"] = g_shellHogogSeconds * 1e3;
        state.counters["vs_shell"] = nsecs / 1e9 / double(state.iterations()) / g_shellHogogSeconds;
    }
}
BENCHMARK(BM_WriteHogogFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// Employee line i of a generated salary list file, with its line end.
QString generatedHogogLine(int i)
{
    QStringList f = {QString::number(1000000000LL + i * 7919LL).right(10),
                     "کاوه",
                     "رستمي نژاد",
                     "حسن",
                     QString::number(i % 5),
                     "1234567890",
                     "کارشناس",
                     QString::number(i % 30),
                     QString::number(1 + i % 8),
                     QString::number(i % 19),
                     QString::number(i % 9),
                     i % 50 ? "1" : "2",
                     i % 50 ? "" : "افغانستان",
                     "1",
                     "تامين",
                     QString::number(100000 + i)};
    // Most lists leave a third of the amounts at zero.
    for (int a = 0; a < 18; ++a)
        f << (a % 3 == 2 ? QStringLiteral("0") : QString::number(2500000LL + i * 13 + a));
    return f.join(u',') + QStringLiteral("\r\n");
}

// A salary list file of 10,000 employees (about 3 MB), generated: the header and
// one 34-field line per employee, codes of the supplied coding lists.
QByteArray generatedHogogFile()
{
    static QByteArray bytes;
    if (!bytes.isEmpty())
        return bytes;
    QString text = QStringLiteral("123456789012,12345,1389,06,1,2,علي,شرکت پارس کيان,مرکزي,"
                                  "411111111111,1234567890,021-88888888,تهران خيابان وليعصر,"
                                  "0012345679,رضا,کريمي,مدير عامل,0000000000,سارا,نيک,معاون,") +
                   Base64Encode(kVersionText) + QStringLiteral("\r\n");
    for (int i = 0; i < 10000; ++i) {
        text += generatedHogogLine(i);
    }
    bytes = QByteArray("\xFF\xFE", 2) +
            QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

double g_decodeSplitSeconds = 0;

// The floor the reader is held to: the file decoded from UTF-16 and split
// into lines and fields, nothing more.
void BM_DecodeSplitHogogFile(benchmark::State &state)
{
    const QByteArray bytes = generatedHogogFile();
    qint64 fields = 0, nsecs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        fields = 0;
        for (const QString &line : text.split(QStringLiteral("\r\n"))) {
            const QStringList f = line.split(u',');
            fields += f.size();
            benchmark::DoNotOptimize(f);
        }
        nsecs += timer.nsecsElapsed();
    }
    state.counters["bytes"] = double(bytes.size());
    state.counters["fields"] = double(fields);
    if (state.iterations() > 0)
        g_decodeSplitSeconds = nsecs / 1e9 / double(state.iterations());
}
BENCHMARK(BM_DecodeSplitHogogFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The salary list file reader over the same file: both grids' rows, the
// descriptions, the check digits and the income sums. Target <= 3 x the
// decode and split above; peak memory <= 150 MB.
void BM_ReadHogogFile(benchmark::State &state)
{
    const QByteArray bytes = generatedHogogFile();
    const QString path = g_dir->path() + QStringLiteral("/WH138906.TXT");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    qint64 rows = 0, growth = 0, nsecs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeakRss();
        const qint64 before = peakRssKb();
        state.ResumeTiming();
        timer.start();
        {
            submission::HogogFileReader reader(gConnStr);
            if (!reader.readFile(path))
                state.SkipWithError(qPrintable(reader.errorText()));
            rows = reader.contents().hogog.size();
        }
        nsecs += timer.nsecsElapsed();
        state.PauseTiming();
        growth = qMax(growth, peakRssKb() - before);
        state.ResumeTiming();
    }
    if (g_decodeSplitSeconds > 0 && state.iterations() > 0)
        state.counters["vs_decode_split"] =
            nsecs / 1e9 / double(state.iterations()) / g_decodeSplitSeconds;
    state.counters["rows"] = double(rows);
    state.counters["peak_growth_kb"] = double(growth);
    state.counters["peak_kb"] = double(peakRssKb());
}
BENCHMARK(BM_ReadHogogFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The salary list report of one month, from the grid's rows, and its page header.
struct HogogReportInput
{
    QList<platform::ReportRow> rows;
    salaries::HogogReportHeader header;
};
HogogReportInput hogogReportInput()
{
    QList<QSqlRecord> records;
    for (const platform::Row &row : salaries::LoadSalaryRows(kTFN, kYear, "06", false))
        records.append(row.record());
    HogogReportInput input;
    input.header.monthField = QStringLiteral("TaxMonth");
    input.header.year = kYear;
    input.header.employeeCount = QString::number(records.size());
    input.rows = salaries::HogogReportRows(records);
    return input;
}

// The salary list report: range 0 lays it out and paints the first page
// (what the preview shows first), range 1 writes every page to a PDF.
void BM_HogogReport(benchmark::State &state)
{
    const bool pdf = state.range(0) != 0;
    const HogogReportInput input = hogogReportInput();
    const QString path = g_dir->filePath(QStringLiteral("hogog.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const platform::ReportLayout layout =
            platform::LayoutReport(salaries::rptHogogTextFile(input.header), input.rows);
        pages = layout.pageCount;
        if (pdf) {
            if (!platform::RenderReportToPdf(layout, path))
                state.SkipWithError("no PDF");
        } else {
            benchmark::DoNotOptimize(platform::RenderReportPage(layout, 1));
        }
    }
    state.counters["rows"] = double(input.rows.size());
    state.counters["pages"] = pages;
}
BENCHMARK(BM_HogogReport)
    ->ArgNames({"pdf"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The salary list report's preview as a print button opens it: laid out, the
// toolbar localised, shown and its first page painted.
void BM_HogogPreviewOpen(benchmark::State &state)
{
    const HogogReportInput input = hogogReportInput();
    int pages = 0;
    for (auto _ : state) {
        platform::ReportPreview preview(
            platform::LayoutReport(salaries::rptHogogTextFile(input.header), input.rows));
        platform::CustomizeReportToolbar(&preview);
        preview.show();
        QApplication::processEvents();
        pages = preview.findChild<QPrintPreviewWidget *>()->pageCount();
        preview.hide();
    }
    state.counters["rows"] = double(input.rows.size());
    state.counters["pages"] = pages;
}
BENCHMARK(BM_HogogPreviewOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Memory the salary grid's rows take, as the grid holds them: a 16-byte cell
// per value and its text in UTF-16.
double rowsSizeKb(const platform::Rows &rows)
{
    qint64 bytes = 0;
    for (const platform::Row &row : rows)
        for (int c = 0; c < row.count(); ++c) {
            const QVariant v = row.value(c);
            bytes += 16 + (v.typeId() == QMetaType::QString ? 2 * v.toString().size() : 0);
        }
    return bytes / 1024.0;
}

// The salary list's pages drawn with QPainter alone: each item of the report's
// definition with its text, in its place and font, borders as rectangles; no
// report layer. The baseline of the report's lines below.
class HandDrawnHogog
{
public:
    HandDrawnHogog(const platform::ReportDefinition &d, const platform::Rows &rows)
        : m_def(d), m_rows(rows)
    {
        using platform::ReportSectionKind;
        for (const platform::ReportSection &s : m_def.sections)
            for (const platform::ReportItem &item : s.items) {
                QFont font(item.fontFamily);
                font.setPixelSize(qMax(1, qRound(item.fontSize * 20)));
                font.setBold(item.bold);
                m_fonts.insert(&item, font);
                m_columns.insert(&item, rows.isEmpty() ? -1 : rows.first().indexOf(item.field));
            }
        const double top = d.margins.top();
        const double bottom = d.pageSizeTwips().height() - d.margins.bottom();
        m_perPage = int((bottom + 0.5 - top - d.section(ReportSectionKind::PageHeader).height) /
                        d.section(ReportSectionKind::Detail).height);
        for (const platform::ReportItem &item : d.section(ReportSectionKind::ReportFooter).items)
            if (item.kind == platform::ReportItemKind::Total) {
                qint64 sum = 0;
                for (const platform::Row &row : rows)
                    sum += row.value(m_columns.value(&item)).toString().toLongLong();
                m_totals.insert(&item, QString::number(sum));
            }
    }
    int pageCount() const { return int(m_rows.size()) / m_perPage + 1; }

    void drawPage(QPainter &p, int page)
    {
        using platform::ReportSectionKind;
        const int first = (page - 1) * m_perPage;
        const int last = qMin(int(m_rows.size()), first + m_perPage);
        double y = m_def.margins.top();
        drawSection(p, ReportSectionKind::PageHeader, y, first, page);
        y += m_def.section(ReportSectionKind::PageHeader).height;
        for (int row = first; row < last; ++row) {
            drawSection(p, ReportSectionKind::Detail, y, row, page);
            y += m_def.section(ReportSectionKind::Detail).height;
        }
        if (page == pageCount())
            drawSection(p, ReportSectionKind::ReportFooter, y, last - 1, page);
    }

private:
    void drawSection(QPainter &p, platform::ReportSectionKind kind, double y, int row, int page)
    {
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        option.setWrapMode(QTextOption::NoWrap);
        for (const platform::ReportItem &item : m_def.section(kind).items) {
            const QRectF r = item.rect.translated(m_def.margins.left(), y);
            QString text = item.text;
            if (item.kind == platform::ReportItemKind::Field)
                text = m_rows.value(row).value(m_columns.value(&item)).toString();
            else if (item.kind == platform::ReportItemKind::RowNumber)
                text = QString::number(row + 1);
            else if (item.kind == platform::ReportItemKind::PageNumber)
                text = QString::number(page);
            else if (item.kind == platform::ReportItemKind::Total)
                text = m_totals.value(&item);
            p.setPen(QPen(item.colour, 15));
            if (item.borders)
                p.drawRect(r);
            p.setFont(m_fonts.value(&item));
            option.setAlignment(item.alignment);
            p.drawText(r, text, option);
        }
    }

    const platform::ReportDefinition &m_def;
    const platform::Rows &m_rows;
    QHash<const platform::ReportItem *, QFont> m_fonts;
    QHash<const platform::ReportItem *, int> m_columns;
    QHash<const platform::ReportItem *, QString> m_totals;
    int m_perPage = 1;
};

salaries::HogogReportHeader benchHogogHeader(qsizetype rows)
{
    salaries::HogogReportHeader header;
    header.monthField = QStringLiteral("TaxMonth");
    header.year = kYear;
    header.payerName = QStringLiteral("bench");
    header.employeeCount = QString::number(rows);
    header.blankStatusHeading = true;
    return header;
}

// Notes the first paint of a widget.
class PaintSeen : public QObject
{
public:
    bool seen = false;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

// The salary window's print button to the preview's first page on screen,
// with the grid of the month loaded (the month step). Time: button to first
// paint of the page; counter vs_qpainter: that over QPainter alone drawing the
// same page on an image of the screen's resolution, in the same run. Targets:
// <= 300 ms at 10,000 rows, <= 1 s at 100,000. peak_growth_kb: how far the
// peak memory rose during the print; rows_kb: the grid's rows themselves.
void BM_HogogPrintFirstPage(benchmark::State &state)
{
    salaries::frmHogog1 *w = salaryWindow();
    typeSalaryYear(w);
    confirmSalaryMonth(w, QStringLiteral("06"));
    QCoreApplication::processEvents();
    core::GridSearchPanel *grid = w->browser();
    platform::Rows rows;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        rows.append(grid->model()->row(r));
    auto *print = w->findChild<QPushButton *>(QStringLiteral("cmdPrintHogh"));
    QElapsedTimer timer;
    double seconds = 0, total = 0;
    int pages = 0;
    bool painted = false;
    platform::setModalHook([&](QDialog *d) {
        auto *preview = qobject_cast<platform::ReportPreview *>(d);
        auto *viewport = preview->findChild<QGraphicsView *>()->viewport();
        PaintSeen paint;
        viewport->installEventFilter(&paint);
        preview->show();
        while (!paint.seen)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        seconds = timer.nsecsElapsed() / 1e9;
        viewport->removeEventFilter(&paint);
        pages = preview->document().pageCount();
        painted = preview->paintedPages().first == 1;
        preview->hide();
        return 0;
    });
    qint64 growth = 0;
    for (auto _ : state) {
        resetPeakRss();
        const qint64 before = peakRssKb();
        timer.start();
        print->click();
        state.SetIterationTime(seconds);
        total += seconds;
        growth = qMax(growth, peakRssKb() - before);
        if (!painted)
            state.SkipWithError("no page painted");
    }
    platform::setModalHook(nullptr);
    w->cmdKeyReturn1_Click();

    // QPainter alone: the first page on an A4 image at 96 dpi.
    const platform::ReportDefinition d = salaries::rptHogogTextFile(benchHogogHeader(rows.size()));
    HandDrawnHogog hand(d, rows);
    QElapsedTimer base;
    base.start();
    const int repeats = 20;
    for (int i = 0; i < repeats; ++i) {
        QImage image(794, 1123, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(96 / 1440.0, 96 / 1440.0);
        hand.drawPage(p, 1);
    }
    const double baseline = base.nsecsElapsed() / 1e9 / repeats;
    state.counters["qpainter_ms"] = baseline * 1e3;
    if (baseline > 0 && state.iterations() > 0)
        state.counters["vs_qpainter"] = total / double(state.iterations()) / baseline;
    state.counters["rows"] = double(rows.size());
    state.counters["pages"] = pages;
    state.counters["peak_growth_kb"] = double(growth);
    state.counters["rows_kb"] = rowsSizeKb(rows);
}
BENCHMARK(BM_HogogPrintFirstPage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The whole salary list to a PDF file from the grid's rows, against QPdfWriter
// drawing the same rows by hand (HandDrawnHogog) in the same run (counter
// vs_qpdfwriter; target <= 1.5, and the time per row flat from 10,000 to
// 100,000 rows). peak_growth_kb: how far the peak memory rose while writing,
// against the rows' own size rows_kb (target <= 3 x); qpdfwriter_growth_kb the same
// for the baseline.
void BM_HogogPrintPdf(benchmark::State &state)
{
    const platform::Rows rows = salaries::LoadSalaryRows(kTFN, kYear, QStringLiteral("06"), false);
    const platform::ReportDefinition d = salaries::rptHogogTextFile(benchHogogHeader(rows.size()));
    const QString path = g_dir->filePath(QStringLiteral("hogog-print.pdf"));
    // Each side timed in turns, the fastest of each kept: a busy machine slows
    // one run, not the comparison.
    const int turns = rows.size() > 20000 ? 1 : 3;
    QElapsedTimer timer;
    qint64 growth = 0, baseGrowth = 0;
    double best = 0, baseline = 0;
    int pages = 0;
    for (auto _ : state) {
        for (int turn = 0; turn < turns; ++turn) {
            // The report first: in a fresh process its peak is its own.
            resetPeakRss();
            qint64 before = peakRssKb();
            timer.start();
            {
                const platform::ReportDocument doc(d, platform::ReportResultData(rows));
                if (!platform::RenderReportToPdf(doc, path))
                    state.SkipWithError("no PDF");
                pages = doc.pageCount();
            }
            const double seconds = timer.nsecsElapsed() / 1e9;
            best = turn == 0 ? seconds : qMin(best, seconds);
            growth = qMax(growth, peakRssKb() - before);

            resetPeakRss();
            before = peakRssKb();
            timer.start();
            {
                HandDrawnHogog hand(d, rows);
                QPdfWriter writer(path);
                writer.setPageSize(QPageSize(QPageSize::A4));
                writer.setPageMargins(QMarginsF(0, 0, 0, 0));
                QPainter p(&writer);
                p.setRenderHint(QPainter::Antialiasing);
                const double k = writer.resolution() / 1440.0;
                for (int page = 1; page <= hand.pageCount(); ++page) {
                    if (page > 1)
                        writer.newPage();
                    p.save();
                    p.scale(k, k);
                    hand.drawPage(p, page);
                    p.restore();
                }
            }
            const double base = timer.nsecsElapsed() / 1e9;
            baseline = turn == 0 ? base : qMin(baseline, base);
            baseGrowth = qMax(baseGrowth, peakRssKb() - before);
        }
        state.SetIterationTime(best);
    }
    state.counters["qpdfwriter_ms"] = baseline * 1e3;
    if (baseline > 0)
        state.counters["vs_qpdfwriter"] = best / baseline;
    state.counters["us_per_row"] = best * 1e6 / double(qMax<qsizetype>(1, rows.size()));
    state.counters["rows"] = double(rows.size());
    state.counters["pages"] = pages;
    state.counters["peak_growth_kb"] = double(growth);
    state.counters["qpdfwriter_growth_kb"] = double(baseGrowth);
    state.counters["rows_kb"] = rowsSizeKb(rows);
}
BENCHMARK(BM_HogogPrintPdf)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

// ---------------------------------------------------------------- salary list structure check

namespace {

// The first `employees` employee lines of the generated salary list file, under a
// folder of their own so the file keeps its WH name.
QString hogogFileOf(int employees)
{
    const QByteArray all = generatedHogogFile();
    const QByteArray lineEnd("\r\0\n\0", 4);
    qsizetype end = 2;
    for (int line = 0; line <= employees; ++line) {
        qsizetype at = all.indexOf(lineEnd, end);
        while (at >= 0 && at % 2 != 0)
            at = all.indexOf(lineEnd, at + 1);
        end = at < 0 ? all.size() : at + 4;
    }
    const QString folder = g_dir->filePath(QStringLiteral("check%1").arg(employees));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/WH138906.TXT");
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(all.left(end));
    return path;
}

// The salary list check against the decode and split floor (target <= 3 x with
// errors only ticked): of the first two lines, as the window opens, and of the
// whole file. Unticked, the report holds every field's lines; the time per
// employee must not grow with the file. The report is left as the check makes it,
// in pieces; making its whole text is measured on its own below.
void BM_CheckHogogFile(benchmark::State &state)
{
    const bool errorsOnly = state.range(0) != 0;
    const bool twoLines = state.range(1) != 0;
    const int employees = int(state.range(2));
    const QString path = hogogFileOf(employees);
    validation::HogogCheckOptions options;
    options.errorsOnly = errorsOnly;
    options.firstTwoLinesOnly = twoLines;
    options.version = kVersionText;
    qint64 nsecs = 0, chars = 0, errors = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        timer.start();
        const validation::CheckResult r = validation::checkHogogFile(path, options);
        nsecs += timer.nsecsElapsed();
        if (r.outcome != validation::CheckOutcome::Finished)
            state.SkipWithError("the check did not finish");
        chars = r.report.size();
        errors = r.errorCount;
    }
    if (state.iterations() > 0) {
        const double seconds = nsecs / 1e9 / double(state.iterations());
        if (g_decodeSplitSeconds > 0 && employees == 10000)
            state.counters["vs_decode_split"] = seconds / g_decodeSplitSeconds;
        state.counters["us_per_employee"] = seconds * 1e6 / employees;
    }
    state.counters["report_chars"] = double(chars);
    state.counters["errors"] = double(errors);
}
BENCHMARK(BM_CheckHogogFile)
    ->ArgNames({"errors_only", "two_lines", "employees"})
    ->Args({1, 1, 10000})
    ->Args({1, 0, 10000})
    ->Args({0, 0, 5000})
    ->Args({0, 0, 10000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The whole-file report, errors only ticked: the pieces below are views into it.
validation::ReportText hogogReportPieces()
{
    validation::HogogCheckOptions options;
    options.errorsOnly = true;
    options.firstTwoLinesOnly = false;
    options.version = kVersionText;
    return validation::checkHogogFile(hogogFileOf(10000), options).report;
}

// What writing the whole-file report costs by itself: its pieces (errors only
// ticked) appended to a new report, as the check appends them, with no test at all.
void BM_WriteHogogCheckReportOnly(benchmark::State &state)
{
    const validation::ReportText report = hogogReportPieces();
    qint64 nsecs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        validation::ReportText written;
        timer.start();
        written.reserve(qsizetype(report.pieces().size()));
        for (QStringView piece : report.pieces())
            written.appendView(piece);
        benchmark::DoNotOptimize(written);
        nsecs += timer.nsecsElapsed();
    }
    if (g_decodeSplitSeconds > 0 && state.iterations() > 0)
        state.counters["vs_decode_split"] =
            nsecs / 1e9 / double(state.iterations()) / g_decodeSplitSeconds;
    state.counters["report_chars"] = double(report.size());
    state.counters["pieces"] = double(report.pieces().size());
}
BENCHMARK(BM_WriteHogogCheckReportOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

// What showing the whole-file report as one text costs on top of the check: the
// text made from the pieces, once per report.
void BM_MaterialiseHogogCheckReport(benchmark::State &state)
{
    const validation::ReportText report = hogogReportPieces();
    qint64 nsecs = 0;
    QElapsedTimer timer;
    for (auto _ : state) {
        validation::ReportText fresh; // the text is made once per report: a new one each time
        for (QStringView piece : report.pieces())
            fresh.appendView(piece);
        timer.start();
        benchmark::DoNotOptimize(fresh.text().constData());
        nsecs += timer.nsecsElapsed();
    }
    if (g_decodeSplitSeconds > 0 && state.iterations() > 0)
        state.counters["vs_decode_split"] =
            nsecs / 1e9 / double(state.iterations()) / g_decodeSplitSeconds;
    state.counters["report_chars"] = double(report.size());
}
BENCHMARK(BM_MaterialiseHogogCheckReport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reader's tab 3 over the whole file, as the user runs it (the final box
// answered at once): the check, the report shown in its box, the log written. The
// window must keep answering: worst_gap_ms is the longest time no timer event got
// through.
void BM_ReaderHogogCheck(benchmark::State &state)
{
    const bool errorsOnly = state.range(0) != 0;
    gVersion = kVersionText;
    gHogogTextFilePath = hogogFileOf(10000);
    submission::registerSubmissionWindows();
    auto *w = windowInstance(QStringLiteral("frmReadTextFiles"));
    w->findChild<QLabel *>(QStringLiteral("LabelHogogPath"))->setText(gHogogTextFilePath);
    w->show();
    QApplication::processEvents();
    w->findChild<QCheckBox *>(QStringLiteral("chkTowFirstLineAreChecked"))->setChecked(false);
    w->findChild<QCheckBox *>(QStringLiteral("chkDisplayOnlyHogogErrors"))->setChecked(errorsOnly);
    auto *box = w->findChild<submission::ReportView *>(QStringLiteral("txtHogogStructure"));
    auto *run = w->findChild<QPushButton *>(QStringLiteral("cmdCheckHogogStructure"));
    qint64 worstGap = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { worstGap = qMax(worstGap, sinceTick.restart()); });
    for (auto _ : state) {
        sinceTick.start();
        ticks.start();
        run->click();
        ticks.stop();
        worstGap = qMax(worstGap, sinceTick.elapsed());
    }
    state.counters["worst_gap_ms"] = double(worstGap);
    state.counters["lines"] = double(box->model() ? box->model()->rowCount() : 0);
    w->close();
}
BENCHMARK(BM_ReaderHogogCheck)
    ->ArgNames({"errors_only"})
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

// ------------------------------------------- the check and the reader at 10,000 and 100,000 lines
//
// Targets: the check run from the window <= 3 x the decode and split of the same file;
// the window answers within 100 ms throughout (worst_gap_ms); the peak memory of the
// check and of the reader <= 3 x the file's size (peak_vs_file). Each is timed beside its
// floor in the same process; bench/check_speed.sh runs each in a fresh process, so the
// memory figures are not flattered by memory an earlier benchmark left behind.

// The salary list file of generatedHogogFile() grown to `employees` lines.
const QByteArray &generatedHogogFileOfLines(int employees)
{
    static QHash<int, QByteArray> made;
    QByteArray &bytes = made[employees];
    if (!bytes.isEmpty())
        return bytes;
    const QByteArray ten = generatedHogogFile();
    const QByteArray lineEnd("\r\0\n\0", 4);
    qsizetype headerEnd = ten.indexOf(lineEnd);
    while (headerEnd % 2 != 0)
        headerEnd = ten.indexOf(lineEnd, headerEnd + 1);
    bytes = ten.left(headerEnd + 4);
    for (int i = 0; i < employees; ++i) {
        const QString line = generatedHogogLine(i);
        bytes.append(reinterpret_cast<const char *>(line.utf16()), line.size() * 2);
    }
    return bytes;
}

QString generatedHogogPathOfLines(int employees)
{
    const QString folder = g_dir->filePath(QStringLiteral("lines%1").arg(employees));
    const QString path = folder + QStringLiteral("/WH138906.TXT");
    if (!QFileInfo::exists(path)) {
        QDir().mkpath(folder);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(generatedHogogFileOfLines(employees));
    }
    return path;
}

// The floor: the file's bytes decoded from UTF-16 and split into lines and fields.
qint64 decodeAndSplit(const QByteArray &bytes)
{
    const QString text = QString::fromUtf16(
        reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    qint64 fields = 0;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        const QStringList f = line.split(u',');
        fields += f.size();
        benchmark::DoNotOptimize(f);
    }
    return fields;
}

// The floor's time in this process: the best of five.
double decodeSplitFloorSeconds(const QByteArray &bytes)
{
    double best = 0;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(decodeAndSplit(bytes));
        const double seconds = timer.nsecsElapsed() / 1e9;
        best = i == 0 ? seconds : qMin(best, seconds);
    }
    return best;
}

qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression re(QStringLiteral(R"(VmRSS:\s+(\d+) kB)"));
    return re.match(QString::fromLatin1(f.readAll())).captured(1).toLongLong();
}

void BM_DecodeSplitLines(benchmark::State &state)
{
    const QByteArray &bytes = generatedHogogFileOfLines(int(state.range(0)));
    qint64 fields = 0;
    for (auto _ : state)
        fields = decodeAndSplit(bytes);
    state.counters["bytes"] = double(bytes.size());
    state.counters["fields"] = double(fields);
}
BENCHMARK(BM_DecodeSplitLines)
    ->ArgNames({"lines"})
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The reader window opened on the file, its timer ticking every 5 ms to see how long the
// window goes without handling its events.
struct ReaderRun
{
    QDialog *window = nullptr;
    qint64 worstGapMs = 0;
    QElapsedTimer sinceTick;
    QTimer ticks;

    explicit ReaderRun(const QString &path)
    {
        gVersion = kVersionText;
        gHogogTextFilePath = path;
        submission::registerSubmissionWindows();
        window = windowInstance(QStringLiteral("frmReadTextFiles"));
        window->findChild<QLabel *>(QStringLiteral("LabelHogogPath"))->setText(path);
        window->show();
        QApplication::processEvents();
        ticks.setInterval(5);
        QObject::connect(&ticks, &QTimer::timeout,
                         [this] { worstGapMs = qMax(worstGapMs, sinceTick.restart()); });
    }
    ~ReaderRun() { window->close(); }

    // Clicks the button; the window's boxes are answered at once. The seconds it took.
    double click(const char *button)
    {
        QElapsedTimer timer;
        sinceTick.start();
        ticks.start();
        timer.start();
        window->findChild<QPushButton *>(QLatin1String(button))->click();
        const double seconds = timer.nsecsElapsed() / 1e9;
        ticks.stop();
        worstGapMs = qMax(worstGapMs, sinceTick.elapsed());
        return seconds;
    }
};

// Runs click on the reader, measuring time and the growth of the peak memory over the
// memory before each run; sets the counters shared by both reader benchmarks.
template <typename Run>
void measureReaderRun(benchmark::State &state, const QByteArray &bytes, ReaderRun &reader,
                      const Run &run)
{
    // The first run in this process gives the memory: the peak's growth over the memory
    // before it. It is not timed: what the first run of the program makes once (and the
    // earlier log it finds) is not counted; the runs timed are a user's second and later.
    resetPeakRss();
    const qint64 before = residentKb();
    run();
    const qint64 growthKb = peakRssKb() - before;
    const double floor = decodeSplitFloorSeconds(bytes);
    reader.worstGapMs = 0;
    double seconds = 0;
    for (auto _ : state) {
        const double took = run();
        state.SetIterationTime(took);
        seconds += took;
    }
    if (state.iterations() > 0)
        state.counters["vs_decode_split"] = seconds / double(state.iterations()) / floor;
    state.counters["decode_split_ms"] = floor * 1e3;
    state.counters["worst_gap_ms"] = double(reader.worstGapMs);
    state.counters["file_mb"] = bytes.size() / 1e6;
    state.counters["peak_growth_mb"] = growthKb / 1e3;
    state.counters["peak_vs_file"] = growthKb * 1024.0 / double(bytes.size());
}

// Tab 3 as the user runs it on the whole file: every line, the final box answered at
// once; errors only ticked or not, the log ticked (as the window opens) or not.
void BM_ReaderCheckRun(benchmark::State &state)
{
    const bool errorsOnly = state.range(0) != 0;
    const bool log = state.range(1) != 0;
    const int lines = int(state.range(2));
    const QByteArray &bytes = generatedHogogFileOfLines(lines);
    ReaderRun reader(generatedHogogPathOfLines(lines));
    reader.window->findChild<QCheckBox *>(QStringLiteral("chkTowFirstLineAreChecked"))
        ->setChecked(false);
    reader.window->findChild<QCheckBox *>(QStringLiteral("chkDisplayOnlyHogogErrors"))
        ->setChecked(errorsOnly);
    auto *logBox =
        reader.window->findChild<QCheckBox *>(QStringLiteral("chkCreatHogogErrorLogFile"));
    if (logBox->isChecked() != log)
        logBox->click();
    QFile::remove(submission::frmReadTextFiles::errorLogPath());
    measureReaderRun(state, bytes, reader, [&] { return reader.click("cmdCheckHogogStructure"); });
    const auto *box =
        reader.window->findChild<submission::ReportView *>(QStringLiteral("txtHogogStructure"));
    state.counters["report_rows"] = double(box->model() ? box->model()->rowCount() : 0);
    state.counters["log_mb"] = QFileInfo(submission::frmReadTextFiles::errorLogPath()).size() / 1e6;
}
BENCHMARK(BM_ReaderCheckRun)
    ->ArgNames({"errors_only", "log", "lines"})
    ->Args({1, 1, 10000})
    ->Args({1, 0, 10000})
    ->Args({0, 1, 10000})
    ->Args({1, 1, 100000})
    ->Args({1, 0, 100000})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// The reader's show button on the same file: both grids filled.
void BM_ReaderShowRun(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const QByteArray &bytes = generatedHogogFileOfLines(lines);
    ReaderRun reader(generatedHogogPathOfLines(lines));
    measureReaderRun(state, bytes, reader, [&] { return reader.click("cmdHogogShow"); });
    state.counters["rows"] = double(
        reader.window->findChild<QTableView *>(QStringLiteral("dbgHogog"))->model()->rowCount());
}
BENCHMARK(BM_ReaderShowRun)
    ->ArgNames({"lines"})
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    buildDatabase();
    employees::registerEmployeeWindows();
    salaries::registerSalaryWindows();
    // A box the salary window would show is answered, never waited for.
    platform::setMsgBoxHook([](const platform::MsgBoxCall &) { return int(platform::vbOK); });
    {
        // The first opening builds the window.
        QElapsedTimer timer;
        timer.start();
        windowInstance(QStringLiteral("frmKarkonan"));
        windowInstance(QStringLiteral("frmSrcKarkonan"));
        std::printf("building both employee windows: %.1f ms\n", timer.nsecsElapsed() / 1e6);
    }
    g_shellTotalsSeconds = measureShellTotals();
    g_shellHogogSeconds = measureShellHogog();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
