// Fixtures shared by the structure check tests: a fixed date and time, list files as
// the program writes them, and a line-by-line comparison of reports.
#pragma once

#include "CheckReport.h"
#include "CheckTexts.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace checkfixtures {

using namespace Qt::StringLiterals;

inline const QString kDate = u"1405/09/23"_s;
inline const QString kTime = u"10:20:30"_s;

inline validation::ReportStamp fixedStamp()
{
    return {kDate, kTime};
}

inline QString codeTail(const QString &code)
{
    return validation::kCodeTailOpen + code + validation::kCodeTailClose;
}

// UTF-16LE with its byte-order mark.
inline QByteArray utf16File(const QString &text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

inline QString writeFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture");
    f.write(bytes);
    return path;
}

// The first differing line fails the test; then the line counts must agree.
inline void compareLines(const QString &actual, const QString &expected)
{
    const QStringList a = actual.split(u"\r\n"_s);
    const QStringList b = expected.split(u"\r\n"_s);
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
        QCOMPARE(QString(a.at(i)), QString(b.at(i)));
    QCOMPARE(a.size(), b.size());
}

} // namespace checkfixtures
