#pragma once

#include "data/engine/Query.h"

#include <QDate>

// The sources of the printed reports.
namespace ReportQueries {

Query allBooks(); // in title order
// The books whose titles begin with one of the letters, whatever their case; in title order.
Query booksByFirstLetter(const QString& letters);
Query inventory();
Query borrowers(); // by course, then name
// Loans out that are due on the day; the day part only, so a due date stored with a time of
// day still counts.
Query dueOn(const QDate& day);
Query borrowedBetween(const QDate& from, const QDate& to);
Query returnedBetween(const QDate& from, const QDate& to);
Query finesBetween(const QDate& from, const QDate& to); // returned loans with a fine

} // namespace ReportQueries
