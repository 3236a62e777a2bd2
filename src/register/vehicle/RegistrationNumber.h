#pragma once

#include <QString>

// The form of a registration number as the office keeps it: ten characters,
// a series of up to six capital letters and digits beginning with a letter
// ("KA01MA"), filled with blanks to six characters, then a running number of
// four digits other than 0000 ("KA01MA1001", "KA01A 0100", "KA01  2001").
// The screens build it from their series and number boxes so; a number that
// is not of this form names no vehicle the register could hold.
namespace RegistrationNumber {

bool isWellFormed(const QString &number);

// The refusal of a number not of that form, naming what it is given as
// ("choice number"); "" for a well-formed number.
QString formRefusal(const QString &number, const QString &what);

} // namespace RegistrationNumber
