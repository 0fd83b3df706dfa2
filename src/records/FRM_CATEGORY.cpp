/*
 * Configures the category lookup list: titles, the Category lookup kind, its three grid columns
 * and the messages for in-use deletes and added records, and supplies a frm_category_ae as its
 * editor.
 */
#include "FRM_CATEGORY.h"

#include <QCoreApplication>

#include "frm_category_ae.h"

namespace {

LookupListConfig categoryConfig()
{
    LookupListConfig c;
    c.objectName = QStringLiteral("FRM_CATEGORY");
    c.title = QCoreApplication::translate("FRM_CATEGORY", "Category Records");
    c.description = QCoreApplication::translate(
        "FRM_CATEGORY", "This form contains all information about the category.");
    c.icon = ImageLists::Large::Category;
    c.recordSetName = QStringLiteral("rs_category");
    c.kind = Lookups::Kind::Category;
    c.headers = {QCoreApplication::translate("FRM_CATEGORY", "Sort"),
                 QCoreApplication::translate("FRM_CATEGORY", "Category Index"),
                 QCoreApplication::translate("FRM_CATEGORY", "Category Name")};
    // Widths pair with headers by position: 600 twips for Sort, 0 for Category Index, 5000 for the
    // name.
    c.widthsTwips = {600, 0, 5000};
    c.inUseText = QCoreApplication::translate(
        "FRM_CATEGORY",
        "Record cannot be deleted becuase it already used by other records.\r\n"
        "If you really want to delete this record, first delete all records that uses this "
        "record (ex. Book Records).");
    c.addedText =
        QCoreApplication::translate("FRM_CATEGORY", "Adding of new category has been successfull.");
    c.addAnotherText =
        QCoreApplication::translate("FRM_CATEGORY", "Do you want to add another category?");
    c.nameLabel = QCoreApplication::translate("FRM_CATEGORY", "Category Name:");
    return c;
}

} // namespace

FRM_CATEGORY::FRM_CATEGORY(QWidget* parent)
    : LookupList(categoryConfig(), parent)
    , rs_category(recordSet())
{}

std::unique_ptr<LookupEditor> FRM_CATEGORY::createEditor()
{
    // The editor is given this list, and ownership passes to the caller.
    return std::make_unique<frm_category_ae>(*this);
}
