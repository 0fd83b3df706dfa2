#include "FRM_SELECT_LEVEL.h"

namespace {

LookupPickerConfig levelPicker()
{
    LookupPickerConfig c;
    c.objectName = QStringLiteral("FRM_SELECT_LEVEL");
    c.caption = QStringLiteral("Select Level");
    c.label = QStringLiteral("List of levels:");
    c.kind = Lookups::Kind::Level;
    c.headers = {QStringLiteral("Sort"), QStringLiteral("Level Index"),
                 QStringLiteral("Level Name")};
    c.widthsTwips = {600, 0, 2210};
    c.icon = ImageLists::Large::Level;
    return c;
}

} // namespace

FRM_SELECT_LEVEL::FRM_SELECT_LEVEL(qint32& Level_Index, QLineEdit* Text4, QWidget* parent)
    : LookupPicker(levelPicker(), Level_Index, Text4, parent)
{}
