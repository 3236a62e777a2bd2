/*
 * Audits the receipt books of a SQLite database after a load run and tells whether the records
 * still agree with each other. A snapshot of each book's next number and of the highest ACCOUNT
 * and RD_TAX rows has to be taken before the load; the audit later compares the database with it
 * to work out which numbers and lines are new. Findings gather in six named checks, filled by
 * passes over the reported receipts, the issued numbers, the new lines, the registration numbers
 * and the database file itself. One broken check makes the whole verdict false, yet all six are
 * printed.
 */
#include "Invariants.h"

#include <QSet>

namespace bench {

namespace {

// Every table a receipt number of the books lands in (the cancel tables hold
// cancelled receipts and the numbers a book reset skipped).
constexpr const char *kReceiptTables[][2] = {
    {"ACCOUNT", "RECP_NO"},       {"RD_TAX", "RECP_NO"},
    {"ARD_TAX", "RECP_NO"},       {"FITNESS_FEE", "RECP_NO"},
    {"PMTFEE", "RECP_NO"},        {"GOODS_PMTFEE", "RECP_NO"},
    {"TAX_WELFARE", "RCPT_NO"},   {"ACCOUNT_CANCEL", "RECP_NO"},
    {"RD_TAX_CANCEL", "RECP_NO"}, {"FITNESS_FEE_CANCEL", "RECP_NO"},
    {"PMTFEE_CANCEL", "RECP_NO"},
};

// A check's verdict, with up to a few examples of what broke it.
struct Check
{
    explicit Check(QString what) : name(std::move(what)) {}
    QString name;
    // Empty means the check held: both the printed verdict and the overall answer are read from
    // this list alone.
    QStringList broken;
    void add(const QString &example) { broken << example; }
};

// Prints at most five examples, but the count in brackets is of all of them, so 40 breaks show as
// (40) with the first five.
void print(QTextStream &out, const Check &check)
{
    out << (check.broken.isEmpty() ? "  ok      " : "  BROKEN  ") << check.name;
    if (!check.broken.isEmpty())
        out << " (" << check.broken.size() << "): " << check.broken.mid(0, 5).join(QStringLiteral(", "));
    out << "\n";
}

// Splits a comma-separated code list: "12, 15," gives 12 and 15, since empty parts are skipped and
// spaces trimmed. An empty list gives no codes, and a part that is not a number becomes 0.
QList<qint64> codesOf(const QString &list)
{
    QList<qint64> codes;
    for (const QString &part : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        codes << part.trimmed().toLongLong();
    return codes;
}

} // namespace

// Must run before the first save of the load, because whatever is written earlier than this
// snapshot counts as old. Books are keyed by rowid, which is how checkInvariants finds them again.
LoadStart LoadStart::of(RawDb &db)
{
    LoadStart start;
    RawStatement books(db, "SELECT rowid, CURRENT_NO FROM RCPTNO_MAST");
    while (books.step())
        start.bookCurrent.insert(books.int64(0), books.int64(1));
    start.accountRow = db.scalar("SELECT MAX(rowid) FROM ACCOUNT");
    start.taxRow = db.scalar("SELECT MAX(rowid) FROM RD_TAX");
    return start;
}

// Expects the load to have finished: the issued numbers are read once at the top, so a receipt
// saved during the checks could show up as a line under no issued number.
bool checkInvariants(RawDb &db, const LoadStart &start, const Reported &reported, QTextStream &out)
{
    // The numbers the books issued while the load ran.
    QStringList issued;
    {
        RawStatement books(db, "SELECT rowid, PREFIX, CURRENT_NO FROM RCPTNO_MAST");
        while (books.step()) {
            // CURRENT_NO is the next number to give out, so the range includes the start and
            // excludes the present value: a book that went from 120 to 123 issued 120, 121 and
            // 122. A book missing from the snapshot falls back on its present number and yields
            // none.
            const qint64 from = start.bookCurrent.value(books.int64(0), books.int64(2));
            for (qint64 n = from; n < books.int64(2); ++n)
                issued << books.text(1).trimmed() + QString::number(n);
        }
    }
    // The list keeps book order for the walk below; the set serves the lookups.
    const QSet<QString> issuedSet(issued.begin(), issued.end());
    out << "Invariants (" << issued.size() << " receipt numbers issued during the load, "
        << reported.receipts.size() << " reported by the workstations):\n";

    Check twice(QStringLiteral("no receipt number issued twice"));
    Check gaps(QStringLiteral("no gap in a book except numbers recorded as skipped"));
    Check orphans(QStringLiteral("no fee or tax line without its receipt"));
    Check half(QStringLiteral("no receipt half-written"));
    Check allotted(QStringLiteral("no registration number allotted twice"));
    Check integrity(QStringLiteral("PRAGMA integrity_check ok"));

    QSet<QString> seen;
    for (const QString &r : reported.receipts) {
        // Looked up before it is inserted, so the first report passes and each further one of the
        // same number is a break.
        if (seen.contains(r))
            twice.add(r + QStringLiteral(" reported by two actions"));
        seen.insert(r);
        if (!issuedSet.contains(r))
            orphans.add(r + QStringLiteral(" reported but issued by no book"));
    }

    // Prepared once and bound anew for each receipt. Table and column names cannot be bound
    // parameters, so they are joined into the text from the constant table above.
    std::vector<std::unique_ptr<RawStatement>> present;
    for (const auto &table : kReceiptTables)
        present.push_back(std::make_unique<RawStatement>(db, std::string("SELECT 1 FROM ") + table[0] +
                                                                 " WHERE " + table[1] + " = ? LIMIT 1"));
    // The numbered parameter ?1 lets a single bind fill all four selects. COUNT(DISTINCT) leaves
    // out NULLs, so a line without a vehicle or cashier does not count as a second one.
    RawStatement holders(
        db, "SELECT COUNT(DISTINCT A_REG_NO), COUNT(DISTINCT DEAL_CD) FROM (SELECT A_REG_NO, "
            "DEAL_CD FROM ACCOUNT WHERE RECP_NO = ?1 UNION ALL SELECT R_REG_NO, DEAL_CD FROM RD_TAX "
            "WHERE RECP_NO = ?1 UNION ALL SELECT R_REG_NO, DEAL_CD FROM ARD_TAX WHERE RECP_NO = ?1 "
            "UNION ALL SELECT F_REG_NO, DEAL_CD FROM FITNESS_FEE WHERE RECP_NO = ?1)");
    // A new vehicle's clearance carries no receipt number: its period and number stand for it.
    RawStatement taxLines(
        db, "SELECT T.PUR_CD, T.TAX_MODE, (SELECT COUNT(*) FROM RD_TAXPAID P WHERE P.RECP_NO = "
            "T.RECP_NO AND P.PUR_CD = T.PUR_CD), (SELECT COUNT(*) FROM TAX_CLEAR C WHERE C.TCR_NO = "
            "T.RECP_NO OR (C.REGN_NO = T.R_REG_NO AND C.PUR_CD = T.PUR_CD AND C.CLEAR_FR = "
            "T.TAX_FROM AND C.CLEAR_TO = T.TAX_UPTO)) FROM RD_TAX T WHERE T.RECP_NO = ?");
    // The reverse of taxLines: that one starts from the tax lines and looks for their amounts,
    // this one finds amounts whose receipt and purpose have no tax line.
    RawStatement paidWithoutLine(
        db, "SELECT COUNT(*) FROM RD_TAXPAID P WHERE P.RECP_NO = ? AND NOT EXISTS (SELECT 1 "
            "FROM RD_TAX T WHERE T.RECP_NO = P.RECP_NO AND T.PUR_CD = P.PUR_CD)");
    // The exemptions' days a payment took off stand with its line, and go with it.
    RawStatement exemptedWithoutLine(
        db,
        "SELECT COUNT(*) FROM TAX_EXEM_PAID E WHERE E.RECP_NO = ?1 AND NOT EXISTS (SELECT 1 FROM RD_TAX T "
        "WHERE T.RECP_NO = E.RECP_NO AND T.PUR_CD = E.PUR_CD AND T.R_REG_NO = E.REGN_NO) AND NOT EXISTS "
        "(SELECT 1 FROM ARD_TAX T WHERE T.RECP_NO = E.RECP_NO AND T.PUR_CD = E.PUR_CD AND T.R_REG_NO = "
        "E.REGN_NO)");
    RawStatement feeLines(db, "SELECT PUR_CD FROM ACCOUNT WHERE RECP_NO = ?");
    RawStatement owner(db, "SELECT COUNT(*) FROM OWNER WHERE RCPT_NO = ?");
    // Each row names its source table as a literal, because the link lookup below needs that name
    // for SRC_TABLE.
    RawStatement lists(db, "SELECT 'REG_DRAFT', DRAFT_CD FROM REG_DRAFT WHERE RCPT_NO = ?1 UNION ALL SELECT "
                           "'RD_TAXPAID', DRAFT_CD FROM RD_TAXPAID WHERE RECP_NO = ?1");
    RawStatement draft(db, "SELECT COUNT(*) FROM TAX_DRAFT WHERE DRAFT_CD = ?");
    RawStatement link(
        db, "SELECT COUNT(*) FROM DRAFT_RECEIPT WHERE DRAFT_CD = ? AND SRC_TABLE = ? AND RECP_NO = ?");
    // Reads the one count and resets the statement, which SQLite requires before new values can be
    // bound; callers bind first and then call this.
    const auto count = [](RawStatement &statement) {
        const qint64 value = statement.step() ? statement.int64(0) : 0;
        statement.reset();
        return value;
    };

    for (const QString &r : issued) {
        bool found = false;
        for (auto &statement : present) {
            statement->bind(1, r);
            found = found || statement->step();
            statement->reset();
        }
        // A number found in no table, cancel tables included, is a gap. There is nothing further
        // to examine for it, so the other checks are skipped.
        if (!found) {
            gaps.add(r);
            continue;
        }
        holders.bind(1, r);
        if (holders.step() && (holders.int64(0) > 1 || holders.int64(1) > 1))
            twice.add(r + QStringLiteral(" holds lines of several vehicles or cashiers"));
        holders.reset();

        bool hasTax = false;
        taxLines.bind(1, r);
        while (taxLines.step()) {
            hasTax = true;
            // Exactly one amounts row must match the line's receipt and purpose; none and two both
            // break the check.
            if (taxLines.int64(2) != 1)
                half.add(r + QStringLiteral(": a tax line without its amounts"));
            // Lines with TAX_MODE B are let off the clearance; the others need at least one,
            // matched by receipt number or by vehicle, purpose and period.
            if (taxLines.text(1) != QLatin1String("B") && taxLines.int64(3) < 1)
                half.add(r + QStringLiteral(": a tax line without its clearance"));
        }
        taxLines.reset();
        paidWithoutLine.bind(1, r);
        if (count(paidWithoutLine) > 0)
            half.add(r + QStringLiteral(": tax amounts without their line"));
        exemptedWithoutLine.bind(1, r);
        if (count(exemptedWithoutLine) > 0)
            half.add(r + QStringLiteral(": exempted days without their line"));

        QList<qint64> purposes;
        feeLines.bind(1, r);
        while (feeLines.step())
            purposes << feeLines.int64(0);
        feeLines.reset();
        // A receipt with no ACCOUNT lines, such as one holding tax only, has no fee rule to meet.
        if (!purposes.isEmpty()) {
            // Purpose 99 must be there together with at least one other line: 19 and 99 pass, 99
            // alone or 19 alone does not.
            if (!purposes.contains(99) || purposes.size() < 2)
                half.add(r + QStringLiteral(": fee lines missing"));
            // Purpose 19 ties three records together: the fee line, a tax line found above and
            // exactly one OWNER row with this receipt number.
            if (purposes.contains(19)) {
                owner.bind(1, r);
                if (!hasTax || count(owner) != 1)
                    half.add(r + QStringLiteral(": a new vehicle without its register row or tax"));
            }
        }

        lists.bind(1, r);
        while (lists.step()) {
            const QString table = lists.text(0);
            // Each code must have one TAX_DRAFT row and one link back to this receipt from the
            // same table; the two are reported separately.
            for (const qint64 code : codesOf(lists.text(1))) {
                draft.bind(1, code);
                if (count(draft) != 1)
                    half.add(r + QStringLiteral(": instrument %1 missing").arg(code));
                link.values(code, table, r);
                if (count(link) != 1)
                    half.add(r + QStringLiteral(": instrument %1 not linked").arg(code));
            }
        }
        lists.reset();
    }

    // Lines written during the load that stand under no number a book issued.
    for (const auto &[table, column, after] : {std::tuple{"ACCOUNT", "RECP_NO", start.accountRow},
                                               std::tuple{"RD_TAX", "RECP_NO", start.taxRow}}) {
        // Rows above the snapshot's rowid are the ones added since. Each stray line is reported,
        // so a receipt with three of them appears three times.
        RawStatement lines(db, std::string("SELECT ") + column + " FROM " + table + " WHERE rowid > ?");
        lines.bind(1, after);
        while (lines.step())
            if (!issuedSet.contains(lines.text(0)))
                orphans.add(QString::fromLatin1(table) + QLatin1Char(' ') + lines.text(0));
    }

    {
        // Looks at the whole table, so a number allotted under two receipts before the load is
        // reported too.
        RawStatement twiceAllotted(
            db, "SELECT REGN_NO FROM VERIFY_DTLS WHERE PUR_CD = 19 AND VERIFIED_FLAG = 'Y' "
                "GROUP BY REGN_NO HAVING COUNT(DISTINCT RCPT_NO) > 1");
        while (twiceAllotted.step())
            allotted.add(twiceAllotted.text(0));
        QSet<QString> numbers;
        RawStatement registered(db, "SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ?");
        for (const QString &number : reported.allotted) {
            if (numbers.contains(number))
                allotted.add(number + QStringLiteral(" reported twice"));
            numbers.insert(number);
            registered.bind(1, number);
            if (count(registered) != 1)
                allotted.add(number + QStringLiteral(" not in the register"));
        }
    }

    {
        // SQLite answers a single row "ok" when the file is sound, otherwise a row for each
        // problem, and those texts become the examples.
        RawStatement check(db, "PRAGMA integrity_check");
        while (check.step())
            if (check.text(0) != QLatin1String("ok"))
                integrity.add(check.text(0));
    }

    bool held = true;
    for (const Check *check : {&twice, &gaps, &orphans, &half, &allotted, &integrity}) {
        print(out, *check);
        // Printing comes first and the loop has no early exit, so a broken check does not hide the
        // later ones.
        held = held && check->broken.isEmpty();
    }
    return held;
}

} // namespace bench
