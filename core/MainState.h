#pragma once

#include "Error.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

namespace core {

// Rules of the login and main windows, without widgets.

// The three states the main window's payer reload can find (and a failed query).
enum class PayerState { Present, NoPayer, Mismatch, Failed };

struct MainPayerInfo
{
    PayerState state = PayerState::NoPayer;
    int rows = 0;
    QString tfn;       // trimmed
    QString codeShobe; // trimmed
    QString payerLine; // status bar panel 2
    bool shobeNameEmpty = false;
    platform::Error error; // Mismatch and Failed
};

// Runs the payer query (with the descriptions of its three type codes) on a
// connection of its own; never throws.
MainPayerInfo LoadMainPayer();

// Panel 2: Name, " ", Family, " - شعبه ", ShobeName.
QString PayerStatusLine(const QString &name, const QString &family, const QString &shobeName);

// "کاربر : " + full name (panel 4); the tax authority's name (panel 5).
QString UserPanelText(const QString &fullName);
QString AuthorityPanelText();

// The window caption of the login header and the main window.
QString MainCaption(const QString &version);
// Caption of the hidden structure-upgrade menu item.
QString UpgradeItemCaption(const QString &version);
// Question of the hidden structure-upgrade menu item.
QString UpgradeQuestion(const QString &version);

// The once-per-version offer: due when the setting differs from version (a
// missing setting reads "1"); RecordVersionRun writes version to it.
bool VersionOfferDue(const QString &version);
void RecordVersionRun(const QString &version);

// Today's long Solar Hijri date (weekday, day, month name, year).
QString TodayLongDate();

// The login's screen check: the warning text for a screen below 1024 x 768
// pixels, empty otherwise. Height comes first in the text.
QString ScreenWarningText(int width, int height);
// The screen size the check reads; tests put a size of their own.
QSize ScreenSize();
void setScreenSizeProvider(std::function<QSize()> provider);

// The main window's layout in twips, from its client size and the status bar's
// height; a size a rule does not set keeps its value in previous. A width that
// would come out negative is 0.
struct MainLayout
{
    QRect background;
    QRect buttons;
};
MainLayout ComputeMainLayout(const QRect &window, int statusBarHeight,
                             const MainLayout &previous = {});
inline constexpr int kTwipsPerPixel = 15;

} // namespace core
