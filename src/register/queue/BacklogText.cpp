#include "register/queue/BacklogText.h"

#include "register/queue/PendingText.h"

#include "platform/runtime/Separators.h"

namespace BacklogText {
namespace {

// The fixed blocks after the registration date, in their order and sizes.
using Arrays = clsRegistration::OwnerDetails;
struct Block
{
    QStringList Arrays::*member;
    int size;
};
constexpr Block kBlocks[] = {
    {&Arrays::strRetrofittingDtl, 10}, {&Arrays::strExArmyData, 3},  {&Arrays::strImpVehData, 5},
    {&Arrays::strRplData, 5},          {&Arrays::strTmpRgnData, 12}, {&Arrays::strOtherStateData, 16},
    {&Arrays::strAxleTyre, 4},         {&Arrays::strAxleWt, 4},      {&Arrays::strComVehOtherData, 6},
    {&Arrays::strInsData, 5},
};
constexpr int kOwnerFields = 65;

void append(QStringList &fields, const QStringList &values, int size)
{
    for (int i = 0; i < size; ++i)
        fields << values.value(i);
}

} // namespace

std::optional<QString> build(const clsRegistration::OwnerDetails &record)
{
    QStringList fields;
    append(fields, record.strOwnerDtl, kOwnerFields);
    if (fields[kReportOffice] == kOtherOffices)
        fields[kOtherOffice] = record.strRtoOth;
    fields << record.strRegnDt;
    for (const Block &block : kBlocks)
        append(fields, record.*block.member, block.size);
    fields << QString::number(record.colHP.size()) << record.colHP;
    fields << QString::number(record.colTrlr.size()) << record.colTrlr;
    for (const QString &field : fields)
        if (rt::breaksSeparator(field, PendingText::kFieldSeparator))
            return std::nullopt;
    return fields.join(PendingText::kFieldSeparator);
}

std::optional<clsRegistration::OwnerDetails> parse(const QString &text)
{
    const QStringList fields = text.split(PendingText::kFieldSeparator);
    if (fields.size() < kFixedFields + 2)
        return std::nullopt;
    clsRegistration::OwnerDetails record;
    qsizetype at = 0;
    const auto take = [&fields, &at](qsizetype count) {
        const QStringList part = fields.mid(at, count);
        at += count;
        return part;
    };
    record.strOwnerDtl = take(kOwnerFields);
    if (record.strOwnerDtl[kReportOffice] == kOtherOffices)
        record.strRtoOth = record.strOwnerDtl[kOtherOffice];
    record.strRegnDt = take(1).value(0);
    for (const Block &block : kBlocks)
        record.*block.member = take(block.size);
    bool ok = false;
    const qsizetype financiers = take(1).value(0).toLongLong(&ok);
    if (!ok || financiers < 0 || at + financiers >= fields.size())
        return std::nullopt;
    record.colHP = take(financiers);
    const qsizetype trailers = take(1).value(0).toLongLong(&ok);
    if (!ok || trailers < 0 || at + trailers != fields.size())
        return std::nullopt;
    record.colTrlr = take(trailers);
    return record;
}

} // namespace BacklogText
