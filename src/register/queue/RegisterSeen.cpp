#include "register/queue/RegisterSeen.h"

#include "common/FeeUse.h"
#include "common/Main.h"
#include "common/PurposeCodes.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/postreg/ServiceTexts.h"
#include "register/queue/ApprovalQueue.h"
#include "register/queue/BacklogText.h"

#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace RegisterSeen {

namespace {

const QChar kLine = QLatin1Char('\n');
const QChar kIs = QLatin1Char('=');

// The OWNER columns a purpose's approval writes its entered values into.
QStringList ownerColumnsOf(int purCd)
{
    QStringList columns;
    for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(purCd))
        if (qstrcmp(f.table, "OWNER") == 0)
            columns << QLatin1String(f.column);
    return columns;
}

// A value as the text keeps it: a whole number without its fraction, a
// date as the row holds it, no line break.
QString valueText(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::Double)
        if (const std::optional<qint64> whole = rt::exactWhole(value.toDouble()))
            return QString::number(*whole);
    return value.toString().trimmed().replace(kLine, QLatin1Char(' '));
}

bool numberOrNothing(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]*(\\.[0-9]*)?$"));
    return number.match(text).hasMatch();
}

// One value seen as the same: the same text, or the same number (nothing
// stands for 0, as the register keeps a 0 of its particulars as nothing).
bool same(const QString &a, const QString &b)
{
    const QString x = a.trimmed();
    const QString y = b.trimmed();
    return x == y || (numberOrNothing(x) && numberOrNothing(y) && rt::val(x) == rt::val(y));
}

// The register's financiers of a vehicle, as one value: each agreement by
// its financier and the day it runs from ("CANARA BANK from 10-Jun-2024").
const QString kFinanciers = QStringLiteral("HYPTH");

// The register's row of the vehicle, by column name; with its financiers
// where they are asked.
QHash<QString, QString> rowOf(const QString &regnNo, bool financiers)
{
    QHash<QString, QString> row;
    const db::Recordset rs = gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = ?"), {regnNo});
    if (!RegisterSql::hasRow(rs))
        return row;
    for (const QString &name : rs.fieldNames())
        row.insert(name.toUpper(), valueText(rs.value(name)));
    if (financiers) {
        QStringList agreements;
        for (db::Recordset hp =
                 gCnn.query(QStringLiteral("SELECT FNCR_NM, H_FRDT FROM HYPTH WHERE H_REG_NO = ? "
                                           "ORDER BY H_FRDT, FNCR_NM"),
                            {regnNo});
             RegisterSql::hasRow(hp); hp.moveNext())
            agreements << QStringLiteral("%1 from %2")
                              .arg(hp.text(QStringLiteral("FNCR_NM")).trimmed(),
                                   rt::formatDate(hp.field(QStringLiteral("H_FRDT")).toDate()));
        row.insert(kFinanciers, agreements.join(QStringLiteral(", ")));
    }
    return row;
}

QList<std::pair<QString, QString>> parse(const QString &seen)
{
    QList<std::pair<QString, QString>> values;
    for (const QString &line : seen.split(kLine, Qt::SkipEmptyParts)) {
        const qsizetype at = line.indexOf(kIs);
        if (at > 0)
            values.append({line.left(at), line.mid(at + 1)});
    }
    return values;
}

// As the registration screen names the register's values.
QString caption(const QString &column)
{
    static const QHash<QString, QString> captions{
        {QStringLiteral("O_NAME"), QStringLiteral("Owner Name")},
        {QStringLiteral("F_NAME"), QStringLiteral("Father's/Husband's Name")},
        {QStringLiteral("ADD1"), QStringLiteral("Address")},
        {QStringLiteral("ADD2"), QStringLiteral("Address (line 2)")},
        {QStringLiteral("CITY"), QStringLiteral("City")},
        {QStringLiteral("PINCODE"), QStringLiteral("Pin Code")},
        {QStringLiteral("PADD1"), QStringLiteral("Permanent Address")},
        {QStringLiteral("PADD2"), QStringLiteral("Permanent Address (line 2)")},
        {QStringLiteral("PCITY"), QStringLiteral("Permanent City")},
        {QStringLiteral("PPINCODE"), QStringLiteral("Permanent Pin Code")},
        {QStringLiteral("GARAGE_ADD"), QStringLiteral("Garage Address")},
        {QStringLiteral("OWNER_CD"), QStringLiteral("Ownership Type")},
        {QStringLiteral("OWNER_SR"), QStringLiteral("Ownership Serial No")},
        {QStringLiteral("PAN_NO"), QStringLiteral("PAN/GIR No")},
        {QStringLiteral("HYPO_CD"), QStringLiteral("Hypothecated")},
        {QStringLiteral("REGN_DT"), QStringLiteral("Registration Date")},
        {QStringLiteral("REGN_TYPE"), QStringLiteral("Registration Type")},
        {QStringLiteral("VH_CLASS"), QStringLiteral("Vehicle Class")},
        {QStringLiteral("VCH_CATG"), QStringLiteral("Vehicle Category")},
        {QStringLiteral("PVT_COM"), QStringLiteral("Private/Commercial")},
        {QStringLiteral("FIT_DT"), QStringLiteral("Validity")},
        {QStringLiteral("TAX_OPT"), QStringLiteral("Tax Mode")},
        {QStringLiteral("ATAX_OPT"), QStringLiteral("Additional Tax Mode")},
        {QStringLiteral("SALE_AMT"), QStringLiteral("Sale Amount")},
        {QStringLiteral("PURCHASE_DT"), QStringLiteral("Purchase Date")},
        {QStringLiteral("MAKER"), QStringLiteral("Manufacturer")},
        {QStringLiteral("MAKER_MODEL"), QStringLiteral("Model")},
        {QStringLiteral("DEALER_CD"), QStringLiteral("Dealer")},
        {QStringLiteral("MANU_MON"), QStringLiteral("Month of Manufacture")},
        {QStringLiteral("MANU_YR"), QStringLiteral("Year of Manufacture")},
        {QStringLiteral("CHASI_NO"), QStringLiteral("Chassis No")},
        {QStringLiteral("ENG_NO"), QStringLiteral("Engine No")},
        {QStringLiteral("SEAT_CAP"), QStringLiteral("Seating Capacity")},
        {QStringLiteral("STAND_CAP"), QStringLiteral("Standing Capacity")},
        {QStringLiteral("COLOR"), QStringLiteral("Colour")},
        {QStringLiteral("UNLD_WT"), QStringLiteral("Unladen Weight")},
        {QStringLiteral("LD_WT"), QStringLiteral("RLW")},
        {QStringLiteral("NO_CYL"), QStringLiteral("No. of Cylinders")},
        {QStringLiteral("HP"), QStringLiteral("Horse Power")},
        {QStringLiteral("WHEELBASE"), QStringLiteral("Wheelbase")},
        {QStringLiteral("CUBIC_CAP"), QStringLiteral("Cubic Capacity")},
        {QStringLiteral("FLOOR_AREA"), QStringLiteral("Floor Area")},
        {QStringLiteral("HEIGHT"), QStringLiteral("Height")},
        {QStringLiteral("WIDTH"), QStringLiteral("Width")},
        {QStringLiteral("LENGTH"), QStringLiteral("Length")},
        {QStringLiteral("BODY_TP"), QStringLiteral("Body Type")},
        {QStringLiteral("FUEL"), QStringLiteral("Fuel")},
        {QStringLiteral("AC_FITTED"), QStringLiteral("AC Fitted")},
        {QStringLiteral("AUDIO_FITTED"), QStringLiteral("Audio Fitted")},
        {QStringLiteral("VIDEO_FITTED"), QStringLiteral("Video Fitted")},
        {QStringLiteral("NORMS"), QStringLiteral("Norms")},
        {QStringLiteral("REPORT_RTO"), QStringLiteral("Report RTO")},
        {QStringLiteral("ARTOOTH"), QStringLiteral("Other RTO")},
        {kFinanciers, QStringLiteral("Financiers")},
    };
    return captions.value(column, column);
}

// A value as the screens show it: a class by its name, a date as a date.
QString shownValue(const QString &column, const QString &value)
{
    if (value.trimmed().isEmpty())
        return QStringLiteral("nothing");
    if (column == QLatin1String("VH_CLASS"))
        return clsRegistration().getVhClass(int(rt::val(value)));
    if (const std::optional<QDate> day = rt::parseDate(value); day && value.contains(QLatin1Char('-')))
        return rt::formatDate(*day);
    return value;
}

// "its Vehicle Class is now JEEP: 012 where it was MOTOR CAB: 052; ..."
QString describe(const QList<Change> &changes, const QString &was)
{
    QStringList lines;
    for (const Change &c : changes)
        lines << QStringLiteral("its %1 is now %2 where %3 %4")
                     .arg(caption(c.column), shownValue(c.column, c.now), was, shownValue(c.column, c.seen));
    return lines.join(QStringLiteral("; "));
}

// The decisions of the vehicle's other cases approved on or after the day,
// and the corrections of its register saved since: "the Conversion of
// Vehicle of receipt C1 approved by OFFICER on 15-Jun-2024".
QStringList decidedSince(const QString &regnNo, const QDate &day, const QString &recpNo, int purCd)
{
    QStringList decided;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral(
                 "SELECT V.RCPT_NO, V.PUR_CD, V.VERIFIED_BY, V.VERIFIED_ON FROM VERIFY_DTLS V WHERE "
                 "V.REGN_NO = ? AND V.VERIFIED_FLAG = 'Y' AND V.VERIFIED_ON >= ? AND NOT "
                 "(V.RCPT_NO = ? AND V.PUR_CD = ?) ORDER BY V.VERIFIED_ON, V.PUR_CD"),
             {regnNo, day, recpNo, purCd});
         RegisterSql::hasRow(rs); rs.moveNext())
        decided << QStringLiteral("the %1 of receipt %2 %3")
                       .arg(FeeUse::purposeName(rs.field(QStringLiteral("PUR_CD")).toInt()),
                            rs.text(QStringLiteral("RCPT_NO")).trimmed(),
                            ApprovalQueue::describeDecision(QStringLiteral("Y"),
                                                            rs.text(QStringLiteral("VERIFIED_BY")),
                                                            rs.field(QStringLiteral("VERIFIED_ON")).value()));
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT ADMIN_BY, ADMIN_DT FROM OWNER_ADMIN WHERE REGN_NO = ? AND "
                                       "ADMIN_DT >= ? ORDER BY ADMIN_DT"),
                        {regnNo, day});
         RegisterSql::hasRow(rs); rs.moveNext())
        decided << QStringLiteral("its register corrected at \"Change Registration Data\" by %1 on %2")
                       .arg(rs.text(QStringLiteral("ADMIN_BY")).trimmed(),
                            rt::formatDate(rs.field(QStringLiteral("ADMIN_DT")).toDate()));
    decided.removeDuplicates();
    return decided;
}

// The entry of a case: its values, the register's values it was made on and its day.
struct Entry
{
    bool found = false;
    QStringList fields;
    QString seen;
    bool kept = false;
    QDate day;
};

Entry entryOf(const QString &recpNo, int purCd)
{
    Entry entry;
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT DESP, REGN_SEEN, OP_DT FROM TEMP_APROVE WHERE RECP_NO = ? AND "
                                  "PUR_CD = ?"),
                   {recpNo, purCd});
    if (!RegisterSql::hasRow(rs))
        return entry;
    entry.found = true;
    entry.fields = ServiceTexts::fieldsOfText(purCd, rs.text(QStringLiteral("DESP")));
    entry.kept = !rs.field(QStringLiteral("REGN_SEEN")).isNull();
    entry.seen = rs.text(QStringLiteral("REGN_SEEN"));
    entry.day = rs.field(QStringLiteral("OP_DT")).toDate();
    return entry;
}

} // namespace

QStringList columnsOf(int purCd, const QStringList &fields)
{
    const QString name = QStringLiteral("O_NAME");
    switch (purCd) {
    // Issued to the owner, and naming his financier.
    case ::kNoc:
        return {name, QStringLiteral("HYPO_CD")};
    // The validity of the class it renews.
    case ::kRenewal:
        return {QStringLiteral("VH_CLASS"), QStringLiteral("FIT_DT")};
    // The owner's loan, or the owner's loan ended.
    case ::kAddition:
        return {name};
    case ::kTermination:
        return {name, QStringLiteral("HYPO_CD")};
    // The owner's move from the address it replaces.
    case ::kChangeOfAddress:
        return QStringList{name} + ownerColumnsOf(purCd);
    // The class it converts from, its category and validity, and each
    // particular it enters for the new class.
    case ::kConversion: {
        QStringList columns{QStringLiteral("VH_CLASS"), QStringLiteral("VCH_CATG"), QStringLiteral("FIT_DT")};
        for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(purCd))
            if (f.field >= ServiceTexts::kConversionFields && !fields.value(f.field).trimmed().isEmpty())
                columns << QLatin1String(f.column);
        return columns;
    }
    // Every particular its panel was filled with from the register.
    case ServiceTexts::kAlterationPurpose:
        return ownerColumnsOf(purCd);
    // A sale stands on its own values: the buyer; the seller, his serial and
    // the day he held the vehicle from are read at its approval (a chain of
    // sales is approved in the order of the sales), as are a duplicate
    // certificate's, a smart card's and a permit's.
    default:
        return {};
    }
}

QString take(const QString &regnNo, const QStringList &columns)
{
    const QHash<QString, QString> row = rowOf(regnNo, columns.contains(kFinanciers));
    if (row.isEmpty())
        return {};
    QStringList lines;
    for (const QString &column : columns)
        if (!lines.contains(column + kIs + row.value(column)))
            lines << column + kIs + row.value(column);
    return lines.join(kLine);
}

QStringList shownColumns()
{
    // The financiers too: a correction of them replaces the vehicle's list.
    QStringList columns{QStringLiteral("REGN_DT"), QStringLiteral("ARTOOTH"), kFinanciers};
    for (const BacklogText::Column &c : BacklogText::ownerColumns())
        columns << QLatin1String(c.column);
    return columns;
}

QList<Change> changesSince(const QString &regnNo, const QString &seen)
{
    QList<Change> changes;
    const QList<std::pair<QString, QString>> values = parse(seen);
    const QHash<QString, QString> row =
        rowOf(regnNo, std::any_of(values.begin(), values.end(),
                                  [](const auto &v) { return v.first == kFinanciers; }));
    for (const auto &[column, value] : values)
        if (!same(value, row.value(column)))
            changes.append({column, value, row.value(column)});
    return changes;
}

void keepWithEntry(const QString &recpNo, int purCd, const QString &regnNo, const QString &desp)
{
    const QStringList columns = columnsOf(purCd, ServiceTexts::fieldsOfText(purCd, desp));
    if (columns.isEmpty())
        return;
    gCnn.execute(QStringLiteral("UPDATE TEMP_APROVE SET REGN_SEEN = ? WHERE RECP_NO = ? AND PUR_CD = ?"),
                 {take(regnNo, columns), recpNo, purCd});
}

QString approvalRefusal(const QString &recpNo, const QString &regnNo, int purCd)
{
    const Entry entry = entryOf(recpNo, purCd);
    if (!entry.found || columnsOf(purCd, entry.fields).isEmpty())
        return {};
    const QString what = FeeUse::purposeName(purCd);
    const QStringList decided = decidedSince(regnNo, entry.day, recpNo, purCd);
    QString changed;
    if (entry.kept) {
        const QList<Change> changes = changesSince(regnNo, entry.seen);
        if (changes.isEmpty())
            return {};
        changed = describe(changes, QStringLiteral("the entry was made on"));
    } else {
        // Kept before the register's values were kept with an entry: what
        // it was made on is told by its day alone.
        if (decided.isEmpty())
            return {};
        changed = QStringLiteral("the register's values the entry was made on were not kept with it");
    }
    QString text =
        QStringLiteral("Error: The register of vehicle %1 changed after the entry of this %2 (receipt "
                       "%3) was made on %4: %5.")
            .arg(regnNo.trimmed(), what, recpNo.trimmed(),
                 entry.day.isValid() ? rt::formatDate(entry.day) : QStringLiteral("an earlier day"), changed);
    if (!decided.isEmpty())
        text += QStringLiteral(" Decided since: %1.").arg(decided.join(QStringLiteral("; ")));
    return text +
           QStringLiteral(" Approved, it would write what was entered on the register as it stood back "
                          "over that. Choose Not Approved, naming it: the clerk then opens receipt %1 "
                          "at \"Registration\" > \"Transaction Data Entry(New)\", chooses %2, checks "
                          "its values against the register as it now stands and saves it again, and "
                          "the case comes back to this list.")
               .arg(recpNo.trimmed(), what);
}

QString changedCaptions(const QString &recpNo, const QString &regnNo, int purCd)
{
    const Entry entry = entryOf(recpNo, purCd);
    if (!entry.found || !entry.kept)
        return {};
    QStringList captions;
    for (const Change &c : changesSince(regnNo, entry.seen))
        captions << caption(c.column);
    return captions.join(QStringLiteral(", "));
}

QStringList readAfresh(const QString &recpNo, int purCd, const QString &regnNo, const QStringList &fields,
                       QStringList *captions)
{
    const Entry entry = entryOf(recpNo, purCd);
    if (!entry.found || !entry.kept)
        return fields;
    // By the positions of the purpose's text: one whose leading values were
    // empty holds fewer fields.
    const qsizetype padding = std::max<qsizetype>(0, ServiceTexts::fieldCount(purCd) - fields.size());
    QStringList read = QStringList(padding, QString()) + fields;
    const QList<Change> changes = changesSince(regnNo, entry.seen);
    for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(purCd)) {
        if (qstrcmp(f.table, "OWNER") != 0 || f.field >= read.size())
            continue;
        for (const Change &c : changes) {
            if (c.column != QLatin1String(f.column) || !same(read[f.field], c.seen))
                continue;
            const std::optional<QDate> day =
                c.now.contains(QLatin1Char('-')) ? rt::parseDate(c.now) : std::nullopt;
            read[f.field] = day ? rt::formatDate(*day) : c.now;
            if (captions)
                *captions << caption(c.column);
        }
    }
    return read.mid(padding);
}

QString shownRecordRefusal(const QString &regnNo, const QString &shown)
{
    const QList<Change> changes = changesSince(regnNo, shown);
    if (changes.isEmpty())
        return {};
    QString text =
        QStringLiteral("Error: The register of vehicle %1 changed after this screen showed it: %2.")
            .arg(regnNo.trimmed(), describe(changes, QStringLiteral("the screen showed")));
    if (const QStringList decided = decidedSince(regnNo, Main::serverDate(), QString(), 0);
        !decided.isEmpty())
        text += QStringLiteral(" Decided today: %1.").arg(decided.join(QStringLiteral("; ")));
    return text +
           QStringLiteral(" Nothing was saved, and the values typed stay on the screen: press Clear and "
                          "look the vehicle up again to correct it as it now stands.");
}

} // namespace RegisterSeen
