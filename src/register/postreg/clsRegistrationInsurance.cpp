// clsRegistration: the insurance records of a vehicle.
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"

#include "platform/db/DbError.h"

QString clsRegistration::insuranceSql(const db::SqlDialect &dialect, bool past)
{
    // Outer joins on every kind: a cover whose company or type has left its
    // master still shows, with the code alone in its label.
    const QString table = past ? QStringLiteral("VEHINS_HIST") : QStringLiteral("VEHINS");
    const auto label = [&dialect](const QString &code, const QString &name, const QString &alias) {
        return dialect.alias(dialect.concat({dialect.toText(code), QStringLiteral("': '"),
                                             QStringLiteral("COALESCE(%1, '')").arg(name)}),
                             alias);
    };
    return QStringLiteral("SELECT %1.REGN_NO, %1.INS_FR, %1.INS_TO, %1.CO_CD, %1.INS_TY, %1.CN_NO, %2, %3 "
                          "FROM %1 LEFT JOIN ICCODE ON %1.CO_CD = ICCODE.CODE "
                          "LEFT JOIN INSTYP ON %1.INS_TY = INSTYP.CODE WHERE %1.REGN_NO = ?")
        .arg(table,
             label(table + QStringLiteral(".CO_CD"), QStringLiteral("ICCODE.CNAME"),
                   QStringLiteral("InsCmpny")),
             label(table + QStringLiteral(".INS_TY"), QStringLiteral("INSTYP.TDESC"),
                   QStringLiteral("Instyp")));
}

db::Recordset clsRegistration::getInsuranceDetails(const QString &strRegNo) const
{
    return Main::openRecordset(insuranceSql(gCnn.dialect(), false), {strRegNo});
}

db::Recordset clsRegistration::getPastInsuranceDetails(const QString &strRegNo) const
{
    return Main::openRecordset(insuranceSql(gCnn.dialect(), true), {strRegNo});
}

bool clsRegistration::chkInsurance(const QString &strCoverNoteNo, const QString &strCmpnyCode) const
{
    return CheckDuplicateInsurance(QString(), strCoverNoteNo, strCmpnyCode);
}

bool clsRegistration::CheckDuplicateInsurance(const QString &strRegnNo, const QString &strCoverNoteNo,
                                              const QString &strCmpnyCode) const
{
    QString sql = QStringLiteral("SELECT REGN_NO FROM VEHINS WHERE CO_CD = ? AND CN_NO = ?");
    QVariantList params{strCmpnyCode, strCoverNoteNo};
    if (!strRegnNo.isEmpty()) {
        sql += QStringLiteral(" AND REGN_NO <> ?");
        params.append(strRegnNo);
    }
    const db::Recordset rs = Main::openRecordset(sql, params);
    return rs.isOpen() && !rs.eof();
}

QString clsRegistration::updateInsurance(const QString &strRegNo, const QString &strCmpnyCode, int intInsType,
                                         const QString &strInsFromDt, const QString &strInsUptoDt,
                                         const QString &strCoverNoteNo, int intEntryPurCd,
                                         const QString &strEntryRcptNo) const
{
    try {
        db::Transaction transaction(gCnn);
        // The insurance screen's item; from the registration screen its entry
        // item, with the purpose being entered, serves as well, but only for
        // a vehicle whose case of that purpose stands open on the receipt:
        // the entry item alone grants no insurance of any other vehicle.
        if (const QString refused = WriterGuard::rightRefusal({QStringLiteral("mnuInsuranceUpdt")});
            !refused.isEmpty()) {
            if (intEntryPurCd <= 0 ||
                !WriterGuard::rightRefusal({QStringLiteral("mnuOwnDetails")}, intEntryPurCd).isEmpty())
                throw db::DbError(refused);
            if (const QString refusal = openCaseRefusal(strEntryRcptNo, strRegNo, intEntryPurCd);
                !refusal.isEmpty())
                throw db::DbError(refusal + QStringLiteral(" The new insurance was not saved."));
        }
        // A cover runs between two real days, in order, under a note its column holds.
        const WriterGuard::Period cover =
            WriterGuard::requirePeriod(strInsFromDt, strInsUptoDt, QStringLiteral("cover"));
        WriterGuard::requireTexts(
            QStringLiteral("VEHINS"),
            {{QStringLiteral("CO_CD"), strCmpnyCode, QStringLiteral("insurer's code"), true},
             {QStringLiteral("CN_NO"), strCoverNoteNo, QStringLiteral("cover note number")}});
        // The cover the vehicle holds already (a save taken again after a
        // refusal of what followed it) is no new insurance: the one it
        // replaced stays the last in the history.
        if (RegisterSql::hasRow(gCnn.query(
                QStringLiteral(
                    "SELECT REGN_NO FROM VEHINS WHERE REGN_NO = ? AND CO_CD = ? AND INS_TY = ? AND "
                    "CN_NO = ? AND INS_FR = ? AND INS_TO = ?"),
                {strRegNo, strCmpnyCode, intInsType, strCoverNoteNo, cover.from, cover.to})))
            return QStringLiteral("success");
        gCnn.execute(QStringLiteral("INSERT INTO VEHINS_HIST SELECT VEHINS.* FROM VEHINS WHERE REGN_NO = ?"),
                     {strRegNo});
        gCnn.execute(QStringLiteral("DELETE FROM VEHINS WHERE REGN_NO = ?"), {strRegNo});
        ColumnValues()
            .add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("REGN_NO"), strRegNo)
            .add(QStringLiteral("CO_CD"), strCmpnyCode)
            .add(QStringLiteral("INS_TY"), intInsType)
            .add(QStringLiteral("CN_NO"), strCoverNoteNo)
            .add(QStringLiteral("INS_FR"), cover.from)
            .add(QStringLiteral("INS_TO"), cover.to)
            .insertInto(QStringLiteral("VEHINS"), MasterTables::requireRowCodes);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
