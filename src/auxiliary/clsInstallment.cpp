/*
 * Keeps tax installment orders: records an order with its lines, lists them, withdraws unpaid
 * lines and takes payment for one line. TAX_INSTALLMENT holds the order and TAX_INSTALLMENT_BRKUP
 * its lines, whose pay type, receipt number and delete flag together tell whether a line is still
 * due. A payment stamps that line and adds a row to the tax ledger RD_TAX under the same receipt
 * number. Each writing method checks the user inside its own transaction, and leaving before the
 * commit undoes all its writes.
 */
#include "auxiliary/clsInstallment.h"

#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/db/SqlDialect.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <cmath>

namespace {

// Takes two parameters, the registration number first and the order number second, and ignores
// case. InsertInstallmentPayment does not use it and compares both texts as given.
const QString kOrderKey = QStringLiteral("UPPER(REGN_NO) = UPPER(?) AND UPPER(ORDER_NO) = UPPER(?)");

// A date column as the workstation shows a date; empty for NULL.
QString shown(const db::Recordset &rs, const QString &column)
{
    const QDate date = rs.field(column).toDate();
    // A value that does not convert to a date is shown as its own text instead of being lost.
    return date.isValid() ? rt::formatDate(date) : rs.text(column);
}

} // namespace

// Finds the line by the receipt number that InsertInstallmentPayment stamped on it. The total is
// added up by the database, so it is NULL if either amount is NULL.
db::Recordset clsInstallment::GetReceiptDetails(const QString &strReceiptno) const
{
    return Main::openRecordset(
        QStringLiteral("SELECT TAX_AMOUNT, FINE_AMOUNT, TAX_AMOUNT + FINE_AMOUNT AS TOTAL "
                       "FROM TAX_INSTALLMENT_BRKUP WHERE RECEIPT_NO = ?"),
        {strReceiptno});
}

QStringList clsInstallment::GetBank() const
{
    // The dialect builds the concatenation and the alias, as databases differ in how they write
    // them. The alias gives the joined "code:description" the name under which it is read below.
    const db::SqlDialect &d = gCnn.dialect();
    QStringList banks;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT %1 FROM BANK ORDER BY BNK_CD")
                            .arg(d.alias(d.concat({QStringLiteral("BNK_CD"), QStringLiteral("':'"),
                                                   QStringLiteral("BNK_DSCP")}),
                                         QStringLiteral("BANK"))));
         !rs.eof(); rs.moveNext())
        banks << rs.text(QStringLiteral("BANK"));
    return banks.isEmpty() ? QStringList{QStringLiteral("NORECORDS")} : banks;
}

// Gives one of three answers: the receipt number, the empty text or marker that came in place of a
// number, or a text beginning "Error: ". Callers must tell them apart by content. The kind and the
// amounts are checked before the transaction opens; the order and the line are checked after the
// number is taken, so a refusal there relies on the rollback to return it.
QString clsInstallment::InsertInstallmentPayment(const Payment &p) const
{
    try {
        // A line counts as unpaid while it has no pay type: a payment without
        // one of the payment kinds would leave the line open to be paid again.
        static const QStringList kinds{QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("Q"),
                                       QStringLiteral("L"), QStringLiteral("O")};
        // The check ignores case, but the kind is stored as the caller typed it.
        if (!kinds.contains(p.strPayType.toUpper()))
            throw db::DbError(
                QStringLiteral("\"%1\" is not a payment kind (C, D, Q, L or O).").arg(p.strPayType));
        const double amount = RegisterSql::requiredNumber(p.strAmount, QStringLiteral("amount"));
        const double fine = RegisterSql::requiredNumber(p.strFineAmount, QStringLiteral("fine"));
        // Booked as a line of the tax ledger.
        WriterGuard::requireAmount(amount, QStringLiteral("The installment"), money::kTaxLineAmount);
        WriterGuard::requireAmount(fine, QStringLiteral("The installment's fine"), money::kTaxLineFine);
        // Neither is negative (the checks above): an installment of nothing is refused.
        if (amount == 0)
            throw db::DbError(
                QStringLiteral("An installment is paid with an amount above 0 and no negative fine."));
        // Read once, so that the draft, the line and the ledger row carry the same day even if
        // midnight passes meanwhile.
        const QDate today = rt::Clock::today();
        db::Transaction transaction(gCnn);
        WriterGuard::requireCashier({QStringLiteral("mnuTaxInstColl")}, WriterGuard::Counter::Tax);

        // Taken inside the transaction, so that a payment refused further down does not use up a
        // number of the cashier's book.
        const QString rcptNo = clsRegistration().getNewMloRcpt(gstrUserId);
        if (rcptNo.isEmpty() || clsRegistrationFees::isNumberMarker(rcptNo))
            return rcptNo; // the transaction rolls the book back

        // Stays empty unless the kind is D, in either case. For a draft it holds the code of the
        // row just inserted, which links the line to it through DRAFT_CD.
        QString draftCode;
        if (p.strPayType.compare(QLatin1String("D"), Qt::CaseInsensitive) == 0)
            draftCode = QString::number(clsRegistrationFees::insertDraft(
                QStringLiteral("D"), p.strDraftNo, RegisterSql::dateValue(p.strDraftDate), amount,
                p.strBankCode, p.strBranchName, today, gstrUserId));

        // The order's period, read before anything is stamped: no order, no payment.
        const db::Recordset order = gCnn.query(
            QStringLiteral("SELECT TAX_FROM, TAX_TO FROM TAX_INSTALLMENT WHERE REGN_NO = ? AND ORDER_NO = ?"),
            {p.strRegnNo, p.strOrderNo});
        // The period read here goes into the ledger row, so the payment cannot be booked without
        // it.
        if (order.eof())
            throw db::DbError(
                QStringLiteral("Vehicle %1 has no installment order %2.").arg(p.strRegnNo, p.strOrderNo));

        // A line is paid by its own amount: less would mark it paid with its
        // tax still owed, more would take money no line asks.
        const db::Recordset due = gCnn.query(
            QStringLiteral("SELECT TAX_AMOUNT FROM TAX_INSTALLMENT_BRKUP WHERE REGN_NO = ? AND ORDER_NO = ? AND "
                           "SERIAL_NO = ? AND PAY_TYPE IS NULL AND RECEIPT_NO IS NULL AND DELETE_FLAG = 'N'"),
            {p.strRegnNo, p.strOrderNo, p.intSerialNo});
        // Both amounts are compared as whole hundredths, so tiny floating-point differences do not
        // refuse a right payment: 1250.5 and 1250.50 both become 125050. When no due line was
        // found, the comparison is skipped and the update below refuses the payment by changing no
        // row.
        if (!due.eof() && std::llround(due.field(0).toDouble() * 100) != std::llround(amount * 100))
            throw db::DbError(QStringLiteral("Installment %1 of order %2 is Rs.%3, not Rs.%4; nothing was saved.")
                                  .arg(QString::number(p.intSerialNo), p.strOrderNo,
                                       QString::number(due.field(0).toDouble(), 'f', 2),
                                       QString::number(amount, 'f', 2)));
        // Exactly one unpaid, live line is paid: a line paid or withdrawn
        // before, or a serial the order does not have, collects nothing.
        const qint64 stamped = gCnn.execute(
            QStringLiteral(
                "UPDATE TAX_INSTALLMENT_BRKUP SET PAY_TYPE = ?, PAY_DATE = ?, RECEIPT_NO = ?, "
                "FINE_AMOUNT = ?, DRAFT_CD = ? WHERE REGN_NO = ? AND ORDER_NO = ? AND SERIAL_NO = ? "
                "AND PAY_TYPE IS NULL AND RECEIPT_NO IS NULL AND DELETE_FLAG = 'N'"),
            {p.strPayType, today, rcptNo, fine, draftCode, p.strRegnNo, p.strOrderNo, p.intSerialNo});
        // A count of 0 means nothing was due, and more than 1 means the serial occurs twice in the
        // order. Either way the throw undoes the stamp, the draft and the number.
        if (stamped != 1)
            throw db::DbError(QStringLiteral("Installment %1 of order %2 is not due for payment.")
                                  .arg(QString::number(p.intSerialNo), p.strOrderNo));

        // The ledger row carries the period of the whole order, not a share for this installment:
        // the third payment of an order for a year still shows that year. Its receipt number is
        // the one stamped on the line, so the two records can be matched.
        ColumnValues()
            .add(QStringLiteral("STATE_CD"), gstrStateCd)
            .add(QStringLiteral("RTO_CD"), gintRtoCd)
            .add(QStringLiteral("R_REG_NO"), p.strRegnNo)
            .add(QStringLiteral("ZNCD"), QVariant())
            .add(QStringLiteral("TAX_MODE"), QStringLiteral("I"))
            .add(QStringLiteral("DRAFT_CASH"), p.strPayType)
            .add(QStringLiteral("TAX_AMT"), amount)
            .add(QStringLiteral("FINE"), fine)
            .add(QStringLiteral("RECP_NO"), rcptNo)
            .add(QStringLiteral("RECP_DT"), today)
            .add(QStringLiteral("TAX_FROM"), order.field(QStringLiteral("TAX_FROM")).value())
            .add(QStringLiteral("TAX_UPTO"), order.field(QStringLiteral("TAX_TO")).value())
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .add(QStringLiteral("PUR_CD"), kPurpose)
            .add(QStringLiteral("USED"), QVariant())
            .insertInto(QStringLiteral("RD_TAX"));
        transaction.commit();
        return rcptNo;
    } catch (const db::DbError &error) {
        // Callers recognise a failure by this prefix, and the rest is the text of whichever check
        // or statement failed.
        return QStringLiteral("Error: ") + error.description();
    }
}

// Lists an order while at least one of its lines is neither paid nor withdrawn. DISTINCT is needed
// because the table has a row per line: an order with four open lines appears once.
QStringList clsInstallment::GetOrderNos(const QString &strRegnNo) const
{
    QStringList orders;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT DISTINCT ORDER_NO FROM TAX_INSTALLMENT_BRKUP WHERE "
                                       "UPPER(REGN_NO) = UPPER(?) AND PAY_TYPE IS NULL AND "
                                       "DELETE_FLAG = 'N'"),
                        {strRegnNo});
         !rs.eof(); rs.moveNext())
        orders << rs.text(QStringLiteral("ORDER_NO"));
    return orders.isEmpty() ? QStringList{QStringLiteral("NORECORDS")} : orders;
}

// Withdraws by setting the flag, so the rows remain. Paid lines are left alone, and so is the
// order's own row: CheckInstallments still finds the order afterwards, while GetOrderNos no longer
// lists it.
bool clsInstallment::DeleteInstallments(const QString &strRegnNo, const QString &strOrderNo) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxInstConf")});
        // An order with no line left to withdraw has withdrawn nothing.
        if (gCnn.execute(QStringLiteral(
                             "UPDATE TAX_INSTALLMENT_BRKUP SET DELETE_FLAG = 'Y' WHERE PAY_TYPE IS NULL AND "
                             "DELETE_FLAG = 'N' AND ") +
                             kOrderKey,
                         {strRegnNo, strOrderNo}) < 1)
            return false;
        // Reached only when at least one line was flagged; the return above leaves the transaction
        // uncommitted.
        transaction.commit();
        return true;
    } catch (const db::DbError &) {
        return false;
    }
}

// The first six entries describe the order, and each later entry is one line with its six fields
// joined by colons. Callers read them by position, so the order of the fields must not change. An
// unknown order gives the single entry "NORECORD", without the final S used by the other lists
// here.
QStringList clsInstallment::GetInstallments(const QString &strRegnNo, const QString &strOrderNo) const
{
    const db::Recordset order = gCnn.query(QStringLiteral("SELECT * FROM TAX_INSTALLMENT WHERE ") + kOrderKey,
                                           {strRegnNo, strOrderNo});
    if (order.eof())
        return {QStringLiteral("NORECORD")};
    QStringList out{order.text(QStringLiteral("ORDER_NO")),   shown(order, QStringLiteral("ORDER_DATE")),
                    order.text(QStringLiteral("FILE_NO")),    order.text(QStringLiteral("ORDER_BY")),
                    shown(order, QStringLiteral("TAX_FROM")), shown(order, QStringLiteral("TAX_TO"))};
    // Paid lines are listed along with open ones, and withdrawn ones are left out. The sorting is
    // by due date, so serial numbers need not come in sequence.
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT * FROM TAX_INSTALLMENT_BRKUP WHERE ") + kOrderKey +
                            QStringLiteral(" AND DELETE_FLAG = 'N' ORDER BY PAY_DUE_DATE"),
                        {strRegnNo, strOrderNo});
         !rs.eof(); rs.moveNext())
        out << QStringList{rs.text(QStringLiteral("SERIAL_NO")),      rs.text(QStringLiteral("TAX_AMOUNT")),
                           shown(rs, QStringLiteral("PAY_DUE_DATE")), rs.text(QStringLiteral("PAY_TYPE")),
                           shown(rs, QStringLiteral("PAY_DATE")),     rs.text(QStringLiteral("RECEIPT_NO"))}
                   .join(QLatin1Char(':'));
    return out;
}

// Looks only at the order's own row, so it is true even when every line has been paid or
// withdrawn.
bool clsInstallment::CheckInstallments(const QString &strRegnNo, const QString &strOrderNo) const
{
    return !gCnn.query(QStringLiteral("SELECT ORDER_NO FROM TAX_INSTALLMENT WHERE ") + kOrderKey,
                       {strRegnNo, strOrderNo})
                .eof();
}

// Writes the order's row and then one row per installment, all or nothing: a bad third item also
// undoes the order and the first two lines. The answer is only true or false.
bool clsInstallment::InsertInstallments(const QString &strRegnNo, const QString &strOrderNo,
                                        const QString &strOrderDate, const QString &strFileNo,
                                        const QString &strOrderBy, const QString &strTaxFrom,
                                        const QString &strTaxTo, const QStringList &colInstallment) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxInstConf")});
        // An order of a vehicle, for a period in order, in texts its columns hold.
        const WriterGuard::Period period =
            WriterGuard::requirePeriod(strTaxFrom, strTaxTo, QStringLiteral("period of the order"));
        WriterGuard::requireTexts(
            QStringLiteral("TAX_INSTALLMENT"),
            {{QStringLiteral("REGN_NO"), strRegnNo, QStringLiteral("registration number"), true},
             {QStringLiteral("ORDER_NO"), strOrderNo, QStringLiteral("order number"), true},
             {QStringLiteral("FILE_NO"), strFileNo, QStringLiteral("file number")},
             {QStringLiteral("ORDER_BY"), strOrderBy, QStringLiteral("ordering authority")}});
        ColumnValues()
            .add(QStringLiteral("REGN_NO"), strRegnNo)
            .add(QStringLiteral("ORDER_NO"), strOrderNo)
            .add(QStringLiteral("ORDER_DATE"),
                 RegisterSql::requiredDate(strOrderDate, QStringLiteral("order date")))
            .add(QStringLiteral("FILE_NO"), strFileNo)
            .add(QStringLiteral("ORDER_BY"), strOrderBy)
            .add(QStringLiteral("TAX_FROM"), period.from)
            .add(QStringLiteral("TAX_TO"), period.to)
            .add(QStringLiteral("LOGIN_ID"), gstrUserId)
            .add(QStringLiteral("\"DATE\""), rt::Clock::today())
            .insertInto(QStringLiteral("TAX_INSTALLMENT"));
        // Each item reads "serial:amount:due date", so "2:1500:" followed by a date is serial 2
        // with an amount of 1500. An empty list records the order without lines.
        for (const QString &item : colInstallment) {
            const QStringList parts = item.split(QLatin1Char(':'));
            // Must come before the parts are read by index. Parts after the third are ignored, so
            // the due date itself may not contain a colon.
            if (parts.size() < 3)
                throw db::DbError(QStringLiteral("The installment \"%1\" has no due date.").arg(item));
            bool serialOk = false;
            const int serial = parts.at(0).trimmed().toInt(&serialOk);
            if (!serialOk)
                throw db::DbError(
                    QStringLiteral("The installment serial \"%1\" is not a number.").arg(parts.at(0)));
            const double amount =
                RegisterSql::requiredNumber(parts.at(1), QStringLiteral("installment amount"));
            WriterGuard::requireAmount(amount, QStringLiteral("The installment %1").arg(serial),
                                       money::kInstallmentAmount);
            // No pay type or receipt number is written here; payment fills them in later. The flag
            // has to be "N", because the payment, the lists and the withdrawal all look for that
            // value.
            ColumnValues()
                .add(QStringLiteral("REGN_NO"), strRegnNo)
                .add(QStringLiteral("ORDER_NO"), strOrderNo)
                .add(QStringLiteral("SERIAL_NO"), serial)
                .add(QStringLiteral("TAX_AMOUNT"), amount)
                .add(QStringLiteral("PAY_DUE_DATE"),
                     RegisterSql::requiredDate(parts.at(2), QStringLiteral("due date")))
                .add(QStringLiteral("DELETE_FLAG"), QStringLiteral("N"))
                .insertInto(QStringLiteral("TAX_INSTALLMENT_BRKUP"));
        }
        transaction.commit();
        return true;
    } catch (const db::DbError &) {
        // The reason is dropped, so a missing right, a bad item and a failed insert look the same
        // to the caller.
        return false;
    }
}
