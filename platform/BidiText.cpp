#include "BidiText.h"

#include <QDir>

namespace platform {

namespace {
constexpr char16_t kLri = u'\u2066';
constexpr char16_t kPdi = u'\u2069';
} // namespace

QString isolateLtr(const QString &value)
{
    if (value.isEmpty())
        return value;
    return QChar(kLri) + value + QChar(kPdi);
}

QString isolatePath(const QString &path)
{
    return isolateLtr(QDir::toNativeSeparators(path));
}

QString isolateNumber(qint64 number)
{
    return isolateLtr(QString::number(number));
}

QString withoutIsolates(QString text)
{
    text.removeIf([](QChar c) { return c.unicode() >= 0x2066 && c.unicode() <= 0x2069; });
    return text;
}

} // namespace platform
