#pragma once

#include <functional>
#include <span>

class Connection;

// The tables and saved queries of MasterFile.mdb, and the steps that bring an older file up
// to date. PRAGMA user_version holds the version a file is at.
namespace Schema {

constexpr int Version = 8;
// PRAGMA application_id of a library file from version 3 on ("OSTS").
constexpr int ApplicationId = 0x4F535453;

// Told the step that runs (1-based) and how many this upgrade takes; called at a step's start
// and often while its statements run. It must not throw: it runs inside the engine.
using Progress = std::function<void(int step, int steps)>;

// Creates every table, index and view in an empty database, in one transaction.
void create(Connection& connection);
// The same, but as a file of that older version (1 to Version) holds them; for tests.
void createAt(Connection& connection, int version);

// The statements of a step that both engines run as written (indexes and saved queries).
std::span<const char* const> sharedStep(int version);

// The version a database's tables are at; 0 for one that is no library's.
int storedVersion(Connection& connection);

// The version of a database this program can bring up to date. Throws DbError for one that
// is no library (no version, or another program's mark) or one of a newer program.
int readableVersion(Connection& connection);

// Brings an opened library file up to Version, one transaction per step. A file already
// there is only read. Throws DbError for a file of a newer program or one that is no
// library file, leaving it as it is.
void upgrade(Connection& connection, const Progress& progress = {});

} // namespace Schema
