#pragma once

#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace core {

// Small control factories the windows build their controls with. Each control
// gets its object name; the caller places it in a layout.

// A label showing text.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text = QString());
// A push button, its caption bold unless bold is false, with no auto-default
// (Enter is the window's, see FormKeys).
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &text,
                        bool bold = true);
// A frame drawn as a styled panel.
QFrame *makeFrame(QWidget *parent, const QString &name);
// A text box taking at most maxLength characters (0: Qt's default); a non-null
// tag becomes its Tag.
QLineEdit *makeBox(QWidget *parent, const QString &name, int maxLength = 0,
                   const QString &tag = QString());
// The title strip of a window: frame "frameTitle" holding one centred, bold
// caption label, its font grown by growPoints. Returns the label; its parent
// widget is the frame, which the caller places.
QLabel *makeTitle(QWidget *window, const QString &labelName, const QString &text,
                  qreal growPoints = 0);

} // namespace core
