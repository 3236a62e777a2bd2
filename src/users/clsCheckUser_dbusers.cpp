// clsCheckUser: the database logins of the office servers. They run on the
// test connection gCnnTest, opened with the administrative login the caller
// hands in; no screen of the program uses them.
#include "users/DbUserStatements.h"
#include "common/Main.h"
#include "users/clsCheckUser.h"
#include "common/globals.h"

#include "platform/db/DbError.h"

namespace {

// Turns a failed open into false, so the add and update methods can answer "Connection Error"
// apart from a statement that fails later. The statements that follow run on gCnnTest, so this
// must succeed before executeAll is called.
bool reopenTest(const clsCheckUser::AdminLogin &admin, int kind)
{
    try {
        gCnnTest.open(admin.strCnnStr, admin.strUserName, admin.strPassword, kind);
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

// A failed connection or query answers a closed record set carrying its error.
db::Recordset queryTest(const clsCheckUser::AdminLogin &admin, int kind, const QString &sql,
                        const QVariantList &params = {})
{
    // Open and query share one try: a refused login and a failing query reach the caller the same
    // way. Callers must therefore test isOpen() before they read a row.
    try {
        gCnnTest.open(admin.strCnnStr, admin.strUserName, admin.strPassword, kind);
        return gCnnTest.query(sql, params);
    } catch (const db::DbError &error) {
        return db::Recordset::failed(error);
    }
}

// Runs the statements one by one on the test connection; true when all ran.
// Logins are made by statements the servers commit at once (SQL Server even
// refuses some of them inside a transaction), so there is none to roll back.
bool executeAll(const QStringList &statements)
{
    // Stops at the first statement that fails and leaves the earlier ones in force: if the second
    // of three fails, the first stays done, the third is not sent and the answer is false. Each
    // statement travels with its redacted form, because the text itself can hold a password.
    try {
        for (const QString &statement : statements)
            gCnnTest.executeSecret(statement, DbUserStatements::redacted(statement));
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

} // namespace

QString clsCheckUser::getDbNameOracle(const AdminLogin &admin)
{
    // The answer is either the instance name or the word "Error", so a caller has to compare the
    // text to notice a failure. An open but empty record set counts as a failure too.
    db::Recordset rs =
        queryTest(admin, db::KindOracle, QStringLiteral("select instance_name from v$instance"));
    if (!rs.isOpen() || rs.eof())
        return QStringLiteral("Error");
    return rs.text(QStringLiteral("instance_name"));
}

QString clsCheckUser::getDbNameSQL(const AdminLogin &admin)
{
    // The database name is given only to a login that the server lists among its sysadmin members;
    // one that is not in the list runs through the loop and ends at "Error".
    db::Recordset rs =
        queryTest(admin, db::KindSqlServer, QStringLiteral("EXEC sp_helpsrvrolemember 'sysadmin'"));
    if (!rs.isOpen())
        return QStringLiteral("Error");
    for (; !rs.eof(); rs.moveNext()) {
        // Compared without regard to letter case, so a login typed as "SA" matches the member
        // "sa".
        if (rs.text(QStringLiteral("MemberName")).compare(admin.strUserName, Qt::CaseInsensitive) != 0)
            continue;
        // This second query runs on the connection queryTest left open, but outside its try, so it
        // needs a handler of its own.
        try {
            db::Recordset name = gCnnTest.query(QStringLiteral("SELECT DB_NAME() AS DBNAME"));
            return name.text(QStringLiteral("DBNAME")).toUpper();
        } catch (const db::DbError &) {
            return QStringLiteral("Error");
        }
    }
    return QStringLiteral("Error");
}

db::Recordset clsCheckUser::getUserNamesOracle(const AdminLogin &admin)
{
    // Lists just the accounts whose default tablespace is USERS. The literal is in capitals
    // because Oracle keeps unquoted names that way and compares text exactly.
    return queryTest(admin, db::KindOracle,
                     QStringLiteral("select username from dba_users where default_tablespace = 'USERS'"));
}

db::Recordset clsCheckUser::getUserNamesSQL(const AdminLogin &admin)
{
    // sp_helpuser reports on the current database, so the rows depend on the database the
    // administrator's connection string leads to.
    return queryTest(admin, db::KindSqlServer, QStringLiteral("EXEC sp_helpuser"));
}

db::Recordset clsCheckUser::getUserDetailsOracle(const QString &strGetUserName, const AdminLogin &admin)
{
    // The name is bound as a parameter, not pasted into the text, and put in capitals to match the
    // dictionary: "scott" is looked up as "SCOTT". Roles held only through another role are not
    // among the rows.
    return queryTest(admin, db::KindOracle,
                     QStringLiteral("select granted_role from dba_role_privs where grantee = ?"),
                     {strGetUserName.toUpper()});
}

db::Recordset clsCheckUser::getUserDetailsSQL(const QString &, const AdminLogin &admin)
{
    // The user name is not used: without an argument sp_helprolemember lists the members of the
    // roles in the current database, so the rows cover other users as well.
    return queryTest(admin, db::KindSqlServer, QStringLiteral("EXEC sp_helprolemember"));
}

QString clsCheckUser::addUserOracle(const AdminLogin &admin, const QString &strNewUserName,
                                    const QString &strNewPassword, const QString &strDefTabSpace,
                                    const QString &strTempTabSpace, bool blnResource, bool blnConnect,
                                    bool blnDBA)
{
    // The statements are built before the connection is opened, so input the builder refuses ends
    // here without the server being contacted.
    const auto statements = DbUserStatements::addOracle(strNewUserName, strNewPassword, strDefTabSpace,
                                                        strTempTabSpace, blnResource, blnConnect, blnDBA);
    if (!statements)
        return QStringLiteral("Cannot Add");
    if (!reopenTest(admin, db::KindOracle))
        return QStringLiteral("Connection Error");
    return executeAll(*statements) ? QStringLiteral("success") : QStringLiteral("Cannot Add");
}

QString clsCheckUser::addUserSQL(const AdminLogin &admin, const QString &strNewUserName,
                                 const QString &strNewPassword, bool blnReader, bool blnWriter, bool blnOwner)
{
    // A trial run with an empty database name: its statements are thrown away and only the refusal
    // counts. The real ones need the database name, which is known only after connecting.
    if (!DbUserStatements::addSqlServer(strNewUserName, strNewPassword, {}, blnReader, blnWriter, blnOwner))
        return QStringLiteral("Cannot Add");
    if (!reopenTest(admin, db::KindSqlServer))
        return QStringLiteral("Connection Error");
    // The new login's default database is the one the administrator's connection works in.
    QString database;
    try {
        database =
            gCnnTest.query(QStringLiteral("SELECT DB_NAME() AS DBNAME")).text(QStringLiteral("DBNAME"));
    } catch (const db::DbError &) {
        return QStringLiteral("Cannot Add");
    }
    const auto statements = DbUserStatements::addSqlServer(strNewUserName, strNewPassword, database,
                                                           blnReader, blnWriter, blnOwner);
    // The second build can be refused as well; the && keeps an empty result from being
    // dereferenced.
    return statements && executeAll(*statements) ? QStringLiteral("success") : QStringLiteral("Cannot Add");
}

QString clsCheckUser::upDateUserOracle(const AdminLogin &admin, const QString &strUpUserName,
                                       const QString &strNewPassword, bool blnResource, bool blnConnect,
                                       bool blnDBA)
{
    // An empty or one-character name is turned away before anything is built or opened: "A"
    // answers "No User", "AB" goes on. The SQL Server twin answers "no user" in small letters,
    // which matters to a caller comparing the text.
    if (strUpUserName.size() < 2)
        return QStringLiteral("No User");
    const auto statements =
        DbUserStatements::updateOracle(strUpUserName, strNewPassword, blnResource, blnConnect, blnDBA);
    if (!statements)
        return QStringLiteral("Update Error");
    if (!reopenTest(admin, db::KindOracle))
        return QStringLiteral("Connection Error");
    return executeAll(*statements) ? QStringLiteral("success") : QStringLiteral("Update Error");
}

QString clsCheckUser::upDateUserSQL(const AdminLogin &admin, const QString &strUpUserName,
                                    const QString &strNewPassword, const QString &strOldPasswd,
                                    bool blnReader, bool blnWriter, bool blnOwner)
{
    if (strUpUserName.size() < 2)
        return QStringLiteral("no user");
    const auto statements = DbUserStatements::updateSqlServer(strUpUserName, strNewPassword, strOldPasswd,
                                                              blnReader, blnWriter, blnOwner);
    if (!statements)
        return QStringLiteral("Update Error");
    if (!reopenTest(admin, db::KindSqlServer))
        return QStringLiteral("Connection Error");
    return executeAll(*statements) ? QStringLiteral("success") : QStringLiteral("Update Error");
}

// Unlike the methods above, this works on gCnn, the program's own connection, and takes the kind
// of database from gintDbType, so it needs no AdminLogin. A database failure comes back as its own
// description; only the exact text "success" means the login was dropped.
QString clsCheckUser::deleteDbUser(const QString &strUserName)
{
    const auto statement = DbUserStatements::dropUser(gintDbType, strUserName);
    if (!statement)
        return QStringLiteral("Error: %1 is not a valid login name.").arg(strUserName);
    try {
        gCnn.execute(*statement);
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsCheckUser::getTableSpaceNames()
{
    // dba_tablespaces is an Oracle dictionary view, so this list has an answer only on an Oracle
    // connection.
    return Main::openRecordset(QStringLiteral("select tablespace_name from dba_tablespaces"));
}
