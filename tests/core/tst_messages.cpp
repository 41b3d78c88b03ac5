/*
 * Checks that each message helper shows exactly one box, with the expected text, style and title,
 * by capturing boxes in a Seams instance. The data rows pick a helper by an integer and carry the
 * box it should show; one error value feeds both error helpers. Other tests check that
 * DeleteConfirmation returns true only for a Yes answer, and that DataCommandErrorMessage titles
 * its box by command kind.
 */
#include "Messages.h"
#include "TestSupport.h"

#include <QTest>

using namespace core;

class tst_messages : public QObject
{
    Q_OBJECT

private slots:
    void boxes_data()
    {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("title");
        // The three lines of the error text are joined by a lone carriage return, so the expected
        // string is built with the same character.
        const QString cr(QChar('\r'));
        // The error number is passed through isolated() in the expected text, so the shown text
        // must hold it in that form to compare equal.
        QTest::addRow("ShowErrorMessage")
            << 0
            << QString::fromUtf8("خطاي ناشناخته با جزئيات زير رخ داده است : ") + cr +
                   QString::fromUtf8("شماره خطا : ") + isolated("-2147217904") + cr +
                   QString::fromUtf8("شرح خطا : ") + "no such column"
            << 0x180000 << QString::fromUtf8("اخطار");
        QTest::addRow("UnknownErrorMessage")
            << 1 << QString("Unknown Error : -2147217904 < no such column > ") << 0
            << platform::applicationTitle();
        QTest::addRow("RequiredFieldsMessage")
            << 2
            << QString::fromUtf8(
                   "  مقداردهي مواردي که با رنگ زمينه متمايز گرديده اند الزامي ميباشد ")
            << 0x90010 << QString::fromUtf8(" اخطار  ");
        // The title starts with 23 blanks, and that padding is part of the exact comparison.
        QTest::addRow("DeleteConfirmation") << 3 << QString::fromUtf8("  آيا  مطمئن  هستيد ؟")
                                            << 0x24 << QString(23, ' ') + QString::fromUtf8("حذف ");
        QTest::addRow("NoRecordFoundMessage") << 4 << QString::fromUtf8(".چنين رکوردي وجود ندارد")
                                              << 0x10 << QString::fromUtf8("  توجه");
    }
    void boxes()
    {
        QFETCH(int, which);
        QFETCH(QString, text);
        QFETCH(int, style);
        QFETCH(QString, title);
        // Each row gets a fresh Seams, so the box count of 1 belongs to the one helper called.
        Seams seams;
        const platform::Error e{-2147217904, "no such column", {}};
        switch (which) {
        case 0:
            ShowErrorMessage(e);
            break;
        case 1:
            UnknownErrorMessage(e);
            break;
        case 2:
            RequiredFieldsMessage();
            break;
        case 3:
            DeleteConfirmation();
            break;
        case 4:
            NoRecordFoundMessage();
            break;
        }
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].text, text);
        QCOMPARE(seams.boxes[0].style, style);
        QCOMPARE(seams.boxes[0].title, title);
    }

    void deleteOnlyOnYes()
    {
        // Answers are used in order: the first call gets No and must return false, and the second
        // gets Yes.
        Seams seams;
        seams.answer(platform::vbNo);
        seams.answer(platform::vbYes);
        QVERIFY(!DeleteConfirmation());
        QVERIFY(DeleteConfirmation());
    }

    void dataCommandTitles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addRow("insert") << int(DataCommand::Add) << "Add";
        QTest::addRow("update") << int(DataCommand::Update) << "Update";
        QTest::addRow("delete") << int(DataCommand::Delete) << "Delete";
    }
    void dataCommandTitles()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        Seams seams;
        // The int from the data row is cast back to DataCommand. Only the style and title are
        // fixed here; the text only has to be non-empty.
        DataCommandErrorMessage(DataCommand(kind));
        QCOMPARE(seams.boxes.size(), 1);
        QCOMPARE(seams.boxes[0].style, 0x30);
        QCOMPARE(seams.boxes[0].title, title);
        QVERIFY(!seams.boxes[0].text.isEmpty());
    }
};

QTEST_GUILESS_MAIN(tst_messages)
#include "tst_messages.moc"
