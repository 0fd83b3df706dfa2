#pragma once

#include <QString>

class QAbstractItemView;
class QModelIndex;

// The text an item view draws in a cell: the whole text when the cell has room for it,
// otherwise what is left of it with "…".
QString shownText(const QAbstractItemView& view, const QModelIndex& index);
