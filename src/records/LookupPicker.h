#pragma once

#include "data/library/Lookups.h"
#include "data/recordset/RecordSet.h"
#include "ui/ImageLists.h"

#include <QDialog>
#include <QIcon>
#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TypeAhead;

// What one lookup picker lists; the pickers differ in nothing else.
struct LookupPickerConfig {
    QString objectName; // FRM_SELECT_CATEGORY
    QString caption;
    QString label; // Label1, above the list
    Lookups::Kind kind = Lookups::Kind::Category;
    QStringList headers; // "Sort", the hidden index, the name (and description)
    QList<int> widthsTwips;
    ImageLists::Large icon = ImageLists::Large::Category; // row picture
};

// Lists one lookup table and hands the chosen entry's Index and name straight back into the
// editor that opened it; Cancel leaves both as they were.
class LookupPicker : public QDialog {
    Q_OBJECT
public:
    LookupPicker(Lookups::Kind kind, qint32& index, QLineEdit* name, QWidget* parent = nullptr);

    // Fills the list from the picker's record set.
    void Load_Rec();
    // Hands the selected row back and closes; with no selected row nothing happens.
    void select_rec();
    // A name typed into the editor's box: the list moves to the first entry that begins with
    // it, without regard to case. With `enter` the entry of exactly that name is chosen at
    // once. True when an entry was chosen; otherwise the picker is to be shown.
    bool chooseTyped(const QString& typed, bool enter);

    QLabel* Label1;
    QTreeWidget* ListView1;
    QPushButton* Command1;  // Select, or "&Close" on an empty list
    QPushButton* Command13; // Cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    LookupPicker(const LookupPickerConfig& config, qint32& index, QLineEdit* name, QWidget* parent);

    void Command1_Click();
    QTreeWidgetItem* entryNamed(const QString& text, bool whole) const;
    bool chooseName(const QString& name); // false, after the refusal, when no entry has it

    LookupPickerConfig m_config;
    qint32& m_index;
    QPointer<QLineEdit> m_name;
    RecordSet m_rs;
    QIcon m_rowIcon; // ImageList1, image 1
    TypeAhead* m_typeAhead;
};
