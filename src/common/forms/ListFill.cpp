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

QString lastListEntry(const QWidget *control)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->count() > 0 ? combo->itemText(combo->count() - 1) : QString();
    if (const auto *list = qobject_cast<const QListWidget *>(control))
        return list->count() > 0 ? list->item(list->count() - 1)->text() : QString();
    return {};
}

void fillList(db::Recordset &rs, db::Recordset source, QWidget *control, const ListEntryOf &entryOf,
              bool widen)
{
    rs = std::move(source);
    clearList(control);
    for (; !rs.eof(); rs.moveNext()) {
        if (const auto entry = entryOf(rs))
            addListEntry(control, *entry);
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
    if (textWidth == 0)
        return;
    const int scrollBar = combo->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, combo);
    int width = scrollBar != 0 ? textWidth + scrollBar + 16 : textWidth + 12;
    const QScreen *screen = combo->screen() ? combo->screen() : QGuiApplication::primaryScreen();
    const int fullScreen = screen ? screen->availableGeometry().width() : 0;
    if (fullScreen != 0 && fullScreen < width)
        width = fullScreen;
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
