#pragma once

#include <QComboBox>
#include <QStringList>
#include <QTest>

// The entries of a combo box's list, top to bottom.
inline QStringList itemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

// Picks the entry from the list, as a click on it would; an entry not there fails the case.
inline void choose(QComboBox* combo, const QString& entry)
{
    const int index = combo->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    combo->setCurrentIndex(index);
}
