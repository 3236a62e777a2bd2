#pragma once

#include "users/forms/RoleTree.h"
#include "users/clsCheckUser.h"

#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// "User Management": registers application users and changes them (full
// name, password, and the menu items and purposes each may use, granted and
// revoked in two trees). Reads and writes through clsCheckUser; nothing
// reaches the database before a save.
class frmUserMgt : public ui::Form
{
    Q_OBJECT
public:
    explicit frmUserMgt(QWidget *parent = nullptr);
    ~frmUserMgt() override;

    // Back to new-user mode with the available roles rebuilt (the user list is kept).
    void InitForm();
    // Adds a node to a tree unless its key is there already; the new node or nullptr.
    QTreeWidgetItem *findRoleNodeAndInsert(RoleTree &tree, const QString &strParentKey,
                                           const QString &strRole, const QString &strRoleCaption,
                                           int intImageIndex);

    // The grants of the right tree as the permission text, and their number.
    struct Permissions
    {
        QString text;
        int count = 0;
    };
    Permissions permissionsOfAssignedRoles() const;

protected:
    void keyPress(int &keyAscii) override;

private:
    void buildControls();
    void Form_Load();
    void fillUserList();
    void loadSelectedUser();
    void loadAssignedRoles(const QString &userId);
    void loadAvailableRoles();

    void cboUsers_Click();
    void txtAppUserName_KeyPress(int &keyAscii);
    void txtAppUserName_Validate();
    void cmdAddAppUser_Click();
    void cmdResetAppFm_Click();
    void tvAvailableRoles_DblClick();
    void tvAssignRoles_DblClick();

    // Copies a node of the left tree into the right one under the same parent key.
    void copyToAssigned(const QTreeWidgetItem *node);
    // Removes a node, or its parent when it is the parent's only child below a role or menu.
    static void removeWithLoneParent(RoleTree &tree, QTreeWidgetItem *node);
    static bool isRoleKey(const QString &key);
    bool confirmAll(const QString &action, const QTreeWidgetItem *node) const;

    clsCheckUser m_users;
    // The role key and node text of ROLES 1 to 6; entry 0 stays empty.
    struct Role
    {
        QString key;
        QString text;
    };
    std::array<Role, 7> m_roles;
    QTreeWidgetItem *m_lastInserted = nullptr;

    QLabel *lblDb = nullptr;
    QComboBox *cboUsers = nullptr;
    QLineEdit *txtAppUserName = nullptr;
    QLineEdit *txtComments = nullptr;
    QLineEdit *txtAppPassword = nullptr;
    QLineEdit *txtAppConPassword = nullptr;
    QFrame *Frame6 = nullptr;
    QTreeWidget *tvAvailableRoles = nullptr;
    QTreeWidget *tvAssignRoles = nullptr;
    QRadioButton *optOperator = nullptr;
    QRadioButton *optAprover = nullptr;
    QPushButton *cmdAddAppUser = nullptr;
    QPushButton *cmdResetAppFm = nullptr;
    QPushButton *cmdExitApp = nullptr;
    QPushButton *cmdDelAppUser = nullptr;
    std::unique_ptr<RoleTree> m_available;
    std::unique_ptr<RoleTree> m_assigned;
    // The entry of the user list whose user the boxes and the right tree
    // show (-1: none), and what was loaded into them: another entry chosen
    // replaces what was typed or granted for it only when the user agrees.
    int m_shownUser = -1;
    ui::ShownValues m_loadedUser;
};
