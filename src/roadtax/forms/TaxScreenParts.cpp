/*
 * Holds the pieces that road tax screens share: labelled boxes, the vehicle number entry, amount
 * texts and coded lists. A form calls vehicleNumberKeys once, while it is built, to filter the two
 * number boxes, and later vehicleNumber to join them into one key. Coded lists go through listCode
 * on both the shown and the wanted side, so that codes written differently still compare equal.
 * The functions keep no state of their own.
 */
#include "roadtax/forms/TaxScreenParts.h"

#include "common/CodedItems.h"
#include "common/forms/KeyFilters.h"
#include "taxengine/TaxColumns.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace TaxScreenParts {

QLineEdit *addBox(QWidget *owner, QFormLayout *layout, const char *name, const QString &caption,
                  int maxLength)
{
    auto *box = new QLineEdit(owner);
    box->setObjectName(QLatin1String(name));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    layout->addRow(caption, box);
    return box;
}

void vehicleNumberKeys(ui::Form &form, QLineEdit *series, QLineEdit *number)
{
    form.setKeyFilter(
        series, [&form, series](int &keyAscii) { Main::keySeries(keyAscii, form.pendingCaret(series)); });
    series->setAccessibleName(QStringLiteral("Vehicle No Series"));
    // A letter read as a digit ("20O4") would look up another vehicle (0020).
    number->setAccessibleName(QStringLiteral("Vehicle No"));
    form.setKeyFilter(number, [](int &keyAscii) { Main::keyNumeric(keyAscii, false); });
}

QString vehicleNumber(QLineEdit *series, QLineEdit *number)
{
    const qint64 value = static_cast<qint64>(rt::val(number->text()));
    if (number->text().trimmed().isEmpty() || value <= 0) {
        ui::message(QStringLiteral("Invalid Registration No!!!"), ui::Icon::None);
        return {};
    }
    // Both boxes are rewritten before they are joined, so the screen shows what the key was made
    // from: series "AB1" and number "42" give "AB1", three blanks and "0042".
    number->setText(rt::zeroPad(value, 4));
    series->setText(series->text().trimmed());
    return series->text().leftJustified(6, QLatin1Char(' ')) + number->text();
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QString amountText(double value)
{
    // The cast drops the fraction, so 1250.0 equals its whole part and reads "1250", while 1250.5
    // does not and reads "1250.50".
    return QString::number(value, 'f', value == double(qint64(value)) ? 0 : 2);
}

QString listCode(const QString &item)
{
    return tax::criterionCode(Main::strFind_Code(item, QStringLiteral("R")));
}

void selectByCode(QComboBox *list, const QString &code)
{
    const QString wanted = tax::criterionCode(code);
    for (int i = 0; i < list->count(); ++i) {
        if (listCode(list->itemText(i)) == wanted) {
            list->setCurrentIndex(i);
            return;
        }
    }
}

} // namespace TaxScreenParts
