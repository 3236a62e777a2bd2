/*
 * Builds and parses delimited text records, each kind by a format and a parse function that must
 * agree on separator and field order. Formatting uses field to refuse text containing the
 * separator and number to write amounts; parsing splits, checks the field count and converts
 * amounts, throwing TaxError on a record it cannot read. Buffered entries nest collection lines,
 * and a cancellation status nests a quoted receipt list. The remaining functions word messages
 * about other offices' receipts. No state is kept between calls.
 */
#include "taxengine/TaxLedgerRecords.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include <QLocale>

namespace tax {

namespace {

const QString kLineSeparator = QStringLiteral("=>");
const QString kItemSeparator = QStringLiteral(">?<");
const QString kStatusSeparator = QStringLiteral("*");
// Between the keys of an other-office record's fifth field: a sign no receipt
// number holds.
const QString kKeySeparator = QStringLiteral(";");
constexpr int kReceiptSlot = 17;

// Hands the value back unchanged, so the check can sit inside the list that builds a record;
// `name` serves only the message.
QString field(const QString &value, const QString &separator, const char *name)
{
    if (value.contains(separator))
        throw TaxError(QStringLiteral("The %1 must not contain \"%2\".").arg(QLatin1String(name), separator));
    return value;
}

QString number(double value)
{
    // Seventeen significant digits bring a double back to exactly the same value when parsed. The
    // text can look odd for it: 0.1 is written as 0.10000000000000001.
    return QString::number(value, 'g', 17);
}

// Blanks around the number are allowed, but an empty field or one with a thousands separator, such
// as "1,250", throws.
double toNumber(const QString &text, const char *name)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw TaxError(QStringLiteral("The %1 \"%2\" is not a number.").arg(QLatin1String(name), text));
    return value;
}

// `fields` is a minimum: extra fields are handed on, which the optional fifth field of an
// other-office payment and a status outcome holding "*" depend on. Empty fields are kept, so
// positions do not shift.
QStringList split(const QString &text, const QString &separator, qsizetype fields, const char *record)
{
    const QStringList parts = text.split(separator);
    if (parts.size() < fields)
        throw TaxError(QStringLiteral("The %1 has %2 fields, not %3.")
                           .arg(QLatin1String(record))
                           .arg(parts.size())
                           .arg(fields));
    return parts;
}

} // namespace

QString formatCollectionLine(const CollectionLine &line)
{
    const QString &s = kLineSeparator;
    // The fifteen fields stand in the order parseCollectionLine reads by index, from 0 for the
    // registration number to 14 for the excess. Purpose 58 is written "058", and the blank before
    // the tax mode is trimmed off again on reading.
    return QStringList{field(line.regNo, s, "registration number"),
                       QString::number(line.purCd).rightJustified(3, QLatin1Char('0')),
                       QLatin1Char(' ') + field(line.taxMode, s, "tax mode"),
                       field(line.fromDate, s, "period from"),
                       field(line.uptoDate, s, "period up to"),
                       number(line.adjustment),
                       number(line.tax),
                       number(line.exempted),
                       number(line.rebate),
                       number(line.surcharge),
                       number(line.fine),
                       line.excessSetOff ? QStringLiteral("True") : QStringLiteral("False"),
                       field(line.otherCriteria, s, "other criteria"),
                       number(line.cashAmt),
                       number(line.excessAmt)}
        .join(s);
}

CollectionLine parseCollectionLine(const QString &text)
{
    const QStringList f = text.split(kLineSeparator);
    // Two fields are enough to go on with here, because the purpose in the second decides how many
    // the line needs.
    if (f.size() < 2)
        throw TaxError(QStringLiteral("The collection line \"%1\" has no purpose.").arg(text));
    CollectionLine line;
    line.regNo = f[0].trimmed();
    const double purpose = toNumber(f[1], "purpose code");
    line.purCd = int(purpose);
    // The purpose is read as a double so that a fraction shows: "58.5" becomes 58, which differs
    // from 58.5 and is refused, while "058" passes as 58.
    if (line.purCd != purpose || line.purCd <= 0)
        throw TaxError(QStringLiteral("The purpose code \"%1\" is not valid.").arg(f[1]));
    // A fee needs only the fields up to the tax at index 6, where its amount stands; other
    // purposes need all fifteen.
    const bool fee = line.purCd == 83 || line.purCd == 99;
    if (f.size() < (fee ? 7 : 15))
        throw TaxError(
            QStringLiteral("The collection line of %1 has %2 fields.").arg(line.regNo).arg(f.size()));
    line.taxMode = f[2].trimmed();
    line.fromDate = f[3].trimmed();
    line.uptoDate = f[4].trimmed();
    line.tax = toNumber(f[6], "tax amount");
    if (fee) {
        // A fee line carries no cash or excess of its own; an excess put on
        // one is read, so that the ledger can refuse it rather than lose it.
        if (f.size() >= 15)
            line.excessAmt = rt::val(f[14]);
        // Adjustment, exemption, rebate, surcharge and fine stay 0 even if the text fills them, so
        // lineTotal of a parsed fee line is its fee alone.
        return line;
    }
    line.adjustment = toNumber(f[5], "adjustment");
    line.exempted = toNumber(f[7], "exempted amount");
    line.rebate = toNumber(f[8], "rebate");
    line.surcharge = toNumber(f[9], "surcharge");
    line.fine = toNumber(f[10], "fine");
    // Upper and lower case are alike, but a blank or any other word throws instead of counting as
    // False.
    const QString flag = f[11].trimmed();
    if (flag.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        line.excessSetOff = true;
    else if (flag.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0)
        throw TaxError(QStringLiteral("The excess flag \"%1\" is neither True nor False.").arg(f[11]));
    line.otherCriteria = f[12].trimmed();
    line.cashAmt = toNumber(f[13], "cash amount");
    line.excessAmt = toNumber(f[14], "excess amount");
    return line;
}

// Adjustment 100, tax 500, exempted 50, rebate 20, surcharge 10 and fine 30 give 570. With a
// set-off of 100 the adjustment is -100 and the total 370. Cash and excess say how the line is
// paid and do not enter.
double lineTotal(const CollectionLine &line)
{
    return line.adjustment + line.tax - line.exempted - line.rebate + line.surcharge + line.fine;
}

namespace {

const QChar kEntryLineBreak = QLatin1Char('\n');

// Shared by writing and reading, so an entry that could not be read back for this reason is not
// written either. Blanks around the number are ignored; a difference in case counts as another
// vehicle.
void requireOneVehicle(const QList<CollectionLine> &lines)
{
    if (lines.isEmpty())
        throw TaxError(QStringLiteral("A buffered entry holds no line."));
    for (const CollectionLine &line : lines)
        if (line.regNo.trimmed() != lines.first().regNo.trimmed())
            throw TaxError(QStringLiteral("A buffered entry holds the lines of %1 and %2.")
                               .arg(lines.first().regNo.trimmed(), line.regNo.trimmed()));
}

} // namespace

QString formatBufferedEntry(const QList<CollectionLine> &lines)
{
    requireOneVehicle(lines);
    QStringList texts;
    // A line break inside a field would make one collection line read back as two, so the finished
    // line is checked against it.
    for (const CollectionLine &line : lines)
        texts << field(formatCollectionLine(line), QString(kEntryLineBreak), "collection line");
    return texts.join(kEntryLineBreak);
}

QList<CollectionLine> parseBufferedEntry(const QString &text)
{
    QList<CollectionLine> lines;
    // A break at the end does no harm, as empty parts are skipped. An empty text therefore gives
    // no lines, and requireOneVehicle then throws.
    for (const QString &part : text.split(kEntryLineBreak, Qt::SkipEmptyParts))
        lines << parseCollectionLine(part);
    requireOneVehicle(lines);
    return lines;
}

QString formatDraftItem(const DraftItem &item)
{
    const QString &s = kItemSeparator;
    // parseDraftItem reads these six by position; a new field has to go at the end to leave the
    // present indexes as they are.
    return QStringList{field(item.kind, s, "instrument kind"),  field(item.number, s, "instrument number"),
                       field(item.dated, s, "instrument date"), number(item.amount),
                       field(item.bankCode, s, "bank code"),    field(item.branch, s, "branch")}
        .join(s);
}

DraftItem parseDraftItem(const QString &text)
{
    const QStringList f = split(text, kItemSeparator, 6, "instrument");
    DraftItem item;
    item.kind = f[0].trimmed();
    item.number = f[1].trimmed();
    item.dated = f[2].trimmed();
    item.amount = toNumber(f[3], "instrument amount");
    item.bankCode = f[4].trimmed();
    item.branch = f[5].trimmed();
    return item;
}

QString formatOtherOfficePayment(const OtherOfficePayment &payment)
{
    const QString &s = kItemSeparator;
    QStringList fields{field(payment.office, s, "office name"), field(payment.receiptNo, s, "receipt number"),
                       field(payment.receiptDate, s, "receipt date"), number(payment.amount)};
    // Without answers the record stays at four fields, which parseOtherOfficePayment reads as an
    // empty list.
    if (!payment.answered.isEmpty())
        fields << field(payment.answered.join(kKeySeparator), s, "keys answered");
    return fields.join(s);
}

// Format 'f' with the shortest precision shows 1250 as "1250" and 1250.5 as "1250.5", with no
// exponent and no padding zeros.
QString otherOfficeShortMessage(double amount, double taxDue)
{
    return QStringLiteral("The amount paid at the other office (Rs.") +
           QString::number(amount, 'f', QLocale::FloatingPointShortest) +
           QStringLiteral("/-) is less than the tax due (Rs.") +
           QString::number(taxDue, 'f', QLocale::FloatingPointShortest) + QStringLiteral("/-).");
}

QString otherOfficeDateRefusal(const OtherOfficePayment &payment, const QDate &today)
{
    const auto dated = rt::parseDate(payment.receiptDate.trimmed());
    // The test for a readable date comes first because *dated may be used only when there is one.
    if (!dated || *dated <= today)
        return {};
    const QString number = payment.receiptNo.trimmed();
    return QStringLiteral("The other office's receipt") +
           (number.isEmpty() ? QString() : QStringLiteral(" No ") + number) + QStringLiteral(" is dated ") +
           rt::formatDate(*dated) + QStringLiteral(", after today (") + rt::formatDate(today) +
           QStringLiteral("): type the date that receipt bears.");
}

QString otherOfficeBeforeVehicleRefusal(const OtherOfficePayment &payment, const QString &regNo,
                                        const QDate &earliest)
{
    const auto dated = rt::parseDate(payment.receiptDate.trimmed());
    // The earliest day itself passes: for a vehicle bought on 5 March, a receipt of 5 March gives
    // "" and one of 4 March gives the message.
    if (!dated || !earliest.isValid() || *dated >= earliest)
        return {};
    const QString number = payment.receiptNo.trimmed();
    return QStringLiteral("The other office's receipt") +
           (number.isEmpty() ? QString() : QStringLiteral(" No ") + number) + QStringLiteral(" is dated ") +
           rt::formatDate(*dated) + QStringLiteral(", before Registration No ") + regNo.trimmed() +
           QStringLiteral(" was bought or registered (") + rt::formatDate(earliest) +
           QStringLiteral("): no tax of it was paid then. Type the date that receipt bears.");
}

// Words the message without comparing the amounts, so the caller must have found the amount above
// the tax. For 1500 paid against 1200 due, both differences read 300.
QString otherOfficeAboveMessage(double amount, double taxDue)
{
    const auto shown = [](double value) {
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    };
    return QStringLiteral("The amount paid at the other office (Rs.") + shown(amount) +
           QStringLiteral("/-) is Rs.") + shown(amount - taxDue) +
           QStringLiteral("/- above the tax due (Rs.") + shown(taxDue) +
           QStringLiteral("/-): once saved, the receipt is recorded as that office gave it, and the Rs.") +
           shown(amount - taxDue) + QStringLiteral("/- stays with it, neither refunded nor set off here.");
}

OtherOfficePayment parseOtherOfficePayment(const QString &text)
{
    const QStringList f = split(text, kItemSeparator, 4, "other office's payment");
    OtherOfficePayment payment;
    payment.office = f[0].trimmed();
    payment.receiptNo = f[1].trimmed();
    payment.receiptDate = f[2].trimmed();
    payment.amount = toNumber(f[3], "amount paid at the other office");
    // Skipping empty parts makes an empty fifth field an empty list instead of a list with one
    // blank key.
    if (f.size() > 4)
        payment.answered = f[4].split(kKeySeparator, Qt::SkipEmptyParts);
    return payment;
}

QString formatReceiptList(const QStringList &receipts)
{
    QStringList padded;
    // Padding does not shorten, so a receipt number must have at most 17 characters; a longer one
    // would push the numbers after it out of their slots.
    for (const QString &receipt : receipts)
        padded << receipt.rightJustified(kReceiptSlot, QLatin1Char(' '));
    return padded.join(QLatin1Char(','));
}

QStringList parseReceiptList(const QString &text)
{
    QStringList receipts;
    // Steps over slots by position and never looks for the comma: with 17 characters and a comma,
    // the second number starts at index 18. A blank slot gives an empty entry, so later receipts
    // keep their place in the list.
    for (qsizetype at = 0; at < text.size(); at += kReceiptSlot + 1)
        receipts << text.mid(at, kReceiptSlot).trimmed();
    return receipts;
}

namespace {
const QString kRefused = QStringLiteral("Error: Refused: ");
} // namespace

QString formatRefusal(const QString &message)
{
    return kRefused + message;
}

QString refusalMessage(const QString &result)
{
    // A refusal with an empty message reads back like an answer that is no refusal, so
    // formatRefusal should be given a text.
    return result.startsWith(kRefused) ? result.mid(kRefused.size()) : QString();
}

QString formatQuotedReceipts(const QStringList &receipts)
{
    QStringList quoted;
    // An apostrophe inside a number would end its quoting early, so it is refused. Receipts R1 and
    // R2 give 'R1', 'R2'.
    for (const QString &receipt : receipts)
        quoted << QLatin1Char('\'') + field(receipt.trimmed(), QStringLiteral("'"), "receipt number") +
                      QLatin1Char('\'');
    return quoted.join(QStringLiteral(", "));
}

QStringList parseQuotedReceipts(const QString &text)
{
    QStringList receipts;
    // Accepts items with or without quotes. The size test keeps a lone apostrophe from counting as
    // both the opening and the closing quote.
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString receipt = part.trimmed();
        if (receipt.size() >= 2 && receipt.startsWith(QLatin1Char('\'')) &&
            receipt.endsWith(QLatin1Char('\'')))
            receipt = receipt.mid(1, receipt.size() - 2).trimmed();
        // Drops items left empty once unquoted, such as '', so a status without receipts gives an
        // empty list.
        if (!receipt.isEmpty())
            receipts << receipt;
    }
    return receipts;
}

QString formatCancelStatus(const CancelStatus &status)
{
    const QString &s = kStatusSeparator;
    // The outcome stands last and unchecked because parseCancelStatus can restore a "*" in it; the
    // message is followed by another field, so a "*" there would shift the outcome.
    return QStringList{status.kind, formatQuotedReceipts(status.receipts), status.drafts,
                       field(status.message, s, "message"), status.outcome}
        .join(s);
}

CancelStatus parseCancelStatus(const QString &text)
{
    const QStringList f = split(text, kStatusSeparator, 5, "cancellation status");
    CancelStatus status;
    status.kind = f[0];
    status.receipts = parseQuotedReceipts(f[1]);
    status.drafts = f[2];
    status.message = f[3];
    // Everything from the fifth field on is the outcome, joined again with its "*":
    // S*'R1'*,12,**a*b splits into six parts, and the last two become "a*b".
    status.outcome = f.mid(4).join(kStatusSeparator);
    return status;
}

} // namespace tax
