#pragma once

#include <QString>

#include <span>

// The library's tables and views on a PostgreSQL server: the same names, keys and rules as
// the file's (Schema), step by step.
namespace ServerSchema {

// The statements of its own that take a server database from version - 1 to version, before
// those both engines share (Schema::sharedStep).
std::span<const char* const> step(int version);

// A name as the program writes it (BookNo), for one the server gives back folded (bookno).
QString spelling(const QString& name);

} // namespace ServerSchema
