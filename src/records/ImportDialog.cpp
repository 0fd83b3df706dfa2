/*
 * Imports a CSV file or MARC records into one of five library lists. ImportFlow::run picks a file,
 * reads it with ImportFile and shows ImportDialog, where the librarian chooses the list, matches
 * each column to a field, gives values for fields no column fills and ticks the options. It then
 * rereads MARC records if another book-number field was named, runs Import::run under a progress
 * window and reports the summary. In the dialog, changing the list rebuilds every field box and
 * every-row box, and changing a column's field shows or hides the every-row boxes. MARC files skip
 * list and column matching and go to books.
 */
#include "ImportDialog.h"

#include "data/engine/DbError.h"
#include "data/library/Globals.h"
#include "data/transfer/ImportFile.h"
#include "ui/Messages.h"
#include "ui/ModProceduresWidgets.h"
#include "ui/Modal.h"
#include "ui/TransferProgress.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Order must follow Import::Target's values: the combo's index and lists[int(target)] in report
// both stand for the target.
const std::pair<Import::Target, const char*> lists[] = {
    {Import::Target::Books, QT_TRANSLATE_NOOP("ImportDialog", "Books")},
    {Import::Target::Students, QT_TRANSLATE_NOOP("ImportDialog", "Borrowers")},
    {Import::Target::Categories, QT_TRANSLATE_NOOP("ImportDialog", "Categories")},
    {Import::Target::Courses, QT_TRANSLATE_NOOP("ImportDialog", "Courses")},
    {Import::Target::Levels, QT_TRANSLATE_NOOP("ImportDialog", "Levels")}};

// A list's name as the librarian reads it.
QString captionOf(const char* caption)
{
    // QT_TRANSLATE_NOOP only marks the captions; they are translated here, when shown.
    return QCoreApplication::translate("ImportDialog", caption);
}

// The list a file most likely fills: the one its name says, else the one whose fields its
// header names most of.
Import::Target likelyTarget(const QString& path, const QStringList& header)
{
    // The lowercased base name is tested against each list's word in lists order, so a name
    // holding two words picks the earlier list.
    const QString name = QFileInfo(path).baseName().toLower();
    for (const auto& [target, caption] : lists)
        if (name.contains(Import::targetWord(target)))
            return target;
    // bestCount starts at 0 and must be beaten strictly, so ties keep the earlier list and a
    // header naming no field gives Books.
    Import::Target best = Import::Target::Books;
    qsizetype bestCount = 0;
    for (const auto& [target, caption] : lists) {
        const QStringList fields = Import::matchColumns(target, header).fields;
        const qsizetype count = std::count_if(fields.cbegin(), fields.cend(),
                                              [](const QString& f) { return !f.isEmpty(); });
        if (count > bestCount) {
            best = target;
            bestCount = count;
        }
    }
    return best;
}

// Lists the problems one a line, prefixed by record or line number when above 0 and by column when
// named; past most, one closing line counts the rest, e.g. 14 problems with most 10 give 10 lines
// and "... and 4 more."
QString listOf(const Import::Summary& summary, const CsvTable& file, int most)
{
    // A rowNoun of record marks MARC input, whose problems count records rather than lines.
    const bool records = file.rowNoun == QLatin1String("record");
    QStringList lines;
    for (const Import::Problem& p : summary.problems) {
        if (lines.size() == most) {
            lines << QCoreApplication::translate("ImportDialog", "... and %1 more.")
                         .arg(summary.problems.size() - most);
            break;
        }
        QString line;
        if (p.line > 0)
            line = (records ? QCoreApplication::translate("ImportDialog", "Record %1: ")
                            : QCoreApplication::translate("ImportDialog", "Line %1: "))
                       .arg(p.line);
        if (!p.column.isEmpty())
            line += p.column + QStringLiteral(": ");
        lines << line + p.message;
    }
    return lines.join(QLatin1Char('\n'));
}

// The refused rows beside the file, in a sentence that says where or why not.
QString handBack(const QString& path, const CsvTable& file, const Import::Summary& summary)
{
    const QString refused = Import::refusedPathFor(path);
    QString error;
    // If the refused rows cannot be saved, the save's error text takes the sentence's place.
    if (!Import::saveRefused(file, summary, refused, &error))
        return error;
    return QCoreApplication::translate("ImportDialog",
                                       "The refused rows are in %1; mend them there and import "
                                       "that file again.")
        .arg(QDir::toNativeSeparators(refused));
}

// Tells the librarian how the import ended: cancelled, finished (possibly with refused rows), or
// stopped on errors with nothing changed, in which case it offers to save the problems beside the
// file.
void report(const QString& path, const CsvTable& file, Import::Target target,
            const Import::Summary& summary, bool checkOnly)
{
    if (summary.cancelled) {
        ui::message(ui::Icon::Information,
                    QCoreApplication::translate("ImportDialog",
                                                "The import was cancelled; nothing was changed."));
        return;
    }
    const QString caption = captionOf(lists[int(target)].second);
    if (!summary.stopped()) {
        QString text = checkOnly
                           ? QCoreApplication::translate("ImportDialog",
                                                         "%1 checked, nothing was changed; the "
                                                         "import would give %2.")
                                 .arg(caption, Import::describe(summary))
                           : QCoreApplication::translate("ImportDialog", "%1 imported: %2.")
                                 .arg(caption, Import::describe(summary));
        // Refused rows are saved at once, and the message turns into a warning.
        if (summary.refused > 0)
            text += QStringLiteral("\n\n") + handBack(path, file, summary);
        // Up to ten problems are listed after the summary, the rest only counted.
        if (!summary.problems.isEmpty())
            text += QStringLiteral("\n\n") + listOf(summary, file, 10);
        ui::message(summary.refused > 0 ? ui::Icon::Warning : ui::Icon::Information, text);
        return;
    }
    const ui::Answer save = ui::message(
        ui::Icon::Warning,
        QCoreApplication::translate("ImportDialog",
                                    "%1 error(s) were found; nothing was changed.\n\n%2\n\nSave "
                                    "the list of problems next to the file?")
            .arg(summary.errors())
            .arg(listOf(summary, file, 10)),
        ui::applicationTitle(), ui::Buttons::YesNo);
    // Only Yes saves the problems; No just closes.
    if (save != ui::Answer::Yes)
        return;
    const QString problems = Import::problemsPathFor(path);
    QString error;
    // The file's rowNoun goes along so the saved list can name rows by it.
    if (Import::saveProblems(summary, problems, &error, file.rowNoun))
        ui::message(ui::Icon::Information,
                    QCoreApplication::translate("ImportDialog", "The problems are listed in %1.")
                        .arg(QDir::toNativeSeparators(problems)));
    else
        ui::message(ui::Icon::Critical, error);
}

} // namespace

ImportDialog::ImportDialog(const QString& path, const CsvTable& file, QWidget* parent)
    : QDialog(parent)
    , m_file(file)
{
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(tr("Import"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        tr("File: %1 (%2 rows)").arg(QDir::toNativeSeparators(path)).arg(file.rows.size())));
    auto* listLabel = new QLabel(tr("Import &into:"));
    cboList = new QComboBox;
    cboList->setObjectName(QStringLiteral("cboList"));
    for (const auto& [target, caption] : lists)
        cboList->addItem(captionOf(caption), int(target));
    listLabel->setBuddy(cboList);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(listLabel);
    listRow->addWidget(cboList, 1);
    layout->addLayout(listRow);

    txtBookNumberField = new QLineEdit(QStringLiteral("001"));
    txtBookNumberField->setObjectName(QStringLiteral("txtBookNumberField"));
    auto* marcRow = new QFormLayout;
    marcRow->addRow(tr("&Book number from MARC field:"), txtBookNumberField);
    layout->addLayout(marcRow);
    auto* matchLabel = new QLabel(tr("Match each column of the file to a field:"));
    layout->addWidget(matchLabel);
    // Must come before the next line, which reads the tblPreview this call sets.
    layout->addWidget(makePreview(), 1);
    tblPreview->setAccessibleName(matchLabel->text());
    layout->addWidget(makeEveryRowBoxes());

    chkCreateLookups = new QCheckBox(tr("&Add missing categories, courses and levels"));
    chkCreateLookups->setObjectName(QStringLiteral("chkCreateLookups"));
    chkSkipInvalid = new QCheckBox(tr("Import the good rows and &hand back the rest in a file"));
    chkSkipInvalid->setObjectName(QStringLiteral("chkSkipInvalid"));
    chkCheckOnly = new QCheckBox(tr("&Check only, change nothing"));
    chkCheckOnly->setObjectName(QStringLiteral("chkCheckOnly"));
    layout->addWidget(chkCreateLookups);
    layout->addWidget(chkSkipInvalid);
    layout->addWidget(chkCheckOnly);

    layout->addWidget(makeButtons());

    // Records have no columns to match, and hold books only.
    listLabel->setVisible(!isMarc());
    cboList->setVisible(!isMarc());
    matchLabel->setVisible(!isMarc());
    tblPreview->setVisible(!isMarc());
    // The book-number row shows for MARC only.
    for (int row = 0; row < marcRow->rowCount(); ++row)
        marcRow->setRowVisible(row, isMarc());

    // The index doubles as the Target value, since items were added in lists order.
    cboList->setCurrentIndex(isMarc() ? int(Import::Target::Books)
                                      : int(likelyTarget(path, file.header)));
    connect(cboList, &QComboBox::currentIndexChanged, this, &ImportDialog::matchColumns);
    // Called by hand once because the connection above is made after the index is set; it needs
    // grpEveryRow and chkCreateLookups, both made earlier.
    matchColumns();
    (isMarc() ? static_cast<QWidget*>(txtBookNumberField) : cboList)->setFocus();
    resize(760, 420);
}

// A row of field boxes, one a column of the file, over the file's first rows.
QTableWidget* ImportDialog::makePreview()
{
    // Shows at most PreviewRows rows of the file; the table has one extra top row for the field
    // boxes, so file row r sits in table row r + 1.
    const int rows = int(std::min<qsizetype>(m_file.rows.size(), PreviewRows));
    tblPreview = new QTableWidget(rows + 1, int(m_file.header.size()));
    tblPreview->setObjectName(QStringLiteral("tblPreview"));
    tblPreview->setHorizontalHeaderLabels(m_file.header);
    tblPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The field boxes in its first row take the keys; Tab goes from box to box, then on.
    tblPreview->setFocusPolicy(Qt::NoFocus);
    tblPreview->setTabKeyNavigation(false);
    tblPreview->verticalHeader()->hide();
    for (int c = 0; c < m_file.header.size(); ++c) {
        auto* box = new QComboBox;
        // Named from 1, so the first column's box is cboField1.
        box->setObjectName(QStringLiteral("cboField%1").arg(c + 1));
        box->setAccessibleName(m_file.header[c]); // the column it stands over
        fieldBoxes << box;
        connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::offerEveryRowBoxes);
        tblPreview->setCellWidget(0, c, box);
        for (int r = 0; r < rows; ++r)
            tblPreview->setItem(r + 1, c, new QTableWidgetItem(m_file.rows[r].cells.value(c)));
    }
    tblPreview->resizeColumnsToContents();
    return tblPreview;
}

QDialogButtonBox* ImportDialog::makeButtons()
{
    auto* buttons = new QDialogButtonBox;
    cmdImport = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
    cmdImport->setObjectName(QStringLiteral("cmdImport"));
    // Enter presses Import; accepting still goes through the accept override below.
    cmdImport->setDefault(true);
    cmdCancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return buttons;
}

QGroupBox* ImportDialog::makeEveryRowBoxes()
{
    grpEveryRow = new QGroupBox(tr("Value for every new row that has none"));
    grpEveryRow->setObjectName(QStringLiteral("grpEveryRow"));
    new QFormLayout(grpEveryRow);
    return grpEveryRow;
}

// Each column's box lists the chosen list's fields, set to what the header names.
void ImportDialog::matchColumns()
{
    const QList<Import::Field> fields = Import::fields(target());
    const QStringList matched = Import::matchColumns(target(), m_file.header).fields;
    for (qsizetype c = 0; c < fieldBoxes.size(); ++c) {
        QComboBox* box = fieldBoxes[c];
        // Blocks signals so clearing and refilling a box does not call offerEveryRowBoxes once per
        // change; it is called once at the end.
        const QSignalBlocker quiet(box);
        box->clear();
        // Item 0, with empty data, means the column is not imported.
        box->addItem(tr("(leave out)"), QString());
        for (const Import::Field& field : fields)
            box->addItem(field.heading, field.name);
        // findData gives -1 for a name no item carries, which max turns into (leave out).
        box->setCurrentIndex(std::max(0, box->findData(matched.value(c))));
    }

    auto* form = static_cast<QFormLayout*>(grpEveryRow->layout());
    // Drops the previous list's every-row boxes before adding this list's.
    while (form->rowCount() > 0)
        form->removeRow(0);
    everyRowBoxes.clear();
    // Tab reaches the boxes where they stand: after the columns, before the ticks.
    QWidget* before =
        fieldBoxes.isEmpty() ? static_cast<QWidget*>(txtBookNumberField) : fieldBoxes.last();
    // Starts at 1, so the chosen list's first field is never offered one value for every row.
    for (qsizetype f = 1; f < fields.size(); ++f) {
        auto* box = new QLineEdit;
        box->setObjectName(QStringLiteral("txtEvery") + fields[f].name);
        box->setPlaceholderText(tr("value for every row"));
        box->setProperty("field", fields[f].name);
        form->addRow(tr("%1:", "a field's caption").arg(fields[f].heading), box);
        everyRowBoxes << box;
        // Chains Tab from the last field box through each new box.
        setTabOrder(before, box);
        before = box;
    }
    setTabOrder(before, chkCreateLookups);
    offerEveryRowBoxes();
}

// Only a field that no column fills is offered one value for every row.
void ImportDialog::offerEveryRowBoxes()
{
    QStringList filled;
    for (const QComboBox* box : fieldBoxes)
        filled << box->currentData().toString();
    auto* form = static_cast<QFormLayout*>(grpEveryRow->layout());
    bool any = false;
    // Form row numbers match everyRowBoxes indexes, as matchColumns empties the form and adds the
    // rows in that order.
    for (int row = 0; row < everyRowBoxes.size(); ++row) {
        const bool offered = !filled.contains(everyRowBoxes[row]->property("field").toString());
        form->setRowVisible(row, offered);
        any = any || offered;
    }
    // The whole group hides when every field is filled by a column.
    grpEveryRow->setVisible(any);
}

Import::Target ImportDialog::target() const
{
    // Item data holds int(Target), set when cboList was filled.
    return Import::Target(cboList->currentData().toInt());
}

Import::Options ImportDialog::options() const
{
    Import::Options options;
    options.dryRun = chkCheckOnly->isChecked();
    options.createLookups = chkCreateLookups->isChecked();
    options.skipInvalid = chkSkipInvalid->isChecked();
    // One entry a file column, in column order; an empty string leaves the column out.
    for (const QComboBox* box : fieldBoxes)
        options.columnFields << box->currentData().toString();
    for (const QLineEdit* box : everyRowBoxes)
        if (!box->isHidden() && !box->text().trimmed().isEmpty())
            options.valuesForEveryRow.append({box->property("field").toString(), box->text()});
    return options;
}

bool ImportDialog::isMarc() const
{
    return m_file.rowNoun == QLatin1String("record");
}

QString ImportDialog::bookNumberField() const
{
    return txtBookNumberField->text().trimmed();
}

void ImportDialog::accept()
{
    QString why;
    // A MARC field name that named() rejects keeps the dialog open, with its reason shown and the
    // text selected for retyping.
    if (isMarc() && !MarcRecords::FieldRef::named(bookNumberField(), &why)) {
        ui::message(ui::Icon::Warning, why);
        txtBookNumberField->setFocus();
        txtBookNumberField->selectAll();
        return;
    }
    QDialog::accept();
}

namespace ImportFlow {

bool run(QWidget* parent)
{
    QFileDialog chooser(parent, QCoreApplication::translate("ImportDialog", "Import"));
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters(
        {QCoreApplication::translate("ImportDialog",
                                     "CSV files and MARC records (*.csv *.mrc *.dat *.xml)"),
         QCoreApplication::translate("ImportDialog", "All files (*)")});
    chooser.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    // A cancelled chooser, or one with no file, ends the flow with false.
    if (ui::show_modal(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return false;
    const QString path = chooser.selectedFiles().constFirst();

    ImportFile::Result file = ImportFile::read(path);
    // A file that cannot be read stops here with its error text.
    if (!file.read.error.isEmpty()) {
        ui::message(ui::Icon::Warning, file.read.error);
        return false;
    }
    ImportDialog dialog(path, file.read.table, parent);
    if (ui::show_modal(dialog) != QDialog::Accepted)
        return false;
    const Import::Target target = dialog.target();
    Import::Options options = dialog.options();
    if (dialog.isMarc()) {
        // Dereferenced unchecked: accept() only closes the dialog for a name named() takes.
        const MarcRecords::FieldRef bookNumber =
            *MarcRecords::FieldRef::named(dialog.bookNumberField());
        // Only a tag other than the default FieldRef's, or a named subfield, needs the records
        // read again; otherwise the first read stands.
        if (bookNumber.tag != MarcRecords::FieldRef().tag || !bookNumber.subfield.isNull())
            file = ImportFile::read(path, bookNumber); // the records again, numbered by it
        // This check covers the reread; the first read was checked above.
        if (!file.read.error.isEmpty()) {
            ui::message(ui::Icon::Warning, file.read.error);
            return false;
        }
    }

    TransferProgress progress(QCoreApplication::translate("ImportDialog", "Importing..."), parent);
    // Import::run reports progress through the window's callback.
    options.progress = progress.callback();
    Import::Summary summary;
    try {
        summary = Import::run(db_connection, target, file.read.table, options);
    } catch (const DbError& error) {
        ModProcedures::show_error(error);
        return false;
    }
    // options.dryRun picks between the checked and the imported wording.
    report(path, file.read.table, target, summary, options.dryRun);
    // The caller learns only whether anything was written.
    return summary.written;
}

} // namespace ImportFlow
