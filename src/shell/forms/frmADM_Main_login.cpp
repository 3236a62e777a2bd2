/*
 * Opens the login, turns the user's granted rows into visible menu items, and takes them back at
 * log off. gstrUserId is the mark of a logged-in user: completeLogin sets it, mnuLogOff_Click
 * clears it, and mnuStart_Click opens no login while it is set. completeLogin also works out the
 * cashier's counter state for the day. Log off relies on m_shownAtStart, which must hold the menu
 * as it was before the first login.
 */
#include "shell/forms/frmADM_Main.h"

#include "common/Main.h"
#include "common/globals.h"
#include "shell/forms/frmLogin.h"
#include "users/clsCheckUser.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

void frmADM_Main::mnuStart_Click()
{
    // Set before the modal login, whose event loop lets timers go on firing, so that code reading
    // the flag meanwhile sees the login as shown.
    blnLoginShown = true;
    if (!gstrUserId.isEmpty()) {
        menuItem(QStringLiteral("mnuStart"))->setVisible(false);
        return;
    }
    frmLogin login(this);
    login.exec();
    if (login.cancelled())
        endProgram();
}

// Showing an item also shows its parent menus and hides each parent's "NA" item: for a parent
// "mnuX" that is "mnuXNA". Repeated rows do no harm, and a name the menu does not have is skipped
// along with its parents.
void frmADM_Main::showLoginItem(const QString &internalName, const QString &parent1, const QString &parent2)
{
    QAction *item = menuItem(internalName);
    if (!item)
        return;
    item->setVisible(true);
    for (const QString &parent : {parent1, parent2}) {
        if (parent.isEmpty())
            continue;
        if (QAction *menu = menuItem(parent))
            menu->setVisible(true);
        if (QAction *noAccess = menuItem(parent + QStringLiteral("NA")))
            noAccess->setVisible(false);
    }
}

// Expects at least one row, since the user id comes from the rows themselves. The id and the
// comment are taken afresh from each row, so the last row's values stay.
void frmADM_Main::completeLogin(db::Recordset &rows)
{
    gblnApprovalMode = false;
    gblnCashier = false;
    gblnCashClosed = false;
    QString comment;
    QAction *cashClose = menuItem(QStringLiteral("mnuCashClose"));
    clsCheckUser users;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        gstrUserId = rows.text(QStringLiteral("USER_ID"));
        comment = rows.text(QStringLiteral("COMMENTS"));
        // gblnCashier lets the counter be handled once per login, however many rows carry the
        // role.
        if (!gblnCashier && rows.field(QStringLiteral("ROLES")).toInt() == 1) {
            cashClose->setVisible(true);
            const QDate closedOn = rows.field(QStringLiteral("CLOSE_CASH_DT")).toDate();
            const QDate today = Main::serverDate();
            // A counter last dated the 4th is opened by a login on the 5th, even if it was closed
            // with "Y". Dated the 5th, it goes by CLOSE_CASH instead, and a "Y" keeps it closed
            // for the rest of that day. A missing date counts as a new day.
            if (!closedOn.isValid() || closedOn < today) {
                // The first login of a day opens the cashier's counter.
                users.UpdateCashClose(gstrUserId, rt::formatDate(today), QStringLiteral("N"), QString(),
                                      QString());
                cashClose->setEnabled(true);
            } else if (rows.text(QStringLiteral("CLOSE_CASH")) == QLatin1String("Y")) {
                cashClose->setEnabled(false);
                gblnCashClosed = true;
            } else {
                cashClose->setEnabled(true);
            }
            gblnCashier = true;
        }
        showLoginItem(rows.text(QStringLiteral("INTERNAL_NAME")), rows.text(QStringLiteral("PARENT_MENU1")),
                      rows.text(QStringLiteral("PARENT_MENU2")));
    }
    panel(3)->setText(comment.left(40));
    Main::writeLog(QStringLiteral("User logged in "), QString(), gstrUserId, QString());
    menuItem(QStringLiteral("mnuLogOff"))->setVisible(true);
    menuItem(QStringLiteral("mnuChangePass"))->setVisible(true);
    menuItem(QStringLiteral("mnuStart"))->setVisible(false);
    syncMenuState();
}

void frmADM_Main::mnuLogOff_Click()
{
    if (!ui::askYesNo(QStringLiteral("You will need to log in again. Continue?")))
        return;
    setEnabled(false);
    panel(3)->clear();
    gblnAllowRCReprint = false;
    // Every item goes back to the state it had before anyone logged in,
    // whatever rights the leaving user holds now: an item withdrawn from her
    // meanwhile is no row of hers any more, and must not be left to the next
    // user. The "No Access" items come back with their menus hidden.
    for (QAction *action : std::as_const(m_items))
        action->setVisible(m_shownAtStart.contains(action));
    // Hidden after the loop, so that they are gone whatever it restored.
    for (const char *name : {"mnuCashClose", "mnuLogOff", "mnuChangePass"})
        menuItem(QLatin1String(name))->setVisible(false);
    gstrUserId.clear();
    setEnabled(true);
    // Cleared after the user id, because a login started while an id is still set would return
    // without a prompt.
    blnLoginShown = false;
    syncMenuState();
}

void frmADM_Main::mnuChangePass_Click()
{
    frmLogin login(this);
    login.setChangePasswordMode();
    login.exec();
    if (login.cancelled())
        endProgram();
}
