/*
 * Turns a password into a self-describing Argon2id string with libsodium, and checks a password
 * against such a string. Both functions start libsodium first. Hashing uses the work and memory
 * held in the file-level cost, which useMinimumCostForTests may lower. Verification takes its cost
 * from the stored string itself.
 */
#include "data/library/PasswordHash.h"

#include <QCoreApplication>

#include "data/engine/DbError.h"

#include <sodium.h>

#include <cstddef>

namespace PasswordHash {

namespace {

struct Cost {
    unsigned long long operations;
    std::size_t memory;
};
// Shared by every later hash() call and read at each call, so lowering it affects only hashes made
// afterwards.
Cost cost{crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};

void initialise()
{
    // The static local runs sodium_init once per process and keeps its result. A failed start
    // therefore throws on this call and on every later one.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw DbError(DbError::Kind::Database, -1,
                      QCoreApplication::translate("PasswordHash",
                                                  "The password library could not be started."));
}
} // namespace

QString hash(const QString& password)
{
    initialise();
    const QByteArray clear = password.toUtf8();
    // libsodium writes a NUL-terminated string of at most crypto_pwhash_STRBYTES bytes here,
    // including the terminator.
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, clear.constData(), quint64(clear.size()), cost.operations,
                              cost.memory, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw DbError(DbError::Kind::Database, -1,
                      QCoreApplication::translate("PasswordHash",
                                                  "Out of memory while protecting the password."));
    // The hash string is plain ASCII, so reading it as Latin-1 keeps every character.
    return QString::fromLatin1(out);
}

bool verify(const QString& storedHash, const QString& password)
{
    initialise();
    const QByteArray stored = storedHash.toLatin1();
    // A stored value must be non-empty and leave room for its terminator within
    // crypto_pwhash_STRBYTES. Anything else is refused before libsodium reads it.
    if (stored.isEmpty() || stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray clear = password.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), clear.constData(), quint64(clear.size())) ==
           0;
}

void useMinimumCostForTests()
{
    cost = {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

} // namespace PasswordHash
