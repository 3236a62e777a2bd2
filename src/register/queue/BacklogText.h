#pragma once

#include "register/clsRegistration.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

// The backlog entry text (TEMP_APROVE.DESP of purpose 999): every value of an
// already registered vehicle's owner record, queued for approval by its
// registration number. Fields joined by "#@#", each at a fixed position (an
// empty first field leaves the text beginning with the separator): the 65
// owner values (value 52 holds the typed name of a reporting office chosen as
// "OTHERS"), the registration date, the retrofitting kit (10), ex-army (3),
// import (5), replacement (5), provisional registration elsewhere (12), other
// state (16), axle tyres (4) and weights (4), commercial details (6),
// insurance (5); then the number of financier items and the items, the number
// of trailer items and the items ("><"-joined each).
//
// The same record is what the owner-details save writes (a new
// registration's entry, a backlog approval, an administrator's correction):
// the columns below are where it writes each value, so that the save and
// whoever reads a waiting entry's values (the codes it names) read one layout.
namespace BacklogText {

inline constexpr int kFixedFields = 136;
// The reporting office chosen from the list (owner value 61) and, when that
// is "OTHERS", the office's typed name, kept in the first of the owner values
// no field uses (52), so that the entry comes back whole.
inline constexpr int kReportOffice = 61;
inline constexpr int kOtherOffice = 52;
inline const QString kOtherOffices = QStringLiteral("OTHERS");

// How a value is stored in its column: as typed; a whole number (16-bit) or
// a decimal, a text that is no number failing the save; a date (NULL when it
// is none); a number or NULL when empty, a text that is no number failing the
// save; the leading number of the text (0 when none).
enum class Form { Text, Whole, Decimal, Date, Number, Value };

// A value of the record (by its index in its list) and the column it fills.
struct Column
{
    int element;
    const char *table;
    const char *column;
    Form form = Form::Text;
};

using Record = clsRegistration::OwnerDetails;
// A fixed block of the record after the registration date: its list, its
// size and the columns its values fill.
struct Block
{
    QStringList Record::*member;
    int size;
    QList<Column> columns;
};

// The owner values (strOwnerDtl) and the OWNER columns they fill, in the
// register's column order: 0 to 37 are O_NAME .. LASER_CODE, 38 onwards
// follow DEAL_CD and OP_DT.
const QList<Column> &ownerColumns();
// Whether the text of an owner value (by its index in strOwnerDtl, or by
// its OWNER column) is a number the register keeps none of: a whole or
// decimal number reading 0 is stored as NULL, as an empty box is.
bool storesNone(int element, const QString &text);
bool storesNone(QStringView column, const QString &text);
// The blocks, in the order of the text.
const QList<Block> &blocks();
const Block &blockOf(QStringList Record::*member);
// The parts of a financier item (HYPTH) and of a trailer item (TRAILER).
const QList<Column> &financierColumns();
const QList<Column> &trailerColumns();

// The columns of a table that a block (or an item's parts) fills, in order,
// and the values in their forms; a value that is no number where a number
// is stored throws db::DbError.
QStringList columnsOf(const QList<Column> &columns, const QString &table);
QVariantList valuesOf(const QList<Column> &columns, const QString &table, const QStringList &values);
QVariant stored(const QString &text, Form form);

// A value of a stored record and the column of the office it fills.
struct Value
{
    QString table;
    QString column;
    QString value;
};
// Every value of the record, the owner values, the blocks and the items,
// each with its column.
QList<Value> valuesOf(const Record &record);

// The text of an owner record; no value when a value would not be read back
// at its position (see PendingText::join).
std::optional<QString> build(const clsRegistration::OwnerDetails &record);
// The owner record of a stored text (arrays, registration date, the two
// lists and the typed reporting office; the other members stay empty); no value when the text has not the
// number of fields its counts announce.
std::optional<clsRegistration::OwnerDetails> parse(const QString &text);
// A stored text with each value passed through mend (given the table and
// column the value fills and the value, answering the value to keep): the
// text built again from the record parsed; none for a text parse does not
// read, or one build cannot write back.
std::optional<QString>
mended(const QString &text,
       const std::function<QString(const QString &table, const QString &column, const QString &value)> &mend);

} // namespace BacklogText
