/*
 * Holds the widget-free rules of the login and main windows: reading the main payer into a
 * MainPayerInfo, composing caption and status-bar texts from text constants, the once-per-version
 * offer kept in settings, the screen-size check and the main window's layout arithmetic.
 * LoadMainPayer opens a connection of its own and turns a platform::Exception into a state, so
 * callers get a result rather than a throw. ScreenSize reads a provider kept in file scope, so
 * tests can replace the screen. ComputeMainLayout starts from the previous layout, so a size no
 * rule sets keeps its old value.
 */
#include "MainState.h"

#include "CodingHelpers.h"
#include "CoreTexts.h"
#include "Db.h"
#include "Settings.h"
#include "ShamsiDate.h"
#include "State.h"

#include <QGuiApplication>
#include <QScreen>

namespace core {

namespace {
// Set by setScreenSizeProvider; while it is empty, ScreenSize asks the primary screen.
std::function<QSize()> g_screenSize;

} // namespace

MainPayerInfo LoadMainPayer()
{
    MainPayerInfo info;
    try {
        platform::Connection c(gConnStr);
        const auto rows = c.select(kPayerQuery1 + kPayerQuery2);
        // Counts every returned row, but only the first one is read below.
        info.rows = int(rows.size());
        if (rows.isEmpty()) {
            info.state = PayerState::NoPayer;
            return info;
        }
        const auto &r = rows.first();
        info.state = PayerState::Present;
        const QVariant shobeName = r.value("ShobeName");
        // A Null ShobeName and an empty one both count as empty; the payer line then ends in empty
        // text.
        info.shobeNameEmpty = shobeName.isNull() || shobeName.toString().isEmpty();
        info.payerLine = PayerStatusLine(r.value("Name").toString(), r.value("Family").toString(),
                                         shobeName.toString());
        info.tfn = TrimOrEmpty(r.value("TFN"));
        info.codeShobe = TrimOrEmpty(r.value("CodeShobe"));
    } catch (const platform::Exception &e) {
        info.error = e.error();
        // Only a missing-column error means the table does not match the query; any other database
        // failure is Failed, and both keep the error.
        info.state =
            e.number() == platform::kErrNoSuchColumn ? PayerState::Mismatch : PayerState::Failed;
    }
    return info;
}

QString PayerStatusLine(const QString &name, const QString &family, const QString &shobeName)
{
    return name + QLatin1Char(' ') + family + kPanelShobe + shobeName;
}

QString UserPanelText(const QString &fullName)
{
    return kPanelUser + fullName;
}
QString AuthorityPanelText()
{
    return kPanelAuthority;
}

QString MainCaption(const QString &version)
{
    return kLoginHeader + version;
}
QString UpgradeItemCaption(const QString &version)
{
    return kUpgradeItemPrefix + version;
}

QString UpgradeQuestion(const QString &version)
{
    return kMsgUpgrade1 + version + kMsgUpgrade2 + QStringLiteral("\r\n") + kMsgUpgrade3;
}

bool VersionOfferDue(const QString &version)
{
    // A missing setting reads "1", so any other version is due on its first run.
    return platform::GetSetting(kSettingsApp, QStringLiteral("PrevSoftVersion"),
                                QStringLiteral("PrevSoftVersionKey"),
                                QStringLiteral("1")) != version;
}

void RecordVersionRun(const QString &version)
{
    platform::SaveSetting(kSettingsApp, QStringLiteral("PrevSoftVersion"),
                          QStringLiteral("PrevSoftVersionKey"), version);
}

QString TodayLongDate()
{
    return ShamsiDateText(QDate::currentDate(), false).trimmed();
}

QString ScreenWarningText(int width, int height)
{
    // For example, 1024 x 768 passes, and 1280 x 720 fails on its height alone.
    if (height >= 768 && width >= 1024)
        return QString();
    return kScreenWarning1 + QString::number(height) + QLatin1Char('*') + QString::number(width) +
           kScreenWarning2 + QStringLiteral("\r\n") + kScreenWarning3 + QStringLiteral("\r\n") +
           kScreenWarning4;
}

QSize ScreenSize()
{
    if (g_screenSize)
        return g_screenSize();
    if (const QScreen *s = QGuiApplication::primaryScreen())
        return s->size();
    return {};
}

void setScreenSizeProvider(std::function<QSize()> provider)
{
    g_screenSize = std::move(provider);
}

MainLayout ComputeMainLayout(const QRect &window, int statusBarHeight, const MainLayout &previous)
{
    MainLayout l = previous;
    const int width = window.width();
    const int height = window.height();
    // For example, a window 9000 twips high with a 300 twip status bar gives 8520; a result of
    // zero or less uses the whole height.
    const int h = height - statusBarHeight - 180;
    l.background.setHeight(h > 0 ? h : height);
    l.background.moveTopLeft(window.topLeft());
    // For example, width 3000 gives a 150 twip background; width 2500 would give -350 and is held
    // at 0; width 2000 or less keeps the previous width.
    if (width - 2000 > 0)
        l.background.setWidth(std::max(0, width - 2850));
    l.buttons.setWidth(2800);
    // For example, width 3000 puts the buttons' left edge at 100; at 2100 or less the previous
    // left edge stays.
    if (width - 2100 > 0)
        l.buttons.moveLeft(width - 2900);
    // For example, height 1300 gives 110 twip tall buttons.
    if (height - 1200 > 0)
        l.buttons.setHeight(height - 1190);
    l.buttons.moveTop(window.top() + 130);
    return l;
}

} // namespace core
