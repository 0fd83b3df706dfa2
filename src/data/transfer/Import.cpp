/*
 * Imports the rows of a parsed CSV table into one target table: a row whose key is new is added, a
 * stored row that differs is updated. Run::go() matches columns to fields, then in one transaction
 * loads stored rows and lookup names, reads the values given for every row, and checks each row
 * into a list of Change records. Only when nothing blocks and nothing was cancelled does it create
 * missing categories, courses or levels, write the inserts and updates and commit. A dry run makes
 * the same checks under a read transaction and only counts. Problems gather in the Summary, and
 * blocked() decides from m_errors and m_rowErrors whether the whole import stops.
 */
#include "data/transfer/Import.h"

#include "data/engine/BatchInsert.h"
#include "data/engine/Connection.h"
#include "data/engine/Dialect.h"
#include "data/engine/DisplayFormat.h"
#include "data/library/FieldRules.h"
#include "data/library/Lookups.h"
#include "data/transfer/ImportTargets.h"
#include "data/transfer/Isbn.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Import {

namespace {

// The problems that name the kind of row, one whole sentence for each kind.
constexpr PerNoun notAField{QT_TRANSLATE_NOOP("Import", "%1 is not a field of the books."),
                            QT_TRANSLATE_NOOP("Import", "%1 is not a field of the students."),
                            QT_TRANSLATE_NOOP("Import", "%1 is not a field of the categorys."),
                            QT_TRANSLATE_NOOP("Import", "%1 is not a field of the courses."),
                            QT_TRANSLATE_NOOP("Import", "%1 is not a field of the levels.")};
// Each PerNoun holds one sentence per kind of row, picked by forNoun() with the target's noun; the
// short-list sentences below leave the books and students places null.
constexpr PerNoun eachOwn{
    QT_TRANSLATE_NOOP("Import", "%1 is each book's own; it cannot have one value for every row."),
    QT_TRANSLATE_NOOP("Import",
                      "%1 is each student's own; it cannot have one value for every row."),
    QT_TRANSLATE_NOOP("Import",
                      "%1 is each category's own; it cannot have one value for every row."),
    QT_TRANSLATE_NOOP("Import", "%1 is each course's own; it cannot have one value for every row."),
    QT_TRANSLATE_NOOP("Import", "%1 is each level's own; it cannot have one value for every row.")};
constexpr PerNoun neededForNew{QT_TRANSLATE_NOOP("Import", "%1 is needed for a new book."),
                               QT_TRANSLATE_NOOP("Import", "%1 is needed for a new student."),
                               QT_TRANSLATE_NOOP("Import", "%1 is needed for a new category."),
                               QT_TRANSLATE_NOOP("Import", "%1 is needed for a new course."),
                               QT_TRANSLATE_NOOP("Import", "%1 is needed for a new level.")};
constexpr PerNoun changedMeanwhile{
    QT_TRANSLATE_NOOP("Import", "The book changed at another desk during the import; import the "
                                "file again."),
    QT_TRANSLATE_NOOP("Import", "The student changed at another desk during the import; import "
                                "the file again."),
    QT_TRANSLATE_NOOP("Import", "The category changed at another desk during the import; import "
                                "the file again."),
    QT_TRANSLATE_NOOP("Import", "The course changed at another desk during the import; import "
                                "the file again."),
    QT_TRANSLATE_NOOP("Import", "The level changed at another desk during the import; import "
                                "the file again.")};
// Of the short lists only: %1 is how many (always more than one), %2 the name.
constexpr PerNoun namedAlike{
    nullptr, nullptr,
    QT_TRANSLATE_NOOP("Import", "%1 categorys are named %2; rename all but one of them first."),
    QT_TRANSLATE_NOOP("Import", "%1 courses are named %2; rename all but one of them first."),
    QT_TRANSLATE_NOOP("Import", "%1 levels are named %2; rename all but one of them first.")};
constexpr PerNoun noneNamed{
    nullptr, nullptr,
    QT_TRANSLATE_NOOP("Import", "There is no category named %1. Add it first, or let the import "
                                "add missing categories, courses and levels."),
    QT_TRANSLATE_NOOP("Import", "There is no course named %1. Add it first, or let the import "
                                "add missing categories, courses and levels."),
    QT_TRANSLATE_NOOP("Import", "There is no level named %1. Add it first, or let the import add "
                                "missing categories, courses and levels.")};
constexpr PerNoun nameTooLong{
    nullptr, nullptr,
    QT_TRANSLATE_NOOP("Import", "A category's name holds at most 255 characters."),
    QT_TRANSLATE_NOOP("Import", "A course's name holds at most 255 characters."),
    QT_TRANSLATE_NOOP("Import", "A level's name holds at most 255 characters.")};

// Keys and names compare as the engine compares them: ASCII letters without case.
QString folded(const QString& text)
{
    // Only A–Z fold, so "ABC" and "abc" share a key while "Ä" and "ä" stay apart.
    QString result = text;
    for (QChar& c : result)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    return result;
}

// A number as written in the file: plain (12.50, 1.5E+3), in the system's form, or grouped
// (1,234.50).
std::optional<double> number(const QString& text)
{
    bool ok = false;
    // Three tries in turn: the C form (12.50, 1.5E+3), the system locale (such as 12,50 where the
    // comma is its decimal mark), then the C form with grouping accepted.
    double value = QLocale::c().toDouble(text, &ok);
    if (!ok)
        value = QLocale::system().toDouble(text, &ok);
    if (!ok) {
        QLocale grouped = QLocale::c();
        // Resetting the options lets the C locale take ',' groups, as in 1,234.50, which the first
        // try refuses.
        grouped.setNumberOptions(QLocale::DefaultNumberOptions);
        value = grouped.toDouble(text, &ok);
    }
    // Infinities and NaN are refused with the unreadable text.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A whole number, also as a spreadsheet writes one (2008.0, 1.5E+3); nothing for a fraction.
std::optional<qint64> wholeNumber(const QString& text)
{
    const std::optional<double> value = number(text);
    // The 1e15 bound keeps the value well within the range a double holds exactly, so the cast
    // loses nothing. Example: "2008.0" gives 2008, "2008.5" gives nothing, "1.5E+3" gives 1500.
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e15)
        return std::nullopt;
    return qint64(*value);
}

// An amount as the file's locale writes it: a currency sign or code around it, its thousands
// grouped by ',' and its decimals after '.' (1,250.00) or, in a file of semicolons, the other
// way round (1.250,00). Why not, when it is not.
struct Amount {
    std::optional<double> value;
    QString why;
};

bool isCurrencyCode(const QString& word)
{
    return word.size() == 3 && std::all_of(word.cbegin(), word.cend(), [](QChar c) {
               return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
           });
}

Amount amount(const QString& text, bool decimalComma)
{
    bool simple = false;
    // The quick path serves comma files only; in a semicolon file '.' groups thousands, so even
    // 12.50 takes the longer path below.
    if (const double value = QLocale::c().toDouble(text, &simple);
        simple && !decimalComma && std::isfinite(value))
        return {value, {}}; // most cells: 12.50
    QString digits;
    QString word;
    // The added space closes a word at the end of the text. Any run of letters that is not three
    // capitals (EUR) refuses the amount with no reason, leaving the general price message;
    // currency signs and spaces are dropped and all else is kept. Example: "EUR 1,250.00" leaves
    // "1,250.00".
    for (const QChar c : QString(text + QLatin1Char(' '))) {
        if (c.isLetter()) {
            word += c;
            continue;
        }
        if (!word.isEmpty() && !isCurrencyCode(word))
            return {std::nullopt, {}};
        word.clear();
        if (c.category() != QChar::Symbol_Currency && !c.isSpace())
            digits += c;
    }
    const QChar point = decimalComma ? QLatin1Char(',') : QLatin1Char('.');
    const QChar group = decimalComma ? QLatin1Char('.') : QLatin1Char(',');
    // Example in a semicolon file: "12.50" has one '.', no ',' and two digits after it, so it is
    // read plain as 12.5; "1.250" has three digits after the '.', so it counts as grouped and
    // gives 1250.
    if (!digits.contains(group) ||
        (decimalComma && !digits.contains(point) && digits.count(group) == 1 &&
         digits.size() - digits.indexOf(group) != 4)) {
        // No grouping: the plain form (12.50 in either kind of file), or the system's.
        if (const std::optional<double> plain = number(digits))
            return {plain, {}};
        return {std::nullopt, {}};
    }
    const qsizetype pointAt = digits.lastIndexOf(point);
    const QString whole = digits.left(pointAt < 0 ? digits.size() : pointAt);
    // Example in a comma file: "1,250.00" splits its whole part into "1" and "250" and becomes
    // 1250.00; "12,50" splits into "12" and "50", whose second group is short, so the reason below
    // is given.
    const QStringList groups = whole.split(group);
    const bool wellGrouped = !groups.first().isEmpty() && groups.first().size() <= 3 &&
                             std::all_of(groups.cbegin() + 1, groups.cend(),
                                         [](const QString& g) { return g.size() == 3; });
    if (!wellGrouped)
        return {std::nullopt,
                QCoreApplication::translate(
                    "Import", "its thousands separators are out of place (this file writes "
                              "%1)")
                    .arg(decimalComma ? QStringLiteral("1.250,00") : QStringLiteral("1,250.00"))};
    QString plain = groups.join(QString());
    if (pointAt >= 0)
        plain += QLatin1Char('.') + digits.mid(pointAt + 1);
    bool ok = false;
    const double value = QLocale::c().toDouble(plain, &ok);
    if (!ok || !std::isfinite(value))
        return {std::nullopt, {}};
    return {value, {}};
}

// The entries of one short list by folded name: more than one where names repeat.
using NameIndex = QHash<QString, QList<int>>;

NameIndex loadNames(Connection& connection, Lookups::Kind kind)
{
    const Lookups::Table& t = Lookups::table(kind);
    Statement rows(connection, QStringLiteral("SELECT ") + Dialect::name(QStringLiteral("Index")) +
                                   QStringLiteral(", ") + t.nameColumn + QStringLiteral(" FROM ") +
                                   t.table);
    NameIndex names;
    // Every Index is kept under its folded name, so a list longer than one marks a name used more
    // than once.
    while (rows.step())
        names[folded(rows.value(1).toString())].append(rows.value(0).toInt());
    return names;
}

// A row of the table as it stands, for what an update changes.
struct Stored {
    int index = 0;        // a short list's entry
    QVariantList values;  // by the target's fields
    qint64 copiesOut = 0; // books
};

// A planned change: a field's new value, or null for a field the file leaves as it is. A
// lookup not yet made is named (a string) until the write makes it.
struct Change {
    // Index into the file's rows, as refuse() records it; line is the file's line for problems.
    int row = 0; // in the file
    int line = 0;
    bool adding = false;
    const Stored* stored = nullptr;
    QVariantList values;
};

class Run {
public:
    Run(Connection& connection, Target target, const CsvTable& file, const Options& options)
        : m_connection(connection)
        , m_target(target)
        , m_def(definition(target))
        , m_file(file)
        , m_options(options)
    {}

    Summary go();

private:
    Summary dryRun();
    void problem(int line, const QString& column, const QString& message,
                 Severity severity = Severity::Error)
    {
        m_summary.problems.append({line, column, severity, message});
        m_errors += severity == Severity::Error ? 1 : 0;
    }
    bool progress(int done)
    {
        // Checking and writing count one step per row each, so the total is twice the rows.
        // Example: 1000 rows report at 512, 1024, 1536 and 2000; a false answer from the callback
        // marks the import cancelled.
        const int total = int(m_file.rows.size()) * 2;
        if (!m_options.progress || (done % 512 != 0 && done != total))
            return true;
        if (m_options.progress(done, total))
            return true;
        m_summary.cancelled = true;
        return false;
    }
    int fieldIndex(const QString& name) const
    {
        for (qsizetype f = 0; f < m_def.fields.size(); ++f)
            if (m_def.fields[f].name == name)
                return int(f);
        return -1;
    }
    // A field as a header or a value for every row may name it.
    int fieldNamed(const QString& name) const
    {
        // The header matcher is run on a single name so that a value for every row accepts the
        // same spellings as a heading; with no field matched, value(0) gives an empty name.
        return fieldIndex(Import::matchColumns(m_target, {name}).fields.value(0));
    }
    bool matchColumns();
    bool readValuesForEveryRow();
    // Errors stop the whole import, unless rows may be skipped and each error is a row's.
    bool blocked() const { return m_errors > (m_options.skipInvalid ? m_rowErrors : 0); }
    void refuse(int row, int errors);
    void loadStored();
    void checkRows(); // each row against what is stored, until cancelled
    void check(int row);
    std::optional<QVariantList> converted(const CsvTable::Row& row);
    std::optional<QVariant> convert(const FieldDef& field, const QString& cell, int line,
                                    const QString& column);
    QVariant resolvedLookup(const FieldDef& field, const QString& name, int line,
                            const QString& column);
    bool matchStored(const QString& key, Change& change);
    bool compare(const Change& change, QVariantList& values);
    void queueLookups(const QVariantList& values);
    bool sameAsStored(const FieldDef& field, const QVariant& stored, const QVariant& value) const;
    void write();
    void createLookups();
    QString updateStatement() const;
    QVariant finalValue(const FieldDef& field, const QVariant& value);
    void update(const Change& change, QVariantList values, const QString& sql,
                std::unique_ptr<Statement>& statement);

    Connection& m_connection;
    Target m_target;
    const TargetDef& m_def;
    const CsvTable& m_file;
    const Options& m_options;
    Summary m_summary;

    QList<int> m_fieldOfColumn;            // the field each column fills, or -1
    QHash<QString, Stored> m_stored;       // books and students, by folded key
    QHash<QString, QList<Stored>> m_named; // a short list's entries, by folded name
    QHash<Lookups::Kind, NameIndex> m_lookups;
    QHash<Lookups::Kind, QHash<QString, QString>> m_toCreate; // folded name -> name as given
    QHash<Lookups::Kind, QHash<QString, int>> m_created;
    QHash<QString, int> m_lineOfKey;
    QList<Change> m_changes;
    QVariantList m_forEveryRow; // by field; null where no value is given
    int m_errors = 0;           // counted as they come: a file may hold a warning a row
    int m_rowErrors = 0;        // errors of refused rows, when rows may be skipped
};

bool Run::matchColumns()
{
    // Fields chosen by hand take the place of header matching and of its problems.
    QStringList fieldNames = m_options.columnFields;
    if (fieldNames.isEmpty()) {
        ColumnMatch match = Import::matchColumns(m_target, m_file.header, m_options.strict);
        fieldNames = match.fields;
        for (const Problem& p : match.problems)
            problem(m_file.headerLine, p.column, p.message, p.severity);
    }
    for (qsizetype c = 0; c < m_file.header.size(); ++c) {
        // Columns past the end of the list fill no field.
        const QString field = c < fieldNames.size() ? fieldNames[c] : QString();
        const int found = fieldIndex(field);
        // Matched by the header, a field is named once; chosen by hand, it may be twice.
        if (const qsizetype earlier = m_fieldOfColumn.indexOf(found); found >= 0 && earlier >= 0)
            problem(m_file.headerLine, m_file.header[c],
                    QCoreApplication::translate("Import", "Columns %1 and %2 both fill %3.")
                        .arg(quoted(m_file.header[earlier]), quoted(m_file.header[c]), field));
        m_fieldOfColumn.append(found);
    }
    // Field 0 is the key; warnings alone leave the result true, since only errors are counted.
    if (!m_fieldOfColumn.contains(0)) {
        const FieldDef& key = m_def.fields[0];
        problem(m_file.headerLine, {},
                QCoreApplication::translate(
                    "Import", "No column holds %1 (%2); each row needs it to be found or added.")
                    .arg(key.name, shownHeading(key)));
    }
    return m_errors == 0;
}

// The values given for every new row, read as cells are against what is stored; errors of the
// import as a whole.
bool Run::readValuesForEveryRow()
{
    // One slot per field, null where nothing is given, which the duplicate check below relies on.
    m_forEveryRow = QVariantList(m_def.fields.size());
    const QString label = QCoreApplication::translate("Import", "value for every row");
    for (const auto& [name, text] : m_options.valuesForEveryRow) {
        const int f = fieldNamed(name);
        if (f < 0) {
            problem(0, label, forNoun(notAField, m_def.noun).arg(quoted(name)));
        } else if (f == 0) {
            problem(0, label, forNoun(eachOwn, m_def.noun).arg(m_def.fields[0].name));
        } else if (!m_forEveryRow[f].isNull()) {
            problem(0, label,
                    QCoreApplication::translate("Import", "%1 is given more than one value.")
                        .arg(m_def.fields[f].name));
        } else if (text.trimmed().isEmpty()) {
            problem(0, label,
                    QCoreApplication::translate("Import", "%1 is given no value.")
                        .arg(m_def.fields[f].name));
        } else if (const std::optional<QVariant> value =
                       convert(m_def.fields[f], text.trimmed(), 0, m_def.fields[f].name)) {
            m_forEveryRow[f] = *value;
        }
    }
    // What the kind of file implies, where the librarian gave nothing.
    for (const auto& [name, text] : m_file.valuesForEveryRow)
        if (const int f = fieldNamed(name); f > 0 && m_forEveryRow[f].isNull())
            if (const std::optional<QVariant> value =
                    convert(m_def.fields[f], text, 0, m_def.fields[f].name))
                m_forEveryRow[f] = *value;
    return m_errors == 0;
}

void Run::loadStored()
{
    // One name index per lookup kind, shared by every field that names that kind.
    for (const FieldDef& field : m_def.fields)
        if (field.type == FieldType::Lookup && !m_lookups.contains(field.lookup))
            m_lookups.insert(field.lookup, loadNames(m_connection, field.lookup));

    QStringList columns;
    for (const FieldDef& field : m_def.fields)
        columns << field.name;
    // A short list's Index is read first, so its fields start at column 1.
    if (m_def.list)
        columns.prepend(Dialect::name(QStringLiteral("Index")));
    // The sum is read as the last column and kept as copiesOut for the quantity check in
    // compare().
    if (m_def.lendsCopies) // a copy kept for a reader is as much in use as one lent
        columns << QStringLiteral("Barrowed + Held");
    Statement rows(m_connection, QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
                                     QStringLiteral(" FROM ") + m_def.table);
    const int first = m_def.list ? 1 : 0;
    while (rows.step()) {
        Stored stored;
        if (m_def.list)
            stored.index = rows.value(0).toInt();
        for (qsizetype f = 0; f < m_def.fields.size(); ++f)
            stored.values.append(rows.value(first + int(f)));
        if (m_def.lendsCopies)
            stored.copiesOut = rows.value(int(columns.size()) - 1).toLongLong();
        // A short list keeps every entry under a name so repeats can be reported; for other
        // targets insert() keeps one stored row per folded key.
        const QString key = folded(stored.values[0].toString());
        if (m_def.list)
            m_named[key].append(stored);
        else
            m_stored.insert(key, stored);
    }
}

std::optional<QVariant> Run::convert(const FieldDef& field, const QString& cell, int line,
                                     const QString& column)
{
    const auto refuse = [&](const QString& message) -> std::optional<QVariant> {
        problem(line, column, message);
        return std::nullopt;
    };
    switch (field.type) {
    case FieldType::Text:
        // Length is counted in UTF-16 units, as QString::size() counts.
        if (cell.size() > field.maxLength)
            return refuse(
                QCoreApplication::translate("Import", "%1 is %2 characters long; at most %3 fit.")
                    .arg(field.name)
                    .arg(cell.size())
                    .arg(field.maxLength));
        return QVariant(cell);
    case FieldType::Isbn: {
        const Isbn::Reading isbn = Isbn::read(cell);
        // The normalized ISBN's length is checked, not the cell's; a warning is reported without
        // refusing the value.
        if (isbn.value.size() > field.maxLength)
            return refuse(
                QCoreApplication::translate("Import", "%1 is %2 characters long; at most %3 fit.")
                    .arg(field.name)
                    .arg(isbn.value.size())
                    .arg(field.maxLength));
        if (!isbn.warning.isEmpty())
            problem(line, column, isbn.warning, Severity::Warning);
        return QVariant(isbn.value);
    }
    case FieldType::Year: {
        if (FieldRules::isYear(cell))
            return QVariant(cell);
        // Only when the text is not a year as written: a spreadsheet's "2004.0" becomes "2004".
        const std::optional<qint64> year = wholeNumber(cell);
        const QString text = year ? QString::number(*year) : cell;
        if (!FieldRules::isYear(text))
            return refuse(QCoreApplication::translate(
                              "Import", "%1 is not a valid year (must be four digits ex. 2004).")
                              .arg(quoted(cell)));
        return QVariant(text);
    }
    case FieldType::Date: {
        // ISO form first, then the user's date form.
        QDate date = QDate::fromString(cell, Qt::ISODate);
        if (!date.isValid())
            date = DisplayFormat::parseUserDate(cell);
        if (!date.isValid())
            return refuse(
                QCoreApplication::translate("Import", "%1 is not a date; write it as 2024-09-01.")
                    .arg(quoted(cell)));
        return QVariant(date);
    }
    case FieldType::Price: {
        // A semicolon file reads its amounts with a decimal comma.
        const Amount price = amount(cell, m_file.separator == ';');
        if (!price.why.isEmpty())
            return refuse(QCoreApplication::translate("Import", "%1 is not a valid price: %2.")
                              .arg(quoted(cell), price.why));
        if (!price.value || !FieldRules::isPrice(*price.value))
            return refuse(QCoreApplication::translate(
                              "Import", "%1 is not a valid price: a number not less than 1.")
                              .arg(quoted(cell)));
        // Kept to cents: 12.345 becomes 1234.5, rounds to 1235 and is stored as 12.35.
        return QVariant(std::round(*price.value * 100) / 100);
    }
    case FieldType::Quantity: {
        const std::optional<qint64> qty = wholeNumber(cell);
        if (!qty || !FieldRules::isQuantity(double(*qty)))
            return refuse(
                QCoreApplication::translate(
                    "Import", "%1 is not a valid quantity: a whole number not less than 1.")
                    .arg(quoted(cell)));
        return QVariant(qint32(*qty));
    }
    case FieldType::Lookup:
        // A failed lookup still yields a value, an empty QVariant; the row is refused because the
        // problem raised m_errors, which converted() and readValuesForEveryRow() compare.
        return resolvedLookup(field, cell, line, column);
    }
    return std::nullopt;
}

// An entry's Index, or its name while it waits to be made; nothing when it cannot be had.
QVariant Run::resolvedLookup(const FieldDef& field, const QString& name, int line,
                             const QString& column)
{
    const QString key = folded(name);
    const QList<int> found = m_lookups[field.lookup].value(key);
    const QString noun = lookupNoun(field.lookup);
    // Exactly one entry: its Index, as an int.
    if (found.size() == 1)
        return found.first();
    if (found.size() > 1) {
        problem(line, column,
                forNoun(namedAlike, noun).arg(QString::number(found.size()), quoted(name)));
        return {};
    }
    if (!m_options.createLookups) {
        problem(line, column, forNoun(noneNamed, noun).arg(quoted(name)));
        return {};
    }
    if (name.size() > 255) {
        problem(line, column, forNoun(nameTooLong, noun));
        return {};
    }
    // Returned as a string, and that type marks it as not yet made in queueLookups(),
    // sameAsStored() and finalValue().
    return name; // made when a row that names it is taken
}

bool Run::sameAsStored(const FieldDef& field, const QVariant& stored, const QVariant& value) const
{
    // A null stored value always differs, so a given value fills it.
    if (stored.isNull())
        return false;
    switch (field.type) {
    case FieldType::Price:
        // Compared in whole cents: llround(1249.9999) and llround(1250.0) are both 1250.
        return std::llround(stored.toDouble() * 100) == std::llround(value.toDouble() * 100);
    case FieldType::Quantity:
        return stored.toLongLong() == value.toLongLong();
    case FieldType::Lookup:
        // A name still waiting to be made always differs, since no stored Index can match it.
        return value.typeId() != QMetaType::QString && stored.toInt() == value.toInt();
    case FieldType::Date:
        // A stored date may come back as a QDate or as text; both sides go to storage text before
        // comparing.
        return DisplayFormat::storageText(
                   stored.typeId() == QMetaType::QDate
                       ? stored
                       : QVariant(DisplayFormat::dateFromStorage(stored.toString()))) ==
               DisplayFormat::storageText(value);
    case FieldType::Isbn: // the same ISBN, however the stored one is written
        return Isbn::read(stored.toString()).value == value.toString();
    case FieldType::Text:
    case FieldType::Year:
        break;
    }
    // Text and years compare exactly, case included, unlike keys.
    return stored.toString() == value.toString();
}

void Run::check(int r)
{
    const CsvTable::Row& row = m_file.rows[r];
    if (!row.unreadable.isEmpty()) {
        problem(row.line, {}, row.unreadable);
        return;
    }
    // A row of blank cells is skipped without a problem and without being counted.
    bool blank = true;
    for (const QString& cell : row.cells)
        blank = blank && cell.trimmed().isEmpty();
    if (blank)
        return;
    std::optional<QVariantList> values = converted(row);
    if (!values)
        return;
    Change change;
    change.row = r;
    change.line = row.line;
    // An absent key cell leaves field 0 null, whose string is empty, so matchStored() reports it
    // empty.
    if (!matchStored((*values)[0].toString(), change) || !compare(change, *values))
        return;
    // Queued only once a row is taken, so a refused row never makes an entry.
    queueLookups(*values);
    change.values = std::move(*values);
    m_changes.append(std::move(change));
}

// A category, course or level a taken row names and the library lacks is made as the first
// such row is written.
void Run::queueLookups(const QVariantList& values)
{
    for (qsizetype f = 0; f < m_def.fields.size(); ++f) {
        const FieldDef& field = m_def.fields[f];
        if (field.type != FieldType::Lookup || values[f].typeId() != QMetaType::QString)
            continue;
        const QString name = values[f].toString();
        QHash<QString, QString>& toCreate = m_toCreate[field.lookup];
        // The first spelling wins: "Science" then "science" make one entry named "Science".
        if (const QString key = folded(name); !toCreate.contains(key))
            toCreate.insert(key, name);
    }
}

// The row's cells as the values of the fields they fill; nothing when a cell is refused.
std::optional<QVariantList> Run::converted(const CsvTable::Row& row)
{
    // Fewer cells than headings are allowed; the missing ones leave their fields null.
    if (row.cells.size() > m_file.header.size()) {
        problem(row.line, {},
                QCoreApplication::translate(
                    "Import", "The row has %1 fields, the header %2: a field holding a comma "
                              "or semicolon must be in quotes.")
                    .arg(row.cells.size())
                    .arg(m_file.header.size()));
        return std::nullopt;
    }
    const int errorsBefore = m_errors;
    QVariantList values(m_def.fields.size());
    for (qsizetype c = 0; c < row.cells.size(); ++c) {
        const int f = m_fieldOfColumn[c];
        const QString cell = row.cells[c].trimmed();
        // An empty cell or a column that fills no field stays null, which for an update means the
        // field is left as stored.
        if (f < 0 || cell.isEmpty())
            continue;
        if (const std::optional<QVariant> value =
                convert(m_def.fields[f], cell, row.line, m_file.header[c]))
            values[f] = *value;
    }
    // Every cell is converted before this test, so each bad cell of the row is reported.
    if (m_errors > errorsBefore)
        return std::nullopt;
    return values;
}

// The stored row the key names, or none for a new one; false when the key cannot be used.
bool Run::matchStored(const QString& key, Change& change)
{
    const FieldDef& keyField = m_def.fields[0];
    if (key.isEmpty()) {
        problem(change.line, {},
                QCoreApplication::translate("Import", "%1 is empty.").arg(keyField.name));
        return false;
    }
    const QString keyFolded = folded(key);
    // operator[] leaves 0 for a key seen first, which the next test reads as unseen; a later row
    // with the same key is refused and the earlier one kept.
    int& lineOfKey = m_lineOfKey[keyFolded];
    if (lineOfKey > 0) {
        problem(change.line, {},
                QCoreApplication::translate("Import", "%1 %2 is also on line %3.")
                    .arg(keyField.name, quoted(key))
                    .arg(lineOfKey));
        return false;
    }
    lineOfKey = change.line;

    // The key is claimed above before this check, so a row refused here still makes later rows
    // with its key duplicates.
    if (m_def.list) {
        const auto found = m_named.constFind(keyFolded);
        const qsizetype named = found == m_named.constEnd() ? 0 : found->size();
        if (named > 1) {
            problem(change.line, {},
                    forNoun(namedAlike, m_def.noun).arg(QString::number(named), quoted(key)));
            return false;
        }
        // Points into m_named or m_stored, which nothing changes after loadStored(), so the
        // pointer holds for the rest of the run.
        change.stored = named == 0 ? nullptr : &found->first();
    } else {
        const auto found = m_stored.constFind(keyFolded);
        change.stored = found == m_stored.constEnd() ? nullptr : &*found;
    }
    change.adding = change.stored == nullptr;
    return true;
}

// Leaves in `values` only what differs from the stored row; false when the row is refused or
// changes nothing.
bool Run::compare(const Change& change, QVariantList& values)
{
    const int errorsBefore = m_errors;
    // A new row always counts as a change.
    bool differs = change.adding;
    for (qsizetype f = 0; f < m_def.fields.size(); ++f) {
        const FieldDef& field = m_def.fields[f];
        // Values for every row fill only new rows; an update leaves unnamed fields as stored.
        if (values[f].isNull() && change.adding)
            values[f] = m_forEveryRow[f];
        if (values[f].isNull()) {
            if (change.adding && field.required)
                problem(change.line, {}, forNoun(neededForNew, m_def.noun).arg(field.name));
            continue;
        }
        if (f == 0 && !change.adding) {
            // A key that differs only in case is never written back to an existing row.
            values[0] = QVariant(); // the stored key stays as it is written
            continue;
        }
        // Matching fields are cleared so that the update's COALESCE keeps them.
        if (!change.adding && sameAsStored(field, change.stored->values[f], values[f]))
            values[f] = QVariant();
        else
            differs = true;
    }
    if (m_errors > errorsBefore)
        return false;
    // For a target that lends copies the quantity is its last field. Example: 3 copies out and Qty
    // 2 in the file refuses the row.
    const int qty = int(m_def.fields.size()) - 1;
    if (!change.adding && m_def.lendsCopies && !values[qty].isNull() &&
        values[qty].toLongLong() < change.stored->copiesOut) {
        problem(change.line, m_def.fields[qty].name,
                QCoreApplication::translate(
                    "Import", "Qty %1 is below the %2 copies of this book that are out or kept "
                              "for readers.")
                    .arg(values[qty].toLongLong())
                    .arg(change.stored->copiesOut));
        return false;
    }
    // Counted at check time; go() clears it again when the import does not write.
    if (!differs)
        ++m_summary.unchanged;
    return differs;
}

QVariant Run::finalValue(const FieldDef& field, const QVariant& value)
{
    if (field.type != FieldType::Lookup || value.typeId() != QMetaType::QString)
        return value;
    // Pending names are swapped for the Index createLookups() got, found by folded name as
    // m_toCreate keyed it.
    return m_created[field.lookup].value(folded(value.toString()));
}

void Run::write()
{
    // Missing entries are made first so that the rows written below can refer to their Indexes.
    createLookups();
    QStringList columns;
    for (const FieldDef& field : m_def.fields)
        columns << field.name;
    BatchInsert inserts(m_connection, m_def.table, columns);
    const QString updateSql = updateStatement();
    std::unique_ptr<Statement> updates;

    // Writing steps go on from the number of rows, the second half of progress()'s total.
    int done = int(m_file.rows.size());
    for (Change& change : m_changes) {
        // Cancelled mid-way: go() sees the flag and does not commit.
        if (!progress(++done))
            return;
        QVariantList values = std::move(change.values);
        if (!m_created.isEmpty())
            for (qsizetype f = 0; f < m_def.fields.size(); ++f)
                values[f] = finalValue(m_def.fields[f], values[f]);
        if (change.adding) {
            // added counts rows handed to the batch, which finish() completes.
            inserts.add(values);
            ++m_summary.added;
            continue;
        }
        if (!updateSql.isEmpty()) // a list without descriptions has nothing to change
            update(change, std::move(values), updateSql, updates);
    }
    inserts.finish();
}

void Run::createLookups()
{
    for (auto kind = m_toCreate.cbegin(); kind != m_toCreate.cend(); ++kind)
        for (auto name = kind->cbegin(); name != kind->cend(); ++name) {
            // Each queued name is added as first spelled, and its Index is kept under the folded
            // name for finalValue().
            m_created[kind.key()].insert(
                name.key(), Lookups::add(m_connection, kind.key(), {name.value(), {}}));
            ++m_summary.lookupsCreated;
        }
}

// One statement for every update: a null leaves its field as it is. Empty when the target has
// no field besides its key.
QString Run::updateStatement() const
{
    QStringList assignments;
    for (qsizetype f = 1; f < m_def.fields.size(); ++f)
        assignments << m_def.fields[f].name + QStringLiteral(" = COALESCE(?, ") +
                           m_def.fields[f].name + QLatin1Char(')');
    if (assignments.isEmpty())
        return {};
    QString where = (m_def.list ? Dialect::name(QStringLiteral("Index")) : m_def.fields[0].name) +
                    QStringLiteral(" = ?");
    if (m_def.lendsCopies)
        where += QStringLiteral(" AND Barrowed + Held <= COALESCE(?, Barrowed + Held)");
    return QStringLiteral("UPDATE ") + m_def.table + QStringLiteral(" SET ") +
           assignments.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where;
}

// `statement` is made by the first update and bound again for each later one.
void Run::update(const Change& change, QVariantList values, const QString& sql,
                 std::unique_ptr<Statement>& statement)
{
    // Bound order: the fields after the key, then the key or Index, then the quantity again for
    // the guard.
    values.removeFirst();
    if (m_def.list)
        values.append(change.stored->index);
    else
        values.append(change.stored->values[0]);
    if (m_def.lendsCopies)
        values.append(values[int(m_def.fields.size()) - 2]); // the new Qty
    if (statement)
        statement->rebind(values);
    else
        statement = std::make_unique<Statement>(m_connection, sql, values);
    statement->step();
    // Zero rows changed means the row is gone or the guard in the WHERE clause failed.
    if (m_connection.changes() == 1) {
        ++m_summary.updated;
        return;
    }
    // Another desk deleted the row, or lent copies the new quantity leaves no room for.
    problem(change.line, {}, forNoun(changedMeanwhile, m_def.noun));
    // One error of this row's own: skipped under skipInvalid, otherwise it blocks the commit.
    refuse(change.row, 1);
}

// A row whose `errors` were its own: handed back when rows may be skipped.
void Run::refuse(int row, int errors)
{
    // Rows are recorded only when skipping is allowed and they had errors of their own.
    if (!m_options.skipInvalid || errors == 0)
        return;
    m_rowErrors += errors;
    m_summary.refusedRows.append(row);
    // refused is kept equal to the list's length.
    m_summary.refused = int(m_summary.refusedRows.size());
}

Summary Run::go()
{
    if (m_file.rows.isEmpty())
        problem(m_file.headerLine, {},
                QCoreApplication::translate("Import", "The file has a header but no rows."));
    // The m_errors test also covers the empty-file problem raised above, which matchColumns()
    // alone would not report.
    if (!matchColumns() || m_errors > 0)
        return m_summary;
    if (m_options.dryRun)
        return dryRun();

    // Stored rows are read and written in the same transaction, so the checks see what the writes
    // change.
    Transaction transaction(m_connection);
    loadStored();
    if (!readValuesForEveryRow())
        return m_summary;
    checkRows();
    if (!m_summary.cancelled && !blocked())
        write();
    // On cancel or block the counts are cleared but the problems stay for the librarian.
    if (m_summary.cancelled || blocked()) {
        m_summary.added = m_summary.updated = m_summary.unchanged = m_summary.lookupsCreated = 0;
        m_summary.refused = 0;
        m_summary.refusedRows.clear();
        return m_summary;
    }
    // The only commit; every earlier return leaves it unmade.
    transaction.commit();
    m_summary.written = true;
    return m_summary;
}

void Run::checkRows()
{
    for (int r = 0; r < m_file.rows.size(); ++r) {
        // After a cancel the remaining rows are not checked.
        if (!progress(r + 1))
            break;
        const int errorsBefore = m_errors;
        check(r);
        // The errors raised while checking this row become the row's own.
        refuse(r, m_errors - errorsBefore);
    }
}

// The same checks on what the library holds at one moment, read without the write lock, and
// the changes counted rather than made: a check never makes another desk wait.
Summary Run::dryRun()
{
    {
        // The read transaction ends after loading and before checking, so no lock is held while
        // rows are checked.
        ReadTransaction read(m_connection);
        loadStored();
        read.end();
    }
    if (!readValuesForEveryRow())
        return m_summary;
    checkRows();
    if (!m_summary.cancelled && !blocked())
        progress(int(m_file.rows.size()) * 2);
    if (m_summary.cancelled || blocked()) {
        // added and updated are not counted yet at this point, so only these need clearing.
        m_summary.unchanged = m_summary.refused = 0;
        m_summary.refusedRows.clear();
        return m_summary;
    }
    for (const Change& change : m_changes) {
        if (change.adding)
            ++m_summary.added;
        else if (m_def.fields.size() > 1) // a list without descriptions has nothing to change
            ++m_summary.updated;
    }
    for (const QHash<QString, QString>& names : std::as_const(m_toCreate))
        m_summary.lookupsCreated += int(names.size());
    return m_summary;
}

} // namespace

Summary run(Connection& connection, Target target, const CsvTable& file, const Options& options)
{
    // The Run holds references to the file and options and lives only for this call.
    return Run(connection, target, file, options).go();
}

} // namespace Import
