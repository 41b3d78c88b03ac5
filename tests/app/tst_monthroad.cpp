// The road of one month, in a program linked like velmar: log in, and from the
// main window enter the month's salary rows, save its summary list, meet the
// salary rows' delete guard, delete the summary list, then the salary row.
#include "CodingHelpers.h"
#include "Db.h"
#include "EmployeeWindows.h"
#include "Password.h"
#include "PayerWindows.h"
#include "SalaryWindows.h"
#include "Startup.h"
#include "State.h"
#include "SubmissionWindows.h"
#include "SummaryWindows.h"
#include "TestSupport.h"
#include "Windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QQueue>
#include <QTest>

#include <functional>
#include <memory>

using platform::Connection;

namespace {

const QString kTfn = QStringLiteral("123456789012");
const QString kYear = QStringLiteral("1403");
const QString kMonth = QStringLiteral("03");

// The texts the user must see, as the program's users know them.
const QString kWarn = QStringLiteral(" اخطار  ");
const QString kGuard =
    QStringLiteral(" به علت ايجاد و ذخيره خلاصه ليست بر اساس اطلاعات ليست حقوق اين ماه و سال "
                   "در جدول خلاصه ليست حقوق ، عمليات حذف مقدور نميباشد ") +
    QStringLiteral("\r\r") +
    QStringLiteral("جهت انجام عمليات حذف ابتدا مورد(موارد) فوق را حذف نموده و سپس نسبت به حذف "
                   "اقلام دريافتي اين دريافت کننده حقوق اقدام فرماييد");
const QString kSure = QStringLiteral("  آيا  مطمئن  هستيد ؟");
const QString kDeleteTitle = QString(23, QLatin1Char(' ')) + QStringLiteral("حذف ");

// One employee's salary row as the clerk types it: box name and typed digits.
// An employee of exemption code 0 gets the tax payable from the month's tax.
struct TypedRow
{
    const char *melliCode;
    const char *family;
    const char *exemptionCode;
    QList<std::pair<const char *, const char *>> typed;
};

const QList<TypedRow> kRows = {
    {"0000000011",
     "الف",
     "0",
     {{"txtNJariHogog", "12000000"},
      {"txtJariEzafeKar", "1500000"},
      {"txtNJariMoafiate91", "500000"},
      {"txtGJariHogog", "2000000"},
      {"txtGDaramadeMashmol", "1800000"},
      {"txtPJariHogog", "3000000"},
      {"txtPDaramadeMashmol", "2500000"},
      {"txtFinalDaramadeMashmol", "14000000"},
      {"txtJariTax", "1200000"}}},
    {"0000000012",
     "ب",
     "1",
     {{"txtNJariHogog", "8000000"},
      {"txtJariEzafeKar", "0"},
      {"txtNJariMoafiate91", "0"},
      {"txtFinalDaramadeMashmol", "6000000"},
      {"txtJariTax", "400000"},
      {"txtFinalTax", "200000"}}},
    {"0000000013",
     "پ",
     "1",
     {{"txtNJariHogog", "25000000"},
      {"txtJariEzafeKar", "4250000"},
      {"txtNJariSayerPardakhtiha", "750000"},
      {"txtNJariMoafiate91", "1000000"},
      {"txtFinalDaramadeMashmol", "27000000"},
      {"txtJariTax", "3100000"},
      {"txtFinalTax", "1550000"}}},
};

qint64 typedValue(const TypedRow &r, const char *box)
{
    for (const auto &[name, digits] : r.typed)
        if (qstrcmp(name, box) == 0)
            return QByteArray(digits).toLongLong();
    return 0;
}

// The month's totals as the summary list must show them: everything paid
// (cash, non-cash, bonus), the taxable income, the tax payable.
qint64 sumPaid()
{
    qint64 s = 0;
    for (const TypedRow &r : kRows)
        for (const char *box :
             {"txtNJariHogog", "txtJariEzafeKar", "txtNJariSayerPardakhtiha", "txtGJariHogog",
              "txtMaskanMablagh", "txtOtomobilMablagh", "txtPJariHogog"})
            s += typedValue(r, box);
    return s;
}
qint64 sumOf(const char *box)
{
    qint64 s = 0;
    for (const TypedRow &r : kRows)
        s += typedValue(r, box);
    return s;
}
qint64 sumTaxPayable()
{
    qint64 s = 0;
    for (const TypedRow &r : kRows)
        s += typedValue(r, QByteArray(r.exemptionCode) == "0" ? "txtJariTax" : "txtFinalTax");
    return s;
}

QString shown(qint64 amount)
{
    return QLocale(QLocale::English).toString(amount);
}

QString text(QWidget *w, const char *box)
{
    return child<QLineEdit>(w, box)->text();
}

// Clicks into a box and types over what it holds.
void typeOver(QWidget *w, const char *box, const QString &typed)
{
    auto *b = child<QLineEdit>(w, box);
    b->setFocus();
    b->selectAll();
    typeText(b, typed);
    QApplication::processEvents();
}

void pick(QWidget *w, const char *combo, const QString &code)
{
    auto *c = child<QComboBox>(w, combo);
    const int i = c->findData(code);
    if (i < 0)
        qFatal("%s has no code %s", combo, qPrintable(code));
    c->setFocus();
    c->setCurrentIndex(i);
}

void pressEnter(QWidget *w, const char *control)
{
    auto *c = child<QWidget>(w, control);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Return);
    QApplication::processEvents();
}

void click(QWidget *w, const char *button)
{
    auto *b = child<QPushButton>(w, button);
    QVERIFY2(b->isEnabled(), button);
    b->click();
    QApplication::processEvents();
}

QString salaryColumn(const QString &melliCode, const char *column)
{
    Connection c(core::gConnStr);
    return c
        .scalar(QStringLiteral("SELECT %1 FROM ZELtbHogog WHERE TFN = ? AND MelliCode = ? AND "
                               "TaxYear = ? AND TaxMonth = ?")
                    .arg(QLatin1String(column)),
                {kTfn, melliCode, kYear, kMonth})
        .toString();
}

QStringList salaryRowsOfMonth()
{
    Connection c(core::gConnStr);
    QStringList codes;
    for (const auto &r :
         c.select("SELECT MelliCode FROM ZELtbHogog WHERE TFN = ? AND TaxYear = ? AND "
                  "TaxMonth = ? ORDER BY MelliCode",
                  {kTfn, kYear, kMonth}))
        codes << r.value(0).toString();
    return codes;
}

int summaryLists()
{
    Connection c(core::gConnStr);
    return c.scalar("SELECT count(*) FROM ZELtbKholList").toInt();
}

QString summaryColumn(const char *column)
{
    Connection c(core::gConnStr);
    return c
        .scalar(QStringLiteral("SELECT %1 FROM ZELtbKholList WHERE TFN = ? AND KholListType = "
                               "'1' AND TaxYear = ? AND TaxMonth = ?")
                    .arg(QLatin1String(column)),
                {kTfn, kYear, kMonth})
        .toString();
}

} // namespace

class tst_monthroad : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv> m_env;
    std::unique_ptr<Seams> m_seams;
    // What the user does in each window the main window opens, in turn.
    QQueue<std::function<void(QDialog *)>> m_steps;
    QStringList m_opened; // windows the main window opened
    bool m_roadDone = false;

    int drive(QDialog *w)
    {
        const QString name = w->objectName();
        w->show();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w))
            qWarning("%s was not shown", qPrintable(name));
        if (!waitUntilIdle())
            qWarning("%s never settled", qPrintable(name));
        if (name == QLatin1String("frmEnterance_Door")) {
            auto *user = child<QLineEdit>(w, "txtUserNamee");
            auto *password = child<QLineEdit>(w, "txtPasswordd");
            user->setFocus();
            QTest::keyClicks(user, "CLERK");
            QTest::keyClick(user, Qt::Key_Return);
            QTest::keyClicks(password, "PW1");
            // The login opens the main window once the focus has moved on.
            QTest::keyClick(password, Qt::Key_Return);
            if (!QTest::qWaitFor([this] { return m_roadDone; }))
                qWarning("the main window never opened");
        } else if (name == QLatin1String("frmMain")) {
            road(w);
            m_roadDone = true;
        } else {
            m_opened << name;
            if (!m_steps.isEmpty())
                m_steps.dequeue()(w);
        }
        w->hide();
        return QDialog::Rejected;
    }

    // Opens a window from the main window's button and does one step in it.
    void open(QDialog *main, const char *button, std::function<void(QDialog *)> step)
    {
        m_steps.enqueue(std::move(step));
        click(main, button);
        QVERIFY2(m_steps.isEmpty(), button);
    }

    // The salary window's month step for the road's month.
    void salaryMonth(QDialog *w)
    {
        typeOver(w, "txtTaxYear", kYear);
        pick(w, "dcbTaxMonth", kMonth);
        pressEnter(w, "dcbTaxMonth");
    }

    // The employee step: the employee is chosen and Enter opens the row.
    void openSalaryRow(QDialog *w, const QString &melliCode)
    {
        pick(w, "dcbMelliCode", melliCode);
        pressEnter(w, "dcbMelliCode");
    }

    // The summary window's key by keyboard: Enter moves on, and reaching the
    // OK button past the list type confirms.
    void summaryMonth(QDialog *w)
    {
        typeOver(w, "txtTaxYear", kYear);
        QTest::keyClick(child<QWidget>(w, "txtTaxYear"), Qt::Key_Return);
        auto *month = child<QComboBox>(w, "dcbTaxMonth");
        QCOMPARE(QApplication::focusWidget(), month);
        month->setCurrentIndex(month->findData(kMonth));
        QTest::keyClick(month, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    // A confirmed key without a saved list: the data stage, with the month's
    // totals, its employee count and the tax as the paid amount.
    void newListShows(QDialog *w, qint64 paid, qint64 taxable, qint64 tax, int employees)
    {
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QVERIFY(child<QPushButton>(w, "cmdDataOk")->isEnabled());
        QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
        QCOMPARE(text(w, "txtJariSumHogog"), shown(paid));
        QCOMPARE(text(w, "txtJariSumMashmol"), shown(taxable));
        QCOMPARE(text(w, "txtJariTax"), shown(tax));
        QCOMPARE(text(w, "txtKarkonanNo"), QString::number(employees));
        QCOMPARE(text(w, "txtMablagPardakhti"), shown(tax));
    }

    // 1. The salary rows of the month, typed employee after employee; each
    // save offers the next one.
    void enterSalaries(QDialog *w)
    {
        salaryMonth(w);
        // A year without rows: the note, then nobody offered.
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].title, kWarn);
        auto *who = child<QComboBox>(w, "dcbMelliCode");
        QCOMPARE(who->count(), kRows.size());
        QCOMPARE(core::BoundValue(who), QString());
        m_seams->clear();

        for (int i = 0; i < kRows.size(); ++i) {
            const TypedRow &r = kRows[i];
            const QString code = QString::fromLatin1(r.melliCode);
            if (i == 0)
                pick(w, "dcbMelliCode", code);
            else
                QCOMPARE(core::BoundValue(who), code);
            pressEnter(w, "dcbMelliCode");
            QVERIFY(child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
            QVERIFY(!child<QPushButton>(w, "cmdDelete")->isEnabled());
            for (const auto &[box, digits] : r.typed)
                typeOver(w, box, QString::fromLatin1(digits));
            QCOMPARE(text(w, "txtNJariHogog"), shown(typedValue(r, "txtNJariHogog")));
            click(w, "cmdDataOk");
            QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
            QVERIFY(!child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
            // Stored as typed: digits without separators.
            QCOMPARE(salaryColumn(code, "NJariHogog"),
                     QString::number(typedValue(r, "txtNJariHogog")));
            QCOMPARE(salaryColumn(code, "FinalDaramadeMashmol"),
                     QString::number(typedValue(r, "txtFinalDaramadeMashmol")));
        }
        // Past the last employee nobody is offered.
        QCOMPARE(core::BoundValue(who), QString());
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), QString::number(kRows.size()));
        QCOMPARE(salaryColumn("0000000011", "FinalTax"), "1200000");
        QCOMPARE(salaryColumn("0000000011", "GTotalDaramad"), "2000000");
        click(w, "cmdExit");
    }

    // 2. The summary list: its totals are the typed rows' sums; payment data
    // typed and saved.
    void saveSummary(QDialog *w)
    {
        summaryMonth(w);
        newListShows(w, sumPaid(), sumOf("txtFinalDaramadeMashmol"), sumTaxPayable(), kRows.size());

        typeOver(w, "txtJariJarimeDo", "25000");
        QCOMPARE(text(w, "txtMablagPardakhti"), shown(sumTaxPayable() + 25000));
        typeOver(w, "txtRozname_Year", kYear);
        typeOver(w, "txtRozname_Month", "04");
        typeOver(w, "txtRozname_Day", "10");
        typeOver(w, "txtKharejiNo", "1");
        QCOMPARE(core::BoundValue(child<QComboBox>(w, "dcbNahveyePardakht")), "1");
        click(w, "cmdDataOk");
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QVERIFY(child<QPushButton>(w, "cmdKeyOk")->isEnabled());

        QCOMPARE(summaryLists(), 1);
        QCOMPARE(summaryColumn("JariSumHogog"), QString::number(sumPaid()));
        QCOMPARE(summaryColumn("JariSumMashmol"),
                 QString::number(sumOf("txtFinalDaramadeMashmol")));
        QCOMPARE(summaryColumn("JariTax"), QString::number(sumTaxPayable()));
        QCOMPARE(summaryColumn("JariJarimeDo"), "25000");
        QCOMPARE(summaryColumn("KarkonanNo"), QString::number(kRows.size()));
        QCOMPARE(summaryColumn("KharejiNo"), "1");
        QCOMPARE(summaryColumn("RoznameDate"), "14030410");
        QCOMPARE(summaryColumn("NahveyePardakht"), "1");
        QCOMPARE(summaryColumn("MablagPardakhti"), QString::number(sumTaxPayable() + 25000));
        // The month's first list: nothing saved for the earlier months.
        QCOMPARE(summaryColumn("GablTax"), QString());
        click(w, "cmdExit");
    }

    // 3. The month's summary list guards its salary rows.
    void deleteRefused(QDialog *w)
    {
        salaryMonth(w);
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        openSalaryRow(w, "0000000012");
        QCOMPARE(text(w, "txtNJariHogog"), shown(8000000));
        QCOMPARE(text(w, "txtFinalTax"), shown(200000));
        click(w, "cmdDelete");
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kGuard);
        QCOMPARE(m_seams->boxes[0].title, kWarn);
        QCOMPARE(m_seams->boxes[0].style, 0x90010);
        QCOMPARE(salaryRowsOfMonth().size(), kRows.size());
        QCOMPARE(salaryColumn("0000000012", "NJariHogog"), "8000000");
        // The amount stage stays as it was.
        QVERIFY(child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
        QCOMPARE(text(w, "txtNJariHogog"), shown(8000000));
        QVERIFY(child<QPushButton>(w, "cmdDelete")->isEnabled());
        // The row can still be changed: a raise of 1,000,000.
        typeOver(w, "txtNJariHogog", "9000000");
        QCOMPARE(text(w, "txtNTotalDaramad"), shown(9000000));
        m_seams->clear();
        click(w, "cmdDataOk");
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        QCOMPARE(salaryColumn("0000000012", "NJariHogog"), "9000000");
        QCOMPARE(salaryColumn("0000000012", "NTotalDaramad"), "9000000");
        QCOMPARE(salaryRowsOfMonth().size(), kRows.size());
        click(w, "cmdExit");
    }

    // 4. The summary list deleted (Yes).
    void deleteSummary(QDialog *w)
    {
        summaryMonth(w);
        QVERIFY2(m_seams->boxes.isEmpty(), qPrintable(m_seams->lastText()));
        // This month's totals from the rows as they are now; the rest as saved.
        QCOMPARE(text(w, "txtJariSumHogog"), shown(sumPaid() + 1000000));
        QCOMPARE(text(w, "txtJariTax"), shown(sumTaxPayable()));
        QCOMPARE(text(w, "txtJariJarimeDo"), shown(25000));
        QCOMPARE(text(w, "txtRozname_Month"), "04");
        QCOMPARE(text(w, "txtMablagPardakhti"), shown(sumTaxPayable() + 25000));
        QCOMPARE(text(w, "txtKharejiNo"), "1");
        m_seams->answer(platform::vbYes);
        click(w, "cmdDelete");
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kSure);
        QCOMPARE(m_seams->boxes[0].title, kDeleteTitle);
        QCOMPARE(m_seams->boxes[0].style, 36);
        QCOMPARE(summaryLists(), 0);
        QVERIFY(child<QPushButton>(w, "cmdKeyOk")->isEnabled());
        m_seams->clear();
        click(w, "cmdExit");
    }

    // 5. Without the summary list the salary row's delete asks, and Yes deletes.
    void deleteSalaryRow(QDialog *w)
    {
        salaryMonth(w);
        openSalaryRow(w, "0000000012");
        m_seams->answer(platform::vbYes);
        click(w, "cmdDelete");
        QCOMPARE(m_seams->boxes.size(), 1);
        QCOMPARE(m_seams->boxes[0].text, kSure);
        QCOMPARE(m_seams->boxes[0].title, kDeleteTitle);
        QCOMPARE(m_seams->boxes[0].style, 36);
        QCOMPARE(salaryRowsOfMonth(), QStringList({"0000000011", "0000000013"}));
        QCOMPARE(salaryColumn("0000000013", "NJariHogog"), "25000000");
        QVERIFY(!child<QLineEdit>(w, "txtNJariHogog")->isEnabled());
        QCOMPARE(child<QLabel>(w, "LabelGridCount")->text(), QString::number(kRows.size() - 1));
        m_seams->clear();
        click(w, "cmdExit");
    }

    // 6. A new summary list of the month counts the rows left.
    void summaryAfterDelete(QDialog *w)
    {
        summaryMonth(w);
        const TypedRow &gone = kRows[1];
        newListShows(w, sumPaid() - typedValue(gone, "txtNJariHogog"),
                     sumOf("txtFinalDaramadeMashmol") - typedValue(gone, "txtFinalDaramadeMashmol"),
                     sumTaxPayable() - typedValue(gone, "txtFinalTax"), kRows.size() - 1);
        QCOMPARE(text(w, "txtJariJarimeDo"), QString());
        click(w, "cmdDataReturn");
        click(w, "cmdExit");
        QCOMPARE(summaryLists(), 0);
    }

    void road(QDialog *main)
    {
        QVERIFY(waitUntilIdle()); // the main window's activation reads the payer
        m_seams->clear();
        using Step = void (tst_monthroad::*)(QDialog *);
        const QList<std::pair<const char *, Step>> steps = {
            {"cmdHogog", &tst_monthroad::enterSalaries},
            {"cmdKholList", &tst_monthroad::saveSummary},
            {"cmdHogog", &tst_monthroad::deleteRefused},
            {"cmdKholList", &tst_monthroad::deleteSummary},
            {"cmdHogog", &tst_monthroad::deleteSalaryRow},
            {"cmdKholList", &tst_monthroad::summaryAfterDelete},
        };
        for (const auto &[button, step] : steps) {
            open(main, button, [this, step](QDialog *w) { (this->*step)(w); });
            if (QTest::currentTestFailed())
                return;
        }
    }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        m_seams = std::make_unique<Seams>();
        Connection c(core::gConnStr);
        c.exec("INSERT INTO User_Defination VALUES (?, ?, ?, ?, '2')",
               {QStringLiteral("CLERK"), platform::hashPassword(QStringLiteral("PW1")),
                QStringLiteral("کاربر"), QStringLiteral("حقوق")});
        addPayerRow(c, kTfn, QStringLiteral("1"), QVariant(), QStringLiteral("شرکت نمونه"),
                    QStringLiteral("دفتر مرکزي"));
        c.exec("UPDATE ZELtbKarfarma SET MMoadiType = '2', SMoadiType = '6'");
        for (const TypedRow &r : kRows)
            c.exec("INSERT INTO ZELtbKarkonan (TFN, MelliCode, Name, Family, ShakhsMoafCode) "
                   "VALUES (?, ?, ?, ?, ?)",
                   {kTfn, QString::fromLatin1(r.melliCode), QStringLiteral("ن"),
                    QString::fromUtf8(r.family), QString::fromLatin1(r.exemptionCode)});
    }

    void cleanup()
    {
        core::resetWindows();
        m_seams.reset();
        m_env.reset();
    }

    void monthRoad()
    {
        platform::setModalHook([this](QDialog *d) { return drive(d); });
        // As the program's entry does.
        payer::registerPayerWindows();
        employees::registerEmployeeWindows();
        salaries::registerSalaryWindows();
        summary::registerSummaryWindows();
        submission::registerSubmissionWindows();
        core::runVelmar(*qApp);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_roadDone);
        QCOMPARE(m_opened, QStringList({"frmHogog1", "frmKholList", "frmHogog1", "frmKholList",
                                        "frmHogog1", "frmKholList"}));
        QVERIFY(m_seams->exits.isEmpty());
    }
};

QTEST_MAIN(tst_monthroad)
#include "tst_monthroad.moc"
