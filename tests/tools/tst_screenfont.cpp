// The windows' screen faces: the same bytes from the same sources, and the
// copyright notice and licence of Noto Sans Arabic UI, whose modified version
// they are, in their names and beside the script.
#include "Startup.h"
#include "TestSupport.h"

#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

namespace {

const QString scriptDir = QStringLiteral(VELMAR_SCREENFONT_DIR);

// The face's name records for Windows (platform 3), by name ID.
QMap<int, QString> names(const QByteArray &table)
{
    QMap<int, QString> out;
    if (table.size() < 6)
        return out;
    auto u16 = [&](int at) {
        return at + 2 <= table.size() ? qFromBigEndian<quint16>(
                                            reinterpret_cast<const uchar *>(table.constData() + at))
                                      : 0;
    };
    const int count = u16(2);
    const int strings = u16(4);
    for (int i = 0; i < count; ++i) {
        const int rec = 6 + 12 * i;
        if (u16(rec) != 3)
            continue;
        const int length = u16(rec + 8);
        const int offset = strings + u16(rec + 10);
        QString text;
        for (int k = 0; k + 1 < length; k += 2)
            text += QChar(u16(offset + k));
        out.insert(u16(rec + 6), text);
    }
    return out;
}

// Runs the script as the build does; the face's path, or an empty string.
QString derive(const QString &folder, const QString &name)
{
    const QString out = folder + QLatin1Char('/') + name;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("SOURCE_DATE_EPOCH"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(VELMAR_SYSTEM_PYTHON),
            {scriptDir + QStringLiteral("/screenfont.py"),
             QStringLiteral(VELMAR_NOTO_UI_DIR "/NotoSansArabicUI-Regular.ttf"),
             QStringLiteral("Velmar Screen Arabic"), QStringLiteral("13"), QStringLiteral("1"),
             out});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return out;
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class tst_screenfont : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_font = std::make_unique<ProgramFont>(); }
    void cleanupTestCase() { m_font.reset(); }

    // Two runs on the same source face, seconds apart, make the same file.
    void sameBytesEachRun()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString first = derive(dir.path(), QStringLiteral("first.ttf"));
        QVERIFY(!first.isEmpty());
        const QString second = derive(dir.path(), QStringLiteral("second.ttf"));
        QVERIFY(!second.isEmpty());
        const QByteArray a = bytes(first);
        const QByteArray b = bytes(second);
        QVERIFY(a.size() > 100000);
        QCOMPARE(a.size(), b.size());
        qsizetype differ = 0;
        while (differ < a.size() && a[differ] == b[differ])
            ++differ;
        QCOMPARE(differ, a.size()); // the offset of the first byte that differs
    }

    // Each face the windows draw in names itself a modified Noto Sans Arabic
    // UI and carries its copyright notice and licence.
    void namesSayModified_data()
    {
        QTest::addColumn<QFont>("font");
        for (const QFont &font : core::windowFonts())
            QTest::addRow("%s %gpt%s", qPrintable(QFontInfo(font).family()), font.pointSizeF(),
                          font.bold() ? " bold" : "")
                << font;
    }
    void namesSayModified()
    {
        QFETCH(QFont, font);
        QVERIFY(QFontInfo(font).family().startsWith(QLatin1String("Velmar Screen Arabic")));
        const QMap<int, QString> n = names(QRawFont::fromFont(font).fontTable("name"));
        QCOMPARE(n.value(0),
                 QStringLiteral("Copyright 2016-2020 Google LLC. All Rights Reserved."));
        QVERIFY2(n.value(10).startsWith(QLatin1String("Modified from Noto Sans Arabic UI")),
                 qPrintable(n.value(10)));
        QVERIFY2(n.value(5).contains(QLatin1String("modified from Noto Sans Arabic UI")),
                 qPrintable(n.value(5)));
        QVERIFY2(
            n.value(13).startsWith(QLatin1String(
                "This Font Software is licensed under the SIL Open Font License, Version 1.1.")),
            qPrintable(n.value(13)));
        QCOMPARE(n.value(14), QStringLiteral("http://scripts.sil.org/OFL"));
    }

    // The licence's text, with the copyright notice, beside the script.
    void licenceBesideScript()
    {
        const QString text = QString::fromUtf8(bytes(scriptDir + QStringLiteral("/OFL.txt")));
        QVERIFY(
            text.contains(QLatin1String("Copyright 2016-2020 Google LLC. All Rights Reserved.")));
        QVERIFY(text.contains(QLatin1String("Noto Sans Arabic UI")));
        QVERIFY(text.contains(QLatin1String("SIL OPEN FONT LICENSE Version 1.1")));
        for (const char *part :
             {"PREAMBLE", "DEFINITIONS", "PERMISSION & CONDITIONS", "TERMINATION", "DISCLAIMER"})
            QVERIFY2(text.contains(QLatin1String(part)), part);
    }

private:
    std::unique_ptr<ProgramFont> m_font;
};

QTEST_MAIN(tst_screenfont)
#include "tst_screenfont.moc"
