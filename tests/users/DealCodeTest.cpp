#include "UsersFixture.h"
#include "common/ReceiptNumber.h"
#include "users/clsCheckUser.h"

TEST_F(UsersTest, WhoEnteredAndWhoApproved)
{
    database->exec("INSERT INTO VERIFY_DTLS (RCPT_NO, PUR_CD, VERIFIED_BY, VERIFIED_ON) "
                   "VALUES ('R1', 29, 'OFFICER1', '2024-06-14'), ('R1', 72, 'OFFICER2', NULL)");
    database->exec("INSERT INTO TEMP_APROVE (RECP_NO, PUR_CD, DEAL_CD, OP_DT) "
                   "VALUES ('R1', 72, 'CLERK1', '2024-06-13'), ('R2', 1, 'CLERK3', NULL)");
    database->exec(
        "INSERT INTO TEMP_APROVE_FITNESS (FEE_RCPT_NO, DEAL_CD, OP_DT) VALUES ('F1', 'INSP1', '2024-06-12')");
    database->exec(
        "INSERT INTO FITNESS_INFO (FEE_RCPT_NO, DEAL_CD, OP_DT) VALUES ('F2', 'INSP2', '2024-06-11')");
    database->exec("INSERT INTO P_OWNER (RCPT_NO, DEAL_CD, OP_DT) VALUES ('R3', 'CLERK2', '2024-06-10')");
    database->exec("INSERT INTO PVT_RE_REGN (RECP_NO, DEAL_CD, OP_DT) VALUES ('R4', '', '2024-06-09')");
    database->exec("INSERT INTO DUP_CERTIFICATE (RCPT_NO, PUR_CD, DEAL_CD, DEAL_DT) VALUES ('R1', 29, "
                   "'CLERK4', '2024-06-08')");
    database->exec("INSERT INTO VEH_CONV (RCPT_NO, DEAL_CD, OP_DT) VALUES ('R6', 'CLERK5', '2024-06-07')");

    clsCheckUser users;
    const struct
    {
        const char *receipt;
        int purpose;
        const char *type;
        const char *expected;
    } cases[] = {
        {"R1", 72, "E", "CLERK1 on 13-Jun-2024"}, // still pending
        {"R1", 29, "E", "CLERK4 on 08-Jun-2024"}, // entered: its own table, DEAL_DT
        {"F1", 11, "E", "INSP1 on 12-Jun-2024"},
        {"F2", 0, "E", "INSP2 on 11-Jun-2024"},
        {"R3", 74, "E", "CLERK2 on 10-Jun-2024"},
        {"R4", 20, "E", " on 09-Jun-2024"}, // no user stored
        {"R2", 1, "E", "CLERK3"},           // pending, no date
        {"R6", 49, "E", "CLERK5 on 07-Jun-2024"},
        {"R5", 1, "E", ""}, // purpose without a table of its own
        {"R1", 29, "A", "OFFICER1 on 14-Jun-2024"},
        {"R1", 72, "A", "OFFICER2"}, // the purpose asked for, no date
        {"R1", 72, "e", "OFFICER2"}, // only "E" asks for the entry
        {"R1", 55, "A", ""},
        {"R9", 19, "E", ""}, // its table is missing here: no answer, no throw
    };
    for (const auto &c : cases)
        EXPECT_EQ(users.getDealCdForTransaction(c.receipt, c.purpose, c.type), c.expected)
            << c.receipt << " " << c.purpose << " " << c.type;

    // The entries of all a receipt's purposes read at once answer as each read alone.
    QHash<QString, QList<int>> purposes;
    for (const auto &c : cases)
        if (QLatin1String(c.type) == QLatin1String("E"))
            purposes[QLatin1String(c.receipt)] << c.purpose;
    purposes[QStringLiteral("R1")] << 74 << 11; // nothing entered: one table, and the waiting fitness
    for (auto receipt = purposes.cbegin(); receipt != purposes.cend(); ++receipt) {
        const QHash<int, QString> entered = users.getDealCdsForTransactions(receipt.key(), receipt.value());
        for (const int purpose : receipt.value())
            EXPECT_EQ(entered.value(purpose, QStringLiteral("(none)")),
                      users.getDealCdForTransaction(receipt.key(), purpose, QStringLiteral("E")))
                << receipt.key().toStdString() << " " << purpose;
    }
}

// RTO HASSAN's fitness test of KA01MA1004, recorded here under his receipt A1
// and approved first, beside this office's fitness fee A1 of KA01MC2101 and
// its test approved after: who approved A1's test is the officer of this
// office's own row, not of the first row under the number.
TEST_F(UsersTest, WhoApprovedReadsThisOfficesRowNotAnotherOfficesUnderTheSameNumber)
{
    database->exec("INSERT INTO FITNESS_FEE (F_REG_NO, RECP_NO, RECP_DT, FEES, FINE, FLAG) VALUES "
                   "('KA01MC2101', 'A1', '2024-06-11', 600, 0, 1)");
    database->exec("INSERT INTO OTH_OFF_PAYMENT (VEH_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_DT, OFF_RCPT_AMT, "
                   "PUR_CD, FLAG, OFF_RCPT_FOLDED) VALUES ('KA01MA1004', 'RTO HASSAN', 'A1', '2024-06-05', "
                   "600, 0, 1, ?)",
                   {ReceiptNumber::folded(QStringLiteral("A1"))});
    database->exec(
        "INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD, VERIFIED_FLAG, VERIFIED_BY, VERIFIED_ON) "
        "VALUES ('A1', 'KA01MA1004', 11, 'Y', 'OFFICER2', '2024-06-10'), ('A1', 'KA01MC2101', 11, "
        "'Y', 'OFFICER1', '2024-06-12')");
    EXPECT_EQ(clsCheckUser().getDealCdForTransaction(QStringLiteral("A1"), 11, QStringLiteral("A")),
              "OFFICER1 on 12-Jun-2024");
}
