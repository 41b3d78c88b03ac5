/*
 * Tests the national-code validator in two forms, the free function IsValidNationalCode and the
 * Check method of the CheckDigit widget, against one table of ten-digit codes. Every row must give
 * the same answer from both forms. A second test fixes nine digits and requires exactly one of the
 * ten possible last digits to pass. A last test puts the control on a shown window and checks that
 * it can be found by object name, stays hidden and takes no focus.
 */
#include "CheckDigit.h"

#include <QTest>

using platform::IsValidNationalCode;

class tst_checkdigit : public QObject
{
    Q_OBJECT

private slots:
    void nationalCode_data()
    {
        // Each row pairs a code with the expected answer, and both forms in nationalCode are held
        // to that answer.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("valid");
        // r >= 2: the check digit is 11 - r.
        QTest::addRow("r = 2") << "0499370899" << true;
        QTest::addRow("r = 2, leading zeros") << "0013542419" << true;
        QTest::addRow("r = 3") << "4758963258" << true;
        QTest::addRow("r = 5") << "0020000006" << true;
        QTest::addRow("r = 10") << "3382049171" << true;
        // r < 2: the check digit is r itself.
        QTest::addRow("r = 1") << "1234567891" << true;
        QTest::addRow("r = 0") << "9074833780" << true;
        QTest::addRow("all zeros") << "0000000000" << true;
        // This is the first valid code with its last digit lowered by one, so only the check digit
        // is wrong.
        QTest::addRow("wrong check digit") << "0499370898" << false;
        // These are the nine digits of the valid r = 1 row with another last digit, so the r < 2
        // rule must give exactly the digit that row ends in.
        QTest::addRow("r = 1, digit 10 - r") << "1234567890" << false;
        // The valid r = 0 code with 1 in place of 0 must fail, so the r >= 2 rule must not be
        // applied when r is below 2.
        QTest::addRow("r = 0, digit 11 - r") << "9074833781" << false;
        // The digits of the first valid code are kept but the first two change places, so the same
        // digits in other positions must be rejected.
        QTest::addRow("two digits swapped") << "4094370899" << false;
        QTest::addRow("empty") << "" << false;
        QTest::addRow("blanks") << "          " << false;
        QTest::addRow("short") << "049937089" << false;
        QTest::addRow("long") << "04993708990" << false;
        QTest::addRow("blank before") << " 0499370899" << false;
        QTest::addRow("blank after") << "0499370899 " << false;
        QTest::addRow("letter") << "04993708a9" << false;
        QTest::addRow("dash") << "049-370899" << false;
        QTest::addRow("sign") << "+499370899" << false;
        // These are ten digits in another script, and the validator is expected to refuse them.
        // Only ASCII 0-9 are accepted, which the next two rows also require.
        QTest::addRow("Persian digits")
            << QStringLiteral("\u06F0\u06F4\u06F9\u06F9\u06F3\u06F7\u06F0\u06F8\u06F9\u06F9")
            << false;
        QTest::addRow("Arabic-Indic digits")
            << QStringLiteral("\u0660\u0664\u0669\u0669\u0663\u0667\u0660\u0668\u0669\u0669")
            << false;
        QTest::addRow("fullwidth digits")
            << QStringLiteral("\uFF10\uFF14\uFF19\uFF19\uFF13\uFF17\uFF10\uFF18\uFF19\uFF19")
            << false;
    }
    void nationalCode()
    {
        QFETCH(QString, code);
        QFETCH(bool, valid);
        QCOMPARE(IsValidNationalCode(code), valid);
        // A control made with no parent must agree with the free function on every row.
        platform::CheckDigit control;
        QCOMPARE(control.Check(code), valid);
    }

    // One valid check digit per nine digits: exactly one of the ten endings passes.
    void oneEndingPasses()
    {
        // Each prefix has ten endings appended in turn. The bool results are summed as ints, so
        // passes counts how many are accepted.
        for (const QString nine : {"049937089", "123456789", "338204917", "999999999"}) {
            int passes = 0;
            for (int d = 0; d <= 9; ++d)
                passes += IsValidNationalCode(nine + QString::number(d));
            QCOMPARE(passes, 1);
        }
    }

    // The control sits on a window, unseen and out of the focus chain.
    void controlOnWindow()
    {
        QWidget window;
        auto *control = new platform::CheckDigit(&window);
        window.show();
        // The lookup goes by the object name "CheckDigit1", which the control must carry from
        // construction. The dynamic_cast confirms that the widget found is the same object that
        // was created.
        QWidget *found = window.findChild<QWidget *>("CheckDigit1");
        QCOMPARE(dynamic_cast<platform::CheckDigit *>(found), control);
        // The control stays hidden even after its parent window is shown.
        QVERIFY(!control->isVisible());
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
    }
};

// QTEST_MAIN is used because controlOnWindow creates and shows widgets.
QTEST_MAIN(tst_checkdigit)
#include "tst_checkdigit.moc"
