#pragma once

#include <QDate>
#include <QString>

// A conversion or an alteration starts the vehicle's road tax afresh: its
// clearances move to history (TAX_CLEAR_HIST) and one clearance is written
// in their place that settles the road tax up to the day before the
// approval. Every reader of the clearances (the tax counter's look-up and
// its penalty, the renewal, the defaulters, "tax paid up to") so reads the
// new tax as due from the day of the approval, never from the vehicle's
// registration, with no fine for any day before it.
//
// The row written is keyed to the approval: the service's fee receipt in
// TCR_NO, the approval's day in OP_DT and REMARK naming the service and its
// receipt (an undo of the approval finds it so). It has no issue date
// (ISS_DT) and no tax option, so no reader takes it for a payment or for a
// life-time or one-time term: its end is its CLEAR_TO.
namespace TaxStartsAfresh {

// Inside the approval's transaction: what names the service ("conversion",
// "alteration") in the row's remark; day is the day of the approval.
// Answers why the approval must wait, with nothing written: the old class's
// road tax was paid up to a day before the day preceding it, and no
// exemption covers the gap (starting the new tax afresh would settle that
// gap unpaid, so the arrears are collected first). Empty when the tax was
// started afresh (tax clear to the day before, a life-time tax, an
// exemption, or a vehicle that never had a clearance). Throws db::DbError.
//
// The officer decides the case of purpose purCd as his screen opened it
// (ApprovalQueue::noteShownCase): a clearance given since (a receipt taken
// at the counter meanwhile) is moved with the others, and *notice then
// names each such receipt and its period, so that the officer can tell it;
// otherwise *notice is left empty.
QString apply(const QString &regnNo, const QString &receipt, const QDate &day, const QString &what, int purCd,
              QString *notice);

// The answer of an approval that has something to tell the officer
// (apply's notice): "VerifySuccess", a line break and the notice; the answer
// as it is when the notice is empty. noticeOf reads the notice back ("" when
// the answer holds none).
QString withNotice(const QString &answer, const QString &notice);
QString noticeOf(const QString &answer);

} // namespace TaxStartsAfresh
