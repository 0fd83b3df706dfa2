#pragma once

#include "data/library/Lookups.h"
#include "data/recordset/RecordSet.h"
#include "ui/EditorFrame.h"
#include "ui/ExportableList.h"
#include "ui/ImageLists.h"
#include "ui/RecordScreen.h"

#include <QDialog>
#include <QIcon>
#include <QStringList>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class ScreenHeader;

// What one lookup table (categories, courses, levels) looks like on its list screen and in
// its editor.
struct LookupListConfig {
    QString objectName;                                   // FRM_CATEGORY
    QString title;                                        // window caption and Label9
    QString description;                                  // Label11
    ImageLists::Large icon = ImageLists::Large::Category; // header picture
    QString recordSetName;                                // rs_category
    Lookups::Kind kind = Lookups::Kind::Category;
    QStringList headers; // the list's columns, "Sort" and the hidden index first
    QList<int> widthsTwips;
    QString inUseText;      // why an entry other records use stays
    QString addedText;      // after an add
    QString addAnotherText; // the offer to add another
    QString nameLabel;      // "Category Name:"
};

class LookupEditor;

// The list screen of one lookup table: the entries in name order with their running number,
// search as you type, and Add, Modify, Delete, Reload and Close.
class LookupList : public QWidget, public RecordScreen, public ExportableList {
    Q_OBJECT
public:
    explicit LookupList(const LookupListConfig& config, QWidget* parent = nullptr);
    ~LookupList() override;

    // Refills the list from the record set without reading the table again.
    void Load_Rec();
    // Reload: reads the table again and refills the list.
    void reloadRecord() override;
    // Each time the screen becomes the active window.
    void Form_Activate();

    RecordSet& recordSet() { return m_rs; }
    const LookupListConfig& lookupConfig() const { return m_config; }

    RecordSet& exportedRows() override { return m_rs; }
    QList<int> exportedFields() const override;
    QString exportName() const override { return m_config.title; }

    // The list row whose running number is the given one, scrolled into view and selected.
    void selectRunningNumber(int number);

    // The design's size: the list's columns. The screen can be made smaller (its window then
    // scrolls) or larger.
    QSize sizeHint() const override { return m_designSize; }

    ScreenHeader* Header; // picture, title (Label9) and description (Label11)
    QTreeWidget* ListView1;
    QFrame* Frame1;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1; // Add
    QPushButton* Command2; // Modify
    QPushButton* Command4; // Delete
    QPushButton* Command5; // Reload
    QPushButton* Command6; // Close

protected:
    // The editor of this table, set up to work on this screen.
    virtual std::unique_ptr<LookupEditor> createEditor() = 0;

    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void layOut(int listWidth);
    void connectActions();
    void load();
    void ListView1_Click();
    void Text1_Change();
    void Command1_Click();
    void Command2_Click();
    void Command4_Click();
    void closeScreen();
    void pressDefault();
    bool listIsEmpty();
    void moveToSelectedRow();

    LookupListConfig m_config;
    RecordSet m_rs;
    QIcon m_rowIcon; // ImageList1, image 1
    QSize m_designSize;
    bool m_placed = false;
};

// The small add-and-modify editor of a lookup table, opened only from its list screen: it
// starts from the list's current entry, and the list shows what it wrote.
class LookupEditor : public EditorFrame {
    Q_OBJECT
public:
    explicit LookupEditor(LookupList& list);

    bool add_state = true; // true: add a new entry; false: change the list's current entry

    // Fills the boxes for the mode; the list screen calls it after setting add_state.
    void Form_Load();

    QLineEdit* Text1;
    QLineEdit* Text2 = nullptr; // courses only
    QPushButton* Command1;      // Update / Save
    QPushButton* Command2;      // Cancel

private:
    void Command1_Click();

    LookupList& m_list;
};
