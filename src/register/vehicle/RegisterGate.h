#pragma once

#include "platform/db/ColumnValues.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The one gate of what a vehicle's road tax is judged by. The register's
// columns the tax engine reads a vehicle's tax from (its class, its
// particulars, its ownership type, fuel and sale amount, its air
// conditioning and its tax modes) are written here and nowhere else: the
// approval of an alteration or a conversion applies its rules through the
// gate (its tax starts afresh, its Tax Mode is the one its class is taxed
// in), and every other road that writes the register's row either passes
// the gate, which refuses a change of what the tax is judged by naming the
// road that makes it, or leaves the register's values standing. A test of
// the build (RegisterGate.NoCodeOutsideTheGateWritesWhatTheTaxIsJudgedBy)
// fails when code outside this file writes those columns.
namespace RegisterGate {

// The register's columns (OWNER, by name, upper case) the gate guards: those
// the tax engine reads a vehicle's tax from (RegisterServices::taxedColumns),
// but for the registration day, which tells the vehicle's age and where its
// tax starts and is written by the registration's own rules (the approval
// that allots the number, the correction of the first tax day).
QStringList columns();
bool gated(const QString &column);

// The roads that write a vehicle's register row besides the alteration and
// the conversion, each with its rule for the gate's columns:
enum class Road {
    // The administrator's "Change Registration Data": a change of what the
    // tax is judged by is refused, naming the road that makes it; a Tax Mode
    // is corrected by its own rules (named by the class's slabs, no arrears
    // left unasked, no life-time or one-time payment cut to days).
    Correction,
    // A backlog registration approved over a number the register holds by
    // then: refused as the correction is.
    Backlog,
    // The new vehicle's own particulars (its fee, its registration entry, the
    // inspection its fee approves): written freely until any of its tax is
    // taken, refused as the correction is afterwards; its Tax Mode always
    // one its class is taxed in.
    NewRegistration,
    // A fitness test of a registered vehicle (its entry, a backlog test):
    // refused as the correction is, naming the alteration, since its approval
    // leaves the register's values standing (writeTestParticulars).
    Test,
    // The transfer: the new owner's ownership type is its own to write.
    Transfer,
};

// Empty unless the road, writing these register columns (OWNER, by name,
// with the values it writes) of vehicle `number`, changes what its road tax
// is judged by; else its refusal, naming each particular it would change and
// the road that changes it (an alteration, a conversion, a transfer: whose
// approval starts the tax afresh once arrears are collected), or, for a Tax
// Mode, the modes the class is taxed in. A vehicle the register does not
// hold is judged on its Tax Mode alone. Throws db::DbError.
QString refusal(const QString &number, const QStringList &columns, const QVariantList &values, Road road);

// The refusal (empty if none) of a Tax Mode `mode` written by a road that is
// no conversion, for vehicle `number` with these columns written (OWNER, by
// name: the row as the road leaves it, read over the register's row where
// it holds one): a mode none of the slabs of its class names for it on the
// day, naming those it is taxed in (TaxStartsAfresh::modeAfter) and where it
// is chosen (chooseAt, the box the road's screen names it by). An exempted
// vehicle, and one no slab matches, are refused nothing. Throws db::DbError.
QString modeRefusal(const QString &number, const QStringList &columns, const QVariantList &values,
                    const QString &mode, const QString &chooseAt);

// The road's writes of the register row: refused (db::DbError with the
// refusal) as `refusal` judges them, else written; check, when given, guards
// the codes the row names. update writes the row of the number that also
// meets andWhere (with its own placeholders, bound after the number) when
// given, and answers the rows changed.
qint64 update(const QString &number, const ColumnValues &row, Road road, ColumnValues::Check check = nullptr,
              const QString &andWhere = {}, const QVariantList &andParams = {});
void insert(const QString &number, const ColumnValues &row, Road road, ColumnValues::Check check = nullptr);

// Whether the register holds vehicle `number` with its owner's address (a
// registered vehicle, as the inspection screen tells one: its particulars
// are the register's, locked on the screen).
bool registeredWithOwner(const QString &number);

// Whether any road tax, additional or special tax of vehicle `number` was
// taken or cleared: its particulars have been judged.
bool taxTaken(const QString &number);

// The particulars an approved fitness test carries into the register row of
// `number`. A registered vehicle's (registeredWithOwner) stand as the
// register holds them: the test is kept as the inspector saw it, and a
// change of them is the alteration's. A new vehicle's are written, those
// the tax is judged by only while none of its tax is taken.
void writeTestParticulars(const QString &number, const ColumnValues &row);

// The approval of an alteration or a conversion (what: "alteration",
// "conversion"; purCd its purpose), inside its transaction. startService
// starts the heads of tax afresh on the day (TaxStartsAfresh::apply; heads:
// the road tax with every head, or the heads an alteration changes) and
// answers why the approval waits instead (arrears), with *notice set as
// apply sets it. writeService then writes the service's register columns and
// the Tax Mode it leaves the vehicle in (mode: TaxStartsAfresh::modeAfter;
// empty keeps the register's). Throws db::DbError.
QString startService(const QString &number, const QString &receipt, const QDate &day, const QString &what,
                     int purCd, QString *notice, const QList<int> &heads);
qint64 writeService(const QString &number, const ColumnValues &row, const QString &mode,
                    ColumnValues::Check check = nullptr);

// The road tax counter records a criterion the register leaves unsaid (the
// fuel, the ownership type) as the cashier chose it for a payment, only
// while it is still unsaid (unsaidCondition: the engine's SQL condition of
// an unsaid criterion on the column): answers the rows changed (0: recorded
// meanwhile).
qint64 recordUnsaid(const QString &number, const QString &column, const QVariant &code,
                    const QString &unsaidCondition);

} // namespace RegisterGate
