#pragma once

#include <QString>
#include <QStringList>

// A PDF as a scanner and a reader see it, through poppler-utils and zbar-tools: what its
// barcodes say, its texts and its page size.
namespace PdfScan {

// The programs it needs that are missing, as a sentence for QSKIP; empty when all are there.
QString missingTools();
// Every barcode of the pages [first, last] (1-based; 0 for the last page) rendered at 300 dpi,
// one value per symbol found, page after page.
QStringList barcodes(const QString& pdf, int first = 1, int last = 0);
// The document's texts, as pdftotext gives them.
QString text(const QString& pdf);
// pdfinfo's answer, with -meta when `metadata` is set.
QString info(const QString& pdf, bool metadata = false);

} // namespace PdfScan
