#pragma once

#include "LabelSettings.h"
#include "LabelSheet.h"
#include "PrintOptionDialog.h"
#include "data/library/LabelRows.h"

#include <QStringList>

#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;

// What an open list screen offers the labels: its current row and the rows it shows now.
struct OfferedRows {
    QString currentKey;  // empty: no current row
    QString currentName; // the title or name the librarian knows the current row by
    QStringList shownKeys;
    bool listOpen = false; // false: no list screen is open, so neither is offered
};

// The frame of both label dialogs: the librarian's choice of rows above, the sheet below (a
// built-in template or the custom one with its measures, and the label to start at on a
// partly used sheet). Preview builds the sheet and shows it; the dialog stays open for the
// next sheet.
class LabelDialog : public PrintOptionDialog {
    Q_OBJECT
public:
    QLabel* lblTemplate;
    QComboBox* cboTemplate; // the built-ins by name, then "custom"
    QLabel* lblPage;
    QDoubleSpinBox* txtPageWidth;
    QDoubleSpinBox* txtPageHeight;
    QLabel* lblMargins;
    QDoubleSpinBox* txtMarginLeft;
    QDoubleSpinBox* txtMarginTop;
    QLabel* lblGrid;
    QSpinBox* txtColumns;
    QSpinBox* txtRows;
    QLabel* lblLabel;
    QDoubleSpinBox* txtLabelWidth;
    QDoubleSpinBox* txtLabelHeight;
    QLabel* lblGap;
    QDoubleSpinBox* txtGapAcross;
    QDoubleSpinBox* txtGapDown;
    QLabel* lblOffset;
    QDoubleSpinBox* txtOffsetX;
    QDoubleSpinBox* txtOffsetY;
    QLabel* lblStart;
    QSpinBox* txtStart;
    QLabel* lblSymbology;
    QComboBox* cboSymbology; // Code 128, or Code 39 for older scanners

    // The sheet as chosen; none, after telling the librarian why, for a custom sheet on which
    // no label can be printed.
    std::optional<labels::SheetOptions> sheetOptions() const;

protected:
    // `usualTemplate`: what the custom sheet's fields hold before any sheet was chosen.
    LabelDialog(const QString& title, labels::LabelKind kind, const QString& usualTemplate,
                QWidget* parent);

    // Lays the sheet's fields out under the choices, from this row of the options grid on, and
    // after `lastChoice` in the Tab order.
    void addSheetFields(int row, QWidget* lastChoice);
    // Opens on the sheet used last, from the user's settings.
    void opening() override;
    static void openOnFirstChoice(QRadioButton* current, QRadioButton* all);
    // The kind's own options, as saved and as ticked now.
    virtual void openedWith(const labels::SheetOptions&) {}
    virtual void completeOptions(labels::SheetOptions&) const {}
    // Shows the sheet as chosen; false when there was nothing to show.
    virtual bool preview(const labels::SheetOptions& options) = 0;

private:
    void Command1_Click() override;
    void templateChosen();
    void showTemplate(const labels::LabelTemplate& sheet);
    labels::LabelTemplate customTemplate() const;

    labels::LabelKind m_kind;
    QList<QWidget*> m_customFields; // shown for the custom sheet only
    qreal m_customInset = 0;
};

// Book labels: for the current book, the books shown, all books, those arrived since a day,
// or one label for each copy; with the author's first letters and the category for the spine.
class BookLabelDialog : public LabelDialog {
    Q_OBJECT
public:
    explicit BookLabelDialog(OfferedRows offered = {}, QWidget* parent = nullptr);

    QRadioButton* optCurrent;
    QRadioButton* optShown;
    QRadioButton* optAll;
    QRadioButton* optArrived;
    QDateEdit* dtpArrived;
    QCheckBox* chkPerCopy;
    QCheckBox* chkAuthor;
    QCheckBox* chkCategory;

    LabelRows::BookChoice choice() const;

protected:
    void opening() override;
    void openedWith(const labels::SheetOptions& saved) override;
    void completeOptions(labels::SheetOptions& options) const override;
    bool preview(const labels::SheetOptions& options) override;

private:
    OfferedRows m_offered;
    QButtonGroup* m_group;
};

// Library cards: for the current borrower, the borrowers shown, all, one course or one level.
class LibraryCardDialog : public LabelDialog {
    Q_OBJECT
public:
    explicit LibraryCardDialog(OfferedRows offered = {}, QWidget* parent = nullptr);

    QRadioButton* optCurrent;
    QRadioButton* optShown;
    QRadioButton* optAll;
    QRadioButton* optCourse;
    QComboBox* cboCourse;
    QRadioButton* optLevel;
    QComboBox* cboLevel;

    LabelRows::CardChoice choice() const;

protected:
    void opening() override;
    bool preview(const labels::SheetOptions& options) override;

private:
    OfferedRows m_offered;
    QButtonGroup* m_group;
};
