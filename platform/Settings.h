#pragma once

#include <QString>

namespace platform {

// The per-user settings store, read and written by application, section and key
// (Visual Basic GetSetting / SaveSetting). Backed by QSettings under the
// organisation "RegZELClient".
QString GetSetting(const QString &appName, const QString &section, const QString &key,
                   const QString &defaultValue = QString());
void SaveSetting(const QString &appName, const QString &section, const QString &key,
                 const QString &value);

// Tests keep their settings in a file of their own.
void setSettingsFile(const QString &path);

} // namespace platform
