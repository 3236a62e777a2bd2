#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The use of a paid fee by the service it pays for, the one check every
// writer that uses a fee makes inside its own transaction: the fee line of
// the receipt, purpose and vehicle must exist, belong to that vehicle and be
// unused, and marking it used must change exactly that line. A screen's
// look-up of the receipt is minutes old, or made at another workstation, and
// two workstations that both passed it would otherwise use one fee for two
// services. A refusal names receipt, purpose and vehicle and is thrown as a
// db::DbError, so that the writer's transaction guard undoes everything the
// writer did before it.
namespace FeeUse {

// The fee of this office (ACCOUNT: RECP_NO, PUR_CD, A_REG_NO) or, when this
// office holds no such line, the fee paid at another office
// (OTH_OFF_PAYMENT: OFF_RCPT_NO, PUR_CD, VEH_NO).
void useFee(const QString &receipt, int purCd, const QString &vehicle);
// The day and the amount of that line, as the receipt took them: a service
// that follows the fee records what was paid, never what its caller says.
struct PaidLine
{
    QDate date;
    double amount = 0;
};
std::optional<PaidLine> paidLine(const QString &receipt, int purCd, const QString &vehicle);
// True when that line exists for the vehicle and is used already.
bool isUsed(const QString &receipt, int purCd, const QString &vehicle);
// True when that line exists for the vehicle, used or not.
bool hasLine(const QString &receipt, int purCd, const QString &vehicle);

// The permit fee lines of a receipt (PMTFEE, or GOODS_PMTFEE for goods): the
// lines of one purpose, of one action, or every line of the receipt when
// neither is given. Each such line must belong to the vehicle and be unused;
// all of them are used together. Lines taken under "A/F" before the vehicle
// had a number belong to a registered vehicle of the class of the receipt's
// application (PMTFEE_ADV): its first use writes the vehicle's number into
// them.
struct PermitFee
{
    PermitFee(const QString &receiptNo, const QString &vehicleNo) : receipt(receiptNo), vehicle(vehicleNo) {}
    PermitFee &ofPurpose(std::optional<int> purpose)
    {
        purCd = purpose;
        return *this;
    }
    PermitFee &ofAction(const QString &code)
    {
        action = code;
        return *this;
    }
    PermitFee &inGoods(bool goodsLines)
    {
        goods = goodsLines;
        return *this;
    }

    QString receipt;
    QString vehicle;
    std::optional<int> purCd;
    QString action;
    bool goods = false;
};
void usePermitFee(const PermitFee &fee);
// True when the receipt holds lines of that selection and all of them are
// the vehicle's and used.
bool isPermitFeeUsed(const PermitFee &fee);
// What the selection of permit fee lines pays for, as a refusal names it:
// its purpose, its action, or "a permit".
QString permitFeeName(const PermitFee &fee);

// The fitness fee of a vehicle (FITNESS_FEE: RECP_NO, F_REG_NO), the
// fitness line (ACCOUNT purpose kNewVehicleFitness) of a receipt that holds
// the vehicle's new registration or, when this office holds no such line,
// the one paid at another office (OTH_OFF_PAYMENT with purpose 0), used like
// useFee.
constexpr int kNewVehicleFitness = 11;
void useFitnessFee(const QString &receipt, const QString &vehicle);
// True when a line of the vehicle under the receipt is used, in any of
// those tables: the fee its test was entered under (another office's
// payment under the same number used, this office's line beside it not).
bool isFitnessFeeUsed(const QString &receipt, const QString &vehicle);
// A decided test has used its fee, whichever program stored it: unless the
// fee its entry used is marked used already (isFitnessFeeUsed), the line
// useFitnessFee would use is marked used; nothing happens when the receipt
// holds no such line of the vehicle.
void settleFitnessFee(const QString &receipt, const QString &vehicle);

// "Receipt R1 holds no unused fee for Change of Address of KA01AB1234."
QString refusal(const QString &receipt, const QString &what, const QString &vehicle);
// What a purpose pays for, as the transaction master (or the fee schedule)
// names it; "purpose N" when neither does.
QString purposeName(int purCd);

} // namespace FeeUse
