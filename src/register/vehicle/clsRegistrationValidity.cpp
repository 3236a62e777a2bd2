// clsRegistration: the one rule of a vehicle's validity (OWNER.FIT_DT), by
// the class it is left in, which every writer of the column stores.
#include "register/clsRegistration.h"

#include "common/Main.h"

#include "common/globals.h"
#include "register/fees/FitnessFees.h"
#include "register/vehicle/TaxHeads.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <utility>

using RegisterSql::hasRow;

namespace {

// isTransportVehicle needs an object, so a temporary one lets the static methods and the helpers
// here ask it.
bool transportClass(int vhClass)
{
    return clsRegistration().isTransportVehicle(vhClass);
}

// The validity a register row (REGN_DT, REGN_TYPE, VH_CLASS, FIT_DT) holds
// beyond the registration's term, its class a private one: a renewal of
// registration its papers showed. None otherwise.
QDate renewalHeldBy(const db::Recordset &owner)
{
    const QDate registered = owner.field(QStringLiteral("REGN_DT")).toDate();
    const QDate held = owner.field(QStringLiteral("FIT_DT")).toDate();
    const int vhClass = owner.field(QStringLiteral("VH_CLASS")).toInt();
    // A transport vehicle's FIT_DT is its fitness, not a renewal of registration, so it must not
    // count as one here even when it lies beyond the term.
    if (!registered.isValid() || !held.isValid() || transportClass(vhClass))
        return {};
    const QDate term =
        clsRegistration::registrationValidity(registered, owner.text(QStringLiteral("REGN_TYPE")), vhClass);
    // Strictly later: registered on 10 April 2005 with a term of 180 months, the term ends on 9
    // April 2020. A FIT_DT of that day is the plain term and gives none, while 9 April 2025 is
    // answered as a renewal.
    return held > term ? held : QDate();
}

} // namespace

// Counts the term in months from the registration and takes off a day, so 15 March 2010 gives 14
// March 2025. Type "A" has shorter terms: 60 months for classes below 51, 12 from 51 up. The day
// is not tested here; renewalHeldBy and validityRule make sure it is valid before they call.
QDate clsRegistration::registrationValidity(const QDate &registered, const QString &regnType, int vhClass)
{
    int months = 180;
    if (regnType.trimmed().toUpper() == QLatin1String("A"))
        months = vhClass < 51 ? 60 : 12;
    return rt::addMonths(registered, months).addDays(-1);
}

// Thirty days with the day of the test counted as the first: a test on 1 June gives 30 June.
QDate clsRegistration::passLimit(const QDate &tested)
{
    return tested.addDays(29);
}

// A rule takes one of three forms, tried in this order: an exact day, a latest day, or neither. A
// rule with both set is judged by its day alone, so code that wants a limit must leave day
// invalid.
bool clsRegistration::Validity::holds(const QDate &date) const
{
    if (day.isValid())
        return date == day;
    // The limit has no lower end, so a date long past holds too; only a missing date or a later
    // one fails.
    if (latest.isValid())
        return date.isValid() && date <= latest;
    // An empty rule accepts every date, a missing one included. This is what a vehicle without a
    // row or without a registration day ends up with.
    return true;
}

// The date to offer for the rule: the exact day or else the limit. It is invalid when the rule is
// empty, so callers have to test it.
QDate clsRegistration::Validity::proposed() const
{
    return day.isValid() ? day : latest;
}

// An empty answer means the date is accepted. Past that test either day or latest is valid, as an
// empty rule holds for everything, so the sentence has a date to print.
QString clsRegistration::Validity::refusal(const QString &number, const QDate &date,
                                           const QString &where) const
{
    if (holds(date))
        return {};
    const QString typed = date.isValid() ? rt::formatDate(date) : QStringLiteral("No date");
    // The ground stands at a different place in the two sentences: after the date as a reason for
    // an exact day, right after the number as a description for a limit. A new ground has to read
    // well in the form its rule takes.
    const QString rule = day.isValid() ? QStringLiteral("Vehicle %1 is valid up to %2 by its class: %3.")
                                             .arg(number.trimmed(), rt::formatDate(day), ground)
                                       : QStringLiteral("Vehicle %1, %2, no later than %3.")
                                             .arg(number.trimmed(), ground, rt::formatDate(latest));
    return QStringLiteral("Error: %1 %2 is not taken; %3. Nothing was saved.").arg(rule, typed, where);
}

std::optional<QDate> clsRegistration::renewedValidity(const QString &number)
{
    const db::Recordset renewed =
        gCnn.query(QStringLiteral("SELECT MAX(NEW_FIT_DT) FROM PVT_RE_REGN WHERE REGN_NO = ?"), {number});
    // MAX answers one row even when the vehicle has no renewal, with NULL in it. The test that
    // counts is therefore the date's validity, not the presence of a row.
    const QDate day = hasRow(renewed) ? renewed.field(0).toDate() : QDate();
    return day.isValid() ? std::optional(day) : std::nullopt;
}

// The furthest validity among the tests not failed wins, not the most recent test: with tests
// valid to 30 June and 31 March of one year, the answer is 30 June.
std::optional<QDate> clsRegistration::testedValidity(const QString &number)
{
    const db::Recordset live = gCnn.query(
        QStringLiteral(
            "SELECT FIT_VALID_TO FROM FITNESS_INFO WHERE F_REG_NO = ? AND FIT_VALID_TO IS NOT NULL AND %1 "
            "ORDER BY FIT_VALID_TO DESC")
            .arg(FitnessFees::notFailedSql(QStringLiteral("FIT_RESULT"))),
        {number});
    const QDate day = hasRow(live) ? live.field(0).toDate() : QDate();
    return day.isValid() ? std::optional(day) : std::nullopt;
}

// Decides by class first. A transport class follows its test, then kept; a private one follows its
// recorded renewal, then its registration term or kept if that is later. What kept means depends
// on the class too, and validityOf chooses it to suit.
clsRegistration::Validity clsRegistration::validityRule(const QString &number, const QDate &registered,
                                                        const QString &regnType, int vhClass,
                                                        const QDate &kept)
{
    Validity rule;
    if (transportClass(vhClass)) {
        // Its fitness: what its passed test gave, or the validity it holds
        // where no test of it is recorded here.
        rule.transport = true;
        if (const std::optional<QDate> tested = testedValidity(number)) {
            rule.day = *tested;
            rule.ground = QStringLiteral("a transport vehicle, the validity its passed fitness test gave");
        } else {
            // With neither a test nor a held date, day stays invalid and the rule accepts every
            // date, though it is still marked as transport.
            rule.day = kept;
            rule.ground = QStringLiteral("a transport vehicle, the validity of its fitness");
        }
        return rule;
    }
    // A renewal recorded here settles the matter before the term is worked out, so it applies even
    // where the registration day is missing.
    if (const std::optional<QDate> renewed = renewedValidity(number)) {
        rule.day = *renewed;
        rule.ground = QStringLiteral("the validity its renewal of registration gave");
        return rule;
    }
    if (!registered.isValid())
        return rule;
    rule.day = registrationValidity(registered, regnType, vhClass);
    // A renewal the vehicle's papers showed (another office's) holds beyond
    // the registration's term; a registration dated later may run longer.
    if (kept.isValid() && kept > rule.day) {
        // Registered on 1 July 2008 for 180 months, the term ends on 30 June 2023. A kept date of
        // 30 June 2028 replaces it, while one of 30 June 2020 is ignored and the term stands.
        rule.day = kept;
        rule.ground = QStringLiteral("the validity a renewal of registration its papers showed, beyond the "
                                     "term of its registration on %1")
                          .arg(rt::formatDate(registered));
        return rule;
    }
    // These words repeat the terms of registrationValidity (180, 60 and 12 months, split at class
    // 51), so a change there has to be made here as well.
    const bool exArmy = regnType.trimmed().toUpper() == QLatin1String("A");
    rule.ground = QStringLiteral("%1 less a day from its registration on %2%3")
                      .arg(!exArmy        ? QStringLiteral("fifteen years")
                           : vhClass < 51 ? QStringLiteral("five years")
                                          : QStringLiteral("one year"),
                           rt::formatDate(registered), exArmy ? QStringLiteral(" (ex-army)") : QString());
    return rule;
}

// Judges the renewal by the row as it stands at the call. Once a writer has changed the
// registration day, type or class, the answer may differ, so a caller that wants the earlier one
// must ask before it writes.
QDate clsRegistration::heldRenewal(const QString &number)
{
    const db::Recordset owner = gCnn.query(
        QStringLiteral("SELECT REGN_DT, REGN_TYPE, VH_CLASS, FIT_DT FROM OWNER WHERE REGN_NO = ?"), {number});
    return hasRow(owner) ? renewalHeldBy(owner) : QDate();
}

// Applies the rule to the vehicle's row, with the class and registration day the caller means to
// leave it with. A class of 0 or less, or an invalid day, falls back to the row's own. In held, no
// value means the renewal is judged from the row, while an invalid date inside it says there is
// none.
clsRegistration::Validity clsRegistration::validityOf(const QString &number, int vhClass,
                                                      const QDate &registered,
                                                      const std::optional<QDate> &held)
{
    const db::Recordset owner = gCnn.query(
        QStringLiteral("SELECT REGN_DT, REGN_TYPE, VH_CLASS, FIT_DT FROM OWNER WHERE REGN_NO = ?"), {number});
    // A number without a row gives an empty rule, and that refuses nothing.
    if (!hasRow(owner))
        return {};
    // The class it is left in picks the rule, but renewalHeldBy still looks at the class in the
    // row. A transport vehicle made private thus does not carry its old fitness date over as a
    // renewal, unless the caller passes held.
    const int leftIn = vhClass > 0 ? vhClass : owner.field(QStringLiteral("VH_CLASS")).toInt();
    // A transport vehicle keeps the validity it holds where no test of it is
    // recorded; a private one a renewal its papers showed.
    const QDate kept = transportClass(leftIn) ? owner.field(QStringLiteral("FIT_DT")).toDate()
                                              : held.value_or(renewalHeldBy(owner));
    return validityRule(number,
                        registered.isValid() ? registered : owner.field(QStringLiteral("REGN_DT")).toDate(),
                        owner.text(QStringLiteral("REGN_TYPE")), leftIn, kept);
}

namespace {

// A class as the register's list names it, without its code.
QString className(int code)
{
    const QString name = clsRegistration().getVhClass(code);
    // Cuts at the last colon, so a name with a colon of its own stays whole: "CAR: SMALL : 7"
    // becomes "CAR: SMALL". Without a colon, left(-1) returns the full text.
    return name.left(name.lastIndexOf(QLatin1Char(':'))).trimmed();
}

// The class vehicle number holds in the register; 0 when it holds none.
int heldClass(const QString &number)
{
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?"), {number});
    // A NULL class and a missing row both give 0, which the refusals below read as nothing to
    // compare with.
    return !hasRow(owner) || owner.field(0).isNull() ? 0 : owner.field(0).toInt();
}

// The screens' roads of a conversion and of an alteration, as refusals name them.
QString conversionRoad()
{
    return QStringLiteral("the fee CONVERSION OF VEHICLE at \"Fee - Registered Vehicles\", then its entry at "
                          "\"Transaction Data Entry(New)\" and its approval at \"Approval\" > "
                          "\"Registration/Tax/Fitness\"");
}

QString alterationRoad()
{
    return QStringLiteral("the fee ALTERATION OF VEHICLE at \"Fee - Registered Vehicles\", then its entry at "
                          "\"Transaction Data Entry(New)\" and its approval at \"Approval\" > "
                          "\"Registration/Tax/Fitness\"");
}

} // namespace

// Lets callers outside quote the same road as the refusals here, so the wording is kept in one
// place.
QString clsRegistration::conversionRoadText()
{
    return conversionRoad();
}

QString clsRegistration::alterationRoadText()
{
    return alterationRoad();
}

// Refuses a class change only when it crosses between transport and private; a change within
// either kind gives an empty answer. The caller's notA completes the sentence "that is a
// conversion, not ...".
QString clsRegistration::changeOfKindRefusal(const QString &number, int vhClass, const QString &notA)
{
    const int held = heldClass(number);
    if (vhClass <= 0 || held <= 0 || transportClass(held) == transportClass(vhClass))
        return {};
    return QStringLiteral("Error: Vehicle %1 would change from %2 to %3, between a transport class and one "
                          "that is not, and its validity and road tax with it: that is a conversion, not %4. "
                          "Its road: %5.")
        .arg(number.trimmed(), className(held), className(vhClass), notA, conversionRoad());
}

QString clsRegistration::paidTermModeRefusal(const QString &number, const QString &mode)
{
    const db::Recordset held =
        gCnn.query(QStringLiteral("SELECT RTRIM(TAX_OPT) FROM OWNER WHERE REGN_NO = ?"), {number.trimmed()});
    const QString heldMode = hasRow(held) ? held.field(0).toString().toUpper() : QString();
    // Only the held modes "L" and "O" are guarded, and only against a real change: "l" typed over
    // "L" is no change, since both sides are trimmed and put in upper case.
    if ((heldMode != QLatin1String("L") && heldMode != QLatin1String("O")) ||
        mode.trimmed().toUpper() == heldMode)
        return {};
    // Only a standing road tax line paid in the held mode blocks the change; a vehicle marked "L"
    // with no such line may be corrected. The newest TAX_FROM comes first, so the refusal names
    // the latest receipt.
    const db::Recordset paid =
        gCnn.query(QStringLiteral("SELECT t.RECP_NO FROM RD_TAX t WHERE t.R_REG_NO = ? AND t.PUR_CD = %1 AND "
                                  "UPPER(RTRIM(t.TAX_MODE)) = ? AND %2 ORDER BY t.TAX_FROM DESC")
                       .arg(TaxHeads::kRoadTax)
                       .arg(TaxPaidUpTo::lineStands()),
                   {number.trimmed(), heldMode});
    if (!hasRow(paid))
        return {};
    // The held mode can only be "L" or "O" by now, so whatever is not life-time is one-time.
    const bool lifeTime = heldMode == QLatin1String("L");
    return QStringLiteral(
               "Error: Vehicle %1 has paid its %2 road tax (receipt %3), which pays for %4, not for days: "
               "its Tax Mode is not corrected while that payment stands, or the tax would read as paid "
               "only to the end its receipt is stored with. A change of what its tax is judged by settles "
               "its tax and its mode anew. Its road: an alteration, %5; or a conversion, %6.")
        .arg(number.trimmed(), lifeTime ? QStringLiteral("life-time") : QStringLiteral("one-time"),
             paid.field(0).toString(),
             lifeTime ? QStringLiteral("the vehicle's life")
                      : QStringLiteral("the years of its one-time tax"),
             alterationRoad(), conversionRoad());
}

// Stricter than changeOfKindRefusal: a different class is refused even within the same kind. The
// kind only chooses the road named, alteration within it and conversion across it.
QString clsRegistration::entryClassRefusal(const QString &number, int vhClass)
{
    const int held = heldClass(number);
    if (vhClass <= 0 || held <= 0 || held == vhClass)
        return {};
    const bool ofKind = transportClass(held) == transportClass(vhClass);
    return QStringLiteral(
               "Error: Vehicle %1 would be entered as %2, but its fees and road tax were taken for "
               "%3 at \"Fee - New Vehicle\", the class its inspection gave, and its validity and "
               "tax follow its class. Its road: it is registered as %3, then %4 (%5).")
        .arg(number.trimmed(), className(vhClass), className(held),
             ofKind ? QStringLiteral("altered") : QStringLiteral("converted"),
             ofKind ? alterationRoad() : conversionRoad());
}

clsRegistration::Validity clsRegistration::conversionValidity(const QString &number, int vhClass,
                                                              const QDate &day)
{
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?"), {number});
    const bool fromTransport = hasRow(owner) && transportClass(owner.field(0).toInt());
    // Only a move from private to transport needs the special rule below. Other changes go to
    // validityOf with the new class, so a transport vehicle made private gets its renewal or
    // registration term.
    if (fromTransport || !transportClass(vhClass))
        return validityOf(number, vhClass);
    // A private vehicle made a transport vehicle holds no test of this
    // office: it is fit up to the date the inspection of its conversion
    // gave, which a test passed today could give at the latest.
    Validity rule;
    rule.transport = true;
    // Sets latest and leaves day invalid, so an earlier date from the inspection is accepted: with
    // day at 1 June, anything up to 30 June holds.
    rule.latest = passLimit(day);
    rule.ground = QStringLiteral(
        "made a transport vehicle, is fit up to the date the inspection of its conversion gave");
    return rule;
}

// Loosens the exact day of a private vehicle into an upper limit, as its papers may show less.
// Transport rules and rules without a day come back unchanged.
clsRegistration::Validity clsRegistration::paperValidity(Validity rule, const QDate &today)
{
    if (rule.transport || !rule.day.isValid())
        return rule;
    // The day has to be cleared as it moves to latest, because holds() looks at day first and
    // would go on asking for that exact date.
    rule.latest = std::exchange(rule.day, QDate());
    rule.ground =
        QStringLiteral("registered as a private vehicle, runs by its papers at most ") + rule.ground;
    // A renewal grants its term from the validity it renews, or from its own
    // day once that validity ran out; one made on or before today renews a
    // validity due by then (an earlier renewal's, renewed again when due).
    if (rule.latest > today.addDays(kRenewalDueDays))
        return rule;
    // A validity that has run out is counted from today plus kRenewalDueDays, the furthest a
    // validity already due today can reach. The limit is thus the widest that a renewal made by
    // today could give.
    const QDate from = rule.latest >= today ? rule.latest : today.addDays(kRenewalDueDays);
    rule.latest = from.addYears(kRenewalTermYears);
    rule.ground += QStringLiteral(", or what a renewal of registration made by %1 gives (%2 years)")
                       .arg(rt::formatDate(today))
                       .arg(kRenewalTermYears);
    return rule;
}

QDate clsRegistration::newVehicleValidity(const QDate &feeDay, const QDate &registered,
                                          const QString &regnType, int vhClass, const QString &number,
                                          const QString &chassis) const
{
    // A private vehicle needs no look at tests: its term follows from registration day, type and
    // class, and the day of the fee plays no part.
    if (!isTransportVehicle(vhClass))
        return registrationValidity(registered, regnType, vhClass);
    // A transport vehicle's validity is its fitness: the validity of the
    // passed test the fee approves (or an officer approved already), or four
    // weeks from the day of the fee when none is recorded.
    if (!number.trimmed().isEmpty() || !chassis.trimmed().isEmpty())
        for (const char *table : {"TEMP_APROVE_FITNESS", "FITNESS_INFO"}) {
            // The tables are read in order and the first valid date ends the search, so a test in
            // TEMP_APROVE_FITNESS wins even over a later validity in FITNESS_INFO. Number or
            // chassis may match, as a new vehicle may not have its number yet.
            const db::Recordset passed = gCnn.query(
                QStringLiteral("SELECT FIT_VALID_TO FROM %1 WHERE (F_REG_NO = ? OR F_CHASI_NO = ?) AND "
                               "FIT_VALID_TO IS NOT NULL AND %2 ORDER BY FIT_VALID_TO DESC")
                    .arg(QLatin1String(table), FitnessFees::notFailedSql(QStringLiteral("FIT_RESULT"))),
                {number.trimmed().isEmpty() ? QString() : number, chassis.trimmed()});
            if (hasRow(passed) && passed.field(0).toDate().isValid())
                return passed.field(0).toDate();
        }
    return newVehicleFitnessValidity(feeDay);
}

// Tests the FIT_DT stored in the register, not a value handed in, so a writer has to call it after
// its update and before its commit. A vehicle without a row passes.
void clsRegistration::requireValidity(const QString &number, const Validity &rule, const QString &where)
{
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?"), {number});
    if (!hasRow(owner))
        return;
    // The refusal is thrown as a DbError, so it breaks off the caller's work like a failed
    // statement.
    if (const QString refusal = rule.refusal(number, owner.field(0).toDate(), where); !refusal.isEmpty())
        throw db::DbError(refusal);
}
