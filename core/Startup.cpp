#include "Startup.h"

#include "CoreWindows.h"
#include "FocusRing.h"
#include "QtTranslations.h"
#include "Ui.h"
#include "frmEnterance_Door.h"

#include <QApplication>
#include <QFont>

namespace core {

void setProgramFont()
{
    QFont font(QStringLiteral("Noto Sans Arabic UI"));
    font.setPointSize(10);
    QApplication::setFont(font);
}

int runVelmar(QApplication &app)
{
    Q_UNUSED(app);
    // Qt's own dialogs in Persian, before any window.
    platform::installQtTranslations();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    setProgramFont();
    platform::useApplicationTitleForUntitledWindows();
    installFocusRing();
    registerCoreWindows();
    // The process starts with the login window; every way out of the program
    // ends the process from there or from the windows above it.
    frmEnterance_Door login;
    platform::ShowModal(&login);
    return 0;
}

} // namespace core
