#include "common/OtherOfficeReceipt.h"

#include "common/OfficeSchema.h"
#include "common/globals.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QString kMark = QStringLiteral("/O");
// The most offices one number is recorded from: "/O", then "/OB" to "/OZ".
constexpr int kMostOffices = 26;

const QRegularExpression &keyEnd()
{
    static const QRegularExpression end(QStringLiteral("/O[B-Z]?$"));
    return end;
}

// The tax payments of another office recorded here: their rows of purpose
// 58, in the order of their keys.
QList<OtherOfficeReceipt::Recorded> readRecorded(const QString &column, const QString &value)
{
    QList<OtherOfficeReceipt::Recorded> found;
    if (value.trimmed().isEmpty())
        return found;
    for (db::Recordset rs = gCnn.query(
             QStringLiteral("SELECT RECP_NO, OFF_RCPT_NO, OFF_NAME, VEH_NO FROM OTH_OFF_PAYMENT WHERE "
                            "%1 = ? AND PUR_CD = 58 AND RECP_NO IS NOT NULL ORDER BY RECP_NO")
                 .arg(column),
             {value.trimmed()});
         !rs.eof(); rs.moveNext()) {
        OtherOfficeReceipt::Recorded recorded;
        recorded.key = rs.text(QStringLiteral("RECP_NO")).trimmed();
        recorded.officeRcptNo = rs.text(QStringLiteral("OFF_RCPT_NO")).trimmed();
        recorded.office = rs.text(QStringLiteral("OFF_NAME")).trimmed();
        recorded.vehicle = rs.text(QStringLiteral("VEH_NO")).trimmed();
        found << recorded;
    }
    return found;
}

// An office's name as typed, compared without regard to case and blanks.
QString officeKey(const QString &office)
{
    return office.simplified().remove(QLatin1Char(' ')).toUpper();
}

} // namespace

QString OtherOfficeReceipt::key(const QString &officeReceiptNo, int ordinal)
{
    const QString first = officeReceiptNo.trimmed() + kMark;
    if (ordinal <= 1)
        return first;
    return first + QChar(u'A' + std::min(ordinal, kMostOffices) - 1);
}

QStringList OtherOfficeReceipt::keysOf(const QString &officeReceiptNo)
{
    QStringList keys;
    for (int ordinal = 1; ordinal <= kMostOffices; ++ordinal)
        keys << key(officeReceiptNo, ordinal);
    return keys;
}

bool OtherOfficeReceipt::isKey(const QString &receipt)
{
    return keyEnd().match(receipt.trimmed()).hasMatch();
}

QString OtherOfficeReceipt::numberOf(const QString &receipt)
{
    const QString trimmed = receipt.trimmed();
    const QRegularExpressionMatch m = keyEnd().match(trimmed);
    return m.hasMatch() ? trimmed.left(m.capturedStart()) : trimmed;
}

QString OtherOfficeReceipt::typedRefusal(const QString &officeReceiptNo)
{
    const QRegularExpressionMatch m = keyEnd().match(officeReceiptNo.trimmed());
    if (!m.hasMatch())
        return {};
    return QStringLiteral("Other Office Receipt No %1 ends in \"%2\", the mark under which this office "
                          "keeps another office's receipt apart: type the number as that office gave it.")
        .arg(officeReceiptNo.trimmed(), m.captured(0));
}

int OtherOfficeReceipt::longestNumber()
{
    // The narrowest column a key is written to.
    static const std::pair<const char *, const char *> columns[] = {
        {"RD_TAX", "RECP_NO"},          {"ARD_TAX", "RECP_NO"},       {"RD_TAXPAID", "RECP_NO"},
        {"ARD_TAXPAID", "RECP_NO"},     {"RD_TAX_CANCEL", "RECP_NO"}, {"TAX_BALANCE", "RECP_NO"},
        {"OTH_OFF_PAYMENT", "RECP_NO"}, {"TAX_CLEAR", "TCR_NO"},      {"ATAX_CLEAR", "TCR_NO"}};
    int narrowest = 0;
    for (const auto &[table, column] : columns) {
        const int width = OfficeSchema::declaredWidth(gCnn, QLatin1String(table), QLatin1String(column));
        if (width > 0 && (narrowest == 0 || width < narrowest))
            narrowest = width;
    }
    // An office whose schema tells no width (no connection yet): the
    // narrowest width the shipped schema gives.
    constexpr int kShippedNarrowest = 17;
    return std::max(1, (narrowest == 0 ? kShippedNarrowest : narrowest) - int(kMark.size()));
}

bool OtherOfficeReceipt::Recorded::isOwnNumber() const
{
    return !key.isEmpty() && !isKey(key);
}

QString OtherOfficeReceipt::Recorded::shown() const
{
    return officeRcptNo + (office.isEmpty() ? QString() : QStringLiteral(" of ") + office);
}

OtherOfficeReceipt::Recorded OtherOfficeReceipt::byNumber(const QString &officeReceiptNo)
{
    return allByNumber(officeReceiptNo).value(0);
}

QList<OtherOfficeReceipt::Recorded> OtherOfficeReceipt::allByNumber(const QString &officeReceiptNo)
{
    return readRecorded(QStringLiteral("OFF_RCPT_NO"), officeReceiptNo);
}

OtherOfficeReceipt::Recorded OtherOfficeReceipt::byKey(const QString &key)
{
    return readRecorded(QStringLiteral("RECP_NO"), key).value(0);
}

QString OtherOfficeReceipt::keyFor(const QString &officeReceiptNo, const QString &office, Recorded *recorded)
{
    const QList<Recorded> all = allByNumber(officeReceiptNo);
    QStringList taken;
    for (const Recorded &r : all) {
        if (officeKey(r.office) == officeKey(office)) {
            if (recorded)
                *recorded = r;
            return r.key;
        }
        taken << r.key;
    }
    for (const QString &free : keysOf(officeReceiptNo))
        if (!taken.contains(free))
            return free;
    return {};
}

QStringList OtherOfficeReceipt::keysHeld(const QString &officeReceiptNo)
{
    QStringList held;
    if (officeReceiptNo.trimmed().isEmpty() || isKey(officeReceiptNo))
        return held;
    const QStringList keys = keysOf(officeReceiptNo);
    const QString in = QStringList(keys.size(), QStringLiteral("?")).join(QStringLiteral(", "));
    QVariantList params;
    for (int i = 0; i < 3; ++i)
        for (const QString &k : keys)
            params << k;
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT RECP_NO FROM RD_TAX WHERE RECP_NO IN (%1) UNION "
                                       "SELECT RECP_NO FROM ARD_TAX WHERE RECP_NO IN (%1) UNION "
                                       "SELECT RECP_NO FROM RD_TAX_CANCEL WHERE RECP_NO IN (%1) "
                                       "ORDER BY 1")
                            .arg(in),
                        params);
         !rs.eof(); rs.moveNext())
        held << rs.field(0).toString().trimmed();
    // "R6/O" before "R6/OB": the first office's first.
    std::sort(held.begin(), held.end(), [](const QString &a, const QString &b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return held;
}

QString OtherOfficeReceipt::shown(const QString &receipt)
{
    if (!isKey(receipt))
        return receipt.trimmed();
    const Recorded recorded = byKey(receipt);
    if (recorded.key.isEmpty())
        return numberOf(receipt);
    return recorded.shown();
}
