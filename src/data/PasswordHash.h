#pragma once

#include <QString>

// Librarian passwords are kept only as Argon2id hashes (libsodium's crypto_pwhash_str).
namespace PasswordHash {

QString hash(const QString& password);
bool verify(const QString& storedHash, const QString& password);

} // namespace PasswordHash
