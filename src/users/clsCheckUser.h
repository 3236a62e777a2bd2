#pragma once

#include "platform/db/Recordset.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The application's users, the menu items and purposes granted to each, their
// password digests, the cashiers' cash-counter states, who entered and who
// approved a transaction, and the administration of database logins.
//
// Passwords: the operations that take a password take it as typed and
// digest or verify it here (see PasswordDigest); no stored digest ever leaves
// this class for a comparison elsewhere.
class clsCheckUser
{
public:
    // One granted menu item and the purposes granted on it.
    struct Permission
    {
        QString menu;
        QList<int> purposes;
    };
    // The permission text addAppUser takes: each item's menu name, followed
    // by "&" and its purposes joined by "," when it has any; items joined by
    // "#" ("mnuDupRC&29,72#mnuManUsers").
    // The refusal of a save that would take the right to manage users away
    // from the user now logged in.
    static QString ownRightText();
    static QString permissionText(const QList<Permission> &items);

    // The administrative database login the database-user operations connect with.
    struct AdminLogin
    {
        QString strUserName;
        QString strPassword;
        QString strCnnStr;
    };

    // The USERS row of a user id (no row when there is no such user). It
    // checks no password: it only tells whether and how a user is recorded.
    db::Recordset checkUser(const QString &strUserName);
    // The older ALLUSERS row of a user name when the password matches its
    // stored digest, else an empty set (always for an empty password).
    db::Recordset authenticateLegacyUser(const QString &strUserName, const QString &strPassword);

    // Database logins (Oracle, SQL Server), on the test connection gCnnTest.
    QString getDbNameOracle(const AdminLogin &admin);
    QString getDbNameSQL(const AdminLogin &admin);
    db::Recordset getUserNamesOracle(const AdminLogin &admin);
    db::Recordset getUserNamesSQL(const AdminLogin &admin);
    QString addUserOracle(const AdminLogin &admin, const QString &strNewUserName,
                          const QString &strNewPassword, const QString &strDefTabSpace,
                          const QString &strTempTabSpace, bool blnResource, bool blnConnect, bool blnDBA);
    QString addUserSQL(const AdminLogin &admin, const QString &strNewUserName, const QString &strNewPassword,
                       bool blnReader, bool blnWriter, bool blnOwner);
    db::Recordset getUserDetailsOracle(const QString &strGetUserName, const AdminLogin &admin);
    db::Recordset getUserDetailsSQL(const QString &strGetUserName, const AdminLogin &admin);
    QString upDateUserOracle(const AdminLogin &admin, const QString &strUpUserName,
                             const QString &strNewPassword, bool blnResource, bool blnConnect, bool blnDBA);
    QString upDateUserSQL(const AdminLogin &admin, const QString &strUpUserName,
                          const QString &strNewPassword, const QString &strOldPasswd, bool blnReader,
                          bool blnWriter, bool blnOwner);

    // No user id: every user, by USER_ID; a user id: that user's row. No
    // password is checked here: the old-password check is checkPassword.
    db::Recordset getAllAppUsers(const QString &strUserID = {});

    // The roles of a user: its granted menu items joined with USERS and
    // MENU_MASTER (every user's without a user id). Checks no password.
    db::Recordset getRolesOfUser(const QString &strUserID);
    // Authenticates a user for the login: the login columns of its granted
    // menu items when the password matches, else an empty set (always for an
    // empty password). The id is the one typed (see loginId); the rows carry
    // the stored one. A weaker stored digest is replaced on the way.
    db::Recordset authenticateUser(const QString &strUserID, const QString &strPassword);

    // The key of a user id stored with the user (USERS.FOLDED_ID), under
    // which ids typed in any form are one user (see UserId::key).
    static QString foldedId(const QString &userId);
    // The stored id a given one names (see UserId::stored); the given id
    // itself when no user holds it.
    static QString storedId(const QString &userId);
    // True when a user holds the id in any form: "CLERK1" is taken while
    // "clerk1" is a user.
    bool userIdTaken(const QString &strUserName);
    // The refusal of a new user whose id is taken in another form.
    static QString userIdTakenText();

    // Saves a user and replaces its permissions, in one transaction. A new
    // user is stored under the normal form of its id, and refused when the id
    // is taken in any form (userIdTakenText), holds blanks or unseen
    // characters, or does not fit its columns (UserId::newIdRefusal); an
    // existing user is found by its id in any form.
    // strPassword is the password as typed, or empty to keep the stored digest
    // of an existing user. Answers "success" or the error's description.
    QString addAppUser(const QString &strUserName, const QString &strPassword, const QString &strPermissions,
                       int intNoOfPermissions, const QString &strLoggedIn, bool blnApprove,
                       const QString &strComments, bool blnNewUsr);

    // The role columns of the older ALLUSERS table: 1 sets 'Y', -1 sets 'N',
    // anything else leaves the column alone.
    struct LegacyRoles
    {
        int intRegn = 0;
        int intTax = 0;
        int intPmt = 0;
        int intFit = 0;
        int intChaln = 0;
        int intAdmin = 0;
        int intFee = 0;
        int intBackLog = 0;
        int intOperator = 0;
        int intEnbld = 0;
        int intReports = 0;
        int intStmts = 0;
        int intCerts = 0;
    };
    // Maintains an ALLUSERS row: "success", "No User" or the error's description.
    QString updateAppUser(const QString &strUserName, const QString &strPassword, const QString &strComments,
                          const LegacyRoles &roles);

    QString deleteAppUser(const QString &strUserID);
    // Drops a database login on the shared connection.
    QString deleteDbUser(const QString &strUserName);
    db::Recordset getTableSpaceNames();

    // Stores the digest of a new password (as typed): "success" or the error's description.
    QString changePassword(const QString &strUserName, const QString &strNewPassword);

    db::Recordset getAllRoles();
    // The menu items offered under a role (0: all), by MENU_NAME.
    db::Recordset getMenus(int intRoleID);
    // The TRANSACTION_MAST rows whose SUB_CODE is in the comma list, by A_DESC.
    db::Recordset getTransactionMast(const QString &strSubTransactionType);
    db::Recordset getTransactionDesc(int intPurCd);

    // The earlier program's 32-digit MD5 digest of a text. Stored only by that
    // program; kept to recognise its digests.
    QString MD5String(const QString &p);

    // Sets a user's cash-counter state ("Y" closed, "N" open), with the
    // working day when strCloseDt is a date, and records a reopening when a
    // reason is given. "success" or the error's description.
    QString UpdateCashClose(const QString &strUserID, const QString &strCloseDt, const QString &strCashClose,
                            const QString &strReason, const QString &strReopenUser);

    // Every user holding a cashier's menu item.
    db::Recordset getAllUsers();
    // The ids of those cashiers whose cash counter is closed: the counters a
    // reopening may name.
    QStringList closedCashiers();
    // The refusal of a reopening of a counter that is not closed.
    static QString notClosedText(const QString &userId);

    // Who entered ("E") or approved (anything else) purpose intPurCd of the
    // receipt: "user on dd-mmm-yyyy", the user alone, or "".
    QString getDealCdForTransaction(const QString &strRcptNo, int intPurCd, const QString &strTransType);
    // Who entered each of the purposes of a receipt, as getDealCdForTransaction
    // tells it for "E", read for all of them in one statement.
    QHash<int, QString> getDealCdsForTransactions(const QString &strRcptNo, const QList<int> &purposes);
    // "user on dd-mmm-yyyy", or the user alone when the day is empty.
    static QString userOnDay(const db::Field &user, const db::Field &day);

    // True when the password matches the user's stored digest (never for an
    // empty password). A matching digest weaker than one made now (the earlier
    // MD5 form, or fewer iterations) is replaced by a new one at once.
    // The id is the one typed: see loginId.
    bool checkPassword(const QString &strUserID, const QString &strPassword);

    // The stored id that a typed one logs in as: the id itself when a user
    // holds it exactly (a twin kept from before keeps its own), else the one
    // id whose key it shares (" admin", "ＡＤＭＩＮ" log in as "ADMIN"); empty
    // when there is none.
    static QString loginId(const QString &typed);

private:
    // The stored id the typed one logs in as when the password matches it,
    // else empty. An unknown id costs the same key derivation as a wrong
    // password, so the time a refusal takes never tells which ids exist.
    QString verifiedLoginId(const QString &typed, const QString &strPassword);
};
