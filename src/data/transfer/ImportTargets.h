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
    QString heading;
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

// "category", "course" or "level", as the messages name an entry of the list.
QString lookupNoun(Lookups::Kind kind);

// A name or a value as the messages quote it.
inline QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace Import
