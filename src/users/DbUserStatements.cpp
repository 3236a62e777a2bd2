/*
 * Builds the SQL text for managing database logins and runs nothing itself: callers get finished
 * statements, meant to be executed in list order. Each builder checks its names and quotes its
 * passwords, and gives no value at all when one input is refused, so a caller never receives a
 * half-built list. The SQL Server builders share one helper for the role statements. The masking
 * function at the end matches the exact wording the builders produce, so a change to that wording
 * must be made in both places.
 */
#include "users/DbUserStatements.h"

#include "platform/db/SqlDialect.h"

#include <QRegularExpression>

namespace DbUserStatements {

namespace {

// The user goes between apostrophes without any doubling, so callers must first have passed it
// through isValidName, whose pattern admits no apostrophe.
QString roleMember(const char *role, const QString &user)
{
    return QStringLiteral("EXEC sp_addrolemember '%1', '%2'").arg(QLatin1String(role), user);
}

// Gives an empty list when no role is chosen, so both callers append the result without a test.
QStringList sqlServerRoles(const QString &user, bool reader, bool writer, bool owner)
{
    QStringList statements;
    if (reader)
        statements.append(roleMember("db_datareader", user));
    if (writer)
        statements.append(roleMember("db_datawriter", user));
    if (owner)
        statements.append(roleMember("db_owner", user));
    return statements;
}

} // namespace

bool isValidName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,29}$"));
    return pattern.match(name).hasMatch();
}

QString sqlServerLiteral(const QString &text)
{
    // O'Brien becomes 'O''Brien'. The masking in redacted relies on this doubling to find where a
    // password ends.
    QString doubled = text;
    doubled.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

std::optional<QString> oracleQuotedPassword(const QString &password)
{
    if (password.isEmpty() || password.contains(QLatin1Char('"')))
        return std::nullopt;
    return QLatin1Char('"') + password + QLatin1Char('"');
}

std::optional<QStringList> addOracle(const QString &newUser, const QString &newPassword,
                                     const QString &defaultTablespace, const QString &tempTablespace,
                                     bool resource, bool connect, bool dba)
{
    const auto password = oracleQuotedPassword(newPassword);
    // Both tablespaces are required: an empty name fails the pattern and refuses the whole
    // request.
    if (!password || !isValidName(newUser) || !isValidName(defaultTablespace) || !isValidName(tempTablespace))
        return std::nullopt;
    // One arg call fills the four places in a single pass, so a password that holds "%3" is kept
    // as typed; chained calls would replace it.
    QStringList statements{QStringLiteral("create user %1 identified by %2 Default tablespace %3 "
                                          "Temporary tablespace %4")
                               .arg(newUser, *password, defaultTablespace, tempTablespace)};
    QStringList roles;
    if (connect)
        roles.append(QStringLiteral("connect"));
    if (resource)
        roles.append(QStringLiteral("resource"));
    if (dba)
        roles.append(QStringLiteral("dba"));
    // With connect and dba chosen, the joined text is "connect, dba". With no role the statement
    // is left out, since a grant must name something to grant.
    if (!roles.isEmpty())
        statements.append(QStringLiteral("grant %1 to %2").arg(roles.join(QStringLiteral(", ")), newUser));
    return statements;
}

std::optional<QStringList> addSqlServer(const QString &newUser, const QString &newPassword,
                                        const QString &database, bool reader, bool writer, bool owner)
{
    // An empty database is accepted and only leaves out the third argument below; a name that is
    // given must fit the pattern.
    if (!isValidName(newUser) || newPassword.isEmpty() || (!database.isEmpty() && !isValidName(database)))
        return std::nullopt;
    QString login = QStringLiteral("EXEC sp_addlogin '%1', %2").arg(newUser, sqlServerLiteral(newPassword));
    // Appended once the password is in place, so a "%1" inside the password is not taken for the
    // database's place.
    if (!database.isEmpty())
        login += QStringLiteral(", '%1'").arg(database);
    // The order matters: sp_grantdbaccess needs the login to exist, and sp_addrolemember needs the
    // database user that sp_grantdbaccess creates.
    QStringList statements{login, QStringLiteral("EXEC sp_grantdbaccess '%1'").arg(newUser)};
    statements += sqlServerRoles(newUser, reader, writer, owner);
    return statements;
}

std::optional<QStringList> updateOracle(const QString &user, const QString &newPassword, bool resource,
                                        bool connect, bool dba)
{
    if (!isValidName(user))
        return std::nullopt;
    // Stays empty when there is neither a new password nor a role. That is a value with nothing to
    // run, unlike the refusal above.
    QStringList statements;
    if (newPassword.size() >= 2) {
        const auto password = oracleQuotedPassword(newPassword);
        // A double quote in the password refuses the whole update, grants included.
        if (!password)
            return std::nullopt;
        statements.append(QStringLiteral("Alter user %1 identified by %2").arg(user, *password));
    }
    // A flag that is false adds no statement; it does not revoke a role the user already holds.
    if (connect)
        statements.append(QStringLiteral("Grant connect to %1").arg(user));
    if (resource)
        statements.append(QStringLiteral("Grant Resource to %1").arg(user));
    if (dba)
        statements.append(QStringLiteral("Grant DBA to %1").arg(user));
    return statements;
}

std::optional<QStringList> updateSqlServer(const QString &user, const QString &newPassword,
                                           const QString &oldPassword, bool reader, bool writer, bool owner)
{
    if (!isValidName(user))
        return std::nullopt;
    QStringList statements;
    // sp_password takes the old password first. If either one is too short, the change is left out
    // and the roles are still added.
    if (newPassword.size() >= 2 && oldPassword.size() >= 2)
        statements.append(QStringLiteral("EXEC sp_password %1, %2, '%3'")
                              .arg(sqlServerLiteral(oldPassword), sqlServerLiteral(newPassword), user));
    statements += sqlServerRoles(user, reader, writer, owner);
    return statements;
}

std::optional<QString> dropUser(int kind, const QString &user)
{
    if (!isValidName(user))
        return std::nullopt;
    if (kind == db::KindSqlServer)
        return QStringLiteral("EXEC sp_dropuser '%1'").arg(user);
    // Without cascade Oracle refuses to drop a user whose schema still holds objects; with it
    // those objects are dropped too.
    return QStringLiteral("Drop user %1 cascade").arg(user);
}

QString redacted(const QString &statement)
{
    // A password is a quoted literal at a known place of the statements built above.
    static const QString literal = QStringLiteral("'(?:[^']|'')*'");
    // oracleQuotedPassword lets no double quote through, so the first one after the opening quote
    // ends the password.
    static const QRegularExpression oracle(QStringLiteral("(identified by )\"[^\"]*\""),
                                           QRegularExpression::CaseInsensitiveOption);
    // A doubled apostrophe counts as part of the literal: in 'clerk1', 'a''b', 'tax' the match
    // ends after b' and the database stays readable.
    static const QRegularExpression addLogin(QStringLiteral("^(EXEC sp_addlogin '[^']*', )") + literal);
    // Covers the old and the new password; the user name after them is kept.
    static const QRegularExpression password(QStringLiteral("^(EXEC sp_password )") + literal +
                                             QStringLiteral(", ") + literal);
    QString shown = statement;
    shown.replace(oracle, QStringLiteral("\\1\"***\""));
    shown.replace(addLogin, QStringLiteral("\\1'***'"));
    shown.replace(password, QStringLiteral("\\1'***', '***'"));
    return shown;
}

} // namespace DbUserStatements
