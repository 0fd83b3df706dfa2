#include "FRM_SELECT_COURSE.h"

namespace {

LookupPickerConfig coursePicker()
{
    LookupPickerConfig c;
    c.objectName = QStringLiteral("FRM_SELECT_COURSE");
    c.caption = QStringLiteral("Select Course");
    c.label = QStringLiteral("List of Courses:");
    c.kind = Lookups::Kind::Course;
    c.headers = {QStringLiteral("Sort"), QStringLiteral("CourseIndex"),
                 QStringLiteral("Course Name"), QStringLiteral("Course Description")};
    c.widthsTwips = {600, 0, 2210, 5000};
    c.icon = ImageLists::Large::Course;
    return c;
}

} // namespace

FRM_SELECT_COURSE::FRM_SELECT_COURSE(qint32& Course_Index, QLineEdit* Text3, QWidget* parent)
    : LookupPicker(coursePicker(), Course_Index, Text3, parent)
{}
