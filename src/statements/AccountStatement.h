#pragma once

#include "register/vehicle/clsCheck.h"

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

// A cashier's account statement as the statement screen builds it from the
// rows of a statement run (clsCheck::setAcctStmt): the daily statement, one
// line per receipt line with the receipt's instruments and total; the
// consolidated statement, totalled by account head; and the printouts of
// both and of the draft and cheque statement. Nothing here shows a box.
namespace AccountStatement {

inline const QString kAllCashiers = QStringLiteral("ALL CASHIERS");
// The head of the consolidated statement under which stands the money of
// purposes that no head the office lists counts.
inline const QString kUnlistedHead = QStringLiteral("Money Under No Listed Head");

// One line of the daily statement.
struct Line
{
    QString slno, rcptno, regnno, chasino;
    QVariant fee, fine; // null when the line has none
    QString oname, pur_cd, transname, vhclass, total, dd_det;
};

// One line of the consolidated statement: its particulars, its amount text
// ("500/-", empty when none) and its level.
struct HeadLine
{
    QString text, amount, level;
};

struct Statement
{
    QString cashierId; // empty for all cashiers
    // The sums of money are reckoned in whole paise (each line's amount to
    // the paisa, readLines), so that lines with paise add up to their rows'
    // sum exactly; they are kept as rupees.
    double feeTotal = 0;
    double fineTotal = 0;
    double cancelledCount = 0;
    QString cancelledRcpts;
    QList<Line> lines;
    QList<HeadLine> heads; // without the closing lines
    // The instruments the statement lists, by code: their kind and amount.
    QMap<qint64, std::pair<QString, double>> instruments;

    // Tax lines paid at another office (their fees and fines): in the totals,
    // never in this drawer.
    double paidElsewhere = 0;

    double grandTotal() const;
    // The whole amount of the listed instruments of one kind ("D", "Q", ...),
    // or of every kind when empty: added up in paise, to the paisa.
    double instrumentTotal(const QString &kind = {}) const;
    double drafts() const { return instrumentTotal(QStringLiteral("D")); }
    double cheques() const { return instrumentTotal(QStringLiteral("Q")); }
    // Challans and any other instrument that is neither a draft nor a cheque.
    double challans() const;
    // What the counter received: the total less what was paid elsewhere.
    double received() const;
    // What was paid in cash: what the counter received less every listed
    // instrument, so that total = cash + drafts + cheques + challans + paid elsewhere.
    double cash() const;
};

// The daily statement from a run's rows in receipt order (clsCheck::getAcctStmt),
// with the instruments that paid each receipt.
// The progress is told every hundred rows; false when it stopped the reading.
bool readLines(Statement &statement, const QString &runId, db::Recordset rows,
               const clsCheck::StatementProgress &progress = {});
// The account heads with their totals from the run (one line per cashier
// under each head for all cashiers), with the subtotals of parent heads; the
// money of purposes under no listed head last, under kUnlistedHead.
void readHeads(Statement &statement, const QString &runId, bool allCashiers);
// The closing lines of the consolidated list: two rules round the grand total.
QList<HeadLine> closingLines(const Statement &statement);

// Texts of the printouts.
// 750/-, 750.5/-: the amount to the paisa, at most two decimals.
QString amountText(double amount);
QString title(const QString &officeHead, const QString &kind, const QString &cashierName,
              const QString &cashierText, const QString &fromDate, const QString &toDate);
QString cancelledLine(const Statement &statement);
// The statement's total split by how it was paid, as the screen shows it:
// "Cash: 1150/-   Draft: 920/-   ...   Total: 2770/-".
QString paymentsLine(const Statement &statement);

struct Heading
{
    QString officeHead, cashierName, cashierText, fromDate, toDate;
};
report::Report dailyReport(const Statement &statement, const Heading &heading);
// feeCount and taxCount: the receipt counts, null when not known;
// otherOfficeCount: the payments made at other offices recorded here.
report::Report consolidatedReport(const Statement &statement, const Heading &heading,
                                  const QVariant &feeCount, const QVariant &taxCount,
                                  const QVariant &otherOfficeCount = {});
// The receipt counts of the range for the cashier (every cashier when
// empty), from the stored rows the statement lists: each receipt once, a
// fee receipt whatever its lines' purposes, a receipt with a tax line as a
// tax receipt; a payment made at another office (its tax recorded here
// under its key) is counted apart, never as a receipt of the cashier's.
QVariant feeReceiptCount(const QString &cashierId, const QString &fromDate, const QString &toDate);
struct TaxReceiptCounts
{
    QVariant own;       // the cashier's tax receipts
    QVariant elsewhere; // the payments made at other offices recorded here
};
TaxReceiptCounts taxReceiptCounts(const QString &cashierId, const QString &fromDate, const QString &toDate);

// The draft ("D") or cheque ("Q") statement: the instruments received in the
// range by the cashier (every cashier when empty), by bank. Null when none.
std::optional<report::Report> draftReport(const QString &kind, const QString &kindText,
                                          const Heading &heading, const QString &cashierId);

} // namespace AccountStatement
