#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStringList>

class DataGrid;
class DbError;
class QComboBox;
class QTreeWidget;
class QWidget;
class RecordSet;

// The record helpers that return nothing and work on widgets.
namespace ModProcedures {

// Moves the window, keeping its size, to the middle of an area given in twips.
void center_form(QWidget* window, int area_height_twips, int area_width_twips);
// Puts a dialog in the middle of the screen it is on.
void center_dialog(QWidget* dialog);
// center_form as every list screen and picker calls it when it loads: the screen's width
// and the screen's height less 2000 twips. A child screen moves its child window.
void center_on_screen(QWidget* screen);
// Selects the whole text of a box.
void highlight_text(QWidget* control);
// Adds the field name of every visible grid column (the combo box is not cleared first).
void fill_field_list(QComboBox* combo, const DataGrid* grid);
// Adds "Field Asc" and "Field Desc" for every visible grid column.
void fill_sort_list(QComboBox* combo, const DataGrid* grid);
// Lists every row of the record set in a report-style list; errors leave cells empty. With
// number_rows the first column is widened to show the largest running number whole.
void fill_list_view(QTreeWidget* list, RecordSet& rs, int columns, const QIcon& picture,
                    bool number_rows, bool shift_columns);
// Sets up a report-style list for a lookup table: its headings and widths (twips), the
// second column (the index) hidden. Answers the width of the columns in pixels.
int prepare_list_view(QTreeWidget* list, const QStringList& headers, const QList<int>& widthsTwips);
// Selects the first item with a sub-item that begins with the text.
void select_list_item(QTreeWidget* list, const QString& text);
// The one report of an unexpected error.
void show_error(int number, const QString& description);
void show_error(const DbError& error);

} // namespace ModProcedures
