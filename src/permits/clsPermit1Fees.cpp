// The fuller permit class's fee look-ups and fee posting.
#include "permits/PermitFees.h"
#include "permits/clsPermit.h"
#include "permits/clsPermit1.h"

#include "common/Main.h"

// Forwards to the shared fee schedule with the arguments in the order given. All four are plain
// integers, so a swapped pair would compile and look up another fee.
db::Recordset clsPermit1::calcPmtFee(int intPcode, int intVhClass, int intPmtcatg, int intPur_Cd) const
{
    return permits::feeSchedule(intPcode, intVhClass, intPmtcatg, intPur_Cd);
}

int clsPermit1::getPermitValidity(int intPmtCode) const
{
    return clsPermit().getPermitValidity(intPmtCode);
}

QString clsPermit1::updatePmtFee(const permits::FeePosting &posting) const
{
    return permits::postFee(posting);
}

bool clsPermit1::chkDraftNo(const QString &strBankCd, const QString &strDraftNo) const
{
    // Only the authorisations' drafts count here; instruments of fee receipts do not.
    return permits::draftInAuth(strBankCd, strDraftNo);
}

// With blnUsed true only lines whose USED is filled come back; with false the filter is dropped,
// so used and unused lines come back together. An empty result means no line matched.
db::Recordset clsPermit1::chkFeePaidPas(const QString &strRcptNo, bool blnUsed) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM PMTFEE WHERE RECP_NO = ?") +
                                   (blnUsed ? QStringLiteral(" AND USED IS NOT NULL") : QString()) +
                                   QStringLiteral(" ORDER BY FEE_PUR"),
                               {strRcptNo});
}

db::Recordset clsPermit1::chkPmtFee(const QString &strRcptNo, int intPur_Cd, bool blnUsed) const
{
    return clsPermit().chkPmtFee(strRcptNo, intPur_Cd, blnUsed);
}

// Differs from chkPmtFeeSplNew only in the flag it hands to chkPmtFee: true here, false there.
db::Recordset clsPermit1::chkPmtFeeSpl(const QString &strRcptNo, int intPur_Cd) const
{
    return chkPmtFee(strRcptNo, intPur_Cd, true);
}

db::Recordset clsPermit1::chkPmtFeeSplNew(const QString &strRcptNo, int intPur_Cd) const
{
    return chkPmtFee(strRcptNo, intPur_Cd, false);
}
