/*
 * Defines the codes that program rules depend on, and decides whether such a code may be
 * renumbered or deleted. Callers test a code against a single rule with names(), while
 * namingRules() and changeRefusal() walk the list that all() returns. A rule holds either a list
 * of codes or, when that list is empty, an inclusive number range. Because refusals are worked out
 * with the same names() test, the two cannot drift apart. A new rule must also be entered in
 * all(), or the look-up and the refusals pass over it.
 */
#include "common/CodeRules.h"

namespace CodeRules {

// A listed code is matched by its plain decimal text, so 5 finds "5" but would not find a listed
// "05", and letter codes never match here. With the default bounds 0 and -1, a rule given neither
// list nor range names nothing.
bool Rule::names(qint64 code) const
{
    if (codes.isEmpty())
        return code >= low && code <= high;
    return codes.contains(QString::number(code));
}

bool Rule::names(const QString &code) const
{
    const QString text = code.trimmed();
    bool number = false;
    const qint64 value = text.toLongLong(&number);
    // A failed conversion leaves value at 0, so the number flag must be tested as well, or a blank
    // or lettered code would fall into a range that includes 0.
    if (codes.isEmpty())
        return number && value >= low && value <= high;
    for (const QString &named : codes) {
        bool namedNumber = false;
        const qint64 namedValue = named.toLongLong(&namedNumber);
        // Two numbers are compared by value, so " 05 " matches a listed "5". If either side is no
        // number, the texts are compared without regard to case, so "na" matches "NA".
        if (number && namedNumber ? value == namedValue : named.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The second text is set into the messages of changeRefusal() after a colon, and the message adds
// its own full stop; word it as a clause without one. The rule keeps bare pointers to both texts,
// so they must be literals or live as long.
const Rule kBatteryFuel{"FUEL",
                        "a vehicle of this fuel runs on a battery: the registration and road tax screens "
                        "caption its power as battery power and its engine as a motor, and a class judged by "
                        "fuel charges it by its horse power",
                        {QStringLiteral("9")}};
const Rule kBatteryPowerFuels{"FUEL",
                              "the fitness screen captions the power of a vehicle of these fuels as \"BP\"",
                              {QStringLiteral("4"), QStringLiteral("9")}};
// The list holds the exceptions: a fuel code added to the master later counts as one with a kit
// until it is entered here.
const Rule kFuelsWithoutKit{"FUEL",
                            "the registration screen asks for a gas kit for every fuel but these",
                            {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                             QStringLiteral("9"), QStringLiteral("11"), QStringLiteral("12")}};
// The three kit lists are not interchangeable. Fuel 9 is listed for registration and fitness but
// not here, and fuel 4 is listed for fitness alone.
const Rule kFuelsWithoutKitOnAlteration{"FUEL",
                                        "the alteration asks for a gas kit for every fuel but these",
                                        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}};
const Rule kFuelsWithoutKitOnFitness{"FUEL",
                                     "the fitness screen asks for a gas kit for every fuel but these",
                                     {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                      QStringLiteral("4"), QStringLiteral("9"), QStringLiteral("11"),
                                      QStringLiteral("12")}};

const Rule kFineExemptOwner{
    "OWCODE",
    "a vehicle of this ownership is a government vehicle: both fee counters charge it "
    "no late fine",
    {QStringLiteral("5")}};
const Rule kFeeExemptOwner{"OWCODE",
                           "a vehicle of this ownership pays no fee at the new-vehicle fee counter",
                           {QStringLiteral("9")}};

// A class can fall under several rules at once, and a renumbering must suit them all. Moving class
// 3 to 6 keeps it in this list and among the private classes, but takes it out of the 1 to 5 of
// kTransferLightClasses, so it is refused.
const Rule kTaxWaivedClasses{"VHCLASS_CD",
                             "the road tax of these classes is waived: their cases are approved without it",
                             {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                              QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                              QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
                              QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("31"),
                              QStringLiteral("57"), QStringLiteral("58"), QStringLiteral("72")}};
const Rule kSideTrailerClasses{"VHCLASS_CD",
                               "a vehicle of these classes is a side trailer, registered with the vehicle it "
                               "is linked to",
                               {QStringLiteral("104"), QStringLiteral("119")}};
// The empty list makes names() use the range. A range does not itself prevent a deletion, though
// classes 1 to 5 are also listed one by one in kTaxWaivedClasses, which does.
const Rule kTransferLightClasses{
    "VHCLASS_CD",
    "the transfer of a non-transport vehicle of classes 1 to 5 adds the lightest "
    "band (270, or 570 within five years of its registration) to its fee",
    {},
    1,
    5};
const Rule kTransferMiddleClasses{
    "VHCLASS_CD",
    "the transfer of a non-transport vehicle of these classes adds the middle band "
    "(1400, or 1900 within five years of its registration) to its fee",
    {QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"),
     QStringLiteral("19"), QStringLiteral("31")}};
// This range and the next two adjoin without gap or overlap, so a class from 1 to 150 has exactly
// one of the three marks and a class above 150 has none.
const Rule kPrivateClasses{"VHCLASS_CD", "classes 1 to 50 are private vehicles (PV)", {}, 1, 50};
const Rule kPassengerClasses{"VHCLASS_CD", "classes 51 to 100 carry passengers (PS)", {}, 51, 100};
const Rule kGoodsClasses{"VHCLASS_CD", "classes 101 to 150 carry goods (GD)", {}, 101, 150};

const Rule kStageCarriage{"PMT_MAST",
                          "a stage carriage: the tax slabs of its class are judged by its service type",
                          {QStringLiteral("101")}};

const Rule kTemporaryRegistration{"REGN_TYPE",
                                  "a temporary registration: the new-vehicle counter takes its registration "
                                  "date as given by the office that made it",
                                  {QStringLiteral("T")}};
const Rule kOtherStateRegistration{"REGN_TYPE",
                                   "a vehicle registered in another state: the new-vehicle counter takes its "
                                   "registration date as given there",
                                   {QStringLiteral("O")}};

const Rule kNoInsurer{
    "ICCODE",
    "the registration screen takes a cover of this insurer as no insurance: it asks no type "
    "of cover",
    {QStringLiteral("NA")}};

const Rule kBareChassis{
    "BD_TYPE",
    "a bare chassis: the fee counter and the registration take it without a body, and the "
    "fitness screen without a colour",
    {QStringLiteral("BR1")}};

// Code 58, for one, is the purCd that clsTax::UpdateRoadTax puts into its ledger line.
const Rule kNamedPurposes{
    "TRANSACTION_MAST",
    "the program's screens and writers take this purpose by its code (the counters' fees and taxes, the "
    "entry "
    "and approval of its service, its certificates)",
    {QStringLiteral("0"),  QStringLiteral("1"),  QStringLiteral("9"),  QStringLiteral("11"),
     QStringLiteral("15"), QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("20"),
     QStringLiteral("29"), QStringLiteral("39"), QStringLiteral("49"), QStringLiteral("50"),
     QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53"), QStringLiteral("54"),
     QStringLiteral("55"), QStringLiteral("58"), QStringLiteral("59"), QStringLiteral("60"),
     QStringLiteral("65"), QStringLiteral("66"), QStringLiteral("72"), QStringLiteral("73"),
     QStringLiteral("74"), QStringLiteral("81"), QStringLiteral("82"), QStringLiteral("83"),
     QStringLiteral("84"), QStringLiteral("88"), QStringLiteral("93"), QStringLiteral("97"),
     QStringLiteral("98"), QStringLiteral("99")}};

// The order counts: changeRefusal() reports the first rule that objects. The list holds addresses
// of the constants above, which are filled at program start, so code running in another file's
// static initialisation may find them still empty.
const QList<const Rule *> &all()
{
    static const QList<const Rule *> rules = {
        &kBatteryFuel,
        &kBatteryPowerFuels,
        &kFuelsWithoutKit,
        &kFuelsWithoutKitOnAlteration,
        &kFuelsWithoutKitOnFitness,
        &kFineExemptOwner,
        &kFeeExemptOwner,
        &kTaxWaivedClasses,
        &kSideTrailerClasses,
        &kTransferLightClasses,
        &kTransferMiddleClasses,
        &kPrivateClasses,
        &kPassengerClasses,
        &kGoodsClasses,
        &kStageCarriage,
        &kTemporaryRegistration,
        &kOtherStateRegistration,
        &kNoInsurer,
        &kBareChassis,
        &kNamedPurposes,
    };
    return rules;
}

// Gives the matches in the order of all(), or an empty list. The pointers refer to constants that
// last as long as the program, so the caller must not delete them.
QList<const Rule *> namingRules(const QString &master, const QString &code)
{
    QList<const Rule *> naming;
    for (const Rule *rule : all())
        if (master.compare(QLatin1String(rule->master), Qt::CaseInsensitive) == 0 && rule->names(code))
            naming << rule;
    return naming;
}

// Compares, for each rule of the master, whether it names the old code and whether it names the
// new one; a difference is a refusal. A master that no rule mentions always passes.
QString changeRefusal(const QString &master, const QString &code, const QString &newCode, bool deleting,
                      const QString &codeName)
{
    const QString to = newCode.trimmed();
    for (const Rule *rule : all()) {
        if (master.compare(QLatin1String(rule->master), Qt::CaseInsensitive) != 0)
            continue;
        const bool before = rule->names(code);
        // When deleting, newCode plays no part and only listed codes are held back. Class 57 is
        // listed in kTaxWaivedClasses and stays; class 60 lies only in the passenger range and may
        // go.
        if (deleting) {
            if (before && rule->listsCodes())
                return QStringLiteral(
                           "%1 is named by the program's own rules: %2. A code a rule names is not "
                           "deleted. Nothing was saved.")
                    .arg(codeName, QLatin1String(rule->what));
            continue;
        }
        // The rule treats both codes alike, so it has no objection: class 60 to 70 stays within 51
        // to 100, and "5" to "05" is the same number.
        if (before == rule->names(to))
            continue;
        if (before)
            return QStringLiteral("%1 is named by the program's own rules, and %2 is not: %3. A code a rule "
                                  "names is not renumbered (to %2). Nothing was saved.")
                .arg(codeName, to, QLatin1String(rule->what));
        // Reached when the code would enter a rule it was outside of. All values are passed to one
        // arg() call, so a percent sign and digit inside a code's name is not taken for a
        // placeholder.
        return QStringLiteral(
                   "Code %1 of %2 is named by the program's own rules, and %3 is not: %4. A code is "
                   "not renumbered (to %1) into a rule the program keeps for another. Nothing was "
                   "saved.")
            .arg(to, master.toUpper(), codeName, QLatin1String(rule->what));
    }
    return {};
}

} // namespace CodeRules
