#pragma once

class ExportableList;
class QWidget;

// File > Export...: asks where, writes the list as CSV with a progress window whose Cancel
// leaves any file at that name as it was, and says how it went.
namespace ListExport {

void run(ExportableList& list, QWidget* parent);

} // namespace ListExport
