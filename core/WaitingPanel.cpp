#include "WaitingPanel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QVBoxLayout>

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
    const int w = std::min(p->width() - 20, std::max(420, sizeHint().width()));
    const int h = std::max(80, heightForWidth(w));
    setGeometry((p->width() - w) / 2, (p->height() - h) / 2, w, h);
}

void WaitingPanel::start()
{
    centre();
    show();
    raise();
    repaint();
    step();
}

void WaitingPanel::step()
{
    // Paint and other pending work run; clicks and keys wait until the operation ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitingPanel::finish()
{
    hide();
    if (QWidget *p = parentWidget())
        p->repaint();
    step();
}
