/*
 * Checks, through SQL on a Connection, the database the program is supplied with: each table's
 * column order and widths, its key columns and how they treat letter case and Null, that code
 * columns keep leading zeros as text, that only the coding table and one account hold rows, and
 * the contents of the coding lists numbered 1 to 19. The helpers codes and descriptions read one
 * list in numeric code order. errorOf turns a thrown platform::Exception into its error number,
 * with 0 for success, and insertOf builds a positional INSERT with one placeholder per column.
 * Each case builds a TestEnv and then connects through gConnStr.
 */
#include "Db.h"
#include "Password.h"
#include "State.h"
#include "TestSupport.h"

#include <QRegularExpression>
#include <QTest>

using namespace core;

using platform::Connection;

// The supplied database: its tables, keys and widths, the coding lists and the
// first account.
class tst_supplieddb : public QObject
{
    Q_OBJECT

private:
    // Sorting by val(SCode) orders codes as numbers: 2 comes before 10, where a text sort would
    // put "10" first.
    static QStringList codes(Connection &c, const QString &list)
    {
        QStringList out;
        for (const auto &r : c.select("SELECT SCode FROM ZELtbCoding WHERE MCode = ? "
                                      "ORDER BY val(SCode)",
                                      {list}))
            out << r.value(0).toString();
        return out;
    }
    // Uses the same order as codes, so element i of each result comes from the same row.
    static QStringList descriptions(Connection &c, const QString &list)
    {
        QStringList out;
        for (const auto &r : c.select("SELECT SDesc FROM ZELtbCoding WHERE MCode = ? "
                                      "ORDER BY val(SCode)",
                                      {list}))
            out << r.value(0).toString();
        return out;
    }
    // Returns 0 when the statement runs and the error number when it throws; exceptions of other
    // types are not caught here and end the case.
    static qint64 errorOf(Connection &c, const QString &sql, const QVariantList &params)
    {
        try {
            c.exec(sql, params);
        } catch (const platform::Exception &e) {
            return e.number();
        }
        return 0;
    }
    // Fills every column by position, e.g. insertOf("T", 3) gives "INSERT INTO T VALUES (?,?,?)",
    // so count must equal the table's column count.
    static QString insertOf(const QString &table, int count)
    {
        QStringList marks;
        for (int i = 0; i < count; ++i)
            marks << "?";
        return QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(","));
    }

private slots:
    void tables_data()
    {
        // "column:width" in table order
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("columns");
        QTest::addRow("User_Defination") << "User_Defination"
                                         << QStringList{"UserNamee:10", "Passwordd:128", "Name:15",
                                                        "Family:20", "Access_Level:1"};
        QTest::addRow("ZELtbCoding")
            << "ZELtbCoding" << QStringList{"MCode:5", "MDesc:50", "SCode:4", "SDesc:50"};
        QTest::addRow("ZELtbKarfarma")
            << "ZELtbKarfarma"
            << QStringList{"TFN:12",         "CodeShobe:5",   "MMoadiType:4", "SMoadiType:4",
                           "MohasebeType:4", "Name:15",       "Family:50",    "ShobeName:30",
                           "Tin:12",         "PostCode:10",   "CodeHozeh:6",  "TelNo:20",
                           "Address:150",    "MelliCode1:10", "EmzaName1:15", "EmzaFamily1:50",
                           "EmzaSemat1:30",  "MelliCode2:10", "EmzaName2:15", "EmzaFamily2:50",
                           "EmzaSemat2:30",  "EdareName:50"};
        QTest::addRow("ZELtbKarkonan")
            << "ZELtbKarkonan"
            << QStringList{"TFN:12",          "MelliCode:10",  "Name:15",        "Family:50",
                           "FatherName:15",   "PostCode:10",   "Semat:4",        "Sabege:2",
                           "Madrak:4",        "Rasteh:4",      "InsuNo:12",      "ShakhsMoafCode:4",
                           "MelliatCode:4",   "KeshvarCode:4", "BeginDate:8",    "EndDate:8",
                           "EstekhdamType:4", "BimehType:4",   "HomeAddress:150"};
        QTest::addRow("ZELtbHogog") << "ZELtbHogog"
                                    << QStringList{"TFN:12",
                                                   "MelliCode:10",
                                                   "TaxYear:4",
                                                   "TaxMonth:2",
                                                   "NJariHogog:10",
                                                   "JariEzafeKar:10",
                                                   "NJariSayerPardakhtiha:10",
                                                   "NTotalDaramad:10",
                                                   "NJariMoafiate91:10",
                                                   "NDaramadeMashmol:10",
                                                   "GJariHogog:10",
                                                   "MaskanStatus:1",
                                                   "MaskanMablagh:10",
                                                   "OtomobilStatus:1",
                                                   "OtomobilMablagh:10",
                                                   "GTotalDaramad:10",
                                                   "GDaramadeMashmol:10",
                                                   "PJariHogog:10",
                                                   "PDaramadeMashmol:10",
                                                   "NGPTotalDaramadeMashmol:10",
                                                   "SayereMoafiatha:10",
                                                   "FinalDaramadeMashmol:10",
                                                   "JariTax:10",
                                                   "FinalTax:10"};
        QTest::addRow("ZELtbKholList")
            << "ZELtbKholList"
            << QStringList{"TFN:12",           "KholListType:4",    "TaxYear:4",
                           "TaxMonth:2",       "JariSumHogog:15",   "JariSumMashmol:15",
                           "JariTax:15",       "JariJarimeDo:15",   "JariJarimeBist:15",
                           "JariBedehiTax:15", "GablSumHogog:17",   "GablSumMashmol:17",
                           "GablTax:17",       "GablJarimeDo:17",   "GablJarimeBist:17",
                           "GablBedehiTax:17", "RoznameDate:8",     "KarkonanNo:6",
                           "KharejiNo:4",      "NahveyePardakht:4", "ChequeSeriNo:15",
                           "ChequeDate:8",     "BankName:4",        "ShobeName:25",
                           "HesabNo:13",       "MablagPardakhti:15"};
    }
    void tables()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, columns);
        TestEnv env;
        Connection c(gConnStr);
        QStringList names;
        for (const QString &col : columns)
            names << col.section(':', 0, 0);
        // c.columns lists names in table order, so a reordered column fails here even when every
        // name and width is right.
        QCOMPARE(c.columns(table), names);
        for (const QString &col : columns)
            QCOMPARE(c.columnWidth(table, col.section(':', 0, 0)), col.section(':', 1).toInt());

        // Every column takes a value of its full width and refuses one character more,
        // naming the column.
        const int n = columns.size();
        QVariantList full;
        for (const QString &col : columns)
            full << QString(col.section(':', 1).toInt(), QChar('0'));
        // exec returns the number of rows it affected, here the one row inserted.
        QCOMPARE(c.exec(insertOf(table, n), full), 1);
        // The row is found again by its first column, which holds that column's full-width run of
        // zeros.
        const auto stored =
            c.select(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, names.first()),
                     {full.first()});
        QCOMPARE(stored.size(), 1);
        for (int i = 0; i < n; ++i)
            QCOMPARE(stored.first().value(i).toString(), full.at(i).toString());
        for (int i = 0; i < n; ++i) {
            QVariantList tooLong = full;
            // The first column is set to nines so that the attempt differs from the stored row
            // there and cannot fail as a duplicate instead of on length; when i is 0, this nines
            // value is the one then made too long.
            tooLong[0] = QString(columns.at(0).section(':', 1).toInt(), QChar('9'));
            // One character over the width, e.g. 13 characters into TFN:12; only column i is too
            // long in each attempt.
            tooLong[i] = tooLong.at(i).toString() + "1";
            try {
                c.exec(insertOf(table, n), tooLong);
                QFAIL(qPrintable("accepted a long value in " + columns.at(i)));
            } catch (const platform::Exception &e) {
                // The failure must be the too-long error and must name column i, compared without
                // regard to letter case.
                QCOMPARE(e.number(), platform::kErrValueTooLong);
                QCOMPARE(e.error().column.compare(names.at(i), Qt::CaseInsensitive), 0);
            }
        }
    }

    void keys_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("key");
        // the password is required as well
        QTest::addRow("User_Defination")
            << "User_Defination" << QStringList{"UserNamee", "Passwordd"};
        QTest::addRow("ZELtbCoding") << "ZELtbCoding" << QStringList{"MCode", "SCode"};
        QTest::addRow("ZELtbKarfarma") << "ZELtbKarfarma" << QStringList{"TFN", "CodeShobe"};
        QTest::addRow("ZELtbKarkonan") << "ZELtbKarkonan" << QStringList{"TFN", "MelliCode"};
        QTest::addRow("ZELtbHogog")
            << "ZELtbHogog" << QStringList{"TFN", "MelliCode", "TaxYear", "TaxMonth"};
        QTest::addRow("ZELtbKholList")
            << "ZELtbKholList" << QStringList{"TFN", "KholListType", "TaxYear", "TaxMonth"};
    }
    void keys()
    {
        QFETCH(QString, table);
        QFETCH(QStringList, key);
        TestEnv env;
        Connection c(gConnStr);
        // Only User_Defination gets the different duplicate rule checked below.
        const bool account = table == "User_Defination";
        const QString cols = key.join(",");
        // One "?" per key column, e.g. "?,?,?" for a three-column key.
        const QString marks = QStringList(QList<QString>(key.size(), "?")).join(",");
        const QString insert =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols, marks);
        QVariantList values;
        // Values K0, K1 and so on give each key column its own text.
        for (int i = 0; i < key.size(); ++i)
            values << QStringLiteral("K%1").arg(i);
        QCOMPARE(errorOf(c, insert, values), 0);
        // the same key again, also in other letter case
        QCOMPARE(errorOf(c, insert, values), platform::kErrDuplicateKey);
        QVariantList lower;
        for (const QVariant &v : values)
            lower << v.toString().toLower();
        // Lowercase copies such as k0 and k1 must still clash, so the key ignores letter case.
        QCOMPARE(errorOf(c, insert, lower), platform::kErrDuplicateKey);
        // each key column alone may repeat, and none may be empty (Null)
        for (int i = 0; i < key.size(); ++i) {
            QVariantList other = values;
            other[i] = QStringLiteral("X%1").arg(i);
            // Changing one key column at a time must give a new row, except in User_Defination,
            // where changing only Passwordd (i is 1) still clashes, so the user name alone must be
            // unique there.
            QCOMPARE(errorOf(c, insert, other), account && i == 1 ? platform::kErrDuplicateKey : 0);
            QVariantList missing = values;
            // A null variant of string type, sent to the insert as Null.
            missing[i] = QVariant(QMetaType::fromType<QString>());
            // Any non-zero error passes here; no particular error number is required.
            QVERIFY(errorOf(c, insert, missing) != 0);
        }
    }

    void codesStayText()
    {
        TestEnv env;
        Connection c(gConnStr);
        c.exec("INSERT INTO ZELtbHogog (TFN, MelliCode, TaxYear, TaxMonth, NJariHogog) "
               "VALUES (?, ?, ?, ?, ?)",
               {"012345678901", "0012345678", "1389", "03", "0"});
        const auto r = c.select("SELECT * FROM ZELtbHogog").value(0);
        // Leading zeros survive only if TFN, MelliCode and TaxMonth are stored as text.
        QCOMPARE(r.value("TFN").toString(), QString("012345678901"));
        QCOMPARE(r.value("MelliCode").toString(), QString("0012345678"));
        QCOMPARE(r.value("TaxMonth").toString(), QString("03"));
        // Compared as text, '03' and '3' differ, so any match here would mean the month was stored
        // as a number.
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbHogog WHERE TaxMonth = '3'").toInt(), 0);
    }

    void onlyCodingAndOneAccount()
    {
        TestEnv env;
        Connection c(gConnStr);
        // The four data tables must start with no rows.
        for (const char *t : {"ZELtbKarfarma", "ZELtbKarkonan", "ZELtbHogog", "ZELtbKholList"})
            QCOMPARE(c.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(t)).toInt(), 0);
        QCOMPARE(c.scalar("SELECT count(*) FROM User_Defination").toInt(), 1);
    }

    void firstAccount()
    {
        TestEnv env;
        Connection c(gConnStr);
        const auto r = c.select("SELECT * FROM User_Defination").value(0);
        // One to ten upper-case letters or digits; ten is the UserNamee width from tables_data.
        static const QRegularExpression accountRe("^[A-Z0-9]{1,10}$");
        QVERIFY(accountRe.match(r.value("UserNamee").toString()).hasMatch());
        QCOMPARE(r.value("Access_Level").toString(), QString("1"));
        // the login shows both names: neither may be Null
        QVERIFY(!r.value("Name").isNull() && !r.value("Name").toString().trimmed().isEmpty());
        QVERIFY(!r.value("Family").isNull() && !r.value("Family").toString().trimmed().isEmpty());
        const QString stored = r.value("Passwordd").toString();
        // The stored password must be in hash form, not the plain word checked next, free of the
        // user name, and must reject a wrong password.
        QVERIFY(platform::isPasswordHash(stored));
        QVERIFY(stored.compare("ADMIN", Qt::CaseInsensitive) != 0);
        QVERIFY(!stored.contains(r.value("UserNamee").toString()));
        QVERIFY(!platform::verifyPassword(stored, "WRONG1"));
    }

    void everyListHasEntriesAndOneTitle()
    {
        TestEnv env;
        Connection c(gConnStr);
        // Lists are numbered 1 to 19; each needs at least one row, and all its rows must share one
        // non-blank title.
        for (int list = 1; list <= 19; ++list) {
            const QString l = QString::number(list);
            QVERIFY2(c.scalar("SELECT count(*) FROM ZELtbCoding WHERE MCode = ?", {l}).toInt() > 0,
                     qPrintable("list " + l));
            const auto titles =
                c.select("SELECT DISTINCT MDesc FROM ZELtbCoding WHERE MCode = ?", {l});
            QCOMPARE(titles.size(), 1);
            QVERIFY(!titles.first().value(0).toString().trimmed().isEmpty());
        }
        // Counts rows whose list number is outside 1 to 19 or written in another form:
        // cstr(val(MCode)) <> MCode is true for '05', whose value prints back as '5'.
        QCOMPARE(c.scalar("SELECT count(*) FROM ZELtbCoding WHERE val(MCode) NOT BETWEEN 1 AND 19 "
                          "OR cstr(val(MCode)) <> MCode")
                     .toInt(),
                 0);
        // the system's spelling: Arabic yeh and keheh, no Persian yeh or Arabic kaf
        for (const auto &r : c.select("SELECT MDesc, SDesc FROM ZELtbCoding")) {
            for (int i = 0; i < 2; ++i) {
                const QString t = r.value(i).toString();
                QVERIFY2(!t.contains(QChar(0x06CC)) && !t.contains(QChar(0x0643)), qPrintable(t));
                // Each text has no leading or trailing spaces and is not empty.
                QCOMPARE(t, t.trimmed());
                QVERIFY(!t.isEmpty());
            }
        }
    }

    void titles_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("title");
        QTest::addRow("list 1") << "1" << QStringLiteral("مدرک تحصيلي");
        QTest::addRow("list 2") << "2" << QStringLiteral("سمت يا شغل");
        QTest::addRow("list 5") << "5" << QStringLiteral("نوع پرداخت کننده اصلي");
        QTest::addRow("list 6") << "6" << QStringLiteral("نوع پرداخت کننده فرعي");
        QTest::addRow("list 8") << "8" << QStringLiteral("ليست نام بانکها");
        QTest::addRow("list 9") << "9" << QStringLiteral("نحوه پرداخت");
        QTest::addRow("list 10") << "10" << QStringLiteral("رسته شغلي");
        QTest::addRow("list 12") << "12" << QStringLiteral("نام کشور");
        QTest::addRow("list 13") << "13" << QStringLiteral("کد اشخاص معاف");
        QTest::addRow("list 15") << "15" << QStringLiteral("نوع استخدام");
        QTest::addRow("list 16") << "16" << QStringLiteral("نوع بيمه");
        QTest::addRow("list 17") << "17" << QStringLiteral("معافيت سالانه ماده 84");
        QTest::addRow("list 18") << "18" << QStringLiteral("وضعيت مسکن");
        QTest::addRow("list 19") << "19" << QStringLiteral("وضعيت اتومبيل");
    }
    void titles()
    {
        QFETCH(QString, list);
        QFETCH(QString, title);
        TestEnv env;
        Connection c(gConnStr);
        const auto rows =
            c.select("SELECT DISTINCT MDesc FROM ZELtbCoding WHERE MCode = ?", {list});
        // Exactly one distinct title per list, equal to the expected text.
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(0).toString(), title);
    }

    void months()
    {
        TestEnv env;
        Connection c(gConnStr);
        const QStringList names{
            QStringLiteral("فروردين"), QStringLiteral("ارديبهشت"), QStringLiteral("خرداد"),
            QStringLiteral("تير"),     QStringLiteral("مرداد"),    QStringLiteral("شهريور"),
            QStringLiteral("مهر"),     QStringLiteral("آبان"),     QStringLiteral("آذر"),
            QStringLiteral("دي"),      QStringLiteral("بهمن"),     QStringLiteral("اسفند"),
        };
        // List 4 holds the two-digit codes 01 to 12, kept as text with their leading zeros.
        QCOMPARE(codes(c, "4"), (QStringList{"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                             "10", "11", "12"}));
        // Compared by position, so name i belongs to code i + 1.
        QCOMPARE(descriptions(c, "4"), names);
    }

    void exactLists()
    {
        TestEnv env;
        Connection c(gConnStr);
        const QStringList payments{
            QStringLiteral("نقدي"),
            QStringLiteral("غير نقدي - چک"),
            QStringLiteral("ارائه ليست بدون پرداخت ماليات"),
        };
        // codes returns the whole list in numeric order, so these comparisons also rule out gaps
        // and extra entries.
        QCOMPARE(codes(c, "9"), (QStringList{"1", "2", "3"}));
        QCOMPARE(descriptions(c, "9"), payments);
        const QStringList nationalities{
            QStringLiteral("ايراني"),
            QStringLiteral("خارجي"),
        };
        QCOMPARE(codes(c, "11"), (QStringList{"1", "2"}));
        QCOMPARE(descriptions(c, "11"), nationalities);
        QCOMPARE(codes(c, "5"), (QStringList{"1", "2"}));
        QCOMPARE(codes(c, "6"), (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        QCOMPARE(codes(c, "14"), QStringList{"1"});
        // List 16 is the one here that starts at 0.
        QCOMPARE(codes(c, "16"), (QStringList{"0", "1", "2", "3"}));
        QCOMPARE(codes(c, "18"), (QStringList{"1", "2", "3"}));
        QCOMPARE(codes(c, "19"), (QStringList{"1", "2", "3"}));
        // one annual exemption: the year 1388
        const auto exemption = c.select("SELECT SCode, SDesc FROM ZELtbCoding WHERE MCode = '17'");
        // Exactly one row in list 17; its description column holds the figure 50000000 as text.
        QCOMPARE(exemption.size(), 1);
        QCOMPARE(exemption.first().value(0).toString(), QString("1388"));
        QCOMPARE(exemption.first().value(1).toString(), QString("50000000"));
    }

    // Entries whose meaning other records and the upgrade's repairs rely on, by text.
    void namedEntries_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::addRow("education: illiterate") << "1"
                                               << "1" << QStringLiteral("بي سواد و کم سواد");
        QTest::addRow("position: other") << "2"
                                         << "0" << QStringLiteral("ساير");
        QTest::addRow("bank: other") << "8"
                                     << "0" << QStringLiteral("ساير");
        QTest::addRow("job category: other") << "10"
                                             << "0" << QStringLiteral("ساير");
        QTest::addRow("country: Iran") << "12"
                                       << "1" << QStringLiteral("ايران");
        QTest::addRow("exemption: none") << "13"
                                         << "0" << QStringLiteral("عدم معافيت");
        QTest::addRow("employment: other") << "15"
                                           << "0" << QStringLiteral("ساير");
        QTest::addRow("insurance: other") << "16"
                                          << "0" << QStringLiteral("ساير");
    }
    void namedEntries()
    {
        QFETCH(QString, list);
        QFETCH(QString, code);
        QFETCH(QString, description);
        TestEnv env;
        Connection c(gConnStr);
        // An exact-text match, so a change in spelling or spacing fails the row as surely as a
        // missing row.
        QCOMPARE(
            c.scalar("SELECT SDesc FROM ZELtbCoding WHERE MCode = ? AND SCode = ?", {list, code})
                .toString(),
            description);
    }

    // Codes the program relies on, and no code the structure upgrade would repair.
    void codeRanges_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QStringList>("required");
        QTest::addColumn<int>("highest");
        // Each row gives the list number, the codes that must exist, and the highest code allowed,
        // e.g. banks need 0 and 17 and nothing above 17.
        QTest::addRow("education") << "1" << QStringList{"1"} << 8;
        QTest::addRow("positions") << "2" << QStringList{"0"} << 9999;
        QTest::addRow("banks") << "8" << QStringList{"0", "17"} << 17;
        QTest::addRow("job categories") << "10" << QStringList{"0", "9", "18"} << 18;
        QTest::addRow("countries") << "12" << QStringList{"1"} << 9999;
        QTest::addRow("exemption kinds") << "13" << QStringList{"0", "1", "2", "8"} << 8;
        QTest::addRow("employment types") << "15" << QStringList{"0", "6", "10"} << 10;
    }
    void codeRanges()
    {
        QFETCH(QString, list);
        QFETCH(QStringList, required);
        QFETCH(int, highest);
        TestEnv env;
        Connection c(gConnStr);
        const QStringList have = codes(c, list);
        for (const QString &code : required)
            QVERIFY2(have.contains(code), qPrintable(list + "/" + code));
        for (const QString &code : have) {
            // toInt then number must give back the same text, so "7" passes and any padded form
            // fails.
            QCOMPARE(QString::number(code.toInt()), code); // no "01"
            // Compared as numbers, so "17" passes for banks and "18" fails.
            QVERIFY(code.toInt() <= highest);
        }
        if (list == "8") // banks 0 to 17, each one
            QCOMPARE(have.size(), 18);
    }

    void shortDescriptions()
    {
        // positions opened from the menu, and the country names of the salary list file,
        // take at most 20 characters
        TestEnv env;
        Connection c(gConnStr);
        for (const char *list : {"2", "12"})
            for (const QString &d : descriptions(c, list))
                QVERIFY2(d.size() <= 20, qPrintable(d));
        // The country with code 1 must come first in numeric order, so no code sorting below 1 is
        // present.
        QCOMPARE(
            c.scalar("SELECT SDesc FROM ZELtbCoding WHERE MCode = '12' AND SCode = '1'").toString(),
            descriptions(c, "12").first());
    }

    // The rows the structure upgrade adds or renames are already there, as it leaves them.
    void upgradeRows_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        QTest::addRow("statement 1") << "9"
                                     << "3" << QStringLiteral("ارائه ليست بدون پرداخت ماليات");
        QTest::addRow("statement 2") << "10"
                                     << "10" << QStringLiteral("حراست و نگهباني");
        QTest::addRow("statement 3") << "10"
                                     << "11" << QStringLiteral("کارگري");
        QTest::addRow("statement 4") << "10"
                                     << "12" << QStringLiteral("ترابري");
        QTest::addRow("statement 5") << "10"
                                     << "13" << QStringLiteral("توليدي");
        QTest::addRow("statement 6") << "10"
                                     << "14" << QStringLiteral("کنترل کيفي");
        QTest::addRow("statement 7") << "10"
                                     << "15" << QStringLiteral("تحقيقات");
        QTest::addRow("statement 8") << "10"
                                     << "16" << QStringLiteral("انبارداري");
        QTest::addRow("statement 9") << "10"
                                     << "17" << QStringLiteral("قضات");
        QTest::addRow("statement 10")
            << "10"
            << "18" << QStringLiteral("اعضاهيات علمي دانشگاه وموسسات آموزش عالي وتحقيقاتي");
        QTest::addRow("statement 11") << "15"
                                      << "7" << QStringLiteral("مامور");
        QTest::addRow("statement 12") << "15"
                                      << "8" << QStringLiteral("ساعتي");
        QTest::addRow("statement 13") << "15"
                                      << "9" << QStringLiteral("رسمي فصلي");
        QTest::addRow("statement 14") << "15"
                                      << "10" << QStringLiteral("کارمزدي");
        QTest::addRow("statement 15") << "17"
                                      << "1388" << QStringLiteral("50000000");
        QTest::addRow("statement 16") << "16"
                                      << "3" << QStringLiteral("بيمه نشده");
        QTest::addRow("statement 21") << "6"
                                      << "1" << QStringLiteral("وزارتخانه");
        QTest::addRow("statement 22") << "6"
                                      << "2" << QStringLiteral("موسسه دولتي");
        QTest::addRow("statement 23") << "6"
                                      << "3" << QStringLiteral("شرکت دولتي");
        QTest::addRow("statement 24") << "6"
                                      << "4" << QStringLiteral("ساير دستگاه هاي دولتي");
        QTest::addRow("statement 25") << "6"
                                      << "5" << QStringLiteral("نهادهاي عمومي غير دولتي");
        QTest::addRow("statement 26") << "6"
                                      << "6" << QStringLiteral("بخش خصوصي");
        QTest::addRow("statement 27") << "6"
                                      << "7" << QStringLiteral("ساير پرداخت کنندگان حقوق");
        QTest::addRow("statement 28")
            << "13"
            << "1" << QStringLiteral("شاغلين در مناطق کمتر توسعه يافته 50 درصد معافيت");
        QTest::addRow("statement 29")
            << "13"
            << "3" << QStringLiteral("جانبازان انقلاب اسلامي و جنگ تحميلي");
        QTest::addRow("statement 30")
            << "13"
            << "4" << QStringLiteral("پرسنل نيروي مسلح اعم از نظامي و انتظامي");
        QTest::addRow("statement 31")
            << "13"
            << "5" << QStringLiteral("مشمولان قانون استخدامي وزارت اطلاعات");
        QTest::addRow("statement 32")
            << "13"
            << "6" << QStringLiteral("شاغلين در مناطق آزاد تجاري - صنعتي");
        QTest::addRow("statement 33") << "13"
                                      << "7" << QStringLiteral("آزاده وجانباز");
        QTest::addRow("statement 34") << "13"
                                      << "8" << QStringLiteral("بازنشسته - وظيفه و مستمري بگير");
        QTest::addRow("statement 35") << "18"
                                      << "1" << QStringLiteral("عدم استفاده از مسکن");
        QTest::addRow("statement 36") << "18"
                                      << "2" << QStringLiteral("استفاده از مسکن با اثاثيه");
        QTest::addRow("statement 37") << "18"
                                      << "3" << QStringLiteral("استفاده از مسکن بدون اثاثيه");
        QTest::addRow("statement 38") << "19"
                                      << "1" << QStringLiteral("عدم استفاده از اتومبيل");
        QTest::addRow("statement 39") << "19"
                                      << "2" << QStringLiteral("استفاده از اتومبيل با راننده");
        QTest::addRow("statement 40") << "19"
                                      << "3" << QStringLiteral("استفاده از اتومبيل بدون راننده");
    }
    void upgradeRows()
    {
        QFETCH(QString, list);
        QFETCH(QString, code);
        QFETCH(QString, description);
        TestEnv env;
        Connection c(gConnStr);
        // An exact-text match, so a row present with other wording fails as surely as a missing
        // one.
        QCOMPARE(
            c.scalar("SELECT SDesc FROM ZELtbCoding WHERE MCode = ? AND SCode = ?", {list, code})
                .toString(),
            description);
    }
};

// Runs with a QCoreApplication and no widgets, since only the database is checked.
QTEST_GUILESS_MAIN(tst_supplieddb)
#include "tst_supplieddb.moc"
