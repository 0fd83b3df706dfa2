#pragma once

#include "data/library/LabelRows.h"
#include "reports/Barcode.h"
#include "reports/LabelTemplate.h"
#include "reports/ReportDocument.h"

#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

// Book labels and library cards as report pages: one label in each place of the sheet, each
// made only when its page is shown, printed or saved. Items are in the section "label"; a
// book label's controls are "barcode" (Bars), "key" (the book number under the bars), "title",
// "author" and "category"; a card's "institution", "name", "course", "level", "barcode" and
// "key" (the student ID).
namespace labels {

struct SheetOptions {
    LabelTemplate sheet;
    int start = 1; // the first free label of the first page, counted as LabelTemplate says
    Symbology symbology = Symbology::Code128;
    bool authorLetters = false; // the first three letters of the author's surname
    bool category = false;
};

struct LabelSheet {
    reports::ReportDocument document;
    QPageLayout paper; // the template's page, no margins: printed at 100%, never fitted
    QString title;
    QStringList warnings; // one sentence for each key left out, and for a sheet unusable
    int labels = 0;       // how many labels are printed
};

LabelSheet bookLabels(const QList<LabelRows::BookLabelRow>& rows, const SheetOptions& options);
LabelSheet libraryCards(const QString& institution, const QList<LabelRows::CardRow>& rows,
                        const SheetOptions& options);

// The pages as a PDF of the template's page size, written whole under a temporary name,
// readable by its owner only, never through a symbolic link; its metadata asks for printing at
// 100% with no fitting. Throws reports::ReportError when it cannot be written.
void writePdf(const LabelSheet& sheet, const QString& path);

// The letters a spine label shows for an author: the first three of the surname, upper case
// ("Rizal, José" and "José Rizal" give RIZ).
QString authorLetters(const QString& author);
// `text` in at most `width` points of type `style`: at `scale`, else shrunk as far as
// `smallest`, else cut after a whole word with an ellipsis. Gives the text and its scale.
std::pair<QString, qreal> fitted(const QString& text, reports::TextStyle style, qreal scale,
                                 qreal smallest, qreal width);

} // namespace labels
