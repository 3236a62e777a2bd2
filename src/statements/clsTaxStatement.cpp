#include "statements/clsTaxStatement.h"

#include "common/EntryOrder.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/clsCheck.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxColumns.h"
#include "taxengine/TaxTexts.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Error.h"

#include <QHash>
#include <QSet>

using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace {

// A value as the database returns it, as text: numbers without a needless
// fraction, NULL empty.
QString valueText(const db::Field &f)
{
    if (f.isNull())
        return {};
    switch (f.value().metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(f.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        return f.toString();
    }
}

QString amountText(double value)
{
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// "01 Apr 2024": day, month abbreviation, year.
QString spacedDate(const db::Field &f)
{
    if (f.isNull() || f.toString().isEmpty())
        return {};
    const QDate d = f.toDate();
    return QStringLiteral("%1 %2 %3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(rt::monthAbbrev(d.month()))
        .arg(d.year());
}

QString formattedDate(const db::Field &f)
{
    return f.isNull() || f.toString().isEmpty() ? QString() : rt::formatDate(f.toDate());
}

int periodMonths(const QString &mode)
{
    if (mode == QLatin1String("Y"))
        return 12;
    if (mode == QLatin1String("H"))
        return 6;
    if (mode == QLatin1String("Q"))
        return 3;
    return 1;
}

} // namespace

bool clsTaxStatement::isDueInMonth(const QString &mode, const QString &regnDate, int m, const QString &flag)
{
    if (mode == QLatin1String("M"))
        return true;
    static const QStringList periodic{QStringLiteral("Y"), QStringLiteral("H"), QStringLiteral("Q")};
    if (!periodic.contains(mode) || (flag != QLatin1String("Y") && flag != QLatin1String("N")))
        return false;
    if (flag == QLatin1String("Y")) {
        if (mode == QLatin1String("Y"))
            return m == 4;
        if (mode == QLatin1String("H"))
            return m == 4 || m == 10;
        return m == 1 || m == 4 || m == 7 || m == 10;
    }
    const auto registered = rt::parseDate(regnDate);
    if (!registered)
        throw qv::Error(QStringLiteral("The registration date \"%1\" is not a date.").arg(regnDate));
    const int step = periodMonths(mode);
    for (int k = 0; k < 12; k += step)
        if ((registered->month() - 1 + k) % 12 + 1 == m)
            return true;
    return false;
}

clsTaxStatement::Periods clsTaxStatement::periodsAround(const QString &mode, int month, int year,
                                                        const QDate &regnDate)
{
    const int length = periodMonths(mode);
    Periods p;
    p.monthStart = QDate(year, month, 1);
    p.previousFrom = rt::addMonths(p.monthStart, -length);
    if (regnDate.isValid() && regnDate > p.previousFrom)
        p.previousFrom = regnDate;
    p.currentTo = rt::addMonths(p.monthStart, length).addDays(-1);
    return p;
}

QString clsTaxStatement::PerformAllChecks(const QString &strVehNo, const clsCheck &oChecks) const
{
    const QString number = strVehNo.trimmed();
    const bool noc = oChecks.chkNOC(number);
    const bool challan = oChecks.chkChallan(number);
    if (challan)
        return QStringLiteral("Challan Pending");
    return noc ? QStringLiteral("NOC issued") : QString();
}

bool clsTaxStatement::UpdateInstruments(const QString &strInstrumentNo, const QString &strInstrumentDt,
                                        const QString &strBankCd, const QString &strRemarks,
                                        const QString &strStatus, const QString &strResponseDate,
                                        const QString & /*strUpdatedBy: the logged-in user records it*/)
{
    const QVariant dated = dateValue(strInstrumentDt);
    if (dated.isNull())
        return false;
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuAllAccStmt"), QStringLiteral("mnuTaxStatement")});
        // The instrument is cleared ("C") or still waits ("N"): the readers know
        // no other state. The bank answered on a day that has come; the
        // remarks fit their column.
        if (strStatus != QLatin1String("C") && strStatus != QLatin1String("N"))
            return false;
        const QVariant answered = strResponseDate.trimmed().isEmpty()
                                      ? QVariant()
                                      : QVariant(WriterGuard::requirePastDate(
                                            strResponseDate, QStringLiteral("date of the bank's response")));
        WriterGuard::requireTexts(QStringLiteral("TAX_DRAFT"),
                                  {{QStringLiteral("REMARKS"), strRemarks, QStringLiteral("remarks")}});
        const qint64 changed = gCnn.execute(
            QStringLiteral(
                "UPDATE TAX_DRAFT SET STATUS = ?, REMARKS = ?, BANK_RESPONSE_DT = ?, STATUS_CD = ? "
                "WHERE DRAFT_NUM = ? AND BANK_CODE = ? AND DATED = ?"),
            {strStatus, strRemarks, answered, gstrUserId, strInstrumentNo, strBankCd, dated});
        // A response on no instrument is no response recorded.
        if (changed <= 0)
            return false;
        transaction.commit();
        return true;
    } catch (const qv::Error &) {
        return false;
    }
}

QStringList clsTaxStatement::GetPendingInstruments(const QString &strDraft, const QString &strBank,
                                                   const QString &strType)
{
    QString sql = QStringLiteral(
        "SELECT TAX_DRAFT.DRAFT_NUM, TAX_DRAFT.FLAG, TAX_DRAFT.DATED, TAX_DRAFT.AMOUNT, TAX_DRAFT.BANK_CODE, "
        "BANK.BNK_DSCP, TAX_DRAFT.BRANCH_NAME, TAX_DRAFT.RECEIVED_DT FROM TAX_DRAFT, BANK WHERE "
        "TAX_DRAFT.STATUS = 'N' AND TAX_DRAFT.BANK_CODE = BANK.BNK_CD AND TAX_DRAFT.FLAG <> 'L'");
    QVariantList params;
    if (strBank != QLatin1String("ALL")) {
        sql += QStringLiteral(" AND BANK.BNK_CD = ?");
        params << strBank;
    }
    if (!strDraft.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND TAX_DRAFT.DRAFT_NUM = ?");
        params << strDraft;
    }
    if (!strType.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND TAX_DRAFT.FLAG = ?");
        params << strType;
    }
    QStringList lines;
    for (db::Recordset rs =
             gCnn.query(sql + QStringLiteral(" ORDER BY BANK.BNK_CD, TAX_DRAFT.DRAFT_NUM"), params);
         !rs.eof(); rs.moveNext())
        lines << QStringList{valueText(rs.field(0)), valueText(rs.field(1)),    formattedDate(rs.field(2)),
                             valueText(rs.field(3)), valueText(rs.field(4)),    valueText(rs.field(5)),
                             valueText(rs.field(6)), formattedDate(rs.field(7))}
                     .join(QLatin1Char('|'));
    return lines;
}

QStringList clsTaxStatement::getTaxStatement(const QString &strRegn)
{
    QStringList lines;
    // A one-time or life-time tax is stored with thirty days from its start:
    // its line gives the end of its term, as the receipt does.
    db::Recordset main = gCnn.query(
        QStringLiteral(
            "SELECT t.TAX_FROM, %1 AS TAX_UPTO, CASE t.TAX_MODE WHEN 'B' THEN 'Balance' WHEN 'I' THEN "
            "'Installment' ELSE '' END AS TYPE, t.TAX_AMT, t.FINE, t.RECP_NO, CASE t.DRAFT_CASH WHEN 'C' "
            "THEN "
            "'Cash' WHEN 'D' THEN 'Draft' WHEN 'Q' THEN 'Cheque' WHEN 'L' THEN 'Bank Challan' WHEN 'O' THEN "
            "'Other Office' ELSE '' END AS PAYMENT_MODE FROM RD_TAX t WHERE t.R_REG_NO = ? AND t.PUR_CD = 58 "
            "ORDER BY t.R_REG_NO, t.TAX_FROM")
            .arg(TaxPaidUpTo::termEnd(QStringLiteral("t"))),
        {strRegn});
    // A receipt's payment is told once, after the first of its lines listed:
    // a receipt of several lines (an open balance and the year's tax) has
    // one cash part and one set of instruments, whatever the number of its
    // lines and break-ups.
    QSet<QString> paymentTold;
    // A road-tax line a later step voided (a conversion, an alteration, a
    // clearance order) is marked beside its type as its receipt's papers
    // mark it; another head or period of the receipt voided marks it not.
    const auto typeOf = [&main] {
        const QString type = main.text(QStringLiteral("TYPE"));
        const QString voided =
            TaxStartsAfresh::voidedNotice(main.text(QStringLiteral("RECP_NO")).trimmed(), 58,
                                          main.field(QStringLiteral("TAX_FROM")).toDate());
        return voided.isEmpty() || type.isEmpty() ? type + voided : type + QLatin1Char(' ') + voided;
    };
    for (; !main.eof(); main.moveNext()) {
        const QDate term = main.field(QStringLiteral("TAX_UPTO")).toDate();
        QString line =
            QStringList{spacedDate(main.field(QStringLiteral("TAX_FROM"))),
                        term == TaxPaidUpTo::lifeTime() ? QStringLiteral("Life Time")
                                                        : spacedDate(main.field(QStringLiteral("TAX_UPTO"))),
                        typeOf(),
                        valueText(main.field(QStringLiteral("TAX_AMT"))),
                        valueText(main.field(QStringLiteral("FINE"))),
                        main.text(QStringLiteral("RECP_NO")),
                        main.text(QStringLiteral("PAYMENT_MODE"))}
                .join(QLatin1Char('|'));
        const QString mode = main.text(QStringLiteral("PAYMENT_MODE")).toUpper();
        const QString receipt = main.text(QStringLiteral("RECP_NO")).trimmed();
        if (mode == QLatin1String("CASH") || paymentTold.contains(receipt)) {
            lines << line;
            continue;
        }
        // The receipt's road-tax break-ups together: their cash parts added
        // up, the instruments the collection named on each of them.
        const auto paidOf = [&receipt] {
            return gCnn.query(QStringLiteral("SELECT MAX(DRAFT_CD) AS DRAFT_CD, SUM(CASH_AMT) AS CASH_AMT, "
                                             "COUNT(*) AS BREAK_UPS FROM RD_TAXPAID WHERE RECP_NO = ? AND "
                                             "PUR_CD = 58"),
                              {receipt});
        };
        const auto brokenUp = [](const db::Recordset &paid) {
            return hasRow(paid) && paid.field(QStringLiteral("BREAK_UPS")).toLongLong() > 0;
        };
        if (mode == QLatin1String("OTHER OFFICE")) {
            const db::Recordset paid = paidOf();
            if (brokenUp(paid))
                line += QLatin1Char('|') + valueText(paid.field(QStringLiteral("CASH_AMT")));
            // The vehicle's own record of the payment first: the collection
            // records one for the first vehicle an other office's receipt paid.
            const db::Recordset office =
                gCnn.query(QStringLiteral("SELECT * FROM OTH_OFF_PAYMENT WHERE RECP_NO = ? AND PUR_CD = 58 "
                                          "ORDER BY CASE WHEN VEH_NO = ? THEN 0 ELSE 1 END"),
                           {receipt, strRegn});
            if (hasRow(office)) {
                lines << line + QLatin1Char('|') + office.text(QStringLiteral("OFF_RCPT_NO")) +
                             QLatin1Char('|') + spacedDate(office.field(QStringLiteral("OFF_RCPT_DT"))) +
                             QLatin1Char('|') + valueText(office.field(QStringLiteral("OFF_RCPT_AMT"))) +
                             QStringLiteral("||") + office.text(QStringLiteral("OFF_NAME"));
                paymentTold << receipt;
            }
            continue;
        }
        // An installment's instrument is the one code of its break-up row, matched exactly.
        const bool installment = main.text(QStringLiteral("TYPE")).toUpper() == QLatin1String("INSTALLMENT");
        const db::Recordset paid =
            installment
                ? Main::openRecordset(
                      QStringLiteral("SELECT DRAFT_CD FROM TAX_INSTALLMENT_BRKUP WHERE RECEIPT_NO = ?"),
                      {receipt})
                : paidOf();
        if (installment ? !hasRow(paid) : !brokenUp(paid))
            continue;
        line += QLatin1Char('|') +
                (installment ? QStringLiteral("0") : valueText(paid.field(QStringLiteral("CASH_AMT"))));
        const QString codes =
            installment
                ? QLatin1Char(',') + paid.text(QStringLiteral("DRAFT_CD")).trimmed() + QLatin1Char(',')
                : paid.text(QStringLiteral("DRAFT_CD"));
        bool first = true;
        for (db::Recordset drafts = ClsTaxSlab().GetDraftDetails(codes); !drafts.eof(); drafts.moveNext()) {
            const QString instrument = QStringList{drafts.text(QStringLiteral("DRAFT_NUM")),
                                                   spacedDate(drafts.field(QStringLiteral("DATED"))),
                                                   valueText(drafts.field(QStringLiteral("AMOUNT"))),
                                                   drafts.text(QStringLiteral("BANK_CODE")),
                                                   drafts.text(QStringLiteral("BRANCH_NAME"))}
                                           .join(QLatin1Char('|'));
            lines << (first ? line + QLatin1Char('|') + instrument
                            : QString(8, QLatin1Char('|')) + instrument);
            first = false;
            paymentTold << receipt;
        }
    }
    return lines;
}

namespace {

// Tax less exemption and rebate, plus surcharge, from the tax engine's
// answer (amounts of ten digits at fixed places).
double demandOf(const QString &answer)
{
    const auto at = [&answer](int place) { return answer.mid(place - 1, 10).trimmed().toDouble(); };
    return at(1) + at(25) - at(13) - at(37) - at(61) + at(73);
}

} // namespace

QStringList clsTaxStatement::CreateDCB(int intMonth, const QString &strYear)
{
    bool yearOk = false;
    const int year = strYear.trimmed().toInt(&yearOk);
    if (!yearOk || intMonth < 1 || intMonth > 12)
        throw qv::Error(
            QStringLiteral("The register's month %1 of \"%2\" is not a month.").arg(intMonth).arg(strYear));
    const QDate monthStart(year, intMonth, 1);
    const QDate monthEnd = rt::addMonths(monthStart, 1).addDays(-1);
    clsCheck checks;
    ClsTaxSlab taxSlab;
    const clsRegistration registration;
    QStringList lines, listed;
    double demandTotal = 0, collectionTotal = 0;

    // Vehicles on periodic tax registered before the month.
    for (db::Recordset owner =
             gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE TAX_OPT IN ('Y', 'Q', 'H', 'M') "
                                       "AND REGN_DT < ? ORDER BY REGN_NO"),
                        {monthStart});
         !owner.eof(); owner.moveNext()) {
        const QString regnNo = owner.text(QStringLiteral("REGN_NO"));
        // The last road-tax receipt that still pays a period of its own, as
        // the counter and the judge of its heads read it: a balance or
        // difference, an instalment and a payment a later step voided pay
        // none. A vehicle with none (its payments voided by a step, or its
        // tax cleared from the backlog) is taxed in its register option's
        // mode, as the counter charges it.
        const db::Recordset last = taxSlab.lastPayment(regnNo);
        const QDate paidUpTo = TaxPaidUpTo::of(regnNo);
        if (!paidUpTo.isValid())
            continue;
        const QString mode = hasRow(last) ? last.text(QStringLiteral("TAX_MODE")).trimmed()
                                          : owner.text(QStringLiteral("TAX_OPT")).trimmed();
        const int vhClass = int(owner.field(QStringLiteral("VH_CLASS")).toLongLong());
        const db::Recordset parameter =
            taxSlab.GetVchTaxParameter(vhClass, rt::formatDate(rt::Clock::today()), QStringLiteral("B"));
        const QString flag =
            hasRow(parameter) ? parameter.text(QStringLiteral("ChkCalendarQtr")) : QStringLiteral("N");
        const QDate registered = owner.field(QStringLiteral("REGN_DT")).toDate();
        if (!isDueInMonth(mode, rt::formatDate(registered), intMonth, flag))
            continue;
        const Periods p = periodsAround(mode, intMonth, year, registered);
        const QDate previousTo = p.monthStart.addDays(-1);

        tax::TaxAmtRequest request;
        request.taxMode = mode;
        // The vehicle as the counter describes it to the engine: its register
        // first, the criteria of its last payment that names them where the
        // register leaves them unsaid, its permit over the payment's.
        QVariantMap ownerRow;
        for (const QString &name : owner.fieldNames())
            ownerRow.insert(name.toUpper(), owner.value(name));
        request.vehicle = taxSlab.counterVehicle(ownerRow);
        tax::VehicleTaxData &v = request.vehicle;
        v.regNo = regnNo;
        v.regDate = registered;
        // The slab type the counter charges the class by (the register's
        // PVT_COM holds the class's mark, "CM" or "PV", not a slab type).
        v.pvtComm = registration.isTransportVehicle(vhClass) ? QStringLiteral(" 1") : QStringLiteral(" 2");
        v.taxType = 58;
        v.vchCode = vhClass;
        if (v.body.isEmpty())
            v.body = QStringLiteral("B");
        for (db::Recordset trailers = taxSlab.GetAttachedTrailerDetail(regnNo); !trailers.eof();
             trailers.moveNext())
            v.attachedTrailers << QStringLiteral(" %1>?< %2>?<0")
                                      .arg(trailers.text(QStringLiteral("UL_WT")),
                                           trailers.text(QStringLiteral("LD_WT")));

        // The previous period must be paid, as every judge of tax paid reads
        // it (its exemptions honoured, a new start after a conversion or an
        // alteration included).
        if (TaxPaidUpTo::owesOn(regnNo, previousTo))
            continue;

        // The collection: the road-tax line covering the current period that
        // still pays it (never a balance line, nor a payment a step voided).
        request.paymentDate = request.frDate = p.monthStart;
        request.toDate = p.currentTo;
        const double demand = demandOf(taxSlab.GetTaxAmt(request));
        const db::Recordset current = gCnn.query(
            QStringLiteral("SELECT t.TAX_AMT, t.TAX_UPTO, t.RECP_DT FROM RD_TAX t WHERE t.R_REG_NO = ? AND "
                           "t.PUR_CD = 58 AND %1 AND ? BETWEEN t.TAX_FROM AND t.TAX_UPTO AND ? BETWEEN "
                           "t.TAX_FROM AND t.TAX_UPTO ORDER BY %2")
                .arg(TaxPaidUpTo::lineStands(), EntryOrder::receiptOrder(QStringLiteral("t.RECP_DT"),
                                                                         QStringLiteral("t.RECP_NO"), true)),
            {regnNo, p.monthStart, p.currentTo});
        const double collection = hasRow(current) ? current.field(0).toDouble() : 0.0;
        listed << regnNo;
        if (hasRow(current) && collection >= demand &&
            current.field(QStringLiteral("RECP_DT")).toDate() <= monthEnd)
            continue; // paid in advance
        // Cleared for the period otherwise than by a line of its own (a
        // clearance of the backlog, an officer's order): nothing is due.
        if (!hasRow(current) && paidUpTo >= p.currentTo)
            continue;
        lines << QStringList{regnNo,
                             rt::formatDate(registered),
                             amountText(demand),
                             amountText(collection),
                             collection > 0 ? formattedDate(current.field(QStringLiteral("TAX_UPTO")))
                                            : QString(),
                             PerformAllChecks(regnNo, checks)}
                     .join(QLatin1Char('|'));
        demandTotal += demand;
        collectionTotal += collection;
    }
    if (demandTotal > 0 || collectionTotal > 0)
        lines << QStringLiteral("=====||||||")
              << QStringLiteral("TOTAL||") + amountText(demandTotal) + QLatin1Char('|') +
                     amountText(collectionTotal) + QStringLiteral("|||")
              << QStringLiteral("=====||||||");
    demandTotal = collectionTotal = 0;

    // Arrears: what the other vehicles paid in the month, each number bound.
    QString sql = QStringLiteral(
        "SELECT RD_TAX.R_REG_NO, SUM(RD_TAX.TAX_AMT) AS TAX_AMT, OWNER.REGN_DT FROM RD_TAX, OWNER WHERE "
        "RD_TAX.TAX_MODE IN ('Y', 'Q', 'H', 'M') AND OWNER.REGN_DT < ? AND RD_TAX.RECP_DT BETWEEN ? AND ? "
        "AND "
        "OWNER.REGN_NO = RD_TAX.R_REG_NO");
    QVariantList params{monthStart, monthStart, monthEnd};
    if (!listed.isEmpty()) {
        sql +=
            QStringLiteral(" AND RD_TAX.R_REG_NO NOT IN (%1)").arg(RegisterSql::placeholders(listed.size()));
        for (const QString &number : listed)
            params << number;
    }
    for (db::Recordset arrears =
             gCnn.query(sql + QStringLiteral(" GROUP BY RD_TAX.R_REG_NO, OWNER.REGN_DT ORDER BY "
                                             "RD_TAX.R_REG_NO"),
                        params);
         !arrears.eof(); arrears.moveNext()) {
        const QString regnNo = arrears.text(QStringLiteral("R_REG_NO"));
        // Paid up to, as every judge of tax paid reads it: a one-time line
        // for its term and a life-time line for the vehicle's life, not the
        // thirty days either is stored with; a payment a conversion voided
        // for nothing after it.
        const QString upto = TaxPaidUpTo::shown(TaxPaidUpTo::of(regnNo));
        const double paid = arrears.field(QStringLiteral("TAX_AMT")).toDouble();
        lines << regnNo + QLatin1Char('|') + formattedDate(arrears.field(QStringLiteral("REGN_DT"))) +
                     QStringLiteral("|0|") + amountText(paid) + QLatin1Char('|') + upto + QLatin1Char('|') +
                     PerformAllChecks(regnNo, checks);
        collectionTotal += paid;
    }
    if (collectionTotal > 0)
        lines << QStringLiteral("=======||||||")
              << QStringLiteral("ARREARS||0|") + amountText(collectionTotal) + QStringLiteral("|||")
              << QStringLiteral("=======||||||");
    return lines;
}
