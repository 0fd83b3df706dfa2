/*
 * Configures the course lookup list: titles, the Course lookup kind, its four grid columns and the
 * messages for in-use deletes and added records, and supplies a frm_course_ae as its editor.
 */
#include "FRM_COURSE.h"

#include <QCoreApplication>

#include "frm_course_ae.h"

namespace {

LookupListConfig courseConfig()
{
    LookupListConfig c;
    c.objectName = QStringLiteral("FRM_COURSE");
    c.title = QCoreApplication::translate("FRM_COURSE", "Course Records");
    c.description = QCoreApplication::translate(
        "FRM_COURSE", "This form contains all information about the course.");
    c.icon = ImageLists::Large::Course;
    c.recordSetName = QStringLiteral("rs_course");
    c.kind = Lookups::Kind::Course;
    c.headers = {QCoreApplication::translate("FRM_COURSE", "Sort"),
                 QCoreApplication::translate("FRM_COURSE", "CourseIndex"),
                 QCoreApplication::translate("FRM_COURSE", "Course Name"),
                 QCoreApplication::translate("FRM_COURSE", "Course Description")};
    // Widths pair with headers by position; the 0 goes to CourseIndex and the widest, 5000 twips,
    // to the description.
    c.widthsTwips = {600, 0, 2210, 5000};
    c.inUseText = QCoreApplication::translate(
        "FRM_COURSE",
        "Record cannot be deleted becuase it already used by other records.\r\n"
        "If you really want to delete this record, first delete all records that uses this "
        "record (ex. Student Records).");
    c.addedText =
        QCoreApplication::translate("FRM_COURSE", "Adding of new course has been successfull.");
    c.addAnotherText =
        QCoreApplication::translate("FRM_COURSE", "Do you want to add another course?");
    c.nameLabel = QCoreApplication::translate("FRM_COURSE", "Course Name:");
    return c;
}

} // namespace

FRM_COURSE::FRM_COURSE(QWidget* parent)
    : LookupList(courseConfig(), parent)
    , rs_course(recordSet())
{}

std::unique_ptr<LookupEditor> FRM_COURSE::createEditor()
{
    // The editor is given this list; ownership passes to the caller.
    return std::make_unique<frm_course_ae>(*this);
}
