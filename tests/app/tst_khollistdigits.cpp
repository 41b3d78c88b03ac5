// The summary window's amount and count boxes keep every digit their column and
// their field of the summary list file take: typed, loaded from a saved list and
// written by the window from the month's totals; the save stores every digit and
// the summary list file carries them. The month has 100,000 salary rows.
#include "CoreWindows.h"
#include "Db.h"
#include "FormHelpers.h"
#include "KholListFile.h"
#include "PayerWindows.h"
#include "State.h"
#include "SummaryWindows.h"
#include "TestSupport.h"
#include "Windows.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using platform::Connection;

namespace {

const QString kTfn = QStringLiteral("111111111111");
const QString kYear = QStringLiteral("1402");
// The last month: eleven lists saved before it make the earlier months' sums.
const QString kMonth = QStringLiteral("12");
constexpr int kRows = 100000;
const QString kRowAmount = QStringLiteral("9999999999");

// What the window writes from the month's totals: 100,000 rows of
// 9,999,999,999, and eleven earlier lists of 999,999,999,999,999.
const QString kMonthSum = QStringLiteral("999999999900000");
const QString kEarlierSum = QStringLiteral("10999999999999989");
const QString kWidest15 = QStringLiteral("999999999999999");

// "#,##0" of a digit text.
QString grouped(const QString &digits)
{
    return core::FormatThousands(digits.toLongLong());
}

void makeFixture()
{
    Connection c(core::gConnStr);
    addPayerRow(c, kTfn, QStringLiteral("1"));
    c.exec("INSERT INTO ZELtbHogog (TFN,MelliCode,TaxYear,TaxMonth,NTotalDaramad,GTotalDaramad,"
           "PJariHogog,FinalDaramadeMashmol,FinalTax) "
           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
           "SELECT ?, printf('%010d', i), ?, ?, ?, '0', '0', ?, ? FROM n",
           {kRows, kTfn, kYear, kMonth, kRowAmount, kRowAmount, kRowAmount});
    for (int m = 1; m <= 11; ++m) {
        const QString month = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
        addSummaryRow(c, kTfn, kYear, month);
        c.exec("UPDATE ZELtbKholList SET JariSumHogog = ?, JariSumMashmol = ?, JariTax = ?, "
               "KarkonanNo = '1', NahveyePardakht = '1', RoznameDate = '14020110' "
               "WHERE TFN = ? AND TaxYear = ? AND TaxMonth = ?",
               {kWidest15, kWidest15, kWidest15, kTfn, kYear, month});
    }
}

QString stored(const QString &column)
{
    Connection c(core::gConnStr);
    return c
        .scalar(QStringLiteral("SELECT %1 FROM ZELtbKholList WHERE TFN = ? AND TaxYear = ? AND "
                               "TaxMonth = ?")
                    .arg(column),
                {kTfn, kYear, kMonth})
        .toString();
}

// A box of the summary window, its column, its field of the summary list file
// (1 to 25) and the digits both take.
struct Box
{
    const char *name;
    const char *column;
    int field;
    int digits;
};

const Box kEditable[] = {
    {"txtJariJarimeDo", "JariJarimeDo", 7, 15},
    {"txtJariJarimeBist", "JariJarimeBist", 8, 15},
    {"txtJariBedehiTax", "JariBedehiTax", 9, 15},
    {"txtGablSumHogog", "GablSumHogog", 10, 17},
    {"txtGablSumMashmol", "GablSumMashmol", 11, 17},
    {"txtGablTax", "GablTax", 12, 17},
    {"txtGablJarimeDo", "GablJarimeDo", 13, 17},
    {"txtGablJarimeBist", "GablJarimeBist", 14, 17},
    {"txtGablBedehiTax", "GablBedehiTax", 15, 17},
    {"txtKharejiNo", "KharejiNo", 18, 4},
    {"txtMablagPardakhti", "MablagPardakhti", 25, 15},
};

// Every digit once, as many as the column takes: 1234567890123...
QString mixedDigits(int n)
{
    QString out;
    for (int i = 0; i < n; ++i)
        out += QChar(u'0' + (i + 1) % 10);
    return out;
}

} // namespace

class tst_khollistdigits : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;

    QDialog *open()
    {
        QDialog *w = core::windowInstance(QStringLiteral("frmKholList"));
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("window not active");
        return w;
    }

    void confirm(QDialog *w)
    {
        child<QLineEdit>(w, "txtTaxYear")->setText(kYear);
        auto *month = child<QComboBox>(w, "dcbTaxMonth");
        month->setCurrentIndex(month->findData(kMonth));
        child<QPushButton>(w, "cmdKeyOk")->click();
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        // Payment in cash: the paid amount open for typing.
        auto *method = child<QComboBox>(w, "dcbNahveyePardakht");
        method->setCurrentIndex(method->findData(QStringLiteral("1")));
    }

    static void typeInto(QDialog *w, const char *box, const QString &digits)
    {
        auto *b = child<QLineEdit>(w, box);
        b->setFocus();
        b->selectAll();
        typeText(b, digits);
    }

    // What a save needs besides the boxes: the journal date.
    void save(QDialog *w)
    {
        typeInto(w, "txtRozname_Year", kYear);
        typeInto(w, "txtRozname_Month", "12");
        typeInto(w, "txtRozname_Day", "20");
        child<QPushButton>(w, "cmdDataOk")->click();
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QVERIFY(child<QPushButton>(w, "cmdKeyOk")->isEnabled());
    }

    // The fields of the month's line of the summary list file, as written.
    QStringList fileFields()
    {
        QString message;
        const auto result = submission::WriteKholListFile(core::gConnStr, kTfn, kYear, kMonth,
                                                          m_env->folder(), message);
        if (result != submission::KholListResult::Written)
            return {QStringLiteral("not written: ") + m_seams->lastText()};
        QFile file(QDir(m_env->folder())
                       .filePath(QStringLiteral("ERSAL/%1%2/WK%1%2.TXT").arg(kYear, kMonth)));
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("no file")};
        const QByteArray bytes = file.readAll();
        if (!bytes.startsWith("\xFF\xFE"))
            return {QStringLiteral("no byte-order mark")};
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(bytes.constData() + 2), (bytes.size() - 2) / 2);
        if (!text.endsWith(QLatin1String("\r\n")) || text.count(QLatin1String("\r\n")) != 1)
            return {QStringLiteral("not one line: ") + text};
        return text.chopped(2).split(u',');
    }

    // The box shows every digit; saved, its column and its field hold them.
    void keepsEveryDigit(QDialog *w, const Box &box, const QString &digits)
    {
        QCOMPARE(child<QLineEdit>(w, box.name)->text(), grouped(digits));
        save(w);
        QCOMPARE(stored(QLatin1String(box.column)), digits);
        const QStringList fields = fileFields();
        QCOMPARE(fields.size(), 25);
        QCOMPARE(fields.at(box.field - 1), digits);
    }

private slots:
    void initTestCase()
    {
        m_env = std::make_unique<TestEnv>();
        core::gTFN = kTfn;
        makeFixture();
    }
    void init()
    {
        m_seams = std::make_unique<Seams>();
        core::resetWindows();
        core::registerCoreWindows();
        payer::registerPayerWindows();
        summary::registerSummaryWindows();
    }
    void cleanup()
    {
        core::resetWindows();
        m_seams.reset();
        Connection c(core::gConnStr);
        c.exec("DELETE FROM ZELtbKholList WHERE TaxMonth = ?", {kMonth});
        QDir(QDir(m_env->folder()).filePath(QStringLiteral("ERSAL"))).removeRecursively();
    }
    void cleanupTestCase() { m_env.reset(); }

    // Typed key by key: every digit the column takes shows, with its
    // separators; one more digit, typed or pasted, is refused and the box keeps
    // what it had.
    void typed_data()
    {
        QTest::addColumn<int>("box");
        for (int i = 0; i < int(std::size(kEditable)); ++i)
            QTest::addRow("%s", kEditable[i].name) << i;
    }
    void typed()
    {
        QFETCH(int, box);
        const Box &b = kEditable[box];
        const QString digits = mixedDigits(b.digits);
        QDialog *w = open();
        confirm(w);
        auto *edit = child<QLineEdit>(w, b.name);
        typeInto(w, b.name, digits);
        QCOMPARE(edit->text(), grouped(digits));

        edit->end(false);
        typeText(edit, QStringLiteral("7"));
        QCOMPARE(edit->text(), grouped(digits));
        edit->home(false);
        typeText(edit, QStringLiteral("7"));
        QCOMPARE(edit->text(), grouped(digits));

        QClipboard *clip = QApplication::clipboard();
        const QString tooMany(digits.size() + 1, u'8');
        clip->setText(tooMany);
        QCOMPARE(clip->text(), tooMany);
        edit->selectAll();
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), grouped(digits));
        // A shorter paste over the selection goes in.
        clip->setText(QStringLiteral("12"));
        edit->selectAll();
        QTest::keySequence(edit, QKeySequence::Paste);
        QCOMPARE(edit->text(), QStringLiteral("12"));
        typeInto(w, b.name, digits);

        // A penalty typed into the payable amount makes it outgrow its column:
        // the paid amount is typed after it.
        if (qstrcmp(b.name, "txtMablagPardakhti") != 0)
            typeInto(w, "txtMablagPardakhti", QStringLiteral("1"));
        keepsEveryDigit(w, b, digits);
    }

    // A sum the window writes is never cut, even beyond its column: the save
    // then refuses it.
    void paidAmountBeyondItsColumn()
    {
        QDialog *w = open();
        confirm(w);
        typeInto(w, "txtJariJarimeDo", QStringLiteral("123456789012345"));
        QCOMPARE(child<QLineEdit>(w, "txtMablagPardakhti")->text(),
                 QStringLiteral("1,123,456,788,912,345"));
        typeInto(w, "txtRozname_Year", kYear);
        typeInto(w, "txtRozname_Month", "12");
        typeInto(w, "txtRozname_Day", "20");
        child<QPushButton>(w, "cmdDataOk")->click();
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->lastText(),
                 QStringLiteral("ثبت خلاصه ليست حقوق با خطا مواجه شد و اطلاعاتي ذخيره نگرديد"));
        Connection c(core::gConnStr);
        QCOMPARE(
            c.scalar("SELECT count(*) FROM ZELtbKholList WHERE TaxMonth = ?", {kMonth}).toInt(), 0);
        // The data stage keeps what was typed.
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QCOMPARE(child<QLineEdit>(w, "txtMablagPardakhti")->text(),
                 QStringLiteral("1,123,456,788,912,345"));
    }

    // The foreign count as the clerk types it: 1, 12, 123, 1,234.
    void foreignCountTypedKeyByKey()
    {
        QDialog *w = open();
        confirm(w);
        auto *edit = child<QLineEdit>(w, "txtKharejiNo");
        edit->setFocus();
        QStringList shown;
        for (QChar digit : QStringLiteral("1234")) {
            typeText(edit, digit);
            shown << edit->text();
        }
        QCOMPARE(shown, QStringList({"1", "12", "123", "1,234"}));
        QCOMPARE(edit->cursorPosition(), 5);
    }

    // A saved list at its widest loads whole and is saved back unchanged.
    void loaded_data() { typed_data(); }
    void loaded()
    {
        QFETCH(int, box);
        const Box &b = kEditable[box];
        const QString digits = QString(b.digits, u'9');
        {
            Connection c(core::gConnStr);
            addSummaryRow(c, kTfn, kYear, kMonth);
            c.exec("UPDATE ZELtbKholList SET RoznameDate = '14021220', NahveyePardakht = '1', "
                   "MablagPardakhti = '1' WHERE TaxMonth = ?",
                   {kMonth});
            c.exec(QStringLiteral("UPDATE ZELtbKholList SET %1 = ? WHERE TaxMonth = ?")
                       .arg(QLatin1String(b.column)),
                   {digits, kMonth});
        }
        QDialog *w = open();
        confirm(w);
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled()); // the saved list
        keepsEveryDigit(w, b, digits);
    }

    // The month's totals as the window writes them: 100,000 salary rows, sums
    // of fifteen digits, the earlier months' of seventeen.
    void written_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("digits");
        QTest::addRow("employees") << "txtKarkonanNo"
                                   << "KarkonanNo" << 17 << QString::number(kRows);
        QTest::addRow("paid") << "txtJariSumHogog"
                              << "JariSumHogog" << 4 << kMonthSum;
        QTest::addRow("taxable") << "txtJariSumMashmol"
                                 << "JariSumMashmol" << 5 << kMonthSum;
        QTest::addRow("tax") << "txtJariTax"
                             << "JariTax" << 6 << kMonthSum;
        QTest::addRow("payable") << "txtMablagPardakhti"
                                 << "MablagPardakhti" << 25 << kMonthSum;
        QTest::addRow("earlier paid") << "txtGablSumHogog"
                                      << "GablSumHogog" << 10 << kEarlierSum;
        QTest::addRow("earlier taxable") << "txtGablSumMashmol"
                                         << "GablSumMashmol" << 11 << kEarlierSum;
        QTest::addRow("earlier tax") << "txtGablTax"
                                     << "GablTax" << 12 << kEarlierSum;
    }
    void written()
    {
        QFETCH(QString, box);
        QFETCH(QString, column);
        QFETCH(int, field);
        QFETCH(QString, digits);
        const QByteArray name = box.toLatin1();
        const QByteArray col = column.toLatin1();
        QDialog *w = open();
        confirm(w);
        keepsEveryDigit(w, Box{name.constData(), col.constData(), field, int(digits.size())},
                        digits);
    }
};

QTEST_MAIN(tst_khollistdigits)
#include "tst_khollistdigits.moc"
