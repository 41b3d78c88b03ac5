/*
 * Hashes and checks passwords with libsodium's crypto_pwhash_str; hashing and verifying first
 * initialise libsodium once, throwing if that failed, and verification rejects stored values
 * lacking the argon2 prefix.
 */
#include "Password.h"

#include "Error.h"

#include <sodium.h>

namespace platform {

namespace {
void ensureSodium()
{
    // The function-local static runs sodium_init only on the first call; later calls reuse its
    // result.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw Exception(kErrGeneral, QStringLiteral("libsodium could not be initialised"));
}
} // namespace

QString hashPassword(const QString &password)
{
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), quint64(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw Exception(kErrGeneral, QStringLiteral("out of memory while hashing a password"));
    // The hash string is ASCII and NUL-terminated, so Latin-1 decoding reads it whole.
    return QString::fromLatin1(out);
}

bool isPasswordHash(const QString &stored) { return stored.startsWith(QStringLiteral("$argon2")); }

bool verifyPassword(const QString &stored, const QString &password)
{
    if (!isPasswordHash(stored))
        return false;
    ensureSodium();
    const QByteArray h = stored.toLatin1();
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), quint64(pw.size())) == 0;
}

} // namespace platform
