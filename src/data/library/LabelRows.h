#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Connection;

// What the book labels and library cards print, read from the library.
namespace LabelRows {

struct BookLabelRow {
    QString bookNo, title, author, category;
};

struct CardRow {
    QString studentId, name, course, level;
};

struct BookChoice {
    enum class Which { These, All, ArrivedSince };
    Which which = Which::All;
    QStringList bookNumbers; // These: in the order given; a number no book has is passed over
    QDate since;             // ArrivedSince: books that arrived on this day or later
    bool perCopy = false;    // each book as many times as its copies (Qty; at least once)
};

struct CardChoice {
    enum class Which { These, All, Course, Level };
    Which which = Which::All;
    QStringList studentIds; // These: in the order given
    QString name;           // Course, Level: its name
};

// All and ArrivedSince in book number order.
QList<BookLabelRow> books(Connection& connection, const BookChoice& choice);
// All, Course and Level by course, level and name, as a class hands them out.
QList<CardRow> cards(Connection& connection, const CardChoice& choice);
// The name the cards carry, from Library Setup; empty when none was given.
QString institutionName(Connection& connection);

} // namespace LabelRows
