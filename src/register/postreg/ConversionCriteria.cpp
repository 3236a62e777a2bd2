/*
 * Tells which particulars a vehicle class's tax slabs are chosen by and refuses a conversion that
 * leaves one of them without a value. Positions in all() tie the functions together: readBy
 * returns them, while ofVehicle and the caller's entered list hold their texts in that order.
 * missingRefusal joins the two sides and names the captions still lacking.
 */
#include "register/postreg/ConversionCriteria.h"
#include "common/CodeRules.h"

#include "common/Main.h"
#include "common/globals.h"
#include "register/RegisterServices.h"

#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

namespace ConversionCriteria {

const QList<Criterion> &all()
{
    // ServiceTexts numbers the conversion's fields by these positions, so reordering the list
    // would read stored texts into the wrong columns.
    static const QList<Criterion> criteria{
        {"CHKSALEAMT", "Sale Amount", "SALE_AMT"},         {"CHKSEAT", "Seating Capacity", "SEAT_CAP"},
        {"CHKSTANDING", "Standing Capacity", "STAND_CAP"}, {"CHKUNLADENWT", "Unladen Weight", "UNLD_WT"},
        {"CHKLADENWT", "Laden Weight", "LD_WT"},           {"CHKHP", "HP", "HP"},
        {"CHKCC", "Cubic Capacity", "CUBIC_CAP"},          {"CHKFLOORAREA", "Floor Area", "FLOOR_AREA"}};
    return criteria;
}

QList<int> readBy(int vhClass)
{
    QList<int> read;
    if (vhClass <= 0)
        return read;
    const db::Recordset parameters =
        RegisterServices::classParameters(vhClass, rt::formatDate(Main::serverDate()));
    if (!parameters.isOpen() || parameters.eof())
        return read;
    // With only CHKSALEAMT and CHKHP at "Y" the result is 0 and 5.
    for (qsizetype i = 0; i < all().size(); ++i)
        if (parameters.text(QLatin1String(all()[i].flag)).trimmed() == QLatin1String("Y"))
            read << int(i);
    return read;
}

QStringList ofVehicle(const QString &regNo)
{
    QStringList columns;
    for (const Criterion &c : all())
        columns << QLatin1String(c.column);
    const db::Recordset owner = gCnn.query(
        QStringLiteral("SELECT %1 FROM OWNER WHERE REGN_NO = ?").arg(columns.join(QStringLiteral(", "))),
        {regNo});
    QStringList values;
    for (const Criterion &c : all()) {
        const QString kept =
            RegisterSql::hasRow(owner) ? owner.text(QLatin1String(c.column)).trimmed() : QString();
        // A stored 0 becomes an empty text, so missingRefusal can test the kept value with isEmpty
        // alone.
        values << (rt::val(kept) > 0 ? kept : QString());
    }
    return values;
}

QString missingRefusal(int vhClass, const QString &regNo, const QStringList &entered)
{
    const QList<int> read = readBy(vhClass);
    if (read.isEmpty())
        return {};
    const QStringList kept = ofVehicle(regNo);
    QStringList missing;
    // value() gives an empty text beyond the end, so a short entered list counts as not entered.
    for (const int i : read)
        if (rt::val(entered.value(i)) <= 0 && kept.value(i).isEmpty())
            missing << QLatin1String(all()[i].caption);
    if (missing.isEmpty())
        return {};
    return QStringLiteral("Error: The road tax of vehicle class %1 is computed from the %2 of the vehicle: "
                          "enter %3 with the conversion.")
        .arg(QString::number(vhClass), missing.join(QStringLiteral(", ")),
             missing.size() > 1 ? QStringLiteral("them") : QStringLiteral("it"));
}

QString classMark(int vhClass)
{
    // Only upper bounds are tested, so the order of the tests matters, and a class below the
    // private range also gets "PV".
    if (vhClass <= CodeRules::kPrivateClasses.high)
        return QStringLiteral("PV");
    if (vhClass <= CodeRules::kPassengerClasses.high)
        return QStringLiteral("PS");
    if (vhClass <= CodeRules::kGoodsClasses.high)
        return QStringLiteral("GD");
    return QStringLiteral("SP");
}

} // namespace ConversionCriteria
