#pragma once

#include "BenchDb.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>

namespace bench {

// Makes this process a workstation of the office: the shared connection
// opened from the office's connection string as the program opens it, the
// office codes read, the services the program installs at start-up, and
// every message box answered by script (a refusal is read, never shown).
void openWorkstation(const QString &officePath);
void closeWorkstation();

// A vehicle of the register as the counters meet it.
struct VehicleSample
{
    QString regnNo;
    QString chassisNo;
    int vhClass = 0;
    bool transport = false;
    QString taxMode;
    int seat = 0;
    int standing = 0;
    qint64 ladenWt = 0;
    qint64 unladenWt = 0;
    qint64 saleAmt = 0;
    double cc = 0;
    bool audio = false;       // audio fitted
    QString regnDate;         // ISO
    QString paidUpto;         // ISO: the last day the road tax is cleared to
    bool surrendered = false; // its certificate surrendered: only its release fee is taken
};

// Samples drawn from the office through the bench's own connection, outside
// every timing. The vehicles of the office the bench started from (the demo
// office's, entered by hand and through the screens, unlike the bench's own)
// come first, in register order, and then vehicles drawn at random: at any
// size an action meets each of them, not only where they are a large share
// of a small register.
class Samples
{
public:
    Samples(RawDb &db, quint64 seed);

    // The next action meets the starting office's vehicles again.
    void startOver() { m_next = 1; }
    VehicleSample vehicle();
    // A registered vehicle of a class for which pred holds.
    VehicleSample vehicleWhere(const std::function<bool(const VehicleSample &)> &pred);
    // A new registration waiting for approval: receipt and provisional number;
    // of the slice slot % slices when slices > 1, among the queue's rows up to
    // lastRow when it is not negative. False when none is left.
    bool pendingRegistration(QString &receipt, QString &number, int slot = 0, int slices = 1,
                             qint64 lastRow = -1);
    // The provisional number of the new registration the receipt paid for,
    // while it waits for approval. False when it does not wait.
    bool waitingRegistration(const QString &receipt, QString &number);
    // A periodic tax receipt paid by an instrument, with its day (ISO), other
    // than apartFrom and the receipts one of its instruments paid (its
    // cancellation takes those with it). False when the office holds none.
    bool instrumentTaxReceipt(QString &receipt, QString &day, const QString &apartFrom = {});
    // A receipt of a fitness fee, and of a payment made at another office.
    // Empty when the office holds none.
    QString fitnessReceipt();
    QString otherOfficeReceipt();
    // Another office's number of a payment recorded here, spelled otherwise
    // than it was recorded ("OR00000012" as "or/12"). Empty when the office
    // holds none.
    QString otherOfficeNumber();
    qint64 uniform(qint64 n) { return n <= 0 ? 0 : qint64(m_random() % quint64(n)); }

private:
    bool load(qint64 rowid, VehicleSample &v);
    // The first column of the first row the statement finds from a row drawn
    // at random among the table's rows (bound to its one placeholder), or from
    // the first row; empty when it finds none.
    QString firstFrom(const std::string &sql, qint64 rows);

    RawDb &m_db;
    std::mt19937_64 m_random;
    qint64 m_owners;
    qint64 m_starting; // the register's rows up to the bench's first vehicle
    qint64 m_next = 1;
    qint64 m_taxPaid;
    qint64 m_fitness;
    qint64 m_otherOffice;
    RawStatement m_owner;
    RawStatement m_paidUpto;
    RawStatement m_surrendered;
};

// The counter actions through the program's own data classes. Each answers
// an empty text when done, or what went wrong (the writer's own status text,
// or a refusal the screen would show). The receipt or number a writer issued
// is left in issued().
class Counter
{
public:
    // desk: the workstation's place, 0 for the timed run and 1 on for the
    // workstations of the load (at most 999); a process replacing a killed
    // one takes its place.
    explicit Counter(QString cashier, int desk = 0);
    ~Counter();

    const QString &cashier() const { return m_cashier; }
    const QString &issued() const { return m_issued; }

    QString lookupByNumber(const VehicleSample &v);
    QString lookupByChassis(const VehicleSample &v);
    QString transactionAllowed(const VehicleSample &v);
    QString feePosting(const VehicleSample &v, bool byDraft);
    QString newVehicleSave(int vhClass, const QString &chassisNo);
    // The clerk's entry of the owner and vehicle details of a new vehicle
    // whose fee the receipt took (newVehicleSave): it enters the registration
    // in the approval queue. The workstation's cashier enters it.
    QString registrationEntry(const QString &receipt);
    QString taxAmount(const VehicleSample &v, const QString &situation);
    // What the road tax counter's look-up of a vehicle hands to its Save:
    // the lines it asks, the assessment request they were priced by and the
    // tax state it read. The vehicle's periods from the day after its road
    // tax is cleared to, in its own mode, priced as the counter prices them
    // (roadtax::duesNow); a vehicle the counter would ask nothing of that way
    // (never cleared, on a one-time or life-time tax, a balance open, nothing
    // priced) is asked its next quarter at 2500, priced by nothing.
    struct TaxLookUp
    {
        QStringList lines;
        QString pricedBy;
        QString taxState;
    };
    TaxLookUp taxLookUp(const VehicleSample &v);
    // The save of the road tax counter, as the screen saves what its look-up
    // found (seen; looked up now when none is given): the collection's
    // writer judges its lines by the rules in force inside its transaction.
    QString taxCollection(const VehicleSample &v, bool byCheque, const std::optional<TaxLookUp> &seen = {});
    QString approval(const QString &receipt, const QString &number);
    QString approvalList();
    QString refreshTick();
    QString dayTotals();
    QString startUp(const QString &officePath);
    QString pendingReceipts();
    QString taxReceiptCancellation(const QString &receipt, const QString &day);
    QString fitnessByReceipt(const QString &receipt);
    QString otherOfficeByReceipt(const QString &receipt);
    // The payments of another office's number as people mean it, held and
    // cancelled, as the counter reads them before it records the number.
    QString otherOfficeByNumber(const QString &number);
    QString audioVideoFee(const VehicleSample &v);
    QString pendingOfVehicle(const VehicleSample &v);

private:
    QString instrumentNumber();

    struct Classes;
    QString m_cashier;
    int m_desk;
    qint64 m_lastInstrument = -1; // not yet read
    QString m_issued;
    std::unique_ptr<Classes> m_classes;
};

// The tax computations timed, one per situation a counter meets.
QStringList taxSituations();
bool fitsSituation(const QString &situation, const VehicleSample &v);

} // namespace bench
