#pragma once

#include <QDate>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

// Key filters a field's own key handler calls with the key just typed, and
// the single-field checks of validate handlers. Enter always sends Tab (the
// focus moves on once the key is handled); Backspace always gets through.
// A character a filter does not take is refused aloud (ui::refuseKey), the
// message saying what the box takes.
namespace Main {

// Capital letters and digits only (small letters become capitals); Enter is cancelled.
void keyUpperAlphaNum(int &keyAscii);
// Text without # & ' + - ; ` and : to @; letters become capitals unless
// lowerCase is set; Enter is passed on.
void keyText(int &keyAscii, bool lowerCase = false);
// As keyText without digits and with the hyphen allowed, always in capitals.
void keyAlpha(int &keyAscii);
// Everything but the apostrophe, in capitals.
void keyNoQuote(int &keyAscii);
// A master's name: every character but the signs a master's name does not
// hold (kMasterNameSigns), refused aloud; letters become capitals where
// upperCase is set; Enter is passed on.
void keyMasterName(int &keyAscii, bool upperCase = true);
// A receipt number or key as this office holds it, written by today's
// program or by an earlier one (whose counter took another office's number
// with any sign but those below, the full stop among them): text without
// # & ' + ` ; and : to @, the hyphen allowed, in capitals. For the boxes that
// look a stored receipt up (with ReceiptNumber::lookUpTag); a box that
// records a new number keeps ReceiptNumber's rule.
void keyStoredReceipt(int &keyAscii);
// Digits, and one full stop when decimal is set; Enter is cancelled.
void keyNumeric(int &keyAscii, bool decimal);
// A user id: as keyText, small letters kept, and no blank.
void keyUserId(int &keyAscii);
// A registration number's series, the caret at caret: letters (made
// capitals), and digits after the two letters of the state; Enter sends Tab
// and is cancelled.
void keySeries(int &keyAscii, int caret);

// Marks a number box as one that holds money, so that what it is said to
// take speaks of rupees (a seating capacity or a running number holds none).
void markMoneyBox(QWidget *box);
bool isMoneyBox(const QWidget *box);
// What a number box takes, as a refusal says it: "Sale Amount takes an
// amount in whole rupees (digits only, no paise)", "Seating Capacity takes
// whole numbers only (digits)".
QString numberTakes(const QWidget *box, bool decimal);
// 0 for Enter (after sending Tab), any other key unchanged.
int enterToTab(int keyAscii);

// The one range every date box takes: from 01-Jan-1930 to the server's
// today + 100 years, both days included. Empty for a date inside it, else
// "Date must be between 01-Jan-1930 and <that day>". Every box that takes a
// date (by its validation tag, chkDate, or a check of its own) asks it.
QString dateRangeRefusal(const QDate &date);
// A date from 01-Jan-1930 to the server's today + 100 years, rewritten
// dd-mmm-yyyy; false after a message otherwise.
bool chkDate(QLineEdit *box);
// A date box the screen may leave empty: empty passes, any other text is
// checked as chkDate checks it (refused aloud naming the box, the typed text
// kept).
bool chkDateOrEmpty(QLineEdit *box);
// The whole text is a number; false after "Invalid number entered." otherwise.
bool chkNumber(QLineEdit *box);
// An entry of the list is selected; false after "No value chosen." otherwise.
bool chkChosen(QComboBox *list);
// Selects the whole text of a text box; other controls are left alone.
void selectAllText(QWidget *control);
// Selects the box's whole text each time the focus enters it, so that what
// is typed replaces the number standing there instead of adding to it.
void selectTextOnEntry(QLineEdit *box);

} // namespace Main
