#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The entered values of a transaction awaiting approval (TEMP_APROVE.DESP):
// fields joined by "#@#", items of a list field joined by "><". The text keeps
// the stored rows' form: a separator goes before a value only when the text
// built so far is not empty, so an empty leading field shifts the positions
// (writers whose first field is mandatory keep every position).
namespace PendingText {

inline const QString kFieldSeparator = QStringLiteral("#@#");
inline const QString kItemSeparator = QStringLiteral("><");

// Joins the fields; no value when a field would not be read back at its
// position: it holds the field separator, or begins or ends with a part of it
// that runs into the separator beside it ("12 MAIN ROAD #@" then "#@#").
std::optional<QString> join(const QStringList &fields);
// The parts of one item of a list field joined by the item separator; no
// value when a part holds the item separator or the item, as a field, would
// not be read back (see join).
std::optional<QString> joinItem(const QStringList &parts);
// True when no item has more than `parts` parts: one that has holds the item
// separator inside a value, and its values would be read into the wrong columns.
bool itemsFit(const QStringList &items, qsizetype parts);
// The refusal of an entry whose value holds a separator (or, for the field
// separator, begins or ends with a part of it).
QString separatorRefusal(const QString &separator = kFieldSeparator);
// The fields of a stored text, by position.
QStringList split(const QString &desp);

// A permit's waiting transaction (a renewal, the replacement of its vehicle,
// a variation) keeps its values joined by ";" instead, as the permit
// transactions build and read them.
inline const QChar kPermitSeparator = QLatin1Char(';');
QStringList splitPermitValues(const QString &desp);
// The parts of one item of a list field; an item with fewer parts than needed
// throws db::DbError, failing the writer that reads it.
QStringList itemParts(const QString &item, qsizetype needed);

} // namespace PendingText
