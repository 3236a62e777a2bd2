// clsRegistration: withheld numbers, black list, choice numbers, the print log,
// application numbers, the registration search and number existence.
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"
#include "register/vehicle/NumberHolders.h"
#include "register/vehicle/TaxPaidUpTo.h"

#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/db/RowReader.h"
#include "platform/runtime/Clock.h"

#include <QSet>
#include <optional>

using RegisterSql::dateValue;
using RegisterSql::emptyResult;
using RegisterSql::hasRow;

namespace {
} // namespace

db::Recordset clsRegistration::getSeriesDetails(const QString &strSeries) const
{
    return Main::openRecordset(QStringLiteral("select * from up_mast where seri = ?"), {strSeries});
}

QString clsRegistration::chkFancy(const QString &strRegnNo) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("select * from fancy_register where regn_no = ?"), {strRegnNo});
    if (!hasRow(rs))
        return QStringLiteral("success");
    return rs.text(QStringLiteral("REGN_NO"));
}

db::Recordset clsRegistration::findFancy(const QString &strRecpNo, const QString &strRegnNo) const
{
    if (strRecpNo.isEmpty())
        return Main::openRecordset(QStringLiteral("select * from fancy_register where regn_no = ?"),
                                   {strRegnNo});
    return Main::openRecordset(QStringLiteral("select * from fancy_register where recp_no = ?"), {strRecpNo});
}

db::Recordset clsRegistration::getRCPrntDtls(const QString &strVehNo, const QString &strRecpNo, int intPurCd,
                                             const QString &) const
{
    if (strRecpNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM RC_PRINT WHERE PUR_CD = ? AND REGN_NO = ?"),
                                   {intPurCd, strVehNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM RC_PRINT WHERE PUR_CD = ? AND RECP_NO = ?"),
                               {intPurCd, strRecpNo});
}

QString clsRegistration::updtRCPrntDtls(const QString &strVehNo, int intPurCd, const QString &strDate,
                                        const QString &strUser, const QString &strRecpNo) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuPrintNewRC")});
        // A print is recorded under the user who prints, on the server's day.
        WriterGuard::requireBookedUser(strUser, WriterGuard::Recorded::Act);
        const QDate printedOn = WriterGuard::requireToday(strDate, QStringLiteral("date of the print"));
        gCnn.execute(
            QStringLiteral("INSERT INTO RC_PRINT (STATE_CD, RTO_CD, REGN_NO, DEAL_CD, PRN_DATE, RECP_NO, "
                           "PUR_CD, PRN_TIME) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, strVehNo, gstrUserId, printedOn, strRecpNo, intPurCd,
             Main::serverDateTime()});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsRegistration::getBlockVehDetl(const QStringList &strRegnNos, bool blnVehSeries) const
{
    if (strRegnNos.isEmpty())
        return getAllBlockVeh();
    if (!blnVehSeries)
        return Main::openRecordset(QStringLiteral("select * from block_veh where regn_no = ?"),
                                   {strRegnNos.first()});
    return Main::openRecordset(QStringLiteral("select * from block_veh where regn_no in (%1)")
                                   .arg(RegisterSql::placeholders(strRegnNos.size())),
                               RegisterSql::values(strRegnNos));
}

db::Recordset clsRegistration::getAllBlockVeh() const
{
    return Main::openRecordset(QStringLiteral("select * from block_veh"));
}

QString clsRegistration::updateBlockVeh(const QString &strRegNo, const QString &strBlockBy,
                                        const QString &strBlockDt, int intNoToBlock,
                                        const QStringList &strRegnSeries) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuBlockVehNo")});
        // Withheld by the logged-in user, on the server's day.
        WriterGuard::requireBookedUser(strBlockBy, WriterGuard::Recorded::Act);
        const QDate blockDate = WriterGuard::requireToday(strBlockDt, QStringLiteral("date of withholding"));
        QStringList numbers;
        if (intNoToBlock <= 0) {
            numbers.append(strRegNo);
        } else {
            if (intNoToBlock >= strRegnSeries.size())
                throw db::DbError(QStringLiteral("Subscript out of range"));
            numbers = strRegnSeries.mid(0, intNoToBlock + 1);
        }
        for (const QString &number : numbers) {
            WriterGuard::requireTexts(
                QStringLiteral("BLOCK_VEH"),
                {{QStringLiteral("REGN_NO"), number, QStringLiteral("number to withhold"), true}});
            gCnn.execute(
                QStringLiteral("insert into block_veh (STATE_CD, RTO_CD, REGN_NO, BLOCKED_BY, BLOCK_DT) "
                               "values (?, ?, ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, number, gstrUserId, blockDate});
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsRegistration::getBlackListedVch(bool blnPending, const QString &strRegnNo) const
{
    QString sql =
        QStringLiteral("SELECT VEH_BLACK_LIST.*, BLACK_LIST_CD.COMPLAIN_DESC "
                       "FROM VEH_BLACK_LIST, BLACK_LIST_CD "
                       "WHERE VEH_BLACK_LIST.COMPLAIN_TYPE = BLACK_LIST_CD.COMPLAIN_TYPE AND ACTION_DT IS ");
    sql += blnPending ? QStringLiteral("NULL") : QStringLiteral("NOT NULL");
    if (strRegnNo.isEmpty())
        return Main::openRecordset(sql);
    return Main::openRecordset(sql + QStringLiteral(" AND VEH_BLACK_LIST.REGN_NO = ?"), {strRegnNo});
}

db::Recordset clsRegistration::getComplainTypes() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM BLACK_LIST_CD ORDER BY COMPLAIN_DESC"));
}

QString clsRegistration::complaintChassisRefusal(const QString &strRegnNo, const QString &strChasiNo) const
{
    const QString chassis = strChasiNo.trimmed();
    if (chassis.isEmpty())
        return {};
    // Stored as typed at the counter (in capitals); both forms use the index.
    const db::Recordset holder = gCnn.query(
        QStringLiteral(
            "SELECT REGN_NO FROM OWNER WHERE CHASI_NO IN (?, ?) AND REGN_NO <> ? ORDER BY REGN_NO"),
        {chassis, chassis.toUpper(), strRegnNo});
    if (holder.eof())
        return {};
    return QStringLiteral("Error: The chassis number %1 is that of %2, registered in this office, not of %3. "
                          "Nothing was saved.")
        .arg(chassis, holder.text(QStringLiteral("REGN_NO")).trimmed(), strRegnNo.simplified());
}

QString clsRegistration::updateComplain(const QString &strRegnNo, const QString &strChasiNo,
                                        int intComplainType, const QString &strComplain,
                                        const QString &strComplainDt, const QString &strDealCd,
                                        const QString &strActionTaken, const QString &strActionDt) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuBlackList")});
        // The complaint and its action are the logged-in user's, on days
        // that have come, the action not before the complaint.
        WriterGuard::requireBookedUser(strDealCd, WriterGuard::Recorded::Act);
        const QDate complainedOn =
            WriterGuard::requirePastDate(strComplainDt, QStringLiteral("date of the complaint"));
        if (strActionDt.isEmpty()) {
            WriterGuard::requireTexts(
                QStringLiteral("VEH_BLACK_LIST"),
                {{QStringLiteral("REGN_NO"), strRegnNo, QStringLiteral("registration number"), true},
                 {QStringLiteral("CHASI_NO"), strChasiNo, QStringLiteral("chassis number")},
                 {QStringLiteral("COMPLAIN"), strComplain, QStringLiteral("complaint"), true}});
            if (gCnn.query(QStringLiteral("SELECT COMPLAIN_TYPE FROM BLACK_LIST_CD WHERE COMPLAIN_TYPE = ?"),
                           {intComplainType})
                    .eof())
                return QStringLiteral("Error: %1 is not a type of complaint.").arg(intComplainType);
            // The chassis of a vehicle the office knows is the one its record
            // holds: taken from it when none was typed, refused when it differs.
            QString chassis = strChasiNo.trimmed();
            const db::Recordset vehicle =
                gCnn.query(QStringLiteral("SELECT CHASI_NO FROM OWNER WHERE REGN_NO = ? UNION ALL "
                                          "SELECT CHASI_NO FROM OWNER_NOC WHERE REGN_NO = ?"),
                           {strRegnNo, strRegnNo});
            if (!vehicle.eof() && !vehicle.text(QStringLiteral("CHASI_NO")).trimmed().isEmpty()) {
                const QString known = vehicle.text(QStringLiteral("CHASI_NO")).trimmed();
                if (chassis.isEmpty())
                    chassis = known;
                else if (chassis.compare(known, Qt::CaseInsensitive) != 0)
                    return QStringLiteral(
                               "Error: The chassis number %1 is not that of %2, whose chassis number "
                               "is %3. Nothing was saved.")
                        .arg(chassis, strRegnNo.simplified(), known);
                chassis = known;
            }
            // Nor is a complaint against one number recorded under the
            // chassis of a vehicle registered here under another.
            if (const QString refusal = complaintChassisRefusal(strRegnNo, chassis); !refusal.isEmpty())
                return refusal;
            gCnn.execute(
                QStringLiteral("INSERT INTO VEH_BLACK_LIST (REGN_NO, CHASI_NO, COMPLAIN_TYPE, COMPLAIN, "
                               "COMPLAIN_DT, DEAL_CD) VALUES (?, ?, ?, ?, ?, ?)"),
                {strRegnNo, chassis, intComplainType, strComplain, complainedOn, gstrUserId});
        } else {
            const QDate actedOn =
                WriterGuard::requirePastDate(strActionDt, QStringLiteral("date of the action"));
            WriterGuard::requireOrder(complainedOn, actedOn, QStringLiteral("date of the complaint"),
                                      QStringLiteral("date of the action"));
            WriterGuard::requireTexts(
                QStringLiteral("VEH_BLACK_LIST"),
                {{QStringLiteral("ACTION_TAKEN"), strActionTaken, QStringLiteral("action taken"), true}});
            const qint64 changed = gCnn.execute(
                QStringLiteral(
                    "UPDATE VEH_BLACK_LIST SET ACTION_TAKEN = ?, ACTION_DT = ?, ACTION_DEAL_CD = ? "
                    "WHERE REGN_NO = ? AND COMPLAIN_TYPE = ? AND COMPLAIN = ? AND COMPLAIN_DT = ? "
                    // A closed complaint keeps the action it was closed with.
                    "AND ACTION_DT IS NULL"),
                {strActionTaken, actedOn, gstrUserId, strRegnNo, intComplainType, strComplain, complainedOn});
            // Recording an action on a complaint that is not there must not pass for done.
            if (changed < 1)
                return QStringLiteral("Error: No such complaint against the vehicle.");
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsRegistration::getNewApplNo(const QString &strCatg) const
{
    // Raise first, then read the number handed out, inside the caller's
    // transaction: two workstations can never read the same number.
    db::Transaction transaction(gCnn);
    if (gCnn.execute(
            QStringLiteral("UPDATE RUNNING_NO_MAST SET RUNNING_NUM = RUNNING_NUM + 1 WHERE CATG = ?"),
            {strCatg}) < 1) {
        transaction.commit();
        return {};
    }
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT PREFIX_ALPHA, RUNNING_NUM FROM RUNNING_NO_MAST WHERE CATG = ?"), {strCatg});
    const QString number = rs.text(QStringLiteral("PREFIX_ALPHA")) +
                           QString::number(rs.field(QStringLiteral("RUNNING_NUM")).toLongLong() - 1);
    transaction.commit();
    return number;
}

QString clsRegistration::updateRecReqNewRegn(const RecReqNewRegn &r) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuOwnDetails")}, kNewRegistration);
        // Dates given are dates; the amount and the weights are ones a
        // register holds; the names fit their columns.
        const QVariant registered =
            WriterGuard::optionalDate(r.strRegDate, QStringLiteral("date of registration"));
        const QVariant fitUpto =
            WriterGuard::optionalDate(r.strFitnessValid, QStringLiteral("validity of fitness"));
        const QVariant purchased =
            WriterGuard::optionalDate(r.strPurchaseDt, QStringLiteral("date of purchase"));
        WriterGuard::requireAmount(r.dblSaleAmt, QStringLiteral("The sale amount"),
                                   money::kRequestSaleAmount);
        WriterGuard::requireQuantity(r.dblLdWt, QStringLiteral("laden weight"));
        WriterGuard::requireQuantity(r.dblUnLdWt, QStringLiteral("unladen weight"));
        WriterGuard::requireTexts(
            QStringLiteral("REC_REQ_OWNER"),
            {{QStringLiteral("O_NAME"), r.strOName, QStringLiteral("owner's name")},
             {QStringLiteral("CHASI_NO"), r.strChasiNo, QStringLiteral("chassis number")},
             {QStringLiteral("MAKER_MODEL"), r.strModel, QStringLiteral("model")}});
        const QString applicationNo = getNewApplNo(r.strAppCatg);
        if (applicationNo.isEmpty())
            return {};
        // The request's codes (ownership, registration type, class, body
        // type, maker, fuel) are ones their masters hold.
        ColumnValues()
            .add(QStringLiteral("REGN_NO"), r.strVehNo.isEmpty() ? QVariant() : QVariant(r.strVehNo))
            .add(QStringLiteral("REGN_DT"), registered)
            .add(QStringLiteral("O_NAME"), r.strOName)
            .add(QStringLiteral("OWNER_CD"), r.intOwCode)
            .add(QStringLiteral("REGN_TYPE"), r.strRegnType)
            .add(QStringLiteral("VH_CLASS"), r.intVhClass)
            .add(QStringLiteral("HP"), r.strHP)
            .add(QStringLiteral("SEAT_CAP"), r.intSeatCap)
            .add(QStringLiteral("STAND_CAP"), r.intStandCap)
            .add(QStringLiteral("UNLD_WT"), r.dblUnLdWt)
            .add(QStringLiteral("LD_WT"), r.dblLdWt)
            .add(QStringLiteral("CHASI_NO"), r.strChasiNo)
            .add(QStringLiteral("BODY_TP"), r.strBdTyp)
            .add(QStringLiteral("MANU_MON"), r.intManuMon)
            .add(QStringLiteral("MANU_YR"), r.intManuYr)
            .add(QStringLiteral("FIT_DT"), fitUpto)
            .add(QStringLiteral("HYPO_CD"), r.strHypoCd)
            .add(QStringLiteral("TAX_OPT"), r.strTaxMode)
            .add(QStringLiteral("PVT_COM"), r.strPvtCom)
            .add(QStringLiteral("PURCHASE_DT"), purchased)
            .add(QStringLiteral("SALE_AMT"), r.dblSaleAmt)
            .add(QStringLiteral("MAKER"), r.intMaker)
            .add(QStringLiteral("MAKER_MODEL"), r.strModel)
            .add(QStringLiteral("WHEELBASE"), QString())
            .add(QStringLiteral("CUBIC_CAP"), QString())
            .add(QStringLiteral("FUEL"), r.intFuel)
            .insertInto(QStringLiteral("REC_REQ_OWNER"), MasterTables::requireRowCodes);
        transaction.commit();
        return applicationNo;
    } catch (const db::DbError &error) {
        return QStringLiteral("Error:") + error.description();
    }
}

namespace {

// Columns a search may test: the register's own columns.
const QSet<QString> &searchColumns()
{
    static const QSet<QString> columns = {
        QStringLiteral("REGN_NO"),     QStringLiteral("REGN_DT"),  QStringLiteral("O_NAME"),
        QStringLiteral("F_NAME"),      QStringLiteral("ADD1"),     QStringLiteral("ADD2"),
        QStringLiteral("CITY"),        QStringLiteral("PINCODE"),  QStringLiteral("OWNER_CD"),
        QStringLiteral("REGN_TYPE"),   QStringLiteral("VH_CLASS"), QStringLiteral("MAKER"),
        QStringLiteral("MAKER_MODEL"), QStringLiteral("FUEL"),     QStringLiteral("CHASI_NO"),
        QStringLiteral("ENG_NO"),      QStringLiteral("BODY_TP"),  QStringLiteral("COLOR"),
        QStringLiteral("MANU_YR"),     QStringLiteral("FIT_DT"),   QStringLiteral("DEALER_CD"),
        QStringLiteral("HYPO_CD"),     QStringLiteral("TAX_OPT"),  QStringLiteral("PVT_COM"),
        QStringLiteral("SEAT_CAP"),    QStringLiteral("DEAL_CD"),  QStringLiteral("OP_DT"),
        QStringLiteral("PURCHASE_DT"), QStringLiteral("RCPT_NO"),  QStringLiteral("NORMS"),
        QStringLiteral("VCH_CATG"),
    };
    return columns;
}

bool isDateColumn(const QString &column)
{
    return column == QLatin1String("REGN_DT") || column == QLatin1String("FIT_DT") ||
           column == QLatin1String("OP_DT") || column == QLatin1String("PURCHASE_DT");
}

// The WHERE part of the search's conditions over the given table; false when a
// condition names a column or operator that is not on the lists.
bool buildConditions(const QString &table, const QList<clsRegistration::SearchCondition> &conditions,
                     QStringList &parts, QVariantList &values)
{
    static const QStringList operators = {
        QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),    QStringLiteral("<="),
        QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("LIKE"), QStringLiteral("BETWEEN")};
    for (const clsRegistration::SearchCondition &c : conditions) {
        const QString column = c.column.trimmed().toUpper();
        const QString op = c.op.trimmed().toUpper();
        if (!searchColumns().contains(column) || !operators.contains(op))
            return false;
        auto bound = [&column](const QVariant &value) {
            return isDateColumn(column) ? RegisterSql::dateValue(value.toString()) : value;
        };
        const QString qualified = table + QLatin1Char('.') + column;
        if (op == QLatin1String("BETWEEN")) {
            parts.append(qualified + QStringLiteral(" BETWEEN ? AND ?"));
            values << bound(c.value) << bound(c.value2);
        } else if (op == QLatin1String("LIKE") && column == QLatin1String("REGN_NO")) {
            // A number matched anywhere in its text is looked for in the index
            // of the numbers, a small part of the register's size, and only the
            // vehicles found are read from the register: a series takes a
            // tenth of the time of reading the register through. (A pattern
            // that matches most of the register takes a little longer.)
            parts.append(
                qualified +
                QStringLiteral(" IN (SELECT n.REGN_NO FROM %1 n WHERE n.REGN_NO LIKE ?)").arg(table));
            values << bound(c.value);
        } else if (op == QLatin1String("LIKE") && !c.ignored.isEmpty()) {
            // The stored value without the characters the typed text cannot
            // hold: a name stored as D'SOUZA is found by DSOUZA. The stored
            // value must hold the pattern's characters in their order first,
            // a plain pattern that spares most rows the replacements.
            QString core = c.value.toString();
            while (core.startsWith(QLatin1Char('%')))
                core.remove(0, 1);
            while (core.endsWith(QLatin1Char('%')))
                core.chop(1);
            QStringList inOrder;
            for (const QChar character : std::as_const(core))
                inOrder << QString(character);
            values << QLatin1Char('%') + inOrder.join(QLatin1Char('%')) + QLatin1Char('%');
            QString stored = qualified;
            for (const QChar character : c.ignored) {
                stored = QStringLiteral("REPLACE(%1, ?, '')").arg(stored);
                values << QString(character);
            }
            parts.append(QStringLiteral("(%1 LIKE ? AND %2 LIKE ?)").arg(qualified, stored));
            values << bound(c.value);
        } else {
            parts.append(qualified + QLatin1Char(' ') + op + QStringLiteral(" ?"));
            values << bound(c.value);
        }
    }
    return true;
}

// The select list of the columns a list shows, qualified by the table; no
// value when one is not on the lists.
std::optional<QString> shownColumns(const QString &table, const QStringList &shown)
{
    QStringList columns;
    for (const QString &name : shown) {
        const QString column = name.trimmed().toUpper();
        if (column == QLatin1String("CL_DESC") || column == QLatin1String("CLASS_TYPE"))
            columns << column;
        else if (searchColumns().contains(column))
            columns << table + QLatin1Char('.') + column;
        else
            return std::nullopt;
    }
    return columns.join(QStringLiteral(", "));
}

} // namespace

// The statement of a registration search; no value when a condition or a
// shown column names a column or operator that is not on the lists.
std::optional<clsRegistration::SearchStatement>
clsRegistration::searchStatement(SearchList list, const QList<SearchCondition> &conditions,
                                 const QStringList &shown)
{
    const QString table =
        list == SearchList::NocIssued ? QStringLiteral("OWNER_NOC") : QStringLiteral("OWNER");
    const std::optional<QString> columns = shownColumns(table, shown);
    if (!columns)
        return std::nullopt;
    SearchStatement s;
    QStringList parts;
    if (list == SearchList::TaxDefaulters) {
        // Vehicles on a periodic or one-time tax that owe road tax today, as
        // every judge of tax paid reads it (TaxPaidUpTo): no clearance and no
        // standing tax line pays for today (a one-time or life-time payment
        // pays for its term, not for the thirty days it is stored with; a
        // payment a conversion voided pays for nothing after it), and some
        // day from the first day owed (the day after the paid-up day; a
        // vehicle never cleared: its first tax day) up to today is exempted
        // by none of its exemptions.
        const QDate today = rt::Clock::today();
        const TaxPaidUpTo::Vehicle vehicle{QStringLiteral("OWNER.VH_CLASS"), QStringLiteral("OWNER.TAX_OPT")};
        const QString clearedEnd = TaxPaidUpTo::clearanceEnd(vehicle);
        const QString paidEnd = TaxPaidUpTo::taxLineEnd(vehicle);
        // Or, whatever it paid and whatever its option, it holds an open
        // balance (TaxPaidUpTo::openBalance), which the counter asks first.
        QStringList owes;
        owes << QStringLiteral("OWNER.TAX_OPT IN ('O', 'Y', 'H', 'Q', 'M')")
             << QStringLiteral("NOT EXISTS (SELECT 1 FROM TAX_CLEAR c WHERE c.REGN_NO = OWNER.REGN_NO AND "
                               "%1 >= ?)")
                    .arg(clearedEnd)
             << QStringLiteral("NOT EXISTS (SELECT 1 FROM RD_TAX t WHERE t.R_REG_NO = OWNER.REGN_NO AND "
                               "t.PUR_CD = 58 AND %1 >= ? AND %2)")
                    .arg(paidEnd, TaxPaidUpTo::lineStands());
        s.values << today << today;
        owes << TaxPaidUpTo::owesThrough(QStringLiteral("OWNER.REGN_NO"),
                                         TaxPaidUpTo::latestPaid(QStringLiteral("OWNER.REGN_NO"), vehicle),
                                         today, s.values);
        parts << QStringLiteral("((%1) OR %2)")
                     .arg(owes.join(QStringLiteral(" AND ")),
                          TaxPaidUpTo::openBalanceSql(QStringLiteral("OWNER.REGN_NO"), today, s.values));
        if (!buildConditions(table, conditions, parts, s.values))
            return std::nullopt;
        s.sql =
            QStringLiteral("SELECT %2 FROM OWNER "
                           "LEFT OUTER JOIN VHCLASS_CD ON CLASS_CD = OWNER.VH_CLASS "
                           "WHERE %1 ORDER BY CLASS_TYPE, OWNER.VH_CLASS, OWNER.REGN_NO")
                .arg(parts.join(QStringLiteral(" AND ")),
                     shown.isEmpty()
                         ? QStringLiteral("OWNER.*, CL_DESC, CLASS_TYPE, %1 AS TAX_CLEARTO, %2 AS TAX_PAIDTO")
                               .arg(TaxPaidUpTo::latestClearance(QStringLiteral("OWNER.REGN_NO"), vehicle),
                                    TaxPaidUpTo::latestTaxLine(QStringLiteral("OWNER.REGN_NO"), vehicle))
                         : *columns);
        return s;
    }
    if (!buildConditions(table, conditions, parts, s.values))
        return std::nullopt;
    const QString where =
        parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    if (!shown.isEmpty()) {
        // Without the contact columns the contact table changes no row.
        s.sql = QStringLiteral("SELECT %2 FROM %1 LEFT OUTER JOIN VHCLASS_CD ON CLASS_CD = %1.VH_CLASS%3 "
                               "ORDER BY CLASS_TYPE, %1.VH_CLASS, %1.REGN_NO")
                    .arg(table, *columns, where);
        return s;
    }
    // A deliberate departure from the search as first written, which joined
    // the contact table as a filter and so listed only vehicles with a contact
    // row: a registered vehicle is found whether or not its owner left a phone
    // number or mail address (most older registrations have none), and the
    // contact columns come empty for it.
    s.sql = QStringLiteral("SELECT a.*, b.* FROM "
                           "(SELECT %1.*, CL_DESC, CLASS_TYPE FROM %1 "
                           "LEFT OUTER JOIN VHCLASS_CD ON CLASS_CD = %1.VH_CLASS%2) a "
                           "LEFT OUTER JOIN OWNER_CONTACT b ON a.REGN_NO = b.REGN_NO "
                           "ORDER BY a.CLASS_TYPE, a.VH_CLASS, a.REGN_NO")
                .arg(table, where);
    return s;
}

db::Recordset clsRegistration::SearchRegistrationDetails(SearchList list,
                                                         const QList<SearchCondition> &conditions) const
{
    const std::optional<SearchStatement> s = searchStatement(list, conditions);
    return s ? Main::openRecordset(s->sql, s->values) : emptyResult();
}

db::RowReader clsRegistration::SearchRegistrationRows(SearchList list,
                                                      const QList<SearchCondition> &conditions,
                                                      const QStringList &shown) const
{
    const std::optional<SearchStatement> s = searchStatement(list, conditions, shown);
    if (!s)
        throw db::DbError(
            QStringLiteral("The search names a column or a comparison that cannot be searched."));
    return gCnn.readRows(s->sql, s->values);
}

QString clsRegistration::getCRR_Remarks(const QString &strRcptNo) const
{
    const db::Recordset rs =
        Main::openRecordset(QStringLiteral("SELECT * FROM CRR_REMARKS WHERE RECP_NO = ?"), {strRcptNo});
    if (!hasRow(rs))
        return {};
    return rs.text(QStringLiteral("CRR_REMARK"));
}

QString clsRegistration::IsRegnNoExist(const QString &strRegnNo) const
{
    // A check that could not be made raises: it never reads as "the number is free".
    return NumberHolders::existenceMessage(strRegnNo);
}
