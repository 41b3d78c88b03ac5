#include "WaitingPanel.h"

#include <QLabel>

WaitingPanel::WaitingPanel(QWidget *window, const QString &text)
    : QFrame(window), m_label(new QLabel(text, this))
{
    setObjectName(QStringLiteral("PPICWaitingMessage"));
    m_label->setObjectName(QStringLiteral("lblWaitingMessage"));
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
void WaitingPanel::start()
{
    show();
}
void WaitingPanel::step() {}
void WaitingPanel::finish()
{
    hide();
}
void WaitingPanel::centre() {}
