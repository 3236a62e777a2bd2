#include "platform/ui/ColumnFit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QListView>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace ui {

namespace {

const char *const kFitted = "qvColumnsFitted";
// A list kept as wide as its columns: its columns take what they ask for.
const char *const kWidthFitted = "qvWidthFitted";
// The most characters a drop-down list grows to (none when not set).
const char *const kMostCharacters = "qvMostCharacters";
const char *const kCodesAtRight = "qvCodesAtRight";
// A list whose columns fitColumnsWrapping fits: they are left to it.
const char *const kColumnsWrapping = "qvColumnsWrapping";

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

// The room a list's frame and its upright scroll bar take beside its rows.
int chrome(const QAbstractItemView *list)
{
    return 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
}

// A list never becomes narrower than code made it.
void growTo(QWidget *control, int width)
{
    if (width > control->minimumWidth())
        control->setMinimumWidth(width);
}

void fitNow(QAbstractItemView *list)
{
    QHeaderView *header = columnHeader(list);
    if (!header || !list->model() || list->property(kColumnsWrapping).toBool())
        return;
    const bool widthFitted = list->property(kWidthFitted).toBool();
    const int room = widthFitted ? std::numeric_limits<int>::max()
                                 : std::max(list->viewport()->width(), header->defaultSectionSize());
    const int last = header->count() - 1;
    int total = 0;
    for (int column = 0; column <= last; ++column) {
        if (header->isSectionHidden(column) || header->sectionSize(column) == 0)
            continue;
        const bool stretched = column == last && header->stretchLastSection();
        if (header->sectionResizeMode(column) != QHeaderView::Interactive || stretched) {
            total += stretched ? widestText(list, header, column) : header->sectionSize(column);
            continue;
        }
        const int wanted = std::min(widestText(list, header, column), room);
        if (wanted > header->sectionSize(column))
            header->resizeSection(column, wanted);
        total += header->sectionSize(column);
    }
    if (widthFitted)
        growTo(list, total + chrome(list));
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

QString shownText(const QString &itemText)
{
    // Twenty blanks in a row are no spacing within a text: they are the run
    // that pushes the item's code out of sight.
    static const QRegularExpression padding(QStringLiteral(" {20,}"));
    const qsizetype run = itemText.indexOf(padding);
    QString shown = run < 0 ? itemText : itemText.left(run);
    while (shown.endsWith(QLatin1Char(' ')))
        shown.chop(1);
    return shown;
}

namespace {

// Draws a line of a list by its shown text, so that the blanks and the code
// after them neither widen the list nor show at its edge.
class ShownTextDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &locale) const override
    {
        return shownText(QStyledItemDelegate::displayText(value, locale));
    }
};

// The code a list item carries after its run of blanks (":054"), or "".
QString keptCode(const QString &itemText)
{
    static const QRegularExpression padding(QStringLiteral(" {20,}"));
    const QRegularExpressionMatch run = padding.match(itemText);
    return run.hasMatch() ? itemText.mid(run.capturedEnd()).trimmed() : QString();
}

// Draws a drop-down list's item by its shown text, and the code kept after
// its blanks at the right edge of the line: in a proportional font the blanks
// leave each code at its own place, here they stand one under another.
class CodeAtRightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString code = keptCode(item.text);
        item.text = shownText(item.text);
        const QWidget *widget = item.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        if (code.isEmpty())
            return;
        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
        painter->save();
        painter->setFont(item.font);
        painter->setPen(item.palette.color(item.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                               : QPalette::Text));
        painter->drawText(text.adjusted(0, 0, -item.fontMetrics.averageCharWidth(), 0),
                          Qt::AlignRight | Qt::AlignVCenter, code);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        const QString code = keptCode(item.text);
        // Room for the code, set apart from the text by a few blanks.
        item.text = shownText(item.text) + (code.isEmpty() ? QString() : QStringLiteral("      ") + code);
        const QWidget *widget = item.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        return style->sizeFromContents(QStyle::CT_ItemViewItem, &item, QSize(), widget);
    }
};

// Paints a drop-down list's chosen item by its shown text, as the list
// itself paints it otherwise: however wide the list, the code kept after the
// blanks never peeks in at its right edge.
class ShownTextLabel : public QObject
{
public:
    explicit ShownTextLabel(QComboBox *list) : QObject(list) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a paint is looked at: other events reach the list while it is
        // being destroyed, when it is a QComboBox no more.
        if (event->type() != QEvent::Paint)
            return false;
        auto *list = static_cast<QComboBox *>(watched);
        if (list->isEditable())
            return false;
        QStylePainter painter(list);
        painter.setPen(list->palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        option.frame = list->hasFrame();
        if (list->hasFocus())
            option.state |= QStyle::State_Selected;
        if (list->view()->isVisible())
            option.state |= QStyle::State_On;
        option.subControls = QStyle::SC_All;
        option.currentText = shownText(list->currentText());
        option.currentIcon = list->itemIcon(list->currentIndex());
        option.iconSize = list->iconSize();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }
};

// The width one line of a list of lines asks for with its shown text, as
// the list's delegate lays it out (tick box, margins and icon included).
int lineWidth(const QAbstractItemView *list, const QModelIndex &index)
{
    QStyleOptionViewItem option;
    option.initFrom(list);
    option.font = list->font();
    if (const QVariant font = index.data(Qt::FontRole); font.isValid())
        option.font = qvariant_cast<QFont>(font).resolve(option.font);
    option.fontMetrics = QFontMetrics(option.font);
    option.text = shownText(index.data(Qt::DisplayRole).toString());
    option.features = QStyleOptionViewItem::HasDisplay;
    if (index.data(Qt::CheckStateRole).isValid())
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    if (!index.data(Qt::DecorationRole).isNull()) {
        option.features |= QStyleOptionViewItem::HasDecoration;
        option.decorationSize = list->iconSize();
    }
    return list->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), list).width();
}

// Rows first to last (and no further than the list goes) are taken in.
void fitLines(QListView *list, int first, int last)
{
    const QAbstractItemModel *model = list->model();
    if (!model)
        return;
    last = std::min(last, model->rowCount(list->rootIndex()) - 1);
    int widest = 0;
    for (int row = std::max(first, 0); row <= last; ++row)
        widest = std::max(widest, lineWidth(list, model->index(row, list->modelColumn(), list->rootIndex())));
    growTo(list, widest + 2 * list->spacing() + chrome(list));
}

void fitComboItems(QComboBox *list, int first, int last)
{
    last = std::min(last, list->count() - 1);
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int row = std::max(first, 0); row <= last; ++row)
        widest = std::max(widest, metrics.horizontalAdvance(shownText(list->itemText(row))));
    if (const int most = list->property(kMostCharacters).toInt(); most > 0)
        widest = std::min(widest, most * metrics.averageCharWidth());
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    option.frame = list->hasFrame();
    growTo(list, list->style()
                     ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), list)
                     .width());
}

// Runs fit over the rows a change of the model names: rows added or
// changed at once, a model reset or rearranged once it is done (a list that
// is being destroyed resets its model on the way, and is then no list to
// measure).
template <typename List, typename Fit> void followRows(List *list, QAbstractItemModel *model, Fit fit)
{
    const auto all = [list, fit] { fit(list, 0, std::numeric_limits<int>::max()); };
    const auto later = [list, all] { QTimer::singleShot(0, list, all); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, list,
                     [list, fit](const QModelIndex &, int first, int last) { fit(list, first, last); });
    QObject::connect(model, &QAbstractItemModel::dataChanged, list,
                     [list, fit](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                         fit(list, topLeft.row(), bottomRight.row());
                     });
    QObject::connect(model, &QAbstractItemModel::modelReset, list, later);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, list, later);
    all();
}

} // namespace

void fitWidthToItems(QAbstractItemView *list)
{
    if (!list || list->property(kWidthFitted).toBool())
        return;
    list->setProperty(kWidthFitted, true);
    if (columnHeader(list)) {
        fitColumnsToText(list);
        fitNow(list);
    } else if (auto *lines = qobject_cast<QListView *>(list); lines && lines->model()) {
        lines->setItemDelegate(new ShownTextDelegate(lines));
        followRows(lines, lines->model(), fitLines);
    }
}

void fitHeightToItems(QAbstractItemView *list)
{
    auto *lines = qobject_cast<QListView *>(list);
    if (!lines || !lines->model())
        return;
    const auto fit = [lines] {
        int height = 2 * lines->frameWidth();
        for (int row = 0; row < lines->model()->rowCount(lines->rootIndex()); ++row)
            height += lines->sizeHintForRow(row) + 2 * lines->spacing();
        if (height > lines->minimumHeight())
            lines->setMinimumHeight(height);
    };
    QObject::connect(lines->model(), &QAbstractItemModel::rowsInserted, lines, fit);
    QObject::connect(lines->model(), &QAbstractItemModel::modelReset, lines,
                     [lines, fit] { QTimer::singleShot(0, lines, fit); });
    fit();
}

void fitWidthToItems(QComboBox *list, int mostCharacters)
{
    if (!list || list->property(kWidthFitted).toBool())
        return;
    list->setProperty(kWidthFitted, true);
    list->setProperty(kMostCharacters, mostCharacters);
    // Its own measure would count the blanks that hide a code: the list is
    // sized here instead, by what it shows.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    showCodesAtRight(list);
    followRows(list, list->model(), fitComboItems);
}

namespace {
// The cells of the wrapped column, wrapped within the width the column is
// held to: a tree view asks for its rows' heights without their columns'
// widths, so the delegate gives the column's.
class WrappedColumn : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int width = 0; // 0: on one line, as wide as the text
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem held(option);
        if (width > 0)
            held.rect = QRect(0, 0, width, 1);
        return QStyledItemDelegate::sizeHint(held, index);
    }

protected:
    // A word longer than the column is given places to break (invisible
    // ones, between its letters), so that it runs on to the next line whole
    // where it would be cut short.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (width <= 0 || option->text.isEmpty())
            return;
        const QWidget *list = option->widget;
        const QStyle *style = list ? list->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const int room = width - 2 * margin - 2;
        QStringList words = option->text.split(QLatin1Char(' '));
        bool broken = false;
        for (QString &word : words) {
            if (word.size() < 2 || option->fontMetrics.horizontalAdvance(word) <= room)
                continue;
            QString breakable;
            for (qsizetype i = 0; i < word.size(); ++i) {
                if (i > 0)
                    breakable += QChar(0x200B);
                breakable += word[i];
            }
            word = breakable;
            broken = true;
        }
        if (broken)
            option->text = words.join(QLatin1Char(' '));
    }
};
} // namespace

namespace {
// The width of the rows fitColumnsWrapping last fitted a list's columns to.
const char *const kWrappedWidth = "qvWrappedWidth";
// The fitter of a list's wrapping columns.
const char *const kWrappingRefit = "qvWrappingRefit";

// The columns that wrap, each with the delegate that holds its cells to
// the column's width.
struct Wrapping
{
    QList<int> columns;
    QList<WrappedColumn *> cells;
    bool splitHeadings = false;
};

// One fit of the columns to the rows' width as the list has it now. The
// room the other columns leave is shared by the wrapping ones: each keeps
// its widest text where that fits within an even share, and the rest share
// what is left, none narrower than its heading.
void fitWrappingNow(QTreeView *list, const Wrapping &wrapping)
{
    QAbstractItemModel *model = list->model();
    for (WrappedColumn *cells : wrapping.cells)
        cells->width = 0;
    // The rows are plain text in the list's one font, so the rows of the
    // widest texts ask for the most room (a text that repeats down a column
    // is measured once). A text's advance is rounded, and the list lays a
    // text out a pixel wider than another of the same advance: every text
    // within a character of the widest is measured through the delegate.
    const QFontMetrics metrics(list->font());
    const int nearWidest = metrics.averageCharWidth();
    QHeaderView *header = list->header();
    const int columns = model->columnCount();
    QList<int> contents(columns, 0);
    for (int c = 0; c < columns; ++c) {
        QHash<QString, int> advance;
        QHash<QString, int> firstRow;
        int widest = -1;
        for (int i = 0; i < model->rowCount(); ++i) {
            const QString text = model->index(i, c).data().toString();
            if (advance.contains(text))
                continue;
            const int width = metrics.horizontalAdvance(text);
            advance.insert(text, width);
            firstRow.insert(text, i);
            widest = std::max(widest, width);
        }
        for (auto text = advance.cbegin(); text != advance.cend(); ++text)
            if (*text >= widest - nearWidest)
                contents[c] = std::max(
                    contents[c], list->sizeHintForIndex(model->index(firstRow.value(text.key()), c)).width());
    }
    const auto heading = [header](int c) { return header->isHidden() ? 0 : header->sectionSizeHint(c); };
    const auto shown = [&](int c) { return !header->isSectionHidden(c); };
    // What the columns that keep their widest text take, and what the
    // wrapping ones need at the least (their headings).
    int others = 0;
    int least = 0;
    const auto measure = [&] {
        others = 0;
        least = 0;
        for (int c = 0; c < columns; ++c) {
            header->resizeSection(c, std::max(contents[c], heading(c)));
            if (!shown(c))
                continue;
            if (wrapping.columns.contains(c))
                least += heading(c);
            else
                others += header->sectionSize(c);
        }
    };
    measure();
    // Where the columns would not fit the list shown, a heading wider than
    // what its cells need is laid on two lines, broken at the blank nearest
    // its middle.
    if (wrapping.splitHeadings && list->isVisible() && !header->isHidden() &&
        others + least > list->viewport()->width()) {
        for (int c = 0; c < columns; ++c) {
            const QString text = model->headerData(c, Qt::Horizontal).toString();
            const int needs = wrapping.columns.contains(c) ? 0 : contents[c];
            if (!shown(c) || text.contains(QLatin1Char('\n')) || heading(c) <= needs)
                continue;
            qsizetype split = -1;
            for (qsizetype i = text.indexOf(QLatin1Char(' ')); i >= 0;
                 i = text.indexOf(QLatin1Char(' '), i + 1))
                if (split < 0 || std::abs(text.size() - 2 * i) < std::abs(text.size() - 2 * split))
                    split = i;
            if (split > 0)
                model->setHeaderData(c, Qt::Horizontal,
                                     text.left(split) + QLatin1Char('\n') + text.mid(split + 1));
        }
        measure();
    }
    const int rowsWidth = list->viewport()->width();
    list->setProperty(kWrappedWidth, rowsWidth);
    // Each wrapping column keeps its heading (a word longer than the room it
    // gets runs on to the next line: see WrappedColumn); the room beyond is
    // shared out, the columns that want least beyond theirs first, each
    // taking what it wants up to an even share of what is left.
    QList<qsizetype> order;
    for (qsizetype i = 0; i < wrapping.columns.size(); ++i)
        if (wrapping.columns[i] < columns && shown(wrapping.columns[i]))
            order << i;
    const auto beyond = [&](qsizetype i) {
        return header->sectionSize(wrapping.columns[i]) - heading(wrapping.columns[i]);
    };
    std::sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return beyond(a) < beyond(b); });
    int spare = rowsWidth - others - least;
    for (qsizetype k = 0; k < order.size(); ++k) {
        const int c = wrapping.columns[order[k]];
        const int more = std::min(beyond(order[k]), std::max(0, spare) / int(order.size() - k));
        if (more < beyond(order[k])) {
            wrapping.cells[order[k]]->width = heading(c) + more;
            header->resizeSection(c, heading(c) + more);
        }
        spare -= more;
    }
    list->doItemsLayout();
}

// Fits the columns again whenever the rows' width changes: an upright
// scroll bar that the wrapped rows bring, or the window resized.
class WrappingRefit : public QObject
{
public:
    WrappingRefit(QTreeView *list, Wrapping wrapping)
        : QObject(list), m_list(list), m_wrapping(std::move(wrapping))
    {
    }
    const Wrapping &wrapping() const { return m_wrapping; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            QTimer::singleShot(0, this, [this] {
                if (m_list->model() && m_list->viewport()->width() != m_list->property(kWrappedWidth).toInt())
                    fitWrappingNow(m_list, m_wrapping);
            });
        return false;
    }

private:
    QTreeView *m_list;
    Wrapping m_wrapping;
};
} // namespace

void fitColumnsWrapping(QTreeView *list, int wrapped)
{
    fitColumnsWrapping(list, QList<int>{wrapped});
}

void fitColumnsWrapping(QTreeView *list, const QList<int> &wrapped, bool splitHeadings)
{
    if (!list->model())
        return;
    // A list fitted before with other wrapping columns (a list whose columns
    // change with what it shows) is set up again for these.
    auto *refit = static_cast<WrappingRefit *>(list->property(kWrappingRefit).value<QObject *>());
    if (refit && (refit->wrapping().columns != wrapped || refit->wrapping().splitHeadings != splitHeadings)) {
        for (const int c : refit->wrapping().columns)
            list->setItemDelegateForColumn(c, nullptr);
        for (WrappedColumn *cells : refit->wrapping().cells)
            cells->deleteLater();
        list->viewport()->removeEventFilter(refit);
        delete refit;
        refit = nullptr;
    }
    if (!refit) {
        Wrapping wrapping;
        wrapping.columns = wrapped;
        wrapping.splitHeadings = splitHeadings;
        for (const int c : wrapped) {
            auto *cells = new WrappedColumn(list);
            list->setItemDelegateForColumn(c, cells);
            wrapping.cells << cells;
        }
        list->setWordWrap(true);
        list->setUniformRowHeights(false);
        list->setProperty(kColumnsWrapping, true);
        refit = new WrappingRefit(list, std::move(wrapping));
        list->setProperty(kWrappingRefit, QVariant::fromValue<QObject *>(refit));
        list->viewport()->installEventFilter(refit);
    }
    fitWrappingNow(list, refit->wrapping());
    // The wrapped rows, or a heading laid on two lines, may have brought an
    // upright scroll bar, which takes its room from the rows: laid out now,
    // they are fitted again within what is left, so that the list never
    // scrolls across and a later layout (a click) moves no row.
    if (list->isVisible())
        list->doItemsLayout();
    if (list->viewport()->width() != list->property(kWrappedWidth).toInt())
        fitWrappingNow(list, refit->wrapping());
}

void showCodesAtRight(QComboBox *list)
{
    if (!list || list->property(kCodesAtRight).toBool())
        return;
    list->setProperty(kCodesAtRight, true);
    list->view()->setTextElideMode(Qt::ElideNone);
    list->setItemDelegate(new CodeAtRightDelegate(list));
    list->installEventFilter(new ShownTextLabel(list));
}

} // namespace ui
