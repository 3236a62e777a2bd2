/*
 * Writes, replaces and moves the axle, gas-kit and trailer rows of one vehicle, keyed by its
 * registration number. write() fills one set of tables from an inspection, and approvePending()
 * later shifts the pending set into the live one. The insert helpers all start from officeRow()
 * and then add their own columns, taken by position from text lists whose length is checked first.
 * Nothing here opens a transaction, so a caller that needs the deletes and inserts to stand or
 * fall together has to hold one around the call.
 */
#include "fitness/FitnessSatellites.h"

#include "common/MasterTables.h"
#include "common/WriterGuard.h"

#include "common/globals.h"
#include "fitness/FitnessInspection.h"
#include "platform/db/RegisterSql.h"
#include "register/queue/PendingText.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace FitnessSatellites {

// The names follow the field order of Tables: axle, retrofitting, trailer. A swapped pair would
// still compile and send rows to the wrong table.
const Tables kPending = {QStringLiteral("TEMP_APROVE_AXLE"), QStringLiteral("TEMP_APROVE_RETROFITTING_DTL"),
                         QStringLiteral("TEMP_APROVE_TRAILER")};
const Tables kLive = {QStringLiteral("AXLE"), QStringLiteral("RETROFITTING_DTL"), QStringLiteral("TRAILER")};

namespace {

// Index i means the same axle in this list, in the weight list below and in the inspection's
// arrays, so the orders must change together.
const QStringList kAxleTyreColumns = {QStringLiteral("ATYRE_FAXLE"), QStringLiteral("ATYRE_RAXLE"),
                                      QStringLiteral("ATYRE_OAXLE"), QStringLiteral("ATYRE_TAXLE")};
const QStringList kAxleWeightColumns = {QStringLiteral("WEIGHT_FAXLE"), QStringLiteral("WEIGHT_RAXLE"),
                                        QStringLiteral("WEIGHT_OAXLE"), QStringLiteral("WEIGHT_TAXLE")};

ColumnValues officeRow(const QString &regNo)
{
    ColumnValues row;
    row.add(QStringLiteral("STATE_CD"), gstrStateCd)
        .add(QStringLiteral("RTO_CD"), gintRtoCd)
        .add(QStringLiteral("REGN_NO"), regNo);
    return row;
}

// Only the number is bound as a value. The table name is pasted into the statement and must come
// from the program's own constants.
void deleteRows(const QString &table, const QString &regNo)
{
    gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE REGN_NO = ?").arg(table), {regNo});
}

// Texts are not trimmed or read as numbers here: "0" or a single blank counts as filled.
bool anyFilled(const QStringList &texts)
{
    return std::any_of(texts.begin(), texts.end(), [](const QString &text) { return !text.isEmpty(); });
}

// Parts 0 to 7 go in as text and parts 8 to 11 as weights, so parts[8] lands in WEIGHT_FAXLE and
// parts[11] in WEIGHT_TAXLE. Parts beyond the twelfth are ignored.
void insertTrailer(const QString &table, const QString &regNo, const QString &item)
{
    const QStringList parts = item.split(PendingText::kItemSeparator);
    requireSize(parts, 12);
    static const QStringList textColumns = {QStringLiteral("UL_WT"),       QStringLiteral("LD_WT"),
                                            QStringLiteral("BD_TYPE"),     QStringLiteral("CHASI_NO"),
                                            QStringLiteral("ATYRE_FAXLE"), QStringLiteral("ATYRE_RAXLE"),
                                            QStringLiteral("ATYRE_OAXLE"), QStringLiteral("ATYRE_TAXLE")};
    ColumnValues row = officeRow(regNo);
    for (int i = 0; i < textColumns.size(); ++i)
        row.add(textColumns[i], parts[i]);
    for (int i = 0; i < kAxleWeightColumns.size(); ++i)
        row.add(kAxleWeightColumns[i], rt::val(parts[8 + i]));
    // A trailer's body type is one its master holds, as the vehicle's is.
    row.insertInto(table, MasterTables::requireRowCodes);
}

} // namespace

void requireSize(const QStringList &list, int size)
{
    if (list.size() < size)
        throw db::DbError(QStringLiteral("Subscript out of range"));
}

bool hasKit(const QStringList &kit)
{
    // mid() copes with a list shorter than eight, so this can be asked before the size is checked.
    return anyFilled(kit.mid(0, 8));
}

void insertAxle(const QString &table, const QString &regNo, const QStringList &tyres,
                const QStringList &weights)
{
    requireSize(tyres, 4);
    requireSize(weights, 4);
    ColumnValues row = officeRow(regNo);
    for (int i = 0; i < 4; ++i)
        row.add(kAxleTyreColumns[i], tyres[i]);
    for (int i = 0; i < 4; ++i)
        row.add(kAxleWeightColumns[i], rt::val(weights[i]));
    row.insertInto(table, MasterTables::requireRowCodes);
}

void insertKit(const QString &table, const QString &regNo, const QStringList &kit, const KitOrder &order,
               const QString &user, const QString &opDate)
{
    requireSize(kit, 10);
    ColumnValues row = officeRow(regNo);
    // The order array translates from column to position: order[0] tells where in kit the KIT_SRNO
    // text stands. A caller whose array is arranged differently passes another order instead of
    // rearranging its texts.
    row.add(QStringLiteral("KIT_SRNO"), kit[order[0]])
        .add(QStringLiteral("KIT_TYPE"), kit[order[1]])
        .add(QStringLiteral("KIT_MANUF"), kit[order[2]])
        .add(QStringLiteral("WORKSHOP"), kit[order[3]])
        .add(QStringLiteral("CYL_SRNO"), kit[order[4]])
        .add(QStringLiteral("INSTALL_DT"),
             WriterGuard::optionalDate(kit[order[5]], QStringLiteral("installation date of the gas kit")))
        .add(QStringLiteral("APPROVAL_NO"), kit[order[6]])
        .add(QStringLiteral("APPROVAL_DT"),
             WriterGuard::optionalDate(kit[order[7]], QStringLiteral("approval date of the gas kit")))
        .add(QStringLiteral("LIC_NO"), kit[order[8]])
        .add(QStringLiteral("PUCC_NORMS"), kit[order[9]])
        .add(QStringLiteral("DEAL_CD"), user)
        .add(QStringLiteral("OP_DT"), RegisterSql::dateValue(opDate))
        .insertInto(table, MasterTables::requireRowCodes);
}

// SELECT * matches columns by position, so both tables need the same columns in the same order.
// The copy has to precede the delete, which removes its source.
void moveRows(const QString &from, const QString &to, const QString &regNo)
{
    gCnn.execute(QStringLiteral("INSERT INTO %1 SELECT * FROM %2 WHERE REGN_NO = ?").arg(to, from), {regNo});
    deleteRows(from, regNo);
}

// Within each kind the live rows leave before the pending ones arrive; the other way round, the
// new rows would be swept into history or deleted with the old.
void approvePending(const QString &regNo)
{
    moveRows(kLive.axle, QStringLiteral("AXLE_HIST"), regNo);
    moveRows(kPending.axle, kLive.axle, regNo);
    deleteRows(kLive.trailer, regNo);
    moveRows(kPending.trailer, kLive.trailer, regNo);
    moveRows(kLive.retrofitting, QStringLiteral("RETROFITTING_DTL_HIST"), regNo);
    moveRows(kPending.retrofitting, kLive.retrofitting, regNo);
}

void write(const Tables &tables, const FitnessInspection &f)
{
    // The three arrays are measured before the first delete, so a short one throws while the
    // stored rows are still untouched.
    requireSize(f.strAxleTyre, 4);
    requireSize(f.strAxleWt, 4);
    requireSize(f.strRetrofittingDtl, 10);
    const QString today = rt::formatDate(rt::Clock::today());

    // A kind's stored rows go when the screen found some, and also whenever
    // new ones are written, since another workstation may have stored rows
    // after the screen looked and they would stand beside the new ones. Rows
    // the screen neither found nor replaces stay.
    auto clear = [&f](const char *marker, bool writing, const QString &table) {
        if (f.strFound.contains(QLatin1String(marker)) || writing)
            deleteRows(table, f.strVehNo);
    };
    // When no axle text is filled but the screen had found a row, that row is deleted and none
    // takes its place: clearing the fields removes the axle record.
    const bool axleGiven = anyFilled(f.strAxleTyre.mid(0, 4)) || anyFilled(f.strAxleWt.mid(0, 4));
    clear("|blnFoundAxle|", axleGiven, tables.axle);
    if (axleGiven)
        insertAxle(tables.axle, f.strVehNo, f.strAxleTyre, f.strAxleWt);

    const bool kitGiven = hasKit(f.strRetrofittingDtl);
    clear("|blnFoundRetrofitting|", kitGiven, tables.retrofitting);
    if (kitGiven)
        insertKit(tables.retrofitting, f.strVehNo, f.strRetrofittingDtl, kInspectionKitOrder, f.strUser,
                  today);

    // One delete precedes the whole loop. Inside it, each trailer would wipe out the one inserted
    // before it.
    clear("|blnFoundTrlr|", !f.colTrlr.isEmpty(), tables.trailer);
    for (const QString &item : f.colTrlr)
        insertTrailer(tables.trailer, f.strVehNo, item);
}

} // namespace FitnessSatellites
