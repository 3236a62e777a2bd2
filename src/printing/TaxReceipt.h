#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace PrintPmt {

// Prints the tax receipt of a receipt number of the tax ledger: its road,
// additional, special and dealer tax with their penalties (the lines of one
// purpose added up), the service and special fee taken on the same receipt,
// the period, the remark and the total in figures and words. A first line of
// mode "B" puts "(Balance/Arrear Tax) " before the remark; the duplicate tax
// card (blnDuplicate) passes its own remark and prints under its own name.
// The receipt carries the day it was taken, also when printed again later.
// The receipt number is used exactly as given.
// Reads and then clears gblnTaxRcptUnverified and gstrTaxRcptChasiNo,
// whatever the outcome. False when the ledger has no line of the receipt (nothing
// printed), or when the receipt could not be read or printed (after the
// printout error box).
bool printTaxRcpt(const QString &strRcptNo, const QString &strRemark, bool blnDuplicate = false);

} // namespace PrintPmt

namespace Print {

// The values of a tax receipt as texts, in the order the receipt is filled;
// an empty text for a line or fee the receipt does not have.
struct TaxReceiptDetails
{
    QString strRcptNo;
    QString strRcptDt; // the collection's date, which the receipt prints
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
    // Printed again as the duplicate tax card: the job and its file are named so.
    bool blnDuplicate = false;
};

// What a tax receipt totals: its amounts and penalties, with the service and
// special fee taken on it, in whole rupees (halves to the even rupee).
qint64 totalOf(const TaxReceiptDetails &details);

// What the receipt of that number took for its tax, however it was paid:
// every line and fine of every tax purpose, each stored line once, as its
// printed receipt totals them; the service and special fee taken on it are
// no tax and are left out. No value when the ledger holds nothing under the
// number.
std::optional<qint64> taxTakenOn(const QString &strRcptNo);

// A tax receipt as a paper cites it: this office's receipt as it is, with
// the day it was taken; another office's payment (paidElsewhere: its lines
// are of the kind "O"), which stands here under a key of its own, by the
// number and the day that office wrote, and that office.
struct CitedReceipt
{
    QString number;
    QDate day;
    QString office; // empty for this office's receipt
};
CitedReceipt citedReceipt(const QString &receipt, const QDate &takenOn, bool paidElsewhere);

// Fills the tax receipt layout (rptTaxRcptPrint) and prints it straight to
// the default printer. The chassis mark follows gblnTaxRcptUnverified. False
// after the printout error box.
bool printTaxRcptDtls(const TaxReceiptDetails &details);

} // namespace Print
