// clsRegistration: the owner queries of the register.
#include "register/clsRegistration.h"

#include "common/Main.h"

#include "platform/db/RegisterSql.h"

// Looks up owner rows by registration or chassis number in the current, NOC and temporary owner
// tables. The arguments decide which single statement a method runs; keys are bound as parameters,
// and the methods share no state and write nothing. Where either key will do, a filled chassis
// number wins and the registration number is ignored. CheckDuplicateChassis instead combines the
// two, and the RC form of getTempOwnerDetails reads the registration number alone.
db::Recordset clsRegistration::getAllOwnerDetails(const QString &strRegNo, const QString &strChasiNo,
                                                  bool blnNOCIssuedRecord) const
{
    if (blnNOCIssuedRecord && !strChasiNo.isEmpty())
        return Main::openRecordset(QStringLiteral("select * from owner_noc where chasi_no = ?"),
                                   {strChasiNo});
    if (blnNOCIssuedRecord)
        return Main::openRecordset(QStringLiteral("select * from owner_noc where regn_no = ?"), {strRegNo});
    if (!strChasiNo.isEmpty())
        return Main::openRecordset(QStringLiteral("select * from owner where chasi_no = ?"), {strChasiNo});
    // The three contact columns are selected as empty literals, so a caller can read them by name,
    // but owner_contact is not consulted here.
    if (!strRegNo.isEmpty())
        return Main::openRecordset(
            QStringLiteral("select a.*, '' mobile_no, '' tele_no, '' e_mail from owner a "
                           "where a.regn_no = ?"),
            {strRegNo});
    // Neither key: the whole register, the contact columns left empty.
    return Main::openRecordset(
        QStringLiteral("select a.*, b.* from owner a "
                       "left outer join owner_contact b on a.regn_no = ? and a.regn_no = b.regn_no"),
        {strRegNo});
}

db::Recordset clsRegistration::getOwnerMoreThanOne(const QStringList &strRegNos) const
{
    // Without a number the IN list would have no placeholder to hold, so an empty list is answered
    // without a query.
    if (strRegNos.isEmpty())
        return RegisterSql::emptyResult();
    // Rows come in no set order, and a number listed twice still yields its row once.
    return Main::openRecordset(QStringLiteral("select * from owner where regn_no IN (%1)")
                                   .arg(RegisterSql::placeholders(strRegNos.size())),
                               RegisterSql::values(strRegNos));
}

db::Recordset clsRegistration::CheckDuplicateChassis(const QString &strRegNo, const QString &strChasiNo) const
{
    // The vehicle's own row is left out, so a row returned means another number holds the chassis.
    if (!strRegNo.isEmpty())
        return Main::openRecordset(QStringLiteral("select * from owner where chasi_no = ? AND REGN_NO <> ?"),
                                   {strChasiNo, strRegNo});
    return Main::openRecordset(QStringLiteral("select * from owner where chasi_no = ?"), {strChasiNo});
}

db::Recordset clsRegistration::getTempOwnerDetails(const QString &strRegNo, const QString &strChasiNo,
                                                   bool blnRc) const
{
    // These are inner joins: a vehicle lacking its account, class, maker or state row is not
    // returned, and one with two account rows comes back twice.
    if (blnRc)
        return Main::openRecordset(
            QStringLiteral("select * from temp_owner, account, vhclass_cd, maker, state_cd "
                           "where state_cd.code = temp_owner.state_cd "
                           "and temp_owner.vh_class = vhclass_cd.class_cd "
                           "and maker.m_code = temp_owner.maker "
                           "and account.a_reg_no = temp_owner.tmp_regn_no "
                           "and temp_owner.tmp_regn_no = ?"),
            {strRegNo});
    if (strChasiNo.isEmpty())
        return Main::openRecordset(QStringLiteral("select * from temp_owner where tmp_regn_no = ?"),
                                   {strRegNo});
    return Main::openRecordset(QStringLiteral("select * from temp_owner where chasi_no = ?"), {strChasiNo});
}

// The number column is regn_no here, but tmp_regn_no in temp_owner.
db::Recordset clsRegistration::getTempOwnerFeeDetails(const QString &strRegNo,
                                                      const QString &strChasiNo) const
{
    if (strChasiNo.isEmpty())
        return Main::openRecordset(QStringLiteral("select * from temp_owner_fee where regn_no = ?"),
                                   {strRegNo});
    return Main::openRecordset(QStringLiteral("select * from temp_owner_fee where chasi_no = ?"),
                               {strChasiNo});
}
