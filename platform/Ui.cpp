/*
 * Routes every message box, modal window and process exit of the program through hooks kept in
 * file-level globals. When a hook is set it replaces the real action; otherwise a QMessageBox,
 * QDialog::exec or std::exit runs. A global title fills message boxes given none and, through an
 * application-wide event filter, any top-level window shown untitled.
 */
#include "Ui.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <cstdlib>

namespace platform {

namespace {
QString g_title = QStringLiteral("ماليات بر حقوق");
MsgBoxHook g_msgHook;
ModalHook g_modalHook;
ExitHook g_exitHook;

// Titles the windows shown without a title of their own.
class UntitledWindowFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    // Runs for every event of every object in the application but acts only on Show events of
    // windows, skipping popups and tooltips; it returns false so every event still reaches its
    // target.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            const Qt::WindowType type = w->windowType();
            if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip &&
                w->windowTitle().isEmpty())
                w->setWindowTitle(g_title);
        }
        return false;
    }
};

// Only bits 0x10 to 0x70 choose the icon: vbYesNo | vbQuestion (0x24) masks to 0x20 and gives
// Question, while 0x50 matches no case and gives no icon.
QMessageBox::Icon iconOf(int style)
{
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

QString applicationTitle() { return g_title; }
void setApplicationTitle(const QString &title) { g_title = title; }

void useApplicationTitleForUntitledWindows()
{
    // The QPointer goes null if the filter, owned by qApp, is destroyed, so repeated calls install
    // at most one live filter; without a QApplication nothing is installed.
    static QPointer<UntitledWindowFilter> filter;
    if (!filter && qApp) {
        filter = new UntitledWindowFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

int MsgBox(const QString &text, int style, const QString &title)
{
    // The hook receives the title as it would be shown, already replaced by the application's
    // title when empty.
    MsgBoxCall call{text, style, title.isEmpty() ? g_title : title};
    if (g_msgHook)
        return g_msgHook(call);

    QMessageBox box;
    box.setWindowTitle(call.title);
    box.setText(text);
    box.setIcon(iconOf(style));
    // Either right-reading flag turns the whole box right-to-left; otherwise the box follows the
    // application's direction.
    const bool rtl = (style & (vbMsgBoxRtlReading | vbMsgBoxRight)) != 0;
    box.setLayoutDirection(rtl ? Qt::RightToLeft : QApplication::layoutDirection());
    // Right alignment stays right in a right-to-left box only with AlignAbsolute.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setAlignment((style & vbMsgBoxRight)
                                ? (Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter)
                                : (Qt::AlignLeading | Qt::AlignVCenter));
    QPushButton *yes = nullptr, *no = nullptr, *ok = nullptr;
    // Only the low three bits pick the buttons, and only vbYesNo is recognised: every other button
    // set shows a single accept button.
    if ((style & 0x7) == vbYesNo) {
        yes = box.addButton(QStringLiteral("بله"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("خير"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
    } else {
        ok = box.addButton(QStringLiteral("تاييد"), QMessageBox::AcceptRole);
        box.setEscapeButton(ok);
    }
    if (style & vbSetForeground)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
    // Yes only when that button was clicked; in a Yes/No box any other way of closing, Escape
    // included, answers No, and a single-button box always answers OK.
    if (box.clickedButton() == yes && yes)
        return vbYes;
    if (no)
        return vbNo;
    return vbOK;
}

int ShowModal(QDialog *dialog)
{
    if (g_modalHook)
        return g_modalHook(dialog);
    // Detaching from the parent while keeping the window flags leaves the dialog without an owner
    // before exec runs its own event loop.
    dialog->setParent(nullptr, dialog->windowFlags());
    return dialog->exec();
}

void EndProcess(int code)
{
    // A hook returns to the caller, which must then return at once; without one the process ends
    // here.
    if (g_exitHook) {
        g_exitHook(code);
        return;
    }
    std::fflush(nullptr);
    std::exit(code);
}

void setMsgBoxHook(MsgBoxHook hook) { g_msgHook = std::move(hook); }
void setModalHook(ModalHook hook) { g_modalHook = std::move(hook); }
void setExitHook(ExitHook hook) { g_exitHook = std::move(hook); }

} // namespace platform
