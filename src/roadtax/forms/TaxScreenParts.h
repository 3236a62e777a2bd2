#pragma once

#include <QString>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;

namespace ui {
class Form;
}

// What the road tax screens share: the vehicle number entry (series box and
// number box) and their labelled boxes.
namespace TaxScreenParts {

// A text box named name, with a caption, added as a row of the layout.
QLineEdit *addBox(QWidget *owner, QFormLayout *layout, const char *name, const QString &caption,
                  int maxLength);

// The key filters of the vehicle number entry. The series box: Enter moves
// on, letters in capitals, a digit only from the third place on. The number
// box: digits only, Enter moves on. Every other key is refused aloud.
void vehicleNumberKeys(ui::Form &form, QLineEdit *series, QLineEdit *number);

// The vehicle number in its shared 10-character form: the trimmed series
// padded with blanks to 6 characters, then the number in 4 digits. The number
// box is rewritten with its 4 digits. An empty text (after "Invalid
// Registration No!!!") when the number is empty or 0.
QString vehicleNumber(QLineEdit *series, QLineEdit *number);

// An amount as the screens show it: whole without decimals, else two.
QString amountText(double value);

// The code of a coded list's entry (after its colon), as the office stores
// it (tax::criterionCode); "" for none.
QString listCode(const QString &item);
// Selects the first entry of a coded list whose code after the colon is
// code, both read as the office stores its codes (tax::criterionCode: "007"
// is 7, "E" is E, 0 and an item without a code are none); without such an
// entry the list keeps its selection.
void selectByCode(QComboBox *list, const QString &code);

// A blank text: empty or spaces only.
bool isBlank(const QString &text);

} // namespace TaxScreenParts
