/*
 * Composes the endorsement text for a vehicle transaction as plain strings, reading register and
 * hypothecation rows and joining them into capitalised sentences. buildSlip picks the builder by
 * purpose code, and hasSlip tells beforehand whether a code has one. Each builder does its own
 * lookups and returns an empty string when the row it depends on is missing, so an empty result
 * means there is nothing to print. The helpers in the unnamed namespace keep the comma, code and
 * financier wording alike across the builders, and nothing is kept between calls.
 */
#include "printing/EndorsementSlips.h"
#include "printing/Printouts.h"

#include "common/Main.h"
#include "common/globals.h"
#include "printing/Certificates.h"
#include "register/clsRegistration.h"
#include "register/postreg/clsHypth.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"

#include <array>

namespace Print {

namespace {

// "," after the text unless the piece added last was empty or ends with one.
void commaAfter(QString &text, const QString &piece)
{
    if (!piece.isEmpty() && !piece.endsWith(QLatin1Char(',')))
        text += QLatin1Char(',');
}

// Reads the leading digits of a code held as text and stops at the first other character, so "
// 12A" gives 12. Empty text, or text that starts with a letter or a sign, gives 0.
int codeOf(const QString &text)
{
    int value = 0;
    for (const QChar c : text.trimmed()) {
        if (!c.isDigit())
            break;
        // Shifts the digits read so far one decimal place before adding the next: "47" goes 0, 4,
        // 47.
        value = value * 10 + c.digitValue();
    }
    return value;
}

// The looked-up class name loses its last five characters, so a name of twelve characters prints
// its first seven. Both the alteration and the conversion slip go through here, which keeps their
// class wording alike.
QString classText(const clsRegistration &registration, const QString &code)
{
    return registration.getVhClass(codeOf(code)).chopped(5);
}

// The financier's name and address from "WITH" on, pieces trimmed and joined by commas.
QString financierTail(const db::Recordset &row)
{
    // Reads the current row without moving the cursor, so the caller must have checked eof first.
    // With the name "ABC BANK", FN_AD1 "12 MAIN RD,", an empty FN_AD2 and FN_AD3 "PUNE" the result
    // is "ABC BANK, 12 MAIN RD, PUNE": the comma already stored is not doubled and the empty part
    // adds none.
    QString text = row.text(QStringLiteral("FNCR_NM"));
    text = text.trimmed();
    commaAfter(text, row.text(QStringLiteral("FNCR_NM")).trimmed());
    for (const char *column : {"FN_AD1", "FN_AD2"}) {
        const QString part = row.text(QLatin1String(column));
        // Trimming after each join removes the blank an empty part would leave, so the next comma
        // sits directly behind the text.
        text = (text + QLatin1Char(' ') + part).trimmed();
        commaAfter(text, part.trimmed());
    }
    return (text + QLatin1Char(' ') + row.text(QStringLiteral("FN_AD3"))).trimmed();
}

// Words one financier row as prefix, agreement kind, " WITH " and the financier. The caller adds
// the closing phrase and date, which differ between a continued and a cancelled agreement.
QString financierLine(const db::Recordset &row, const QString &prefix)
{
    return prefix + agreementKind(row.text(QStringLiteral("HP_TYPE"))) + QStringLiteral(" WITH ") +
           financierTail(row);
}

} // namespace

// Compares the values saved for this receipt with the present owner row and lists those that
// differ, as in "HP 20 to 25, Color RED to BLUE". The owner row is not looked up by receipt, so
// the right-hand side is whatever the register holds when the slip is built.
QString buildAlterationSlip(const QString &regnNo, const QString &rcptNo)
{
    const clsRegistration registration;
    const db::Recordset owner = registration.getAllOwnerDetails(regnNo.trimmed(), QString(), false);
    const db::Recordset before = registration.getPrevAlterDet(regnNo.trimmed(), rcptNo);
    if (before.eof())
        return {};
    // Tells how a column's stored value becomes printable: Value prints as it stands, the other
    // three are codes that need a lookup.
    enum Kind { Value, Fuel, Body, Class };
    struct Item
    {
        const char *label;
        const char *column;
        Kind kind;
    };
    // The order here is the order on the slip. Each column name is read from both the saved row
    // and the owner row, so it must exist in both, and each label ends in a blank because the
    // value is appended directly to it.
    static constexpr std::array<Item, 12> items{{{"No. Of Cylinder ", "NO_CYL", Value},
                                                 {"HP ", "HP", Value},
                                                 {"Seating Capacity ", "SEAT_CAP", Value},
                                                 {"Standing Capacity ", "STAND_CAP", Value},
                                                 {"Fuel ", "FUEL", Fuel},
                                                 {"Engine No ", "ENG_NO", Value},
                                                 {"Body Type ", "BODY_TP", Body},
                                                 {"Color ", "COLOR", Value},
                                                 {"Chassi No ", "CHASI_NO", Value},
                                                 {"Laden Weight ", "LD_WT", Value},
                                                 {"Vehicle Class ", "VH_CLASS", Class},
                                                 {"Unladen Weight ", "UNLD_WT", Value}}};
    // Fuel and class lookups take a number and so go through codeOf, while the body type lookup
    // takes the text code itself.
    auto shown = [&registration](Kind kind, const QString &code) {
        switch (kind) {
        case Fuel:
            return registration.getFuel(codeOf(code));
        case Body:
            return registration.getBdType(code);
        case Class:
            return classText(registration, code);
        case Value:
            break;
        }
        return code;
    };
    QString text;
    for (const Item &item : items) {
        const QString old = before.text(QLatin1String(item.column));
        const QString now = owner.eof() ? QString() : owner.text(QLatin1String(item.column));
        // Raw stored values are compared before any lookup, and a difference in letter case alone
        // is no change. A column with no old value is left out, even if it has a value now.
        if (old.isEmpty() || old.compare(now, Qt::CaseInsensitive) == 0)
            continue;
        text += QLatin1String(item.label) + shown(item.kind, old) + QStringLiteral(" to ") +
                shown(item.kind, now) + QStringLiteral(", ");
    }
    // Every item ends in ", ", so trimming leaves a final comma for the next step to remove: "HP
    // 20 to 25, " becomes "HP 20 to 25".
    text = text.trimmed();
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

// Names the present owner as the new one and takes the transfer date from the previous-owner row
// of this receipt; without that row the date stays blank. A second line follows if the same
// receipt also continued or cancelled a hypothecation.
QString buildTransferSlip(const QString &regnNo, const QString &rcptNo)
{
    const clsRegistration registration;
    const clsHypth hypth;
    const QString regn = regnNo.trimmed();
    const db::Recordset previous = registration.getAllPrevOwnerDetails(regn, rcptNo);
    const QString transferDate = previous.eof() ? QString() : dateText(previous, QStringLiteral("TRNSF_DT"));
    const db::Recordset owner = registration.getAllOwnerDetails(regn, QString(), false);
    if (owner.eof())
        return {};
    const QString add1 = owner.text(QStringLiteral("ADD1"));
    const QString add2 = owner.text(QStringLiteral("ADD2"));
    QString text =
        (QStringLiteral("TRANSFERED TO ") + owner.text(QStringLiteral("O_NAME")) + QLatin1Char(' ') + add1)
            .trimmed();
    // The untrimmed address was joined and the whole then trimmed, so the trimmed piece is what
    // the text now ends with and what the comma test must look at.
    commaAfter(text, add1.trimmed());
    text = (text + QStringLiteral("  ") + add2).trimmed();
    commaAfter(text, add2.trimmed());
    text = (text + QStringLiteral("  ") + owner.text(QStringLiteral("CITY")) +
            QStringLiteral(" WITH EFFECT FROM ") + QLatin1Char(' ') + transferDate + QLatin1Char('.'))
               .trimmed();

    // Continuation is tested first and both paths inside return, so a receipt with a continuation
    // record never gets the cancellation line, even when no financier is found for the vehicle.
    if (const db::Recordset cont = hypth.getHypthContDtls(QString(), rcptNo); !cont.eof()) {
        const db::Recordset financier = hypth.getFinancer(regn, QString());
        if (financier.eof())
            return text;
        if (!text.isEmpty())
            text += kCrLf;
        return text +
               (financierLine(financier, QString()) + QStringLiteral(" IS CONTINUED WITH EFFECT FROM ") +
                dateText(cont, QStringLiteral("CONT_DATE")) + QLatin1Char('.'))
                   .trimmed();
    }
    if (const db::Recordset past = hypth.getHypthDelDtls(QString(), rcptNo); !past.eof()) {
        if (!text.isEmpty())
            text += kCrLf;
        return text + financierLine(past, QStringLiteral("EXISTING ")) +
               QStringLiteral(" IS CANCELLED WITH EFFECT FROM ") + dateText(past, QStringLiteral("TER_DT")) +
               QLatin1Char('.');
    }
    return text;
}

// Prints the renewal with its new validity and inspection, preceded by a green tax line if the
// receipt has an account row under purpose 69. Without a renewal row the slip is empty, whatever
// tax was paid.
QString buildRenewalSlip(const QString &rcptNo)
{
    const db::Recordset renewal = clsRegistration().getReRegnDtls(QString(), rcptNo);
    if (renewal.eof())
        return {};
    QString text;
    if (const db::Recordset green = clsHypth().getAccount(rcptNo, 69, true, false); !green.eof()) {
        // Only an exact "N" takes the amount, number and date from the row's own receipt columns;
        // any other value takes all three from the OFF_ columns. The one flag drives all three
        // choices, so the line never mixes two receipts.
        const bool own = green.text(QStringLiteral("OTH_OFF")) == QLatin1String("N");
        text = QStringLiteral("GREEN TAX Rs.") +
               green.text(own ? QStringLiteral("FEES") : QStringLiteral("OFF_RCPT_AMT")) +
               QStringLiteral(" VIDE CH.No ") +
               green.text(own ? QStringLiteral("RECP_NO") : QStringLiteral("OFF_RCPT_NO")) +
               QStringLiteral(" DATED ") +
               dateText(green, own ? QStringLiteral("RECP_DT") : QStringLiteral("OFF_RCPT_DT")) +
               QLatin1Char('.') + kCrLf;
    }
    return text + QStringLiteral("VEHICLE NO ") + renewal.text(QStringLiteral("REGN_NO")) +
           QStringLiteral(" IS RENEWED UPTO ") + dateText(renewal, QStringLiteral("NEW_FIT_DT")) +
           QLatin1Char('.') + kCrLf + QStringLiteral("INSPECTED BY ") +
           renewal.text(QStringLiteral("INSPECTED_BY")) + QStringLiteral(" DATED ") +
           dateText(renewal, QStringLiteral("INSPECTED_DT")) + QLatin1Char('.');
}

QString buildConversionSlip(const QString &rcptNo)
{
    const clsRegistration registration;
    const db::Recordset conv = registration.getPrevConvDet(QString(), rcptNo);
    if (conv.eof())
        return {};
    const QString oldNo = conv.text(QStringLiteral("OLD_REGN_NO"));
    const QString newNo = conv.text(QStringLiteral("NEW_REGN_NO"));
    // The conversion row supplies the old class, while the new class comes from the owner row
    // found under the new number.
    const db::Recordset owner = registration.getAllOwnerDetails(newNo, QString(), false);
    const QString newClass = owner.eof() ? QString() : owner.text(QStringLiteral("VH_CLASS"));
    QString text = QStringLiteral("VEHICLE CONVERTED FROM ") +
                   classText(registration, conv.text(QStringLiteral("OLD_VH_CLASS"))) +
                   QStringLiteral(" TO ") + classText(registration, newClass) +
                   QStringLiteral("WITH EFFECT FROM ") + dateText(conv, QStringLiteral("OP_DT"));
    // A conversion may keep its registration number; the new one is mentioned only when the two
    // differ.
    if (oldNo != newNo)
        text += QStringLiteral("AND NEW REGISTRATION NO IS ") + newNo;
    return text;
}

// Needs no receipt, because it prints the address as it now stands in the owner row. An unknown
// number gives an empty slip.
QString buildAddressSlip(const QString &regnNo)
{
    const QString regn = regnNo.trimmed();
    const db::Recordset owner = clsRegistration().getAllOwnerDetails(regn, QString(), false);
    if (owner.eof())
        return {};
    // The slip is dated the day its text is composed, not the day of the change.
    const QString effective = Main::getServerDate();
    // Both parts are trimmed up front so that commaAfter sees their real last character and a part
    // of blanks alone counts as empty.
    const QString add1 = owner.text(QStringLiteral("ADD1")).trimmed();
    const QString add2 = owner.text(QStringLiteral("ADD2")).trimmed();
    QString text = QStringLiteral("ADDRESS CHANGED TO ") + add1;
    commaAfter(text, add1);
    text = (text + QLatin1Char(' ') + add2).trimmed();
    commaAfter(text, add2);
    return (text + QLatin1Char(' ') + owner.text(QStringLiteral("CITY")).trimmed() +
            QStringLiteral(" WITH EFFECT FROM ") + effective + QLatin1Char('.'))
        .trimmed();
}

// Lists the financiers numbered from (1), one per line. Purpose 52 finds them by vehicle and
// closes each line with the single continuation date of the receipt; any other purpose finds them
// by receipt and gives each its own H_FRDT. No rows give an empty string.
QString buildHypthSlip(const QString &regnNo, const QString &rcptNo, int purCd)
{
    const clsHypth hypth;
    const bool continued = purCd == 52;
    QString contDate;
    db::Recordset financiers;
    if (continued) {
        const db::Recordset cont = hypth.getHypthContDtls(QString(), rcptNo);
        contDate = cont.eof() ? QString() : dateText(cont, QStringLiteral("CONT_DATE"));
        financiers = hypth.getFinancer(regnNo.trimmed(), QString());
    } else {
        financiers = hypth.getFinancer(QString(), rcptNo);
    }
    QString text;
    for (int n = 1; !financiers.eof(); financiers.moveNext(), ++n) {
        if (!text.isEmpty())
            text += kCrLf;
        text += (QLatin1Char('(') + QString::number(n) + QStringLiteral(") ") +
                 agreementKind(financiers.text(QStringLiteral("HP_TYPE"))) + QStringLiteral(" WITH ") +
                 financierTail(financiers))
                    .trimmed();
        // The conditional binds more loosely than +, so each branch is a whole closing phrase
        // including its date and full stop.
        text += continued ? QStringLiteral(" IS CONTINUED WITH EFFECT FROM ") + contDate + QLatin1Char('.')
                          : QStringLiteral(" WITH EFFECT FROM ") +
                                dateText(financiers, QStringLiteral("H_FRDT")) + QLatin1Char('.');
    }
    return text;
}

// Uses the same cancellation wording as the transfer slip, but stands alone and covers only the
// row the recordset is on when it opens.
QString buildHypthCancelSlip(const QString &rcptNo)
{
    const db::Recordset past = clsHypth().getHypthDelDtls(QString(), rcptNo);
    if (past.eof())
        return {};
    return financierLine(past, QStringLiteral("EXISTING ")) +
           QStringLiteral(" IS CANCELLED WITH EFFECT FROM ") + dateText(past, QStringLiteral("TER_DT")) +
           QLatin1Char('.');
}

// These eight codes are the ones buildSlip dispatches. A code added to one switch must be added to
// the other, or a slip is announced that comes out empty, or is never asked for.
bool hasSlip(int purCd)
{
    switch (purCd) {
    case 20:
    case 39:
    case 49:
    case 50:
    case 51:
    case 52:
    case 54:
    case 55:
        return true;
    default:
        return false;
    }
}

// An unlisted code gives an empty string, the same result as a listed one whose rows are missing;
// hasSlip tells the two apart. Builders that work from the receipt alone are not given the vehicle
// number.
QString buildSlip(int purCd, const QString &regnNo, const QString &rcptNo)
{
    switch (purCd) {
    case 55:
        return buildAlterationSlip(regnNo, rcptNo);
    case 39:
        return buildTransferSlip(regnNo, rcptNo);
    case 20:
        return buildRenewalSlip(rcptNo);
    case 49:
        return buildConversionSlip(rcptNo);
    case 54:
        return buildAddressSlip(regnNo);
    // Both codes share one builder, which needs purCd to choose between the new and the continued
    // wording.
    case 50:
    case 52:
        return buildHypthSlip(regnNo, rcptNo, purCd);
    case 51:
        return buildHypthCancelSlip(rcptNo);
    default:
        return {};
    }
}

} // namespace Print
