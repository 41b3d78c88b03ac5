#pragma once

#include <QString>

namespace platform {

// Salted password hashes (libsodium's crypto_pwhash_str).
QString hashPassword(const QString &password);
// True when stored is a hash of password.
bool verifyPassword(const QString &stored, const QString &password);
// True when stored is a hash this module wrote (not a plain password of an older file).
bool isPasswordHash(const QString &stored);

} // namespace platform
