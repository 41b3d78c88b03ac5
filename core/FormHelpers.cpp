#include "FormHelpers.h"

#include <QWidget>

QColor bgrColor(unsigned bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
QColor disabledBackColor()
{
    return QColor(0xD4, 0xD0, 0xC8);
}
void setBackColor(QWidget *, const QColor &) {}
QColor backColor(const QWidget *)
{
    return {};
}
QString controlTag(const QWidget *c)
{
    return c ? c->property("Tag").toString() : QString();
}
void setControlTag(QWidget *c, const QString &tag)
{
    c->setProperty("Tag", tag);
}
int controlTabIndex(const QWidget *c)
{
    const QVariant v = c ? c->property("TabIndex") : QVariant();
    return v.isValid() ? v.toInt() : -1;
}
void setControlTabIndex(QWidget *c, int tabIndex)
{
    c->setProperty("TabIndex", tabIndex);
}
void applyTabOrder(QWidget *) {}
QString containerName(const QWidget *)
{
    return {};
}
QWidget *findControl(QWidget *window, const QString &name)
{
    return window ? window->findChild<QWidget *>(name) : nullptr;
}
void EnableFrameControls(const QString &, QWidget *) {}
void DisableFrameControls(const QString &, QWidget *) {}
void ClearFrameControls(const QString &, QWidget *) {}
void AdjustFrameButtons(const QString &, QWidget *) {}
bool CheckRequiredFields(const QString &, QWidget *, bool)
{
    return true;
}
bool RequireFields(const QString &, QWidget *)
{
    return true;
}
void ShowSearchBar(bool, QWidget *) {}
int FilterKeyByTag(const QString &, int unicode)
{
    return unicode;
}
QString FilterTextByTag(const QString &, const QString &text)
{
    return text;
}
void SetPersianKeyboard() {}
void SetEnglishKeyboard() {}
