#pragma once

#include "common/GateAnswer.h"

#include <QString>
#include <QVariant>
#include <optional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace ui {
class Form;
}

// Small procedures the screens share.
namespace Main {

// The function keys of the counter screens (frmFee1, frmFee2, frmRoadTax),
// called from their key-release hook with the Qt key: F2 and F5 close the
// screen; F3, F4 and F8 close it and open the fee, registered-fee or
// road-tax screen, when the user has that menu item and the screen is not
// already that one. A key that closes the screen asks first when typed work
// would be lost (ui::Form::mayLeaveUnsaved), and No leaves it as it is. F6
// and F9, the keys of "Fee - Permit" and "Tax Installment - Collection",
// whose screens are not part of the program, close nothing: a user holding
// the item is told so.
void handleFunctionKey(QWidget *screen, int key);

// Places a work screen over the main window: same left edge, 12000 twips
// wide; at the main window's top (8580 twips high when tall, else 8280) or
// 440 twips lower and 8200 high when lowered, and then never over the main
// window's menu bar. The caption becomes capitals.
void placeForm(QWidget *screen, bool tall, bool lowered);

// The screen's way out, for a screen that has none of its own: a button
// (cmdExit, "E&xit" unless named otherwise) that closes the screen without
// checking the field left, and that Esc presses (asking first, as the
// screen does, when typed edits would be lost). The caller places it.
QPushButton *exitButton(ui::Form *screen, const QString &caption = QStringLiteral("E&xit"));

// A caption and its box side by side in a grid's row, from the column
// given: the caption names its box, also when the box refuses what is typed.
QLabel *addCaptioned(QGridLayout *grid, const QString &caption, QWidget *box, int row, int column);

// The 10-character registration number: the series padded with blanks to 6
// (an empty series stays empty) and the number as "0000".
QString makeRegnNo(const QString &series, const QString &number);
// The same from a number box, whose text gets its leading zeros in place.
QString makeRegnNoFromBox(const QString &series, QLineEdit *numberBox);
// Leaving the number boxes of a screen that holds vehicle inHand (empty:
// none yet), by the forms layer's one look-up rule (ui::Form::lookUpRule):
// true when the screen keeps it, because the boxes name it still or the user
// would rather keep what he typed for it than look another up; the boxes
// then show it again. False when the boxes' number is to be looked up.
bool keepsVehicleInHand(ui::Form *screen, QLineEdit *series, QLineEdit *number, const QString &inHand);

// The key groups of the screens (see ui::Form::addKeyGroup): a vehicle's
// series and number boxes, whose key is the registration number they show
// (empty while both are empty), looked up where the number is left; and one
// box holding a whole key (a receipt, a chassis, a registration number),
// named in messages by its noun ("receipt N2005"), looked up where it is left.
// Leaving a vehicle's series box while the boxes name another vehicle than
// the one loaded goes on to its number box.
QString shownRegnNo(const QLineEdit *series, const QLineEdit *number);
int addVehicleKeys(ui::Form *screen, QLineEdit *series, QLineEdit *number);
int addKeyBox(ui::Form *screen, QLineEdit *box, const QString &noun = QString());

// The values of the screen's text boxes, combo boxes and check boxes (0, 1,
// 2) run together, to tell whether the user changed anything (the active
// screen when none is given).
QString getFormSnapshot(const QWidget *screen = nullptr);
// Locks (or unlocks) the text and combo boxes, disables (or enables) the check boxes.
void lockControls(QWidget *screen, bool lock);
// The value trimmed, padded with blanks or cut to exactly width characters (null: blanks).
QString fitToWidth(const QVariant &value, int width);
// Always false: no caller treats a control array differently.
bool isControlArray(const QWidget *control);
// True when the gate let the user go on; otherwise shows why (an
// information box) and answers false.
bool passOrTell(const GateAnswer &answer);
// Shows the system's description of an error number (the last one when none is given).
void showApiError(const QString &routine, std::optional<int> errorNumber = std::nullopt);

} // namespace Main
