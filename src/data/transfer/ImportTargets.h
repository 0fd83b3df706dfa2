#pragma once

#include "data/library/Lookups.h"
#include "data/transfer/Import.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What each list an import fills holds: its table, its fields and how each is checked. Shared
// by the header matching and the run.
namespace Import {

enum class FieldType { Text, Isbn, Year, Date, Price, Quantity, Lookup };

struct FieldDef {
    QString name;
    QString heading; // in English, as a header may name it; marked for translation
    FieldType type = FieldType::Text;
    int maxLength = 0;
    bool required = false; // for a new row
    Lookups::Kind lookup = Lookups::Kind::Category;
    QStringList otherNames; // further names a header may use
};

struct TargetDef {
    QString table;
    QString noun;           // "book"
    QList<FieldDef> fields; // the key first
    QStringList counted;    // columns the program derives or counts: left out with a notice
    std::optional<Lookups::Kind> list; // the target is one of the short lists
    // Its last field is the quantity, which may not fall below the copies out (Barrowed).
    bool lendsCopies = false;
};

const TargetDef& definition(Target target);

// The field's heading as the screens show it, translated.
QString shownHeading(const FieldDef& field);

// "category", "course" or "level", as the messages name an entry of the list.
QString lookupNoun(Lookups::Kind kind);

// A sentence for each kind of row, each marked with QT_TRANSLATE_NOOP("Import", ...) where it is
// written, so a translator sees every one whole rather than a noun put into a sentence. The
// short lists (category, course, level) alone may leave book and student out.
struct PerNoun {
    const char* book;
    const char* student;
    const char* category;
    const char* course;
    const char* level;
};

// The sentence of `sentences` for `noun` ("book", or lookupNoun's words), translated.
QString forNoun(const PerNoun& sentences, const QString& noun);

// A name or a value as the messages quote it.
inline QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace Import
