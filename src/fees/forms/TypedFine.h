#pragma once

#include <QString>

class QLineEdit;

// The fine of a fee line that a rule of the counter works out from another
// box (a late fee by the purchase, sale or entry date, no fine for a State
// Government vehicle). The rule fills the fine box; a fine the cashier typed
// there is replaced only when he agrees, and stays as typed otherwise.
namespace TypedFine {

// Puts the rule's fine into the box. A fine typed into it since the screen
// last set it, differing from the rule's, is kept unless the cashier answers
// Yes to the question naming both (line: the fee head; source: what the
// rule's fine comes from, such as "the Sale/Auction Date 01-Dec-2026").
// Answers whether the box now holds the rule's fine.
bool setByRule(QLineEdit *fine, const QString &ruleFine, const QString &line, const QString &source);

} // namespace TypedFine
