#include "register/vehicle/NumberHolders.h"

#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"

#include <QStringList>
#include <QVariantList>

namespace NumberHolders {

namespace {

// What a place is asked for.
enum class Asked { Always, ChoiceOnly };

struct Place
{
    const char *table;
    const char *column;
    Asked asked;
    // The further condition of a choice number's check.
    const char *choiceCondition;
    // IsRegnNoExist's message; a place it does not ask has its own.
    const char *message;
    // Where the number stands, after "Registration No N ".
    const char *where;
};

// In the order the answers are given: the first place that holds the number decides.
constexpr Place kPlaces[] = {
    {"OWNER", "REGN_NO = ?", Asked::Always, " AND (RCPT_NO IS NULL OR RCPT_NO <> REGN_NO)",
     "Registration No Already Exist!!!", "is held by a vehicle in the register"},
    {"OWNER_NOC", "REGN_NO = ?", Asked::Always, "", "NOC Issued For This Registration No!!!",
     "is held by a vehicle that left with a no-objection certificate"},
    {"RE_ASSIGN", "OLD_REGN_NO = ?", Asked::Always, "", "Registration No Already Re-Assigned!!!",
     "was given up in a re-assignment"},
    {"OTHER_STAT_VEH", "OLD_REGN_NO = ?", Asked::Always, "", "Other State Registration No Already Re-Assigned!!!",
     "is the earlier number of a vehicle from another state"},
    {"FANCY_REGISTER", "REGN_NO = ?", Asked::Always,
     " AND NOT EXISTS (SELECT v.RCPT_NO FROM VERIFY_DTLS v WHERE v.RCPT_NO = FANCY_REGISTER.RECP_NO AND "
     "v.PUR_CD = 60 AND v.VERIFIED_FLAG = 'R')",
     "Fancy/Choice Registration No Already Assigned!!!", "is booked"},
    {"TEMP_OWNER", "TMP_REGN_NO = ?", Asked::ChoiceOnly, "", "", "is held by a vehicle on a temporary registration"},
    {"TAX_OWNER", "REGN_NO = ?", Asked::ChoiceOnly, "", "", "is held by a vehicle known for its tax"},
    {"BLOCK_VEH", "REGN_NO IN (?, ?)", Asked::ChoiceOnly, "", "Registration No Withheld!!!",
     "is withheld by the office"},
};
constexpr int kChoiceBooking = 4; // the index of FANCY_REGISTER
constexpr int kWithheld = 7;      // the index of BLOCK_VEH

// The index of the first place (of those asked) that holds the number; -1 for none.
int firstHolder(const QString &number, bool forChoice, bool skipBooking)
{
    QStringList selects;
    QVariantList values;
    for (int i = 0; i < int(std::size(kPlaces)); ++i) {
        const Place &p = kPlaces[i];
        if ((p.asked == Asked::ChoiceOnly && !forChoice) || (skipBooking && i == kChoiceBooking))
            continue;
        selects << QStringLiteral("SELECT %1 AS PLACE FROM %2 WHERE %3%4")
                       .arg(i)
                       .arg(QLatin1String(p.table), QLatin1String(p.column),
                            forChoice ? QLatin1String(p.choiceCondition) : QLatin1String());
        values << number;
        // A withheld four-digit number is withheld in every series.
        if (i == kWithheld)
            values << number.right(4);
    }
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT MIN(PLACE) AS PLACE FROM (%1) places").arg(selects.join(QStringLiteral(" UNION "))),
        values);
    return !RegisterSql::hasRow(rs) || rs.field(0).isNull() ? -1 : rs.field(0).toInt();
}

// Where a choice number stands, in more words than the place alone: the
// receipt of its booking, or the digits withheld in every series.
QString whereHeld(int place, const QString &number)
{
    QString where = QLatin1String(kPlaces[place].where);
    if (place == kChoiceBooking) {
        const db::Recordset booking = gCnn.query(
            QStringLiteral("SELECT RECP_NO FROM FANCY_REGISTER WHERE REGN_NO = ?%1 ORDER BY RECP_NO")
                .arg(QLatin1String(kPlaces[kChoiceBooking].choiceCondition)),
            {number});
        where += QStringLiteral(" on receipt ") + booking.text(QStringLiteral("RECP_NO")).trimmed();
    } else if (place == kWithheld &&
               !RegisterSql::anyRow(QStringLiteral("SELECT REGN_NO FROM BLOCK_VEH WHERE REGN_NO = ?"), {number})) {
        where += QStringLiteral(": its digits %1 are withheld in every series").arg(number.right(4));
    }
    return where;
}

} // namespace

QString existenceMessage(const QString &number)
{
    const int place = firstHolder(number, false, false);
    return place < 0 ? QString() : QLatin1String(kPlaces[place].message);
}

QString choiceRefusal(const QString &number, Choice choice, const QString &use)
{
    const int place = firstHolder(number, true, choice == Choice::Booked);
    if (place < 0)
        return {};
    const QString message = QLatin1String(kPlaces[place].message);
    return (message.isEmpty() ? QString() : message + QLatin1Char(' ')) +
           QStringLiteral("Registration No %1 %2; it cannot be %3; nothing was saved.")
               .arg(number, whereHeld(place, number), use);
}

void requireFreeChoice(const QString &number, Choice choice, const QString &use)
{
    if (const QString refusal = choiceRefusal(number, choice, use); !refusal.isEmpty())
        throw db::DbError(refusal);
}

bool takenForAllotment(const QString &number)
{
    // One statement for every place: an approval may try several numbers,
    // and each look is one index seek.
    QStringList selects;
    QVariantList values;
    for (int i = 0; i < int(std::size(kPlaces)); ++i) {
        selects << QStringLiteral("SELECT 1 FROM %1 WHERE %2")
                       .arg(QLatin1String(kPlaces[i].table), QLatin1String(kPlaces[i].column));
        values << number;
        if (i == kWithheld)
            values << number.right(4);
    }
    return RegisterSql::anyRow(selects.join(QStringLiteral(" UNION ALL ")), values);
}

SeriesHeld heldInSeries(const QString &prefix)
{
    QStringList selects;
    QVariantList values;
    for (const Place &p : kPlaces) {
        // The column the number stands in, without its condition.
        const QString column = QString::fromLatin1(p.column).section(QLatin1Char(' '), 0, 0);
        selects << QStringLiteral("SELECT %1 AS HELD FROM %2 WHERE %1 BETWEEN ? AND ?")
                       .arg(column, QLatin1String(p.table));
        values << prefix + QStringLiteral("0000") << prefix + QStringLiteral("9999");
    }
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT COUNT(*) AS HELD_COUNT, MAX(HELD) AS HIGHEST FROM (%1) held")
                       .arg(selects.join(QStringLiteral(" UNION "))),
                   values);
    if (!RegisterSql::hasRow(rs))
        return {};
    return {rs.field(QStringLiteral("HELD_COUNT")).toLongLong(),
            rs.text(QStringLiteral("HIGHEST")).trimmed()};
}

} // namespace NumberHolders
