/*
 * Keeps a report as views plus the strings backing them, shared between copies until one is
 * written. Appends go through writable(), which detaches and drops the cached text; text()
 * rebuilds it once, and forEachPart() hands it out in line-aligned parts.
 */
#include "ReportText.h"

#include <cstring>

namespace validation {

ReportText::ReportText() : m_d(std::make_shared<Data>()) {}

ReportText::ReportText(const QString &text) : ReportText()
{
    append(text);
    // The single piece is the whole text, so it is cached now and text() need not rebuild it.
    m_d->text = text;
    m_d->made = true;
}

void ReportText::detach()
{
    if (m_d.use_count() != 1)
        m_d = std::make_shared<Data>(*m_d);
    if (m_d->made) {
        m_d->made = false;
        m_d->text.clear();
    }
}

void ReportText::keep(const QString &text)
{
    writable().kept.append(text);
}

void ReportText::reserve(qsizetype pieces)
{
    writable().pieces.reserve(size_t(pieces));
}

void ReportText::clear()
{
    // Shared data stays with the other copies, so this copy takes new empty data.
    if (m_d.use_count() != 1) {
        m_d = std::make_shared<Data>();
        return;
    }
    Data &d = *m_d;
    d.pieces.clear();
    d.kept.clear();
    d.recent.fill(QStringView());
    d.nextRecent = 0;
    d.size = 0;
    d.text.clear();
    d.made = true;
}

void ReportText::append(const QString &piece)
{
    if (piece.isEmpty())
        return;
    for (const QStringView recent : m_d->recent) {
        // Matched by address, as when one QString is appended twice, so its kept reference is
        // reused.
        if (recent.data() == piece.constData() && recent.size() == piece.size()) {
            appendView(recent);
            return;
        }
    }
    keep(piece);
    // Taken after keep(), which may have replaced m_d by detaching.
    Data &d = *m_d;
    const QStringView kept = d.kept.constLast();
    d.recent.at(d.nextRecent) = kept;
    // After slot 15 comes slot 0, overwriting the oldest entry.
    d.nextRecent = (d.nextRecent + 1) % d.recent.size();
    appendView(kept);
}

const QString &ReportText::text() const
{
    Data &d = *m_d;
    if (!d.made) {
        // Sized from the running total, so the copies below fill every character.
        QString whole(d.size, Qt::Uninitialized);
        QChar *at = whole.data();
        for (const QStringView piece : d.pieces) {
            std::memcpy(at, piece.data(), size_t(piece.size()) * sizeof(QChar));
            at += piece.size();
        }
        d.text = std::move(whole);
        d.made = true;
    }
    return d.text;
}

bool ReportText::forEachPart(qsizetype size,
                             const std::function<bool(const QString &part)> &take) const
{
    QString part;
    for (QStringView piece : m_d->pieces) {
        while (!piece.isEmpty()) {
            // Up to the first line end that makes the part long enough, or all of it.
            qsizetype cut = piece.size();
            // Example: size 10, empty part, piece "abcdefghij\nxy": search starts at 9, finds the
            // line end at 10, and cut becomes 11.
            const qsizetype wanted = size - part.size();
            if (wanted <= piece.size()) {
                const qsizetype lineEnd = piece.indexOf(u'\n', qMax<qsizetype>(wanted - 1, 0));
                if (lineEnd >= 0)
                    cut = lineEnd + 1;
            }
            part.append(piece.left(cut));
            piece = piece.mid(cut);
            if (part.size() >= size && part.endsWith(u'\n')) {
                if (!take(part))
                    return false;
                part.resize(0);
            }
        }
    }
    // The leftover, possibly short or without a line end, goes out last.
    return part.isEmpty() || take(part);
}

} // namespace validation
