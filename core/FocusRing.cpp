#include "FocusRing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleHintReturnMask>
#include <QStyleOption>

namespace core {

namespace {

// How far the ring reaches outside the control, and its width.
constexpr int kOutside = 1;
constexpr int kWidth = 3;

// The name of the application's style, under any proxy of the program's.
QString applicationStyleName()
{
    QStyle *style = QApplication::style();
    if (auto *proxy = qobject_cast<QProxyStyle *>(style))
        style = proxy->baseStyle();
    return style->name();
}

// The look of the ring alone: drawn above the control (so no neighbour or
// window edge hides it), as a band over the control's border.
class FocusRingStyle : public QProxyStyle
{
public:
    FocusRingStyle() : QProxyStyle(applicationStyleName()) {}

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return kOutside;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_FocusFrame_AboveWidget)
            return 1;
        if (hint == SH_FocusFrame_Mask && option) {
            if (auto *mask = qstyleoption_cast<QStyleHintReturnMask *>(returnData))
                mask->region = QRegion(option->rect) -
                               QRegion(option->rect.adjusted(kWidth, kWidth, -kWidth, -kWidth));
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_FocusFrame) {
            painter->fillRect(option->rect,
                              QApplication::palette().color(QPalette::Active, QPalette::Highlight));
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QPointer<QFocusFrame> g_ring;
QPointer<QStyle> g_style;

// The control as the user sees it: an editable combo or a spin box, not the
// line edit inside it.
QWidget *ringTarget(QWidget *focus)
{
    if (!focus || focus->isWindow() || focus->focusPolicy() == Qt::NoFocus)
        return nullptr;
    QWidget *parent = focus->parentWidget();
    if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent))
        return parent;
    return focus;
}

void follow(QWidget *focus)
{
    QWidget *target = ringTarget(focus);
    if (!g_ring) {
        if (!target)
            return;
        // The ring lives in the window of its control and goes with it.
        g_ring = new QFocusFrame;
        g_ring->setObjectName(QStringLiteral("qt_focus_ring"));
        g_ring->setStyle(g_style);
    }
    g_ring->setWidget(target);
}

} // namespace

void installFocusRing()
{
    if (g_style || !qApp)
        return;
    g_style = new FocusRingStyle;
    g_style->setParent(qApp);
    QObject::connect(qApp, &QApplication::focusChanged, qApp,
                     [](QWidget *, QWidget *now) { follow(now); });
    follow(QApplication::focusWidget());
}

QWidget *focusRingTarget()
{
    return g_ring && g_ring->isVisible() ? g_ring->widget() : nullptr;
}

} // namespace core
