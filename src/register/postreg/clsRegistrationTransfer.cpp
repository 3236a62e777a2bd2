// clsRegistration: transfer of ownership (purposes 39 and 74).
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"
#include "register/fees/TransferSaleDate.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/ServiceWriter.h"
#include "register/vehicle/RegisterGate.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>

using RegisterSql::dateValue;

QString clsRegistration::UpdateTransfer(const QString &strRecpNo, const QString &strRegNo, int intPurCd,
                                        const QStringList &strTransferDtl, const QString &strUsrName,
                                        const QString &strOpDt, bool blnForVerification,
                                        const QString &strVerifyFlag, const QString &strVerifyComments,
                                        bool blnFirstEntry) const
{
    if (const QString missing = ServiceTexts::tooFew(strTransferDtl, ServiceTexts::kTransferFields);
        !missing.isEmpty())
        return missing;
    const QStringList v = strTransferDtl.mid(0, ServiceTexts::kTransferFields);
    // The sale date is the one the counter priced the transfer's late fee on,
    // or one whose late fee is paid, and never after the transfer: judged
    // inside the entry's and the approval's transactions.
    constexpr int kTransferDate = 12;
    constexpr int kSaleDate = 13;
    const auto saleRefusal = [&] {
        return TransferSaleDate::refusal(strRecpNo, strRegNo, intPurCd, v[kSaleDate], v[kTransferDate],
                                         blnForVerification ? TransferSaleDate::Step::Approval
                                                            : TransferSaleDate::Step::Entry);
    };
    if (!blnForVerification) {
        try {
            db::Transaction transaction(gCnn);
            if (const QString refusal = saleRefusal(); !refusal.isEmpty())
                return refusal;
            const QString answer =
                ServiceWriter::enter(strRecpNo, strRegNo, intPurCd, v, strUsrName, strOpDt, blnFirstEntry);
            if (answer == QLatin1String("success"))
                transaction.commit();
            return answer;
        } catch (const db::DbError &error) {
            return error.description();
        }
    }

    // The approval judges the sale date against the transfer whose entry
    // waits in the queue: read before that queue row is decided, inside the
    // decision's transaction, and told after the decision's own refusals.
    QString refusal;
    const auto apply = [&](const QString &clerk) -> QString {
        if (!refusal.isEmpty())
            return refusal;
        const auto entered = [&v, intPurCd](const char *table, const char *column) {
            return ServiceTexts::valueOf(intPurCd, v, table, column);
        };
        const auto old = [&entered](const char *column) { return entered("P_OWNER", column); };
        // The owners as the register stands now, not as it stood at the
        // entry: an earlier sale of the vehicle approved since has passed it
        // on, and this one's outgoing owner is that sale's buyer.
        const NextOwnership next = nextOwnership(strRegNo);
        if (next.serial.isEmpty())
            return ServiceWriter::notRegistered(strRegNo);
        // The outgoing owner's ownership ends the day before the transfer,
        // never before it began.
        const auto ownUpto = ServiceTexts::periodEnd(old("TRNSF_DT"), next.ownFrom);
        if (!ownUpto)
            return QStringLiteral("Error: The transfer date or the date from which the previous owner "
                                  "held the vehicle is not a date.");
        // The copy is taken before the register row changes: it keeps the
        // outgoing owner and his serial number.
        if (gCnn.execute(QStringLiteral(
                             "INSERT INTO P_OWNER (STATE_CD, RTO_CD, REGN_NO, O_NAME, F_NAME, ADD1, ADD2, "
                             "CITY, PINCODE, PADD1, PADD2, PCITY, PPINCODE, OWNER_CD, OWNER_CTG, OWNER_SR, "
                             "OWN_FROM, OWN_UPTO, SALE_DT, TRNSF_DT, PAN_NO, SALE_AMT, REASON, DEAL_CD, "
                             "OP_DT, RCPT_NO, GARAGE_ADD) SELECT STATE_CD, RTO_CD, REGN_NO, O_NAME, F_NAME, "
                             "ADD1, ADD2, CITY, PINCODE, PADD1, PADD2, PCITY, PPINCODE, OWNER_CD, NULL, "
                             "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, GARAGE_ADD FROM OWNER WHERE REGN_NO = ?"),
                         {next.current, dateValue(next.ownFrom), *ownUpto, dateValue(old("SALE_DT")),
                          dateValue(old("TRNSF_DT")), entered("OWNER", "PAN_NO"), rt::val(old("SALE_AMT")),
                          old("REASON"), clerk, dateValue(strOpDt), strRecpNo, strRegNo}) < 1)
            return ServiceWriter::notRegistered(strRegNo);
        // The new owner: every value the entry stores in the register.
        ColumnValues owner;
        for (const ServiceTexts::Field &f : ServiceTexts::fieldsOf(intPurCd))
            if (QLatin1String(f.table) == QLatin1String("OWNER")) {
                const QString value =
                    QLatin1String(f.column) == QLatin1String("OWNER_SR") ? next.serial : v[f.field];
                owner.add(QLatin1String(f.column),
                          f.number ? QVariant(qint64(rt::val(value))) : QVariant(value));
            }
        RegisterGate::update(strRegNo, owner, RegisterGate::Road::Transfer, MasterTables::requireRowCodes);
        return {};
    };
    try {
        db::Transaction transaction(gCnn);
        if (strVerifyFlag == QLatin1String("Y"))
            refusal = saleRefusal();
        const QString answer =
            ServiceWriter::decide(strRecpNo, strRegNo, intPurCd, v, strVerifyFlag, strVerifyComments,
                                  strUsrName, strOpDt, apply, transferFieldsSetByApproval());
        if (answer == QLatin1String("VerifySuccess"))
            transaction.commit();
        return answer;
    } catch (const db::DbError &error) {
        return error.description();
    }
}

const QList<int> &clsRegistration::transferFieldsSetByApproval()
{
    static const QList<int> fields{11, 16};
    return fields;
}

clsRegistration::NextOwnership clsRegistration::nextOwnership(const QString &strVehNo) const
{
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT OWNER_SR, REGN_DT FROM OWNER WHERE REGN_NO = ?"), {strVehNo});
    if (!RegisterSql::hasRow(owner))
        return {};
    const QDate registered = owner.field(QStringLiteral("REGN_DT")).toDate();
    // The owners before: the last serial, and the last day one of them is
    // known to have held the vehicle (a row of an earlier release or a
    // backlog entry may lack its end: the day before its transfer, else the
    // day it began).
    qint64 lastSerial = 0;
    qint64 owners = 0;
    QDate lastDay;
    for (db::Recordset history = gCnn.query(
             QStringLiteral("SELECT OWNER_SR, OWN_FROM, OWN_UPTO, TRNSF_DT FROM P_OWNER WHERE REGN_NO = ?"),
             {strVehNo});
         RegisterSql::hasRow(history); history.moveNext()) {
        ++owners;
        lastSerial = std::max(lastSerial, history.field(QStringLiteral("OWNER_SR")).toLongLong());
        QDate held = history.field(QStringLiteral("OWN_UPTO")).toDate();
        if (const QDate transferred = history.field(QStringLiteral("TRNSF_DT")).toDate();
            !held.isValid() && transferred.isValid())
            held = transferred.addDays(-1);
        if (!held.isValid())
            held = history.field(QStringLiteral("OWN_FROM")).toDate();
        if (held.isValid() && (!lastDay.isValid() || held > lastDay))
            lastDay = held;
    }
    // The register's serial where it follows the owners before; otherwise
    // (never recorded, or typed at or below theirs) the one after the last
    // of them, counted where their rows hold no serial.
    lastSerial = std::max(lastSerial, owners);
    qint64 current = owner.field(QStringLiteral("OWNER_SR")).toLongLong();
    if (current <= lastSerial)
        current = lastSerial + 1;
    const QDate from = lastDay.isValid() ? lastDay.addDays(1) : registered;
    return {QString::number(current + 1), from.isValid() ? rt::formatDate(from) : QString(), current};
}

QString clsRegistration::getFromDatePrevOwner(const QString &strVehNo) const
{
    const db::Recordset last = Main::openRecordset(
        QStringLiteral("SELECT %1 FROM P_OWNER WHERE REGN_NO = ?")
            .arg(gCnn.dialect().alias(QStringLiteral("MAX(OWNER_SR)"), QStringLiteral("maxownrsrl"))),
        {strVehNo});
    if (!last.isOpen() || last.eof())
        return QStringLiteral("no date");
    const qint64 serial = last.field(0).isNull() ? 0 : last.field(0).toLongLong();
    const db::Recordset row =
        Main::openRecordset(QStringLiteral("SELECT OWN_UPTO FROM P_OWNER WHERE REGN_NO = ? AND OWNER_SR = ?"),
                            {strVehNo, serial});
    if (!row.isOpen() || row.eof())
        return QStringLiteral("no date");
    const QDate upto = row.field(0).toDate();
    return upto.isValid() ? rt::formatDate(upto) : row.text(QStringLiteral("OWN_UPTO"));
}
