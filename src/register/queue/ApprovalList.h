#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/SqlDialect.h"

#include <QString>

// The officer's approval list of the registration section: the waiting and
// disapproved transactions (as ApprovalQueue::ListTransactions lists them),
// each with what the list shows and asks of its vehicle, all read in one
// statement, one look at the register per case however many cases wait.
namespace ApprovalList {

// The cases whose purpose's section is in sections (",0,1,2,"), whose
// purpose is in the comma list purposes (",19,54,"; a list that names no
// purpose code lists nothing), of one receipt when given. Each row holds the
// case's RCPT_NO, REGN_NO, PUR_CD, A_DESC, VERIFIED_FLAG, REASON_VERIFY,
// VERIFIED_BY and VERIFIED_ON,
// and of its vehicle: OWNER_REGN_NO,
// OWNER_NAME and OWNER_CLASS, the register row of the case's number (NULL
// when the number is not registered); RCPT_OWNER_NO, RCPT_OWNER_CLASS and
// RCPT_OWNER_TAX_OPT, the register row its receipt registered (a new
// registration's own vehicle; NULL when none); TAX_PAID, 1 when road tax
// stands under either number (ApprovalQueue::taxStandsSql), 0 if not;
// ENTRY_STORED, 1 when the case's entered values wait in TEMP_APROVE or an
// earlier writer applied them at entry (OlderEntries).
db::Recordset pendingCases(const QString &sections, const QString &purposes, const QString &receipt);

// The statement on a kind of database, of so many purpose codes; its
// parameters are the receipt (when withReceipt), the section list and the
// purpose codes, in this order. The purposes are sought in the index of the
// undecided rows.
QString pendingCasesSql(const db::SqlDialect &dialect, bool withReceipt, qsizetype purposes);

} // namespace ApprovalList
