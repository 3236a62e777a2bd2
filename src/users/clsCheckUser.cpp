#include "users/clsCheckUser.h"

#include "common/Main.h"
#include "common/OtherOfficeReceipt.h"
#include "common/UserId.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "users/PasswordDigest.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <algorithm>
#include <optional>

namespace {

const QString kLoginColumns = QStringLiteral(
    "USERS.USER_ID, USERS.PASSWORD, USERS.COMMENTS, USERS.DEAL_CD, USERS.OP_DT, USERS.CLOSE_CASH, "
    "USR_PERMISSIONS.INTERNAL_NAME, USR_PERMISSIONS.PUR_CD, MENU_MASTER.MENU_NAME, "
    "MENU_MASTER.INTERNAL_NAME, "
    "MENU_MASTER.ROLES, MENU_MASTER.PARENT_MENU1, MENU_MASTER.PARENT_MENU2, USERS.CLOSE_CASH_DT");
const QString kUserColumns =
    QStringLiteral("USERS.*, USR_PERMISSIONS.INTERNAL_NAME, USR_PERMISSIONS.PUR_CD, MENU_MASTER.*");
const QString kRoleJoin = QStringLiteral(" FROM USERS, USR_PERMISSIONS, MENU_MASTER "
                                         "WHERE USERS.USER_ID = USR_PERMISSIONS.USER_ID "
                                         "AND MENU_MASTER.INTERNAL_NAME = USR_PERMISSIONS.INTERNAL_NAME");

// An open record set with the columns of the given one and no row: the
// answer of a look-up whose password did not match.
db::Recordset emptyLike(const db::Recordset &rs)
{
    if (!rs.isOpen())
        return rs;
    return db::Recordset(rs.fieldNames(), {});
}

// A writer's step that must change the user's row: no row is a failure, not a success.
// A cashier's counter is closed while the user's row says so, whatever day
// it was closed (the first log-in of a later day opens it again).
bool isClosed(const db::Recordset &user)
{
    return !user.eof() && user.text(QStringLiteral("CLOSE_CASH")).trimmed() == QLatin1String("Y");
}

void requireUserRow(qint64 changed, const QString &userId)
{
    if (changed < 1)
        throw db::DbError(QStringLiteral("Error: no user %1.").arg(userId));
}

QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// The table that keeps the entry of a purpose once it has left the pending
// tables: table, its receipt column and its date column.
struct EntryTable
{
    const char *table;
    const char *receiptColumn;
    const char *dateColumn;
};

std::optional<EntryTable> entryTableOf(int purpose)
{
    switch (purpose) {
    case 0:
    case 11:
        return EntryTable{"FITNESS_INFO", "FEE_RCPT_NO", "OP_DT"};
    case 19:
        return EntryTable{"OWNER", "RCPT_NO", "OP_DT"};
    case 20:
        return EntryTable{"PVT_RE_REGN", "RECP_NO", "OP_DT"};
    case 29:
        return EntryTable{"DUP_CERTIFICATE", "RCPT_NO", "DEAL_DT"};
    case 39:
    case 74:
        return EntryTable{"P_OWNER", "RCPT_NO", "OP_DT"};
    case 49:
        return EntryTable{"VEH_CONV", "RCPT_NO", "OP_DT"};
    case 50:
        return EntryTable{"HYPTH", "RCPT_NO", "OP_DT"};
    case 51:
        return EntryTable{"HYPTH_PAST", "RCPT_NO", "OP_DT"};
    case 54:
        return EntryTable{"ADD_HIST", "RCPT_NO", "OP_DT"};
    case 55:
        return EntryTable{"VEH_ALTER_HIST", "RCPT_NO", "OP_DT"};
    default:
        return std::nullopt;
    }
}

// The condition that a fitness test of the table is this office's test
// under its fee receipt: another office's payment may be recorded under the
// same number, and its test (entered before this office's fee of the number
// was paid) is not this receipt's.
QString ownFitnessTestOfNumber(const char *table)
{
    const QString row = QLatin1String(table);
    return QStringLiteral(" AND NOT ") + OtherOfficeReceipt::queueRowSql(row + QStringLiteral(".F_REG_NO"),
                                                                         row + QStringLiteral(".FEE_RCPT_NO"),
                                                                         QStringLiteral("11"),
                                                                         row + QStringLiteral(".OP_DT"));
}

// The condition on the rows of an entry table of a purpose that leaves out
// another office's fitness tests under the number; none for other tables.
QString ownEntryOfNumber(const EntryTable &table)
{
    return QLatin1String(table.table) == QLatin1String("FITNESS_INFO") ? ownFitnessTestOfNumber(table.table)
                                                                       : QString();
}

} // namespace

QString clsCheckUser::permissionText(const QList<Permission> &items)
{
    QStringList entries;
    for (const Permission &item : items) {
        QString entry = item.menu;
        if (!item.purposes.isEmpty()) {
            QStringList codes;
            for (int code : item.purposes)
                codes.append(QString::number(code));
            entry += QLatin1Char('&') + codes.join(QLatin1Char(','));
        }
        entries.append(entry);
    }
    return entries.join(QLatin1Char('#'));
}

namespace {

struct LoginRow
{
    QString id; // empty when no user has the id
    QString digest;
};

// The user an id typed at login names (see UserId::stored) with its digest.
LoginRow loginRow(const QString &typed)
{
    LoginRow row;
    try {
        row.id = UserId::stored(typed);
        if (!row.id.isEmpty()) {
            const db::Recordset rs =
                gCnn.query(QStringLiteral("SELECT PASSWORD FROM USERS WHERE USER_ID = ?"), {row.id});
            row.digest = rs.eof() ? QString() : rs.text(QStringLiteral("PASSWORD"));
        }
    } catch (const db::DbError &) {
        return {};
    }
    return row;
}

} // namespace

QString clsCheckUser::loginId(const QString &typed)
{
    return loginRow(typed).id;
}

QString clsCheckUser::verifiedLoginId(const QString &typed, const QString &strPassword)
{
    if (typed.isEmpty() || !PasswordDigest::isAcceptable(strPassword))
        return {};
    const LoginRow row = loginRow(typed);
    // Verified whether or not the user exists: an unknown id (empty digest)
    // pays the same derivation and simply never matches.
    const bool matches = PasswordDigest::verify(strPassword, row.digest);
    if (!matches || row.id.isEmpty())
        return {};
    if (PasswordDigest::needsRehash(row.digest)) {
        // The earlier program's digest, or one made with fewer iterations, is
        // accepted this once and replaced. A failure to replace it does not
        // refuse the login: the next one tries again.
        try {
            db::Transaction transaction(gCnn);
            gCnn.execute(QStringLiteral("UPDATE USERS SET PASSWORD = ? WHERE USER_ID = ? AND PASSWORD = ?"),
                         {PasswordDigest::make(strPassword), row.id, row.digest});
            transaction.commit();
        } catch (const db::DbError &) {
        }
    }
    return row.id;
}

bool clsCheckUser::checkPassword(const QString &strUserID, const QString &strPassword)
{
    return !verifiedLoginId(strUserID, strPassword).isEmpty();
}

db::Recordset clsCheckUser::checkUser(const QString &strUserName)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM USERS WHERE USER_ID = ?"),
                               {storedId(strUserName)});
}

namespace {

const QString kFoldedId = QStringLiteral("SELECT USER_ID FROM USERS WHERE FOLDED_ID = ?");

} // namespace

QString clsCheckUser::foldedId(const QString &userId)
{
    return UserId::key(userId);
}

QString clsCheckUser::storedId(const QString &userId)
{
    try {
        const QString id = UserId::stored(userId);
        return id.isEmpty() ? userId : id;
    } catch (const db::DbError &) {
        return userId;
    }
}

bool clsCheckUser::userIdTaken(const QString &strUserName)
{
    const db::Recordset rs = Main::openRecordset(kFoldedId, {foldedId(strUserName)});
    return !rs.isOpen() || !rs.eof();
}

QString clsCheckUser::userIdTakenText()
{
    return QStringLiteral("Entered User ID already exists.");
}

db::Recordset clsCheckUser::authenticateLegacyUser(const QString &strUserName, const QString &strPassword)
{
    db::Recordset rs =
        Main::openRecordset(QStringLiteral("SELECT * FROM ALLUSERS WHERE USERNAME = ?"), {strUserName});
    if (strPassword.isEmpty() || !rs.isOpen() || rs.eof() ||
        !PasswordDigest::verify(strPassword, rs.text(QStringLiteral("PASSWORD"))))
        return emptyLike(rs);
    return rs;
}

db::Recordset clsCheckUser::getAllAppUsers(const QString &strUserID)
{
    if (strUserID.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM USERS ORDER BY USER_ID"));
    return Main::openRecordset(QStringLiteral("SELECT * FROM USERS WHERE USER_ID = ?"),
                               {storedId(strUserID)});
}

db::Recordset clsCheckUser::getRolesOfUser(const QString &strUserID)
{
    if (strUserID.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT ") + kUserColumns + kRoleJoin +
                                   QStringLiteral(" ORDER BY USERS.USER_ID"));
    return Main::openRecordset(QStringLiteral("SELECT ") + kUserColumns + kRoleJoin +
                                   QStringLiteral(" AND USERS.USER_ID = ?"),
                               {storedId(strUserID)});
}

db::Recordset clsCheckUser::authenticateUser(const QString &strUserID, const QString &strPassword)
{
    // Checked first, so that the rows carry a digest the check has just replaced.
    const QString id = verifiedLoginId(strUserID, strPassword);
    db::Recordset rs = Main::openRecordset(QStringLiteral("SELECT ") + kLoginColumns + kRoleJoin +
                                               QStringLiteral(" AND USERS.USER_ID = ?"),
                                           {id.isEmpty() ? strUserID : id});
    return id.isEmpty() ? emptyLike(rs) : rs;
}

QString clsCheckUser::ownRightText()
{
    return QStringLiteral("This Role Can Not Be Withdrwan");
}

QString clsCheckUser::addAppUser(const QString &strUserName, const QString &strPassword,
                                 const QString &strPermissions, int intNoOfPermissions,
                                 const QString &strLoggedIn, bool blnApprove, const QString &strComments,
                                 bool blnNewUsr)
{
    const QString approve = blnApprove ? QStringLiteral("Y") : QStringLiteral("N");
    const QDate today = rt::Clock::today();
    if (!strPassword.isEmpty() && !PasswordDigest::isAcceptable(strPassword))
        return PasswordDigest::ruleRefusal();
    if (blnNewUsr && strPassword.isEmpty())
        return QStringLiteral("Error: a new user needs a password.");
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuManUsers")});
        // The grants and a new user are recorded under the administrator who gives them.
        WriterGuard::requireBookedUser(strLoggedIn, WriterGuard::Recorded::Act);
        WriterGuard::requireTexts(QStringLiteral("USERS"),
                                  {{QStringLiteral("COMMENTS"), strComments, QStringLiteral("comment")}});
        const QString digest = strPassword.isEmpty() ? QString() : PasswordDigest::make(strPassword);
        // The user as stored: a new one in the normal form of its id, an
        // existing one found by its key whatever form it is named in.
        QString userId;
        if (blnNewUsr) {
            if (const QString refusal = UserId::newIdRefusal(strUserName); !refusal.isEmpty())
                return refusal;
            userId = UserId::storedForm(strUserName);
            // Checked inside the transaction: two administrators adding "clerk1"
            // and "CLERK1" at once never both succeed (the key refuses the
            // second insert as well).
            if (!gCnn.query(kFoldedId, {foldedId(userId)}).eof())
                return userIdTakenText();
            gCnn.execute(
                QStringLiteral("INSERT INTO USERS (STATE_CD, RTO_CD, USER_ID, PASSWORD, COMMENTS, DEAL_CD, "
                               "OP_DT, APPROVE, FOLDED_ID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, userId, digest, textOrNull(strComments), strLoggedIn, today, approve,
                 foldedId(userId)});
        } else {
            userId = UserId::stored(strUserName);
            requireUserRow(userId.isEmpty() ? 0 : 1, strUserName);
        }
        gCnn.execute(QStringLiteral("DELETE FROM USR_PERMISSIONS WHERE USER_ID = ?"), {userId});
        // The count travels beside the text and decides how many entries are
        // stored; a count beyond the entries fails the whole save.
        const QStringList items = strPermissions.split(QLatin1Char('#'));
        for (int i = 0; i < intNoOfPermissions; ++i) {
            if (i >= items.size())
                throw db::DbError(QStringLiteral("Subscript out of range"));
            const QStringList parts = items[i].split(QLatin1Char('&'));
            const QString purposes = parts.size() >= 2 ? parts[1] : QString();
            WriterGuard::requireTexts(
                QStringLiteral("USR_PERMISSIONS"),
                {{QStringLiteral("INTERNAL_NAME"), parts[0], QStringLiteral("menu item"), true},
                 {QStringLiteral("PUR_CD"), purposes, QStringLiteral("purposes of %1").arg(parts[0])}});
            // What the administrators' screen cannot show is not granted.
            if (const QString refusal = WriterGuard::menuItemRefusal(parts[0]); !refusal.isEmpty())
                throw db::DbError(refusal);
            gCnn.execute(
                QStringLiteral("INSERT INTO USR_PERMISSIONS (STATE_CD, RTO_CD, USER_ID, INTERNAL_NAME, "
                               "PUR_CD, DEAL_CD, OP_DT) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, userId, parts[0], purposes, strLoggedIn, today});
        }
        // Nobody takes the right to manage users away from himself: the office
        // could be left without anyone to give it back.
        if (!WriterGuard::rightRefusal({QStringLiteral("mnuManUsers")}).isEmpty())
            return ownRightText();
        if (!blnNewUsr) {
            const qint64 changed =
                digest.isEmpty()
                    ? gCnn.execute(
                          QStringLiteral("UPDATE USERS SET APPROVE = ?, COMMENTS = ? WHERE USER_ID = ?"),
                          {approve, textOrNull(strComments), userId})
                    : gCnn.execute(QStringLiteral("UPDATE USERS SET APPROVE = ?, PASSWORD = ?, COMMENTS = ? "
                                                  "WHERE USER_ID = ?"),
                                   {approve, digest, textOrNull(strComments), userId});
            requireUserRow(changed, strUserName);
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsCheckUser::updateAppUser(const QString &strUserName, const QString &strPassword,
                                    const QString &strComments, const LegacyRoles &roles)
{
    db::Recordset rs = Main::openRecordset(QStringLiteral("SELECT USERNAME FROM ALLUSERS WHERE USERNAME = ?"),
                                           {strUserName});
    // A check that could not be made answers what failed, never "No User".
    if (const db::DbError *failure = rs.failure())
        return failure->description();
    if (rs.eof())
        return QStringLiteral("No User");
    // An administrator or an operator gets every role from Operator on.
    const bool all = roles.intAdmin == 1 || roles.intOperator == 1;
    const struct
    {
        const char *column;
        int value;
        bool forced;
    } columns[] = {
        {"ADMINISTRATOR", roles.intAdmin, false},
        {"OPERATOR", roles.intOperator, all},
        {"REGISTRATION", roles.intRegn, all},
        {"CASH", roles.intFee, all},
        {"BACKLOG", roles.intBackLog, all},
        {"TAX", roles.intTax, all},
        {"PERMIT", roles.intPmt, all},
        {"FITNESS", roles.intFit, all},
        {"CHALLAN", roles.intChaln, all},
        {"CERTIFICATES", roles.intCerts, all},
        {"STATEMENTS", roles.intStmts, all},
        {"REPORTS", roles.intReports, all},
    };
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuManUsers")});
        if (strPassword.size() >= 2) {
            if (!PasswordDigest::isAcceptable(strPassword))
                throw db::DbError(PasswordDigest::ruleRefusal());
            gCnn.execute(QStringLiteral("UPDATE ALLUSERS SET PASSWORD = ? WHERE USERNAME = ?"),
                         {PasswordDigest::make(strPassword), strUserName});
        }
        for (const auto &c : columns) {
            QString flag;
            if (c.forced || c.value == 1)
                flag = QStringLiteral("Y");
            else if (c.value == -1)
                flag = QStringLiteral("N");
            else
                continue;
            gCnn.execute(
                QStringLiteral("UPDATE ALLUSERS SET %1 = ? WHERE USERNAME = ?").arg(QLatin1String(c.column)),
                {flag, strUserName});
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsCheckUser::deleteAppUser(const QString &strUserID)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuManUsers")});
        const QString userId = UserId::stored(strUserID);
        requireUserRow(gCnn.execute(QStringLiteral("DELETE FROM USERS WHERE USER_ID = ?"), {userId}),
                       strUserID);
        gCnn.execute(QStringLiteral("DELETE FROM USR_PERMISSIONS WHERE USER_ID = ?"), {userId});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsCheckUser::changePassword(const QString &strUserName, const QString &strNewPassword)
{
    if (!PasswordDigest::isAcceptable(strNewPassword))
        return PasswordDigest::ruleRefusal();
    try {
        db::Transaction transaction(gCnn);
        // A user changes his own password; another's only the users' administrator.
        const QString userId = UserId::stored(strUserName);
        const bool own = !gstrUserId.isEmpty() && userId == gstrUserId;
        if (!own && !WriterGuard::rightRefusal({QStringLiteral("mnuManUsers")}).isEmpty())
            return QStringLiteral("You may change only your own password; nothing was saved.");
        requireUserRow(gCnn.execute(QStringLiteral("UPDATE USERS SET PASSWORD = ? WHERE USER_ID = ?"),
                                    {PasswordDigest::make(strNewPassword), userId}),
                       strUserName);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsCheckUser::getAllRoles()
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM ROLE_MASTER"));
}

db::Recordset clsCheckUser::getMenus(int intRoleID)
{
    if (intRoleID != 0)
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM MENU_MASTER WHERE ROLES = ? ORDER BY MENU_NAME"), {intRoleID});
    return Main::openRecordset(QStringLiteral("SELECT * FROM MENU_MASTER ORDER BY MENU_NAME"));
}

db::Recordset clsCheckUser::getTransactionMast(const QString &strSubTransactionType)
{
    const QString condition =
        gCnn.dialect().codeInList(QStringLiteral("?"), QStringLiteral("TRANSACTION_MAST.SUB_CODE"));
    return Main::openRecordset(QStringLiteral("SELECT * FROM TRANSACTION_MAST WHERE ") + condition +
                                   QStringLiteral(" ORDER BY A_DESC"),
                               {QLatin1Char(',') + strSubTransactionType + QLatin1Char(',')});
}

db::Recordset clsCheckUser::getTransactionDesc(int intPurCd)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TRANSACTION_MAST WHERE PUR_CD = ?"), {intPurCd});
}

QString clsCheckUser::MD5String(const QString &p)
{
    return PasswordDigest::legacyMd5(p);
}

QString clsCheckUser::UpdateCashClose(const QString &strUserID, const QString &strCloseDt,
                                      const QString &strCashClose, const QString &strReason,
                                      const QString &strReopenUser)
{
    try {
        db::Transaction transaction(gCnn);
        // A reopening with its reason is another user's decision on a
        // cashier's day: it needs the right to reopen, and it is recorded
        // under the logged-in user.
        const bool reopening = strCashClose == QLatin1String("N") && !strReason.isEmpty();
        if (reopening && !WriterGuard::rightRefusal({QStringLiteral("mnuOpenCash")}).isEmpty())
            return QStringLiteral("Error: You are not allowed to reopen a cash counter.");
        if (strCashClose != QLatin1String("Y") && strCashClose != QLatin1String("N"))
            return QStringLiteral("Error: A cash counter is closed (Y) or open (N), not \"%1\".")
                .arg(strCashClose);
        // The counter's cashier, named in any form of his id.
        const QString userId = UserId::stored(strUserID);
        // A cashier closes his own counter, holding the item that closes it.
        auto closeDate = rt::parseDate(strCloseDt);
        if (strCashClose == QLatin1String("Y")) {
            WriterGuard::requireRight({QStringLiteral("mnuCashClose")});
            if (userId != gstrUserId)
                return QStringLiteral("Error: A cashier closes his own cash counter only.");
            // The close holds for the server's day, whatever day the caller
            // names: a close dated another day would leave the counter open
            // today, or shut it for days to come. The screen names no day.
            const QDate today = Main::serverDate();
            if (!strCloseDt.trimmed().isEmpty())
                if (const QString refusal =
                        WriterGuard::todayRefusal(strCloseDt, QStringLiteral("date of the close"), today);
                    !refusal.isEmpty())
                    return QStringLiteral("Error: ") + refusal;
            closeDate = today;
        }
        // Without a reason a counter is opened only as the first log-in of a
        // day opens it: the cashier's own, for the server's day, and not one
        // closed on that day (reopening that is another user's decision).
        if (!reopening && strCashClose == QLatin1String("N")) {
            const QDate today = Main::serverDate();
            if (userId != gstrUserId || !closeDate || *closeDate != today)
                return QStringLiteral("Error: A cash counter is opened by its cashier for today only.");
            if (WriterGuard::cashClosed(userId, today))
                return WriterGuard::cashClosedText();
        }
        // The reopening is recorded under the logged-in user, whoever the
        // caller names (strReopenUser), and only of a counter that is closed:
        // reopening an open counter would record a reopening that never was.
        if (reopening) {
            WriterGuard::requireTexts(QStringLiteral("USER_REOPEN"),
                                      {{QStringLiteral("REASON"), strReason, QStringLiteral("reason")}});
            const db::Recordset user =
                gCnn.query(QStringLiteral("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = ?"), {userId});
            requireUserRow(user.eof() ? 0 : 1, strUserID);
            if (!isClosed(user))
                return notClosedText(strUserID.trimmed());
        }
        const qint64 changed =
            closeDate ? gCnn.execute(QStringLiteral("UPDATE USERS SET CLOSE_CASH_DT = ?, CLOSE_CASH = ? "
                                                    "WHERE USER_ID = ?"),
                                     {*closeDate, strCashClose, userId})
                      : gCnn.execute(QStringLiteral("UPDATE USERS SET CLOSE_CASH = ? WHERE USER_ID = ?"),
                                     {strCashClose, userId});
        requireUserRow(changed, strUserID);
        if (!strReason.isEmpty())
            gCnn.execute(QStringLiteral("INSERT INTO USER_REOPEN (USER_ID, REOPEN_DT, REASON, REOPEN_BY) "
                                        "VALUES (?, ?, ?, ?)"),
                         {userId, Main::serverDate(), strReason, gstrUserId});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsCheckUser::notClosedText(const QString &userId)
{
    return QStringLiteral("Error: The cash counter of %1 is not closed: there is nothing to reopen; nothing "
                          "was written.")
        .arg(userId);
}

QStringList clsCheckUser::closedCashiers()
{
    QStringList closed;
    for (db::Recordset users = getAllUsers(); users.isOpen() && !users.eof(); users.moveNext())
        if (isClosed(users))
            closed << users.text(QStringLiteral("USER_ID"));
    return closed;
}

db::Recordset clsCheckUser::getAllUsers()
{
    return Main::openRecordset(QStringLiteral(
        "SELECT DISTINCT USERS.* FROM USERS, MENU_MASTER, USR_PERMISSIONS "
        "WHERE MENU_MASTER.INTERNAL_NAME = USR_PERMISSIONS.INTERNAL_NAME AND MENU_MASTER.ROLES = 1 "
        "AND USERS.USER_ID = USR_PERMISSIONS.USER_ID ORDER BY USERS.USER_ID"));
}

QString clsCheckUser::getDealCdForTransaction(const QString &strRcptNo, int intPurCd,
                                              const QString &strTransType)
{
    db::Recordset rs;
    if (strTransType == QLatin1String("E")) {
        const bool fitness = intPurCd == 0 || intPurCd == 11;
        rs =
            fitness
                ? Main::openRecordset(
                      QStringLiteral("SELECT DEAL_CD, OP_DT FROM TEMP_APROVE_FITNESS WHERE FEE_RCPT_NO = ?") +
                          ownFitnessTestOfNumber("TEMP_APROVE_FITNESS"),
                      {strRcptNo})
                : Main::openRecordset(
                      QStringLiteral(
                          "SELECT DEAL_CD, OP_DT FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = ?"),
                      {strRcptNo, intPurCd});
        if (!rs.isOpen() || rs.eof()) {
            const auto table = entryTableOf(intPurCd);
            if (!table)
                return {};
            rs = Main::openRecordset(QStringLiteral("SELECT DEAL_CD, %1 FROM %2 WHERE %3 = ?")
                                             .arg(QLatin1String(table->dateColumn),
                                                  QLatin1String(table->table),
                                                  QLatin1String(table->receiptColumn)) +
                                         ownEntryOfNumber(*table),
                                     {strRcptNo});
        }
    } else {
        // The approval of the purpose asked for, not of whichever row of the
        // receipt comes first, nor of another office's payment recorded under
        // the same number for another vehicle.
        rs = Main::openRecordset(
            QStringLiteral("SELECT VERIFIED_BY, VERIFIED_ON FROM VERIFY_DTLS WHERE "
                           "RCPT_NO = ? AND PUR_CD = ? AND NOT ") +
                OtherOfficeReceipt::queueRowSql(
                    QStringLiteral("VERIFY_DTLS.REGN_NO"), QStringLiteral("VERIFY_DTLS.RCPT_NO"),
                    QStringLiteral("VERIFY_DTLS.PUR_CD"), QStringLiteral("VERIFY_DTLS.VERIFIED_ON")),
            {strRcptNo, intPurCd});
    }
    if (!rs.isOpen() || rs.eof())
        return {};
    return userOnDay(rs.field(0), rs.field(1));
}

QString clsCheckUser::userOnDay(const db::Field &user, const db::Field &day)
{
    if (day.isNull() || day.toString().isEmpty())
        return user.toString();
    const QDate date = day.toDate();
    return user.toString() + QStringLiteral(" on ") +
           (date.isValid() ? rt::formatDate(date) : day.toString());
}

QHash<int, QString> clsCheckUser::getDealCdsForTransactions(const QString &strRcptNo,
                                                            const QList<int> &purposes)
{
    // The places an entry is kept, each read once: the waiting entries, the
    // waiting fitness entries and the entry tables of the purposes, each row
    // marked with its place.
    QStringList reads{QStringLiteral(
        "SELECT 'T' AS PLACE, PUR_CD, DEAL_CD, OP_DT AS ENTRY_DT FROM TEMP_APROVE WHERE RECP_NO = ?")};
    QVariantList values{strRcptNo};
    const auto isFitness = [](int purpose) { return purpose == 0 || purpose == 11; };
    if (std::any_of(purposes.begin(), purposes.end(), isFitness)) {
        reads << QStringLiteral(
                     "SELECT 'F', NULL, DEAL_CD, OP_DT FROM TEMP_APROVE_FITNESS WHERE FEE_RCPT_NO = ?") +
                     ownFitnessTestOfNumber("TEMP_APROVE_FITNESS");
        values << strRcptNo;
    }
    QStringList tables;
    for (const int purpose : purposes) {
        const auto table = entryTableOf(purpose);
        if (!table || tables.contains(QLatin1String(table->table)))
            continue;
        tables << QLatin1String(table->table);
        reads << QStringLiteral("SELECT '%2', NULL, DEAL_CD, %1 FROM %2 WHERE %3 = ?")
                         .arg(QLatin1String(table->dateColumn), QLatin1String(table->table),
                              QLatin1String(table->receiptColumn)) +
                     ownEntryOfNumber(*table);
        values << strRcptNo;
    }
    db::Recordset rs;
    try {
        rs = gCnn.query(reads.join(QStringLiteral(" UNION ALL ")), values);
    } catch (const db::DbError &) {
        // A table this database lacks: each purpose is asked on its own, and
        // the one whose table is missing answers nothing.
        QHash<int, QString> answers;
        for (const int purpose : purposes)
            answers.insert(purpose, getDealCdForTransaction(strRcptNo, purpose, QStringLiteral("E")));
        return answers;
    }
    QHash<int, QString> answers;
    for (const int purpose : purposes) {
        const auto table = entryTableOf(purpose);
        // The first row of the place the purpose is waiting in, else of its entry table.
        const auto first = [&rs](const auto &matches) -> std::optional<QString> {
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                if (matches())
                    return userOnDay(rs.field(QStringLiteral("DEAL_CD")),
                                     rs.field(QStringLiteral("ENTRY_DT")));
            return std::nullopt;
        };
        std::optional<QString> entered =
            isFitness(purpose)
                ? first([&rs] { return rs.text(QStringLiteral("PLACE")) == QLatin1String("F"); })
                : first([&rs, purpose] {
                      return rs.text(QStringLiteral("PLACE")) == QLatin1String("T") &&
                             rs.field(QStringLiteral("PUR_CD")).toInt() == purpose;
                  });
        if (!entered && table)
            entered = first(
                [&rs, &table] { return rs.text(QStringLiteral("PLACE")) == QLatin1String(table->table); });
        answers.insert(purpose, entered.value_or(QString()));
    }
    return answers;
}
