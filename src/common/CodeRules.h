#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The codes of master tables that the program's own rules name: a fuel the
// screens caption as a battery, an ownership type the fee counters charge no
// fine, the vehicle classes whose road tax is waived, the purposes its
// screens and writers take by their codes. Every such rule tests its codes
// through this table, and the administration keeps them: a code a rule names
// is neither renumbered nor deleted, and no code is renumbered into or out of
// what a rule names, since the rule would then apply to other vehicles than
// the code's own (admin/MasterCodes).
namespace CodeRules {

struct Rule
{
    const char *master; // the master table whose codes it names
    const char *what;   // what the program does with them
    QStringList codes;  // the codes it names, or
    qint64 low = 0;     // a range of number codes, when codes is empty
    qint64 high = -1;

    bool names(qint64 code) const;
    bool names(const QString &code) const;
    // True when the rule names each code given by itself, not as a range.
    bool listsCodes() const { return !codes.isEmpty(); }
    // The number code of a rule that names one.
    qint64 code() const { return codes.value(0).toLongLong(); }
};

// Every rule, master by master.
const QList<const Rule *> &all();

// Fuels (FUEL).
// A battery: "Battery Power" and "Motor No" on the registration and road tax
// screens, and the horse power a class judged by fuel is charged by.
extern const Rule kBatteryFuel;
// The fitness screen captions the power of these as "BP".
extern const Rule kBatteryPowerFuels;
// Fuels without a gas kit: the registration screen, its alteration panel
// and the fitness screen show the kit's particulars for any other fuel.
extern const Rule kFuelsWithoutKit;
extern const Rule kFuelsWithoutKitOnAlteration;
extern const Rule kFuelsWithoutKitOnFitness;

// Ownership types (OWCODE).
// A government vehicle: no late fine at either fee counter.
extern const Rule kFineExemptOwner;
// No fee at the new-vehicle fee counter.
extern const Rule kFeeExemptOwner;

// Vehicle classes (VHCLASS_CD).
// Road tax waived: a case is approved without a road-tax row.
extern const Rule kTaxWaivedClasses;
// Side trailers: the registration keeps the vehicle they are linked to.
extern const Rule kSideTrailerClasses;
// The transfer of a non-transport vehicle: the fee counter adds the lightest
// band to the fee of the classes of the first rule, the middle band to those
// of the second, the heaviest to every other class.
extern const Rule kTransferLightClasses;
extern const Rule kTransferMiddleClasses;
// The commercial mark of a class: private, passenger, goods, special.
extern const Rule kPrivateClasses;
extern const Rule kPassengerClasses;
extern const Rule kGoodsClasses;

// Permit types (PMT_MAST).
// A stage carriage: its slabs are judged by its service type.
extern const Rule kStageCarriage;

// Registration types (REGN_TYPE).
// A temporary registration, and a vehicle registered in another state: the
// new-vehicle counter takes its registration date as given elsewhere.
extern const Rule kTemporaryRegistration;
extern const Rule kOtherStateRegistration;

// Insurers (ICCODE): no insurance.
extern const Rule kNoInsurer;

// Body types (BD_TYPE): a bare chassis.
extern const Rule kBareChassis;

// Purposes (TRANSACTION_MAST): the program's screens and writers take each
// of these by its code (the services entered and approved, the fees and
// taxes of the counters, the certificates printed).
extern const Rule kNamedPurposes;

// The rules of a master that name the code.
QList<const Rule *> namingRules(const QString &master, const QString &code);

// Why the code of the master may not become newCode (or be deleted): a rule
// names one and not the other, or names the code by itself; the refusal
// names the code as codeName ("OWCODE code 5 (CENTRAL GOVERNMENT)") and the
// rule. "" when no rule stands in the way.
QString changeRefusal(const QString &master, const QString &code, const QString &newCode, bool deleting,
                      const QString &codeName);

} // namespace CodeRules
