#pragma once

#include <QString>
#include <QStringList>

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

// An id as a list or a printout shows it: the stored id with every blank at
// its ends shown as "␣" and every character that cannot be seen as its code
// ("<U+200B>"), so that twins kept from before (" CASHIER" and "CASHIER ")
// are told apart on sight. Lists keep the stored id itself beside it and
// pass that on, never this text.
QString shown(const QString &id);

// The stored id that a given one names: the id itself when a user holds it
// exactly (a twin kept from before keeps its own id), else the one user whose
// key it shares, twins aside; empty when there is none. Read on the shared
// connection, or on the one given.
QString stored(const QString &given);
QString stored(db::Connection &connection, const QString &given);

// Whether the user-id boxes (the login's and the administrators') take the
// character typed: not a blank, the hyphen or the signs # & ' + ` : ; < = > ? @.
bool boxTakes(char32_t c);
// Why an id cannot be typed at the login as it stands (a blank, a sign the
// box refuses, a character that cannot be seen, a letter in a form a keyboard
// does not type), or an empty text when it can.
QString typingRefusal(const QString &id);
// The text that, typed at the login, logs in as the stored user: the id
// itself, or for the user that keeps the key a form of it the box takes
// (" CASHIER" by "CASHIER"); empty when no typed text reaches the user.
QString loginTyped(db::Connection &connection, const QString &storedId);

// The users an upgrade keeps whose login is not plain, for its log: a line
// per group of ids that are one id to the program (twins), telling for each
// user, as shown (blanks made visible), the text it logs in by, or that it
// cannot be typed at the login and what the administrator does for it; and
// a line for the other users that cannot be typed there. Empty when every
// user logs in by its own id and no id has a twin.
QStringList keptUsersReport(db::Connection &connection);

// The stored ids whose stored key is not the key the program gives them (an
// office whose upgrade scripts were run by hand, without the program's step
// that writes the keys): looked up by another form of the id, such a user is
// not found, and a second user of the same id is not refused.
QStringList staleKeys(db::Connection &connection);
// The start-up's question about them, naming the fix; and its refusal.
QString staleKeysQuestion(const QStringList &ids);
QString staleKeysRefusal();
// Writes those keys, in the caller's transaction, keeping every user: of a
// group of ids that the keys now make one, all but one are marked as twins
// (the same choice the upgrade makes: an id without blanks at its ends
// before one with them, then in id order). Answers the office's
// keptUsersReport when it marked any, else nothing.
QStringList writeStaleKeys(db::Connection &connection);

} // namespace UserId
