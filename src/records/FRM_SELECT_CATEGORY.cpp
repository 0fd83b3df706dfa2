#include "FRM_SELECT_CATEGORY.h"

namespace {

LookupPickerConfig categoryPicker()
{
    LookupPickerConfig c;
    c.objectName = QStringLiteral("FRM_SELECT_CATEGORY");
    c.caption = QStringLiteral("Select Category");
    c.label = QStringLiteral("List of Categories:");
    c.kind = Lookups::Kind::Category;
    c.headers = {QStringLiteral("Sort"), QStringLiteral("Category Index"),
                 QStringLiteral("Category Name")};
    c.widthsTwips = {600, 0, 5010};
    c.icon = ImageLists::Large::Category;
    return c;
}

} // namespace

FRM_SELECT_CATEGORY::FRM_SELECT_CATEGORY(qint32& Cat_Index, QLineEdit* Text5, QWidget* parent)
    : LookupPicker(categoryPicker(), Cat_Index, Text5, parent)
{}
