// The per-class slab parameters, the one-time and minimum-mode rules, and
// the numbered tax parameters with the bank list.
#include "common/TaxRestartUpgrade.h"
#include "register/RegisterServices.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxColumns.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"

namespace {

using RegisterSql::dateValue;

QString yesNo(bool on)
{
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

// The settings after EFF_UPTO of a parameter row, added to row; a new row
// (vchClass given) also names its class and its lock.
ColumnValues withSettings(ColumnValues row, const VchTaxParameters &p, const QVariant &vchClass)
{
    const bool newRow = vchClass.isValid();
    if (newRow)
        row.add(QStringLiteral("VCH_CLASS"), vchClass);
    row.add(QStringLiteral("ONETIMETAXYR"), p.oneTimeTaxYr);
    if (newRow)
        row.add(QStringLiteral("SLABLOCKED"), QStringLiteral("N")); // a new row is never locked
    row.add(QStringLiteral("CLASS_TYPE"), p.classType)
        .add(QStringLiteral("VCH_SERIES"), p.vchSeries)
        .add(QStringLiteral("TEMP_VCH_SERIES"), p.tempVchSeries);
    const QStringList &flags = VchTaxParameters::flagColumns();
    for (qsizetype i = 0; i < flags.size(); ++i)
        row.add(flags[i], yesNo(p.flags[size_t(i)]));
    return row;
}

} // namespace

db::Recordset ClsTaxSlab::parameterRows(int vchClass, const QString &effDate, const QString &betweenExact)
{
    const QVariant date = dateValue(effDate);
    if (betweenExact == QLatin1String("E"))
        return Main::openRecordset(
            QStringLiteral(
                "SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? AND EFF_FM = ? ORDER BY EFF_FM"),
            {vchClass, date});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? AND ? BETWEEN "
                       "EFF_FM AND EFF_UPTO ORDER BY EFF_FM"),
        {vchClass, date});
}

db::Recordset ClsTaxSlab::GetVchTaxParameter(int intVchClass, const QString &EffFromDate,
                                             const QString &BetweenExact)
{
    return parameterRows(intVchClass, EffFromDate, BetweenExact);
}

void ClsTaxSlab::installClassParameters()
{
    RegisterServices::installClassParameters([](int vhClass, const QString &day) {
        return ClsTaxSlab().GetVchTaxParameter(vhClass, day, QStringLiteral("B"));
    });
}

void ClsTaxSlab::installTaxJudgedAlike()
{
    RegisterServices::installTaxJudgedAlike(
        static_cast<bool (*)(const QVariantMap &, const QVariantMap &, const QDate &)>(&tax::judgedAlike));
    TaxRestartUpgrade::installJudgedAlike(
        static_cast<bool (*)(db::Connection &, const QVariantMap &, const QVariantMap &, const QDate &)>(
            &tax::judgedAlike));
    RegisterServices::installTaxedColumns(&tax::registerColumnsRead);
    RegisterServices::installHeadSlabMode([](const QVariantMap &row, int vhClass, bool transport, int purCd,
                                             const QString &mode, const QDate &from, const QDate &to) {
        // The engine's own slab selection, for the vehicle as the counter
        // describes it (its row as it stands, its last payment's criteria,
        // its permit; new or old as the counter's computation reads it): the
        // counter asks the head from `from`, and the engine charges nothing
        // of a range whose first day no slab of the head covers (its class's
        // parameters, its criteria, the slab's dates).
        ClsTaxSlab engine;
        tax::SlabAmtRequest request;
        request.taxMode = mode;
        request.frDate = from;
        request.toDate = to.isValid() && to >= from ? to : from;
        request.vehicle = engine.counterVehicle(row);
        request.newOldVch = engine.newOldOf(request.vehicle.regNo);
        request.vehicle.vchCode = vhClass;
        request.vehicle.pvtComm = transport ? QStringLiteral(" 1") : QStringLiteral(" 2");
        request.vehicle.taxType = purCd;
        try {
            const std::optional<tax::TaxSlabRow> slab = engine.slabOn(request, from);
            if (slab)
                return slab->taxMode;
            // A list the counter has the cashier choose, left unchosen: the
            // counter computes nothing until it is chosen, and then charges
            // what its slab names; it is not "no charge".
            return engine.awaitsChoice(request, from) ? QStringLiteral("?") : QString();
        } catch (const tax::TaxError &) {
            return QStringLiteral("?");
        }
    });
    // The modes a class's road tax is charged in for the vehicle, as the
    // counter's slab selection matches them (see above).
    RegisterServices::installClassTaxModes(
        [](const QVariantMap &row, int vhClass, bool transport, const QDate &day) {
            ClsTaxSlab engine;
            tax::SlabAmtRequest request;
            request.frDate = day;
            request.toDate = day;
            request.vehicle = engine.counterVehicle(row);
            request.newOldVch = engine.newOldOf(request.vehicle.regNo);
            request.vehicle.vchCode = vhClass;
            request.vehicle.pvtComm = transport ? QStringLiteral(" 1") : QStringLiteral(" 2");
            request.vehicle.taxType = 58;
            try {
                return engine.modesOn(request, day);
            } catch (const tax::TaxError &error) {
                throw db::DbError(error.description());
            }
        });
    // What the counter asks of an open balance on the day: the judges name
    // that figure, not the one last stored.
    RegisterServices::installBalanceDue([](const db::Recordset &balance, const QDate &day) {
        const FreedDaysTax due = ClsTaxSlab().freedBalanceDue(balance, day);
        return due.tax + due.fine;
    });
}

db::Recordset ClsTaxSlab::GetAllParameter(int intVchClass, const QString &EffFromDate,
                                          const QString &BetweenExact)
{
    return parameterRows(intVchClass, EffFromDate, BetweenExact);
}

db::Recordset ClsTaxSlab::GetSlabDate(int intVchClass)
{
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? ORDER BY EFF_FM"), {intVchClass});
}

QString ClsTaxSlab::GetLowestTaxSlabDate(qint64 longVchCode)
{
    const db::Recordset rs = Main::openRecordset(
        QStringLiteral("SELECT MIN(EFF_FM) AS LowestDate FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ?"),
        {longVchCode});
    if (rs.eof())
        return {};
    return rt::formatDate(rs.field(0).toDate());
}

QString ClsTaxSlab::InsertParameters(const QString &strEffFmDt, const QString &strEffToDt,
                                     const VchTaxParameters &parameters, int intVchClass,
                                     const QString &strNewEffDt, const QString & /*strLastEffDt*/)
{
    try {
        const QDate newEff = WriterGuard::requireDate(strNewEffDt, QStringLiteral("new effective date"));
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlabParm")});
        // The period that the new one follows is the class's latest as stored
        // now, not as the caller listed it: another workstation may have added
        // a period since, and the new one must neither start on or before it
        // nor leave it running alongside.
        const db::Recordset latest = gCnn.query(
            QStringLiteral("SELECT MAX(EFF_FM) FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ?"), {intVchClass});
        const std::optional<QDate> last =
            latest.eof() || latest.field(0).isNull() ? std::nullopt : std::optional(latest.field(0).toDate());
        if (last && *last >= newEff)
            return QStringLiteral("New effective date should not be less than or equal to last inserted "
                                  "effective date ") +
                   rt::formatDate(*last) + QLatin1Char('.');
        // Both ends are stored: a row without them is chosen for no day.
        const WriterGuard::Period period =
            WriterGuard::requirePeriod(strEffFmDt, strEffToDt, QStringLiteral("period of the parameters"));
        // The date checked against the stored periods is the one stored: a
        // period starting on another day would overlap the last one, or leave
        // days between them that no parameters cover.
        if (period.from != newEff)
            return QStringLiteral(
                       "The start of the period of the parameters %1 is not the new effective date %2; "
                       "nothing was saved.")
                .arg(rt::formatDate(period.from), rt::formatDate(newEff));
        ColumnValues dates;
        dates.add(QStringLiteral("EFF_FM"), period.fromValue())
            .add(QStringLiteral("EFF_UPTO"), period.toValue());
        withSettings(dates, parameters, intVchClass).insertInto(QStringLiteral("TAX_SLAB_VCH_PARM"));
        if (last &&
            gCnn.execute(QStringLiteral(
                             "UPDATE TAX_SLAB_VCH_PARM SET EFF_UPTO = ? WHERE VCH_CLASS = ? AND EFF_FM = ?"),
                         {newEff.addDays(-1), intVchClass, *last}) < 1)
            return QStringLiteral("No parameters of class %1 take effect on %2.")
                .arg(intVchClass)
                .arg(rt::formatDate(*last));
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &e) {
        return e.description();
    }
}

QString ClsTaxSlab::UpdateParameters(const QString &strEffFmDt, int intVchClass,
                                     const VchTaxParameters &parameters)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlabParm")});
        if (withSettings(ColumnValues(), parameters, QVariant())
                .update(QStringLiteral("TAX_SLAB_VCH_PARM"), QStringLiteral("VCH_CLASS = ? AND EFF_FM = ?"),
                        {intVchClass, dateValue(strEffFmDt)}) < 1)
            return QStringLiteral("No parameters of class %1 take effect on %2.")
                .arg(intVchClass)
                .arg(strEffFmDt);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &e) {
        return e.description();
    }
}

db::Recordset ClsTaxSlab::classListRow(const QString &table, qint64 vchClass)
{
    db::Recordset rs = Main::openRecordset(
        QStringLiteral("SELECT * FROM %1 WHERE CLASS_CD LIKE ? ORDER BY CLASS_CD").arg(table),
        {QStringLiteral("%,%1,%").arg(vchClass)});
    if (!rs.eof())
        return rs;
    return Main::openRecordset(QStringLiteral("SELECT * FROM %1 WHERE UPPER(CLASS_CD) = 'OTHER'").arg(table));
}

db::Recordset ClsTaxSlab::GetOTT(qint64 longVchClass)
{
    return classListRow(QStringLiteral("TAX_OTT"), longVchClass);
}

db::Recordset ClsTaxSlab::GetMinMode(qint64 longVchClass)
{
    return classListRow(QStringLiteral("TAX_MIN"), longVchClass);
}

int ClsTaxSlab::GetNewParmSlabNo()
{
    return nextCode(QStringLiteral("SELECT MAX(PARM_CD) AS MaxParmNo FROM TAX_SLAB_PARM"), {});
}

int ClsTaxSlab::UpdateSlabLock()
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlab")});
        gCnn.execute(QStringLiteral(
                         "UPDATE TAX_SLAB_PARM SET SLABLOCKED = 'Y' WHERE EFF_FM <= ? AND SLABLOCKED = 'N'"),
                     {Main::serverDate()});
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}

db::Recordset ClsTaxSlab::GetTaxParameter(qint64 longParamCD)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TAX_PARAMETER WHERE PARAM_CD = ?"),
                               {longParamCD});
}

QString ClsTaxSlab::UpdateTaxParameter(qint64 longParamCD, const QString &strAmtType, int intAmount)
{
    try {
        db::Transaction transaction(gCnn);
        // The day begin and the counters are the day-begin screen's; the
        // other parameters are the tax slab parameters'.
        const bool dayOrCounter =
            longParamCD == 6666 || longParamCD == 7777 || longParamCD == 8888 || longParamCD == 9999;
        WriterGuard::requireRight(
            {dayOrCounter ? QStringLiteral("mnuDayBegin") : QStringLiteral("mnuTaxSlabParm")});
        // The day begun is the server's day (an empty one begins none); a
        // counter is open (Y) or closed (N); the holidays before it are a
        // count of days.
        if (longParamCD == 6666 && !strAmtType.trimmed().isEmpty())
            WriterGuard::requireToday(strAmtType, QStringLiteral("day to begin"));
        if ((longParamCD == 7777 || longParamCD == 8888) && strAmtType != QLatin1String("Y") &&
            strAmtType != QLatin1String("N"))
            return QStringLiteral("A counter is opened (Y) or closed (N), not \"%1\".").arg(strAmtType);
        if (longParamCD == 9999)
            WriterGuard::requireWhole(intAmount, QStringLiteral("number of holidays"));
        if (gCnn.execute(
                QStringLiteral("UPDATE TAX_PARAMETER SET AMT_TYPE = ?, AMOUNT = ? WHERE PARAM_CD = ?"),
                {strAmtType, intAmount, longParamCD}) < 1)
            return QStringLiteral("The tax parameter %1 does not exist.").arg(longParamCD);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &e) {
        return e.description();
    }
}

db::Recordset ClsTaxSlab::GetBankName()
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM BANK ORDER BY BNK_DSCP"));
}
