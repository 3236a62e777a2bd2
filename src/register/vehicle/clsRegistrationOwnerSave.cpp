// clsRegistration: the save of a vehicle's full owner and vehicle details.
#include "register/clsRegistration.h"

#include "common/FeeUse.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/postreg/clsHypth.h"
#include "register/queue/BacklogText.h"
#include "register/queue/PendingText.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <iterator>

using RegisterSql::anyRow;
using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace {

enum class Form { Text, Whole, Decimal, Date };

struct OwnerColumn
{
    int element;
    const char *column;
    Form form;
};

// The elements of strOwnerDtl and the OWNER columns they fill, in column order.
// Elements 0 to 37 are O_NAME .. LASER_CODE; 38 onwards follow DEAL_CD and OP_DT.
constexpr OwnerColumn kOwnerColumns[] = {
    {0, "O_NAME", Form::Text},         {1, "F_NAME", Form::Text},      {2, "ADD1", Form::Text},
    {3, "ADD2", Form::Text},           {4, "CITY", Form::Text},        {5, "PINCODE", Form::Text},
    {6, "PADD1", Form::Text},          {7, "PADD2", Form::Text},       {8, "PCITY", Form::Text},
    {9, "PPINCODE", Form::Text},       {10, "OWNER_CD", Form::Whole},  {11, "OWNER_SR", Form::Whole},
    {12, "REGN_TYPE", Form::Text},     {13, "VH_CLASS", Form::Whole},  {14, "MAKER", Form::Whole},
    {15, "MAKER_MODEL", Form::Text},   {16, "NO_CYL", Form::Whole},    {17, "HP", Form::Text},
    {18, "SEAT_CAP", Form::Whole},     {19, "STAND_CAP", Form::Whole}, {20, "UNLD_WT", Form::Decimal},
    {21, "LD_WT", Form::Decimal},      {22, "FUEL", Form::Whole},      {23, "CHASI_NO", Form::Text},
    {24, "ENG_NO", Form::Text},        {25, "BODY_TP", Form::Text},    {26, "COLOR", Form::Text},
    {27, "MANU_MON", Form::Whole},     {28, "MANU_YR", Form::Whole},   {29, "FIT_DT", Form::Date},
    {30, "DEALER_CD", Form::Whole},    {31, "HYPO_CD", Form::Text},    {32, "TAX_OPT", Form::Text},
    {33, "ATAX_OPT", Form::Text},      {34, "PVT_COM", Form::Text},    {35, "PAN_NO", Form::Text},
    {36, "SALE_AMT", Form::Decimal},   {37, "LASER_CODE", Form::Text}, {38, "ARTO", Form::Whole},
    {39, "PURCHASE_DT", Form::Date},   {40, "WHEELBASE", Form::Text},  {41, "CUBIC_CAP", Form::Text},
    {42, "FLOOR_AREA", Form::Decimal}, {43, "HEIGHT", Form::Whole},    {44, "LENGTH", Form::Whole},
    {45, "WIDTH", Form::Whole},        {46, "AC_FITTED", Form::Text},  {47, "AUDIO_FITTED", Form::Text},
    {48, "VIDEO_FITTED", Form::Text},  {49, "VCH_CATG", Form::Text},   {50, "GARAGE_ADD", Form::Text},
    {51, "NORMS", Form::Whole},        {61, "REPORT_RTO", Form::Text},
};
constexpr int kFirstAfterOperator = 38; // ARTO: DEAL_CD and OP_DT stand before it
constexpr int kNewRegistration = 19;
constexpr qsizetype kFinancierParts = 7;
constexpr qsizetype kTrailerParts = 12;

// An element in its form; a text that is no number (or no 16-bit whole
// number) fails the save before anything is written.
QVariant converted(const QString &text, Form form)
{
    switch (form) {
    case Form::Text:
        return text;
    case Form::Date:
        return dateValue(text);
    case Form::Whole:
    case Form::Decimal: {
        bool ok = false;
        const double number = text.trimmed().toDouble(&ok);
        if (!ok)
            throw db::DbError(QStringLiteral("Type mismatch"));
        if (form == Form::Decimal)
            return number;
        const qint64 whole = rt::roundHalfEven(number);
        if (whole < -32768 || whole > 32767)
            throw db::DbError(QStringLiteral("Overflow"));
        return int(whole);
    }
    }
    return {};
}

// A number the screen hands as digits: NULL when empty, refused when no number.
QVariant digits(const QString &text)
{
    if (text.trimmed().isEmpty())
        return {};
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok)
        throw db::DbError(QStringLiteral("Syntax error: '%1' is not a number.").arg(text));
    return number;
}

void insertRow(const QString &table, const QStringList &columns, const QVariantList &values)
{
    ColumnValues row;
    for (qsizetype i = 0; i < columns.size(); ++i)
        row.add(columns[i], values.value(i));
    row.insertInto(table);
}

void deleteRows(const QString &table, const QString &column, const QString &regnNo)
{
    gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, column), {regnNo});
}

QString at(const QStringList &list, int i)
{
    return list.value(i);
}

} // namespace

QString clsRegistration::updateOwnerDet(const OwnerDetails &d) const
{
    const QString &regnNo = d.strRegnNo;
    const QString mode = d.strFromForm;
    auto found = [&d](const char *marker) {
        return marker != nullptr && d.strFound.contains(QLatin1String(marker));
    };
    const QVariant office = gstrStateCd;
    const QVariant opDt = dateValue(d.strOpDt);
    // An administrator's correction writes the columns it changed and
    // nothing else: every other value of the register stays as stored.
    const bool correction = mode == QLatin1String("Owner Admin");
    const auto changed = [&d](const QString &table, const QString &column) {
        return d.strChangedColumns.contains(table + QLatin1Char('.') + column);
    };
    const auto ownerChanged = [&changed](const OwnerColumn &c) {
        return changed(QStringLiteral("OWNER"), QLatin1String(c.column));
    };

    QVariantList owner;
    try {
        for (const OwnerColumn &c : kOwnerColumns)
            owner.append(!correction || ownerChanged(c) ? converted(at(d.strOwnerDtl, c.element), c.form)
                                                        : QVariant());
    } catch (const db::DbError &error) {
        return error.description();
    }
    owner = RegisterSql::zeroAsNull(owner);
    if (d.strRtoOth.size() > kOtherOfficeLength)
        return QStringLiteral("Error: The reporting office \"%1\" is longer than the %2 characters it is "
                              "stored in.")
            .arg(d.strRtoOth)
            .arg(kOtherOfficeLength);
    // A financier or trailer value holding the item separator would shift every later column.
    if (!PendingText::itemsFit(d.colHP, kFinancierParts))
        return PendingText::separatorRefusal(PendingText::kItemSeparator);
    if (!PendingText::itemsFit(d.colTrlr, kTrailerParts))
        return PendingText::separatorRefusal(PendingText::kItemSeparator);

    try {
        db::Transaction transaction(gCnn);
        // Each mode is the save of one screen's item, checked here whatever
        // the screen believed: the administrator's correction, the entry of
        // a new registration; the approval of a backlog entry is checked with
        // its decision below.
        if (mode == QLatin1String("Owner Admin"))
            WriterGuard::requireRight({QStringLiteral("mnuChgRegData")});
        else if (mode == QLatin1String("New Owner"))
            ApprovalQueue::requireEntryRight(kNewRegistration);
        else if (mode != QLatin1String("Owner Backlog"))
            return QStringLiteral("Error: The owner details are not saved in mode \"%1\".").arg(mode);
        // Every row below is stamped with this user and day: the logged-in
        // user's, of today, whatever the screen passed.
        WriterGuard::requireEntry(d.strDealCd, d.strOpDt);
        // A correction that keeps the class and the category leaves them as
        // stored, whatever the class lists today.
        const bool classOrCategory = !correction ||
                                     changed(QStringLiteral("OWNER"), QStringLiteral("VH_CLASS")) ||
                                     changed(QStringLiteral("OWNER"), QStringLiteral("VCH_CATG"));
        if (const QString refusal = classOrCategory ? categoryRefusal(d) : QString(); !refusal.isEmpty())
            return refusal;
        if (mode == QLatin1String("Owner Backlog")) {
            // The approval of a backlog entry is an officer's decision, taken
            // on its queue row before anything is written: of two officers
            // approving at once, the second finds it decided. He approves the
            // entry he was shown: a correction the clerk saved after he
            // opened it refuses his decision.
            if (const QString refusal =
                    ApprovalQueue::claimDecision(regnNo, regnNo, ApprovalQueue::kBacklogPurpose,
                                                 QStringLiteral("Y"), QString(), d.strDealCd, d.strOpDt);
                !refusal.isEmpty())
                return refusal;
            const std::optional<QString> shown = BacklogText::build(d);
            if (!shown)
                return PendingText::separatorRefusal(PendingText::kItemSeparator);
            ApprovalQueue::requireShownEntry(regnNo, ApprovalQueue::kBacklogPurpose, *shown, true);
            ApprovalQueue::takeEntry(regnNo, ApprovalQueue::kBacklogPurpose);
        } else if (mode == QLatin1String("New Owner")) {
            // A correction of a registration approved meanwhile would change
            // the register behind the officer's back.
            if (const QString refusal = ApprovalQueue::openForEntry(d.strRcptNo, kNewRegistration);
                !refusal.isEmpty())
                return refusal;
        }
        QStringList columns;
        QVariantList values;
        const qsizetype operatorAt = std::distance(
            std::begin(kOwnerColumns),
            std::find_if(std::begin(kOwnerColumns), std::end(kOwnerColumns),
                         [](const OwnerColumn &c) { return c.element == kFirstAfterOperator; }));
        // The screen's flag is read again here: a vehicle another workstation
        // entered since the screen looked is updated, never inserted twice.
        const bool ownerFound =
            found("|blnFoundOwner|") ||
            anyRow(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE REGN_NO = ?"), {regnNo});
        if (!ownerFound) {
            // Only a backlog entry brings a vehicle the register does not hold yet.
            if (mode != QLatin1String("Owner Backlog"))
                return QStringLiteral("Error: The vehicle %1 is not in the register.").arg(regnNo.trimmed());
            columns << QStringLiteral("STATE_CD") << QStringLiteral("RTO_CD") << QStringLiteral("REGN_NO")
                    << QStringLiteral("REGN_DT");
            values << office << gintRtoCd << regnNo << dateValue(d.strRegnDt);
            for (qsizetype i = 0; i < qsizetype(std::size(kOwnerColumns)); ++i) {
                if (i == operatorAt) {
                    columns << QStringLiteral("DEAL_CD") << QStringLiteral("OP_DT");
                    values << d.strDealCd << opDt;
                }
                columns << QLatin1String(kOwnerColumns[i].column);
                values << owner[i];
            }
            columns << QStringLiteral("RCPT_NO") << QStringLiteral("ARTOOTH");
            values << QStringLiteral("BACKLOG") << d.strRtoOth;
            insertRow(QStringLiteral("OWNER"), columns, RegisterSql::zeroAsNull(values));
        } else {
            if (mode == QLatin1String("New Owner")) {
                const db::Recordset queue = gCnn.query(
                    QStringLiteral(
                        "SELECT * FROM VERIFY_DTLS WHERE REGN_NO = ? AND RCPT_NO = ? AND PUR_CD = 19"),
                    {regnNo, d.strRcptNo});
                if (!hasRow(queue)) {
                    // The first entry uses this receipt's registration fee of
                    // the vehicle, no other line. A fee paid at another office
                    // is stored used by the new-vehicle counter, for the
                    // registration it pays: this one, entered the first time.
                    if (!anyRow(
                            QStringLiteral("SELECT OFF_RCPT_NO FROM OTH_OFF_PAYMENT WHERE OFF_RCPT_NO = ? "
                                           "AND PUR_CD = ? AND VEH_NO = ?"),
                            {d.strRcptNo, kNewRegistration, regnNo}))
                        FeeUse::useFee(d.strRcptNo, kNewRegistration, regnNo);
                    ApprovalQueue::queueTransaction(d.strRcptNo, regnNo, kNewRegistration);
                } else if (!queue.text(QStringLiteral("VERIFIED_BY")).isEmpty()) {
                    const QVariant decidedOn = queue.value(QStringLiteral("VERIFIED_ON"));
                    if (!anyRow(QStringLiteral(
                                    "SELECT REGN_NO FROM VERIFY_OWNER WHERE REGN_NO = ? AND VERIFIED_ON = ?"),
                                {regnNo, decidedOn}))
                        gCnn.execute(
                            QStringLiteral("INSERT INTO VERIFY_OWNER SELECT OWNER.*, 19, ?, ?, ? FROM OWNER "
                                           "WHERE REGN_NO = ?"),
                            {queue.text(QStringLiteral("VERIFIED_BY")), decidedOn,
                             queue.value(QStringLiteral("REASON_VERIFY")), regnNo});
                }
            } else if (mode == QLatin1String("Owner Admin")) {
                gCnn.execute(QStringLiteral("INSERT INTO OWNER_ADMIN SELECT OWNER.*, ?, ?, ?, ? FROM OWNER "
                                            "WHERE REGN_NO = ?"),
                             {d.strAdminReason, d.strDealCd, opDt, d.strChangedData, regnNo});
                if (changed(QStringLiteral("FITNESS_INFO"), QStringLiteral("FIT_VALID_TO")))
                    gCnn.execute(
                        QStringLiteral("UPDATE FITNESS_INFO SET FIT_VALID_TO = ? WHERE F_REG_NO = ?"),
                        {dateValue(at(d.strOwnerDtl, 29)), regnNo});
            }
            ColumnValues row;
            if (!correction || changed(QStringLiteral("OWNER"), QStringLiteral("REGN_DT")))
                row.add(QStringLiteral("REGN_DT"), dateValue(d.strRegnDt));
            for (qsizetype i = 0; i < qsizetype(std::size(kOwnerColumns)); ++i) {
                if (i == operatorAt && mode == QLatin1String("New Owner"))
                    row.add(QStringLiteral("DEAL_CD"), d.strDealCd).add(QStringLiteral("OP_DT"), opDt);
                if (!correction || ownerChanged(kOwnerColumns[i]))
                    row.add(QLatin1String(kOwnerColumns[i].column), owner[i]);
            }
            if (!correction || changed(QStringLiteral("OWNER"), QStringLiteral("ARTOOTH")))
                row.add(QStringLiteral("ARTOOTH"), d.strRtoOth);
            // A correction of the other records only leaves the owner's row as it is.
            if (!row.columns().isEmpty() &&
                row.update(QStringLiteral("OWNER"), QStringLiteral("REGN_NO = ?"), {regnNo}) < 1)
                return QStringLiteral("Error: The vehicle %1 is not in the register.").arg(regnNo.trimmed());
        }

        auto officeRow = [&](const char *keyColumn) {
            return std::pair{
                QStringList{QStringLiteral("STATE_CD"), QStringLiteral("RTO_CD"), QLatin1String(keyColumn)},
                QVariantList{office, gintRtoCd, regnNo}};
        };
        auto insert = [&](const char *table, const char *keyColumn, const QStringList &more,
                          const QVariantList &moreValues) {
            auto [cols, vals] = officeRow(keyColumn);
            insertRow(QLatin1String(table), cols + more, vals + moreValues);
        };

        // A satellite's stored rows go before its new rows are written: when the
        // screen found some, and also whenever it writes new ones, since another
        // workstation may have stored rows after the screen looked and they
        // would stand beside the new ones. Rows the screen neither found nor
        // replaces stay.
        auto clear = [&](const char *marker, bool writing, const char *table, const char *keyColumn) {
            if (found(marker) || writing)
                deleteRows(QLatin1String(table), QLatin1String(keyColumn), regnNo);
        };
        // A record of one row per vehicle: the full save replaces it (given:
        // the screen holds one to write); a correction sets the columns it
        // changed on the stored row, or adds the row where there is none.
        auto record = [&](const char *marker, bool given, const char *table, const char *keyColumn,
                          const QStringList &recordColumns, const QVariantList &recordValues) {
            if (!correction) {
                clear(marker, given, table, keyColumn);
                if (given)
                    insert(table, keyColumn, recordColumns, recordValues);
                return;
            }
            ColumnValues row;
            for (qsizetype i = 0; i < recordColumns.size(); ++i)
                if (changed(QLatin1String(table), recordColumns[i]))
                    row.add(recordColumns[i], recordValues.value(i));
            if (row.columns().isEmpty())
                return;
            const QString key = QStringLiteral("%1 = ?").arg(QLatin1String(keyColumn));
            if (anyRow(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                           .arg(QLatin1String(keyColumn), QLatin1String(table), key),
                       {regnNo}))
                row.update(QLatin1String(table), key, {regnNo});
            else if (given)
                insert(table, keyColumn, recordColumns, recordValues);
        };
        // The rows of a list (financiers, trailers): replaced by the full
        // save as the flags say, by a correction only when it changed them.
        auto rowsWritten = [&](const char *table) {
            return !correction || d.strChangedColumns.contains(QLatin1String(table));
        };

        // The owner's contact: one row, written whole by the full save.
        record(nullptr, true, "OWNER_CONTACT", "REGN_NO",
               {QStringLiteral("MOBILE_NO"), QStringLiteral("E_MAIL"), QStringLiteral("TELE_NO")},
               {at(d.strOwnerDtl, 62), at(d.strOwnerDtl, 63), at(d.strOwnerDtl, 64)});

        const QStringList &ins = d.strInsData;
        record("|blnFoundIns|", !at(ins, 0).isEmpty(), "VEHINS", "REGN_NO",
               {QStringLiteral("CO_CD"), QStringLiteral("INS_TY"), QStringLiteral("INS_FR"),
                QStringLiteral("INS_TO"), QStringLiteral("CN_NO")},
               {at(ins, 0), digits(at(ins, 1)), dateValue(at(ins, 2)), dateValue(at(ins, 3)), at(ins, 4)});

        const QStringList &army = d.strExArmyData;
        record("|blnFoundExArmy|", !at(army, 0).isEmpty() && !at(army, 1).isEmpty(), "EX_ARMY_VEH", "REGN_NO",
               {QStringLiteral("VOUCHER_NO"), QStringLiteral("VOUCH_DT"), QStringLiteral("PLACE")},
               {at(army, 0), dateValue(at(army, 1)), at(army, 2)});

        const QStringList &imp = d.strImpVehData;
        record("|blnFoundImp|", !at(imp, 0).isEmpty() && !at(imp, 1).isEmpty(), "IMPORT_VEH", "REGN_NO",
               {QStringLiteral("CONTRY_CODE"), QStringLiteral("DEALER"), QStringLiteral("PLACE"),
                QStringLiteral("FOREIGN_REGNO"), QStringLiteral("MANU_YEAR")},
               {digits(at(imp, 0)), at(imp, 1), at(imp, 2), at(imp, 3), digits(at(imp, 4))});

        const QStringList &tmp = d.strTmpRgnData;
        record("|blnFoundTmpReg|", !at(tmp, 1).isEmpty(), "TMP_REGN_DTL", "REGN_NO",
               {QStringLiteral("REGN_AUTH"), QStringLiteral("ADD1"), QStringLiteral("ADD2"),
                QStringLiteral("ADD3"), QStringLiteral("STCODE"), QStringLiteral("TMP_REGN_NO"),
                QStringLiteral("TMP_REGN_DT"), QStringLiteral("DEALER"), QStringLiteral("DADD1"),
                QStringLiteral("DADD2"), QStringLiteral("DADD3"), QStringLiteral("TMP_REGN_VALID")},
               {at(tmp, 0), at(tmp, 1), at(tmp, 2), at(tmp, 3), at(tmp, 4), at(tmp, 5), dateValue(at(tmp, 6)),
                at(tmp, 7), at(tmp, 8), at(tmp, 9), at(tmp, 10), dateValue(at(tmp, 11))});

        const QStringList &oth = d.strOtherStateData;
        record("|blnFoundOthST|", !at(oth, 2).isEmpty() && !at(oth, 3).isEmpty(), "OTHER_STAT_VEH",
               "NEW_REGN_NO",
               {QStringLiteral("OLD_REGN_NO"), QStringLiteral("ENTRY_DT"), QStringLiteral("OLD_RGST_AUTH"),
                QStringLiteral("OLD_STATE"), QStringLiteral("NOC_NO"), QStringLiteral("NOC_DT"),
                QStringLiteral("NCRB_REF"), QStringLiteral("CONFIRM_REF"), QStringLiteral("DEAL_CD"),
                QStringLiteral("OP_DT")},
               {at(oth, 0), dateValue(at(oth, 1)), at(oth, 2), at(oth, 3), at(oth, 4), dateValue(at(oth, 5)),
                at(oth, 6), at(oth, 7), d.strDealCd, opDt});

        if (mode == QLatin1String("Owner Backlog")) {
            if (!at(oth, 9).isEmpty())
                insert("NOC", "REGN_NO",
                       {QStringLiteral("NOC_NO"), QStringLiteral("NOC_DAT"), QStringLiteral("RTO_TO"),
                        QStringLiteral("STAT_TO"), QStringLiteral("DEAL_CD")},
                       {at(oth, 8), dateValue(at(oth, 9)), at(oth, 10), at(oth, 11), d.strDealCd});
            if (!at(oth, 12).isEmpty())
                insert("TAX_CLEAR", "REGN_NO",
                       {QStringLiteral("CLEAR_FR"), QStringLiteral("CLEAR_TO"), QStringLiteral("TCR_NO"),
                        QStringLiteral("ISS_DT"), QStringLiteral("TAX_OPT"), QStringLiteral("OP_DT"),
                        QStringLiteral("DEAL_CD"), QStringLiteral("PUR_CD")},
                       {dateValue(d.strRegnDt), dateValue(at(oth, 12)), at(oth, 13), dateValue(at(oth, 14)),
                        at(d.strOwnerDtl, 32), opDt, d.strDealCd, 58});
            if (!at(oth, 15).isEmpty())
                insert("RC_SURR", "REGN_NO",
                       {QStringLiteral("SURR_DT"), QStringLiteral("RC"), QStringLiteral("DEAL_CD"),
                        QStringLiteral("OP_DT")},
                       {dateValue(at(oth, 15)), QStringLiteral("1"), d.strDealCd, opDt});
        }

        const QStringList axleColumns = {QStringLiteral("ATYRE_FAXLE"),  QStringLiteral("ATYRE_RAXLE"),
                                         QStringLiteral("ATYRE_OAXLE"),  QStringLiteral("ATYRE_TAXLE"),
                                         QStringLiteral("WEIGHT_FAXLE"), QStringLiteral("WEIGHT_RAXLE"),
                                         QStringLiteral("WEIGHT_OAXLE"), QStringLiteral("WEIGHT_TAXLE")};
        bool anyAxle = false;
        QVariantList axle;
        for (int i = 0; i < 4; ++i) {
            anyAxle = anyAxle || !at(d.strAxleTyre, i).isEmpty() || !at(d.strAxleWt, i).isEmpty();
            axle << at(d.strAxleTyre, i);
        }
        for (int i = 0; i < 4; ++i)
            axle << rt::val(at(d.strAxleWt, i));
        record("|blnFoundAxle|", anyAxle, "AXLE", "REGN_NO", axleColumns, axle);

        // The kit's row goes whatever the flags say: the full save keeps the kit the screen shows.
        const QStringList &kit = d.strRetrofittingDtl;
        if (!correction)
            deleteRows(QStringLiteral("RETROFITTING_DTL"), QStringLiteral("REGN_NO"), regnNo);
        record(nullptr, !at(kit, 0).isEmpty(), "RETROFITTING_DTL", "REGN_NO",
               {QStringLiteral("KIT_SRNO"), QStringLiteral("KIT_TYPE"), QStringLiteral("KIT_MANUF"),
                QStringLiteral("WORKSHOP"), QStringLiteral("LIC_NO"), QStringLiteral("CYL_SRNO"),
                QStringLiteral("INSTALL_DT"), QStringLiteral("PUCC_NORMS"), QStringLiteral("APPROVAL_NO"),
                QStringLiteral("APPROVAL_DT"), QStringLiteral("DEAL_CD"), QStringLiteral("OP_DT")},
               {at(kit, 0), at(kit, 1), at(kit, 2), at(kit, 3), at(kit, 4), at(kit, 5), dateValue(at(kit, 6)),
                at(kit, 7), at(kit, 8), dateValue(at(kit, 9)), d.strDealCd, opDt});

        if (correction && rowsWritten("TRAILER"))
            deleteRows(QStringLiteral("TRAILER"), QStringLiteral("REGN_NO"), regnNo);
        else if (!correction)
            clear("|blnFoundTrlr|", !d.colTrlr.isEmpty(), "TRAILER", "REGN_NO");
        for (const QString &item : rowsWritten("TRAILER") ? d.colTrlr : QStringList()) {
            const QStringList p = PendingText::itemParts(item, kTrailerParts);
            QVariantList trailer{p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7]};
            for (int i = 8; i < 12; ++i)
                trailer << rt::val(p[i]);
            insert("TRAILER", "REGN_NO",
                   QStringList{QStringLiteral("UL_WT"), QStringLiteral("LD_WT"), QStringLiteral("BD_TYPE"),
                               QStringLiteral("CHASI_NO")} +
                       axleColumns,
                   trailer);
        }

        const QStringList &com = d.strComVehOtherData;
        const int vhClass = owner[13].toInt();
        if (!correction && (vhClass == 104 || vhClass == 119) && !at(com, 5).isEmpty()) {
            if (anyRow(QStringLiteral("SELECT REGN_NO FROM SIDE_TRAILER WHERE REGN_NO = ?"), {regnNo}))
                gCnn.execute(
                    QStringLiteral("UPDATE SIDE_TRAILER SET LINK_REGN_NO = ?, DEAL_CD = ?, OP_DATE = ? "
                                   "WHERE REGN_NO = ?"),
                    {at(com, 5), d.strDealCd, opDt, regnNo});
            else
                insert("SIDE_TRAILER", "REGN_NO",
                       {QStringLiteral("LINK_REGN_NO"), QStringLiteral("DEAL_CD"), QStringLiteral("OP_DATE")},
                       {at(com, 5), d.strDealCd, opDt});
        }
        record("|blnFoundOthDtl|", !at(com, 0).isEmpty(), "COMVEH", "REGN_NO",
               {QStringLiteral("OWNER_CTG"), QStringLiteral("INCOME"), QStringLiteral("TELE_NO"),
                QStringLiteral("QUALF"), QStringLiteral("AXLE"), QStringLiteral("TRAIL")},
               {at(com, 0), digits(at(com, 1)), at(com, 2), digits(at(com, 3)), at(com, 4), QVariant()});

        // Financiers are replaced, never added beside the ones already there.
        const bool hypothecated = at(d.strOwnerDtl, 31) == QLatin1String("Y");
        if (correction && rowsWritten("HYPTH"))
            deleteRows(QStringLiteral("HYPTH"), QStringLiteral("H_REG_NO"), regnNo);
        else if (!correction)
            clear("|blnFoundHp|", hypothecated && !d.colHP.isEmpty(), "HYPTH", "H_REG_NO");
        if (hypothecated && rowsWritten("HYPTH")) {
            if (const QString refusal = clsHypth::loanDateRefusal(d.colHP); !refusal.isEmpty())
                throw db::DbError(refusal);
            for (const QString &item : d.colHP) {
                const QStringList p = PendingText::itemParts(item, kFinancierParts);
                insert("HYPTH", "H_REG_NO",
                       {QStringLiteral("HP_TYPE"), QStringLiteral("FNCR_NM"), QStringLiteral("FN_AD1"),
                        QStringLiteral("FN_AD2"), QStringLiteral("FN_AD3"), QStringLiteral("H_FRDT"),
                        QStringLiteral("DEAL_CD"), QStringLiteral("OP_DT"), QStringLiteral("RCPT_NO")},
                       {p[0], p[1], p[2], p[3], p[4], dateValue(p[5]), d.strDealCd, opDt, p[6]});
            }
        }

        const QStringList &rpl = d.strRplData;
        record("|blnFoundRpl|", !at(rpl, 0).isEmpty(), "VEH_CONVERSION", "NEW_REGN_NO",
               {QStringLiteral("OLD_REGN_NO"), QStringLiteral("CONV_DT"), QStringLiteral("PERM_REF_NO"),
                QStringLiteral("PERM_DT"), QStringLiteral("PERM_BY"), QStringLiteral("DEAL_CD"),
                QStringLiteral("OP_DT")},
               {at(rpl, 0), dateValue(at(rpl, 1)), at(rpl, 2), dateValue(at(rpl, 3)), at(rpl, 4), d.strDealCd,
                opDt});

        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
