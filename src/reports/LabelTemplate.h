#pragma once

#include <QList>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace labels {

// A sheet of labels as the school buys it, every measure in millimetres. Labels are counted
// across the first row, then across the next: position 1 is the top left one.
struct LabelTemplate {
    QString name;
    QSizeF page;
    QMarginsF margins; // from the page's edges to the first label (left and top are used)
    int columns = 1;
    int rows = 1;
    QSizeF label;
    QSizeF gap;      // between two labels side by side (width) and one above another (height)
    QPointF offset;  // how far this printer puts everything off where it should be
    qreal inset = 0; // nothing is printed nearer than this to a label's edge

    int perPage() const { return columns * rows; }
    // Label `position` (0 is the top left one) on its page.
    QRectF labelRect(int position) const;
    // The part of a label that takes print.
    QRectF contentRect(int position) const;
};

// The sheets sold ready cut, by name: A4-3x7, A4-3x8, A4-3x10, A4-2x7, A4-4x10, letter-3x10,
// and card (library cards of credit-card size, ten to an A4 page).
QList<LabelTemplate> builtInTemplates();
// A built-in one, or "custom" as the user's settings keep it; the name's case does not matter.
std::optional<LabelTemplate> templateNamed(const QString& name);
// The name as the librarian reads it: the built-ins' own, and "custom" translated.
QString shownName(const QString& templateName);
// What a template's name stands for, in a line: "21 labels of 70 × 42.3 mm on A4".
QString describe(const LabelTemplate& sheet);
// Why labels cannot be printed on this sheet (a label off the page, nothing left inside the
// inset, ...) as a sentence; empty when they can.
QString whyUnusable(const LabelTemplate& sheet);

} // namespace labels
