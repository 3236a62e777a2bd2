#pragma once

#include <QString>

namespace PrintPmt {

// Prints the tax receipt of a receipt number of the tax ledger: its road,
// additional, special and dealer tax with their penalties (the lines of one
// purpose added up), the service and special fee taken on the same receipt,
// the period, the remark and the total in figures and words. A first line of
// mode "B" puts "(Balance/Arrear Tax) " before the remark; the duplicate tax
// card passes its own remark. The receipt number is used exactly as given.
// Reads and then clears gblnTaxRcptUnverified and gstrTaxRcptChasiNo,
// whatever the outcome. False when the ledger has no line of the receipt (nothing
// printed), or when the receipt could not be read or printed (after the
// printout error box).
bool printTaxRcpt(const QString &strRcptNo, const QString &strRemark);

} // namespace PrintPmt

namespace Print {

// The values of a tax receipt as texts, in the order the receipt is filled;
// an empty text for a line or fee the receipt does not have.
struct TaxReceiptDetails
{
    QString strRcptNo;
    QString strRcptDt; // the collection's date; the receipt prints the server's date
    QString strRegnNo;
    QString strTaxFrom;
    QString strTaxUpto; // a date, or "Life Time Tax"
    QString strRoadTax;
    QString strRoadTaxPenalty;
    QString strAddlTax;
    QString strAddlTaxPenalty;
    QString strSpecialTax;
    QString strSpecialTaxPenalty;
    QString strDealerTax;
    QString strDealerTaxPenalty;
    QString strServiceFee;
    QString strSpecialFee;
    QString strRemark;
};

// Fills the tax receipt layout (rptTaxRcptPrint) and prints it straight to
// the default printer. The chassis mark follows gblnTaxRcptUnverified. False
// after the printout error box.
bool printTaxRcptDtls(const TaxReceiptDetails &details);

} // namespace Print
