#pragma once

#include <QString>

#include <map>
#include <vector>

class RecordSet;

namespace reports {

class ReportControl;
class ReportLayout;

// The texts a layout prints from the rows: the same for measuring and for making pages.
class ReportValues {
public:
    // Throws DbError for a field or group the rows do not have.
    ReportValues(const ReportLayout& layout, const RecordSet& records);

    int rows() const;
    int groupLevels() const { return int(m_groupColumns.size()); }
    // The outermost group level (0 the outermost) that begins at the row: there and inside it
    // groups begin; groupLevels() when none does.
    int firstGroupStarting(int row) const;

    // The text of a label or text box; `first` and `last` bound the rows a count or sum covers.
    QString text(const ReportControl& c, int row, int first, int last, int page, int pages) const;

private:
    QString fieldText(const ReportControl& c, int row, int field) const;
    QString sumText(const ReportControl& c, int first, int last, int field) const;
    QString groupKey(int row, int level) const;

    const RecordSet& m_records;
    std::map<const ReportControl*, int> m_fields;
    std::vector<int> m_groupColumns; // by level, the outermost first
};

} // namespace reports
