// Month-sized database timings: a payer with 10,000 employees and twelve months
// of salary rows, in a copy of the supplied database in a temporary folder.

#include "Db.h"
#include "MonthSalaries.h"
#include "State.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace core;
using platform::Connection;

namespace {

constexpr int kEmployees = 10000;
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

QTemporaryDir *g_dir = nullptr;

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
        c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, Family, EndDate) "
               "VALUES (?, ?, ?, ?, ?)",
               {kTFN, melliCode(i), "name", "family", end});
    }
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

void BM_OpenMonthTotals(benchmark::State &state)
{
    for (auto _ : state) {
        const MonthTotals t = OpenMonthTotals(kYear, "06", kYear, "07");
        if (t.KarkonanNo < kEmployees * 9 / 10)
            state.SkipWithError("too few rows");
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_OpenMonthTotals)->Unit(benchmark::kMillisecond);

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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    buildDatabase();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete g_dir;
    return 0;
}
