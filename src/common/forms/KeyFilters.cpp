#include "common/forms/KeyFilters.h"

#include "common/Main.h"
#include "common/ValidationTag.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace Main {

namespace {
bool isDigit(int key)
{
    return key >= '0' && key <= '9';
}

int upper(int key)
{
    return QChar(key).toUpper().unicode();
}

// The text of the focused box as a key handler takes it (while a paste is
// filtered, the text built so far).
QString focusedText()
{
    const QWidget *field = QApplication::focusWidget();
    if (const ui::Form *form = ui::Form::of(field))
        return form->pendingText(field);
    return field ? ui::controlText(field) : QString();
}

// The keys keyText and keyAlpha refuse whatever else they allow.
bool isRefusedSign(int key, bool hyphenRefused)
{
    switch (key) {
    case '#':
    case '&':
    case '\'':
    case '+':
    case '`':
        return true;
    case '-':
        return hyphenRefused;
    default:
        return key >= ':' && key <= '@';
    }
}
} // namespace

void keyUpperAlphaNum(int &keyAscii)
{
    if (keyAscii == ui::kKeyReturn) {
        ui::sendTab();
        keyAscii = 0;
        return;
    }
    if (keyAscii == ui::kKeyBack)
        return;
    keyAscii = upper(keyAscii);
    if (!((keyAscii >= 'A' && keyAscii <= 'Z') || isDigit(keyAscii)))
        keyAscii = 0;
}

void keyText(int &keyAscii, bool lowerCase)
{
    if (keyAscii == ui::kKeyReturn) {
        ui::sendTab();
        return;
    }
    if (keyAscii == ui::kKeyBack || isDigit(keyAscii))
        return;
    if (isRefusedSign(keyAscii, true))
        keyAscii = 0;
    else if (!lowerCase)
        keyAscii = upper(keyAscii);
}

void keyAlpha(int &keyAscii)
{
    if (keyAscii == ui::kKeyReturn) {
        ui::sendTab();
        return;
    }
    if (keyAscii == ui::kKeyBack)
        return;
    if (isRefusedSign(keyAscii, false) || isDigit(keyAscii))
        keyAscii = 0;
    else
        keyAscii = upper(keyAscii);
}

void keyNoQuote(int &keyAscii)
{
    if (keyAscii == ui::kKeyReturn) {
        ui::sendTab();
        return;
    }
    if (keyAscii == ui::kKeyBack)
        return;
    keyAscii = keyAscii == ui::kKeyApostrophe ? 0 : upper(keyAscii);
}

void keyNumeric(int &keyAscii, bool decimal)
{
    if (keyAscii == ui::kKeyReturn) {
        ui::sendTab();
        keyAscii = 0;
        return;
    }
    if (keyAscii == ui::kKeyBack || isDigit(keyAscii))
        return;
    if (keyAscii == '.') {
        // A point joined to the digits after it would make the amount a
        // hundred times larger, a second one would cut it short.
        if (!decimal || focusedText().contains(QLatin1Char('.')))
            refuseFullStop(keyAscii, decimal);
        return;
    }
    keyAscii = 0;
}

void refuseFullStop(int &keyAscii, bool decimal)
{
    const QWidget *field = QApplication::focusWidget();
    const QString caption = field ? ui::tagCaption(field) : QString();
    const QString what = caption.isEmpty() ? QStringLiteral("This box") : caption;
    ui::refuseKey(keyAscii,
                  decimal ? what + QStringLiteral(" already holds a full stop: a number takes one only.")
                          : what + QStringLiteral(" takes whole numbers only (amounts are in whole "
                                                  "rupees, without paise): the full stop was not taken."));
}

int enterToTab(int keyAscii)
{
    if (keyAscii != ui::kKeyReturn)
        return keyAscii;
    ui::sendTab();
    return 0;
}

bool chkDate(QLineEdit *box)
{
    const auto date = rt::parseDate(box->text());
    if (!date) {
        ui::information(QStringLiteral("Invalid date entered."));
        return false;
    }
    const QDate lowest(1930, 1, 1);
    const QDate highest = serverDate().addYears(100);
    if (*date < lowest || *date > highest) {
        ui::information(QStringLiteral("Date must be between ") + rt::formatDate(lowest) +
                        QStringLiteral(" and ") + rt::formatDate(highest));
        return false;
    }
    box->setText(rt::formatDate(*date));
    return true;
}

bool chkNumber(QLineEdit *box)
{
    if (isNumericText(box->text()))
        return true;
    ui::information(QStringLiteral("Invalid number entered."));
    return false;
}

bool chkChosen(QComboBox *list)
{
    if (list->currentIndex() != -1)
        return true;
    ui::information(QStringLiteral("No value chosen."));
    return false;
}

void selectAllText(QWidget *control)
{
    if (auto *box = qobject_cast<QLineEdit *>(control))
        box->selectAll();
}

namespace {
// Selects a box's text once the focus has entered it (a click that brought
// the focus would otherwise place the caret over the selection).
class SelectOnEntry : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto *box = qobject_cast<QLineEdit *>(watched))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return false;
    }
};
} // namespace

void selectTextOnEntry(QLineEdit *box)
{
    box->installEventFilter(new SelectOnEntry(box));
}

} // namespace Main
