// frmUserMgt: the two role trees, grant and revoke, and the permission text.
#include "users/forms/frmUserMgt.h"

#include "common/globals.h"
#include "users/forms/UserLists.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {

// The key of a purpose node: the menu item's name and the purpose as five digits.
QString purposeKey(const QString &menu, qint64 purpose)
{
    // The five digits make the purpose readable again from the end of the key, whatever the menu's
    // name: menu "mnuX" with purpose 12 gives "mnuX00012", and permissionsOfAssignedRoles takes
    // the last five characters back as 12. Both sides must keep the same width, and the scheme
    // holds for purposes up to 99999.
    return menu + rt::zeroPad(purpose, 5);
}

} // namespace

QTreeWidgetItem *frmUserMgt::findRoleNodeAndInsert(RoleTree &tree, const QString &strParentKey,
                                                   const QString &strRole, const QString &strRoleCaption,
                                                   int intImageIndex)
{
    // m_lastInserted is overwritten by each call, with nullptr too when the key was there already,
    // so after a run of calls it speaks for the last one alone.
    m_lastInserted = tree.insert(strParentKey, strRole, strRoleCaption, intImageIndex);
    return m_lastInserted;
}

// permissionsOfAssignedRoles takes a node for a menu item when its parent's key is in this list. A
// role key used in m_roles but absent here would leave its menus out of the permission text.
bool frmUserMgt::isRoleKey(const QString &key)
{
    static const QStringList keys = {QStringLiteral("Cashier"), QStringLiteral("Clerk"),
                                     QStringLiteral("Backlog"), QStringLiteral("Printer"),
                                     QStringLiteral("Officer"), QStringLiteral("Admin")};
    return keys.contains(key);
}

// The left tree is what the menus offer less what the right tree holds, so the right tree has to
// be up to date before this runs.
void frmUserMgt::loadAvailableRoles()
{
    m_available->reset(QStringLiteral("Available Roles"));
    db::Recordset menus = m_users.getMenus(0);
    if (!menus.isOpen() || menus.eof())
        return;
    for (; !menus.eof(); menus.moveNext()) {
        const int role = menus.field(QStringLiteral("ROLES")).toInt();
        // The number indexes m_roles and serves as the image of the nodes below the role, so a row
        // outside 1 to 6 is passed over before either use.
        if (role < 1 || role > 6)
            continue;
        const QString menu = menus.text(QStringLiteral("INTERNAL_NAME"));
        const QString menuName = menus.text(QStringLiteral("MENU_NAME"));
        const QString subTransactions = menus.text(QStringLiteral("SUB_TRANSACTION")).trimmed();
        // Called once something is known to be open for granting, so that no role or menu appears
        // with nothing to grant in it. Repeated calls for the same menu add nothing, because an
        // insert passes over a key the tree has.
        auto offer = [&] {
            findRoleNodeAndInsert(*m_available, RoleTree::kRootKey, m_roles[role].key, m_roles[role].text, 2);
            findRoleNodeAndInsert(*m_available, m_roles[role].key, menu, menuName, role);
        };
        // An empty list counts as none, as it does where the database keeps '' as NULL.
        if (subTransactions.isEmpty()) {
            if (!m_assigned->contains(menu))
                offer();
            continue;
        }
        db::Recordset purposes = m_users.getTransactionMast(subTransactions);
        for (; purposes.isOpen() && !purposes.eof(); purposes.moveNext()) {
            const qint64 purpose = purposes.field(QStringLiteral("PUR_CD")).toLongLong();
            // For a menu with purposes the purpose's own key decides, not the menu's: with
            // purposes 1 and 2 and only 1 granted, the menu is offered again with 2 below it.
            if (m_assigned->contains(purposeKey(menu, purpose)))
                continue;
            offer();
            findRoleNodeAndInsert(*m_available, menu, purposeKey(menu, purpose),
                                  purposes.text(QStringLiteral("A_DESC")), role);
        }
    }
    m_available->root()->setExpanded(true);
}

// Adds the user's stored grants to the right tree as it stands; it does not reset the tree itself.
// Role, menu and purposes go in from the top down, since each insert names its parent by key.
void frmUserMgt::loadAssignedRoles(const QString &userId)
{
    db::Recordset rows = m_users.getRolesOfUser(userId);
    for (; rows.isOpen() && !rows.eof(); rows.moveNext()) {
        const int role = rows.field(QStringLiteral("ROLES")).toInt();
        if (role < 1 || role > 6)
            continue;
        const QString menu = rows.text(QStringLiteral("INTERNAL_NAME"));
        findRoleNodeAndInsert(*m_assigned, RoleTree::kRootKey, m_roles[role].key, m_roles[role].text, 2);
        findRoleNodeAndInsert(*m_assigned, m_roles[role].key, menu, rows.text(QStringLiteral("MENU_NAME")),
                              role);
        const QString purposes = rows.text(QStringLiteral("PUR_CD"));
        // A grant without purposes is complete with its menu node, which then stays a leaf.
        if (purposes.isEmpty())
            continue;
        for (const QString &element : purposes.split(QLatin1Char(','))) {
            bool numeric = false;
            const int code = element.trimmed().toInt(&numeric);
            // An element that is no number is passed over and the rest still count: "12,x, 15"
            // gives the purposes 12 and 15.
            if (!numeric)
                continue;
            db::Recordset purpose = m_users.getTransactionDesc(code);
            if (!purpose.isOpen() || purpose.eof())
                continue;
            // The key is built the same way as in loadAvailableRoles, whose test for a purpose
            // already granted depends on the two being equal.
            findRoleNodeAndInsert(*m_assigned, menu,
                                  purposeKey(menu, purpose.field(QStringLiteral("PUR_CD")).toLongLong()),
                                  purpose.text(QStringLiteral("A_DESC")), role);
        }
    }
}

bool frmUserMgt::confirmAll(const QString &action, const QTreeWidgetItem *node) const
{
    return ui::askYesNo(
        QStringLiteral("Are you sure you want to\r\n\r\n%1\r\n\r\nall the Available Role of %2.")
            .arg(action, node->text(0).toUpper()));
}

void frmUserMgt::copyToAssigned(const QTreeWidgetItem *node)
{
    findRoleNodeAndInsert(*m_assigned, RoleTree::parentKey(node), RoleTree::key(node), node->text(0),
                          RoleTree::image(node));
}

void frmUserMgt::removeWithLoneParent(RoleTree &tree, QTreeWidgetItem *node)
{
    // The look upwards goes one level: removing the one purpose of a menu takes the menu with it,
    // while the root is kept even when its last child goes.
    QTreeWidgetItem *parent = node->parent();
    if (parent && parent->childCount() == 1 && parent != tree.root())
        tree.remove(parent);
    else
        tree.remove(node);
}

void frmUserMgt::tvAvailableRoles_DblClick()
{
    QTreeWidgetItem *node = tvAvailableRoles->currentItem();
    if (!node)
        return;
    if (node != m_available->root()) {
        if (node->childCount() > 0 && !confirmAll(QStringLiteral("GRANT"), node))
            return;
        // Prepending turns the walk upwards into an order from the top down, role before menu, so
        // that each copy finds its parent in the right tree.
        QList<const QTreeWidgetItem *> ancestors;
        for (const QTreeWidgetItem *up = node->parent(); up && up != m_available->root(); up = up->parent())
            ancestors.prepend(up);
        for (const QTreeWidgetItem *ancestor : ancestors)
            copyToAssigned(ancestor);
        // In insertion order, so that every parent is copied before its children.
        for (const QTreeWidgetItem *item : m_available->nodes()) {
            if (item == node || RoleTree::isBelow(item, node))
                copyToAssigned(item);
        }
        if (m_lastInserted)
            tvAssignRoles->scrollToItem(m_lastInserted);
        // Comes after the copying, which still reads the node and those below it from the left
        // tree.
        removeWithLoneParent(*m_available, node);
    }
    if (tvAvailableRoles->currentItem() == m_available->root())
        m_available->root()->setExpanded(true);
}

void frmUserMgt::tvAssignRoles_DblClick()
{
    QTreeWidgetItem *node = tvAssignRoles->currentItem();
    if (!node)
        return;
    // Goes by the node's text, so the role as a whole is refused while the menus below it can
    // still be revoked one at a time.
    if (node->text(0) == QLatin1String("Administrators")) {
        ui::information(
            QStringLiteral("You Can Not Revoke Total Administrators. You Have To Revoke One By One. "));
        return;
    }
    // Nobody takes the right to manage users away from the user now logged in.
    if (node->text(0) == QLatin1String("Users - Create and Manage") &&
        Main::chosenUser(cboUsers) == gstrUserId) {
        ui::critical(QStringLiteral("This Role Can Not Be Withdrwan"));
        return;
    }
    if (node != m_assigned->root()) {
        if (node->childCount() > 0 && !confirmAll(QStringLiteral("REVOKE"), node))
            return;
        removeWithLoneParent(*m_assigned, node);
        // The revoked entry comes back on the left by a rebuild, which must follow the removal:
        // before it the right tree would still count the entry as granted.
        loadAvailableRoles();
    }
    if (tvAssignRoles->currentItem() == m_assigned->root())
        m_assigned->root()->setExpanded(true);
}

frmUserMgt::Permissions frmUserMgt::permissionsOfAssignedRoles() const
{
    QList<clsCheckUser::Permission> items;
    const QList<QTreeWidgetItem *> &nodes = m_assigned->nodes();
    for (qsizetype i = 1; i < nodes.size(); ++i) {
        if (!isRoleKey(RoleTree::parentKey(nodes[i])))
            continue;
        // A menu without purposes becomes an item too, with an empty list, and the number returned
        // counts menus, not purposes: one menu with purposes 1 and 2 and another with none make 2.
        clsCheckUser::Permission item{RoleTree::key(nodes[i]), {}};
        // Starting at i is enough, since a parent is inserted before its children and so stands
        // earlier in the list.
        for (qsizetype j = i; j < nodes.size(); ++j) {
            if (RoleTree::parentKey(nodes[j]) == item.menu)
                item.purposes.append(RoleTree::key(nodes[j]).right(5).toInt());
        }
        items.append(item);
    }
    return {clsCheckUser::permissionText(items), int(items.size())};
}
