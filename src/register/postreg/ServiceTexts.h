#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The stored texts of the post-registration services: the pending text of
// each two-stage service (its entered values in the writer's order, joined as
// PendingText joins them) read back by position, and the period arithmetic
// of the changes that close an earlier period.
namespace ServiceTexts {

// The number of values each service keeps in its pending text.
inline constexpr int kNocFields = 8;
inline constexpr int kRenewalFields = 3;
inline constexpr int kConversionFields = 4;
inline constexpr int kTransferFields = 19;
inline constexpr int kAddressFields = 8;
inline constexpr int kDuplicateFields = 5;

// Where the approval of a service stores each value of its entry: the value
// at `field` of the pending text goes into `column` of `table` (a number
// column takes it as a number). The services' approvals read their values by
// these places (fieldOf), and whoever asks what a waiting entry names (the
// codes of its masters) reads them here too. A value the approval derives
// something else from, or keeps no further, stands in no column.
struct Field
{
    int field;
    const char *table;
    const char *column;
    bool number = false;
};
// The purposes of the services whose values wait as a pending text of fixed
// fields (the hypothecations' values are items, see clsHypth), and their fields.
inline constexpr int kAlterationPurpose = 55;
const QList<int> &fixedFieldPurposes();
const QList<Field> &fieldsOf(int purCd);
// The number of fields of the purpose's text; 0 for a text whose trailing
// fields may be left out (a conversion's particulars).
int fieldCount(int purCd);
// The values of a stored text of the purpose by position: a text whose
// leading values were empty holds fewer fields (see PendingText::join),
// the empty ones standing first.
QStringList fieldsOfText(int purCd, const QString &desp);
// The position of the value the purpose's approval stores in table.column;
// throws db::DbError when its text holds none.
int fieldOf(int purCd, const char *table, const char *column);
// The value at that position (empty when the text is shorter).
QString valueOf(int purCd, const QStringList &values, const char *table, const char *column);

// The text of a service's values; no value when one of them contains the
// field separator.
std::optional<QString> pack(const QStringList &values);
// The values of a stored text when it holds exactly count fields; no value
// otherwise (an entry of an earlier version, or one whose leading value was
// empty, which shifted every position).
std::optional<QStringList> unpack(const QString &desp, int count);

// The refusal of an entry whose value contains the field separator.
QString separatorRefusal();

// A vehicle class in the signed-number text form of the conversion's first
// field: " 51" (a blank for the sign of a positive number), "-3".
QString classField(int vhClass);

// The last day of an earlier period: the day before the new period starts,
// but never before the earlier period's own start. No value when either text
// is not a date.
std::optional<QDate> periodEnd(const QString &newStart, const QString &earlierFrom);

// The failure of a writer given fewer values than it reads ("Subscript out
// of range"), or "" when there are enough.
QString tooFew(const QStringList &values, qsizetype count);

} // namespace ServiceTexts
