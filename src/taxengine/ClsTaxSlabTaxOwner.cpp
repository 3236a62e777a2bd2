// Particulars of vehicles that pay their tax here without being in the
// register, and the small look-ups the counter makes about a vehicle.
#include "common/CodeRules.h"
#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "register/vehicle/RegisterGate.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxLedgerSql.h"
#include "taxengine/TaxTexts.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"

namespace {

// The class, ownership type and fuel of the particulars are held by their
// masters, checked inside the writer's transaction.
void requireMasterCodes(const QString &table, const TaxOwnerDetail &d)
{
    MasterTables::requireCode(table, QStringLiteral("VH_CLASS"), d.longVhClass);
    MasterTables::requireCode(table, QStringLiteral("OWNER_CD"), d.intOwnerCd);
    MasterTables::requireCode(table, QStringLiteral("FUEL"), d.intFuel);
}

// The particulars as the tables keep them; the first columns (the office,
// the number, the chassis and the registration day) only with a new row.
ColumnValues particulars(const TaxOwnerDetail &d, bool newRow)
{
    ColumnValues row;
    if (newRow)
        row.add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("REGN_NO"), d.strVehNo)
            .add(QStringLiteral("CHASI_NO"), d.strChasiNo)
            .add(QStringLiteral("REGN_DT"), RegisterSql::dateValue(d.strRegDate));
    row.add(QStringLiteral("O_NAME"), newRow ? d.strOName : d.strOName.trimmed())
        .add(QStringLiteral("VH_CLASS"), d.longVhClass)
        .add(QStringLiteral("PVT_COM"), d.strPvtComm)
        .add(QStringLiteral("HP"), d.strHP)
        .add(QStringLiteral("CUBIC_CAP"), d.strCc)
        .add(QStringLiteral("SEAT_CAP"), d.intSeatCap)
        .add(QStringLiteral("STAND_CAP"), d.intStandCap)
        .add(QStringLiteral("UNLD_WT"), d.longUnLdWt)
        .add(QStringLiteral("LD_WT"), d.longLdWt)
        .add(QStringLiteral("SALE_AMT"), d.longSaleAmt)
        .add(QStringLiteral("FLOOR_AREA"), d.dblFloorArea)
        .add(QStringLiteral("OWNER_CD"), d.intOwnerCd)
        .add(QStringLiteral("FUEL"), d.intFuel)
        .add(QStringLiteral("TAX_OPT"), d.strTaxMode);
    return row;
}

// Where the particulars are kept: the tax counter's own record of a
// vehicle known only for its tax (TAX_OWNER), or the register's row, which
// passes its gate (a vehicle entered for its tax with a Tax Mode its class
// is taxed in, a registered vehicle's particulars changed only by the road
// that changes them).
enum class Kept { TaxOnly, Register };

QString tableOf(Kept kept)
{
    return kept == Kept::Register ? QStringLiteral("OWNER") : QStringLiteral("TAX_OWNER");
}

int insertParticulars(Kept kept, const TaxOwnerDetail &d)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxCalc"), QStringLiteral("mnuTaxAcess")});
        requireMasterCodes(tableOf(kept), d);
        const ColumnValues row = particulars(d, true);
        if (kept == Kept::Register)
            RegisterGate::insert(d.strVehNo, row, RegisterGate::Road::NewRegistration);
        else
            row.insertInto(tableOf(kept));
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}

int updateParticulars(Kept kept, const TaxOwnerDetail &d)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxCalc"), QStringLiteral("mnuTaxAcess")});
        requireMasterCodes(tableOf(kept), d);
        const ColumnValues row = particulars(d, false);
        const qint64 changed = kept == Kept::Register
                                   ? RegisterGate::update(d.strVehNo, row, RegisterGate::Road::Correction)
                                   : row.update(tableOf(kept), QStringLiteral("REGN_NO = ?"), {d.strVehNo});
        if (changed == 0)
            return -1;
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}

} // namespace

namespace {

// What lifts a counter's refusal of the no-receipt Save: the screen that
// begins the day and starts the tax counter, or another user's reopening of
// a cash counter closed for the day.
QString unsaidCriteriaCounterRoad(const QString &refusal)
{
    const QString road =
        refusal == WriterGuard::cashClosedText()
            ? QStringLiteral("Another user opens it again on Application - Open Cash Counter")
        : refusal == WriterGuard::dayNotBegunText()
            ? QStringLiteral(
                  "Begin the day and start the TAX counter on Application - Start Day Begin Process")
            : QStringLiteral("Start the TAX counter on Application - Start Day Begin Process");
    return refusal + QStringLiteral(" Nothing was recorded; the choice stays on the screen. ") + road +
           QStringLiteral(", then press Save again.");
}

} // namespace

QString ClsTaxSlab::recordUnsaidCriteria(const QString &strRegNo, int fuel, int ownership,
                                         const QString &seenTaxState)
{
    try {
        db::Transaction transaction(gCnn);
        // As the counter's paying Save: the collector's right, at an open
        // counter, on a begun day, his cash counter not closed.
        const QStringList items{QStringLiteral("mnuTaxCalc"), QStringLiteral("mnuTaxAcess")};
        if (const QString refused = WriterGuard::cashierRefusal(items, WriterGuard::Counter::Tax);
            !refused.isEmpty())
            return WriterGuard::rightRefusal(items).isEmpty() ? unsaidCriteriaCounterRoad(refused) : refused;
        const QString regNo = strRegNo.trimmed();
        // The vehicle's tax and particulars are still what the screen saw:
        // another workstation's payment or record refuses the stale choice.
        if (const QString now = tax::ledger::taxState(regNo); now != seenTaxState)
            return tax::ledger::staleRefusal(regNo, seenTaxState, now, false);
        const db::Recordset row =
            gCnn.query(QStringLiteral("SELECT FUEL, OWNER_CD FROM OWNER WHERE REGN_NO = ?"), {regNo});
        if (!RegisterSql::hasRow(row))
            return QStringLiteral("Vehicle %1 is not in the register: nothing was recorded.").arg(regNo);
        struct Unsaid
        {
            QString column;
            const char *label;
            int code;
        };
        QList<Unsaid> chosen;
        for (const Unsaid &unsaid : {Unsaid{QStringLiteral("FUEL"), "Fuel:", fuel},
                                     Unsaid{QStringLiteral("OWNER_CD"), "O_Type:", ownership}})
            if (unsaid.code > 0 && tax::criterionUnsaid(row.field(unsaid.column).value()))
                chosen << unsaid;
        if (chosen.isEmpty())
            return QStringLiteral(
                       "The register of vehicle %1 leaves nothing unsaid that was chosen: nothing was "
                       "recorded.")
                .arg(regNo);
        // The register's row as it stood, with who recorded what and when,
        // as the administrator's corrections keep it.
        QString changedData;
        for (const Unsaid &unsaid : std::as_const(chosen)) {
            MasterTables::requireCode(QStringLiteral("OWNER"), unsaid.column, unsaid.code);
            changedData += QStringLiteral("[%1 to %2]").arg(QLatin1String(unsaid.label)).arg(unsaid.code);
        }
        gCnn.execute(
            QStringLiteral("INSERT INTO OWNER_ADMIN SELECT OWNER.*, ?, ?, ?, ? FROM OWNER WHERE REGN_NO = ?"),
            {QStringLiteral("Chosen at the road tax counter where the register left it unsaid"), gstrUserId,
             Main::serverDate(), changedData, regNo});
        for (const Unsaid &unsaid : std::as_const(chosen)) {
            // Only while it is still unsaid, by the rule the check above and
            // the screen judge it by: another workstation's record stands.
            const qint64 changed = RegisterGate::recordUnsaid(regNo, unsaid.column, unsaid.code,
                                                              tax::criterionUnsaidSql(unsaid.column));
            if (changed != 1)
                return tax::ledger::registerChangedRefusal(regNo);
        }
        transaction.commit();
        return {};
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset ClsTaxSlab::getTaxOwnerDetail(const QString &strRegNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TAX_OWNER WHERE REGN_NO = ?"), {strRegNo});
}

int ClsTaxSlab::InsertTaxOwnerDetail(const TaxOwnerDetail &detail)
{
    return insertParticulars(Kept::TaxOnly, detail);
}

int ClsTaxSlab::InsertOwnerDetail(const TaxOwnerDetail &detail)
{
    return insertParticulars(Kept::Register, detail);
}

int ClsTaxSlab::UpdateTaxOwnerDetail(const TaxOwnerDetail &detail)
{
    return updateParticulars(Kept::TaxOnly, detail);
}

int ClsTaxSlab::UpdateOwnerDetail(const TaxOwnerDetail &detail)
{
    return updateParticulars(Kept::Register, detail);
}

QString ClsTaxSlab::CheckDupChassisNo(const QString &strChasiNo)
{
    try {
        const db::Recordset rs = gCnn.query(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE CHASI_NO = ?"),
                                            {strChasiNo.trimmed()});
        return rs.eof() ? QString() : rs.text(QStringLiteral("REGN_NO"));
    } catch (const db::DbError &error) {
        // A check that could not be made never reads as "no duplicate".
        return QStringLiteral("Error: ") + error.description();
    }
}

db::Recordset ClsTaxSlab::GetAttachedTrailerDetail(const QString &strRegNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TRAILER WHERE REGN_NO = ?"), {strRegNo});
}

db::Recordset ClsTaxSlab::GetRegisteredTrailerDetail(const QString &strRegNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM SIDE_TRAILER WHERE LINK_REGN_NO = ?"),
                               {strRegNo});
}

db::Recordset ClsTaxSlab::GetPermitDetails(const QString &strRegNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM PERMIT WHERE P_REG_NO = ? ORDER BY PMT_NO"),
                               {strRegNo});
}

QString ClsTaxSlab::newOldOf(const QString &strRegNo)
{
    const QString regNo = strRegNo.trimmed();
    if (GetLastClearFromDate(58, regNo).trimmed().isEmpty())
        return QStringLiteral("N");
    const db::Recordset owner = getOwnerDetail(strRegNo);
    if (!owner.eof() && owner.text(QStringLiteral("REGN_TYPE")) == QLatin1String("O") &&
        owner.text(QStringLiteral("RCPT_NO")) == QLatin1String("BACKLOG") &&
        !rt::isDate(GetLastClearPaidDate(58, regNo).left(11)))
        return QStringLiteral("N");
    return QStringLiteral("O");
}

db::Recordset ClsTaxSlab::lastPayment(const QString &strRegNo)
{
    // A receipt's break-up rows meet its lines by receipt and purpose: of a
    // line's rows, the one that names criteria comes first.
    return Main::openRecordset(
        QStringLiteral(
            "SELECT t.RECP_NO, t.TAX_MODE, t.TAX_UPTO, RD_TAXPAID.* FROM RD_TAX t, RD_TAXPAID WHERE "
            "t.R_REG_NO = ? AND t.PUR_CD = 58 AND %1 AND t.RECP_NO = RD_TAXPAID.RECP_NO AND "
            "RD_TAXPAID.PUR_CD = 58 ORDER BY t.RECP_DT DESC, t.TAX_UPTO DESC, CASE WHEN "
            "COALESCE(RTRIM(RD_TAXPAID.OTHER_CRITERIA), '') = '' THEN 1 ELSE 0 END")
            .arg(TaxPaidUpTo::lineStands()),
        {strRegNo.trimmed()});
}

std::optional<tax::OtherCriteria> ClsTaxSlab::paidCriteria(const QString &strRegNo)
{
    // The last standing period line that names them: a later line naming
    // none (another office's receipt, the ledger's writer, the backlog)
    // never hides the criteria the cashier chose for an earlier one.
    db::Recordset paid = lastPayment(strRegNo);
    if (!paid.isOpen())
        return std::nullopt;
    for (; !paid.eof(); paid.moveNext()) {
        const QString text = paid.text(QStringLiteral("OTHER_CRITERIA"));
        if (!text.trimmed().isEmpty())
            return tax::parseOtherCriteria(text);
    }
    return std::nullopt;
}

tax::OtherCriteria ClsTaxSlab::permitCriteria(const QString &strRegNo)
{
    tax::OtherCriteria criteria;
    const db::Recordset permit = GetPermitDetails(strRegNo.trimmed());
    if (!permit.isOpen() || permit.eof())
        return criteria;
    const auto value = [&permit](const char *column) { return permit.text(QLatin1String(column)).trimmed(); };
    criteria.routeLength = value("ROUT_LENGTH").isEmpty() ? 0 : rt::cLng(rt::val(value("ROUT_LENGTH")));
    criteria.trips = value("NUMBER_OF_TRIPS").isEmpty() ? 0 : rt::cLng(rt::val(value("NUMBER_OF_TRIPS")));
    criteria.permitType = tax::criterionCode(value("TYPE"));
    criteria.service = tax::criterionCode(value("SERVICE_TYPE"));
    criteria.domain = tax::criterionCode(value("DOMAIN_CODE"));
    return criteria;
}

tax::VehicleTaxData ClsTaxSlab::counterVehicle(const QVariantMap &owner)
{
    return counterVehicle(owner, paidCriteria(owner.value(QStringLiteral("REGN_NO")).toString().trimmed()));
}

tax::VehicleTaxData ClsTaxSlab::counterVehicle(const QVariantMap &owner,
                                               const std::optional<tax::OtherCriteria> &paid)
{
    tax::VehicleTaxData v = tax::registeredVehicle(owner);
    v.regNo = owner.value(QStringLiteral("REGN_NO")).toString().trimmed();
    if (paid) {
        v.routeOneWay = paid->routeLength;
        v.noOfTrips = paid->trips;
        v.permitType = paid->permitType;
        v.serviceType = paid->service;
        v.domain = paid->domain;
        v.routeClass = paid->routeClass;
        v.otherCriteria = paid->other;
        if (!paid->body.isEmpty())
            v.body = paid->body;
        v.owCatg = paid->ownerCategory;
        // The fuel and the ownership type the register leaves unsaid, as the
        // cashier chose them for that payment.
        if (v.fuel.isEmpty()) {
            v.fuel = tax::criterionCode(paid->fuel);
            // A vehicle running on a battery is rated by its power in the engine size's place.
            if (CodeRules::kBatteryFuel.names(v.fuel))
                v.cc = v.hp;
        }
        if (v.owner.isEmpty())
            v.owner = tax::criterionCode(paid->ownership);
    }
    // The permit's figures and codes over the payment's, where it names them.
    const tax::OtherCriteria permit = permitCriteria(v.regNo);
    if (permit.routeLength > 0)
        v.routeOneWay = permit.routeLength;
    if (permit.trips > 0)
        v.noOfTrips = permit.trips;
    for (const auto &[code, field] :
         {std::pair{permit.permitType, &v.permitType}, std::pair{permit.service, &v.serviceType},
          std::pair{permit.domain, &v.domain}})
        if (!code.isEmpty())
            *field = code;
    return v;
}

db::Recordset ClsTaxSlab::getPermit(const QString &strVhcat)
{
    if (strVhcat == QLatin1String("SP"))
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM PMT_MAST WHERE LVH_CLASS >= 201 AND UVH_CLASS >= 201"));
    // The permit types whose class range covers the category's whole range.
    if (const auto range = tax::categoryRange(strVhcat))
        return Main::openRecordset(QStringLiteral("SELECT * FROM PMT_MAST WHERE ? BETWEEN LVH_CLASS AND "
                                                  "UVH_CLASS AND ? BETWEEN LVH_CLASS AND UVH_CLASS"),
                                   {range->first, range->second});
    return Main::openRecordset(QStringLiteral("SELECT * FROM PMT_MAST"));
}
