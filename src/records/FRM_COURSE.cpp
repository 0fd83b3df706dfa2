#include "FRM_COURSE.h"

#include "frm_course_ae.h"

namespace {

LookupListConfig courseConfig()
{
    LookupListConfig c;
    c.objectName = QStringLiteral("FRM_COURSE");
    c.title = QStringLiteral("Course Records");
    c.description = QStringLiteral("This form contains all information about the course.");
    c.icon = ImageLists::Large::Course;
    c.recordSetName = QStringLiteral("rs_course");
    c.kind = Lookups::Kind::Course;
    c.headers = {QStringLiteral("Sort"), QStringLiteral("CourseIndex"),
                 QStringLiteral("Course Name"), QStringLiteral("Course Description")};
    c.widthsTwips = {600, 0, 2210, 5000};
    c.usedByExample = QStringLiteral("(ex. Student Records).");
    c.noun = QStringLiteral("course");
    c.nameLabel = QStringLiteral("Course Name:");
    return c;
}

} // namespace

FRM_COURSE::FRM_COURSE(QWidget* parent)
    : LookupList(courseConfig(), parent)
    , rs_course(recordSet())
{}

std::unique_ptr<LookupEditor> FRM_COURSE::createEditor()
{
    return std::make_unique<frm_course_ae>(*this);
}
