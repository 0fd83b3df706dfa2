#pragma once

#include <QString>

class QLineEdit;

// Boxes that take only some characters. Keys outside the set are discarded as they are
// typed, and pasted or dropped text keeps only the characters the set allows.
namespace KeyFilter {

const QString Digits = QStringLiteral("0123456789");
const QString Money = QStringLiteral("0123456789.");

void allowOnly(QLineEdit* box, const QString& allowed, bool swallowEnter = false);

} // namespace KeyFilter
