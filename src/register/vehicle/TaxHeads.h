#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Which heads of tax the road-tax counter charges a vehicle: the one rule
// its look-up, the approvals that judge a vehicle's arrears and the new
// start of a conversion or an alteration all read. The road tax (58) is
// charged as its own judge (TaxPaidUpTo) says; the additional tax (59) and
// the special tax (97), kept in ATAX_CLEAR with paid-up days of their own,
// only while the counter would ask them: a head it never asks is never owed,
// whatever clearance or start row of it stands.
namespace TaxHeads {

inline constexpr int kRoadTax = 58;
inline constexpr int kAdditionalTax = 59;
inline constexpr int kSpecialTax = 97;
inline constexpr int kDealerTax = 98;
// The heads kept in ATAX_CLEAR, each collected period after period from
// the day after its own paid-up day, in the counter's order.
inline const QList<int> kOtherHeads{kAdditionalTax, kSpecialTax};

// The mode the counter collects a payment from the day from in: a private
// vehicle (class 7 and above) registered more than ten years before pays
// yearly; any other in its own tax option's mode (its first letter).
QString counterMode(int vhClass, bool transport, const QDate &registered, const QDate &from,
                    const QString &taxOpt);

// Whether the additional tax is charged with a payment in this mode: a
// one-time or life-time road tax carries none.
bool chargesAdditionalTax(const QString &mode);

// Whether the vehicle's additional-tax option lets the counter charge it:
// neither "E" (exempted) nor "N" (not charged).
bool additionalTaxOption(const QString &ataxOpt);

// Whether the vehicle's air conditioning makes the counter charge its
// special tax: AC_FITTED "Y".
bool specialTaxFitted(const QString &acFitted);

// What of the vehicle decides which heads the counter charges it, read from
// its register row (OWNER) or, for a vehicle known only for its tax, from
// its tax particulars (TAX_OWNER, which keeps no additional-tax option and
// no air conditioning).
struct Particulars
{
    bool found = false;
    int vhClass = 0;
    bool transport = false;
    QDate registered;
    QString taxOpt;
    QString ataxOpt;
    QString acFitted;
    QVariantMap row; // the register row read (columns by name, upper case)
};
Particulars particularsOf(const QString &regnNo);
// The same from a register row (OWNER columns by name, upper case), as an
// alteration or conversion would leave it. Reads the class's kind.
Particulars particularsOf(const QVariantMap &ownerRow);
// The register's columns (OWNER, by name) particularsOf reads, in its order.
QStringList columnsRead();

// Whether the counter charges the head purCd (59 or 97) of a vehicle with
// these particulars for some day from `from` to `to`, its mode the one the
// counter would collect a payment from `from` in: the vehicle's options
// name the head (not exempted from tax, the additional-tax option and a
// periodic mode for 59, the air conditioning for 97), and the counter's
// engine (ClsTaxSlab::slabOn, the slab selection its amounts are computed
// from) finds a slab of the head for the vehicle as its row stands on
// `from`, the day the counter asks the head from, in a mode it charges for
// the counter's mode. The road tax (58) always is.
bool chargedFor(const Particulars &vehicle, int purCd, const QDate &from, const QDate &to);

// The same for the vehicle as it stands: nothing of a vehicle the counter
// does not serve (none in the register, exempted from tax, or whose
// life-time tax is paid: the counter takes nothing more of it).
// Throws db::DbError.
bool charged(const QString &regnNo, int purCd, const QDate &from, const QDate &to);

// Whether the counter charges the head of the vehicle from `from` only
// because a list it has the cashier choose (a fuel or an ownership type the
// register leaves unsaid, no payment naming it) is unchosen: the choice may
// leave nothing owed, and then the counter's Save records it in the
// register. Throws db::DbError.
bool chargedUntilChosen(const QString &regnNo, int purCd, const QDate &from, const QDate &to);

// The heads of tax the road-tax counter takes, each into its ledger for the
// periods it asks at the tax's own price (the road tax, the additional tax,
// the special tax and the dealer's tax): every judge of tax paid reads them
// there and only there. No fee counter takes one: a fee line of a tax would
// be money no judge reads, at a price the counter does not charge.
inline const QList<int> kCounterHeads{kRoadTax, kAdditionalTax, kSpecialTax, kDealerTax};
bool takenAtTaxCounter(int purCd);
// The refusal of a fee line of such a head (named as the fee heads name
// it), at a fee counter or by a fee writer: the road tax counter takes it.
// Empty for any other head.
QString feeCounterRefusal(int purCd, const QString &head);

// The name the cashier knows a head by, starting with a capital:
// "Road tax", "Additional tax", "Special tax".
QString headTitle(int purCd);

// A Tax Mode (OWNER.TAX_OPT, a payment's TAX_MODE) by its letter as the
// screens and papers name it ("Life Time", "Yearly", ...); the letter where
// it names none.
QString modeName(const QString &mode);

} // namespace TaxHeads
