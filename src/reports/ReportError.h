#pragma once

#include <QString>

#include <stdexcept>

namespace reports {

// A failure of the report engine itself (a name no layout has, a file that cannot be written).
class ReportError : public std::runtime_error {
public:
    static constexpr int UnknownItemNumber = 2465;
    static constexpr int NoDataSourceNumber = 2580;
    static constexpr int CannotWriteNumber = 75;

    ReportError(int number, const QString& description)
        : std::runtime_error(description.toStdString())
        , m_number(number)
        , m_description(description)
    {}
    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace reports
