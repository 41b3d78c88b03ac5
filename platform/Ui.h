#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace platform {

// Answers of a message box, as Visual Basic numbers them.
enum MsgAnswer { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Style bits of a message box: a button set, an icon and layout flags.
enum MsgStyle : int {
    vbOKOnly = 0,
    vbYesNo = 4,
    vbCritical = 0x10,
    vbQuestion = 0x20,
    vbExclamation = 0x30,
    vbInformation = 0x40,
    vbSetForeground = 0x10000,
    vbMsgBoxRight = 0x80000,
    vbMsgBoxRtlReading = 0x100000,
};

struct MsgBoxCall
{
    QString text;
    int style = 0;
    QString title; // as shown: the application's title when the caller gave none or an empty one
};

// The application's title, carried by a box shown without a title of its own.
QString applicationTitle();
void setApplicationTitle(const QString &title);
// From now on a window shown without a title of its own carries the application's
// title (Qt would show the executable's name). Called once at start-up.
void useApplicationTitleForUntitledWindows();

// Every message box of the program. An empty title means the application's title.
int MsgBox(const QString &text, int style = 0, const QString &title = QString());

// Shows a window modally (without an owner) and returns its result.
int ShowModal(QDialog *dialog);

// Ends the process at once, without closing windows or saving anything.
// Under a test hook it returns; callers return right after it.
void EndProcess(int code = 0);

// Test hooks: a hook set here takes the place of the real box, window or exit.
using MsgBoxHook = std::function<int(const MsgBoxCall &)>;
using ModalHook = std::function<int(QDialog *)>;
using ExitHook = std::function<void(int)>;
void setMsgBoxHook(MsgBoxHook hook);
void setModalHook(ModalHook hook);
void setExitHook(ExitHook hook);

} // namespace platform
