#pragma once

#include "platform/report/Report.h"

#include <QString>
#include <functional>

namespace Print {

// Prints count identical slips on the slip layout (rptSlipPrint): the text
// block line1 (line breaks start new lines) and under it line2, each trimmed
// of blanks and cut to 1000 and 500 characters. fill, when given, sets the
// slip layout's labels and geometry first (the fitness certificate's date,
// receipt number and duplicate mark); other slips print those labels as
// designed, empty. number names the PDF of a workstation without a printer.
// A count below 1 prints nothing. False after the printout error box.
bool printSlip(int count, const QString &line1, const QString &line2,
               const std::function<void(report::Report &slip)> &fill = {}, const QString &number = {});

} // namespace Print
