#include "FRM_LEVEL.h"

#include "frm_level_ae.h"

namespace {

LookupListConfig levelConfig()
{
    LookupListConfig c;
    c.objectName = QStringLiteral("FRM_LEVEL");
    c.title = QStringLiteral("Level Records");
    c.description = QStringLiteral("This form contains all information about the level.");
    c.icon = ImageLists::Large::Level;
    c.recordSetName = QStringLiteral("rs_level");
    c.kind = Lookups::Kind::Level;
    c.headers = {QStringLiteral("Sort"), QStringLiteral("LevelIndex"),
                 QStringLiteral("Level Name")};
    c.widthsTwips = {600, 0, 5000};
    c.usedByExample = QStringLiteral("(ex. Student Records).");
    c.noun = QStringLiteral("level");
    c.nameLabel = QStringLiteral("Level Name:");
    return c;
}

} // namespace

FRM_LEVEL::FRM_LEVEL(QWidget* parent)
    : LookupList(levelConfig(), parent)
    , rs_level(recordSet())
{}

std::unique_ptr<LookupEditor> FRM_LEVEL::createEditor()
{
    return std::make_unique<frm_level_ae>(*this);
}
