#pragma once

#include <QString>
#include <QStringList>

// The printable items of a fee receipt on the certificate print screen.
// An item is one text: its kind ("RC          ", "Form-24     ",
// "Particular  of RC", "Slip        " ...), for the certificate and a slip
// the purposes it records, 100 blanks, ":" and its purpose code as "000".
namespace Print {

struct PrintItems
{
    QStringList items;
    // Told to the operator, in this order, after the list was built (none:
    // nothing to tell).
    QStringList messages;
    // The receipt's lines, all decided, give nothing to print (a no-objection
    // certificate, a smart card conversion, a tax): the messages say only that.
    bool nothingPrintable = false;
    // The tax receipt the duplicate tax card item prints (another office's
    // payment by the key it stands under here, the item naming it as that
    // office wrote it); empty without that item.
    QString taxCardReceipt;
};

// What receipt (or registration) number strNumber entitles the vehicle to
// print: the certificate of its approved purposes, the provisional
// certificate, the particulars, the duplicate tax card and Form-24, and an
// endorsement slip for each approved service that has one. An unapproved
// purpose that needs approval empties the list. The duplicate tax card is
// of the vehicle's latest road-tax payment that is no balance, the latest
// by the order the receipts were taken (EntryOrder::receiptOrder).
PrintItems listPrintItems(const QString &strNumber);

// The plainer list of a receipt's items, kept beside listPrintItems for the
// receipts it reads differently: the first line of a new registration (19),
// a provisional registration (15) or a duplicate certificate (29) decides
// alone (its items when approved, else none); without one, each approved line
// gives the certificate item named by its purpose (a tax card line the
// duplicate tax card), and each particulars line (53, 73) not approved its
// particulars. A continuation of hypothecation (52) and a re-assignment (9)
// count as approved.
PrintItems listReceiptItems(const QString &strRcptNo);

// An item from its visible text and code.
QString printItem(const QString &text, int code);
// The parts of an item: its code (last three characters), its kind (first
// twelve characters, trimmed) and its description (from the 13th character
// up to the last four, trimmed).
int itemCode(const QString &item);
QString itemKind(const QString &item);
QString itemDescription(const QString &item);

// The certificate reprint permission of an administrator.
// Whether the user holds the right of the reprint permission's menu item;
// allowReprint asks it itself.
bool mayAllowReprint(const QString &strUserId);
// The receipt of the vehicle's latest certificate print ("" when none).
QString getLastPrintReceipt(const QString &strRegnNo);
// Logs every print record of the receipt in ZEB_RC_REPRINT (one log row
// each, with who ordered the reprint, the server date and the remark) and
// deletes them, in one transaction. Answers the number of records released
// (0 when the receipt has none). Throws, with nothing changed, on a database
// failure or for a user without the right.
int allowReprint(const QString &strRcptNo, const QString &strRemarks, const QString &strUserId);

} // namespace Print
