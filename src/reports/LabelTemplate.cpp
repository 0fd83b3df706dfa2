/*
 * Sheet geometry for label printing: where each label and its printable part lie on a page, the
 * built-in sheets, lookup by name, a one-line description and a check for sheets nothing can be
 * printed on. Most built-ins get their margins from centred, and labelRect and contentRect then
 * place each label from those margins, the gaps and the offset.
 */
#include "reports/LabelTemplate.h"

#include "reports/LabelSettings.h"

#include <QCoreApplication>

namespace labels {

namespace {

constexpr QSizeF A4(210, 297);
constexpr QSizeF Letter(215.9, 279.4);

// A sheet whose labels stand evenly on the page: the margins are what the labels leave.
LabelTemplate centred(const QString& name, QSizeF page, int columns, int rows, QSizeF label,
                      QSizeF gap, qreal inset)
{
    // For A4-3x7 this gives (210 − 3 × 70) / 2 = 0 mm on the left and (297 − 7 × 42.3) / 2 = 0.45
    // mm at the top; the right and bottom margins copy them.
    const qreal left = (page.width() - columns * label.width() - (columns - 1) * gap.width()) / 2;
    const qreal top = (page.height() - rows * label.height() - (rows - 1) * gap.height()) / 2;
    return {name, page, QMarginsF(left, top, left, top), columns, rows, label, gap, {}, inset};
}

} // namespace

QRectF LabelTemplate::labelRect(int position) const
{
    const int column = position % columns;
    // The row wraps by rows, so on a 3 × 7 sheet position 22 lands at column 1, row 0 (22 / 3 = 7,
    // and 7 % 7 = 0).
    const int row = position / columns % rows;
    return QRectF(margins.left() + column * (label.width() + gap.width()) + offset.x(),
                  margins.top() + row * (label.height() + gap.height()) + offset.y(), label.width(),
                  label.height());
}

QRectF LabelTemplate::contentRect(int position) const
{
    // An A4-4x10 label of 48.5 × 25.4 mm with its 2.5 mm inset leaves 43.5 × 20.4 mm to print on.
    return labelRect(position).adjusted(inset, inset, -inset, -inset);
}

// The letter-3x10 margins are given outright, yet they equal what centring gives: (215.9 − 3 ×
// 66.675 − 2 × 3.175) / 2 = 4.7625.
QList<LabelTemplate> builtInTemplates()
{
    // A sheet cut to the page's edge leaves the outer labels' print to the inset: most
    // printers leave 4 mm of the edge blank.
    return {
        centred(QStringLiteral("A4-3x7"), A4, 3, 7, {70, 42.3}, {0, 0}, 4),
        centred(QStringLiteral("A4-3x8"), A4, 3, 8, {70, 36}, {0, 0}, 4),
        centred(QStringLiteral("A4-3x10"), A4, 3, 10, {70, 29.7}, {0, 0}, 4),
        centred(QStringLiteral("A4-2x7"), A4, 2, 7, {99.1, 38.1}, {2.5, 0}, 3),
        centred(QStringLiteral("A4-4x10"), A4, 4, 10, {48.5, 25.4}, {0, 0}, 2.5),
        // 2⅝ × 1 inch, the address labels of US Letter sheets.
        {QStringLiteral("letter-3x10"),
         Letter,
         QMarginsF(4.7625, 12.7, 4.7625, 12.7),
         3,
         10,
         {66.675, 25.4},
         {3.175, 0},
         {},
         2.5},
        centred(QStringLiteral("card"), A4, 2, 5, {85.6, 54}, {0, 0}, 4),
    };
}

std::optional<LabelTemplate> templateNamed(const QString& name)
{
    // The custom name is tested first, so it wins over a built-in of the same name.
    if (name.compare(CustomTemplateName, Qt::CaseInsensitive) == 0)
        return customTemplate();
    for (const LabelTemplate& sheet : builtInTemplates())
        if (sheet.name.compare(name, Qt::CaseInsensitive) == 0)
            return sheet;
    return std::nullopt;
}

QString shownName(const QString& templateName)
{
    if (templateName.compare(CustomTemplateName, Qt::CaseInsensitive) == 0)
        return QCoreApplication::translate("LabelTemplate", "custom", "label sheet");
    return templateName;
}

QString describe(const LabelTemplate& sheet)
{
    // Four significant digits, so 66.675 shows as 66.68.
    const auto mm = [](qreal value) { return QString::number(value, 'g', 4); };
    const QString perPage = QString::number(sheet.perPage());
    const QString width = mm(sheet.label.width());
    const QString height = mm(sheet.label.height());
    // A page within half a millimetre of A4 or Letter is named as that paper; a page matching
    // neither is described by its own measures.
    if (qAbs(sheet.page.width() - A4.width()) < 0.5 &&
        qAbs(sheet.page.height() - A4.height()) < 0.5)
        return QCoreApplication::translate("LabelTemplate", "%1 labels of %2 × %3 mm on A4")
            .arg(perPage, width, height);
    if (qAbs(sheet.page.width() - Letter.width()) < 0.5 &&
        qAbs(sheet.page.height() - Letter.height()) < 0.5)
        return QCoreApplication::translate("LabelTemplate", "%1 labels of %2 × %3 mm on US Letter")
            .arg(perPage, width, height);
    return QCoreApplication::translate("LabelTemplate",
                                       "%1 labels of %2 × %3 mm on a %4 × %5 mm page")
        .arg(perPage, width, height, mm(sheet.page.width()), mm(sheet.page.height()));
}

QString whyUnusable(const LabelTemplate& sheet)
{
    // Enough room for a line of type and a barcode a scanner reads.
    constexpr QSizeF SmallestContent(20, 10);
    // The first failing check is the answer. Columns and rows are proved positive before
    // contentRect is called, because labelRect divides by them.
    if (sheet.page.width() <= 0 || sheet.page.height() <= 0)
        return QCoreApplication::translate("LabelTemplate", "The page has no size.");
    if (sheet.columns < 1 || sheet.rows < 1)
        return QCoreApplication::translate(
            "LabelTemplate", "A sheet needs at least one column and one row of labels.");
    // A4-3x10 labels with a 4 mm inset leave 62 × 21.7 mm, so they pass.
    if (sheet.label.width() - 2 * sheet.inset < SmallestContent.width() ||
        sheet.label.height() - 2 * sheet.inset < SmallestContent.height())
        return QCoreApplication::translate(
                   "LabelTemplate",
                   "Inside the inset a label has less than %1 × %2 mm to print on.")
            .arg(SmallestContent.width())
            .arg(SmallestContent.height());
    if (sheet.gap.width() < 0 || sheet.gap.height() < 0 || sheet.inset < 0)
        return QCoreApplication::translate("LabelTemplate",
                                           "Gaps and the inset cannot be negative.");
    // Only the top-left and bottom-right content rects are tested, offset included; since the gaps
    // are already known to be non-negative, every other label lies between those two.
    const QRectF page(QPointF(0, 0), sheet.page);
    const QRectF first = sheet.contentRect(0);
    const QRectF last = sheet.contentRect(sheet.perPage() - 1);
    if (!page.contains(first) || !page.contains(last))
        return QCoreApplication::translate(
            "LabelTemplate", "The labels run off the page: check the margins, the label size "
                             "and the gaps.");
    return {};
}

} // namespace labels
