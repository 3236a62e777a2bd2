/*
 * Holds one replaceable function for each service the register needs from libraries it cannot
 * link, and forwards calls to it. An install method stores the function in its slot; the matching
 * call fetches it through installed(), which throws when the slot is empty, and returns the
 * service's answer unchanged. The slots are shared by the whole process, so a later install
 * replaces an earlier one for all callers. Installing has to come before the first call, and
 * missing() lets start-up code find gaps without making one.
 */
#include "register/RegisterServices.h"

#include "platform/db/DbError.h"

namespace {

// These names serve both missing() and the error of installed(), so a gap reads the same in either
// place. A new service needs a name, a slot, an install method, a test in missing() and a call.
const QString kInspectionMove = QStringLiteral("the inspection move of a new vehicle (fitness records)");
const QString kInspectionApproval =
    QStringLiteral("the approval of a fitness test from the approval list (fitness records)");
const QString kClassParameters = QStringLiteral("the class parameters of an approval (road tax engine)");
const QString kTaxCancellation = QStringLiteral("the tax pass of a receipt cancellation (road tax engine)");
const QString kTaxJudgedAlike =
    QStringLiteral("the criteria of a class's road tax, for an alteration (road tax engine)");
const QString kTaxedColumns =
    QStringLiteral("the register's columns the road tax is read from (road tax engine)");
const QString kHeadSlabMode = QStringLiteral("the tax engine's slab of a head");
const QString kClassTaxModes = QStringLiteral("the modes a class's road tax is charged in (road tax engine)");
const QString kBalanceDue = QStringLiteral("what an open balance is due on a day (road tax engine)");
const QString kCodeRemovalRefusal = QStringLiteral("the guard of a master code in use (administration)");

// Like the other slots, a static inside a function: it is built on first use, so an install works
// whatever order the program's files are initialised in. It starts empty, which is what marks a
// service as missing. Assigning to it is not synchronised, so no install may run while another
// thread calls the service.
RegisterServices::InspectionMove &moveSlot()
{
    static RegisterServices::InspectionMove move;
    return move;
}
RegisterServices::InspectionApproval &approvalSlot()
{
    static RegisterServices::InspectionApproval approval;
    return approval;
}
RegisterServices::ClassParameters &parametersSlot()
{
    static RegisterServices::ClassParameters parameters;
    return parameters;
}
RegisterServices::TaxCancellation &cancellationSlot()
{
    static RegisterServices::TaxCancellation cancellation;
    return cancellation;
}

RegisterServices::TaxJudgedAlike &judgedAlikeSlot()
{
    static RegisterServices::TaxJudgedAlike judgedAlike;
    return judgedAlike;
}

RegisterServices::TaxedColumns &taxedColumnsSlot()
{
    static RegisterServices::TaxedColumns columns;
    return columns;
}

RegisterServices::HeadSlabMode &headSlabModeSlot()
{
    static RegisterServices::HeadSlabMode headSlabMode;
    return headSlabMode;
}

RegisterServices::ClassTaxModes &classTaxModesSlot()
{
    static RegisterServices::ClassTaxModes modes;
    return modes;
}

RegisterServices::BalanceDue &balanceDueSlot()
{
    static RegisterServices::BalanceDue balanceDue;
    return balanceDue;
}

RegisterServices::CodeRemovalRefusal &codeRemovalSlot()
{
    static RegisterServices::CodeRemovalRefusal refusal;
    return refusal;
}

// Works for every slot type because std::function tests false when empty. Calling an empty one
// would throw std::bad_function_call; the DbError thrown instead is what the writers' database
// error handling can catch. For the head slab it reads "The program is not wired: the tax engine's
// slab of a head is missing."
template <typename Service> const Service &installed(const Service &service, const QString &name)
{
    if (!service)
        throw db::DbError(QStringLiteral("The program is not wired: %1 is missing.").arg(name));
    // The reference is to the slot itself, so nothing is copied, and a service must not reinstall
    // itself while it runs.
    return service;
}

} // namespace

// Taken by value and moved into the slot, so a temporary lambda is not copied again. What the
// function captures must live as long as it stays installed.
void RegisterServices::installInspectionMove(InspectionMove move)
{
    moveSlot() = std::move(move);
}

void RegisterServices::installInspectionApproval(InspectionApproval approval)
{
    approvalSlot() = std::move(approval);
}

void RegisterServices::installClassParameters(ClassParameters parameters)
{
    parametersSlot() = std::move(parameters);
}

void RegisterServices::installTaxCancellation(TaxCancellation cancellation)
{
    cancellationSlot() = std::move(cancellation);
}

void RegisterServices::installTaxJudgedAlike(TaxJudgedAlike judgedAlike)
{
    judgedAlikeSlot() = std::move(judgedAlike);
}

void RegisterServices::installTaxedColumns(TaxedColumns columns)
{
    taxedColumnsSlot() = std::move(columns);
}

void RegisterServices::installHeadSlabMode(HeadSlabMode headSlabMode)
{
    headSlabModeSlot() = std::move(headSlabMode);
}

void RegisterServices::installClassTaxModes(ClassTaxModes modes)
{
    classTaxModesSlot() = std::move(modes);
}

void RegisterServices::installBalanceDue(BalanceDue balanceDue)
{
    balanceDueSlot() = std::move(balanceDue);
}

void RegisterServices::installCodeRemovalRefusal(CodeRemovalRefusal refusal)
{
    codeRemovalSlot() = std::move(refusal);
}

// Tests the slots without calling any service, so it needs no database. An empty list means
// everything is installed; the names come in the fixed order of the tests. A slot left out here
// would show only when its call throws.
QStringList RegisterServices::missing()
{
    QStringList names;
    if (!moveSlot())
        names << kInspectionMove;
    if (!approvalSlot())
        names << kInspectionApproval;
    if (!parametersSlot())
        names << kClassParameters;
    if (!cancellationSlot())
        names << kTaxCancellation;
    if (!judgedAlikeSlot())
        names << kTaxJudgedAlike;
    if (!taxedColumnsSlot())
        names << kTaxedColumns;
    if (!headSlabModeSlot())
        names << kHeadSlabMode;
    if (!classTaxModesSlot())
        names << kClassTaxModes;
    if (!balanceDueSlot())
        names << kBalanceDue;
    if (!codeRemovalSlot())
        names << kCodeRemovalRefusal;
    return names;
}

// Only a missing service throws at this level. A failure the service reports as text comes back
// like any other answer, so the caller must compare it with "Verified".
QString RegisterServices::moveInspection(const QString &regNo, const QString &rcptNo, const QString &approver,
                                         const QString &date)
{
    return installed(moveSlot(), kInspectionMove)(regNo, rcptNo, approver, date);
}

QString RegisterServices::approveInspection(const QString &regNo, const QString &rcptNo,
                                            const QString &approver, const QString &date)
{
    return installed(approvalSlot(), kInspectionApproval)(regNo, rcptNo, approver, date);
}

db::Recordset RegisterServices::classParameters(int vhClass, const QString &day)
{
    return installed(parametersSlot(), kClassParameters)(vhClass, day);
}

// A filled refused field is passed on, not turned into an exception; the caller has to look at it
// before going on.
RegisterServices::TaxLinesCancelled RegisterServices::cancelTaxLines(const QString &rcptNo,
                                                                     const QString &reason, const QDate &date,
                                                                     const QString &user)
{
    return installed(cancellationSlot(), kTaxCancellation)(rcptNo, reason, date, user);
}

bool RegisterServices::taxJudgedAlike(const QVariantMap &before, const QVariantMap &after, const QDate &day)
{
    return installed(judgedAlikeSlot(), kTaxJudgedAlike)(before, after, day);
}

// The second pair of parentheses makes the call: installed() gives back the function, not the
// list.
QStringList RegisterServices::taxedColumns()
{
    return installed(taxedColumnsSlot(), kTaxedColumns)();
}

QString RegisterServices::headSlabMode(const QVariantMap &row, int vhClass, bool transport, int purCd,
                                       const QString &mode, const QDate &from, const QDate &to)
{
    return installed(headSlabModeSlot(), kHeadSlabMode)(row, vhClass, transport, purCd, mode, from, to);
}

QStringList RegisterServices::classTaxModes(const QVariantMap &row, int vhClass, bool transport,
                                            const QDate &day)
{
    return installed(classTaxModesSlot(), kClassTaxModes)(row, vhClass, transport, day);
}

qint64 RegisterServices::balanceDue(const db::Recordset &balance, const QDate &day)
{
    return installed(balanceDueSlot(), kBalanceDue)(balance, day);
}

// Here an empty answer allows the removal. A missing guard throws, so it cannot be mistaken for a
// code that nothing uses.
QString RegisterServices::codeRemovalRefusal(const QString &table, const QVariant &code)
{
    return installed(codeRemovalSlot(), kCodeRemovalRefusal)(table, code);
}
