/*
 * Tests two keyboard functions: reading the US and Iranian group indexes out of an XKB symbols
 * string, and recording layout requests. The groups test seeds both outputs with 7, so a function
 * that leaves an output unset fails instead of passing by chance; -1 stands for a layout that is
 * absent. The request test resets first, so the record starts at None, then checks that each
 * request is kept as the last one but reported as not applied.
 */
#include "Keyboard.h"

#include <QTest>

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void groups_data();
    void groups();
    void requestsRecordedOffscreen();
};

void TestKeyboard::groups_data()
{
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<int>("us");
    QTest::addColumn<int>("ir");
    QTest::addRow("us and ir") << "pc+us+ir:2+inet(evdev)" << 0 << 1;
    QTest::addRow("ir first") << "pc+ir+us:2+inet(evdev)" << 1 << 0;
    QTest::addRow("variant and options")
        << "pc+us(intl)+ir(pes_keypad):2+group(alt_shift_toggle)" << 0 << 1;
    // A ":N" suffix gives the layout's 1-based group, so "ir:3" is index 2 and "us:2" is index 1,
    // whatever the order in the string.
    QTest::addRow("three groups") << "pc+de+ir:3+us:2" << 1 << 2;
    QTest::addRow("us only") << "pc+us+inet(evdev)" << 0 << -1;
    QTest::addRow("german only") << "pc+de+inet(evdev)" << -1 << -1;
    QTest::addRow("empty") << "" << -1 << -1;
}

void TestKeyboard::groups()
{
    QFETCH(QString, symbols);
    QFETCH(int, us);
    QFETCH(int, ir);
    int gotUs = 7, gotIr = 7;
    platform::xkbLayoutGroups(symbols, &gotUs, &gotIr);
    QCOMPARE(gotUs, us);
    QCOMPARE(gotIr, ir);
}

void TestKeyboard::requestsRecordedOffscreen()
{
    platform::resetKeyboardRequests();
    QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::None);
    platform::requestKeyboardLayout(platform::KeyboardRequest::Persian);
    QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::Persian);
    QVERIFY(!platform::lastKeyboardRequestApplied());
    platform::requestKeyboardLayout(platform::KeyboardRequest::English);
    QCOMPARE(platform::lastKeyboardRequest(), platform::KeyboardRequest::English);
    QVERIFY(!platform::lastKeyboardRequestApplied());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
