/*
 * Defines the five import targets, each as a function-local static built on first call: its table,
 * noun, fields with their types, limits and required flags, the columns the program works out
 * itself, and which short list it is, if any. fields() and matchColumns() both read these
 * definitions. matchColumns reduces every field's name, heading and other names to a key with
 * headerKey, then sorts each header column into a field, a duplicate, a left-out derived column or
 * an unknown one. The sentences are stored untranslated and translated only when read.
 */
#include "data/transfer/ImportTargets.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace Import {

namespace {

// A plain text field; the Lookups kind is only FieldDef's default and the type stays Text, so no
// list is consulted for it.
FieldDef text(const char* name, const char* heading, int maxLength, bool required = false,
              QStringList otherNames = {})
{
    return {QString::fromLatin1(name),
            QString::fromLatin1(heading),
            FieldType::Text,
            maxLength,
            required,
            Lookups::Kind::Category,
            std::move(otherNames)};
}

// Non-text fields carry a maxLength of 0.
FieldDef typed(const char* name, const char* heading, FieldType type, bool required,
               QStringList otherNames = {})
{
    return {QString::fromLatin1(name), QString::fromLatin1(heading), type, 0, required,
            Lookups::Kind::Category,   std::move(otherNames)};
}

// Built as a 50-character text field and then retyped, so the ISBN keeps that length, has no other
// names and is not required.
FieldDef isbn()
{
    FieldDef field = text("ISBN", QT_TRANSLATE_NOOP("Import", "ISBN"), 50);
    field.type = FieldType::Isbn;
    return field;
}

// Every lookup field is required for a new row; its list's own column name ("CategoryName")
// becomes its one other name, so a header using it fills this field.
FieldDef lookup(const char* name, const char* heading, Lookups::Kind kind, const char* nameColumn)
{
    return {QString::fromLatin1(name),
            QString::fromLatin1(heading),
            FieldType::Lookup,
            0,
            true,
            kind,
            {QString::fromLatin1(nameColumn)}};
}

// The sentences follow PerNoun's order (book, student, category, course, level), which forNoun
// relies on to pick one.
constexpr PerNoun notAFieldLeftOut{
    QT_TRANSLATE_NOOP("Import", "Column %1 is not a field of the books; it was left out."),
    QT_TRANSLATE_NOOP("Import", "Column %1 is not a field of the students; it was left out."),
    QT_TRANSLATE_NOOP("Import", "Column %1 is not a field of the categorys; it was left out."),
    QT_TRANSLATE_NOOP("Import", "Column %1 is not a field of the courses; it was left out."),
    QT_TRANSLATE_NOOP("Import", "Column %1 is not a field of the levels; it was left out.")};

// The order must follow Target's: targetNamed turns an index into a Target and targetWord indexes
// by the Target's value.
const char* const targetWords[] = {"books", "students", "categories", "courses", "levels"};

// A header's name as it is matched: no case, no spaces, underscores or closing colon.
QString headerKey(const QString& name)
{
    // For example "Book_No:" and "BOOK NO" both give "bookno"; every underscore and colon is
    // dropped, not only a closing one.
    QString key;
    for (const QChar c : name)
        if (!c.isSpace() && c != QLatin1Char('_') && c != QLatin1Char(':'))
            key += c.toLower();
    return key;
}

} // namespace

const TargetDef& definition(Target target)
{
    // `index` is built on every call, but only the first call uses it, when the statics below are
    // initialised.
    const QString index = QStringLiteral("Index");
    // Qty is placed last because lendsCopies, true here alone, takes the last field as the
    // quantity that may not fall below the copies out.
    static const TargetDef books{
        QStringLiteral("tblBooks"),
        QStringLiteral("book"),
        {text("BookNo", QT_TRANSLATE_NOOP("Import", "Book No"), 50, true), isbn(),
         text("Author", QT_TRANSLATE_NOOP("Import", "Author"), 100),
         text("BookTitle", QT_TRANSLATE_NOOP("Import", "Book Title"), 255, false,
              {QStringLiteral("Title")}),
         lookup("Category", QT_TRANSLATE_NOOP("Import", "Category"), Lookups::Kind::Category,
                "CategoryName"),
         typed("YearPublished", QT_TRANSLATE_NOOP("Import", "Year Published"), FieldType::Year,
               true, {QStringLiteral("Year")}),
         typed("DateArrived", QT_TRANSLATE_NOOP("Import", "Date Arrived"), FieldType::Date, false),
         typed("Price", QT_TRANSLATE_NOOP("Import", "Price"), FieldType::Price, true),
         typed("Qty", QT_TRANSLATE_NOOP("Import", "Qty"), FieldType::Quantity, true,
               {QStringLiteral("Quantity")})},
        {QStringLiteral("Barrowed"), QStringLiteral("Available"), QStringLiteral("Held"),
         QStringLiteral("BookCat")},
        std::nullopt,
        true};
    static const TargetDef students{
        QStringLiteral("tblStudent"),
        QStringLiteral("student"),
        {text("StudentID", QT_TRANSLATE_NOOP("Import", "Student ID"), 50, true),
         text("StudentName", QT_TRANSLATE_NOOP("Import", "Student Name"), 100, true,
              {QStringLiteral("Name")}),
         lookup("Course", QT_TRANSLATE_NOOP("Import", "Course"), Lookups::Kind::Course,
                "CourseName"),
         lookup("Level", QT_TRANSLATE_NOOP("Import", "Level"), Lookups::Kind::Level, "LevelName")},
        {QStringLiteral("CourseDescription")},
        std::nullopt};
    // Each short list is keyed by its name field, which a header may also call "Name"; its Index
    // column is worked out by the program.
    static const TargetDef categories{QStringLiteral("tblCategory"),
                                      QStringLiteral("category"),
                                      {text("CategoryName", QT_TRANSLATE_NOOP("Import", "Category"),
                                            255, true, {QStringLiteral("Name")})},
                                      {index},
                                      Lookups::Kind::Category};
    static const TargetDef courses{
        QStringLiteral("tblCourse"),
        QStringLiteral("course"),
        {text("CourseName", QT_TRANSLATE_NOOP("Import", "Course"), 255, true,
              {QStringLiteral("Name")}),
         text("CourseDescription", QT_TRANSLATE_NOOP("Import", "Description"), 255, false)},
        {index},
        Lookups::Kind::Course};
    static const TargetDef levels{QStringLiteral("tblLevel"),
                                  QStringLiteral("level"),
                                  {text("LevelName", QT_TRANSLATE_NOOP("Import", "Level"), 255,
                                        true, {QStringLiteral("Name")})},
                                  {index},
                                  Lookups::Kind::Level};
    // Levels breaks to the return below, so a value the switch does not name also yields the
    // levels.
    switch (target) {
    case Target::Books:
        return books;
    case Target::Students:
        return students;
    case Target::Categories:
        return categories;
    case Target::Courses:
        return courses;
    case Target::Levels:
        break;
    }
    return levels;
}

QString lookupNoun(Lookups::Kind kind)
{
    switch (kind) {
    case Lookups::Kind::Category:
        return QStringLiteral("category");
    case Lookups::Kind::Course:
        return QStringLiteral("course");
    case Lookups::Kind::Level:
        // Level breaks to the return below, as in definition.
        break;
    }
    return QStringLiteral("level");
}

QString shownHeading(const FieldDef& field)
{
    // The heading is kept in English, marked with QT_TRANSLATE_NOOP in the "Import" context, so
    // translating with that context finds its entry.
    return QCoreApplication::translate("Import", field.heading.toLatin1().constData());
}

QString forNoun(const PerNoun& sentences, const QString& noun)
{
    // Any noun other than the first four yields the level sentence.
    const char* text = noun == QLatin1String("book")       ? sentences.book
                       : noun == QLatin1String("student")  ? sentences.student
                       : noun == QLatin1String("category") ? sentences.category
                       : noun == QLatin1String("course")   ? sentences.course
                                                           : sentences.level;
    return QCoreApplication::translate("Import", text);
}

std::optional<Target> targetNamed(const QString& word)
{
    // The match is exact and case-sensitive: "Books" yields nothing.
    for (int t = 0; t < int(std::size(targetWords)); ++t)
        if (word == QLatin1String(targetWords[t]))
            return Target(t);
    return std::nullopt;
}

QString targetWord(Target target)
{
    return QString::fromLatin1(targetWords[int(target)]);
}

QList<Field> fields(Target target)
{
    QList<Field> result;
    // Names and translated headings in the definition's order, its key first.
    for (const FieldDef& field : definition(target).fields)
        result.append({field.name, shownHeading(field)});
    return result;
}

ColumnMatch matchColumns(Target target, const QStringList& header, bool strict)
{
    const TargetDef& s = definition(target);
    ColumnMatch match;
    // Headings are keyed in their English form, so a header must use the English heading, the
    // field's name or one of its other names.
    QHash<QString, QString> fieldOfKey;
    for (const FieldDef& field : s.fields) {
        fieldOfKey.insert(headerKey(field.name), field.name);
        fieldOfKey.insert(headerKey(field.heading), field.name);
        for (const QString& other : field.otherNames)
            fieldOfKey.insert(headerKey(other), field.name);
    }
    // The first column to claim a field keeps it; a later one is refused.
    QHash<QString, QString> columnOfField;
    for (const QString& name : header) {
        const QString key = headerKey(name);
        QString field = fieldOfKey.value(key);
        // With a header of "Title" and "Book Title", both key to BookTitle, so the second gets the
        // error "Column "Book Title" names BookTitle, as column "Title" does." and is left out.
        if (!field.isEmpty() && columnOfField.contains(field)) {
            match.problems.append(
                {0, name, Severity::Error,
                 QCoreApplication::translate("Import", "Column %1 names %2, as column %3 does.")
                     .arg(quoted(name), field, quoted(columnOfField[field]))});
            field.clear();
        } else if (!field.isEmpty()) {
            // A known field comes first, then a Problems column, then a derived column; only a
            // name none of these match is treated as unknown.
            columnOfField.insert(field, name);
        } else if (key == QLatin1String("problems")) {
            // What a file of refused rows adds: read again once mended, it is left out.
        } else if (std::any_of(s.counted.cbegin(), s.counted.cend(),
                               [&](const QString& c) { return headerKey(c) == key; })) {
            match.problems.append(
                {0, name, Severity::Notice,
                 QCoreApplication::translate("Import", "Column %1 is worked out by the program; it "
                                                       "was left out.")
                     .arg(quoted(name))});
        } else {
            // Strict turns the unknown column into an error, which keeps the whole file out.
            match.problems.append({0, name, strict ? Severity::Error : Severity::Warning,
                                   forNoun(notAFieldLeftOut, s.noun).arg(quoted(name))});
        }
        // One entry for every header column, empty where it is left out, so the entries line up
        // with each row's cells.
        match.fields.append(field);
    }
    return match;
}

} // namespace Import
