#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace validation {

// A check report kept as the pieces it is made of rather than as one copied text: the
// checks' fixed texts, the lines they compose, and views into the checked file's text,
// which the report keeps alive. A value line costs a few pointers instead of a copy of
// its characters. The whole text is made from the pieces once, when first asked for.
// Copies share their pieces until one of them is appended to.
class ReportText
{
public:
    ReportText();
    // A whole text as a report of one piece.
    ReportText(const QString &text); // NOLINT(google-explicit-constructor)
    // Copies share; a report is never left without its data (no moved-from state).
    ReportText(const ReportText &) = default;
    ReportText &operator=(const ReportText &) = default;

    // A text of any lifetime: the report keeps its own reference to it.
    void append(const QString &piece);
    // A view into a text that outlives the report: a fixed text of the program, or a
    // text given to keep().
    void appendView(QStringView piece)
    {
        if (piece.isEmpty())
            return;
        Data &d = writable();
        d.pieces.push_back(piece);
        d.size += piece.size();
    }
    // Keeps a text alive with the report, so views into it may be appended.
    void keep(const QString &text);
    // Room for this many pieces, for a report whose size can be foreseen.
    void reserve(qsizetype pieces);
    // An empty report; an unshared one keeps its room for the next pieces.
    void clear();

    qsizetype size() const { return m_d->size; }
    bool isEmpty() const { return m_d->size == 0; }
    // In order; empty pieces are left out.
    const std::vector<QStringView> &pieces() const { return m_d->pieces; }
    // Gives take the text in consecutive parts of at least size characters that end at
    // a line end (the last part may be shorter), without making the whole text. Stops
    // when take returns false, and returns false then.
    bool forEachPart(qsizetype size, const std::function<bool(const QString &part)> &take) const;
    // The report as one text, made once and kept.
    const QString &text() const;
    operator const QString &() const { return text(); } // NOLINT

    // The queries callers make of the report's text.
    template <typename T> qsizetype count(const T &what) const { return text().count(what); }
    template <typename T> bool contains(const T &what) const { return text().contains(what); }

private:
    struct Data
    {
        std::vector<QStringView> pieces;
        QList<QString> kept;
        // Texts appended lately: one appended again (a confirmation, say) is a view.
        std::array<QStringView, 16> recent;
        size_t nextRecent = 0;
        qsizetype size = 0;
        QString text;
        bool made = true; // text holds the pieces
    };
    // The data to append to: unshared, and its made text dropped.
    Data &writable()
    {
        if (m_d.use_count() != 1 || m_d->made)
            detach();
        return *m_d;
    }
    void detach();

    std::shared_ptr<Data> m_d;
};

inline bool operator==(const ReportText &report, const QString &text)
{
    return report.size() == text.size() && report.text() == text;
}

} // namespace validation
