#include "Startup.h"

#include "CoreWindows.h"
#include "FocusRing.h"
#include "FormBuilder.h"
#include "QtTranslations.h"
#include "Ui.h"
#include "frmEnterance_Door.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMap>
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

QString programFontFamily(int pointSize)
{
    // The screen faces are built into the program, one for each size the
    // windows use (their dots sit on whole pixels at that size, at 96 dpi);
    // registered once, on first use.
    static const QMap<int, QString> families = [] {
        QMap<int, QString> found;
        const QList<QPair<int, const char *>> files{
            {10, ":/velmar/fonts/VelmarScreenArabic-Regular.ttf"},
            {10, ":/velmar/fonts/VelmarScreenArabic-Bold.ttf"},
            {11, ":/velmar/fonts/VelmarScreenArabic11-Bold.ttf"},
            {12, ":/velmar/fonts/VelmarScreenArabic12-Bold.ttf"}};
        for (const auto &[size, file] : files) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList names = QFontDatabase::applicationFontFamilies(id);
            if (id >= 0 && !names.isEmpty())
                found.insert(size, names.first());
        }
        return found;
    }();
    return families.value(pointSize, families.value(10, QStringLiteral("Noto Sans Arabic UI")));
}

QFont programFont()
{
    // Noto Sans Arabic UI with its clusters of dots set apart: at 10 pt (13 px)
    // the face's own dots lie a fifth of a pixel apart and the three dots of
    // پ چ ژ run into one blob, in bold most of all.
    QFont font(programFontFamily(10));
    font.setPointSize(10);
    // Full hinting puts every letter on whole pixels; the light hinting Qt
    // defaults to lets a letter fall between pixels and blurs its dots.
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
