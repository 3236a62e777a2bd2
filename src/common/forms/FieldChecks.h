#pragma once

#include <QString>

class QWidget;

// The checks driven by the rule each input control carries in its tag
// (see ValidationTag): the key-level check every key of a screen passes,
// the whole-form check before a save, and form clearing.
namespace Main {

// The key-level check, called from a screen's key preview with the key's
// character code: swallows (0) or upper-cases the key by the focused
// field's rule; on Enter or Tab checks the field, shows one box per failed
// test, and on Enter in a field that passed moves the focus on and swallows
// the Enter. Backspace always gets through, the apostrophe never.
void validateKey(int &keyAscii);
// The key filter of a rule alone: the key as it gets through (0: swallowed)
// for a field holding the given text.
int tagKeyFilter(const QString &tag, const QString &text, int keyAscii);
// What a field with the given rule takes, as a refusal says it: "Chassis
// Number takes letters and digits only".
QString tagTakes(const QString &tag, const QWidget *field);
// The key filter of a date box whose tag carries no date rule: the
// characters of a date ("D"), every other one refused aloud.
void keyDate(int &keyAscii);

// The number of ";" in a text.
int countSeparators(const QString &text);
// A bound field as a date text dd-mmm-yyyy: "DATE" is the server's today,
// "#box" the date in that text box of the screen, else the bound itself;
// a text that is no date comes back unchanged. Throws db::DbError when the
// server's date cannot be read.
QString resolveDateBound(const QString &bound, const QWidget *screen = nullptr);
// The text of the first text box of the screen (the active one by default)
// with exactly that name; "" when it has none.
QString getControlText(const QString &name, const QWidget *screen = nullptr);

// The whole-form check before a save: every shown, enabled, unlocked text
// box and combo box with a rule (only tab positions first..last when both
// are above 0) is trimmed and tested; failures are painted in the error
// colour and listed in one box by group (empty, numeric, date). True when
// nothing failed.
bool validateForm(QWidget *screen, int first = 0, int last = 0);
// False, after "Cannot leave entry blank.", when the control's text is empty.
bool chkNotBlank(QWidget *control);
// Empties the screen's text boxes, combo boxes, list selections and check
// boxes, with their tool tips, and gives text and combo boxes the window background.
void clearControls(QWidget *screen);

} // namespace Main
