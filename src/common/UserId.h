#pragma once

#include <QString>

namespace db {
class Connection;
}

// A user id is one user whatever form it is typed in: with a blank before or
// after it, in another letter case, with a letter written in another of its
// Unicode forms (a decomposed "É", the Kelvin sign for "K", "ẞ" for "ss",
// full-width letters). Every place that compares user ids (the login, the
// administrators' lists, the permissions, the booked user, the change of
// password, the cash counters) goes through the key made here, and the office
// stores it with each user (USERS.FOLDED_ID) under a unique index.
namespace UserId {

// The key of an id: trimmed, in its compatibility normal form (NFKC), with
// every letter case-folded in full ("ß" and "ẞ" fold to "ss", the Kelvin sign
// to "k"), and normalised again.
QString key(const QString &id);

// The id a new user is stored under: the id as given, in its normal form.
QString storedForm(const QString &id);

// Why a new user may not be given this id, or an empty text when it may: an
// id is typed without blanks or invisible characters (the user-administration
// screen lets none be typed, so one can only come from elsewhere, and the
// login trims what is typed), and it fits its columns as stored
// (USERS.USER_ID, and the key in USERS.FOLDED_ID).
QString newIdRefusal(const QString &id);

// The stored id that a given one names: the id itself when a user holds it
// exactly (a twin kept from before keeps its own id), else the one user whose
// key it shares, twins aside; empty when there is none.
QString stored(const QString &given);

// Writes the key of every user (the upgrade, when the key's form changes).
// The twins are marked afterwards by the script that builds the index again.
void storeKeys(db::Connection &connection);

} // namespace UserId
