#pragma once

#include "register/fees/clsRegistrationFees.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The vehicles of the demo office as their papers give them, and the roads
// by which each enters the register: through the registration writers, on
// the day and at the desk where the office would have stored it, so that the
// register holds exactly what those writers store.
namespace DemoVehicles {

struct Insurance
{
    QString company; // two-letter insurer code; empty: no cover on record
    int type = 0;
    QDate from;
    QDate upto;
    QString coverNote;
};

// An agreement the vehicle is financed under and the receipt of its fee.
struct Financier
{
    QString kind; // HT hypothecation, LA lease agreement, HP hire purchase
    QString name;
    QStringList address; // as the screen's financier boxes hold it: address, city, PIN code
    QDate from;
    QString receipt;
};

struct Vehicle
{
    QString number;
    QDate registered;
    QString owner;
    QString father;
    QStringList address;   // two lines, city, pincode
    QStringList permanent; // the same; empty: none on record
    int ownerCode = 1;
    int ownerSerial = 1;
    QString regnType = QStringLiteral("N");
    int vhClass = 0;
    QString category; // as the class's categories list it
    int maker = 0;
    QString model;
    int cylinders = 0;
    QString hp;
    int seats = 0;
    int standees = 0;
    double unladen = 0;
    double laden = 0;
    int fuel = 0;
    QString chassis;
    QString engine;
    QString body;
    QString colour;
    int madeMonth = 0;
    int madeYear = 0;
    QDate fitUpto; // as a backlog entry types it; a new vehicle gets the one its fee gives
    int dealer = 0;
    QString taxOption;
    QString addlTaxOption = QStringLiteral("N");
    // The road tax a backlog entry types as paid before the office kept its
    // register here ("Tax Paid Upto Date" and its receipt); none when invalid.
    QDate taxPaidUpto;
    QString taxReceipt;
    QString pvtCom;
    double saleAmount = 0;
    QDate purchased;
    QString wheelbase;
    QString cc;
    QString ac = QStringLiteral("N");
    QString audio = QStringLiteral("N");
    QString video = QStringLiteral("N");
    int norms = 0;
    QString reportOffice;
    QString mobile;
    Insurance insurance;
    QList<Financier> financiers;
};

// The demo office's vehicles, dated from the day it is made.
QList<Vehicle> catalogue(const QDate &made);
// Describes the catalogue once the day the office is made is known.
void describe(const QDate &made);
// One of the described vehicles, by its registration number (or the number
// it waits under before that).
const Vehicle &vehicle(const QString &number);

// A vehicle registered before the office kept its register here, or bearing
// a number no series of this office gives: the clerk's backlog entry and the
// officer's approval, on its registration day.
void enterBacklog(const Vehicle &v);

// The road of a new vehicle, a step each.
using FeeLines = QList<std::array<int, 3>>; // purpose, fee, fine

// A choice number booked in advance at the counter under its own receipt.
void bookChoiceNumber(const QString &number, const QString &receipt, const QDate &on);
// A new non-transport vehicle's inspection, passed, under the number it
// waits under until its fee is paid.
void inspect(const Vehicle &v, const QString &key, const QDate &on);
// A new transport vehicle's fitness test, passed, entered by the clerk under
// the number it waits under until its fee is paid (the fee approves it).
void inspectNewTransport(const Vehicle &v, const QString &key, const QDate &on);
// How the number a new vehicle waits under came: from its inspection, or
// as its choice number, booked in advance or bought with its fees (its line
// of purpose 60).
enum class Number { OfInspection, ChoiceBooked, ChoiceBoughtWithFee };
// The cashier's fee save of a new vehicle under the number it waits under:
// the heads of the purposes given, priced as "Fee - New Vehicles" prices
// them (the schedule's fee of the class; the sets fitted by the month), with
// the service fee; paid in cash or by the one instrument given (its amount
// left empty: it is made out for the receipt's total).
void takeNewVehicleFee(const Vehicle &v, const QString &number, Number kind, const QString &receipt,
                       const QDate &on, const QList<int> &purposes,
                       const clsRegistrationFees::DraftDtls &instrument = {});
// The clerk's entry of the owner and the vehicle against the fee receipt.
void enterNewOwner(const Vehicle &v, const QString &number, const QString &receipt, const QDate &on);
// The officer's approval, which must allot the vehicle's own number.
void approveNewRegistration(const Vehicle &v, const QString &number, const QString &receipt, const QDate &on);

// A registered vehicle's fitness test against its fee receipt, passed with
// the validity the inspection screen gives it, entered by the clerk;
// decided by the officer when a decision day is given.
void testFitness(const Vehicle &v, const QString &receipt, const QDate &tested, const QDate &decided = {});

// A vehicle bound for another state: its fees take the next temporary
// number, the clerk enters it and the officer approves it, on one day.
void registerProvisionally(const QString &receipt, const QDate &on, const FeeLines &lines);

// A change of address against its fee receipt: entered by the clerk,
// approved by the officer, the new address taking effect on the day given.
void changeAddress(const QString &number, const QString &receipt, const QDate &on, const QStringList &address,
                   const QDate &effective, const QDate &previousFrom);

// A financing agreement of the vehicle ended, against the fee receipt of
// its termination: entered by the clerk, approved by the officer.
void endFinance(const Vehicle &v, const Financier &agreement, const QString &receipt, const QDate &on,
                const QDate &upto);

// The vehicle's cover renewed at the insurance desk; the cover it replaces
// goes to its history.
void renewInsurance(const QString &number, const QDate &on, const Insurance &cover);

} // namespace DemoVehicles
