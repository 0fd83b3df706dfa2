/*
 * Widget helpers for the record screens. They place windows, select an editor's text, fill combo
 * boxes from a DataGrid's visible columns, list a RecordSet in a QTreeWidget and report errors
 * through ui::message. prepare_list_view sets a list's headings and widths. fill_list_view then
 * walks the record set from its first row, adding one item per row.
 */
#include "ModProceduresWidgets.h"

#include "DataGrid.h"
#include "Messages.h"
#include "ScreenPlacement.h"
#include "Twips.h"
#include "data/recordset/RecordSet.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>

namespace ModProcedures {

void center_form(QWidget* window, int area_height_twips, int area_width_twips)
{
    // The area is converted to pixels before halving. Example: an area 600 px wide and a 400 px
    // frame give left = (600 - 400) / 2 = 100. A frame larger than the area gives a negative
    // offset.
    const int left = (twipsToPixels(area_width_twips) - window->frameGeometry().width()) / 2;
    const int top = (twipsToPixels(area_height_twips) - window->frameGeometry().height()) / 2;
    window->move(left, top);
}

void center_dialog(QWidget* dialog)
{
    // move() places the frame: centre the frame, title bar and borders included.
    if (const QScreen* s = dialog->screen())
        dialog->move(s->availableGeometry().center() -
                     QRect(QPoint(), dialog->frameGeometry().size()).center());
}

void center_on_screen(QWidget* screen)
{
    // The size is the screen's full size, not its available area, so panels and docks are not
    // subtracted.
    QWidget* window = screenWindow(screen);
    const QSize size = screen->screen()->size();
    center_form(window, pixelsToTwips(size.height()) - 2000, pixelsToTwips(size.width()));
}

void highlight_text(QWidget* control)
{
    // Selecting backwards from the end with a negative length takes the whole text and leaves the
    // cursor at its start, so a long text shows its beginning.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setSelection(int(edit->text().size()), -int(edit->text().size())); // start in view
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        spin->selectAll();
    else if (auto* text = qobject_cast<QTextEdit*>(control))
        text->selectAll();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->selectAll();
}

namespace {
template <typename AddEntries> void forEachVisibleColumn(const DataGrid* grid, AddEntries add)
{
    for (const GridColumn& column : grid->columns())
        if (column.visible)
            add(column.field);
}
} // namespace

void fill_field_list(QComboBox* combo, const DataGrid* grid)
{
    forEachVisibleColumn(grid, [combo](const QString& field) { combo->addItem(field); });
}

void fill_sort_list(QComboBox* combo, const DataGrid* grid)
{
    forEachVisibleColumn(grid, [combo](const QString& field) {
        combo->addItem(field + QStringLiteral(" Asc"));
        combo->addItem(field + QStringLiteral(" Desc"));
    });
}

void fill_list_view(QTreeWidget* list, RecordSet& rs, int columns, const QIcon& picture,
                    bool number_rows, bool shift_columns)
{
    // A failed move is ignored, and eof() then decides whether any row is read.
    try {
        rs.moveFirst();
    } catch (const DbError&) {
    }
    list->clear();
    QList<QTreeWidgetItem*> items;
    int position = 0;
    while (!rs.eof()) {
        ++position;
        auto* item = new QTreeWidgetItem;
        try {
            // Column 0 holds either the running number (1, 2, 3...) or the record's first field.
            item->setText(0, number_rows ? QString::number(position) : rs.value(0).toString());
        } catch (const DbError&) {
        }
        item->setIcon(0, picture);
        for (int i = 1; i < columns; ++i) {
            // With shift_columns, list column i shows field i - 1, so field 0 also appears in
            // column 1. Example: columns = 3 puts fields 0 and 1 in columns 1 and 2. Fields past
            // fieldCount are skipped.
            const int source = shift_columns ? i - 1 : i;
            if (source >= rs.fieldCount())
                continue;
            // displayText takes a zero-based row, and the current record's absolute position less
            // one is passed as that row.
            const QString text = rs.displayText(rs.absolutePosition() - 1, source);
            if (!text.isEmpty())
                item->setText(i, text);
        }
        // The items are collected here and added to the list in one call after the loop.
        items.append(item);
        rs.moveNext();
    }
    list->addTopLevelItems(items);
    if (number_rows && !items.isEmpty()) {
        // The last running number has the most digits: the column grows to show it whole.
        const QModelIndex last = list->model()->index(int(items.size()) - 1, 0);
        // The width never shrinks. It is the largest of the current width, the last number's size
        // hint and the heading's size hint.
        list->setColumnWidth(0,
                             std::max({list->columnWidth(0), list->sizeHintForIndex(last).width(),
                                       list->header()->sectionSizeHint(0)}));
    }
}

int prepare_list_view(QTreeWidget* list, const QStringList& headers, const QList<int>& widthsTwips)
{
    list->setColumnCount(int(headers.size()));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setIconSize(QSize(16, 16));
    list->header()->setSectionsMovable(false);
    int width = 0;
    for (int c = 0; c < widthsTwips.size(); ++c) {
        list->setColumnWidth(c, twipsToPixels(widthsTwips[c]));
        width += twipsToPixels(widthsTwips[c]);
    }
    // Column 1 is hidden whatever widths were given. Its width still counts in the returned total.
    list->setColumnHidden(1, true);
    return width;
}

void select_list_item(QTreeWidget* list, const QString& text)
{
    // Only columns from 1 on are compared, so column 0 never matches. Matching ignores case and
    // stops at the first hit, and an empty text selects the first item when there are two or more
    // columns.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        for (int column = 1; column < list->columnCount(); ++column) {
            if (item->text(column).startsWith(text, Qt::CaseInsensitive)) {
                list->scrollToItem(item);
                list->setCurrentItem(item);
                return;
            }
        }
    }
}

void show_error(int number, const QString& description)
{
    ui::message(ui::Icon::Warning,
                QCoreApplication::translate("ModProcedures",
                                            "%1\r\n\r\nError Number: %2\r\n\r\n"
                                            "*Note: Contact the programmer to learn more about "
                                            "this.")
                    .arg(description, QString::number(number)));
}

void show_error(const DbError& error)
{
    // Not the program's fault, and nothing the programmer could add: said in plain words.
    if (error.kind() == DbError::Kind::ConnectionLost)
        ui::message(ui::Icon::Warning, error.description());
    else
        show_error(error.number(), error.description());
}

} // namespace ModProcedures
