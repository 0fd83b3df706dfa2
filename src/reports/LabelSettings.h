#pragma once

#include "reports/Barcode.h"
#include "reports/LabelSheet.h"
#include "reports/LabelTemplate.h"

#include <QString>

#include <optional>

// What the user chose last for labels, kept in the user's own settings (group labels/), which
// the program and ostrel-shelvane-admin both read.
namespace labels {

enum class LabelKind { Books, Cards };

// The name of the sheet the user measured themselves.
inline const QString CustomTemplateName = QStringLiteral("custom");

// The custom sheet as saved; nothing when none was.
std::optional<LabelTemplate> customTemplate();
void saveCustomTemplate(const LabelTemplate& sheet);

// The sheet used last for this kind of label, else A4-3x7 for books and card for cards.
QString lastTemplateName(LabelKind kind);
void saveLastTemplateName(LabelKind kind, const QString& name);

// labels/symbology: code128 (the default) or code39.
Symbology savedSymbology();
void saveSymbology(Symbology symbology);
// Everything above at once, as the last sheet of this kind was made (the custom sheet unless
// saved, or unusable: the kind's first choice then), and the book labels' author letters
// (labels/authorLetters) and category (labels/category); the start position is always 1.
SheetOptions savedOptions(LabelKind kind);
void saveOptions(LabelKind kind, const SheetOptions& options);

// The setting's word for a symbology, and back; nothing for a word that names none.
QString symbologyWord(Symbology symbology);
std::optional<Symbology> symbologyNamed(const QString& word);

} // namespace labels
