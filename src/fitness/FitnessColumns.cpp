#include "fitness/FitnessColumns.h"

#include "common/globals.h"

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
    const QVariant date = RegisterSql::dateValue(validity);
    if (!date.isNull())
        gCnn.execute(QStringLiteral("UPDATE OWNER SET FIT_DT = ? WHERE REGN_NO = ?"), {date, regNo});
}

} // namespace FitnessColumns
