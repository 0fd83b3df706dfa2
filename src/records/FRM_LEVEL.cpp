/*
 * Configures the level lookup list: titles, the Level lookup kind, its three grid columns and the
 * messages for in-use deletes and added records, and supplies a frm_level_ae as its editor.
 */
#include "FRM_LEVEL.h"

#include <QCoreApplication>

#include "frm_level_ae.h"

namespace {

LookupListConfig levelConfig()
{
    LookupListConfig c;
    c.objectName = QStringLiteral("FRM_LEVEL");
    c.title = QCoreApplication::translate("FRM_LEVEL", "Level Records");
    c.description = QCoreApplication::translate(
        "FRM_LEVEL", "This form contains all information about the level.");
    c.icon = ImageLists::Large::Level;
    c.recordSetName = QStringLiteral("rs_level");
    c.kind = Lookups::Kind::Level;
    c.headers = {QCoreApplication::translate("FRM_LEVEL", "Sort"),
                 QCoreApplication::translate("FRM_LEVEL", "LevelIndex"),
                 QCoreApplication::translate("FRM_LEVEL", "Level Name")};
    // Widths pair with headers by position: 600 twips for Sort, 0 for LevelIndex, 5000 for the
    // name.
    c.widthsTwips = {600, 0, 5000};
    c.inUseText = QCoreApplication::translate(
        "FRM_LEVEL",
        "Record cannot be deleted becuase it already used by other records.\r\n"
        "If you really want to delete this record, first delete all records that uses this "
        "record (ex. Student Records).");
    c.addedText =
        QCoreApplication::translate("FRM_LEVEL", "Adding of new level has been successfull.");
    c.addAnotherText =
        QCoreApplication::translate("FRM_LEVEL", "Do you want to add another level?");
    c.nameLabel = QCoreApplication::translate("FRM_LEVEL", "Level Name:");
    return c;
}

} // namespace

FRM_LEVEL::FRM_LEVEL(QWidget* parent)
    : LookupList(levelConfig(), parent)
    , rs_level(recordSet())
{}

std::unique_ptr<LookupEditor> FRM_LEVEL::createEditor()
{
    // The editor is given this list; ownership passes to the caller.
    return std::make_unique<frm_level_ae>(*this);
}
