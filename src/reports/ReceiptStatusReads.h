#pragma once

#include "platform/db/Recordset.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <map>

// What the receipt status shows beside the fee lines of one receipt, read for
// the whole receipt at once (a few statements, not several for each line): the
// description of each purpose, the purposes the approval queue follows, and
// the receipt's rows in that queue. Throws db::DbError when a read fails.
class ReceiptStatusReads
{
public:
    ReceiptStatusReads(const QString &receipt, const QList<int> &purposes);

    // The purpose's description as the fee lists give it: the registration
    // fees' (ACTION), else the permit fees' (PACTION); "" when neither has it.
    QString description(int purCd) const;
    // The approval queue follows the purpose (it has a TRANSACTION_MAST row).
    bool followed(int purCd) const { return m_followed.contains(purCd); }

    // The receipt's first queue row of a purpose.
    struct Decision
    {
        QString flag; // VERIFIED_FLAG
        db::Field by; // VERIFIED_BY
        db::Field on; // VERIFIED_ON
    };
    const Decision *decision(int purCd) const;

    // The instruments that paid the receipt, each once, in the order they
    // were taken: a fee receipt's (REG_DRAFT) and a tax receipt's
    // (its amount break-ups). An instrument since cancelled comes from the
    // cancelled instruments with CANCELLED 1. No row when none is named.
    static db::Recordset instruments(const QString &receipt);

private:
    QHash<int, QString> m_feeDescriptions;
    QHash<int, QString> m_permitDescriptions;
    QSet<int> m_followed;
    std::map<int, Decision> m_decisions;
};
