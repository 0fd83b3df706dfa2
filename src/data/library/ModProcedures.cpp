#include "data/library/ModProcedures.h"

#include "data/recordset/RecordSet.h"
#include "data/recordset/SqlText.h"

namespace ModProcedures {

void requery_and_locate(RecordSet& rs, const QString& column, bool quoted,
                        const QString& text_value, qint32 number_value)
{
    const int remembered = rs.absolutePosition();
    rs.clearFilter();
    rs.requery();
    const QString criterion =
        column + (quoted ? QStringLiteral(" = ") + SqlText::quoted(text_value)
                         : QStringLiteral(" = ") + QString::number(number_value));
    // A long list is read in the background; the row is looked for once every row is in.
    rs.afterLoad(&rs, [&rs, criterion, remembered] {
        rs.moveFirst();
        rs.find(criterion);
        if (rs.eof() && remembered >= 1 && remembered <= rs.recordCount())
            rs.setAbsolutePosition(remembered);
    });
}

} // namespace ModProcedures
