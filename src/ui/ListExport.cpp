/*
 * Exports a list to CSV. It asks for a save path, waits until the record set has finished loading,
 * and writes the exported fields through CsvExport under a progress window. It then reports in a
 * message box how the export went. Cancelling the file dialog or the export shows nothing.
 */
#include "ListExport.h"

#include "ExportableList.h"
#include "FileChooser.h"
#include "Messages.h"
#include "TransferProgress.h"

#include "data/recordset/RecordSet.h"
#include "data/transfer/CsvExport.h"

#include <QCoreApplication>
#include <QDir>

namespace ListExport {

void run(ExportableList& list, QWidget* parent)
{
    const QString path =
        ui::askSaveFile(parent, QCoreApplication::translate("ListExport", "Export"),
                        QCoreApplication::translate("ListExport", "CSV files (*.csv)"),
                        QStringLiteral("csv"), list.exportName() + QStringLiteral(".csv"));
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;

    RecordSet& rows = list.exportedRows();
    rows.waitLoaded(); // a long list may still be coming in
    TransferProgress progress(QCoreApplication::translate("ListExport", "Exporting..."), parent);
    QString error;
    switch (CsvExport::write(rows, list.exportedFields(), path, progress.callback(), &error)) {
    case CsvExport::Outcome::Written:
        // The count is read after waitLoaded, so it includes rows that were still arriving when
        // the export began.
        ui::message(ui::Icon::Information,
                    QCoreApplication::translate("ListExport", "%1 rows were exported to %2.")
                        .arg(rows.recordCount())
                        .arg(QDir::toNativeSeparators(path)));
        return;
    case CsvExport::Outcome::Cancelled:
        return;
    case CsvExport::Outcome::Failed:
        ui::message(ui::Icon::Critical,
                    QCoreApplication::translate("ListExport", "The list was not exported to %1: %2")
                        .arg(QDir::toNativeSeparators(path), error));
        return;
    }
}

} // namespace ListExport
