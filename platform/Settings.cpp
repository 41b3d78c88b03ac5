/*
 * Reads and writes one string setting per call, opening a fresh QSettings each time: the
 * platform's native per-user store under the organisation name, or an INI file once a test has
 * named one.
 */
#include "Settings.h"

#include <QSettings>
#include <memory>

namespace platform {

namespace {
// Empty means the native store; once setSettingsFile gives a path, every later call opens that
// file instead.
QString g_file;

std::unique_ptr<QSettings> open(const QString &appName)
{
    if (!g_file.isEmpty())
        return std::make_unique<QSettings>(g_file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("RegZELClient"), appName);
}

// With a file set, keyOf("App", "Sec", "Key") gives "App/Sec/Key"; in the native store it gives
// "Sec/Key", since the application name already picks the store.
QString keyOf(const QString &appName, const QString &section, const QString &key)
{
    // In a test file all applications share one file; keep them apart.
    return (g_file.isEmpty() ? QString() : appName + '/') + section + '/' + key;
}
} // namespace

QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue)
{
    auto s = open(appName);
    return s->value(keyOf(appName, section, key), defaultValue).toString();
}

void SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &value)
{
    auto s = open(appName);
    s->setValue(keyOf(appName, section, key), value);
    // sync writes the value out before returning, so a later GetSetting, which opens its own
    // QSettings, reads it.
    s->sync();
}

void setSettingsFile(const QString &path) { g_file = path; }

} // namespace platform
