/*
 * Converts an owner record to one delimited text and back, and ties the values in it to database
 * columns. The column tables (ownerColumns, blocks, financierColumns, trailerColumns) are built
 * once on first use and shared by reference. build and parse both walk the owner values, the
 * registration date, blocks() in list order and then the two counted lists, so a position means
 * the same in both directions. mended runs parse, rewrites the values that have a column, and
 * hands the result to build. On the saving side, columnsOf and valuesOf pick one table's columns
 * and convert their texts through stored.
 */
#include "register/queue/BacklogText.h"

#include "register/queue/PendingText.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Separators.h"

#include <algorithm>

namespace BacklogText {

// The list has 53 entries: values 0 to 51 and 61. Values 52 to 60 and 62 to 64 have no column
// here, so code that walks this list (valuesOf, mended, storesNone) passes them by, while build
// and parse still carry them in the text.
const QList<Column> &ownerColumns()
{
    static const QList<Column> columns = [] {
        struct Owner
        {
            int element;
            const char *column;
            Form form;
        };
        static constexpr Owner kOwner[] = {
            {0, "O_NAME", Form::Text},         {1, "F_NAME", Form::Text},
            {2, "ADD1", Form::Text},           {3, "ADD2", Form::Text},
            {4, "CITY", Form::Text},           {5, "PINCODE", Form::Text},
            {6, "PADD1", Form::Text},          {7, "PADD2", Form::Text},
            {8, "PCITY", Form::Text},          {9, "PPINCODE", Form::Text},
            {10, "OWNER_CD", Form::Whole},     {11, "OWNER_SR", Form::Whole},
            {12, "REGN_TYPE", Form::Text},     {13, "VH_CLASS", Form::Whole},
            {14, "MAKER", Form::Whole},        {15, "MAKER_MODEL", Form::Text},
            {16, "NO_CYL", Form::Whole},       {17, "HP", Form::Text},
            {18, "SEAT_CAP", Form::Whole},     {19, "STAND_CAP", Form::Whole},
            {20, "UNLD_WT", Form::Decimal},    {21, "LD_WT", Form::Decimal},
            {22, "FUEL", Form::Whole},         {23, "CHASI_NO", Form::Text},
            {24, "ENG_NO", Form::Text},        {25, "BODY_TP", Form::Text},
            {26, "COLOR", Form::Text},         {27, "MANU_MON", Form::Whole},
            {28, "MANU_YR", Form::Whole},      {29, "FIT_DT", Form::Date},
            {30, "DEALER_CD", Form::Whole},    {31, "HYPO_CD", Form::Text},
            {32, "TAX_OPT", Form::Text},       {33, "ATAX_OPT", Form::Text},
            {34, "PVT_COM", Form::Text},       {35, "PAN_NO", Form::Text},
            {36, "SALE_AMT", Form::Decimal},   {37, "LASER_CODE", Form::Text},
            {38, "ARTO", Form::Whole},         {39, "PURCHASE_DT", Form::Date},
            {40, "WHEELBASE", Form::Text},     {41, "CUBIC_CAP", Form::Text},
            {42, "FLOOR_AREA", Form::Decimal}, {43, "HEIGHT", Form::Whole},
            {44, "LENGTH", Form::Whole},       {45, "WIDTH", Form::Whole},
            {46, "AC_FITTED", Form::Text},     {47, "AUDIO_FITTED", Form::Text},
            {48, "VIDEO_FITTED", Form::Text},  {49, "VCH_CATG", Form::Text},
            {50, "GARAGE_ADD", Form::Text},    {51, "NORMS", Form::Whole},
            {61, "REPORT_RTO", Form::Text},
        };
        QList<Column> all;
        // The table name is the same for the whole list, so it is added here rather than repeated
        // in each row.
        for (const Owner &o : kOwner)
            all.append({o.element, "OWNER", o.column, o.form});
        return all;
    }();
    return columns;
}

// The order of this list is the order of the text: moving, adding or resizing a block makes texts
// already stored read at the wrong positions. Each size equals its number of columns, and the
// sizes add up to 70; with 65 owner values and the registration date that gives kFixedFields, 136.
// A block need not match one table: strOtherStateData fills four, while strAxleTyre and strAxleWt
// both fill AXLE, so a full AXLE row needs the values of both.
const QList<Block> &blocks()
{
    static const QList<Block> all = {
        {&Record::strRetrofittingDtl,
         10,
         {{0, "RETROFITTING_DTL", "KIT_SRNO"},
          {1, "RETROFITTING_DTL", "KIT_TYPE"},
          {2, "RETROFITTING_DTL", "KIT_MANUF"},
          {3, "RETROFITTING_DTL", "WORKSHOP"},
          {4, "RETROFITTING_DTL", "LIC_NO"},
          {5, "RETROFITTING_DTL", "CYL_SRNO"},
          {6, "RETROFITTING_DTL", "INSTALL_DT", Form::Date},
          {7, "RETROFITTING_DTL", "PUCC_NORMS"},
          {8, "RETROFITTING_DTL", "APPROVAL_NO"},
          {9, "RETROFITTING_DTL", "APPROVAL_DT", Form::Date}}},
        {&Record::strExArmyData,
         3,
         {{0, "EX_ARMY_VEH", "VOUCHER_NO"},
          {1, "EX_ARMY_VEH", "VOUCH_DT", Form::Date},
          {2, "EX_ARMY_VEH", "PLACE"}}},
        {&Record::strImpVehData,
         5,
         {{0, "IMPORT_VEH", "CONTRY_CODE", Form::Number},
          {1, "IMPORT_VEH", "DEALER"},
          {2, "IMPORT_VEH", "PLACE"},
          {3, "IMPORT_VEH", "FOREIGN_REGNO"},
          {4, "IMPORT_VEH", "MANU_YEAR", Form::Number}}},
        {&Record::strRplData,
         5,
         {{0, "VEH_CONVERSION", "OLD_REGN_NO"},
          {1, "VEH_CONVERSION", "CONV_DT", Form::Date},
          {2, "VEH_CONVERSION", "PERM_REF_NO"},
          {3, "VEH_CONVERSION", "PERM_DT", Form::Date},
          {4, "VEH_CONVERSION", "PERM_BY"}}},
        {&Record::strTmpRgnData,
         12,
         {{0, "TMP_REGN_DTL", "REGN_AUTH"},
          {1, "TMP_REGN_DTL", "ADD1"},
          {2, "TMP_REGN_DTL", "ADD2"},
          {3, "TMP_REGN_DTL", "ADD3"},
          {4, "TMP_REGN_DTL", "STCODE"},
          {5, "TMP_REGN_DTL", "TMP_REGN_NO"},
          {6, "TMP_REGN_DTL", "TMP_REGN_DT", Form::Date},
          {7, "TMP_REGN_DTL", "DEALER"},
          {8, "TMP_REGN_DTL", "DADD1"},
          {9, "TMP_REGN_DTL", "DADD2"},
          {10, "TMP_REGN_DTL", "DADD3"},
          {11, "TMP_REGN_DTL", "TMP_REGN_VALID", Form::Date}}},
        // A vehicle from another state: its record there, and for a backlog
        // entry the certificate it came with, its tax cleared there and a
        // surrender.
        {&Record::strOtherStateData,
         16,
         {{0, "OTHER_STAT_VEH", "OLD_REGN_NO"},
          {1, "OTHER_STAT_VEH", "ENTRY_DT", Form::Date},
          {2, "OTHER_STAT_VEH", "OLD_RGST_AUTH"},
          {3, "OTHER_STAT_VEH", "OLD_STATE"},
          {4, "OTHER_STAT_VEH", "NOC_NO"},
          {5, "OTHER_STAT_VEH", "NOC_DT", Form::Date},
          {6, "OTHER_STAT_VEH", "NCRB_REF"},
          {7, "OTHER_STAT_VEH", "CONFIRM_REF"},
          {8, "NOC", "NOC_NO"},
          {9, "NOC", "NOC_DAT", Form::Date},
          {10, "NOC", "RTO_TO"},
          {11, "NOC", "STAT_TO"},
          {12, "TAX_CLEAR", "CLEAR_TO", Form::Date},
          {13, "TAX_CLEAR", "TCR_NO"},
          {14, "TAX_CLEAR", "ISS_DT", Form::Date},
          {15, "RC_SURR", "SURR_DT", Form::Date}}},
        {&Record::strAxleTyre,
         4,
         {{0, "AXLE", "ATYRE_FAXLE"},
          {1, "AXLE", "ATYRE_RAXLE"},
          {2, "AXLE", "ATYRE_OAXLE"},
          {3, "AXLE", "ATYRE_TAXLE"}}},
        {&Record::strAxleWt,
         4,
         {{0, "AXLE", "WEIGHT_FAXLE", Form::Value},
          {1, "AXLE", "WEIGHT_RAXLE", Form::Value},
          {2, "AXLE", "WEIGHT_OAXLE", Form::Value},
          {3, "AXLE", "WEIGHT_TAXLE", Form::Value}}},
        {&Record::strComVehOtherData,
         6,
         {{0, "COMVEH", "OWNER_CTG"},
          {1, "COMVEH", "INCOME", Form::Number},
          {2, "COMVEH", "TELE_NO"},
          {3, "COMVEH", "QUALF", Form::Number},
          {4, "COMVEH", "AXLE"},
          {5, "SIDE_TRAILER", "LINK_REGN_NO"}}},
        {&Record::strInsData,
         5,
         {{0, "VEHINS", "CO_CD"},
          {1, "VEHINS", "INS_TY", Form::Number},
          {2, "VEHINS", "INS_FR", Form::Date},
          {3, "VEHINS", "INS_TO", Form::Date},
          {4, "VEHINS", "CN_NO"}}},
    };
    return all;
}

// Finds a block by the record member it describes. The reference points into the static list and
// so stays valid after the call. A member that is no fixed block, such as colHP, throws instead of
// giving an empty block.
const Block &blockOf(QStringList Record::*member)
{
    for (const Block &block : blocks())
        if (block.member == member)
            return block;
    throw db::DbError(QStringLiteral("The owner record has no such block."));
}

// The element here is the index of a part within one item of colHP, once that item is split at
// PendingText::kItemSeparator, not an index into the record's own lists.
const QList<Column> &financierColumns()
{
    static const QList<Column> columns = {
        {0, "HYPTH", "HP_TYPE"}, {1, "HYPTH", "FNCR_NM"}, {2, "HYPTH", "FN_AD1"},
        {3, "HYPTH", "FN_AD2"},  {4, "HYPTH", "FN_AD3"},  {5, "HYPTH", "H_FRDT", Form::Date},
        {6, "HYPTH", "RCPT_NO"},
    };
    return columns;
}

// Indexes the parts of one item of colTrlr. UL_WT and LD_WT are kept as typed here, whereas the
// OWNER columns UNLD_WT and LD_WT are decimals that refuse a text that is no number.
const QList<Column> &trailerColumns()
{
    static const QList<Column> columns = {
        {0, "TRAILER", "UL_WT"},
        {1, "TRAILER", "LD_WT"},
        {2, "TRAILER", "BD_TYPE"},
        {3, "TRAILER", "CHASI_NO"},
        {4, "TRAILER", "ATYRE_FAXLE"},
        {5, "TRAILER", "ATYRE_RAXLE"},
        {6, "TRAILER", "ATYRE_OAXLE"},
        {7, "TRAILER", "ATYRE_TAXLE"},
        {8, "TRAILER", "WEIGHT_FAXLE", Form::Value},
        {9, "TRAILER", "WEIGHT_RAXLE", Form::Value},
        {10, "TRAILER", "WEIGHT_OAXLE", Form::Value},
        {11, "TRAILER", "WEIGHT_TAXLE", Form::Value},
    };
    return columns;
}

namespace {

bool readsNone(const Column *column, const QString &text)
{
    if (column == nullptr || (column->form != Form::Whole && column->form != Form::Decimal))
        return false;
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok && number == 0.0;
}

} // namespace

bool storesNone(int element, const QString &text)
{
    const QList<Column> &columns = ownerColumns();
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [element](const Column &c) { return c.element == element; });
    return readsNone(found == columns.end() ? nullptr : &*found, text);
}

// Same answer as the overload by index, found by column name: "NO_CYL" and element 16 lead to the
// same entry. The comparison is case-sensitive, and a name that is not in the OWNER list gives
// false.
bool storesNone(QStringView column, const QString &text)
{
    const QList<Column> &columns = ownerColumns();
    const auto found = std::find_if(columns.begin(), columns.end(),
                                    [column](const Column &c) { return QLatin1String(c.column) == column; });
    return readsNone(found == columns.end() ? nullptr : &*found, text);
}

// Converts one text to the value to bind. It does not consult storesNone: "0" in a whole or
// decimal form comes back as 0, so storing NULL instead is the caller's decision, to be made
// before calling.
QVariant stored(const QString &text, Form form)
{
    switch (form) {
    case Form::Text:
        return text;
    case Form::Date:
        return RegisterSql::dateValue(text);
    case Form::Value:
        return rt::val(text);
    case Form::Number: {
        if (text.trimmed().isEmpty())
            return {};
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        if (!ok)
            throw db::DbError(QStringLiteral("Syntax error: '%1' is not a number.").arg(text));
        return number;
    }
    // Unlike Form::Number, these two forms have no NULL result: an empty text fails the conversion
    // and throws.
    case Form::Whole:
    case Form::Decimal: {
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        if (!ok)
            throw db::DbError(QStringLiteral("Type mismatch"));
        if (form == Form::Decimal)
            return number;
        // The range is checked after rounding, so 32767.4 becomes 32767 and passes, while 32767.6
        // becomes 32768 and throws. Once checked, the narrowing to int cannot lose anything.
        const qint64 whole = rt::roundHalfEven(number);
        if (whole < -32768 || whole > 32767)
            throw db::DbError(QStringLiteral("Overflow"));
        return int(whole);
    }
    }
    return {};
}

// Uses the same filter and order as valuesOf below, so name i belongs to value i when both get the
// same columns and table. For the strOtherStateData block and "TAX_CLEAR" the names are CLEAR_TO,
// TCR_NO and ISS_DT, and the values are elements 12, 13 and 14.
QStringList columnsOf(const QList<Column> &columns, const QString &table)
{
    QStringList names;
    for (const Column &c : columns)
        if (table == QLatin1String(c.table))
            names << QLatin1String(c.column);
    return names;
}

QVariantList valuesOf(const QList<Column> &columns, const QString &table, const QStringList &values)
{
    QVariantList stores;
    // A list shorter than the layout gives empty texts for the missing elements. What follows
    // depends on the form: Form::Number yields NULL, but Form::Whole and Form::Decimal throw.
    for (const Column &c : columns)
        if (table == QLatin1String(c.table))
            stores << stored(values.value(c.element), c.form);
    return stores;
}

// Gives the texts as they stand, without conversion, so it does not fail on a bad number. Empty
// values are listed too: a record with one financier and no trailer gives 53 + 70 + 7 = 130
// entries. With several items the same table and column recur, once per item. The registration
// date and the typed office name have no column and are left out.
QList<Value> valuesOf(const Record &record)
{
    QList<Value> all;
    const auto add = [&all](const QList<Column> &columns, const QStringList &values) {
        for (const Column &c : columns)
            all.append({QLatin1String(c.table), QLatin1String(c.column), values.value(c.element)});
    };
    add(ownerColumns(), record.strOwnerDtl);
    for (const Block &block : blocks())
        add(block.columns, record.*block.member);
    for (const QString &item : record.colHP)
        add(financierColumns(), item.split(PendingText::kItemSeparator));
    for (const QString &item : record.colTrlr)
        add(trailerColumns(), item.split(PendingText::kItemSeparator));
    return all;
}

namespace {

// Counts positions in the text, not columns. It is part of the sum behind kFixedFields, so the two
// have to change together.
constexpr int kOwnerFields = 65;

// Writes exactly size fields: a short list is padded with empty ones and surplus values are
// dropped. This keeps whatever comes next at its fixed position.
void append(QStringList &fields, const QStringList &values, int size)
{
    for (int i = 0; i < size; ++i)
        fields << values.value(i);
}

} // namespace

std::optional<QString> build(const clsRegistration::OwnerDetails &record)
{
    QStringList fields;
    // The padding also guarantees that positions 52 and 61 exist when they are indexed next, even
    // if strOwnerDtl is empty.
    append(fields, record.strOwnerDtl, kOwnerFields);
    if (fields[kReportOffice] == kOtherOffices)
        fields[kOtherOffice] = record.strRtoOth;
    fields << record.strRegnDt;
    for (const Block &block : blocks())
        append(fields, record.*block.member, block.size);
    // The counts are taken from the lists themselves, so they agree with the items that follow,
    // which is what parse checks.
    fields << QString::number(record.colHP.size()) << record.colHP;
    fields << QString::number(record.colTrlr.size()) << record.colTrlr;
    // A field holding the separator would be split in two by parse and shift everything after it,
    // so one such field, items included, means no text at all.
    for (const QString &field : fields)
        if (rt::breaksSeparator(field, PendingText::kFieldSeparator))
            return std::nullopt;
    return fields.join(PendingText::kFieldSeparator);
}

std::optional<clsRegistration::OwnerDetails> parse(const QString &text)
{
    const QStringList fields = text.split(PendingText::kFieldSeparator);
    // The two extra fields are the counts, which are present even when both lists are empty, so
    // the shortest readable text has 138 fields. This check also makes the fixed-position reads
    // below stay within the list.
    if (fields.size() < kFixedFields + 2)
        return std::nullopt;
    clsRegistration::OwnerDetails record;
    qsizetype at = 0;
    // Each call moves the shared position on, so the calls below must keep the order in which
    // build wrote the fields.
    const auto take = [&fields, &at](qsizetype count) {
        const QStringList part = fields.mid(at, count);
        at += count;
        return part;
    };
    record.strOwnerDtl = take(kOwnerFields);
    // The typed name is copied out, not moved: it also stays in strOwnerDtl at position 52.
    if (record.strOwnerDtl[kReportOffice] == kOtherOffices)
        record.strRtoOth = record.strOwnerDtl[kOtherOffice];
    record.strRegnDt = take(1).value(0);
    for (const Block &block : blocks())
        record.*block.member = take(block.size);
    bool ok = false;
    const qsizetype financiers = take(1).value(0).toLongLong(&ok);
    // At least one field must remain after the financiers, for the trailer count. With one
    // financier and two trailers there are 141 fields: the position is 137 here, and 137 + 1 is
    // below 141.
    if (!ok || financiers < 0 || at + financiers >= fields.size())
        return std::nullopt;
    record.colHP = take(financiers);
    const qsizetype trailers = take(1).value(0).toLongLong(&ok);
    // The trailers must use up the text exactly, so surplus fields are refused as well as missing
    // ones. In the example of 141 fields the position is now 139, and 139 + 2 matches.
    if (!ok || trailers < 0 || at + trailers != fields.size())
        return std::nullopt;
    record.colTrlr = take(trailers);
    return record;
}

std::optional<QString>
mended(const QString &text,
       const std::function<QString(const QString &table, const QString &column, const QString &value)> &mend)
{
    std::optional<Record> record = parse(text);
    if (!record)
        return std::nullopt;
    // Only values with a column reach mend, so the registration date and the typed office name do
    // not. The size test matters for items, whose number of parts is not fixed: a missing part is
    // skipped rather than added, and parts beyond the known columns stay as they are.
    const auto mendAll = [&mend](const QList<Column> &columns, QStringList &values) {
        for (const Column &c : columns)
            if (c.element < values.size())
                values[c.element] =
                    mend(QLatin1String(c.table), QLatin1String(c.column), values.at(c.element));
    };
    mendAll(ownerColumns(), record->strOwnerDtl);
    for (const Block &block : blocks())
        mendAll(block.columns, (*record).*block.member);
    const auto mendItems = [&mendAll](const QList<Column> &columns, QStringList &items) {
        for (QString &item : items) {
            QStringList parts = item.split(PendingText::kItemSeparator);
            mendAll(columns, parts);
            item = parts.join(PendingText::kItemSeparator);
        }
    };
    mendItems(financierColumns(), record->colHP);
    mendItems(trailerColumns(), record->colTrlr);
    // build applies its separator check again, so a replacement value that would break the layout
    // makes the whole result empty.
    return build(*record);
}

} // namespace BacklogText
