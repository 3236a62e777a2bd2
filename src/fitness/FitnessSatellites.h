#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct FitnessInspection;

// The axle, gas-kit and trailer rows that travel with an inspection. They live
// in twins of one layout each (pending, live, history); these write one set.
namespace FitnessSatellites {

struct Tables
{
    QString axle;
    QString retrofitting;
    QString trailer;
};
extern const Tables kPending;
extern const Tables kLive;

// Positions in a kit array of KIT_SRNO, KIT_TYPE, KIT_MANUF, WORKSHOP, CYL_SRNO,
// INSTALL_DT, APPROVAL_NO, APPROVAL_DT, LIC_NO, PUCC_NORMS.
using KitOrder = std::array<int, 10>;
// The inspection screen's order.
inline constexpr KitOrder kInspectionKitOrder = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// Replaces the vehicle's rows in the given set from the inspection: a kind
// found, or a kind written anew, is deleted first (the found-flags were read
// before the transaction); an axle row when any axle text is filled, a kit row
// when any of its first eight texts is, one row per trailer item. Throws
// db::DbError when an array or a trailer item is short.
void write(const Tables &tables, const FitnessInspection &inspection);

// True when any of the kit's first eight texts is filled (the licence number
// and the norms alone make no kit).
bool hasKit(const QStringList &kit);
// Inserts one axle row: tyre texts and the leading numbers of the weight texts.
void insertAxle(const QString &table, const QString &regNo, const QStringList &tyres,
                const QStringList &weights);
// Inserts one kit row from a 10-text kit array read in the given order.
void insertKit(const QString &table, const QString &regNo, const QStringList &kit, const KitOrder &order,
               const QString &user, const QString &opDate);
// Moves a vehicle's rows from one twin to another (whole rows).
void moveRows(const QString &from, const QString &to, const QString &regNo);
// The approval's move: live rows to history (trailers keep none), pending rows to live.
void approvePending(const QString &regNo);
// Throws db::DbError ("Subscript out of range") when list has fewer than size texts.
void requireSize(const QStringList &list, int size);

} // namespace FitnessSatellites
