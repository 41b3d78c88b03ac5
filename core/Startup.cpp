#include "Startup.h"

#include "CoreWindows.h"
#include "FocusRing.h"
#include "FormBuilder.h"
#include "QtTranslations.h"
#include "Ui.h"
#include "frmEnterance_Door.h"

#include <QApplication>
#include <QFont>
#include <QProxyStyle>

namespace core {

namespace {

// The standard buttons of Qt's own dialogs (file and folder choosers, print
// dialog) carry text only: in a right-to-left window the style draws an icon
// and a Persian caption past the left edge of a narrow button.
class ProgramStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void setProgramStyle()
{
    QStyle *current = QApplication::style();
    if (!dynamic_cast<ProgramStyle *>(current))
        QApplication::setStyle(new ProgramStyle(current));
}

QFont programFont()
{
    QFont font(QStringLiteral("Noto Sans Arabic UI"));
    font.setPointSize(10);
    // At 10 pt the dots are under a pixel across and less than one apart. With
    // the light hinting Qt defaults to, letters land at fractions of a pixel and
    // the three dots of پ چ ژ blur into one grey dot where a letter falls between
    // pixels; full hinting puts every letter, and each of its dots, on whole pixels.
    // Even so some forms, and most at bold weight, still run their dots together
    // at this size: the bold face packs its dots closer than a pixel apart.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont boldFont(const QFont &font)
{
    QFont bold = font;
    bold.setBold(true);
    return bold;
}

QList<QFont> windowFonts()
{
    QList<QFont> fonts{programFont()};
    for (const TitleSize size : {TitleSize::Plain, TitleSize::Larger, TitleSize::Largest})
        fonts << titleFont(size);
    fonts << boldFont(programFont());
    QList<QFont> distinct;
    for (const QFont &f : fonts)
        if (!distinct.contains(f))
            distinct << f;
    return distinct;
}

void setProgramFont()
{
    QApplication::setFont(programFont());
}

int runVelmar(QApplication &app)
{
    Q_UNUSED(app);
    // Qt's own dialogs in Persian, before any window.
    platform::installQtTranslations();
    QApplication::setLayoutDirection(Qt::RightToLeft);
    setProgramFont();
    setProgramStyle();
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
