#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The statements that create, change and drop database logins on the office
// servers. Such statements cannot take bound values, so every name is checked
// against a strict pattern and every password is written as the server's
// quoted literal; an input that fits neither is refused (no value), so no
// input can change what a statement does.
namespace DbUserStatements {

// A login, tablespace or database name: a letter, then letters, digits or
// "_", at most 30 characters.
bool isValidName(const QString &name);

// 'text' with every apostrophe doubled (SQL Server's string literal).
QString sqlServerLiteral(const QString &text);
// "text" (Oracle's quoted password); no value for an empty text or one
// holding a double quote, which Oracle cannot quote.
std::optional<QString> oracleQuotedPassword(const QString &password);

// CREATE USER with its tablespaces, then one GRANT of the chosen roles
// (connect, resource, dba; none chosen: no grant).
std::optional<QStringList> addOracle(const QString &newUser, const QString &newPassword,
                                     const QString &defaultTablespace, const QString &tempTablespace,
                                     bool resource, bool connect, bool dba);
// sp_addlogin (with the default database when one is known), sp_grantdbaccess,
// then sp_addrolemember for each chosen role (reader, writer, owner).
std::optional<QStringList> addSqlServer(const QString &newUser, const QString &newPassword,
                                        const QString &database, bool reader, bool writer, bool owner);
// ALTER USER ... IDENTIFIED BY when a new password (2 or more characters) is
// given, then a GRANT for each chosen role in the order connect, resource, dba.
std::optional<QStringList> updateOracle(const QString &user, const QString &newPassword, bool resource,
                                        bool connect, bool dba);
// sp_password when both passwords have 2 or more characters, then
// sp_addrolemember for each chosen role.
std::optional<QStringList> updateSqlServer(const QString &user, const QString &newPassword,
                                           const QString &oldPassword, bool reader, bool writer, bool owner);
// sp_dropuser on SQL Server (kind 1), DROP USER ... CASCADE on any other kind.
std::optional<QString> dropUser(int kind, const QString &user);

// A statement of the builders above as it may be logged or shown: every
// password it carries masked as "***"; a statement without one unchanged.
QString redacted(const QString &statement);

} // namespace DbUserStatements
