#include "FormWindow.h"

#include <QCloseEvent>
#include <QShowEvent>

namespace core {

FormWindow::FormWindow(QWidget *parent, Esc esc) : QDialog(parent), m_esc(esc) {}

void FormWindow::showEvent(QShowEvent *event)
{
    if (!event->spontaneous() && !(windowState() & Qt::WindowMaximized)) {
        // Each opening starts at the window's first size, whatever a stage or
        // the user made of it the last time (before the dialog centres itself).
        if (m_firstSize.isValid())
            resize(m_firstSize);
        else
            m_firstSize = size();
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Load();
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    if (m_esc == Esc::Closes) {
        QDialog::closeEvent(event);
        return;
    }
    event->accept();
    done(QDialog::Rejected);
}

void FormWindow::reject()
{
    // With its own ladder the window decides what Esc does.
    if (m_esc == Esc::Closes)
        QDialog::reject();
}

} // namespace core
