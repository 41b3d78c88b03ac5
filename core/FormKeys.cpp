#include "FormKeys.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

FormKeys::FormKeys(QDialog *window) : QObject(window), m_window(window) {}
FormKeys::~FormKeys() = default;
void FormKeys::setEscLadder(std::function<void()> a, std::function<void()> b,
                            std::function<void()> c)
{
    m_ladder = true;
    m_cancelSearch = std::move(a);
    m_dataReturn = std::move(b);
    m_keyReturn = std::move(c);
}
void FormKeys::setEscAction(std::function<void()> action)
{
    m_escAction = std::move(action);
}
void FormKeys::actOnFocus(QAbstractButton *button)
{
    m_focusButtons.append(button);
}
void FormKeys::focusNext(bool) {}
void FormKeys::escape() {}
void FormKeys::bindDefaultButton(const QList<QLineEdit *> &, QPushButton *) {}
void FormKeys::clearDefault(QPushButton *button)
{
    button->setDefault(false);
}
QPushButton *FormKeys::defaultButton(QWidget *)
{
    return nullptr;
}
void FormKeys::clearBoundValue(QComboBox *combo)
{
    combo->setCurrentIndex(-1);
}
bool FormKeys::eventFilter(QObject *watched, QEvent *event)
{
    return QObject::eventFilter(watched, event);
}
bool FormKeys::handleKeyPress(QWidget *, QKeyEvent *)
{
    return false;
}
void FormKeys::prepareWindow() {}
void FormKeys::runFocusAction(QAbstractButton *) {}
QWidget *tagControl(QWidget *focus)
{
    return focus;
}
void installTagTextFilter(QLineEdit *) {}
