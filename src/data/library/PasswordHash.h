#pragma once

#include <QString>

// Librarian passwords are kept only as Argon2id hashes (libsodium's crypto_pwhash_str).
namespace PasswordHash {

QString hash(const QString& password);
bool verify(const QString& storedHash, const QString& password);

// For test programs only, called once before any hashing: new hashes take libsodium's
// least work and memory, so fixtures that add librarians stay quick. The program never
// calls it. verify() reads the cost from each stored hash, so it accepts either kind.
void useMinimumCostForTests();

} // namespace PasswordHash
