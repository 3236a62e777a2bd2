#include "printing/TaxReceipt.h"

#include "common/Main.h"
#include "common/PrintTexts.h"
#include "common/globals.h"
#include "printing/Printouts.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/report/Report.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/MessageBox.h"

#include <optional>

namespace {

const QString kLifeTime = QStringLiteral("Life Time Tax");

QString blanks(int count)
{
    return QString(count, QLatin1Char(' '));
}

// A number in its plain form: no grouping, no trailing zeros (1500, 12.5).
QString plain(double value)
{
    QString text = QString::number(rt::roundHalfEven(value, 2), 'f', 2);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// A tax purpose's lines of one receipt, added up.
struct PurposeTotal
{
    bool present = false;
    double amount = 0;
    double penalty = 0;
    QString amountText() const { return present ? plain(amount) : QString(); }
    QString penaltyText() const { return present ? plain(penalty) : QString(); }
};

// The date text of a period end as the receipt prints it: a date as
// dd-mmm-yyyy, other texts ("Life Time Tax", "") as they are.
QString periodText(const QString &text)
{
    const auto date = rt::parseDate(text);
    return date ? rt::formatDate(*date) : text;
}

// "amount, penalty" when the penalty is above 0, else the amount alone.
QString withPenalty(const QString &amount, const QString &penalty)
{
    return rt::val(penalty) > 0 ? amount + QStringLiteral(", ") + penalty : amount;
}

// Clears the unverified-receipt values when the print is over, however it ends.
class UnverifiedConsumed
{
public:
    UnverifiedConsumed() = default;
    ~UnverifiedConsumed()
    {
        gblnTaxRcptUnverified = false;
        gstrTaxRcptChasiNo.clear();
    }
    UnverifiedConsumed(const UnverifiedConsumed &) = delete;
    UnverifiedConsumed &operator=(const UnverifiedConsumed &) = delete;
};

// The receipt's values from the ledger; no value when it has no line.
std::optional<Print::TaxReceiptDetails> gather(const QString &strRcptNo, const QString &strRemark,
                                               bool blnDuplicate)
{
    ClsTaxSlab ledger;
    db::Recordset rows = ledger.GetTaxRcptDtl(strRcptNo);
    // A receipt of the counter's fees alone (the service fee taken here for
    // tax paid at another office) prints with its fees and no tax.
    const db::Recordset fees =
        rows.eof()
            ? Main::openRecordset(QStringLiteral("SELECT A_REG_NO, RECP_DT FROM ACCOUNT WHERE RECP_NO = ? "
                                                 "AND PUR_CD IN (83, 99)"),
                                  {strRcptNo})
            : db::Recordset();
    if (rows.eof() && fees.eof())
        return std::nullopt;
    const db::Recordset &first = rows.eof() ? fees : rows;

    Print::TaxReceiptDetails d;
    // Another office's payment, which stands here under a key of its own, is
    // the receipt that office wrote: its number, its day and where.
    const Print::CitedReceipt cited =
        Print::citedReceipt(strRcptNo, first.field(QStringLiteral("RECP_DT")).toDate(),
                            !rows.eof() && rows.text(QStringLiteral("DRAFT_CASH")) == QLatin1String("O"));
    d.strRcptNo = cited.number;
    d.strRcptDt = rt::formatDate(cited.day);
    const QString regnNo = first.text(rows.eof() ? QStringLiteral("A_REG_NO") : QStringLiteral("R_REG_NO"));
    d.strRemark = cited.office.isEmpty()
                      ? strRemark
                      : QStringLiteral("Paid at ") + cited.office + QLatin1Char('.') +
                            (strRemark.isEmpty() ? QString() : QLatin1Char(' ') + strRemark);
    d.blnDuplicate = blnDuplicate;
    if (!rows.eof() && rows.text(QStringLiteral("TAX_MODE")) == QLatin1String("B"))
        d.strRemark = QStringLiteral("(Balance/Arrear Tax) ") + d.strRemark;
    // A payment a later step (a conversion) voided says so on every paper of
    // it: what it paid stands printed, no longer as tax paid.
    if (const QString voided = TaxStartsAfresh::voidedNotice(strRcptNo); !voided.isEmpty())
        d.strRemark = (d.strRemark.isEmpty() ? QString() : d.strRemark + QLatin1Char(' ')) + voided;

    // One row per purpose, its lines and its break-ups each added up once:
    // the receipt shows (and totals) everything the collection took. A
    // purpose whose break-up is missing shows what its lines hold.
    PurposeTotal road, additional, special, dealer;
    QDate taxFrom, taxUpto;
    for (; !rows.eof(); rows.moveNext()) {
        const auto number = [&rows](const char *column) {
            return rows.field(QLatin1String(column)).toDouble();
        };
        const bool brokenUp = rows.field(QStringLiteral("BREAK_UPS")).toLongLong() > 0;
        const double amount = brokenUp ? number("TAX") + number("PRV_ADJUSTMENT") - number("EXEMPTED") -
                                             number("REBATE") + number("SURCHARGE") + number("EXCESS_AMT")
                                       : number("TAX_AMT");
        PurposeTotal *purpose = nullptr;
        switch (rows.field(QStringLiteral("PUR_CD")).toInt()) {
        case 58: {
            purpose = &road;
            const QDate from = rows.field(QStringLiteral("TAX_FROM")).toDate();
            const QDate upto = rows.field(QStringLiteral("TAX_UPTO")).toDate();
            if (from.isValid() && (!taxFrom.isValid() || from < taxFrom))
                taxFrom = from;
            if (upto.isValid() && (!taxUpto.isValid() || upto > taxUpto))
                taxUpto = upto;
            break;
        }
        case 59:
            purpose = &additional;
            break;
        case 97:
            purpose = &special;
            break;
        case 98:
            purpose = &dealer;
            break;
        default:
            continue;
        }
        purpose->present = true;
        purpose->amount += amount;
        purpose->penalty += brokenUp ? number("PENALTY") : number("FINE");
    }
    if (road.present) {
        d.strTaxFrom = rt::formatDate(taxFrom);
        // A one-time or life-time tax is stored with thirty days from its
        // start: the receipt names the end of its term, as every paper that
        // prints a tax's period does, the one-time years those of the class
        // it was paid under.
        const QDate term = TaxPaidUpTo::ofReceipt(strRcptNo);
        d.strTaxUpto =
            term == TaxPaidUpTo::lifeTime() ? kLifeTime : rt::formatDate(term.isValid() ? term : taxUpto);
    }
    d.strRoadTax = road.amountText();
    d.strRoadTaxPenalty = road.penaltyText();
    d.strAddlTax = additional.amountText();
    d.strAddlTaxPenalty = additional.penaltyText();
    d.strSpecialTax = special.amountText();
    d.strSpecialTaxPenalty = special.penaltyText();
    d.strDealerTax = dealer.amountText();
    d.strDealerTaxPenalty = dealer.penaltyText();

    const auto feeOf = [&](int purpose) {
        db::Recordset fee = ledger.GetActionFee(strRcptNo, purpose);
        return fee.eof() ? QString() : fee.text(QStringLiteral("FEES"));
    };
    d.strSpecialFee = feeOf(83);
    d.strServiceFee = feeOf(99);
    d.strRegnNo = gblnTaxRcptUnverified ? gstrTaxRcptChasiNo : regnNo;
    return d;
}

} // namespace

namespace PrintPmt {

bool printTaxRcpt(const QString &strRcptNo, const QString &strRemark, bool blnDuplicate)
{
    const UnverifiedConsumed consumed;
    std::optional<Print::TaxReceiptDetails> details;
    try {
        details = gather(strRcptNo, strRemark, blnDuplicate);
    } catch (const std::exception &error) {
        ui::exclamation(Print::describeError(error));
        return false;
    }
    return details && Print::printTaxRcptDtls(*details);
}

} // namespace PrintPmt

namespace Print {

CitedReceipt citedReceipt(const QString &receipt, const QDate &takenOn, bool paidElsewhere)
{
    if (paidElsewhere)
        if (const db::Recordset paid = ClsTaxSlab().GetOthOffDetails(receipt.trimmed(), 58); !paid.eof())
            return {paid.text(QStringLiteral("OFF_RCPT_NO")).trimmed(),
                    paid.field(QStringLiteral("OFF_RCPT_DT")).toDate(),
                    paid.text(QStringLiteral("OFF_NAME")).trimmed()};
    return {receipt, takenOn, {}};
}

qint64 totalOf(const TaxReceiptDetails &d)
{
    double sum = 0;
    for (const QString *amount : {&d.strRoadTax, &d.strRoadTaxPenalty, &d.strAddlTax, &d.strAddlTaxPenalty,
                                  &d.strSpecialTax, &d.strSpecialTaxPenalty, &d.strDealerTax,
                                  &d.strDealerTaxPenalty, &d.strServiceFee, &d.strSpecialFee})
        sum += rt::val(*amount);
    return rt::roundHalfEven(sum);
}

std::optional<qint64> taxTakenOn(const QString &strRcptNo)
{
    std::optional<TaxReceiptDetails> details = gather(strRcptNo, QString(), false);
    if (!details)
        return std::nullopt;
    details->strServiceFee.clear();
    details->strSpecialFee.clear();
    return totalOf(*details);
}

bool printTaxRcptDtls(const TaxReceiptDetails &d)
{
    return runPrintout([&d] {
        report::Report receipt = loadLayout(QStringLiteral("rptTaxRcptPrint"));
        if (d.blnDuplicate)
            receipt.setTitle(QStringLiteral("Duplicate Tax Card"));
        // The day the tax was taken, also on a duplicate printed years after
        // it: the receipt says when it was paid, never when it was printed.
        const QString &paidOn = d.strRcptDt;
        const auto set = [&receipt](const char *label, const QString &caption) {
            receipt.setCaption(QLatin1String(label), caption);
        };
        set("lblChallanNo", d.strRcptNo);
        set("lblChallanDt", blanks(10) + paidOn);
        set("lblRegnNo", blanks(10) + d.strRegnNo);
        set("lblVehNo", blanks(10) + d.strRegnNo);
        set("LblChNo", gblnTaxRcptUnverified ? QStringLiteral("Ch. No.:-") : QString());
        set("lblExpire", blanks(10) + d.strTaxUpto);
        set("lblTokenNo", blanks(10) + d.strRcptNo + QStringLiteral("\r\n Dtd.") + paidOn);
        set("lblRemark", d.strRemark);
        set("lblRemark1", blanks(10) + d.strRemark);
        set("lblTaxPeriod", blanks(30) + periodText(d.strTaxFrom) + blanks(20) + periodText(d.strTaxUpto) +
                                QStringLiteral("\r\n"));
        set("lblTaxAmt", d.strRoadTax);
        set("lblTaxPenalty", d.strRoadTaxPenalty);
        set("lblAddlTax", d.strAddlTax);
        set("lblAddPenalty", d.strAddlTaxPenalty);
        set("lblSpecialTax", withPenalty(d.strSpecialTax, d.strSpecialTaxPenalty));
        // The layout has no label of its own for a dealer tax penalty: it
        // prints beside the dealer tax, as the special tax penalty does.
        set("lblDealerTax", withPenalty(d.strDealerTax, d.strDealerTaxPenalty));
        set("lblServiceCharge", d.strServiceFee);
        set("lblSpecialFee",
            rt::val(d.strSpecialFee) > 0 ? d.strSpecialFee + QStringLiteral(" (as Special Fee)") : QString());

        const qint64 total = totalOf(d);
        set("lblTotAmt", blanks(29) + QString::number(total) + QStringLiteral("/-\r\n(in words) ") +
                             Main::amountInWords(double(total)).trimmed() + QStringLiteral(" Only"));

        report::RowSource rows({QStringLiteral("Receipt")});
        rows.addRow({QStringLiteral("Print Tax Receipt")});
        receipt.setRows(std::move(rows));
        Print::printDirect(receipt, d.strRcptNo);
    });
}

} // namespace Print
