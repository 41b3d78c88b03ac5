/*
 * Keeps two function-local static tables keyed by window name: the registered factories and the
 * dialogs already built. The dialogs are held through QPointer, so one that was deleted reads as
 * null and is rebuilt on the next windowInstance() call.
 */
#include "Windows.h"

#include "Ui.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

namespace core {

namespace {
QHash<QString, WindowFactory> &factories()
{
    static QHash<QString, WindowFactory> f;
    return f;
}
QHash<QString, QPointer<QDialog>> &instances()
{
    static QHash<QString, QPointer<QDialog>> i;
    return i;
}
} // namespace

void registerWindow(const QString &name, WindowFactory factory)
{
    factories().insert(name, std::move(factory));
}

bool windowRegistered(const QString &name) { return factories().contains(name); }

QDialog *windowInstance(const QString &name)
{
    auto &inst = instances();
    // A QPointer to a destroyed dialog yields null here, so the factory runs again.
    if (QDialog *d = inst.value(name))
        return d;
    const auto f = factories().value(name);
    if (!f)
        return nullptr;
    QDialog *d = f();
    // A name the factory set itself wins; only an unnamed dialog takes the registry key.
    if (d && d->objectName().isEmpty())
        d->setObjectName(name);
    inst.insert(name, d);
    return d;
}

QDialog *existingWindow(const QString &name) { return instances().value(name); }

bool showWindow(const QString &name)
{
    QDialog *d = windowInstance(name);
    if (!d)
        return false;
    platform::ShowModal(d);
    return true;
}

void resetWindows()
{
    for (auto &p : instances())
        delete p.data();
    instances().clear();
}

} // namespace core
