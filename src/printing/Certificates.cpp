/*
 * Prints a vehicle's certificates: the registration certificate and its duplicate, the
 * particulars, Form-24 and the provisional certificate. For the first four, printRC applies the
 * print-once rule, has assemble read the register into one Values, fills the layout of the asked
 * kind from it, shows the preview and records the print afterwards. The fillers mostly set
 * captions from Values, though the certificate and the particulars also make reads of their own. A
 * reason not to print travels as a Refused and is shown once the printout run has ended.
 * printTempRC stands apart: it reads the temporary registration itself and records nothing.
 */
#include "printing/Certificates.h"
#include "common/EntryOrder.h"
#include "common/PurposeCodes.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/globals.h"
#include "printing/Printouts.h"
#include "printing/TaxReceipt.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/clsHypth.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "register/vehicle/TransactionAllowed.h"
#include "register/vehicle/clsCheck.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Error.h"
#include "platform/ui/MessageBox.h"

#include <QDate>
#include <QHash>
#include <array>
#include <optional>

namespace Print {

namespace {

// The purpose under which printTempRC looks up the tax line of a provisional registration's
// receipt; the fee line has its own purpose, kProvisional.
constexpr int kProvisionalTax = 17;
// The purpose code that picks the rows of TAX_CLEAR which fillCertificate cites.
constexpr int kTaxClearance = 58;
// The text a master lookup gives for an unknown code. It has no description part to cut out, so
// makerName and fillForm24 compare with it before they call textBeside and print it as it stands.
const QString kWrongCode = QStringLiteral("Wrong Code");

// A refusal the operator is told about; nothing is printed or recorded.
struct Refused
{
    // Shown as it stands, so it must be a complete text for the operator, line breaks included.
    QString message;
    // Picks the box in printRC: an exclamation when true, plain information otherwise. Of the
    // refusals here, only the unpaid tax sets it.
    bool warning = false;
};

// The amount "500" becomes "Rs. 500/- ", with the blank at its end. fillCertificate gets the bare
// number back by cutting four characters in front and three behind, so a change to this wording
// must be made there too.
QString amountText(const QString &amount)
{
    return QStringLiteral("Rs. ") + amount + QStringLiteral("/- ");
}

// An empty weight stays empty, so that a label does not show the unit alone.
QString withKgs(const QString &weight)
{
    return weight.isEmpty() ? weight : weight + QStringLiteral(" kgs");
}

// Month "3" and year "2019" give "03/2019". A month that is missing, zero or no number leaves two
// blanks before the slash, and such a year leaves nothing after it, so the slash is printed in
// either case.
QString monthYear(const QString &month, const QString &year)
{
    const qint64 m = month.trimmed().toLongLong();
    const qint64 y = year.trimmed().toLongLong();
    return (m > 0 ? QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')) : QStringLiteral("  ")) +
           QLatin1Char('/') + (y > 0 ? QStringLiteral("%1").arg(y, 4, 10, QLatin1Char('0')) : QString());
}

// Three lines, with the city and pin code sharing the last. Empty parts are not skipped: the line
// breaks and the " - " stay, which is why ownerAddress tests the parts before it joins them.
QString address(const QString &line1, const QString &line2, const QString &city, const QString &pin)
{
    return line1 + kCrLf + line2 + kCrLf + city + QStringLiteral(" - ") + pin;
}

// The class description of a class code ("X" for a class the master lacks).
QString classDescription(const clsRegistration &registration, int code)
{
    // Drops the last five characters of the master's text. chopped needs a text at least that
    // long, so the lookup's answer must keep this form.
    return registration.getVhClass(code).chopped(5);
}

// The maker's name of a maker code; "Wrong Code" for a maker the master lacks.
QString makerName(const clsRegistration &registration, int code)
{
    const QString maker = registration.getMaker(code);
    return maker == kWrongCode ? maker : Main::textBeside(maker, QStringLiteral("F"));
}

// Columns are read as text, so a code may arrive as "12" or "12.0"; both give 12, and "2.6" rounds
// to 3. Empty or unreadable text gives 0, which callers treat as no code, as with the dealer.
int numberOf(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? int(qRound64(value)) : 0;
}

// One trailer's row of the Form-24 semi-trailer table.
struct TrailerRow
{
    // Ready for print: assemble has already added the units and joined the four axles into one
    // text, so fillForm24 sets these without withKgs.
    QString bodyType, unladen, axles, axleWeights;
};

// Everything the certificate layouts print of a vehicle, read before any
// layout is filled. A missing record or column leaves its value empty.
struct Values
{
    QString ownerName, fatherName;
    QString add1, add2, city, pincode;
    // The permanent address; the group above is the present one. Form-24 prints both, the other
    // layouts filled from Values only what ownerAddress chooses.
    QString padd1, padd2, pcity, ppincode;
    QString reportingOffice;
    QString saleAmount, cubicCapacity, model, taxMode;
    // Weights are kept here without a unit, and the fillers add it. Dates are already text in
    // print form, so they cannot be compared or sorted.
    QString seatCap, unladen, laden, regnDate, engineNo, bodyType, colour, hp, noCyl, regnType;
    QString manuYear, manuMonth, classDesc, fuel, chassisNo, fitDate, makerName, wheelbase, floorArea;
    // Stays 0 when the register names no class. The tests against 50 in fillForm24 then treat the
    // vehicle like the classes up to 50.
    int classCode = 0;
    int dealerCode = 0;
    QString oldState, oldRegnNo, oldAuthority;
    QString dealerName, dealerAdd1, dealerAdd2;
    // Both arrays use one index order, shared with the column tables below and with the label
    // names in fillForm24. Changing the order in one place would print a figure under the wrong
    // axle.
    std::array<QString, 4> axleTyres, axleWeights; // front, rear, other, tandem
    QList<TrailerRow> trailers;                    // the first three of the vehicle
    QString insFrom, insTo, coverNote, insurer;
    QString hpKind, financier, fnAdd1, fnAdd2, fnAdd3;
    QString feeAmount, feeRcptNo, feeRcptDate;
    // Read only for the kind "Particular", where the fee text adds it as the requester; empty for
    // the others.
    QString remark;
    QString fancyAmount, fancyRcptNo, fancyRcptDate;
    // This amount, like the fee and the fancy number amount above, already carries the wording of
    // amountText. An empty one means no amount was found, and the fillers test for that.
    QString taxAmount, taxRcptNo, taxRcptDate;
};

// The owner's address a certificate prints: the permanent one, or the
// present one where the register holds no permanent address (a vehicle
// whose address was changed, or entered with its present address only).
QString ownerAddress(const Values &v)
{
    // The four parts are joined for the test, so a single filled one, such as the pin code alone,
    // is enough to keep the permanent address. Blanks alone do not count.
    if ((v.padd1 + v.padd2 + v.pcity + v.ppincode).trimmed().isEmpty())
        return address(v.add1, v.add2, v.city, v.pincode);
    return address(v.padd1, v.padd2, v.pcity, v.ppincode);
}

// Turns a tax mode code into its wording. For a code not in the table, anyValue decides: true
// prints the code itself, false gives an empty text. With true, "L" gives "Life Time" and an
// unlisted "Z" gives "Z". An empty code gives an empty text either way.
QString taxModeText(const QString &code, bool anyValue)
{
    static const QHash<QString, QString> modes{{QStringLiteral("L"), QStringLiteral("Life Time")},
                                               {QStringLiteral("O"), QStringLiteral("One Time")},
                                               {QStringLiteral("Q"), QStringLiteral("Quarterly")},
                                               {QStringLiteral("Y"), QStringLiteral("Yearly")},
                                               {QStringLiteral("M"), QStringLiteral("Monthly")},
                                               {QStringLiteral("E"), QStringLiteral("Exempted")}};
    const auto found = modes.constFind(code);
    if (found != modes.constEnd())
        return *found;
    return anyValue ? code : QString();
}

// Front, rear, other and tandem, in the order of the weight columns below; the vehicle's own axle
// row and the trailer rows are both read through these two tables.
const std::array<const char *, 4> kTyreColumns{"ATYRE_FAXLE", "ATYRE_RAXLE", "ATYRE_OAXLE", "ATYRE_TAXLE"};
const std::array<const char *, 4> kWeightColumns{"WEIGHT_FAXLE", "WEIGHT_RAXLE", "WEIGHT_OAXLE",
                                                 "WEIGHT_TAXLE"};

// Reads and converts the vehicle's register records. Answers false when the
// vehicle has no register row.
bool assemble(Values &v, const QString &regnNo, const QString &rcptNo, int purCd, const QString &kind,
              const QString &today)
{
    // The order of the reads matters in places: the tax mode must be known before the tax check,
    // and the reassigned number must come after the number from another state. Besides answering
    // false, this can throw Refused, so a caller has to handle both.
    const clsRegistration registration;
    const db::Recordset owner = registration.getAllOwnerDetails(regnNo, QString(), false);
    if (owner.eof())
        return false;
    auto col = [&owner](const char *name) { return owner.text(QLatin1String(name)); };
    v.ownerName = col("O_NAME");
    v.fatherName = col("F_NAME");
    v.add1 = col("ADD1");
    v.add2 = col("ADD2");
    v.city = col("CITY");
    v.pincode = col("PINCODE");
    v.padd1 = col("PADD1");
    v.padd2 = col("PADD2");
    v.pcity = col("PCITY");
    v.ppincode = col("PPINCODE");
    // Only a null ARTOOTH falls back to REPORT_RTO; a column that holds an empty text is taken as
    // it is.
    v.reportingOffice = owner.field(QStringLiteral("ARTOOTH")).isNull() ? col("REPORT_RTO") : col("ARTOOTH");
    v.saleAmount = col("SALE_AMT");
    v.cubicCapacity = col("CUBIC_CAP");
    v.model = col("MAKER_MODEL");
    // An unlisted code is kept as it stands, so this remains empty only when the register holds no
    // mode. That emptiness later lets the latest tax payment supply the mode.
    v.taxMode = taxModeText(col("TAX_OPT"), true);
    v.seatCap = col("SEAT_CAP");
    v.unladen = col("UNLD_WT");
    v.laden = col("LD_WT");
    v.regnDate = dateText(owner, QStringLiteral("REGN_DT"));
    v.engineNo = col("ENG_NO");
    // The code is tested before the lookup, here and for the registration type, class, fuel and
    // maker below, so that a missing code prints as nothing rather than as the master's answer for
    // an unknown one.
    if (!col("BODY_TP").isEmpty())
        v.bodyType = registration.getBdType(col("BODY_TP"));
    v.colour = col("COLOR");
    v.hp = col("HP");
    v.noCyl = col("NO_CYL");
    if (!col("REGN_TYPE").isEmpty())
        v.regnType = registration.getRegnType(col("REGN_TYPE"));
    v.manuYear = col("MANU_YR");
    v.classCode = numberOf(col("VH_CLASS"));
    // Classes up to 50 are turned away here as not being transport vehicles. A higher or missing
    // class passes, but printRC still has no layout for this kind and answers with a pointer to
    // the Duplicate Tax Card.
    if (kind == QLatin1String("Tax Card") && !col("VH_CLASS").isEmpty() && v.classCode <= 50)
        throw Refused{QStringLiteral("Tax Card is only for Transport Vehicle.")};
    if (!col("VH_CLASS").isEmpty())
        v.classDesc = classDescription(registration, v.classCode);
    if (!col("FUEL").isEmpty())
        v.fuel = registration.getFuel(numberOf(col("FUEL")));
    v.chassisNo = col("CHASI_NO");
    v.fitDate = dateText(owner, QStringLiteral("FIT_DT"));
    v.dealerCode = numberOf(col("DEALER_CD"));
    if (!col("MAKER").isEmpty())
        v.makerName = makerName(registration, numberOf(col("MAKER")));
    v.manuMonth = col("MANU_MON");
    v.wheelbase = col("WHEELBASE");
    v.floorArea = col("FLOOR_AREA");

    // Particulars are given whether or not the tax is paid. For the other kinds only an exempted
    // vehicle skips the check, known by the first letter of "Exempted". The mode tested is the
    // register's own, since the one from the tax payments is filled in further down.
    if (kind != QLatin1String("Particular") && !v.taxMode.startsWith(QLatin1Char('E')) &&
        !clsCheck().chkTaxClear(regnNo, today))
        throw Refused{QStringLiteral("The vehicle has not paid tax as yet") + Main::taxRoad(regnNo, today) +
                          QLatin1Char('.'),
                      true};

    // Only a vehicle registered with type "O" has its former state, number and authority looked
    // up; for the others the state and authority stay empty.
    if (col("REGN_TYPE") == QLatin1String("O")) {
        const db::Recordset other =
            registration.getSingleDetails(QStringLiteral("OLDSTNO"), 0, regnNo, QString());
        if (!other.eof()) {
            v.oldState = other.text(QStringLiteral("OLD_STATE"));
            v.oldRegnNo = other.text(QStringLiteral("OLD_REGN_NO"));
            v.oldAuthority = other.text(QStringLiteral("OLD_RGST_AUTH"));
        }
    }
    // Read after the number from another state and written to the same field, so a reassignment
    // wins: a vehicle that has both prints the number it held before the reassignment.
    if (const db::Recordset reassign = registration.getReAssignNo(regnNo, QString()); !reassign.eof())
        v.oldRegnNo = reassign.text(QStringLiteral("OLD_REGN_NO"));
    // A missing dealer code was read as 0, so no dealer is looked up and the name and address stay
    // empty.
    if (v.dealerCode > 0) {
        const db::Recordset dealer =
            registration.getSingleDetails(QStringLiteral("DLR"), v.dealerCode, QString(), QString());
        if (!dealer.eof()) {
            v.dealerName = dealer.text(QStringLiteral("DEALER"));
            v.dealerAdd1 = dealer.text(QStringLiteral("ADD1"));
            v.dealerAdd2 = dealer.text(QStringLiteral("ADD2"));
        }
    }
    if (const db::Recordset axle =
            registration.getSingleDetails(QStringLiteral("GTVEHAXL"), 0, regnNo, QString());
        !axle.eof()) {
        for (std::size_t i = 0; i < 4; ++i) {
            v.axleTyres[i] = axle.text(QLatin1String(kTyreColumns[i]));
            v.axleWeights[i] = axle.text(QLatin1String(kWeightColumns[i]));
        }
    }
    // The semi-trailer table of Form-24 has three rows: each trailer fills one.
    for (db::Recordset trailer =
             registration.getSingleDetails(QStringLiteral("GTTRLAXL"), 0, regnNo, QString());
         !trailer.eof() && v.trailers.size() < 3; trailer.moveNext()) {
        // A fresh row for each trailer, since the axle texts below are built by appending.
        TrailerRow row;
        if (!trailer.text(QStringLiteral("BD_TYPE")).isEmpty())
            row.bodyType = registration.getBdType(trailer.text(QStringLiteral("BD_TYPE")));
        row.unladen = withKgs(trailer.text(QStringLiteral("UL_WT")));
        // The blanks before R, O and T separate the parts, and a missing figure leaves its prefix
        // in place. Front 2 and rear 4 alone give "F: 2 R: 4 O:  T: ".
        const std::array<const char *, 4> prefixes{"F: ", " R: ", " O: ", " T: "};
        for (std::size_t i = 0; i < 4; ++i) {
            row.axles += QLatin1String(prefixes[i]) + trailer.text(QLatin1String(kTyreColumns[i]));
            row.axleWeights +=
                QLatin1String(prefixes[i]) + withKgs(trailer.text(QLatin1String(kWeightColumns[i])));
        }
        v.trailers.append(row);
    }
    if (const db::Recordset ins = registration.getInsuranceDetails(regnNo); !ins.eof()) {
        v.insFrom = dateText(ins, QStringLiteral("INS_FR"));
        v.insTo = dateText(ins, QStringLiteral("INS_TO"));
        v.coverNote = ins.text(QStringLiteral("CN_NO"));
        v.insurer = Main::textBeside(ins.text(QStringLiteral("InsCmpny")), QStringLiteral("F"));
    }
    if (const db::Recordset hypth = clsHypth().getFinancer(regnNo, QString()); !hypth.eof()) {
        v.hpKind = agreementKind(hypth.text(QStringLiteral("HP_TYPE")));
        v.financier = hypth.text(QStringLiteral("FNCR_NM"));
        v.fnAdd1 = hypth.text(QStringLiteral("FN_AD1"));
        v.fnAdd2 = hypth.text(QStringLiteral("FN_AD2"));
        v.fnAdd3 = hypth.text(QStringLiteral("FN_AD3"));
    }
    // The particulars print the fee of the receipt being printed; the
    // register extract the vehicle's registration fee.
    db::Recordset fee;
    // The remark and the fee of the particulars belong to one receipt and purpose, so both the
    // receipt number and the purpose code passed in matter here. For the other kinds neither of
    // them is used in reading the register.
    if (kind == QLatin1String("Particular")) {
        v.remark = registration.getCRR_Remarks(rcptNo);
        fee = Main::openRecordset(
            QStringLiteral("SELECT * FROM ACCOUNT WHERE A_REG_NO = ? AND PUR_CD = ? AND RECP_NO = ?"),
            {regnNo, purCd, rcptNo.trimmed()});
    } else {
        fee = clsRegistrationFees().getFeeDetail(regnNo, kNewRegistration);
    }
    if (!fee.eof()) {
        // An empty FEES leaves the amount empty instead of printing "Rs. /- "; fillForm24 then
        // leaves the whole fee line out, even if the number and date are known.
        if (!fee.text(QStringLiteral("FEES")).isEmpty())
            v.feeAmount = amountText(fee.text(QStringLiteral("FEES")));
        v.feeRcptNo = fee.text(QStringLiteral("RECP_NO"));
        v.feeRcptDate = dateText(fee, QStringLiteral("RECP_DT"));
    }
    if (const db::Recordset fancy = registration.findFancy(QString(), regnNo); !fancy.eof()) {
        if (!fancy.text(QStringLiteral("AMOUNT")).isEmpty())
            v.fancyAmount = amountText(fancy.text(QStringLiteral("AMOUNT")));
        v.fancyRcptNo = fancy.text(QStringLiteral("RECP_NO"));
        v.fancyRcptDate = dateText(fancy, QStringLiteral("RECP_DT"));
    }
    // The latest payment that still stands, by the order the receipts were
    // taken: one a conversion (or an alteration that started the tax afresh)
    // voided is not cited as paid.
    db::Recordset tax =
        gCnn.query(QStringLiteral("SELECT * FROM RD_TAX t WHERE t.R_REG_NO = ? AND %1 ORDER BY %2")
                       .arg(TaxPaidUpTo::lineStands(), EntryOrder::receiptOrder(QStringLiteral("t.RECP_DT"),
                                                                                QStringLiteral("t.RECP_NO"))),
                   {regnNo});
    if (!tax.eof()) {
        // The rows come with the oldest first, so the payment wanted is the last one. The
        // clearance query in fillCertificate is sorted the other way round and uses its first row.
        tax.moveLast();
        if (!tax.text(QStringLiteral("TAX_AMT")).isEmpty())
            v.taxAmount = amountText(tax.text(QStringLiteral("TAX_AMT")));
        // Tax paid at another office stands under the key of that office's
        // receipt, booked on the day it was entered here: the receipt is the
        // other office's, with its own number and date.
        const CitedReceipt cited =
            citedReceipt(tax.text(QStringLiteral("RECP_NO")), tax.field(QStringLiteral("RECP_DT")).toDate(),
                         tax.text(QStringLiteral("DRAFT_CASH")) == QLatin1String("O"));
        v.taxRcptNo = cited.number;
        v.taxRcptDate = rt::formatDate(cited.day);
        // Fills the gap of a register row without a mode. Here an unlisted code is not printed,
        // unlike one found in the register itself.
        if (v.taxMode.isEmpty())
            v.taxMode = taxModeText(tax.text(QStringLiteral("TAX_MODE")), false);
    }
    return true;
}

// A whole amount prints without decimals, any other with two: 500 gives "500" and 500.5 gives
// "500.50".
QString wholeText(double value)
{
    return QString::number(value, 'f', value == double(qint64(value)) ? 0 : 2);
}

// The certificate's own reads: the fees of the receipt, the latest tax
// clearance and the financier, then its 26 labels.
void fillCertificate(report::Report &rc, const Values &v, const QString &regnNo, const QString &rcptNo,
                     const QString &kind, const QString &purpose)
{
    // The lookups use the trimmed number, while the sentence at the end prints the number as it
    // was passed in.
    const QString receipt = rcptNo.trimmed();
    // Fees of the receipt in ACCOUNT and FITNESS_FEE, each summed on its own,
    // a missing fine counting as none.
    QString feeTotal;
    QString rcptDate;
    {
        // COALESCE is needed inside the sum: a fee of 300 with a null fine would make that line
        // null, and SUM passes over nulls, so the 300 would be lost.
        const db::Recordset account = gCnn.query(
            QStringLiteral(
                "SELECT RECP_DT, SUM(COALESCE(FEES, 0) + COALESCE(FINE, 0)) AS TOTFEES FROM ACCOUNT "
                "WHERE RECP_NO = ? GROUP BY RECP_DT"),
            {receipt});
        const db::Recordset fitness = gCnn.query(
            QStringLiteral("SELECT RECP_DT, SUM(COALESCE(FEES, 0) + COALESCE(FINE, 0)) AS TOTAMT FROM "
                           "FITNESS_FEE WHERE RECP_NO = ? GROUP BY RECP_DT"),
            {receipt});
        // With no row in either table the total stays empty rather than "0". With both, 300 from
        // ACCOUNT and 200.50 from FITNESS_FEE are printed as "500.50".
        if (!account.eof() || !fitness.eof()) {
            double total = 0;
            if (!account.eof()) {
                total += account.field(QStringLiteral("TOTFEES")).toDouble();
                // The date of ACCOUNT has precedence; the one from FITNESS_FEE is used only when
                // this is empty.
                rcptDate = dateText(account, QStringLiteral("RECP_DT"));
            }
            if (!fitness.eof()) {
                total += fitness.field(QStringLiteral("TOTAMT")).toDouble();
                if (rcptDate.isEmpty())
                    rcptDate = dateText(fitness, QStringLiteral("RECP_DT"));
            }
            feeTotal = wholeText(total);
        }
    }
    // The latest tax clearance (of the latest day, the one entered last),
    // with the tax paid on its receipt.
    QString taxTotal;
    QString taxRcpt;
    QString taxDate;
    // A receipt can have several tax rows, and the inner select must give a single value, which
    // MIN ensures; it is null when the receipt has no tax row for this vehicle. Rows without an
    // issue date are left out, as they could not be placed in the order. The first row is the
    // latest.
    const db::Recordset clearance = gCnn.query(
        QStringLiteral(
            "SELECT c.TCR_NO, c.ISS_DT, (SELECT MIN(t.DRAFT_CASH) FROM RD_TAX t WHERE t.RECP_NO = "
            "c.TCR_NO AND t.R_REG_NO = c.REGN_NO) AS DRAFT_CASH FROM TAX_CLEAR c WHERE c.PUR_CD = ? "
            "AND c.REGN_NO = ? AND c.ISS_DT IS NOT NULL ORDER BY %1")
            .arg(EntryOrder::receiptOrder(QStringLiteral("c.ISS_DT"), QStringLiteral("c.TCR_NO"), true,
                                          QStringLiteral("c.ENTRY_SEQ"))),
        {kTaxClearance, regnNo.trimmed()});
    if (!clearance.eof()) {
        const QString tcr = clearance.text(QStringLiteral("TCR_NO"));
        // What the cited receipt took for its tax (its fees are no tax),
        // whether paid in cash or by drafts and cheques: the cash column
        // holds only the cash beside an instrument. Another office's payment
        // is cited as that office wrote it.
        taxTotal = QString::number(tcr.isEmpty() ? 0 : taxTakenOn(tcr).value_or(0));
        const CitedReceipt cited =
            citedReceipt(tcr, clearance.field(QStringLiteral("ISS_DT")).toDate(),
                         clearance.text(QStringLiteral("DRAFT_CASH")) == QLatin1String("O"));
        // A clearance without a receipt number is printed with "NA" as its number and 0 as its
        // tax.
        taxRcpt = tcr.isEmpty() ? QStringLiteral("NA") : cited.number;
        taxDate = rt::formatDate(cited.day);
    } else if (!v.taxAmount.isEmpty()) {
        // The sentence itself says "Rs.": the bare amount of the latest tax.
        taxTotal = v.taxAmount.mid(4).chopped(3);
    }
    // A vehicle without a row here gets "NOT APPLICABLE", because the hypothecation sentence below
    // is printed in every case and needs something after "with". This name is read apart from the
    // financier in Values, which the particulars and Form-24 use.
    const db::Recordset hypth =
        gCnn.query(QStringLiteral("SELECT FNCR_NM FROM HYPTH WHERE H_REG_NO = ?"), {regnNo.trimmed()});
    const QString financier =
        hypth.eof() ? QStringLiteral("NOT APPLICABLE") : hypth.text(QStringLiteral("FNCR_NM"));

    rc.setCaption(QStringLiteral("lblRegnNo"), regnNo);
    // A purpose given by the caller is shown in brackets. Without one, a duplicate is marked by
    // its kind and a plain certificate gets an empty line.
    rc.setCaption(QStringLiteral("lblPurpose"), !purpose.isEmpty()
                                                    ? QLatin1Char('(') + purpose + QLatin1Char(')')
                                                : kind == QLatin1String("Duplicate RC") ? kind
                                                                                        : QString());
    rc.setCaption(QStringLiteral("lblOfficeName1"), gstrHead2);
    rc.setCaption(QStringLiteral("lblOfficeName2"), gstrPrintDesc);
    if (const db::Recordset per = clsRegistrationFees().getPrintHeads(QStringLiteral("PER")); !per.eof())
        rc.setCaption(QStringLiteral("lblIssuedRA"), per.text(QStringLiteral("HEAD2")));
    rc.setCaption(QStringLiteral("lblOwnerName"), v.ownerName);
    rc.setCaption(QStringLiteral("lblDate2"), v.regnDate);
    rc.setCaption(QStringLiteral("lblFatherName"), v.fatherName);
    rc.setCaption(QStringLiteral("lblPadd"), ownerAddress(v));
    rc.setCaption(QStringLiteral("lblVhClass"), v.classDesc);
    rc.setCaption(QStringLiteral("lblMaker"), v.makerName);
    rc.setCaption(QStringLiteral("lblDealer"),
                  v.dealerName + QLatin1Char(' ') + v.dealerAdd1 + QLatin1Char(' ') + v.dealerAdd2);
    rc.setCaption(QStringLiteral("lblBdType"), v.bodyType);
    // Despite its name this label gets the year alone here; the particulars and Form-24 print
    // month and year through monthYear.
    rc.setCaption(QStringLiteral("lblMonthYear"),
                  QStringLiteral("%1").arg(v.manuYear.trimmed().toLongLong(), 4, 10, QLatin1Char('0')));
    rc.setCaption(QStringLiteral("lblChassisNo"), v.chassisNo);
    rc.setCaption(QStringLiteral("lblEngineNo"), v.engineNo);
    rc.setCaption(QStringLiteral("lblcc"), v.cubicCapacity);
    rc.setCaption(QStringLiteral("lblMake"), v.model);
    rc.setCaption(QStringLiteral("lblSeatCap"), v.seatCap + QStringLiteral(" (including driver)"));
    rc.setCaption(QStringLiteral("lblUnldWt"), withKgs(v.unladen));
    rc.setCaption(QStringLiteral("lblColor"), v.colour);
    rc.setCaption(QStringLiteral("lblLadenWeight"), withKgs(v.laden));
    rc.setCaption(QStringLiteral("lblPrintDate"), Main::getServerDate());
    // The certificate of a renewal states the validity that renewal recorded,
    // read from its row as the renewal's slip reads it.
    QString validUntil = v.fitDate;
    // The renewal is looked up by the receipt alone, so its vehicle number is compared before its
    // date is used. In all other cases the fitness date of the register remains the validity.
    if (const db::Recordset renewal = clsRegistration().getReRegnDtls(QString(), receipt);
        !renewal.eof() && renewal.text(QStringLiteral("REGN_NO")).trimmed() == regnNo.trimmed())
        validUntil = dateText(renewal, QStringLiteral("NEW_FIT_DT"));
    rc.setCaption(QStringLiteral("lblUnderSec"),
                  QStringLiteral("Under the provision of the section 43 of the Motor Vehicles Act, 1988, the "
                                 "vehicle described above has been temporarily registered by me and the "
                                 "registration is valid until the ") +
                      validUntil + QLatin1Char('.'));
    rc.setCaption(
        QStringLiteral("lblTheVeh"),
        QStringLiteral("The Vehicle stands registered temporarily under Hypothecation/Lease with ") +
            financier + QStringLiteral(". For permanent registration the vehicle is to report to the R.A. ") +
            v.reportingOffice + QStringLiteral(". "));
    rc.setCaption(QStringLiteral("lblCopyForward"),
                  QStringLiteral("Tax, Adnl. S.Tax & Dealer Tax (amounting Rs. ") + taxTotal +
                      QStringLiteral(" ) as applicable is realised vide receipt no. ") + taxRcpt +
                      QStringLiteral(" dated ") + taxDate +
                      QStringLiteral(". Fees for registration ( amounting Rs. ") + feeTotal +
                      QStringLiteral(") as applicable is realised vide receipt no. ") + rcptNo +
                      QStringLiteral(" dated ") + rcptDate + QLatin1Char('.'));
}

// Shared by the particulars and Form-24, so a change to the wording shows on both. The sentences
// are printed even for a vehicle without insurance details, with the figures left empty.
QString insuranceText(const Values &v)
{
    return QStringLiteral("Insurance certificate/Cover Note No. ") + v.coverNote + kCrLf +
           QStringLiteral("Valid from ") + v.insFrom + QStringLiteral(" to ") + v.insTo + kCrLf +
           QStringLiteral("Issued by ") + v.insurer + QLatin1Char('.');
}

void fillParticulars(report::Report &vp, const Values &v, const QString &regnNo)
{
    // A life-time or one-time tax is paid for its term, not the thirty days it is stored with.
    const QString paidUpto = TaxPaidUpTo::shown(TaxPaidUpTo::of(regnNo.trimmed()));
    vp.setCaption(QStringLiteral("lblRegnNo"), regnNo);
    vp.setCaption(QStringLiteral("lblRegDate"), v.regnDate);
    vp.setCaption(QStringLiteral("lblOtherRegnNo"), v.oldRegnNo);
    vp.setCaption(QStringLiteral("lblOwnerName"), v.ownerName);
    vp.setCaption(QStringLiteral("lblPadd"), ownerAddress(v));
    vp.setCaption(QStringLiteral("lblVhClass"), v.classDesc);
    vp.setCaption(QStringLiteral("lblMaker"), v.makerName);
    vp.setCaption(QStringLiteral("lblBdType"), v.bodyType);
    vp.setCaption(QStringLiteral("lblMonthYear"), monthYear(v.manuMonth, v.manuYear));
    vp.setCaption(QStringLiteral("lblNoCyl"), v.noCyl);
    vp.setCaption(QStringLiteral("lblChassisNo"), v.chassisNo);
    vp.setCaption(QStringLiteral("lblEngineNo"), v.engineNo);
    vp.setCaption(QStringLiteral("lblHP"), v.hp);
    vp.setCaption(QStringLiteral("lblSeatCap"), v.seatCap + QStringLiteral(" (including driver)"));
    vp.setCaption(QStringLiteral("lblUnldWt"), withKgs(v.unladen));
    vp.setCaption(QStringLiteral("lblLdWt"), withKgs(v.laden));
    vp.setCaption(QStringLiteral("lblRcValid"), v.fitDate);
    // The opening words are printed even when there is no financier, whereas Form-24 leaves its
    // whole text empty then.
    QString hypth = QStringLiteral("Note:- The vehicle above described is subject to ");
    if (!v.financier.isEmpty())
        hypth += v.hpKind + QStringLiteral(" WITH ") + v.financier + QStringLiteral(", ") + v.fnAdd1 +
                 QStringLiteral(", ") + v.fnAdd2 + QStringLiteral(", ") + v.fnAdd3 + QLatin1Char('.');
    vp.setCaption(QStringLiteral("lblHypth"), hypth);
    vp.setCaption(QStringLiteral("lblTaxPaidUpto"), paidUpto);
    vp.setCaption(QStringLiteral("lblInsurance"), insuranceText(v));
    vp.setCaption(QStringLiteral("lblToken"), v.taxRcptNo);
    // The number and date are those of the receipt being printed, because assemble reads the fee
    // of a "Particular" by receipt and purpose.
    QString fee = QStringLiteral("Fee ") + v.feeAmount + QStringLiteral(" VIDE CH.No. ") + v.feeRcptNo +
                  QStringLiteral(" DATED ") + v.feeRcptDate + QLatin1Char('.');
    if (!v.remark.isEmpty())
        fee += kCrLf + QStringLiteral("Requested By ") + v.remark;
    vp.setCaption(QStringLiteral("lblFee"), fee);
    vp.setCaption(QStringLiteral("lblColor"), v.colour);
}

void fillForm24(report::Report &f, const Values &v, const QString &regnNo)
{
    f.setCaption(
        QStringLiteral("lblForm23"),
        QStringLiteral("GOVERNMENT OF ARVENIA") + kCrLf + QStringLiteral("TRANSPORT DEPARTMENT") + kCrLf +
            QStringLiteral("Register of Motor Vehicles, Registered under the Central Motor Vehicle Act "
                           "1998 and Tax Payment Particulars"));
    f.setCaption(QStringLiteral("lblDate1"), v.regnDate);
    f.setCaption(QStringLiteral("lblRegnNo"), regnNo);
    f.setCaption(QStringLiteral("lblOwnerName"), v.ownerName);
    f.setCaption(QStringLiteral("lblFatherName"), v.fatherName);
    // Form-24 has a label for each address, so both are printed as the register holds them,
    // without the choice ownerAddress makes.
    f.setCaption(QStringLiteral("lblPadd"), address(v.padd1, v.padd2, v.pcity, v.ppincode));
    f.setCaption(QStringLiteral("lblTadd"), address(v.add1, v.add2, v.city, v.pincode));
    f.setCaption(QStringLiteral("lblVhClass"), v.classDesc);
    // The description after the one-letter code and ": ".
    f.setCaption(QStringLiteral("lblRegnType"),
                 v.regnType == kWrongCode ? v.regnType : Main::textBeside(v.regnType, QStringLiteral("F")));
    f.setCaption(QStringLiteral("lblMaker"), v.makerName);
    f.setCaption(QStringLiteral("lblDealer"), v.dealerName + kCrLf + v.dealerAdd1 + kCrLf + v.dealerAdd2);
    f.setCaption(QStringLiteral("lblBdType"), v.bodyType);
    f.setCaption(QStringLiteral("lblMonthYear"), monthYear(v.manuMonth, v.manuYear));
    f.setCaption(QStringLiteral("lblNoCyl"), v.noCyl);
    f.setCaption(QStringLiteral("lblChassisNo"), v.chassisNo);
    f.setCaption(QStringLiteral("lblEngineNo"), v.engineNo);
    f.setCaption(QStringLiteral("lblFuel"), v.fuel);
    f.setCaption(QStringLiteral("lblHP"), v.hp);
    f.setCaption(QStringLiteral("lblCC"),
                 v.cubicCapacity.isEmpty() ? v.cubicCapacity : v.cubicCapacity + QStringLiteral(" CC"));
    f.setCaption(QStringLiteral("lblModel"), v.model);
    f.setCaption(QStringLiteral("lblWheelbase"), v.wheelbase);
    f.setCaption(QStringLiteral("lblSeatCap"), v.seatCap + QStringLiteral(" (including driver)"));
    f.setCaption(QStringLiteral("lblUnldWt"), withKgs(v.unladen));
    f.setCaption(QStringLiteral("lblColor"), v.colour);
    f.setCaption(QStringLiteral("lblLdWt"), withKgs(v.laden));
    const std::array<const char *, 4> axles{"Front", "Rear", "Other", "Tandem"};
    // The label names are built from this list, such as "lblVhFrontAxle" and "lblVhFrontWt", so
    // its order must follow that of the arrays in Values.
    for (std::size_t i = 0; i < 4; ++i) {
        f.setCaption(QStringLiteral("lblVh%1Axle").arg(QLatin1String(axles[i])), v.axleTyres[i]);
        f.setCaption(QStringLiteral("lblVh%1Wt").arg(QLatin1String(axles[i])), withKgs(v.axleWeights[i]));
    }
    for (int row = 0; row < 3; ++row) {
        // A vehicle without a trailer still shows the axle prefixes in row 1.
        TrailerRow trailer = row < v.trailers.size() ? v.trailers.at(row) : TrailerRow{};
        if (row == 0 && v.trailers.isEmpty()) {
            // The same text the loop in assemble builds from four empty columns, so an empty first
            // row looks like a trailer without axle figures. Rows 2 and 3 stay blank when no
            // trailer fills them.
            trailer.axles = QStringLiteral("F:  R:  O:  T: ");
            trailer.axleWeights = trailer.axles;
        }
        // The labels count from 1 and the list from 0: the first trailer goes to "lblTrlrAxle1".
        const QString n = QString::number(row + 1);
        f.setCaption(QStringLiteral("lblTrlrBodyType") + n, trailer.bodyType);
        f.setCaption(QStringLiteral("lblTrlrUnldWt") + n, trailer.unladen);
        f.setCaption(QStringLiteral("lblTrlrAxle") + n, trailer.axles);
        f.setCaption(QStringLiteral("lblTrlrAxleWt") + n, trailer.axleWeights);
    }
    f.setCaption(QStringLiteral("lblInsurance"), insuranceText(v));
    f.setCaption(QStringLiteral("lblRcValid"), QStringLiteral("Validity of registration from ") + v.regnDate +
                                                   QStringLiteral(" to ") + v.fitDate + QLatin1Char('.'));
    f.setCaption(QStringLiteral("lblOtherRTO"), v.oldAuthority + QStringLiteral(", ") + v.oldState);
    f.setCaption(QStringLiteral("lblOtherRegnNo"), v.oldRegnNo);
    QString hypth;
    if (!v.financier.isEmpty())
        hypth = v.hpKind + QStringLiteral(" WITH ") + v.financier + QLatin1Char(',') + kCrLf + v.fnAdd1 +
                QStringLiteral(", ") + v.fnAdd2 + QStringLiteral(", ") + v.fnAdd3 + QLatin1Char('.');
    f.setCaption(QStringLiteral("lblHypth"), hypth);
    QString tax = QStringLiteral("Taxation Particulars:") + kCrLf;
    // The sale amount is printed for classes up to 50 only. The same limit works the other way for
    // the fitness validity below, which is shown only above 50.
    if (v.classCode <= 50)
        tax += QStringLiteral("Sale Amount Rs.") + v.saleAmount + QStringLiteral("/-") + kCrLf;
    tax += v.taxMode + QStringLiteral(" TAX PAID ") + v.taxAmount + QStringLiteral(" VIDE CH.No. ") +
           v.taxRcptNo + QStringLiteral(" DATED ") + v.taxRcptDate + QLatin1Char('.') + kCrLf + kCrLf;
    f.setCaption(QStringLiteral("lblTaxAdvFee"), tax);
    QString fee = QStringLiteral("Registration Fee") + kCrLf;
    // Each fee is left out as a whole when its amount is empty; the heading "Registration Fee" is
    // printed regardless.
    if (!v.feeAmount.isEmpty())
        fee +=
            v.feeAmount + QLatin1Char(' ') + v.feeRcptNo + QLatin1Char(' ') + v.feeRcptDate + kCrLf + kCrLf;
    if (!v.fancyAmount.isEmpty())
        fee += QStringLiteral("Choice Registration Mark Fee") + kCrLf + v.fancyAmount + QLatin1Char(' ') +
               v.fancyRcptNo + QLatin1Char(' ') + v.fancyRcptDate;
    f.setCaption(QStringLiteral("lblRegnFee"), fee);
    f.setCaption(QStringLiteral("lblFcValid"), v.classCode <= 50 ? QString() : v.fitDate);
    // A floor area of "0", or one that is no number, is printed as nothing.
    f.setCaption(QStringLiteral("lblFloorArea"), v.floorArea.toDouble() > 0 ? v.floorArea : QString());
}

// The layouts hold their text in captions, so the report gets a single row to be printed once; the
// row's own value only fills the column. The report is taken by value, so the rows are set on this
// copy and not on the caller's layout.
report::Report onePrintRow(report::Report report)
{
    report::RowSource rows({QStringLiteral("RC")});
    rows.addRow({QStringLiteral("Print RC")});
    report.setRows(std::move(rows));
    return report;
}

// The kinds under the print-once rule. Form-24 is not among them: printRC neither looks for an
// earlier print of it nor records one.
bool isOnceOnly(const QString &kind)
{
    return kind == QLatin1String("RC") || kind == QLatin1String("Duplicate RC") ||
           kind == QLatin1String("Particular");
}

// What names a certificate's file: the vehicle's number and the receipt it
// is printed for ("KA01MA4501 N4501"), the number alone when it is both.
QString certificateIdentity(const QString &regnNo, const QString &rcptNo)
{
    // Blanks are ignored when the two are compared, so vehicle "KA 01 MA 4501" with receipt
    // "KA01MA4501" gives the number once. The vehicle's number loses its blanks in the result,
    // while the receipt keeps those inside it.
    const QString vehicle = QString(regnNo).remove(QLatin1Char(' '));
    const QString receipt = rcptNo.trimmed();
    return receipt.isEmpty() || QString(receipt).remove(QLatin1Char(' ')) == vehicle
               ? vehicle
               : vehicle + QLatin1Char(' ') + receipt;
}

} // namespace

// Gives the wording of an agreement code for the hypothecation notes. An unlisted or empty code
// also gets a wording, the hyphenated one, so callers test the financier's name and not this text
// to learn whether there is an agreement.
QString agreementKind(const QString &hpType)
{
    if (hpType == QLatin1String("HT"))
        return QStringLiteral("HYPOTHECATION");
    if (hpType == QLatin1String("HP"))
        return QStringLiteral("HIRE PURCHASE");
    if (hpType == QLatin1String("LA"))
        return QStringLiteral("LEASE AGREEMENT");
    return QStringLiteral("HIRE-PURCHASE");
}

void printRC(const QString &strRegnNo, const QString &strRcptNo, int intPurCd, const QString &strKind,
             const QString &strPurpose)
{
    // Both are set inside the run and shown only after runPrintout has returned. A refusal leaves
    // the run early with a plain return, so nothing is previewed or recorded after it.
    std::optional<Refused> refused;
    QString recordFailure;
    runPrintout([&] {
        const clsRegistration registration;
        const QString today = Main::getServerDate();
        bool notPrinted = false;
        // Three cases follow. Without a print record the print goes ahead and is recorded
        // afterwards. With one of today it goes ahead without a second record. With one of another
        // day it is refused, unless gblnAllowRCReprint is set. A certificate printed on 3 March
        // can thus be printed again that day, but not on 4 March.
        if (isOnceOnly(strKind)) {
            const db::Recordset printed = registration.getRCPrntDtls(QString(), strRcptNo, intPurCd, today);
            if (printed.eof()) {
                notPrinted = true;
            } else {
                const QDate printDate = printed.field(QStringLiteral("PRN_DATE")).toDate();
                const auto todayDate = rt::parseDate(today);
                // Both dates must be readable for a refusal; a record whose date is missing or
                // unreadable does not block the print.
                if (printDate.isValid() && todayDate && printDate != *todayDate && !gblnAllowRCReprint) {
                    refused = Refused{strKind + QStringLiteral(" has been printed by: ") +
                                      printed.text(QStringLiteral("DEAL_CD")) + kCrLf +
                                      QStringLiteral("on date: ") + rt::formatDate(printDate) +
                                      QStringLiteral(" For This Purpose") + kCrLf +
                                      QStringLiteral("If you want to print it again, either pay fee ") +
                                      kCrLf + QStringLiteral("or contact the administrator.")};
                    return;
                }
            }
        }
        // Filled completely before a layout is loaded, so a refusal from the register or the tax
        // check comes before any report exists.
        Values v;
        try {
            if (!assemble(v, strRegnNo, strRcptNo, intPurCd, strKind, today)) {
                refused = Refused{QStringLiteral("Registration No. ") + strRegnNo +
                                  QStringLiteral(" is not in the register.")};
                return;
            }
        } catch (const Refused &refusal) {
            // Taken over here so that it is shown in the same way as the refusals found in this
            // method.
            refused = refusal;
            return;
        }
        std::optional<report::Report> layout;
        QString caption;
        if (strKind == QLatin1String("Particular")) {
            layout = loadLayout(QStringLiteral("rptVehParticular"));
            fillParticulars(*layout, v, strRegnNo);
            caption = QStringLiteral("Vehicle Particular");
        } else if (strKind == QLatin1String("RC") || strKind == QLatin1String("Duplicate RC")) {
            // Office 19 has a layout of its own. Both are filled by the same fillCertificate, so a
            // label it sets has to exist in each of them.
            layout =
                loadLayout(gintRtoCd == 19 ? QStringLiteral("rptRCPrintALP") : QStringLiteral("rptRCPrint"));
            fillCertificate(*layout, v, strRegnNo, strRcptNo, strKind, strPurpose);
            caption = QStringLiteral("Registration Certificate");
        } else if (strKind == QLatin1String("Form-24")) {
            layout = loadLayout(QStringLiteral("rptForm24Print"));
            fillForm24(*layout, v, strRegnNo);
            caption = QStringLiteral("Form - 24 (B - Register)");
        } else {
            // Reached only after assemble has accepted the vehicle, so for a wrong kind an unpaid
            // tax is reported first.
            refused =
                Refused{strKind == QLatin1String("Tax Card")
                            ? QStringLiteral("The Tax Card is printed as the Duplicate Tax Card of the "
                                             "vehicle's tax receipt.")
                            : QStringLiteral("There is no printout named ") + strKind + QLatin1Char('.')};
            return;
        }
        // Recorded only once the certificate is out: a preview only looked
        // at, or whose print or PDF failed, gave nobody a certificate, and
        // the print-once rule must not refuse it on a later day.
        const bool produced =
            preview(onePrintRow(*layout), caption, certificateIdentity(strRegnNo, strRcptNo));
        if (notPrinted && produced) {
            // The server date is asked for again because the preview may stay open past midnight:
            // the record carries the day on which the print was made, not the one on which it was
            // requested.
            const QString stored = registration.updtRCPrntDtls(strRegnNo, intPurCd, Main::getServerDate(),
                                                               gstrUserId, strRcptNo);
            // Any answer other than "success" is the reason of the failure and is kept for the
            // message at the end.
            if (stored != QLatin1String("success"))
                recordFailure = stored;
        }
    });
    if (refused) {
        if (refused->warning)
            ui::exclamation(refused->message);
        else
            ui::information(refused->message);
    }
    // The printout is out, but a print that was not recorded could be
    // printed again on a later day: the operator must know.
    if (!recordFailure.isEmpty())
        ui::exclamation(QStringLiteral("The print could not be recorded:\n") + recordFailure);
}

// Prints the provisional certificate of a temporary registration. There is no print-once rule and
// no print record here, so it can be repeated freely, and the tax is not checked. The owner comes
// from the temporary register, and the fee and tax lines from the receipt passed in.
void printTempRC(const QString &strTmpRegnNo, const QString &strRcptNo)
{
    runPrintout([&] {
        const clsRegistration registration;
        const db::Recordset owner = registration.getTempOwnerDetails(strTmpRegnNo, QString(), false);
        if (owner.eof()) {
            ui::information(QStringLiteral("Temporary Registration No. ") + strTmpRegnNo +
                            QStringLiteral(" is not found."));
            return;
        }
        auto col = [&owner](const char *name) { return owner.text(QLatin1String(name)); };
        const QString vhClass =
            col("VH_CLASS").isEmpty() ? QString() : classDescription(registration, numberOf(col("VH_CLASS")));
        const QString maker =
            col("MAKER").isEmpty() ? QString() : makerName(registration, numberOf(col("MAKER")));
        QString state;
        if (!col("STATE_CD").isEmpty()) {
            const db::Recordset rs =
                registration.getSingleDetails(QStringLiteral("STATE"), 0, col("STATE_CD"), QString());
            if (!rs.eof())
                state = rs.text(QStringLiteral("STATE"));
        }
        QString hypth = QStringLiteral("Note:- The vehicle above described is subject to ");
        if (const db::Recordset fin = clsHypth().getFinancer(strTmpRegnNo, QString()); !fin.eof()) {
            const QString name = fin.text(QStringLiteral("FNCR_NM"));
            if (!name.isEmpty())
                hypth += agreementKind(fin.text(QStringLiteral("HP_TYPE"))) + QStringLiteral(" WITH ") +
                         name + QStringLiteral(", ") + fin.text(QStringLiteral("FN_AD1")) +
                         QStringLiteral(", ") + fin.text(QStringLiteral("FN_AD2")) + QStringLiteral(", ") +
                         fin.text(QStringLiteral("FN_AD3")) + QLatin1Char('.');
        }
        // Two line breaks stand for an empty name and address, so the label keeps its three lines
        // when no dealer is found.
        QString dealer = kCrLf + kCrLf;
        if (const int code = numberOf(col("DEALER_CD")); code > 0) {
            const db::Recordset d =
                registration.getSingleDetails(QStringLiteral("DLR"), code, QString(), QString());
            if (!d.eof())
                dealer = d.text(QStringLiteral("DEALER")) + kCrLf + d.text(QStringLiteral("ADD1")) + kCrLf +
                         d.text(QStringLiteral("ADD2"));
        }
        // Gives the sentence for one purpose of the receipt, or an empty text when the receipt has
        // no such line. The amount, number and date must come from the same side: the line's own
        // columns when OTH_OFF is "N", and the OFF_ columns for any other value.
        auto paidLine = [&strRcptNo](int purpose) -> QString {
            const db::Recordset line = clsHypth().getAccount(strRcptNo, purpose, true, false);
            if (line.eof())
                return {};
            const bool own = line.text(QStringLiteral("OTH_OFF")) == QLatin1String("N");
            return QStringLiteral("Rs.") +
                   line.text(own ? QStringLiteral("FEES") : QStringLiteral("OFF_RCPT_AMT")) +
                   QStringLiteral("/- VIDE CH.No. ") +
                   line.text(own ? QStringLiteral("RECP_NO") : QStringLiteral("OFF_RCPT_NO")) +
                   QStringLiteral(" DATED ") +
                   dateText(line, own ? QStringLiteral("RECP_DT") : QStringLiteral("OFF_RCPT_DT"));
        };
        // The heading of the fee is printed even when no fee line is found; the heading of the tax
        // appears only together with its line.
        const QString feeText = QStringLiteral("Fee Paid Details") + kCrLf + paidLine(kProvisional);
        const QString taxLine = paidLine(kProvisionalTax);
        const QString taxText =
            taxLine.isEmpty() ? QString() : QStringLiteral("Tax Paid Details") + kCrLf + taxLine;

        report::Report rc = loadLayout(QStringLiteral("rptTmp_RCPrint"));
        rc.setCaption(QStringLiteral("lblForm23"),
                      QStringLiteral("GOVERNMENT OF ARVENIA") + kCrLf + QStringLiteral("[See Rule 36(2)]") +
                          kCrLf + QStringLiteral("TEMPORARY CERTIFICATE OF REGISTRATION"));
        rc.setCaption(QStringLiteral("lblRegnNo"), col("TMP_REGN_NO"));
        rc.setCaption(QStringLiteral("lblValidUpto"), dateText(owner, QStringLiteral("VAL_UPTO")));
        rc.setCaption(QStringLiteral("lblPurchaseDt"), dateText(owner, QStringLiteral("PUR_DT")));
        rc.setCaption(QStringLiteral("lblOwnerName"), col("O_NAME"));
        // Empty address lines are skipped here, unlike in address(), so an owner with only the
        // third part gets a single line.
        QString padd;
        if (!col("ADD1").isEmpty())
            padd += col("ADD1") + kCrLf;
        if (!col("ADD2").isEmpty())
            padd += col("ADD2") + kCrLf;
        padd += col("ADD3");
        rc.setCaption(QStringLiteral("lblPadd"), padd);
        rc.setCaption(QStringLiteral("lblVhClass"), vhClass);
        rc.setCaption(QStringLiteral("lblMaker"), maker);
        rc.setCaption(QStringLiteral("lblModel"), col("MAKER_MODEL"));
        rc.setCaption(QStringLiteral("lblDealer"), dealer);
        rc.setCaption(QStringLiteral("lblMonthYear"), monthYear(col("MANU_MON"), col("MANU_YR")));
        rc.setCaption(QStringLiteral("lblChassisNo"), col("CHASI_NO"));
        rc.setCaption(QStringLiteral("lblEngineNo"), col("ENG_NO"));
        rc.setCaption(QStringLiteral("lblRTO"), col("RTO_TO"));
        rc.setCaption(QStringLiteral("lblState"), state);
        rc.setCaption(QStringLiteral("lblPurpose"), col("PURPOSE"));
        rc.setCaption(QStringLiteral("lblHypth"), hypth);
        rc.setCaption(QStringLiteral("lblTaxAdvFee"), feeText + kCrLf + kCrLf + taxText);
        // The answer of the preview is not needed, since nothing is recorded for this certificate.
        preview(onePrintRow(rc), QStringLiteral("Provisional Certificate"),
                certificateIdentity(strTmpRegnNo, strRcptNo));
    });
}

} // namespace Print
