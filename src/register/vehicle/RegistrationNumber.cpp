/*
 * Judges a registration number by its form alone, without a look-up in the register, and words the
 * refusal from that same judgement.
 */
#include "register/vehicle/RegistrationNumber.h"

#include <QRegularExpression>

namespace RegistrationNumber {

bool isWellFormed(const QString &number)
{
    // Blanks may only trail: "KA01A " matches, "KA 1MA" does not.
    static const QRegularExpression series(QStringLiteral("^[A-Z][A-Z0-9]* *$"));
    static const QRegularExpression running(QStringLiteral("^[0-9]{4}$"));
    // At exactly ten characters the two parts meet without overlapping.
    return number.size() == 10 && series.match(number.left(6)).hasMatch() &&
           running.match(number.right(4)).hasMatch() && number.right(4) != QLatin1String("0000");
}

QString formRefusal(const QString &number, const QString &what)
{
    if (isWellFormed(number))
        return {};
    return QStringLiteral(
               "The %1 \"%2\" is not a registration number (a series of up to six letters and "
               "digits filled with blanks to six characters, then four digits); nothing was saved.")
        .arg(what, number);
}

} // namespace RegistrationNumber
