/*
 * Turns a fee receipt handed over in memory into captions on a report layout and prints it at
 * once. A first pass over the eight lines works out their amounts and whether there is a charge at
 * all. The labels are then blanked and headed, and a second pass appends one numbered row per
 * charged line while it adds up the total. The labels themselves hold the growing text, so
 * blanking, heading and appending must keep that order.
 */
#include "printing/FeeReceipt.h"

#include "common/Main.h"
#include "common/PrintTexts.h"
#include "printing/Printouts.h"

#include "platform/report/Report.h"
#include "platform/runtime/Numbers.h"

namespace PrintPmt {

namespace {
const QString kLineBreak = QStringLiteral("\r\n");

// The three labels of one column of charges.
struct Column
{
    QString detail;
    QString fee;
    QString fine;
};
const Column kFirst{QStringLiteral("lblDetail"), QStringLiteral("lblFee"), QStringLiteral("lblFine")};
const Column kSecond{QStringLiteral("lblDetail1"), QStringLiteral("lblFee1"), QStringLiteral("lblFine1")};

// Replaces the whole caption, so it must run before the first addLine of that column; called later
// it would wipe the rows already there.
void setHeads(report::Report &receipt, const Column &column, const QString &particularHead)
{
    receipt.setCaption(column.detail, particularHead);
    receipt.setCaption(column.fee, QStringLiteral("Amount"));
    receipt.setCaption(column.fine, QStringLiteral("Fine"));
}

void addLine(report::Report &receipt, const Column &column, int number, const QString &particular,
             const FeeReceiptLine &line)
{
    // Reads the label's present caption back and adds to it. All three labels get a line break for
    // each row, even for an empty fee or fine, which keeps the rows level across the column.
    const auto append = [&receipt](const QString &label, const QString &text) {
        receipt.setCaption(label, receipt.caption(label) + kLineBreak + text);
    };
    append(column.detail, QString::number(number) + QStringLiteral(". ") + particular);
    append(column.fee, line.fee);
    append(column.fine, line.fine);
}
} // namespace

void printFeeRcpt(const FeeReceipt &r)
{
    // Capturing by reference is sound because runPrintout runs the steps before it returns.
    Print::runPrintout([&r] {
        report::Report receipt = Print::loadLayout(QStringLiteral("rptRcptPrint"));

        // The numbers decide which lines are charged and feed the total; the printed amounts are
        // the texts handed over.
        std::array<QString, 8> particulars;
        std::array<double, 8> fees{};
        std::array<double, 8> fines{};
        bool anyAmount = false;
        bool anyAmountBelow = false; // in lines 5 to 8
        for (std::size_t i = 0; i < 8; ++i) {
            particulars[i] = Main::toProperCase(r.lines[i].particular.left(25));
            fees[i] = rt::val(r.lines[i].fee);
            fines[i] = rt::val(r.lines[i].fine);
            const bool charged = fees[i] > 0 || fines[i] > 0;
            anyAmount = anyAmount || charged;
            anyAmountBelow = anyAmountBelow || (i >= 4 && charged);
        }

        receipt.setCaption(QStringLiteral("lblChallanNo"), r.strRcptNo);
        receipt.setCaption(QStringLiteral("lblChallanDt"), Main::getServerDate());
        receipt.setCaption(QStringLiteral("lblCashier"), Print::cashierName());
        receipt.setCaption(QStringLiteral("lblRegnNo"), QString(20, QLatin1Char(' ')) + r.strRegnNo);
        receipt.setCaption(QStringLiteral("lblChasisNo"), QString(20, QLatin1Char(' ')) + r.strChasisNo);
        receipt.setCaption(QStringLiteral("lblOwnerName"), r.strOwnerName);
        // Clears whatever text the layout carries in these labels; with nothing charged they stay
        // blank and the total reads 0.
        for (const Column &column : {kFirst, kSecond})
            for (const QString &label : {column.detail, column.fee, column.fine})
                receipt.setCaption(label, QString());

        int n = 0;
        qint64 total = 0;
        const auto charge = [&](std::size_t i, bool mayGoSecond) {
            if (fees[i] + fines[i] <= 0)
                return;
            ++n;
            addLine(receipt, mayGoSecond && n > 4 ? kSecond : kFirst, n, particulars[i], r.lines[i]);
            // Each line is rounded on its own, halves to the even rupee.
            total += rt::roundHalfEven(fees[i] + fines[i]);
        };
        if (anyAmount) {
            setHeads(receipt, kFirst, QStringLiteral("Particulars"));
            for (std::size_t i = 0; i < 4; ++i)
                charge(i, false);
            if (anyAmountBelow) {
                setHeads(receipt, kSecond, QStringLiteral("Particular"));
                for (std::size_t i = 4; i < 8; ++i)
                    charge(i, true);
            } else {
                for (const QString &label : {kSecond.detail, kSecond.fee, kSecond.fine})
                    receipt.setVisible(label, false);
            }
        }
        receipt.setCaption(QStringLiteral("lblTotAmt"),
                           QString::number(total) + QStringLiteral("/-(in words) ") +
                               Main::amountInWords(double(total)).trimmed() + QStringLiteral(" Only"));

        report::RowSource rows({QStringLiteral("Receipt")});
        rows.addRow({QStringLiteral("Print Receipt")});
        receipt.setRows(std::move(rows));
        Print::printDirect(receipt, r.strRcptNo);
    });
}

} // namespace PrintPmt
