#pragma once

#include "TestDatabase.h"

#include "DemoLibrary.h"
#include "data/library/Circulation.h"
#include "data/library/Globals.h"

#include <QDate>
#include <QList>

// A demo library lent out as of `today`, under rules that give its overdue loans different
// fines: grace days, a rate with cents, and a cap that the longest overdue reach. For the
// tests that link the demo library.
struct OverdueLibrary {
    struct Loan {
        qint64 sort = 0;
        QString bookNo;
        QString studentId;
        QString course; // empty when the borrower has none
        QString level;
        int daysLate = 0;
        double fine = 0; // as the rules suggest it
    };

    TestDatabase db;
    Circulation::Rules rules;
    QDate today;

    explicit OverdueLibrary(const QDate& day)
        : today(day)
    {
        DemoOptions options;
        options.books = 400;
        options.today = today;
        DemoLibrary::fill(db.connection(), options);
        rules.finePerDay = 0.75;
        rules.graceDays = 2;
        rules.fineCap = 20;
        Circulation::save(db.connection(), rules);
    }

    // The loans out whose due day has passed, read from the tables themselves, by key.
    QList<Loan> overdue() const
    {
        QList<Loan> loans;
        Statement rows(db_connection,
                       QStringLiteral("SELECT br.Sort, br.BookNo, br.StudentID, co.CourseName, "
                                      "lv.LevelName, br.DateDue FROM tblBarrowed br "
                                      "JOIN tblStudent s ON s.StudentID = br.StudentID "
                                      "LEFT JOIN tblCourse co ON co.[Index] = s.Course "
                                      "LEFT JOIN tblLevel lv ON lv.[Index] = s.Level "
                                      "WHERE br.Returned = 0 AND br.DateDue < ? ORDER BY br.Sort"),
                       {today.toString(Qt::ISODate)});
        while (rows.step()) {
            Loan loan{rows.value(0).toLongLong(), rows.value(1).toString(),
                      rows.value(2).toString(), rows.value(3).toString(), rows.value(4).toString()};
            loan.daysLate = int(rows.value(5).toDate().daysTo(today));
            loan.fine = Circulation::suggestedFine(rules, loan.daysLate);
            loans.append(loan);
        }
        return loans;
    }
};
