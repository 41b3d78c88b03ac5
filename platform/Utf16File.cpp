#include "Utf16File.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace platform {

namespace {

// Little-endian units as the machine keeps them.
void toMachineOrder(QString &text)
{
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian)
        for (QChar &c : text)
            c = QChar(qFromLittleEndian(c.unicode()));
}

// The units of bytes (after the mark) as a text.
void unitsToText(const char *bytes, qint64 count, QString &text)
{
    text.resize(count / 2);
    std::memcpy(text.data(), bytes, size_t(text.size()) * 2);
    toMachineOrder(text);
}

Utf16File fromBytes(const QByteArray &bytes)
{
    Utf16File r;
    r.size = bytes.size();
    r.marked = bytes.startsWith("\xFF\xFE") && bytes.size() % 2 == 0;
    r.head = bytes.left(r.marked ? 2 : 3);
    if (r.marked)
        unitsToText(bytes.constData() + 2, bytes.size() - 2, r.text);
    return r;
}

} // namespace

Utf16File readUtf16File(QIODevice *device, qint64 maxBytes,
                        const std::function<void()> &betweenPieces)
{
    Utf16File r;
    if (device->isSequential()) {
        // No size to ask: read up to one byte past the limit.
        const QByteArray bytes = device->read(maxBytes + 1);
        if (bytes.size() > maxBytes) {
            r.status = Utf16File::TooLarge;
            return r;
        }
        return fromBytes(bytes);
    }
    r.size = device->size() - device->pos();
    if (r.size > maxBytes) {
        r.status = Utf16File::TooLarge;
        return r;
    }
    r.head = device->read(qMin<qint64>(r.size, 2));
    if (r.head.size() != qMin<qint64>(r.size, 2)) {
        r.status = Utf16File::Unreadable;
        return r;
    }
    r.marked = r.head == QByteArrayView("\xFF\xFE") && r.size % 2 == 0;
    if (!r.marked) {
        r.head += device->read(qMin<qint64>(r.size - r.head.size(), 1));
        return r;
    }
    // The units go straight into the text's own buffer, a piece at a time: filling fresh
    // memory is what takes the time.
    constexpr qint64 kPiece = 1 << 20;
    const qint64 units = (r.size - 2) / 2;
    r.text.resize(units);
    char *to = reinterpret_cast<char *>(r.text.data());
    qint64 got = 0;
    while (got < units * 2) {
        const qint64 read = device->read(to + got, qMin(kPiece, units * 2 - got));
        if (read < 0) {
            r.status = Utf16File::Unreadable;
            r.text.clear();
            return r;
        }
        if (read == 0)
            break; // a file cut short while it was read: what it held
        got += read;
        if (betweenPieces && got < units * 2)
            betweenPieces();
    }
    r.text.resize(got / 2);
    toMachineOrder(r.text);
    return r;
}

} // namespace platform
