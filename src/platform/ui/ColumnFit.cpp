#include "platform/ui/ColumnFit.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>

namespace ui {

namespace {

const char *const kFitted = "qvColumnsFitted";

QHeaderView *columnHeader(QAbstractItemView *list)
{
    if (auto *tree = qobject_cast<QTreeView *>(list))
        return tree->header();
    if (auto *table = qobject_cast<QTableView *>(list))
        return table->horizontalHeader();
    return nullptr;
}

// The width the heading's text asks for, as the header draws it.
int headingWidth(const QHeaderView *header, int column)
{
    if (header->isHidden())
        return 0;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.text = header->model()->headerData(column, header->orientation()).toString();
    option.fontMetrics = header->fontMetrics();
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

int widestText(const QAbstractItemView *list, const QHeaderView *header, int column)
{
    return std::max(headingWidth(header, column), list->sizeHintForColumn(column));
}

void fitNow(QAbstractItemView *list)
{
    QHeaderView *header = columnHeader(list);
    if (!header || !list->model())
        return;
    const int room = std::max(list->viewport()->width(), header->defaultSectionSize());
    const int last = header->count() - 1;
    for (int column = 0; column <= last; ++column) {
        if (header->isSectionHidden(column) || header->sectionSize(column) == 0 ||
            header->sectionResizeMode(column) != QHeaderView::Interactive ||
            (column == last && header->stretchLastSection()))
            continue;
        const int wanted = std::min(widestText(list, header, column), room);
        if (wanted > header->sectionSize(column))
            header->resizeSection(column, wanted);
    }
}

void scheduleFit(QAbstractItemView *list)
{
    // Once the rows a fill adds have all arrived.
    if (list->property("qvFitPending").toBool())
        return;
    list->setProperty("qvFitPending", true);
    QTimer::singleShot(0, list, [list] {
        list->setProperty("qvFitPending", false);
        fitNow(list);
    });
}

} // namespace

void fitColumnsToText(QAbstractItemView *list)
{
    if (!list || list->property(kFitted).toBool() || !columnHeader(list))
        return;
    list->setProperty(kFitted, true);
    const auto watch = [list](QAbstractItemModel *model) {
        if (!model)
            return;
        const auto again = [list] { scheduleFit(list); };
        QObject::connect(model, &QAbstractItemModel::rowsInserted, list, again);
        QObject::connect(model, &QAbstractItemModel::modelReset, list, again);
        QObject::connect(model, &QAbstractItemModel::layoutChanged, list, again);
        QObject::connect(model, &QAbstractItemModel::dataChanged, list, again);
        QObject::connect(model, &QAbstractItemModel::headerDataChanged, list, again);
    };
    watch(list->model());
    if (auto *tree = qobject_cast<QTreeView *>(list)) {
        QObject::connect(tree, &QTreeView::expanded, list, [list] { scheduleFit(list); });
    }
    fitNow(list);
}

void fitListColumns(QWidget *screen)
{
    for (QAbstractItemView *list : screen->findChildren<QAbstractItemView *>())
        fitColumnsToText(list);
}

} // namespace ui
