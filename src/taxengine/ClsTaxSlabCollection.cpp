// The tax collection save: one transaction for a whole collection.
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerSql.h"
#include "register/fees/clsRegistrationFees.h"
#include "common/globals.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Numbers.h"

using RegisterSql::dateValue;
using tax::ledger::Booking;
using tax::ledger::kOpenBalance;

namespace {

const QString kNoBook = QStringLiteral("Error: NoBook");
// Any other failure: "Error: " and what failed, so the counter can show why.
QString failed(const QString &description)
{
    return QStringLiteral("Error: ") + description;
}

bool isFeeLine(const tax::CollectionLine &line)
{
    return line.purCd == 83 || line.purCd == 99;
}

// The whole-rupee part of a tax line: adjustment + tax - exempted - rebate.
qint64 integerPart(const tax::CollectionLine &line)
{
    return rt::cLng(line.adjustment) + rt::cLng(line.tax) - rt::cLng(line.exempted) - rt::cLng(line.rebate);
}

// A line books something: a fee above 0, or a tax line whose dues are above 0.
bool booksSomething(const tax::CollectionLine &line)
{
    if (isFeeLine(line))
        return rt::cLng(line.tax) > 0;
    return line.surcharge + double(integerPart(line)) + double(rt::cLng(line.fine)) > 0;
}

bool clearsPeriod(const QString &mode)
{
    static const QStringList clearing{QStringLiteral("O"), QStringLiteral("L"), QStringLiteral("Y"),
                                      QStringLiteral("H"), QStringLiteral("Q"), QStringLiteral("M")};
    return clearing.contains(mode);
}

void bookFeeLine(const tax::CollectionLine &line, const Booking &b)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO ACCOUNT (STATE_CD, RTO_CD, A_REG_NO, RECP_NO, RECP_DT, DEAL_CD, "
                       "FLAG, FEES, FINE, PUR_CD) VALUES (?, ?, ?, ?, ?, ?, NULL, ?, 0, ?)"),
        {gstrStateCd, gintRtoCd, b.regNo, b.rcptNo, b.rcptDt, b.user, rt::cLng(line.tax), line.purCd});
}

} // namespace

void tax::ledger::bookTaxLine(const tax::CollectionLine &line, const Booking &b)
{
    const tax::ledger::LedgerTables t = tax::ledger::tablesFor(line.purCd);
    const qint64 p = integerPart(line);
    const QVariant from = dateValue(line.fromDate);
    const QVariant upto = dateValue(line.uptoDate);
    gCnn.execute(QStringLiteral("INSERT INTO %1 (STATE_CD, RTO_CD, R_REG_NO, ZNCD, TAX_MODE, DRAFT_CASH, "
                                "TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, DEAL_CD, PUR_CD, USED) "
                                "VALUES (?, ?, ?, NULL, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)")
                     .arg(t.tax),
                 {gstrStateCd, gintRtoCd, b.regNo, line.taxMode, b.draftCash,
                  double(p) + line.surcharge + double(rt::cLng(line.excessAmt)), rt::cLng(line.fine),
                  b.rcptNo, b.rcptDt, from, upto, b.user, line.purCd});
    if (clearsPeriod(line.taxMode))
        gCnn.execute(QStringLiteral("INSERT INTO %1 (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, "
                                    "ISS_DT, TAX_OPT, OP_DT, DEAL_CD, PUR_CD, USED) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, NULL)")
                         .arg(t.clear),
                     {gstrStateCd, gintRtoCd, b.regNo, from, upto, b.rcptNo, b.rcptDt, line.taxMode, b.rcptDt,
                      b.user, line.purCd});
    gCnn.execute(QStringLiteral("INSERT INTO %1 (STATE_CD, RTO_CD, RECP_NO, PRV_ADJUSTMENT, TAX, EXEMPTED, "
                                "REBATE, SURCHARGE, PENALTY, EXCESS_AMT, DRAFT_CD, CASH_AMT, OTHER_CRITERIA, "
                                "PUR_CD) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                     .arg(t.paid),
                 {gstrStateCd, gintRtoCd, b.rcptNo, rt::cLng(line.adjustment), rt::cLng(line.tax),
                  rt::cLng(line.exempted), rt::cLng(line.rebate), line.surcharge, rt::cLng(line.fine),
                  rt::cLng(line.excessAmt), b.draftList, rt::cLng(line.cashAmt), line.otherCriteria,
                  line.purCd});
    clsRegistrationFees::linkDrafts(t.paid, b.rcptNo, b.draftList);
    const QString settle =
        QStringLiteral("UPDATE TAX_BALANCE SET RECP_NO = ?, CASHIER_CD = ? WHERE REGN_NO = ? "
                       "AND %1 AND %2 AND PUR_CD = ?")
            .arg(kOpenBalance);
    const QVariantList params{b.rcptNo, b.user, b.regNo, line.purCd};
    if (line.taxMode == QLatin1String("B"))
        gCnn.execute(settle.arg(QStringLiteral("(BAL_TAX + BAL_FINE > 0)")), params);
    if (line.excessSetOff)
        gCnn.execute(settle.arg(QStringLiteral("(EXCESS_AMT > 0)")), params);
}

QString ClsTaxSlab::UpdateRoadTax(const QStringList &ColTaxInfo, QString &strRcptDt, const QString &strUser,
                                  const QString &strDraftCash, const QStringList &colDraftInfo,
                                  const QString &strOthOffInfo)
{
    const bool otherOffice = strDraftCash == QLatin1String("O");
    try {
        QList<tax::CollectionLine> lines;
        for (const QString &text : ColTaxInfo)
            lines << tax::parseCollectionLine(text);
        std::optional<tax::OtherOfficePayment> payment;
        if (otherOffice)
            payment = tax::parseOtherOfficePayment(strOthOffInfo);
        QString rcptDt = otherOffice ? payment->receiptDate : strRcptDt;

        db::Transaction transaction(gCnn);
        QList<qint64> codes;
        if (strDraftCash == QLatin1String("Q") || strDraftCash == QLatin1String("D") ||
            strDraftCash == QLatin1String("L")) {
            for (const QString &text : colDraftInfo) {
                const tax::DraftItem item = tax::parseDraftItem(text);
                if (item.amount <= 0)
                    continue;
                codes << clsRegistrationFees::insertDraft(item.kind, item.number, dateValue(item.dated),
                                                          item.amount, item.bankCode, item.branch,
                                                          dateValue(strRcptDt), strUser);
            }
        }

        Booking booking;
        booking.user = strUser;
        booking.draftCash = strDraftCash;
        booking.draftList = codes.isEmpty() ? QStringLiteral("") : clsRegistrationFees::draftList(codes);
        booking.rcptDt = dateValue(rcptDt);
        QStringList receipts;
        clsRegistrationFees books;
        bool otherOfficeBooked = false;
        // The lines of one vehicle follow one another; a vehicle whose lines come
        // back after another's is a further receipt. A vehicle that books nothing
        // (every line at 0 or below) draws no number.
        for (qsizetype first = 0; first < lines.size();) {
            qsizetype end = first;
            bool books_ = false;
            while (end < lines.size() && lines[end].regNo == lines[first].regNo)
                books_ = booksSomething(lines[end++]) || books_;
            if (books_) {
                booking.regNo = lines[first].regNo;
                if (otherOffice) {
                    booking.rcptNo = payment->receiptNo;
                    if (!otherOfficeBooked) {
                        // One row for the one payment, whatever the number of lines it paid.
                        gCnn.execute(
                            QStringLiteral(
                                "INSERT INTO OTH_OFF_PAYMENT (STATE_CD, RTO_CD, VEH_NO, RECP_NO, "
                                "OFF_NAME, OFF_RCPT_NO, OFF_RCPT_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, "
                                "PUR_CD, DEAL_CD, OP_DT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 58, ?, ?)"),
                            {gstrStateCd, gintRtoCd, booking.regNo, booking.rcptNo, payment->office,
                             payment->receiptNo, booking.rcptDt, payment->amount, strUser, booking.rcptDt});
                        otherOfficeBooked = true;
                    }
                } else {
                    booking.rcptNo = books.getNewMloRcpt(strUser).trimmed();
                    if (clsRegistrationFees::isNumberMarker(booking.rcptNo))
                        return kNoBook;
                }
                receipts << booking.rcptNo;
                for (qsizetype i = first; i < end; ++i) {
                    if (!booksSomething(lines[i]))
                        continue;
                    if (isFeeLine(lines[i]))
                        bookFeeLine(lines[i], booking);
                    else
                        tax::ledger::bookTaxLine(lines[i], booking);
                }
            }
            first = end;
        }
        gCnn.execute(QStringLiteral("DELETE FROM RD_TAX_TMP WHERE DEAL_CD = ?"), {strUser});
        transaction.commit();
        strRcptDt = rcptDt;
        return tax::formatReceiptList(receipts);
    } catch (const db::DbError &error) {
        return failed(error.description());
    } catch (const tax::TaxError &error) {
        return failed(error.description());
    }
}
