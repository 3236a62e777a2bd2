#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>
#include <vector>

// A conversion, or an alteration that changes what the vehicle's road tax is
// judged by, starts the vehicle's road tax afresh: its clearances move to
// history (TAX_CLEAR_HIST) and one clearance is written in their place that
// settles the road tax up to the day before the approval. Every reader of tax
// paid (TaxPaidUpTo: the tax counter's look-up and its penalty, the checks,
// the renewal, the defaulters, "tax paid up to") so reads the new tax as due
// from the day of the approval, never from the vehicle's registration, with
// no fine for any day before it; the payments whose clearances moved pay for
// nothing after it. Tax paid beyond the day before the approval is not
// credited to the new tax: the officer is told so before he approves, and
// the cashier at the counter.
//
// The additional and special tax (59, 97) start afresh with it: their
// clearances (ATAX_CLEAR) move to TAX_CLEAR_HIST too, kept apart there by
// PUR_CD, and a start row to the day before the approval stands in
// ATAX_CLEAR for each head the road-tax counter charged the vehicle
// (TaxHeads), so the counter asks it from the approval day with no fine, as
// it asks the road tax. A head the counter did not charge is asked with the
// road tax again should the vehicle be charged it later. Only a head the
// counter charges is ever judged owed: a start row of a head it no longer
// asks (the vehicle since on life-time tax, its additional-tax option "N",
// its air conditioning taken out) holds nothing up.
//
// The row written is keyed to the approval: the service's fee receipt in
// TCR_NO, the approval's day in OP_DT and REMARK naming the service and its
// receipt (an undo of the approval, and the upgrade steps, find it so). It
// has no issue date (ISS_DT) and no tax option, so no reader takes it for a
// payment or for a life-time or one-time term: its end is its CLEAR_TO.
namespace TaxStartsAfresh {

// The remark of such a row: "Road tax starts afresh: conversion, receipt R1".
QString remark(const QString &what, const QString &receipt);

// The heads a step starts afresh: a list holding the road tax (58) starts
// the road tax and every other head with it (a conversion, an alteration of
// what the road tax is judged by); one without it starts only the heads it
// names (an alteration that fits or takes out the air conditioning starts
// the special tax alone).
using Heads = QList<int>;

// Inside the approval's transaction: what names the service ("conversion",
// "alteration") in the row's remark; day is the day of the approval.
// Answers why the approval must wait, with nothing written: the vehicle owes
// road tax for a day before the approval (TaxPaidUpTo::owesOn: paid up to a
// day before the day preceding it, or never cleared and owing from its first
// tax day, or from a day that cannot be told), which starting the new tax
// afresh would settle unpaid, so the arrears are collected first; or it owes
// an additional or special tax started afresh for a day before the approval
// that no exemption covers, while the road-tax counter charges it
// (TaxHeads::charged: a head the counter does not ask is never owed,
// whatever clearance or start row of it stands). Empty when the tax was
// started afresh.
//
// Every clearance of the heads started afresh moves to history. A start row
// to the day before stands for the road tax, for every other head the
// counter charged the vehicle up to the approval, and for a head started
// alone. Throws db::DbError.
//
// The officer decides the case of purpose purCd as his screen opened it
// (ApprovalQueue::noteShownCase): a clearance given since (a receipt taken
// at the counter meanwhile, of any head) is moved with the others, and
// *notice then names each such receipt, its head and its period, so that
// the officer can tell it; otherwise *notice is left empty.
QString apply(const QString &regnNo, const QString &receipt, const QDate &day, const QString &what, int purCd,
              QString *notice, const Heads &heads = {58});

// The answer of an approval that has something to tell the officer
// (apply's notice): "VerifySuccess", a line break and the notice; the answer
// as it is when the notice is empty. noticeOf reads the notice back ("" when
// the answer holds none).
QString withNotice(const QString &answer, const QString &notice);
QString noticeOf(const QString &answer);

// The heads an alteration that writes these register columns (OWNER, by
// name, with the values it writes) starts afresh on the day: the road tax
// with every head ({58}) when it changes the vehicle's class or a value its
// class's tax is judged by (the criteria of the class's parameters, as the
// tax engine matches its slabs); otherwise the additional or special tax
// alone when it changes what decides whether the counter charges that head
// (the additional-tax option, the air conditioning); none for any other
// alteration, which leaves the clearances and the tax option as they were.
// Throws db::DbError.
Heads alterationHeads(const QString &regnNo, const QStringList &columns, const QVariantList &values,
                      const QDate &day);

// The Tax Mode (OWNER.TAX_OPT, by its letter) a vehicle is left in by a
// service that writes these register columns (OWNER, by name, with the
// values it writes) on the day: the mode its new class is taxed in for it
// (RegisterServices::classTaxModes over the row as the service leaves it).
// A mode chosen with the service (a conversion's panel) stands where those
// modes name it; none chosen, the vehicle's present mode stands where they
// name it (a periodic mode is charged from any periodic slab), else the one
// mode they name. An exempted vehicle (E) stays exempted, and where no slab
// matches the vehicle the mode is left as it is (chosen or present): the
// counter says why it computes nothing. `refusal` is set, and `mode` left
// empty, where a mode chosen is not one they name, or several remain and
// none was chosen: it names the modes and the road that chooses one (the
// conversion's panel), for the service named by `what`. Throws db::DbError.
struct ModeAfter
{
    QString mode;
    QString refusal;
};
ModeAfter modeAfter(const QString &regnNo, const QStringList &columns, const QVariantList &values,
                    const QDate &day, const QString &chosen, const QString &what);
// The same judged on the row as the service leaves it (`after`, OWNER
// columns by name, upper case; present: the vehicle's Tax Mode before it),
// for a vehicle the register may not hold yet; chooseAt completes the
// refusal of a mode chosen ("choose its Tax Mode among those ...": "in the
// conversion's panel").
ModeAfter modeAfterRow(const QString &regnNo, const QString &present, const QVariantMap &after,
                       const QDate &day, const QString &chosen, const QString &what, const QString &chooseAt);

// What the approval on the day of such a service ends, for the officer
// before he approves: the vehicle's tax paid beyond the day before it
// ("Tax paid up to 31-Dec-2026 under the old class ends with this approval;
// it is not credited.", and a line alike for each additional or special
// tax paid beyond it, charged or not); empty when nothing is paid beyond
// that day.
QString endedByApproval(const QString &regnNo, const QDate &day, const Heads &heads = {58});

// The same, for the road-tax counter, of every head whose tax stands on
// such a start (its paid-up day is the day before the approval): the day
// the head's tax was paid up to, which the approval ended, one line a head
// (road tax, additional tax, special tax); empty when nothing was paid
// beyond that day, or the vehicle has paid since.
QString endedNotice(const QString &regnNo);

// Why the tax receipt rcptNo (its road, additional or special tax lines) may
// not be cancelled (or moved to another vehicle): an approval that started
// its vehicle's tax afresh judged the vehicle's arrears on the tax it paid.
// Judged by the order of events, never by the day: the approval moved the
// clearance of a line that pays a period to history (so the payment came
// first), and that period began before the approval's day; the approval's
// new-start row (standing, or moved to history by a later one) would
// otherwise settle the days the receipt paid, unpaid. A balance payment, and
// a payment taken after the approval, are judged by none. Names the
// service, its day and its receipt; empty when no approval relied on it.
// Throws db::DbError.
QString reliedOnRefusal(const QString &rcptNo);

// What a paper of the tax receipt rcptNo says of a payment a later step
// voided: "VOID: the conversion approved on 15-Jun-2024 (receipt C1) ended
// this tax; it is not credited from 15-Jun-2024 (paid under class 51 AUTO
// RICKSHAW)." (an officer's clearance order is named by its number); empty
// when every period the receipt paid still stands. With a head (purCd) and
// the first day of a line (taxFrom), of that line of the receipt only: a
// line of another head or period voided says nothing of it. Throws
// db::DbError.
QString voidedNotice(const QString &rcptNo, int purCd = 0, const QDate &taxFrom = {});

// One approval that started a head of the vehicle's tax afresh, read from
// its start row (standing, or moved to history by a later one): the service
// ("conversion", "alteration"), the day of the approval, the service's fee
// receipt, the head, and the day its row settles the head up to (the day
// before the approval). paidBefore is the day the clearances it moved had
// paid the head up to, as the judges of tax paid read them when it was
// approved (their rows read by the class the vehicle left); invalid where it
// moved none (a vehicle never cleared).
struct Start
{
    QString what;
    QDate approved;
    QString receipt;
    int head = 0;
    QDate settled;
    QDate paidBefore;
    // Its place in the order of entry (EntryOrder): 0 on a start written
    // before the office kept it.
    qint64 seq = 0;
    // "the conversion approved on 17-Dec-2026 (receipt C1)"
    QString named() const;
};

// Every start of the head (58, 59 or 97) of the vehicle, oldest first.
// Throws db::DbError.
std::vector<Start> startsOf(const QString &regnNo, int head);

// The start that moved to history the clearance of one line of a receipt
// (its head, the first day of its period, the day it was paid), judged by
// the order of events: the start its moved row names (MOVED_BY), or, for a
// row an earlier release moved, the first start of the head approved on or
// after the day it was paid. None where the line's clearance still stands or
// an officer's clearance order replaced it. Throws db::DbError.
std::optional<Start> startThatMoved(const QString &regnNo, const QString &receipt, int head,
                                    const QDate &taxFrom, const QDate &paidOn);

} // namespace TaxStartsAfresh
