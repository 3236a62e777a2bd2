#pragma once

#include <ostream>
#include <vector>

// Two spellings of another office's receipt number, the second typed after
// the first was recorded, and whether they are one receipt as people mean
// it: their groups of letters and of digits agree in order, letters whatever
// their case, digits by value. Every writer that records such a number is
// tried over this table.
struct ReceiptSpelling
{
    const char *name;
    const char *first;
    const char *second;
    bool oneReceipt;
};

inline void PrintTo(const ReceiptSpelling &s, std::ostream *os)
{
    *os << s.name;
}

inline const std::vector<ReceiptSpelling> &receiptSpellings()
{
    static const std::vector<ReceiptSpelling> spellings = {
        {"GroupsSplitOtherwise", "MYS/1/23", "MYS/12/3", false},
        {"LeadingZeros", "MYS/055", "MYS/55", true},
        {"CaseAndBlank", "MYS/055", "mys 55", true},
        {"LettersJoinedToDigits", "MYS-0055", "mys55", true},
        {"LetterGroupsSplitOtherwise", "AB 12", "A B12", false},
        {"ATrailingZero", "MYS/550", "MYS/55", false},
        {"ZeroAlone", "KLR/0", "KLR-000", true},
        {"LetterAfterDigits", "MYS 55 A", "MYS/55A", true},
    };
    return spellings;
}
