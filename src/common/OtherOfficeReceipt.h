#pragma once

#include <QString>

// Tax paid at another office is recorded here under a receipt key of its own:
// that office's receipt number followed by "/O". A receipt number of this
// office (a book's prefix and its running number) always ends in a digit, so
// no receipt of this office's books is ever such a key: the tax lines, their
// break-ups, clearances and settled balances of a payment taken elsewhere
// never share a receipt number with a receipt of this office, whatever
// number the other office gave it, and every reader and writer that keys on
// a receipt number keeps the two apart. OTH_OFF_PAYMENT holds both: that
// office's number in OFF_RCPT_NO, the key in RECP_NO (purpose 58).
//
// Payments recorded before keys were given keep their number where this
// office's own tax lines stand under the same number (the upgrade cannot
// tell their break-ups apart): their key is that number.
namespace OtherOfficeReceipt {

// The key of the other office's receipt number (trimmed).
QString key(const QString &officeReceiptNo);
// True when the receipt is a key made by key().
bool isKey(const QString &receipt);
// The most characters of another office's receipt number whose key fits the
// ledger's receipt columns.
int longestNumber();

// What is recorded here of another office's receipt, by the number that
// office gave it or by its key; empty when nothing is.
struct Recorded
{
    QString key;              // the receipt under which its tax stands here
    QString officeRcptNo;     // that office's number
    QString office;           // that office's name
    QString vehicle;          // the vehicle it was recorded for
    bool isOwnNumber() const; // recorded before keys, under a number of this office's too
};
Recorded byNumber(const QString &officeReceiptNo);
Recorded byKey(const QString &key);

// How a receipt is named to the user: another office's receipt as
// "MYS/55 of RTO MYSORE", any other receipt as it is.
QString shown(const QString &receipt);

} // namespace OtherOfficeReceipt
