/*
 * Fills a list control with the fitness fee categories read through clsMaster, ties a list's
 * highlight to keyboard focus through an event filter, and builds the bold heading label of a
 * screen.
 */
#include "admin/forms/AdminLists.h"

#include "admin/clsMaster.h"
#include "common/forms/ListFill.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>

namespace Main {

void fillFitFeeCategory(db::Recordset &rs, QWidget *control, const clsMaster &master)
{
    fillList(
        rs, master.FitPassgFee(true), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            return row.text(QStringLiteral("CATG")) + QStringLiteral(": ") +
                   row.text(QStringLiteral("CATG_DESC")).trimmed();
        },
        true);
}

} // namespace Main

namespace {

class FocusHighlight : public QObject
{
public:
    // The list is the filter's parent, so Qt deletes the filter together with it and m_list stays
    // valid for as long as the filter exists.
    explicit FocusHighlight(QListWidget *list) : QObject(list), m_list(list) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_list && m_list->count() > 0) {
            if (event->type() == QEvent::FocusIn)
                m_list->setCurrentRow(0);
            else if (event->type() == QEvent::FocusOut)
                m_list->setCurrentRow(-1);
        }
        // Returning false hands the event on, so the list still does its own focus handling.
        return false;
    }

private:
    QListWidget *m_list;
};

} // namespace

namespace admin {

void highlightWhileFocused(QListWidget *list)
{
    list->installEventFilter(new FocusHighlight(list));
}

QLabel *screenTitle(const QString &text, QWidget *screen, int larger)
{
    auto *title = new QLabel(text, screen);
    QFont big = title->font();
    big.setPointSize(big.pointSize() + larger);
    big.setBold(true);
    title->setFont(big);
    return title;
}

} // namespace admin
