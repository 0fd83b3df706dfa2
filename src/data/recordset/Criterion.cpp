/*
 * Hand-written readers for the filter and sort texts of the screens. Criterion::parse reads a
 * column, a comparison and then the rest of the text as the value, skipping spaces between them.
 * Each reader returns the position after what it took, or -1. parseSortOrder splits the text on
 * commas and reads a column and an optional direction from each part. Both functions throw
 * DbError::invalidCriterion with the whole text at the first thing they cannot read.
 */
#include "data/recordset/Criterion.h"

#include "data/engine/DbError.h"

#include <QList>

namespace {

// A column name: [Any Name] or a run of letters, digits, _ / and -.
int readColumn(const QString& text, int pos, QString& column)
{
    // A bracketed name is taken as it stands up to the first ], with spaces and dots included, and
    // no table prefix is stripped from it.
    if (pos < text.size() && text[pos] == QLatin1Char('[')) {
        const int close = text.indexOf(QLatin1Char(']'), pos + 1);
        if (close < 0)
            return -1;
        column = text.mid(pos + 1, close - pos - 1);
        return close + 1;
    }
    // A bare name may also hold dots. It ends at the first other character, which can leave an
    // empty name for the caller to refuse.
    const int start = pos;
    while (pos < text.size() && (text[pos].isLetterOrNumber() || text[pos] == QLatin1Char('_') ||
                                 text[pos] == QLatin1Char('/') || text[pos] == QLatin1Char('-') ||
                                 text[pos] == QLatin1Char('.')))
        ++pos;
    column = text.mid(start, pos - start);
    // qryBook.BookTitle names the column BookTitle.
    const int dot = column.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        column = column.mid(dot + 1);
    return pos;
}

int skipSpaces(const QString& text, int pos)
{
    while (pos < text.size() && text[pos].isSpace())
        ++pos;
    return pos;
}

// The comparison at `pos`: the position after it, or -1 when there is none.
int readOp(const QString& text, int pos, Criterion::Op& op)
{
    using Op = Criterion::Op;
    const QStringView rest = QStringView(text).mid(pos);
    struct OpText {
        const char* text;
        Op op;
    };
    // The two-character comparisons come first. Tried the other way round, <= would match < and
    // leave = at the front of the value.
    static const OpText ops[] = {{"<>", Op::NotEqual},     {"<=", Op::LessEqual},
                                 {">=", Op::GreaterEqual}, {"=", Op::Equal},
                                 {"<", Op::Less},          {">", Op::Greater}};
    for (const OpText& candidate : ops) {
        const QLatin1String opText(candidate.text);
        if (rest.startsWith(opText)) {
            op = candidate.op;
            return pos + int(opText.size());
        }
    }
    // like matches in any letter case and must be followed by a space, so "Col likeX", or a like
    // with nothing after it, is not a comparison.
    if (rest.startsWith(QLatin1String("like"), Qt::CaseInsensitive) && rest.size() > 4 &&
        rest[4].isSpace()) {
        op = Op::Like;
        return pos + 4;
    }
    return -1;
}

// The value after the comparison, its form told by its quotes or # marks; false for an
// unclosed quote.
bool readValue(QString value, Criterion& c)
{
    using Form = Criterion::ValueForm;
    const bool like = c.op == Criterion::Op::Like;
    // Both ends must be quotes: 'O''Brien' gives O'Brien.
    if (value.size() >= 2 && value.startsWith(QLatin1Char('\'')) &&
        value.endsWith(QLatin1Char('\''))) {
        c.form = Form::Quoted;
        value = value.mid(1, value.size() - 2);
        // Inside quotes a doubled quote stands for one.
        value.replace(QLatin1String("''"), QLatin1String("'"));
    } else if (value.size() >= 2 && value.startsWith(QLatin1Char('#')) &&
               value.endsWith(QLatin1Char('#'))) {
        c.form = Form::Date;
        value = value.mid(1, value.size() - 2);
    } else if (value.startsWith(QLatin1Char('\'')) && !like) {
        return false;
    } else if (!like) {
        // parse has already skipped the leading spaces, so this removes only the trailing ones.
        // After like, a bare value keeps its trailing spaces.
        value = value.trimmed();
    }

    // Only one asterisk at each end is taken, after any quotes are removed. like '*Tol*' and like
    // *Tol* both give Tol with anyPrefix and anySuffix set, while a date after like keeps its
    // asterisks.
    if (like && c.form != Form::Date) {
        if (value.startsWith(QLatin1Char('*'))) {
            c.anyPrefix = true;
            value.remove(0, 1);
        }
        if (value.endsWith(QLatin1Char('*'))) {
            c.anySuffix = true;
            value.chop(1);
        }
    }
    c.value = value;
    return true;
}

} // namespace

Criterion Criterion::parse(const QString& text)
{
    Criterion c;
    int pos = skipSpaces(text, 0);
    pos = readColumn(text, pos, c.column);
    // Rejects [ ] and a name made only of spaces, as well as an unclosed bracket.
    if (pos < 0 || c.column.trimmed().isEmpty())
        throw DbError::invalidCriterion(text);
    pos = readOp(text, skipSpaces(text, pos), c.op);
    if (pos < 0)
        throw DbError::invalidCriterion(text);
    pos = skipSpaces(text, pos);
    // Only like may have nothing after it. "Col like " with its trailing space gives an empty
    // value.
    if (pos >= text.size() && c.op != Op::Like)
        throw DbError::invalidCriterion(text);
    if (!readValue(text.mid(pos), c))
        throw DbError::invalidCriterion(text);
    return c;
}

QList<SortKey> parseSortOrder(const QString& text)
{
    QList<SortKey> keys;
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString& part : parts) {
        const QString item = part.trimmed();
        // An empty part, whether from empty text or from a doubled or trailing comma, is an error
        // and is not skipped.
        if (item.isEmpty())
            throw DbError::invalidCriterion(text);
        SortKey key;
        int pos = readColumn(item, 0, key.column);
        if (pos < 0 || key.column.isEmpty())
            throw DbError::invalidCriterion(text);
        // What follows the column decides the order: nothing, or Asc in any letter case, is
        // ascending, Desc is descending, and anything else is an error.
        const QString direction = item.mid(pos).trimmed();
        if (direction.isEmpty() ||
            direction.compare(QLatin1String("Asc"), Qt::CaseInsensitive) == 0)
            key.descending = false;
        else if (direction.compare(QLatin1String("Desc"), Qt::CaseInsensitive) == 0)
            key.descending = true;
        else
            throw DbError::invalidCriterion(text);
        keys.append(key);
    }
    return keys;
}
