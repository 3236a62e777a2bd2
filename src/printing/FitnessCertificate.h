#pragma once

#include <QString>
#include <functional>

namespace Print {

// What the late-fitness penalty dialog answers (see frmFitYesNo): strResult
// "Yes" or "No" after Ok, empty otherwise; strCancel "Cancel" after Cancel,
// "False" after Ok, empty when closed; strPenaltyRemarks the remark to store.
struct PenaltyAnswer
{
    QString strResult;
    QString strCancel;
    QString strPenaltyRemarks;
};
// Shows the penalty dialog with its explanation and the amount still due,
// and answers how it was closed.
using PenaltyQuestion = std::function<PenaltyAnswer(const QString &message, const QString &pendingAmount)>;

// Prints the fitness certificate of a receipt on the slip layout: the
// receipt of a passed and approved fitness test (a regular certificate; the
// vehicle's tax must be clear unless it is exempted) or of a duplicate
// certificate fee, purpose 12 (a duplicate, marked so; served from the
// vehicle's fitness record or else from its register row). A test later than
// the previous fitness validity owes a late-fitness penalty; when the fee
// paid less, askPenalty settles it and only a confirmed payment prints (its
// remark is stored on the test's approval row). The operator confirms that
// the paper is set. Every refusal is told to the operator; so is a failure to
// read or to print.
void printFitnessCert(const QString &strRcptNo, const PenaltyQuestion &askPenalty);

} // namespace Print
