/*
 * Holds the check-item column names and carries a new fitness validity into the vehicle's OWNER
 * row, which setFitDate() writes only after the date, the stored row and the vehicle class have
 * each let it through.
 */
#include "fitness/FitnessColumns.h"

#include "common/globals.h"
#include "register/clsRegistration.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"

namespace FitnessColumns {

const QStringList kCheckItems = {
    QStringLiteral("BRAKE"), QStringLiteral("STEER"), QStringLiteral("SUSP"),   QStringLiteral("ENGIN"),
    QStringLiteral("TYRE"),  QStringLiteral("HORN"),  QStringLiteral("LAMP"),   QStringLiteral("EMBO"),
    QStringLiteral("SPEED"), QStringLiteral("PAINT"), QStringLiteral("WIPER"),  QStringLiteral("DIMEN"),
    QStringLiteral("BODY"),  QStringLiteral("FARE"),  QStringLiteral("ELEC"),   QStringLiteral("FINIS"),
    QStringLiteral("ROAD"),  QStringLiteral("POLL"),  QStringLiteral("TRANSM"), QStringLiteral("GLAS"),
    QStringLiteral("EMIS"),  QStringLiteral("REAR"),  QStringLiteral("OTHERS")};

void setFitDate(const QString &regNo, const QString &validity)
{
    // Text that yields no date comes back null and ends the call before the database is touched.
    const QVariant date = RegisterSql::dateValue(validity);
    if (date.isNull())
        return;
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?"), {regNo});
    // The row test stands first because field(0) needs a row; an unknown number returns quietly.
    if (!RegisterSql::hasRow(owner) || !clsRegistration().isTransportVehicle(owner.field(0).toInt()))
        return;
    gCnn.execute(QStringLiteral("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?"), {date, regNo});
}

} // namespace FitnessColumns
