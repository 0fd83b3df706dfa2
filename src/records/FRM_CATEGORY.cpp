#include "FRM_CATEGORY.h"

#include "frm_category_ae.h"

namespace {

LookupListConfig categoryConfig()
{
    LookupListConfig c;
    c.objectName = QStringLiteral("FRM_CATEGORY");
    c.title = QStringLiteral("Category Records");
    c.description = QStringLiteral("This form contains all information about the category.");
    c.icon = ImageLists::Large::Category;
    c.recordSetName = QStringLiteral("rs_category");
    c.kind = Lookups::Kind::Category;
    c.headers = {QStringLiteral("Sort"), QStringLiteral("Category Index"),
                 QStringLiteral("Category Name")};
    c.widthsTwips = {600, 0, 5000};
    c.usedByExample = QStringLiteral("(ex. Book Records).");
    c.noun = QStringLiteral("category");
    c.nameLabel = QStringLiteral("Category Name:");
    return c;
}

} // namespace

FRM_CATEGORY::FRM_CATEGORY(QWidget* parent)
    : LookupList(categoryConfig(), parent)
    , rs_category(recordSet())
{}

std::unique_ptr<LookupEditor> FRM_CATEGORY::createEditor()
{
    return std::make_unique<frm_category_ae>(*this);
}
