/*
 * Implements a framed, word-wrapped message panel that stays hidden over its window until start()
 * centres, shows and repaints it, and finish() hides it again. While m_busy is set, an
 * application-wide event filter swallows input and close requests aimed at widgets of the same
 * top-level window, so only that window is blocked. step() pumps pending events so painting keeps
 * up during long work, and start() and finish() each call it once themselves.
 */
#include "WaitingPanel.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace core {

WaitingPanel::WaitingPanel(QWidget *window, const QString &text)
    : QFrame(window), m_label(new QLabel(text, this))
{
    setObjectName(QStringLiteral("PPICWaitingMessage"));
    m_label->setObjectName(QStringLiteral("lblWaitingMessage"));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_label);
    hide();
}

void WaitingPanel::setText(const QString &text)
{
    m_label->setText(text);
}

QString WaitingPanel::text() const
{
    return m_label->text();
}

void WaitingPanel::centre()
{
    QWidget *p = parentWidget();
    if (!p)
        return;
    // The width is at least 420 or the size hint, whichever is larger, but never more than the
    // parent width less 20; for a parent 300 wide and a hint of 200, w = min(280, 420) = 280.
    const int w = std::min(p->width() - 20, std::max(420, sizeHint().width()));
    const int h = std::max(80, heightForWidth(w));
    setGeometry((p->width() - w) / 2, (p->height() - h) / 2, w, h);
}

void WaitingPanel::start()
{
    // The flag makes repeated start() calls install the filter only once; finish() removes it
    // under the same flag.
    if (!m_busy) {
        m_busy = true;
        qApp->installEventFilter(this);
    }
    centre();
    show();
    raise();
    repaint();
    step();
}

void WaitingPanel::step()
{
    QCoreApplication::processEvents();
}

void WaitingPanel::finish()
{
    hide();
    // The parent is repainted so the area the panel covered is redrawn before events are pumped.
    if (QWidget *p = parentWidget())
        p->repaint();
    step();
    if (m_busy) {
        m_busy = false;
        qApp->removeEventFilter(this);
    }
}

bool WaitingPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_busy || !watched->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(watched);
    QWidget *window = this->window();
    // Widgets of other top-level windows pass through untouched, so a message box raised during
    // the work still takes input.
    if (w->window() != window)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    case QEvent::Close:
        // Only the window itself has its close refused; ignore() marks the request as declined and
        // returning true stops delivery.
        if (w == window) {
            event->ignore();
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace core
