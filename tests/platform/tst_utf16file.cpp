#include "Utf16File.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using platform::readUtf16File;
using platform::Utf16File;

namespace {

// A device that tells no size, as a pipe.
class Sequential : public QBuffer
{
public:
    using QBuffer::QBuffer;
    bool isSequential() const override { return true; }
};

QByteArray utf16(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    bytes.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return bytes;
}

} // namespace

class TestUtf16File : public QObject
{
    Q_OBJECT

private slots:
    // What a file holds, read from a file or from a device with no size, and what the
    // caller is told of it.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("head");
        QTest::addRow("empty") << QByteArray() << false << QString() << QByteArray();
        QTest::addRow("the mark alone")
            << QByteArray("\xFF\xFE", 2) << true << QString() << QByteArray("\xFF\xFE", 2);
        QTest::addRow("text") << utf16(QStringLiteral("ab,کاوه\r\n")) << true
                              << QStringLiteral("ab,کاوه\r\n") << QByteArray("\xFF\xFE", 2);
        QTest::addRow("odd size") << utf16(QStringLiteral("ab")) + 'x' << false << QString()
                                  << QByteArray("\xFF\xFE"
                                                "a",
                                                3);
        QTest::addRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                                  "ab")
                                    << false << QString() << QByteArray("\xEF\xBB\xBF");
        QTest::addRow("no mark") << QByteArray("abcd") << false << QString() << QByteArray("abc");
    }
    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, marked);
        QFETCH(QString, text);
        QFETCH(QByteArray, head);
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("WH140509.TXT")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QVERIFY(file.open(QIODevice::ReadOnly));
        Sequential pipe(&bytes);
        QVERIFY(pipe.open(QIODevice::ReadOnly));
        for (QIODevice *device :
             {static_cast<QIODevice *>(&file), static_cast<QIODevice *>(&pipe)}) {
            const Utf16File read = readUtf16File(device, 1000);
            QCOMPARE(read.status, Utf16File::Read);
            QCOMPARE(read.size, bytes.size());
            QCOMPARE(read.marked, marked);
            QCOMPARE(read.text, text);
            QCOMPARE(read.head, head);
        }
    }

    // Over the largest size: refused before anything is read, from a file (its size) and
    // from a device with no size (one byte over).
    void tooLarge()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("WH140509.TXT")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.resize(1002)); // sparse
        QCOMPARE(readUtf16File(&file, 1000).status, Utf16File::TooLarge);
        QCOMPARE(file.pos(), 0);
        QByteArray bytes = utf16(QString(500, u'a'));
        Sequential pipe(&bytes);
        QVERIFY(pipe.open(QIODevice::ReadOnly));
        QCOMPARE(readUtf16File(&pipe, 1000).status, Utf16File::TooLarge);
        bytes.chop(2);
        pipe.close();
        QVERIFY(pipe.open(QIODevice::ReadOnly));
        QCOMPARE(readUtf16File(&pipe, 1000).text, QString(499, u'a'));
    }

    // A long file is read in pieces, the caller called between them; the text is whole.
    void longFileInPieces()
    {
        const QString text = QString(5 << 20, u'ب');
        QByteArray bytes = utf16(text);
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        int between = 0;
        const Utf16File read = readUtf16File(&device, bytes.size(), [&] { ++between; });
        QCOMPARE(read.status, Utf16File::Read);
        QVERIFY(read.text == text);
        QCOMPARE(between, 9); // 10 MB in pieces of 1 MB
    }
};

QTEST_GUILESS_MAIN(TestUtf16File)
#include "tst_utf16file.moc"
