#include "ShownText.h"

#include <QAbstractItemView>
#include <QStyle>
#include <QStyledItemDelegate>

namespace {
// The delegate's own reading of a cell: text, icon and alignment as it paints them.
struct CellOptions : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};
} // namespace

QString shownText(const QAbstractItemView& view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.widget = &view;
    option.font = view.font();
    option.fontMetrics = QFontMetrics(view.font());
    option.decorationSize = view.iconSize().isValid()
                                ? view.iconSize()
                                : QSize(view.style()->pixelMetric(QStyle::PM_SmallIconSize),
                                        view.style()->pixelMetric(QStyle::PM_SmallIconSize));
    option.rect = view.visualRect(index);
    CellOptions().initStyleOption(&option, index);
    // As the style draws it: the text's room less a margin each side, elided past it.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    const int room =
        view.style()->subElementRect(QStyle::SE_ItemViewItemText, &option, &view).width() -
        2 * margin;
    if (QFontMetricsF(option.font).horizontalAdvance(option.text) <= room)
        return option.text;
    return option.fontMetrics.elidedText(option.text, option.textElideMode, room);
}
