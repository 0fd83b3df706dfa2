#pragma once

class Connection;

// The tables and saved queries of MasterFile.mdb.
namespace Schema {

constexpr int Version = 1; // PRAGMA user_version

// Creates every table, index and view in an empty database, in one transaction.
void create(Connection& connection);

} // namespace Schema
