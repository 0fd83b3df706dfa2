#include "data/transfer/ImportTargets.h"

#include <QHash>

#include <algorithm>

namespace Import {

namespace {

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

FieldDef typed(const char* name, const char* heading, FieldType type, bool required,
               QStringList otherNames = {})
{
    return {QString::fromLatin1(name), QString::fromLatin1(heading), type, 0, required,
            Lookups::Kind::Category,   std::move(otherNames)};
}

FieldDef isbn()
{
    FieldDef field = text("ISBN", "ISBN", 50);
    field.type = FieldType::Isbn;
    return field;
}

FieldDef lookup(const char* name, Lookups::Kind kind, const char* nameColumn)
{
    return {QString::fromLatin1(name),
            QString::fromLatin1(name),
            FieldType::Lookup,
            0,
            true,
            kind,
            {QString::fromLatin1(nameColumn)}};
}

const char* const targetWords[] = {"books", "students", "categories", "courses", "levels"};

// A header's name as it is matched: no case, no spaces, underscores or closing colon.
QString headerKey(const QString& name)
{
    QString key;
    for (const QChar c : name)
        if (!c.isSpace() && c != QLatin1Char('_') && c != QLatin1Char(':'))
            key += c.toLower();
    return key;
}

} // namespace

const TargetDef& definition(Target target)
{
    const QString index = QStringLiteral("Index");
    static const TargetDef books{
        QStringLiteral("tblBooks"),
        QStringLiteral("book"),
        {text("BookNo", "Book No", 50, true), isbn(), text("Author", "Author", 100),
         text("BookTitle", "Book Title", 255, false, {QStringLiteral("Title")}),
         lookup("Category", Lookups::Kind::Category, "CategoryName"),
         typed("YearPublished", "Year Published", FieldType::Year, true, {QStringLiteral("Year")}),
         typed("DateArrived", "Date Arrived", FieldType::Date, false),
         typed("Price", "Price", FieldType::Price, true),
         typed("Qty", "Qty", FieldType::Quantity, true, {QStringLiteral("Quantity")})},
        {QStringLiteral("Barrowed"), QStringLiteral("Available"), QStringLiteral("Held"),
         QStringLiteral("BookCat")},
        std::nullopt,
        true};
    static const TargetDef students{
        QStringLiteral("tblStudent"),
        QStringLiteral("student"),
        {text("StudentID", "Student ID", 50, true),
         text("StudentName", "Student Name", 100, true, {QStringLiteral("Name")}),
         lookup("Course", Lookups::Kind::Course, "CourseName"),
         lookup("Level", Lookups::Kind::Level, "LevelName")},
        {QStringLiteral("CourseDescription")},
        std::nullopt};
    static const TargetDef categories{
        QStringLiteral("tblCategory"),
        QStringLiteral("category"),
        {text("CategoryName", "Category", 255, true, {QStringLiteral("Name")})},
        {index},
        Lookups::Kind::Category};
    static const TargetDef courses{
        QStringLiteral("tblCourse"),
        QStringLiteral("course"),
        {text("CourseName", "Course", 255, true, {QStringLiteral("Name")}),
         text("CourseDescription", "Description", 255, false)},
        {index},
        Lookups::Kind::Course};
    static const TargetDef levels{QStringLiteral("tblLevel"),
                                  QStringLiteral("level"),
                                  {text("LevelName", "Level", 255, true, {QStringLiteral("Name")})},
                                  {index},
                                  Lookups::Kind::Level};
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
        break;
    }
    return QStringLiteral("level");
}

std::optional<Target> targetNamed(const QString& word)
{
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
    for (const FieldDef& field : definition(target).fields)
        result.append({field.name, field.heading});
    return result;
}

ColumnMatch matchColumns(Target target, const QStringList& header, bool strict)
{
    const TargetDef& s = definition(target);
    ColumnMatch match;
    QHash<QString, QString> fieldOfKey;
    for (const FieldDef& field : s.fields) {
        fieldOfKey.insert(headerKey(field.name), field.name);
        fieldOfKey.insert(headerKey(field.heading), field.name);
        for (const QString& other : field.otherNames)
            fieldOfKey.insert(headerKey(other), field.name);
    }
    QHash<QString, QString> columnOfField;
    for (const QString& name : header) {
        const QString key = headerKey(name);
        QString field = fieldOfKey.value(key);
        if (!field.isEmpty() && columnOfField.contains(field)) {
            match.problems.append({0, name, Severity::Error,
                                   QStringLiteral("Column %1 names %2, as column %3 does.")
                                       .arg(quoted(name), field, quoted(columnOfField[field]))});
            field.clear();
        } else if (!field.isEmpty()) {
            columnOfField.insert(field, name);
        } else if (key == QLatin1String("problems")) {
            // What a file of refused rows adds: read again once mended, it is left out.
        } else if (std::any_of(s.counted.cbegin(), s.counted.cend(),
                               [&](const QString& c) { return headerKey(c) == key; })) {
            match.problems.append({0, name, Severity::Notice,
                                   QStringLiteral("Column %1 is worked out by the program; it "
                                                  "was left out.")
                                       .arg(quoted(name))});
        } else {
            match.problems.append(
                {0, name, strict ? Severity::Error : Severity::Warning,
                 QStringLiteral("Column %1 is not a field of the %2s; it was left out.")
                     .arg(quoted(name), s.noun)});
        }
        match.fields.append(field);
    }
    return match;
}

} // namespace Import
