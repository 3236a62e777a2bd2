#pragma once

#include <QString>
#include <array>

namespace PrintPmt {

// One charge line of a fee receipt: the fee head's description and its fee
// and fine as the fee screen shows them (empty or zero when not charged).
struct FeeReceiptLine
{
    QString particular;
    QString fee;
    QString fine;
};

// A fee receipt as the fee counters hand it over after a save.
struct FeeReceipt
{
    QString strRcptNo;
    QString strOwnerName;
    QString strRegnNo;   // may be empty (a new vehicle)
    QString strChasisNo; // may be empty (the registered-vehicle counter)
    std::array<FeeReceiptLine, 8> lines;
};

// Prints the receipt on the fee receipt layout (rptRcptPrint), straight to
// the default printer: the receipt number, the server's date, the cashier,
// the vehicle and owner, the charged lines numbered in two columns of four
// (lines 5 to 8 fill the first column up before they reach the second), and
// the total in figures and words. Amounts print exactly as given; each line
// adds its fee and fine rounded half to even. A failure shows the printout
// error box; the caller is not told.
void printFeeRcpt(const FeeReceipt &receipt);

} // namespace PrintPmt
