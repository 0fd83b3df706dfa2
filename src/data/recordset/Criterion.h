#pragma once

#include <QString>

// One comparison of a column with a value, as the screens write them:
//   Col = 'text'   Col = 12   Col like *text*   Col like text   Col like #10/23/1985#
// Only a leading and a trailing asterisk are wildcards; every other character, quotes,
// % and _ included, stands for itself.
struct Criterion {
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, Like };
    enum class ValueForm { Quoted, Bare, Date };

    QString column;
    Op op = Op::Equal;
    ValueForm form = ValueForm::Bare;
    QString value;          // without quotes, # marks and (for like) the outer asterisks
    bool anyPrefix = false; // like *...
    bool anySuffix = false; // like ...*

    // Throws DbError::invalidCriterion when the text is not of one of the forms above.
    static Criterion parse(const QString& text);
};

// "Col Asc" / "Col Desc" (several joined by commas).
struct SortKey {
    QString column;
    bool descending = false;
};
QList<SortKey> parseSortOrder(const QString& text);
