#pragma once

#include <QString>

// The texts printouts share: amounts in words, state names, office headings.
namespace Main {

// An amount of rupees in English words in the Indian grouping (crore, lakh,
// thousand, hundred), with the blanks the printouts expect at its ends
// (" One Thousand  "; "Forty  Lakh  "). Paise, rounded to the paisa, follow
// in words of their own (" Ninety Nine and Fifty Paise", " Fifty Paise").
QString amountInWords(double amount);
// The unit word of 1..19 (half-to-even rounded), else a single blank.
QString wordOfUnits(double x);
// The tens word of 20, 30, ... 90, else "And".
QString wordOfTens(double x);
// Fills the two word tables (gstrUnitWords, gstrTensWords).
void initNumberWords();

// Leading blanks removed, the first character a capital, the rest small.
QString toProperCase(const QString &text);

// The full name of a state from its two-letter code (exact case); "" when unknown.
QString getStateName(const QString &code);

// The field colours of the office: the standard ones, replaced by HEAD1
// (focus) and HEAD2 (error) of PRINT_HEAD case "SET" where those are set.
void loadScreenColours();

} // namespace Main
