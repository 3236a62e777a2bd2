#pragma once

#include "FeeRecordsFixture.h"
#include "TaxOrders.h"
#include "common/OtherOfficeReceipt.h"
#include "taxengine/ClsTaxSlab.h"

// An office database with the office codes loaded and helpers to write the
// collections the road-tax counter hands to the ledger.
class LedgerTest : public FeeRecordsTest
{
protected:
    // Cashier CASH1 also keeps the tax orders of these tests.
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        // The administrator takes collections too, and either cancels them.
        TestDatabase::grant(QStringLiteral("ADMIN"), QStringLiteral("mnuTaxCalc"));
        TestDatabase::grant(QStringLiteral("CASH1"), QStringLiteral("mnuRcptCancel"));
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        TestDatabase::actAsTaxOfficer(QStringLiteral("CASH1"));
    }
    // A line kept waiting for its instruments at a cashier's counter, by
    // that cashier; the logged-in user is the same afterwards.
    int keepWaiting(double srNo, const QString &tax, const QString &user, const QString &regNo = {},
                    const QString &draft = {})
    {
        const QString was = gstrUserId;
        TestDatabase::actAs(user, QStringLiteral("mnuTaxCalc"));
        const int answer = slab.UpdateTmpRoadTax(srNo, tax, draft, {}, {}, user, regNo);
        gstrUserId = was;
        return answer;
    }

    // Another office's payment as a program before keys stored it: under
    // the other office's number itself rather than its key.
    void storeUnderTheNumber(const QString &number)
    {
        const QVariantList rename{number, OtherOfficeReceipt::key(number)};
        for (const char *table : {"RD_TAX", "RD_TAXPAID", "OTH_OFF_PAYMENT"})
            database->exec(
                QStringLiteral("UPDATE %1 SET RECP_NO = ? WHERE RECP_NO = ?").arg(QLatin1String(table)),
                rename);
        database->exec("UPDATE TAX_CLEAR SET TCR_NO = ? WHERE TCR_NO = ?", rename);
    }

    // A book for every cashier, running from current to last.
    void addAllBook(const QVariant &prefix, qint64 current, qint64 last)
    {
        addBook(prefix, 1, current, last, "-All-", "2024-03-01");
    }

    qint64 rows(const QString &table, const QString &where = "1 = 1", const QVariantList &params = {})
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params);
    }

    // A road-tax (or other purpose) line of a quarter.
    static tax::CollectionLine taxLine(const QString &regNo, double tax, int purCd = 58,
                                       const QString &mode = "Q")
    {
        return quarterLine(regNo, tax, purCd, mode);
    }
    static QString text(const tax::CollectionLine &line) { return tax::formatCollectionLine(line); }
    static QString draft(const QString &number, double amount, const QString &kind = "D")
    {
        return tax::formatDraftItem({kind, number, "10-Jun-2024", amount, "SBI", "MAIN"});
    }

    // Saves a collection dated the test's day, at that cashier's counter.
    QString save(const QStringList &lines, const QString &payment = "C", const QStringList &drafts = {},
                 const QString &otherOffice = {}, const QString &user = "CASH1",
                 const QStringList &waiting = {})
    {
        const TestDatabase::AtCounter counter(user, {"mnuTaxCalc"});
        return slab.UpdateRoadTax(lines, "15-Jun-2024", user, payment, drafts, otherOffice, waiting);
    }

    // An authority's order fixing a vehicle's open balance of a period, or its excess.
    void orderBalance(const QString &regNo, const QString &from, const QString &to, qint64 tax58,
                      qint64 fine58 = 0, qint64 tax59 = 0, qint64 excess58 = 0)
    {
        ASSERT_EQ(slab.UpdateTaxClear(balanceOrder(regNo, from, to, tax58, fine58, tax59, excess58)),
                  "success");
    }
    // The line by which the counter collects a balance of a period: the
    // balance's tax as the earlier difference, its fine as the penalty.
    static tax::CollectionLine balanceLine(const QString &regNo, const QString &from, const QString &to,
                                           double due, double fine = 0, int purCd = 58)
    {
        tax::CollectionLine line = taxLine(regNo, 0, purCd, "B");
        line.fromDate = from;
        line.uptoDate = to;
        line.adjustment = due;
        line.fine = fine;
        return line;
    }
    // The cashier's message of a refused collection (empty for any other answer).
    static QString refusal(const QString &result) { return tax::refusalMessage(result); }

    ClsTaxSlab slab;
};
