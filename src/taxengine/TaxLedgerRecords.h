#pragma once

#include "taxengine/TaxTypes.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The texts that pass between the road-tax counter and the tax ledger: the
// "=>" collection lines, the ">?<" instruments and other-office payments, the
// receipt list of a collection and the "*" cancellation status. Each is built
// and read here only. Building refuses (tax::TaxError) a text field that holds
// its record's separator, so a record can never be misread; reading refuses a
// record with too few fields or a field that is no number.
namespace tax {

// One line of a collection (fields in the counter's order).
struct CollectionLine
{
    QString regNo;
    int purCd = 0;    // 58, 59, 97, 98 tax; 83, 99 fees
    QString taxMode;  // "L", "O", "Y", "H", "Q", "M", "B", "I"
    QString fromDate; // date texts; empty or blank when not a date
    QString uptoDate;
    double adjustment = 0; // earlier difference; minus a set-off excess
    double tax = 0;        // the fee for 83 and 99
    double exempted = 0;
    double rebate = 0;
    double surcharge = 0;
    double fine = 0;
    bool excessSetOff = false;
    QString otherCriteria; // ",O=..,P=.." items
    double cashAmt = 0;
    double excessAmt = 0; // paid by the instruments above the dues
};
QString formatCollectionLine(const CollectionLine &line);
CollectionLine parseCollectionLine(const QString &text);
// What a line charges: earlier difference + tax - exempted - rebate + surcharge + fine.
double lineTotal(const CollectionLine &line);

// A payment instrument of a collection: kind "D", "Q" or "L".
struct DraftItem
{
    QString kind;
    QString number;
    QString dated;
    double amount = 0;
    QString bankCode;
    QString branch;
};
QString formatDraftItem(const DraftItem &item);
DraftItem parseDraftItem(const QString &text);

// A payment made at another office. Where the number is recorded here from
// other offices already, `answered` holds the keys of those payments that
// the cashier, shown them, answered are another office's receipts than this
// one (a fifth field of the record, its keys joined by ";", only then).
struct OtherOfficePayment
{
    QString office;
    QString receiptNo;
    QString receiptDate;
    double amount = 0;
    QStringList answered = {};
};
QString formatOtherOfficePayment(const OtherOfficePayment &payment);
OtherOfficePayment parseOtherOfficePayment(const QString &text);
// What the counter and the collection save say of another office's amount
// below the tax it is to pay: the collection is refused.
QString otherOfficeShortMessage(double amount, double taxDue);
// What the counter and the collection save say of another office's receipt
// dated after today (the server's day): it cannot have been paid yet. ""
// for a receipt dated today or before, or not dated at all (the save's
// incomplete details say that).
QString otherOfficeDateRefusal(const OtherOfficePayment &payment, const QDate &today);
// What the counter and the collection save say of another office's receipt
// dated before the vehicle whose tax it pays was bought or registered
// (earliest, TaxPaidUpTo::boughtOrRegistered): no tax of it was paid then.
// "" for a receipt dated that day or after, not dated, or where the
// register tells no day.
QString otherOfficeBeforeVehicleRefusal(const OtherOfficePayment &payment, const QString &regNo,
                                        const QDate &earliest);
// What the counter says of another office's amount above the tax it is to
// pay: the collection records that office's receipt as it states it, and
// keeps the rest with it (neither refunded nor set off here).
QString otherOfficeAboveMessage(double amount, double taxDue);

// The receipt numbers a collection used: each left-padded with blanks to 17
// characters, joined by ","; the k-th number stands at 18 * (k - 1) + 1.
QString formatReceiptList(const QStringList &receipts);
QStringList parseReceiptList(const QString &text);

// The answer of a collection the ledger refused: "Error: Refused: " and the
// cashier's message; refusalMessage answers that message, or the empty text
// for any other answer.
QString formatRefusal(const QString &message);
QString refusalMessage(const QString &result);

// The answer of the tax receipt check: kind "S" (one receipt) or "M"
// (receipts sharing instruments), the receipts, their instrument list, the
// message for "M" and the outcome ("success" or why nothing is cancelled).
struct CancelStatus
{
    QString kind;
    QStringList receipts;
    QString drafts;
    QString message;
    QString outcome;
};
// "S*'R1'*,12,**success": the receipts quoted and joined by ", ".
QString formatCancelStatus(const CancelStatus &status);
CancelStatus parseCancelStatus(const QString &text);
// The quoted receipt list of a status ("'R1', 'R2'") and back.
QString formatQuotedReceipts(const QStringList &receipts);
QStringList parseQuotedReceipts(const QString &text);

// An entry of a cashier's buffer (RD_TAX_TMP.TAX_STRING): the collection
// lines of one vehicle that waits for the next vehicle paid by the same
// instruments, one line per text line. The counter writes it and reads it
// back, and the lines go to the ledger as they are.
QString formatBufferedEntry(const QList<CollectionLine> &lines);
// Refuses (TaxError) an empty entry and one whose lines name two vehicles.
QList<CollectionLine> parseBufferedEntry(const QString &text);

} // namespace tax
