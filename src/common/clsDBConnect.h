#pragma once

#include <QString>

namespace db {
class DbError;
}

// Opens, tests and closes the shared connection from the stored settings.
// The connection string is process-wide (gstrCnnString); the other settings
// belong to the object.
class clsDBConnect
{
public:
    QString ConnectionString() const;
    void setConnectionString(const QString &cnnStr);

    // 1 connected with both office codes; -4 connected but PRINT_HEAD gave no
    // valid codes; -3 the database could not be reached (an office file not
    // found among them); -5 this user may not read or write the office file
    // (or its journal, or its folder); -6 the office file lies on a network
    // file system; -2 any other failure (also an empty string for kinds 1 and
    // 2); -1 an empty string for any other kind. An office file is opened as
    // found (db::Journal::AsFound): nothing in it changes before the start
    // has checked its schema and shares its journal.
    int dbConnect();
    // Why the last dbConnect or testConnection could not use the office file
    // (not found (dbConnect only), not open to this user, read-only, on a
    // network file system), in a clerk's words; empty after any other result.
    const QString &fileRefusal() const { return m_fileRefusal; }

    void setDatabaseOnSQLServer(const QString &strCata) { m_catalog = strCata; }
    void setDatabaseSource(const QString &dataSrc) { m_dataSource = dataSrc; }
    void setDatabaseType(int dbTypeL);
    void setUserName(const QString &usrName) { m_userName = usrName; }
    void setUserPassword(const QString &usrPass) { m_password = usrPass; }
    void setProvider(const QString &strPro) { m_provider = strPro; }

    // Opens gCnnTest with the given settings (an office file as found); true
    // when it opened.
    bool testConnection(const QString &strCnnStr, const QString &strUserName, const QString &strPasswd);
    // Closes the shared connection; true unless closing failed.
    bool killCnn();
    // The server's date as dd-mmm-yyyy. Throws db::DbError when it cannot be read.
    QString getServerDate() const;
    // The SQL literal of a date text for the configured kind ("NULL" for no date).
    QString getDate(const QString &dateText) const;
    // Reads the office codes from PRINT_HEAD; true when both are set.
    bool setStateRtoCode();

private:
    static QString fileRefusalOf(const db::DbError &error);

    int m_dbType = 0;
    QString m_fileRefusal;
    QString m_userName;
    QString m_password;
    QString m_dataSource;
    QString m_provider;
    QString m_catalog;
};
