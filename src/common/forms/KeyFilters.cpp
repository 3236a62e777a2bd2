#include "common/forms/KeyFilters.h"
#include "common/forms/KeyCodes.h"

#include "common/Main.h"
#include "common/UserId.h"
#include "common/ValidationTag.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/BoxCaption.h"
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

using keycodes::isDigit;
using keycodes::upper;
const char *const kMoney = "qvMoney";

// The text of the box the key lands in as a key handler takes it (while a
// paste or a drop is filtered, the text built so far); that box need not
// have the focus.
QString focusedText()
{
    const QWidget *field = ui::keyControl();
    if (const ui::Form *form = ui::Form::of(field))
        return form->pendingText(field);
    return field ? ui::controlText(field) : QString();
}

// The name of the box the key lands in followed by what it takes.
QString focusedTakes(const char *takes)
{
    return ui::boxCaption(ui::keyControl()) + QLatin1String(takes);
}

// Enter sends Tab (cancelled when cancelEnter is set, passed on otherwise)
// and Backspace gets through: true when the key was one of them.
bool enterOrBackspace(int &keyAscii, bool cancelEnter)
{
    if (keyAscii == ui::kKeyReturn) {
        ui::sendTab();
        if (cancelEnter)
            keyAscii = 0;
        return true;
    }
    return keyAscii == ui::kKeyBack;
}
} // namespace

void keyUpperAlphaNum(int &keyAscii)
{
    if (enterOrBackspace(keyAscii, true))
        return;
    keyAscii = upper(keyAscii);
    if (!((keyAscii >= 'A' && keyAscii <= 'Z') || isDigit(keyAscii)))
        ui::refuseKey(keyAscii, focusedTakes(" takes letters and digits only"));
}

void keyText(int &keyAscii, bool lowerCase)
{
    if (enterOrBackspace(keyAscii, false) || isDigit(keyAscii))
        return;
    if (isRefusedSign(keyAscii, true))
        ui::refuseKey(keyAscii, focusedTakes(" takes text without the hyphen and the signs ") +
                                    QLatin1String(kRefusedSigns));
    else if (!lowerCase)
        keyAscii = upper(keyAscii);
}

void keyAlpha(int &keyAscii)
{
    if (enterOrBackspace(keyAscii, false))
        return;
    if (isRefusedSign(keyAscii, false) || isDigit(keyAscii))
        ui::refuseKey(keyAscii, focusedTakes(" takes text without digits and the signs ") +
                                    QLatin1String(kRefusedSigns));
    else
        keyAscii = upper(keyAscii);
}

void keyNoQuote(int &keyAscii)
{
    if (enterOrBackspace(keyAscii, false))
        return;
    if (keyAscii == ui::kKeyApostrophe)
        ui::refuseKey(keyAscii, focusedTakes(" takes text without the apostrophe"));
    else
        keyAscii = upper(keyAscii);
}

void keyMasterName(int &keyAscii, bool upperCase)
{
    if (enterOrBackspace(keyAscii, false))
        return;
    if (isMasterNameSign(keyAscii))
        ui::refuseKey(keyAscii,
                      focusedTakes(" takes a name without the signs ") + QLatin1String(kMasterNameSigns));
    else if (upperCase)
        keyAscii = upper(keyAscii);
}

void keyStoredReceipt(int &keyAscii)
{
    if (enterOrBackspace(keyAscii, false))
        return;
    if (isRefusedSign(keyAscii, false))
        ui::refuseKey(keyAscii,
                      focusedTakes(" takes text without the signs ") + QLatin1String(kRefusedSigns));
    else
        keyAscii = upper(keyAscii);
}

void keyNumeric(int &keyAscii, bool decimal)
{
    if (enterOrBackspace(keyAscii, true) || isDigit(keyAscii))
        return;
    // A point joined to the digits after it would make the amount a hundred
    // times larger, a second one would cut it short; anything else dropped
    // would join the digits on either side of it.
    if (keyAscii == '.' && decimal && !focusedText().contains(QLatin1Char('.')))
        return;
    ui::refuseKey(keyAscii, numberTakes(ui::keyControl(), decimal));
}

void keyUserId(int &keyAscii)
{
    if (enterOrBackspace(keyAscii, false))
        return;
    if (!UserId::boxTakes(char32_t(keyAscii)))
        ui::refuseKey(keyAscii, focusedTakes(" takes no blank, nor the hyphen and the signs ") +
                                    QLatin1String(kRefusedSigns));
}

void keySeries(int &keyAscii, int caret)
{
    if (enterOrBackspace(keyAscii, true))
        return;
    if ((keyAscii >= 'A' && keyAscii <= 'Z') || (keyAscii >= 'a' && keyAscii <= 'z'))
        keyAscii = upper(keyAscii);
    else if (!isDigit(keyAscii) || caret < 2)
        ui::refuseKey(keyAscii,
                      focusedTakes(" takes two letters of the state followed by letters and digits"));
}

void markMoneyBox(QWidget *box)
{
    box->setProperty(kMoney, true);
}

bool isMoneyBox(const QWidget *box)
{
    return box && box->property(kMoney).toBool();
}

QString numberTakes(const QWidget *box, bool decimal)
{
    const char *takes =
        isMoneyBox(box)
            ? (decimal ? " takes an amount in rupees (digits, and one full stop before the paise)"
                       : " takes an amount in whole rupees (digits only, no paise)")
            : (decimal ? " takes a number (digits and one full stop)" : " takes whole numbers only (digits)");
    return ui::boxCaption(box) + QLatin1String(takes);
}

int enterToTab(int keyAscii)
{
    if (keyAscii != ui::kKeyReturn)
        return keyAscii;
    ui::sendTab();
    return 0;
}

QString dateRangeRefusal(const QDate &date)
{
    const QDate lowest(1930, 1, 1);
    const QDate highest = serverDate().addYears(100);
    if (date >= lowest && date <= highest)
        return {};
    return QStringLiteral("Date must be between ") + rt::formatDate(lowest) + QStringLiteral(" and ") +
           rt::formatDate(highest);
}

bool chkDate(QLineEdit *box)
{
    // The refusal names the box, as every box's refusal does.
    const auto date = rt::parseDate(box->text());
    if (!date) {
        ui::information(ui::namedRefusal(box, QStringLiteral("Invalid date entered.")));
        return false;
    }
    if (const QString refusal = dateRangeRefusal(*date); !refusal.isEmpty()) {
        ui::information(ui::namedRefusal(box, refusal));
        return false;
    }
    box->setText(rt::formatDate(*date));
    return true;
}

bool chkDateOrEmpty(QLineEdit *box)
{
    return box->text().trimmed().isEmpty() || chkDate(box);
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
