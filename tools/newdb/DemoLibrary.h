#pragma once

#include <QDate>
#include <QString>

#include <functional>

class Connection;

// A realistic school library of any size, for trying the program and for the benchmarks.
struct DemoOptions {
    int books = 1000; // titles in tblBooks, 1 .. MaxBooks
    quint64 seed = 1; // the same seed and date give the same library
    QDate today = QDate::currentDate();
    QString librarianId = QStringLiteral("ADMIN-001"); // whose log-ins fill tblUsersLog
};

struct DemoCounts {
    int categories = 0;
    int courses = 0;
    int levels = 0;
    int books = 0;
    qint64 copies = 0; // sum of Qty
    int students = 0;
    int openLoans = 0;
    int returnedLoans = 0;
    int userLogs = 0;
};

namespace DemoLibrary {

constexpr int MaxBooks = 9'999'999; // book numbers have seven digits

int studentsFor(int books); // about one student per ten books, 50 .. 20,000

// Adds the lookup lists, books, students, loans and log-ins to a database that has the
// schema and no such rows yet, in one transaction. progress gets 0..100 as the rows go in.
DemoCounts fill(Connection& connection, const DemoOptions& options,
                const std::function<void(int percent)>& progress = {});

} // namespace DemoLibrary
