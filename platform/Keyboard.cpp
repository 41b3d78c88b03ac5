/*
 * Switches the X11 keyboard between its US and Persian groups on request, and records each request
 * and whether it took effect. requestKeyboardLayout stores the request, then on an xcb build asks
 * lockGroup, which reads the XKB symbols name, finds both groups with xkbLayoutGroups and locks
 * the target group. gLast and gApplied are the shared state that tests read back, and
 * resetKeyboardRequests clears them.
 */
#include "Keyboard.h"

#include <QGuiApplication>
#include <QString>
#include <QStringList>

#if defined(VELMAR_HAVE_X11) && QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#undef None // clashes with KeyboardRequest::None
#define VELMAR_XKB 1
#endif

namespace platform {

namespace {

KeyboardRequest gLast = KeyboardRequest::None;
bool gApplied = false;

#ifdef VELMAR_XKB
bool lockGroup(KeyboardRequest request)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *dpy = x11 ? x11->display() : nullptr;
    if (!dpy)
        return false;
    XkbDescPtr desc = XkbAllocKeyboard();
    if (!desc)
        return false;
    QString symbols;
    if (XkbGetNames(dpy, XkbSymbolsNameMask, desc) == Success && desc->names &&
        desc->names->symbols) {
        if (char *name = XGetAtomName(dpy, desc->names->symbols)) {
            symbols = QString::fromLatin1(name);
            XFree(name);
        }
    }
    XkbFreeKeyboard(desc, 0, 1);
    int us, ir;
    xkbLayoutGroups(symbols, &us, &ir);
    if (us < 0 || ir < 0)
        return false;
    XkbStateRec state;
    if (XkbGetState(dpy, XkbUseCoreKbd, &state) != Success)
        return false;
    const int current = state.group;
    // A Persian request moves from the US group to the ir group, and an English request moves the
    // other way.
    const int from = request == KeyboardRequest::Persian ? us : ir;
    const int to = request == KeyboardRequest::Persian ? ir : us;
    // If the keyboard is already on the target group, or on some third group, nothing is locked
    // and the request counts as not applied.
    if (current != from)
        return false;
    XkbLockGroup(dpy, XkbUseCoreKbd, static_cast<unsigned>(to));
    XFlush(dpy);
    return true;
}
#endif

} // namespace

void xkbLayoutGroups(const QString &symbols, int *us, int *ir)
{
    *us = *ir = -1;
    bool firstLayout = true;
    for (const QString &raw : symbols.split(QLatin1Char('+'))) {
        QString token = raw.trimmed();
        int group = -1;
        if (const qsizetype colon = token.indexOf(QLatin1Char(':')); colon >= 0) {
            // The ":n" suffix counts groups from 1, so "ir:2" gives group 1.
            group = token.mid(colon + 1).toInt() - 1;
            token = token.left(colon);
        }
        const QString layout = token.section(QLatin1Char('('), 0, 0);
        if (layout == QLatin1String("pc") || layout.isEmpty())
            continue;
        if (group < 0) {
            // Only the first unnumbered layout is group 0. For example, "pc+us+ir:2+inet(evdev)"
            // gives us=0 and ir=1, while pc and inet are skipped.
            if (!firstLayout)
                continue; // inet(evdev), group(...) and the like
            group = 0;
        }
        firstLayout = false;
        // The first occurrence of each layout wins.
        if (layout == QLatin1String("us") && *us < 0)
            *us = group;
        else if (layout == QLatin1String("ir") && *ir < 0)
            *ir = group;
    }
}

void requestKeyboardLayout(KeyboardRequest request)
{
    gLast = request;
    // This is cleared before any attempt, so a failed lock or a non-X11 run leaves it false.
    gApplied = false;
#ifdef VELMAR_XKB
    if (request != KeyboardRequest::None)
        gApplied = lockGroup(request);
#endif
}

KeyboardRequest lastKeyboardRequest()
{
    return gLast;
}
bool lastKeyboardRequestApplied()
{
    return gApplied;
}

void resetKeyboardRequests()
{
    gLast = KeyboardRequest::None;
    gApplied = false;
}

} // namespace platform
