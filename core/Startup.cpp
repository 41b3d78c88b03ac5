#include "Startup.h"

#include "Ui.h"

#include <QApplication>
#include <QFont>

int runVelmar(QApplication &app)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QFont font(QStringLiteral("Noto Sans Arabic UI"));
    font.setPointSize(10);
    QApplication::setFont(font);
    platform::setApplicationTitle(QStringLiteral("ماليات بر حقوق"));
    return app.exec();
}
