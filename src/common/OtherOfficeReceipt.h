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
// Two other offices may give one number: the first recorded stands under
// "/O", each further office's under "/OB", "/OC" ... "/OZ" (a letter, so a
// key still never ends in a digit), so that both are recorded, apart.
//
// Payments recorded before keys were given keep their number where this
// office's own tax lines stand under the same number and the upgrades could
// not tell the two apart (each such payment is named in the office's notes):
// their key is that number.
namespace OtherOfficeReceipt {

// The key of the other office's receipt number (trimmed): the first office's
// (ordinal 1), or a further office's of the same number (ordinal 2 to 26).
QString key(const QString &officeReceiptNo, int ordinal = 1);
// Every key the number can stand under, the first office's first.
QStringList keysOf(const QString &officeReceiptNo);
// True when the receipt is a key made by key().
bool isKey(const QString &receipt);
// The number a key was made of (the receipt itself when it is no key).
QString numberOf(const QString &receipt);
// A number as typed for another office's receipt that has the form of a key
// is refused, naming why; the empty text when it may be recorded.
QString typedRefusal(const QString &officeReceiptNo);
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
    QString shown() const;    // as named to the user: "MYS/55 of RTO MYSORE"
};
// The first recorded (by its key's order); every one recorded of the number.
Recorded byNumber(const QString &officeReceiptNo);
QList<Recorded> allByNumber(const QString &officeReceiptNo);
Recorded byKey(const QString &key);
// The key the other office's receipt is recorded under now, or a free key
// for it: the payment recorded under the number from the same office (its
// name compared without regard to case and blanks) is answered in
// `recorded`, the key left empty when every key of the number is taken.
QString keyFor(const QString &officeReceiptNo, const QString &office, Recorded *recorded);

// The keys of the number under which tax lines stand here, still held or
// cancelled, in the order of the keys.
QStringList keysHeld(const QString &officeReceiptNo);

// How a receipt is named to the user: another office's receipt as
// "MYS/55 of RTO MYSORE", any other receipt as it is.
QString shown(const QString &receipt);

} // namespace OtherOfficeReceipt
