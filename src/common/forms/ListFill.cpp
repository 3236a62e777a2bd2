/*
 * Turns the rows of a record set into entries of a combo box or list box, and reads entries back
 * as values. fillList wraps its callback for fillListItems, which clears the control, walks the
 * rows and adds each accepted entry with or without a value of its own; valueAt later returns that
 * value, or the text where none was kept. Any other kind of widget is left alone and reads as
 * empty.
 */
#include "common/forms/ListFill.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QStyle>

namespace Main {

void clearList(QWidget *control)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->clear();
    else if (auto *list = qobject_cast<QListWidget *>(control))
        list->clear();
}

void addListEntry(QWidget *control, const QString &entry)
{
    if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->addItem(entry);
    else if (auto *list = qobject_cast<QListWidget *>(control))
        list->addItem(entry);
}

void addListItem(QWidget *control, const ListItem &item)
{
    if (auto *combo = qobject_cast<QComboBox *>(control)) {
        combo->addItem(item.text, item.value);
    } else if (auto *list = qobject_cast<QListWidget *>(control)) {
        // Built with the list as its parent, the item is appended at once and owned by the list.
        auto *entry = new QListWidgetItem(item.text, list);
        entry->setData(Qt::UserRole, item.value);
    }
}

QString lastListEntry(const QWidget *control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->count() > 0 ? combo->itemText(combo->count() - 1) : QString();
    if (const auto *list = qobject_cast<const QListWidget *>(control))
        return list->count() > 0 ? list->item(list->count() - 1)->text() : QString();
    return {};
}

namespace {

// The value of the entry at a row of the list; empty for no row.
QString valueAt(const QWidget *control, int row)
{
    QVariant value;
    QString text;
    if (const auto *combo = qobject_cast<const QComboBox *>(control);
        combo && row >= 0 && row < combo->count()) {
        value = combo->itemData(row);
        text = combo->itemText(row);
    } else if (const auto *list = qobject_cast<const QListWidget *>(control);
               list && row >= 0 && row < list->count()) {
        value = list->item(row)->data(Qt::UserRole);
        text = list->item(row)->text();
    }
    // An entry added without a value has an invalid QVariant here and yields its text; a value
    // that was set but is empty comes back empty.
    return value.isValid() ? value.toString() : text;
}

int rowCount(const QWidget *control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->count();
    if (const auto *list = qobject_cast<const QListWidget *>(control))
        return list->count();
    return 0;
}

} // namespace

QString lastListValue(const QWidget *control)
{
    // An empty list gives row -1, which valueAt answers with an empty string.
    return valueAt(control, rowCount(control) - 1);
}

QString chosenListValue(const QWidget *control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return valueAt(control, combo->currentIndex());
    if (const auto *list = qobject_cast<const QListWidget *>(control))
        return valueAt(control, list->currentRow());
    return {};
}

void fillList(db::Recordset &rs, db::Recordset source, QWidget *control, const ListEntryOf &entryOf,
              bool widen)
{
    // Capturing entryOf by reference holds because the callback is called only before
    // fillListItems returns.
    fillListItems(
        rs, std::move(source), control,
        [&entryOf](const db::Recordset &row) -> std::optional<ListItem> {
            // The value stays null, so the entry is added as plain text.
            if (auto entry = entryOf(row))
                return ListItem{*entry, {}};
            return std::nullopt;
        },
        widen);
}

void fillListItems(db::Recordset &rs, db::Recordset source, QWidget *control, const ListItemOf &itemOf,
                   bool widen)
{
    // The caller's own record set is walked, from the row the source stands on, so it is left at
    // its end afterwards.
    rs = std::move(source);
    clearList(control);
    for (; !rs.eof(); rs.moveNext()) {
        if (const auto item = itemOf(rs)) {
            // Tested for null, not for empty: an empty string given as the value is still kept
            // with the entry.
            if (item->value.isNull())
                addListEntry(control, item->text);
            else
                addListItem(control, *item);
        }
    }
    if (auto *combo = qobject_cast<QComboBox *>(control); combo && widen)
        mComboAdjustWidth(combo);
}

void mComboAdjustWidth(QComboBox *combo)
{
    // The longest entry by characters; of equally long ones the first.
    QString longest;
    for (int i = 0; i < combo->count(); ++i) {
        const QString entry = combo->itemText(i);
        if (entry.size() > longest.size())
            longest = entry;
    }
    const int textWidth = mlStringLenInControl(combo, longest);
    // No entries, or only empty ones, measure 0 and leave the drop-down's width as it was.
    if (textWidth == 0)
        return;
    const int scrollBar = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    // Adds room for the scroll bar and margins: a text of 200 pixels with a bar of 17 gives 233,
    // without a bar 212.
    int width = scrollBar != 0 ? textWidth + scrollBar + 16 : textWidth + 12;
    const QScreen *screen = combo->screen() ? combo->screen() : QGuiApplication::primaryScreen();
    const int fullScreen = screen ? screen->availableGeometry().width() : 0;
    if (fullScreen != 0 && fullScreen < width)
        width = fullScreen;
    // Set on the view, so the drop-down widens while the combo box itself keeps its size.
    combo->view()->setMinimumWidth(width);
}

int mlStringLenInControl(const QWidget *control, const QString &text)
{
    if (!control)
        return 0;
    // The list font of the system, not the control's own, as the drop-down draws it.
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    return metrics.horizontalAdvance(text);
}

} // namespace Main
