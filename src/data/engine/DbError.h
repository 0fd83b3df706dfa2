#pragma once

#include <QString>
#include <stdexcept>

// The one error type of the data layer. The screens react to the kind; show_error prints
// the number and the description.
class DbError : public std::runtime_error {
public:
    enum class Kind {
        Database,         // any failure of the engine (number = SQLite result code)
        UnknownColumn,    // a criterion, sort or field names a column the set does not have
        InvalidCriterion, // a criterion, sort order or position that cannot be understood
        TypeMismatch,     // a criterion value that does not suit the column's type
        ConnectionLost,   // the server went away; what was being done was not done
    };

    // Numbers the screens were written against, kept so messages read as before.
    static constexpr int UnknownColumnNumber = 3265;
    static constexpr int InvalidArgumentNumber = 3001;
    static constexpr int TypeMismatchNumber = static_cast<int>(0x80040E27);
    static constexpr int RowGoneNumber = 3021;
    static constexpr int RowChangedNumber = static_cast<int>(0x80040E38);
    // As the file engine numbers them:
    static constexpr int SchemaChangedNumber = 17;
    static constexpr int TooBigNumber = 18;

    DbError(Kind kind, int number, const QString& description)
        : std::runtime_error(description.toStdString())
        , m_kind(kind)
        , m_number(number)
        , m_description(description)
    {}

    static DbError unknownColumn(const QString& name);
    static DbError invalidCriterion(const QString& text);
    static DbError typeMismatch(const QString& text);
    // The row a change was aimed at is no longer there.
    static DbError rowGone();
    // A change found its row changed or removed by another writer.
    static DbError rowChanged();

    Kind kind() const { return m_kind; }
    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    Kind m_kind;
    int m_number;
    QString m_description;
};
