#include "common/clsDBConnect.h"

#include "common/Main.h"
#include "common/PrintPmt.h"
#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Numbers.h"

QString clsDBConnect::ConnectionString() const
{
    return gstrCnnString;
}

void clsDBConnect::setConnectionString(const QString &cnnStr)
{
    gstrCnnString = cnnStr;
}

void clsDBConnect::setDatabaseType(int dbTypeL)
{
    m_dbType = dbTypeL;
    gintDbType = dbTypeL;
}

int clsDBConnect::dbConnect()
{
    m_fileRefusal.clear();
    try {
        if (!gstrCnnString.isEmpty()) {
            // The office file is only read until the start knows it current
            // (or its user agreed to bring it forward): see frmADM_Main::load.
            gCnn.open(gstrCnnString, m_userName, m_password, m_dbType, db::Journal::AsFound);
            return setStateRtoCode() ? 1 : -4;
        }
        // No string stored: compose one from the parts; it is opened by the next call.
        if (m_dbType == db::KindSqlServer)
            gstrCnnString = m_provider + m_catalog + m_dataSource;
        else if (m_dbType == db::KindOracle)
            gstrCnnString = m_provider + m_dataSource;
        else
            return -1;
        return -2;
    } catch (const db::DbError &error) {
        m_fileRefusal = fileRefusalOf(error);
        switch (error.number()) {
        case db::DbError::kUnspecifiedFailure:
        case db::DbError::kFileMissing:
            return -3;
        case db::DbError::kFileReadOnly:
        case db::DbError::kFileDenied:
            return -5;
        case db::DbError::kFileOnNetwork:
            return -6;
        default:
            return -2;
        }
    }
}

QString clsDBConnect::fileRefusalOf(const db::DbError &error)
{
    switch (error.number()) {
    case db::DbError::kFileReadOnly:
    case db::DbError::kFileDenied:
    case db::DbError::kFileMissing:
    case db::DbError::kFileOnNetwork:
        return error.description();
    default:
        return {};
    }
}

bool clsDBConnect::testConnection(const QString &strCnnStr, const QString &strUserName,
                                  const QString &strPasswd)
{
    m_fileRefusal.clear();
    try {
        gCnnTest.close();
        // A test of the settings changes nothing in the office file.
        gCnnTest.open(strCnnStr, strUserName, strPasswd, m_dbType, db::Journal::AsFound);
        return true;
    } catch (const db::DbError &error) {
        // The settings screen tests the path being typed: one that names no
        // file is told in the screen's own words.
        if (error.number() != db::DbError::kFileMissing)
            m_fileRefusal = fileRefusalOf(error);
        return false;
    }
}

bool clsDBConnect::killCnn()
{
    gCnn.close();
    return true;
}

QString clsDBConnect::getServerDate() const
{
    return Main::getServerDate();
}

QString clsDBConnect::getDate(const QString &dateText) const
{
    return PrintPmt::sqlDate(dateText);
}

bool clsDBConnect::setStateRtoCode()
{
    // Errors (a missing PRINT_HEAD table) reach dbConnect, which answers -2.
    db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT * FROM PRINT_HEAD WHERE PNT_CASE = ?"), {QStringLiteral("RCP")});
    if (!rs.bof() && !rs.eof()) {
        const db::Field state = rs.field(QStringLiteral("STATE_CD"));
        if (!state.isNull() && state.toString().size() == 2)
            gstrStateCd = state.toString().toUpper();
        const db::Field rto = rs.field(QStringLiteral("RTO_CD"));
        if (!rto.isNull() && !rto.toString().trimmed().isEmpty() && rto.toDouble() > 0) {
            // The code as an Integer: rounded half to even, and never wrapped.
            const auto code = rt::toInt32(rt::cLng(rto.toDouble()));
            if (!code)
                throw db::DbError(QStringLiteral("Overflow"));
            gintRtoCd = *code;
        }
    }
    return gintRtoCd > 0 && !gstrStateCd.isEmpty();
}
