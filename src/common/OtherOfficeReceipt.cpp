#include "common/OtherOfficeReceipt.h"

#include "common/OfficeSchema.h"
#include "common/globals.h"

#include <algorithm>

namespace {

const QString kMark = QStringLiteral("/O");

// The tax payment of another office recorded here: its row of purpose 58.
OtherOfficeReceipt::Recorded readRecorded(const QString &column, const QString &value)
{
    OtherOfficeReceipt::Recorded recorded;
    if (value.trimmed().isEmpty())
        return recorded;
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT RECP_NO, OFF_RCPT_NO, OFF_NAME, VEH_NO FROM OTH_OFF_PAYMENT WHERE "
                                  "%1 = ? AND PUR_CD = 58 AND RECP_NO IS NOT NULL")
                       .arg(column),
                   {value.trimmed()});
    if (rs.eof())
        return recorded;
    recorded.key = rs.text(QStringLiteral("RECP_NO")).trimmed();
    recorded.officeRcptNo = rs.text(QStringLiteral("OFF_RCPT_NO")).trimmed();
    recorded.office = rs.text(QStringLiteral("OFF_NAME")).trimmed();
    recorded.vehicle = rs.text(QStringLiteral("VEH_NO")).trimmed();
    return recorded;
}

} // namespace

QString OtherOfficeReceipt::key(const QString &officeReceiptNo)
{
    return officeReceiptNo.trimmed() + kMark;
}

bool OtherOfficeReceipt::isKey(const QString &receipt)
{
    return receipt.trimmed().endsWith(kMark);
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

OtherOfficeReceipt::Recorded OtherOfficeReceipt::byNumber(const QString &officeReceiptNo)
{
    return readRecorded(QStringLiteral("OFF_RCPT_NO"), officeReceiptNo);
}

OtherOfficeReceipt::Recorded OtherOfficeReceipt::byKey(const QString &key)
{
    return readRecorded(QStringLiteral("RECP_NO"), key);
}

QString OtherOfficeReceipt::shown(const QString &receipt)
{
    if (!isKey(receipt))
        return receipt.trimmed();
    const Recorded recorded = byKey(receipt);
    if (recorded.key.isEmpty())
        return receipt.trimmed().chopped(kMark.size());
    return recorded.officeRcptNo +
           (recorded.office.isEmpty() ? QString() : QStringLiteral(" of ") + recorded.office);
}
