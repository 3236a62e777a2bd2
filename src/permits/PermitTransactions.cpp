/*
 * Carries out renewal, vehicle replacement, variation and own authorisation on a stored permit,
 * and packs the values of a transaction that has to wait into one text. Values arrive as string
 * lists in which the position gives the meaning, and element() guards the access to them. A step
 * judges its dates before it writes, then stores the history row, then changes the live row.
 * renewPermit and moveToReplacingVehicle notice that no permit matched only after their history
 * row is in, so a throw must make the caller roll back.
 */
#include "permits/PermitTransactions.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "permits/PermitRecords.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/queue/EntryColumns.h"
#include "register/queue/PendingText.h"

#include "platform/db/DbError.h"

namespace permits {

namespace {

// Taken from PendingText, which also does the splitting, so the character is defined in one place.
// The refusal in pendingText spells ";" out and would have to follow a change.
const QChar kSeparator = PendingText::kPermitSeparator;

// A value read from a permit row, NULL when empty.
QVariant former(const db::Recordset &rs, const QString &column)
{
    const QVariant value = rs.value(column);
    // A stored 0 has the text "0" and is kept; only NULL and empty text become NULL in the history
    // row.
    return value.isNull() || value.toString().isEmpty() ? QVariant() : value;
}

// The dates of a transaction's values, refused by name. A renewal's new
// validity (ren 0, 1) is a period in order; the validity its history
// records (ren 2, 3) may be left empty, and is in order when given.
WriterGuard::Period renewedValidity(const QStringList &ren)
{
    return WriterGuard::requirePeriod(element(ren, 0, QStringLiteral("new validity")),
                                      element(ren, 1, QStringLiteral("new validity")),
                                      QStringLiteral("new validity of the renewal"));
}

WriterGuard::Period earlierValidity(const QStringList &ren)
{
    // Either end may be an empty string, but positions 2 and 3 must exist: a list of only two
    // values fails in element() before the period is looked at.
    return WriterGuard::requirePeriod(element(ren, 2, QStringLiteral("earlier validity")),
                                      element(ren, 3, QStringLiteral("earlier validity")),
                                      QStringLiteral("validity the renewal replaces"),
                                      WriterGuard::OpenEnds::Both);
}

// The day a replacement vehicle took the permit (rep 1).
QDate replacementDate(const QStringList &rep)
{
    return WriterGuard::requireDate(element(rep, 1, QStringLiteral("replacement date")),
                                    QStringLiteral("date of the replacement of the vehicle"));
}

// The day a variation takes effect (var 0).
QDate variationDate(const QStringList &var)
{
    return WriterGuard::requireDate(element(var, 0, QStringLiteral("variation date")),
                                    QStringLiteral("date of the variation"));
}

} // namespace

// The result refers into the caller's list, so it is good only while that list lives unchanged;
// don't pass a temporary list and keep the reference.
const QString &element(const QStringList &values, int index, const QString &what)
{
    // QList's own index operator does not report a bad index as an error a caller can catch. The
    // lower bound matters too, because variationOf takes its index from EntryColumns.
    if (index < 0 || index >= values.size())
        throw db::DbError(QStringLiteral("The %1 is missing.").arg(what));
    return values[index];
}

// Text such as " 12 " gives 12, while "12.5", "12a" and a number too large for 64 bits are
// refused. The refusal quotes the text as typed, blanks included.
QVariant wholeNumber(const QString &text, const QString &what)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    bool ok = false;
    const qint64 number = trimmed.toLongLong(&ok);
    if (!ok)
        throw db::DbError(QStringLiteral("The %1 \"%2\" is not a whole number.").arg(what, text));
    return number;
}

// Empty values keep their place, so "a", "" and "c" become "a;;c" and later positions do not
// shift. Values beyond count are left out without an error.
QString pendingText(const QStringList &values, int count)
{
    QStringList parts;
    for (int i = 0; i < count; ++i) {
        const QString &value = element(values, i, QStringLiteral("value %1 of the entry").arg(i + 1));
        // A value holding the separator would come back as two when the text is split, and each
        // value after it would be read from the wrong position.
        if (value.contains(kSeparator))
            throw db::DbError(
                QStringLiteral("The value \"%1\" holds the separator \";\"; enter it without.").arg(value));
        parts << value;
    }
    return parts.join(kSeparator);
}

// Reads only the list that belongs to the purpose, so the other two may be empty. No value is not
// the same as an empty text: it tells the caller that this purpose parks nothing.
std::optional<QString> parkedText(int purCd, const QStringList &renewal, const QStringList &replacement,
                                  const QStringList &variation)
{
    // A waiting transaction keeps only values whose dates are dates.
    switch (purCd) {
    case 902:
        // The two periods are not used; the calls are made for their refusals, so that a bad date
        // fails at entry and not first at the approval.
        renewedValidity(renewal);
        earlierValidity(renewal);
        return pendingText(renewal, 4);
    case 905:
        replacementDate(replacement);
        return pendingText(replacement, 2);
    case 907:
        // Only the date is judged here. The codes can be judged only against the permit's kind and
        // sub-type, which requireVariation reads from the live row.
        variationDate(variation);
        // A route variation has six values and a domain or goods variation three, so the length
        // follows the list: 3 values keep 3, 8 keep 6. An empty list has already failed on its
        // date.
        return pendingText(variation, int(std::min<qsizetype>(variation.size(), 6)));
    default:
        return std::nullopt;
    }
}

QStringList splitPendingText(const QString &desp)
{
    return PendingText::splitPermitValues(desp);
}

// A surrender is open while both restoration columns are NULL, the same test
// moveToReplacingVehicle uses when it closes one. The rows may belong to several permits of the
// vehicle; that method takes the first, hence the descending date.
db::Recordset openSurrendersOfVehicle(const QString &vehNo, const QString &purpose)
{
    // Codes entered in small letters by earlier versions are found as well.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM PMT_SURND_DETAIL WHERE VEH_NO = ? AND RESTOR_DT IS NULL AND "
                       "RESTORE_BY IS NULL AND UPPER(PURPOS_CD) = ? ORDER BY SURND_DT DESC"),
        {vehNo, purpose.toUpper()});
}

void renewPermit(int pmtType, const QString &pmtNo, const QString &regnNo, const QStringList &ren,
                 const QString &rcptNo)
{
    // Both periods are judged before any statement runs, the earlier one even when the receipt
    // already has its history row and the values will not be stored.
    const WriterGuard::Period validity = renewedValidity(ren);
    const WriterGuard::Period earlier = earlierValidity(ren);
    // A receipt renews once: a second entry or approval keeps the first history row.
    if (!RegisterSql::anyRow(QStringLiteral("SELECT RECP_NO FROM PERMIT_RENEW WHERE RECP_NO = ?"), {rcptNo}))
        ColumnValues()
            .add(QStringLiteral("PMT_NO"), pmtNo)
            .add(QStringLiteral("REGN_NO"), regnNo)
            .add(QStringLiteral("PMT_TYPE"), pmtType)
            .add(QStringLiteral("VAL_FR"), earlier.fromValue())
            .add(QStringLiteral("VAL_TO"), earlier.toValue())
            .add(QStringLiteral("DEAL_CD"), operatorId())
            .add(QStringLiteral("OP_DT"), Main::serverDate())
            .add(QStringLiteral("RECP_NO"), rcptNo)
            .insertInto(QStringLiteral("PERMIT_RENEW"), permits::requireRow);
    // This runs whether or not a history row was added just now, so the permit gets the validity
    // handed over each time. The type picks the table: 105 updates the passenger permits, 115 the
    // goods permits.
    const qint64 renewed =
        ColumnValues()
            .add(QStringLiteral("VAL_FR"), validity.from)
            .add(QStringLiteral("VAL_TO"), validity.to)
            .update(liveTable(kindOfType(pmtType)), QStringLiteral("P_REG_NO = ? AND PMT_NO = ?"),
                    {regnNo, pmtNo}, permits::requireRow);
    // No row is also the outcome when pmtType belongs to the other family, since the wrong table
    // was then searched. The throw keeps the PERMIT_RENEW row from standing without a renewed
    // permit.
    if (renewed == 0)
        throw db::DbError(QStringLiteral("Vehicle %1 holds no permit %2 to renew.").arg(regnNo, pmtNo));
}

// The caller names only the old vehicle; the permit number comes from its latest open surrender
// with code C. The row then goes from the waiting table to the live one under the new vehicle, and
// the surrender is closed last.
QString moveToReplacingVehicle(const QString &regnNo, const QStringList &rep, const QString &rcptNo)
{
    const db::Recordset surrender = openSurrendersOfVehicle(regnNo, QStringLiteral("C"));
    // A surrender row without a permit number is treated like no surrender at all, because every
    // later statement selects by that number.
    const QString pmtNo = surrender.eof() ? QString() : surrender.text(QStringLiteral("PMT_NO"));
    if (pmtNo.isEmpty())
        throw db::DbError(
            QStringLiteral("Vehicle %1 has no permit surrendered for a replacement vehicle.").arg(regnNo));
    const QString newRegnNo = element(rep, 0, QStringLiteral("new vehicle"));
    const QDate replaced = replacementDate(rep);
    const QDate today = Main::serverDate();
    ColumnValues()
        .add(QStringLiteral("PMT_NO"), pmtNo)
        .add(QStringLiteral("REGN_NO"), regnNo)
        .add(QStringLiteral("NEW_REGN_NO"), newRegnNo)
        .add(QStringLiteral("REP_DATE"), replaced)
        .add(QStringLiteral("RECP_NO"), rcptNo)
        .add(QStringLiteral("DEAL_CD"), operatorId())
        .add(QStringLiteral("OP_DT"), today)
        .insertInto(QStringLiteral("PERMIT_REP"), permits::requireRow);
    // Adds up the rows copied from both tables; a goods permit gives 0 and then 1. Zero after the
    // loop means that neither table held the permit.
    qint64 moved = 0;
    // The permit waits in one of the two replacement tables; the other has no row of it.
    for (const Kind kind : {Kind::Passenger, Kind::Goods}) {
        const QString live = liveTable(kind);
        const QString waiting = live + QStringLiteral("_REPLACE");
        // The vehicle is changed while the row still waits, because copyRows takes rows over as
        // they are; the copy then arrives in the live table under the new vehicle.
        gCnn.execute(
            QStringLiteral("UPDATE %1 SET P_REG_NO = ? WHERE P_REG_NO = ? AND PMT_NO = ?").arg(waiting),
            {newRegnNo, regnNo, pmtNo});
        moved += copyRows(waiting, live, QStringLiteral("PMT_NO = ?"), {pmtNo});
        // Must follow the copy, which reads these rows. Left in place, the permit would stand in
        // both the waiting and the live table.
        gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE PMT_NO = ?").arg(waiting), {pmtNo});
        // It was set aside surrendered; on the new vehicle it is in force again.
        gCnn.execute(QStringLiteral("UPDATE %1 SET PMT_STATUS = NULL WHERE PMT_NO = ? AND P_REG_NO = ? AND "
                                    "PMT_STATUS = 'SUR'")
                         .arg(live),
                     {pmtNo, newRegnNo});
    }
    if (moved == 0)
        throw db::DbError(QStringLiteral("Permit %1 of vehicle %2 does not wait for a replacement vehicle.")
                              .arg(pmtNo, regnNo));
    // The surrender has served its purpose and cannot move the permit a second time.
    ColumnValues()
        .add(QStringLiteral("RESTOR_DT"), today)
        .add(QStringLiteral("RESTORE_BY"), operatorId())
        .add(QStringLiteral("NEW_VEH_NO"), newRegnNo)
        .update(
            QStringLiteral("PMT_SURND_DETAIL"),
            QStringLiteral("PMT_NO = ? AND VEH_NO = ? AND UPPER(PURPOS_CD) = 'C' AND RESTOR_DT IS NULL AND "
                           "RESTORE_BY IS NULL"),
            {pmtNo, regnNo}, permits::requireRow);
    return pmtNo;
}

namespace {

// A variation as its writer stores it: the permit row's new values, and the
// history row that keeps the values it replaces; no table for a permit of a
// sub-type with nothing to vary.
struct Variation
{
    // Empty means that there is nothing to store; callers must test it before they use the other
    // two members.
    QString table;
    ColumnValues changes;
    // Holds no receipt, operator or day yet; varyPermit adds them just before storing, while
    // requireVariation drops the row unused.
    ColumnValues history;
};

// Only reads the database, so that the check before approval and the writer build their values in
// the same way. The former values come from the live row and must therefore be read before it is
// updated.
Variation variationOf(int pmtType, const QString &pmtNo, const QString &regnNo, const QStringList &var)
{
    const Kind kind = kindOfType(pmtType);
    const db::Recordset row =
        gCnn.query(QStringLiteral("SELECT * FROM %1 WHERE PMT_NO = ? AND P_REG_NO = ?").arg(liveTable(kind)),
                   {pmtNo, regnNo});
    if (row.eof())
        throw db::DbError(QStringLiteral("Vehicle %1 holds no permit %2 to vary.").arg(regnNo, pmtNo));
    Variation v;
    // The date is judged before the sub-type is looked at, so an impossible one is refused even
    // for a permit that has nothing to vary.
    v.history.add(QStringLiteral("PMT_NO"), pmtNo)
        .add(QStringLiteral("REGN_NO"), regnNo)
        .add(QStringLiteral("VAR_DATE"), variationDate(var));
    // The values of the variation, by the column each is stored in.
    const auto varied = [&var](const char *column, const QString &what) {
        // The same position means different things by kind of permit: var 1 is a region, a route
        // or a domain. Asking by column name keeps that mapping in EntryColumns alone.
        return element(var, EntryColumns::variationField(column), what);
    };
    if (kind == Kind::Goods) {
        v.table = QStringLiteral("GOODS_PERMIT");
        v.history.add(QStringLiteral("REGION_CODE"), former(row, QStringLiteral("REGION_CODE")))
            .add(QStringLiteral("GOODS_TO_CARRY"), former(row, QStringLiteral("GOODS_TO_CARRY")));
        // The goods are stored as typed, whereas the region must be a whole number or empty, which
        // stores NULL.
        v.changes
            .add(QStringLiteral("GOODS_TO_CARRY"), varied("GOODS_TO_CARRY", QStringLiteral("goods to carry")))
            .add(QStringLiteral("REGION_CODE"),
                 wholeNumber(varied("REGION_CODE", QStringLiteral("region")), "region"));
        return v;
    }
    // Without this test a NULL would read as 0 in the switch below, and the permit would pass as
    // one with nothing to vary.
    if (row.field(QStringLiteral("SUBTYPE")).isNull())
        throw db::DbError(QStringLiteral("Permit %1 has no sub-type to vary.").arg(pmtNo));
    switch (row.field(QStringLiteral("SUBTYPE")).toInt()) {
    case 1: // a route
        // These are the same five columns that the changes below overwrite; a column added to one
        // list belongs in the other, or its former value is lost.
        for (const char *column : {"ROUT_CODE", "ROUT_LENGTH", "NUMBER_OF_TRIPS", "ROUT_CTG", "SERVICE_TYPE"})
            v.history.add(QLatin1String(column), former(row, QLatin1String(column)));
        v.changes
            .add(QStringLiteral("ROUT_CODE"),
                 wholeNumber(varied("ROUT_CODE", QStringLiteral("route")), "route"))
            .add(QStringLiteral("ROUT_LENGTH"),
                 wholeNumber(varied("ROUT_LENGTH", QStringLiteral("route length")), "route length"))
            .add(QStringLiteral("NUMBER_OF_TRIPS"),
                 wholeNumber(varied("NUMBER_OF_TRIPS", QStringLiteral("number of trips")), "number of trips"))
            .add(QStringLiteral("ROUT_CTG"), varied("ROUT_CTG", QStringLiteral("route category")))
            .add(QStringLiteral("SERVICE_TYPE"), varied("SERVICE_TYPE", QStringLiteral("service type")));
        break;
    case 2: // a domain
        v.history.add(QStringLiteral("DOMAIN_CODE"), former(row, QStringLiteral("DOMAIN_CODE")))
            .add(QStringLiteral("START_POINT"), former(row, QStringLiteral("START_POINT")));
        v.changes
            .add(QStringLiteral("DOMAIN_CODE"),
                 wholeNumber(varied("DOMAIN_CODE", QStringLiteral("domain")), "domain"))
            .add(QStringLiteral("START_POINT"),
                 wholeNumber(varied("START_POINT", QStringLiteral("start point")), "start point"));
        break;
    default: // a permit of another sub-type has nothing to vary
        // The history already holds number, vehicle and date here, but the table is still empty,
        // which tells the callers to store none of it.
        return v;
    }
    v.table = QStringLiteral("PERMIT");
    return v;
}

} // namespace

void requireVariation(int pmtType, const QString &pmtNo, const QString &regnNo, const QStringList &var)
{
    const Variation v = variationOf(pmtType, pmtNo, regnNo, var);
    // Only the new values are judged, as the history merely repeats what the permit held. A
    // sub-type with nothing to vary passes, since varyPermit would store nothing for it either.
    if (!v.table.isEmpty())
        permits::requireRow(v.table, v.changes);
}

void varyPermit(int pmtType, const QString &pmtNo, const QString &regnNo, const QStringList &var,
                const QString &rcptNo)
{
    Variation v = variationOf(pmtType, pmtNo, regnNo, var);
    // Returns before the history is written, so such a permit gets no PERMIT_VAR row for the
    // receipt and the caller is not told.
    if (v.table.isEmpty())
        return;
    v.history.add(QStringLiteral("RECP_NO"), rcptNo)
        .add(QStringLiteral("DEAL_CD"), operatorId())
        .add(QStringLiteral("OP_DT"), Main::serverDate())
        .insertInto(QStringLiteral("PERMIT_VAR"), permits::requireRow);
    // The permit takes codes its masters hold, texts its columns hold.
    v.changes.update(v.table, QStringLiteral("PMT_NO = ? AND P_REG_NO = ?"), {pmtNo, regnNo},
                     permits::requireRow);
}

// Does not look for authorisations the permit already has; a caller that wants just one uses
// replaceOwnAuthorisation.
void insertOwnAuthorisation(const QString &pmtNo, const QString &authNo, const WriterGuard::Period &period,
                            const QVariant &stateCode)
{
    ColumnValues()
        .add(QStringLiteral("PMT_NO"), pmtNo)
        .add(QStringLiteral("AUTH_NO"), authNo)
        .add(QStringLiteral("AUTH_FR"), period.fromValue())
        .add(QStringLiteral("AUTH_TO"), period.toValue())
        .add(QStringLiteral("STATE_CODE"), stateCode)
        .add(QStringLiteral("DEAL_CD"), operatorId())
        .add(QStringLiteral("OP_DATE"), Main::serverDate())
        .insertInto(QStringLiteral("P_AUTH"), permits::requireRow);
}

void replaceOwnAuthorisation(const QString &pmtNo, const QString &authNo, const WriterGuard::Period &period,
                             const QVariant &stateCode)
{
    // The copy must come before the delete, which would otherwise leave nothing to keep. For a
    // permit without authorisations both do nothing, and the new row is simply added.
    copyRows(QStringLiteral("P_AUTH"), QStringLiteral("P_AUTH_HIST"), QStringLiteral("PMT_NO = ?"), {pmtNo});
    gCnn.execute(QStringLiteral("DELETE FROM P_AUTH WHERE PMT_NO = ?"), {pmtNo});
    insertOwnAuthorisation(pmtNo, authNo, period, stateCode);
}

WriterGuard::Period requireOwnAuthorisation(const QString &from, const QString &to, const QString &pmtNo)
{
    // The permit number serves only to name the period in a refusal; nothing is looked up or
    // stored here.
    return WriterGuard::requirePeriod(from, to,
                                      QStringLiteral("own authorisation of permit ") + pmtNo.trimmed());
}

// Vehicle, purpose and receipt must all match. The number of rows changed is not looked at, so a
// transaction without a status row goes unnoticed here.
void setTransStatus(const QString &vehNo, int status, const QString &rcptNo, int purCd)
{
    gCnn.execute(
        QStringLiteral("UPDATE TRANS_STATUS SET STATUS = ? WHERE REGN_NO = ? AND PUR_CD = ? AND RECP_NO = ?"),
        {status, vehNo, purCd, rcptNo});
}

} // namespace permits
