/*
 * Maps the values of a service's pending text to the register columns its approval fills, and
 * converts between such texts and lists of values. Each purpose has a table of positions; fieldsOf
 * picks it, and fieldOf and valueOf search it, so a caller names a column instead of a number.
 * fieldCount gives the full length of a text, which fieldsOfText needs to put back empty values
 * lost from its front. The remaining functions format a class, end a period and report a list that
 * is too short.
 */
#include "register/postreg/ServiceTexts.h"
#include "common/PurposeCodes.h"

#include "register/postreg/ConversionCriteria.h"
#include "register/queue/PendingText.h"

#include "platform/db/DbError.h"

#include "platform/runtime/Dates.h"

namespace ServiceTexts {

namespace {

const QList<Field> &noc()
{
    // Positions 2 and 5 belong to the text but have no column here, so the table is shorter than
    // kNocFields and its size must not be taken for the length of the text.
    static const QList<Field> fields = {{0, "NOC", "RTO_TO"},       {1, "NOC", "TAX_PAID_UPTO"},
                                        {3, "NOC", "NCBR_REF"},     {4, "NOC", "DSP_NO"},
                                        {6, "NOC", "HYPTH_REF_NO"}, {7, "NOC", "STAT_TO"}};
    return fields;
}

const QList<Field> &renewal()
{
    // Position 0 has no column, so asking fieldOf for it by any name throws.
    static const QList<Field> fields = {{1, "PVT_RE_REGN", "INSPECTED_BY"},
                                        {2, "PVT_RE_REGN", "INSPECTED_DT"}};
    return fields;
}

const QList<Field> &duplicate()
{
    // OlderEntries builds its kept entry of a duplicate in this same order; a change here has to
    // be made there too.
    static const QList<Field> fields = {{0, "DUP_CERTIFICATE", "REASON"},
                                        {1, "DUP_CERTIFICATE", "FIR_NO"},
                                        {2, "DUP_CERTIFICATE", "FIR_DT"},
                                        {3, "DUP_CERTIFICATE", "POLICE_STATION"},
                                        {4, "DUP_CERTIFICATE", "HYPTH_REF_NO"}};
    return fields;
}

// The new owner in the register, the outgoing one's period and sale in his
// copy (P_OWNER).
const QList<Field> &transfer()
{
    static const QList<Field> fields = {
        {0, "OWNER", "O_NAME"},         {1, "OWNER", "F_NAME"},      {2, "OWNER", "ADD1"},
        {3, "OWNER", "ADD2"},           {4, "OWNER", "CITY"},        {5, "OWNER", "PINCODE"},
        {6, "OWNER", "PADD1"},          {7, "OWNER", "PADD2"},       {8, "OWNER", "PCITY"},
        {9, "OWNER", "PPINCODE"},       {10, "OWNER", "PAN_NO"},     {11, "OWNER", "OWNER_SR", true},
        {12, "P_OWNER", "TRNSF_DT"},    {13, "P_OWNER", "SALE_DT"},  {14, "P_OWNER", "SALE_AMT", true},
        {15, "P_OWNER", "REASON"},      {16, "P_OWNER", "OWN_FROM"}, {17, "OWNER", "GARAGE_ADD"},
        {18, "OWNER", "OWNER_CD", true}};
    return fields;
}

// The new address in the register, the earlier one's start and the
// financier's reference in its history (ADD_HIST); field 4, the day the new
// address holds from, ends the earlier one.
const QList<Field> &address()
{
    static const QList<Field> fields = {{0, "OWNER", "ADD1"},           {1, "OWNER", "ADD2"},
                                        {2, "OWNER", "CITY"},           {3, "OWNER", "PINCODE"},
                                        {5, "ADD_HIST", "FROM_DT"},     {6, "OWNER", "GARAGE_ADD"},
                                        {7, "ADD_HIST", "HYPTH_REF_NO"}};
    return fields;
}

// The new class, category, fitness and tax mode, then the particulars its
// tax is computed from.
const QList<Field> &conversion()
{
    // The lambda runs once, on the first call, because the list is partly computed from the
    // criteria.
    static const QList<Field> fields = [] {
        QList<Field> all = {{0, "OWNER", "VH_CLASS", true},
                            {1, "OWNER", "VCH_CATG"},
                            {2, "OWNER", "FIT_DT"},
                            {3, "OWNER", "TAX_OPT"}};
        const QList<ConversionCriteria::Criterion> &criteria = ConversionCriteria::all();
        // The criteria follow the four fixed fields: SALE_AMT, first in all(), is field 4 and
        // FLOOR_AREA, the eighth, is field 11.
        for (qsizetype i = 0; i < criteria.size(); ++i)
            all.append({kConversionFields + int(i), "OWNER", criteria[i].column, true});
        return all;
    }();
    return fields;
}

// The particulars in the register; the axle tyres and weights (AXLE) and the
// gas kit (RETROFITTING_DTL).
const QList<Field> &alteration()
{
    // fieldCount takes the size of this list as the length of the text, so the positions must run
    // from 0 without a gap. Leaving one out would make the count too small and the padding in
    // fieldsOfText too short.
    static const QList<Field> fields = {
        {0, "OWNER", "CHASI_NO"},
        {1, "OWNER", "ENG_NO"},
        {2, "OWNER", "SEAT_CAP", true},
        {3, "OWNER", "STAND_CAP", true},
        {4, "OWNER", "COLOR"},
        {5, "OWNER", "UNLD_WT", true},
        {6, "OWNER", "LD_WT", true},
        {7, "OWNER", "NO_CYL", true},
        {8, "OWNER", "HP"},
        {9, "OWNER", "WHEELBASE"},
        {10, "OWNER", "CUBIC_CAP"},
        {11, "OWNER", "FLOOR_AREA", true},
        {12, "OWNER", "HEIGHT", true},
        {13, "OWNER", "WIDTH", true},
        {14, "OWNER", "LENGTH", true},
        {15, "OWNER", "VH_CLASS", true},
        {16, "OWNER", "BODY_TP"},
        {17, "OWNER", "FUEL", true},
        {18, "OWNER", "VCH_CATG"},
        {19, "OWNER", "AC_FITTED"},
        {20, "OWNER", "AUDIO_FITTED"},
        {21, "OWNER", "VIDEO_FITTED"},
        {22, "AXLE", "ATYRE_FAXLE"},
        {23, "AXLE", "ATYRE_RAXLE"},
        {24, "AXLE", "ATYRE_OAXLE"},
        {25, "AXLE", "ATYRE_TAXLE"},
        {26, "AXLE", "WEIGHT_FAXLE", true},
        {27, "AXLE", "WEIGHT_RAXLE", true},
        {28, "AXLE", "WEIGHT_OAXLE", true},
        {29, "AXLE", "WEIGHT_TAXLE", true},
        {30, "RETROFITTING_DTL", "KIT_SRNO"},
        {31, "RETROFITTING_DTL", "KIT_TYPE"},
        {32, "RETROFITTING_DTL", "KIT_MANUF"},
        {33, "RETROFITTING_DTL", "WORKSHOP"},
        {34, "RETROFITTING_DTL", "LIC_NO"},
        {35, "RETROFITTING_DTL", "CYL_SRNO"},
        {36, "RETROFITTING_DTL", "INSTALL_DT"},
        {37, "RETROFITTING_DTL", "PUCC_NORMS"},
        {38, "RETROFITTING_DTL", "APPROVAL_NO"},
        {39, "RETROFITTING_DTL", "APPROVAL_DT"},
    };
    return fields;
}

} // namespace

// Each purpose listed here has its own case in fieldsOf; one added here without a case there would
// get the empty table.
const QList<int> &fixedFieldPurposes()
{
    static const QList<int> purposes = {kNoc,
                                        kRenewal,
                                        kDuplicateRC,
                                        kTransfer,
                                        kConversion,
                                        kChangeOfAddress,
                                        kAlterationPurpose,
                                        kDuplicateTaxCard,
                                        kTransferOnDeath};
    return purposes;
}

const QList<Field> &fieldsOf(int purCd)
{
    // A static empty list, since the function returns a reference that must outlive the call.
    static const QList<Field> none;
    switch (purCd) {
    case kNoc:
        return noc();
    case kRenewal:
        return renewal();
    case kDuplicateRC:
    case kDuplicateTaxCard:
        return duplicate();
    case kTransfer:
    case kTransferOnDeath:
        return transfer();
    case kConversion:
        return conversion();
    case kChangeOfAddress:
        return address();
    case kAlterationPurpose:
        return alteration();
    default:
        return none;
    }
}

// These are lengths of texts, not sizes of the tables: a NOC text has 8 values, of which 6 have a
// column. A conversion falls to the default, so its text is never padded.
int fieldCount(int purCd)
{
    switch (purCd) {
    case kNoc:
        return kNocFields;
    case kRenewal:
        return kRenewalFields;
    case kDuplicateRC:
    case kDuplicateTaxCard:
        return kDuplicateFields;
    case kTransfer:
    case kTransferOnDeath:
        return kTransferFields;
    case kChangeOfAddress:
        return kAddressFields;
    case kAlterationPurpose:
        return int(alteration().size());
    default:
        return 0;
    }
}

QStringList fieldsOfText(int purCd, const QString &desp)
{
    QStringList fields = PendingText::split(desp);
    // The blanks go in front because the lost values are the leading ones. A renewal text holding
    // only two fields becomes an empty field 0 followed by those two at positions 1 and 2, where
    // the table expects them. A text that is long enough, or of a purpose with count 0, stays as
    // split.
    if (const int count = fieldCount(purCd); fields.size() < count)
        fields = QStringList(count - fields.size(), QString()) + fields;
    return fields;
}

// The purpose matters as much as the column: OWNER.VH_CLASS is field 0 of a conversion but field
// 15 of an alteration. Names are compared exactly, including their case.
int fieldOf(int purCd, const char *table, const char *column)
{
    for (const Field &f : fieldsOf(purCd))
        if (qstrcmp(f.table, table) == 0 && qstrcmp(f.column, column) == 0)
            return f.field;
    // Throwing keeps a wrong name from being read as some valid position; a caller in a
    // transaction has to expect db::DbError here.
    throw db::DbError(
        QStringLiteral("The entry of purpose %1 holds no value for %2.%3.").arg(purCd).arg(table, column));
}

QString valueOf(int purCd, const QStringList &values, const char *table, const char *column)
{
    // An unknown column throws through fieldOf, while a known one beyond the end of the list gives
    // an empty text.
    return values.value(fieldOf(purCd, table, column));
}

std::optional<QString> pack(const QStringList &values)
{
    return PendingText::join(values);
}

std::optional<QStringList> unpack(const QString &desp, int count)
{
    const QStringList fields = PendingText::split(desp);
    // Unlike fieldsOfText, nothing is padded here: a text with one field more or less is turned
    // down whole, so no value is read from a shifted position.
    if (fields.size() != count)
        return std::nullopt;
    return fields;
}

QString separatorRefusal()
{
    return PendingText::separatorRefusal();
}

QString classField(int vhClass)
{
    // A negative number brings its own sign, so only the others get the blank; 0 becomes " 0".
    return vhClass < 0 ? QString::number(vhClass) : QLatin1Char(' ') + QString::number(vhClass);
}

// Both texts are trimmed before parsing, and one that cannot be read as a date leaves the period
// without an end.
std::optional<QDate> periodEnd(const QString &newStart, const QString &earlierFrom)
{
    const auto start = rt::parseDate(newStart.trimmed());
    const auto from = rt::parseDate(earlierFrom.trimmed());
    if (!start || !from)
        return std::nullopt;
    const QDate dayBefore = start->addDays(-1);
    // The later of the two days wins. A period from 1 January followed by one from 10 March ends
    // on 9 March; if both start on 5 May the earlier ends on 5 May, not on 4 May before it began.
    return *from > dayBefore ? *from : dayBefore;
}

QString tooFew(const QStringList &values, qsizetype count)
{
    // Surplus values are accepted; only a shortage gives the failure text, which the caller must
    // check for before reading by position.
    return values.size() < count ? QStringLiteral("Subscript out of range") : QString();
}

} // namespace ServiceTexts
