#pragma once

#include <QString>

#include <optional>

class Connection;

// A librarian's account as the librarian editor shows it; the password is never read back.
struct Librarian {
    QString librarianId;
    QString name;
    QString contactNo;
    QString address;
    QString city;
    QString state;
    std::optional<qint64> zipCode;
    QString userName;
    bool admin = false;
};

// The accounts' writes, each in its own transaction with its rules re-checked inside it.
namespace Librarians {

enum class Outcome {
    Done,
    IdTaken,           // another account already has the ID
    OnlyAdministrator, // the change would leave the library without an administrator
    OwnAccount,        // the account in use cannot be deleted
};

// What the log-in needs of the account with a user name.
struct Account {
    QString librarianId;
    QString passwordHash;
    bool admin = false;
};
// The first account in table order with the user name (compared as the table's column does).
std::optional<Account> findByUserName(Connection& connection, const QString& userName);

// The librarian list, in name order.
QString listQuery();

std::optional<Librarian> load(Connection& connection, const QString& librarianId);
bool exists(Connection& connection, const QString& librarianId);
// Reads every account, so that a damaged page or a missing table shows before the log-in asks
// for a name; throws DbError then.
void checkReadable(Connection& connection);
int administratorCount(Connection& connection);

// `passwordHash` is stored as given; an empty one when modifying keeps the current password.
Outcome add(Connection& connection, const Librarian& librarian, const QString& passwordHash);
Outcome modify(Connection& connection, const QString& librarianId, const Librarian& librarian,
               const QString& passwordHash);
Outcome remove(Connection& connection, const QString& librarianId, const QString& ownId);

} // namespace Librarians
