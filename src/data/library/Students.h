#pragma once

#include <QString>

#include <optional>

class Connection;

// A borrower as the borrower editor shows it.
struct Student {
    QString studentId;
    QString name;
    std::optional<int> course;
    std::optional<int> level;
};

// The borrowers' writes, each in its own transaction with its rule re-checked inside it.
namespace Students {

enum class Outcome {
    Done,
    IdTaken, // another borrower already has the ID
    InUse,   // the borrower has loans, returned or not
};

// The borrower list, in name order.
QString listQuery();

std::optional<Student> load(Connection& connection, const QString& studentId);
bool exists(Connection& connection, const QString& studentId);
bool hasLoans(Connection& connection, const QString& studentId);

Outcome add(Connection& connection, const Student& student);
// A changed ID carries the borrower's loans along.
Outcome modify(Connection& connection, const QString& studentId, const Student& student);
// Any loan in the borrower's history, returned or not, keeps the borrower.
Outcome remove(Connection& connection, const QString& studentId);

} // namespace Students
