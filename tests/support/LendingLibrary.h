#pragma once

#include "TestDatabase.h"

// A desk's small library: three books (B-1 "Alpha" with two copies, B-2 "Beta" with one and
// B-3 "Gamma" with three), two students (S-1 Ana, S-2 Ben) and two loans out: a copy of
// Gamma to Ana, due 2026-12-12, and the only Beta to Ben, due a week before.
struct LendingLibrary {
    TestDatabase db;
    qint64 dueToday = 0;
    qint64 overdue = 0;

    LendingLibrary()
    {
        db.addLists();
        db.addBook(QStringLiteral("B-1"), QStringLiteral("Alpha"), 1, 2);
        db.addBook(QStringLiteral("B-2"), QStringLiteral("Beta"), 1, 1);
        db.addBook(QStringLiteral("B-3"), QStringLiteral("Gamma"), 1, 3);
        db.addStudent(QStringLiteral("S-1"), QStringLiteral("Ana"));
        db.addStudent(QStringLiteral("S-2"), QStringLiteral("Ben"));
        dueToday = db.addLoan(QStringLiteral("B-3"), QStringLiteral("S-1"),
                              QStringLiteral("2026-12-05"), QStringLiteral("2026-12-12"));
        overdue = db.addLoan(QStringLiteral("B-2"), QStringLiteral("S-2"),
                             QStringLiteral("2026-11-28"), QStringLiteral("2026-12-05"));
    }
};
