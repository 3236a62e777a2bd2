/*
 * Exercises the approval queue from both ends: packing an entry's fields into one text, storing it
 * with its queue row, deciding it, and listing what still waits. The plain tests check text
 * joining, purpose matching and SQL wording without a fixture; the others run against the
 * fixture's database, acting as the user in the global gstrUserId. There a case moves through the
 * VERIFIED_FLAG of its VERIFY_DTLS row: null while it waits, N once disapproved but still open, Y
 * once approved and final. Every decision expected to succeed is preceded by noteShownCase for the
 * same receipt and purpose.
 */
#include "register/queue/ApprovalQueue.h"
#include "RegisterFixture.h"
#include "register/queue/ApprovalList.h"
#include "register/queue/PendingText.h"

namespace {

class ApprovalQueueTest : public RegisterTest
{
protected:
    // The base set-up runs first because the grants below write to the database it provides. The
    // tests that expect a decision to be saved use purposes 55 and 999.
    void SetUp() override
    {
        RegisterTest::SetUp();
        gstrUserId = QStringLiteral("OFFICER");
        grantRight(gstrUserId, QStringLiteral("mnuGrntAprov"), QStringLiteral("55"));
        grantRight(gstrUserId, QStringLiteral("mnuGrntAprovBacklog"));
        grantEntryRights(gstrUserId);
    }
    // The user is a global that outlives the fixture, so it is emptied here; otherwise the next
    // test in the same process would start as OFFICER.
    void TearDown() override
    {
        gstrUserId.clear();
        RegisterTest::TearDown();
    }
    // The approval list joins the queue to this table on PUR_CD, so a queue row whose purpose was
    // not added here is not listed. The subCode is what the list compares with the caller's
    // sections: 1 is found in ",0,1,2," and 5 is not.
    void addPurpose(int purCd, const QString &desc, int subCode)
    {
        database->exec(
            QStringLiteral("INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE) VALUES (?, ?, ?)"),
            {purCd, desc, subCode});
    }
    // Writes the queue row directly, without a fee or stored values. Leaving out the flag binds a
    // null, which means undecided; N is disapproved and still waiting, while Y and R are final.
    void addQueueRow(const QString &receipt, const QString &regNo, int purCd, const QVariant &flag = {})
    {
        database->exec(QStringLiteral("INSERT INTO VERIFY_DTLS (STATE_CD, RTO_CD, RCPT_NO, REGN_NO, PUR_CD, "
                                      "VERIFIED_FLAG) VALUES ('KA', 1, ?, ?, ?, ?)"),
                       {receipt, regNo, purCd, flag});
    }
    // The query plan's steps of a statement, joined by " | ".
    static QString planOf(const QString &sql, const QVariantList &params)
    {
        // SQLite answers EXPLAIN QUERY PLAN with one row per step and describes the step in the
        // column "detail". The statement is planned and not run, but its placeholders are still
        // bound as in the real call.
        QStringList steps;
        for (db::Recordset rs = gCnn.query("EXPLAIN QUERY PLAN " + sql, params); !rs.eof(); rs.moveNext())
            steps << rs.text("detail");
        return steps.join(" | ");
    }
    // Turns each row into receipt/purpose, such as R1/39, and sorts the result, so the
    // expectations do not depend on the order in which the database returns the rows. The
    // recordset is taken by value because the loop moves its cursor.
    QStringList receiptsListed(db::Recordset rs)
    {
        QStringList receipts;
        for (; !rs.eof(); rs.moveNext())
            receipts.append(rs.text(QStringLiteral("RCPT_NO")) + QLatin1Char('/') +
                            rs.text(QStringLiteral("PUR_CD")));
        receipts.sort();
        return receipts;
    }
    ApprovalQueue queue;
};

// A separator is written before a field only if the text so far is not empty. For A, empty, C the
// text is already "A" when the empty field comes, so both separators are written and the gap
// survives as "#@##@#".
TEST(PendingTextTest, SeparatorGoesOnlyAfterANonEmptyText)
{
    struct Case
    {
        QStringList fields;
        QString text;
    } cases[] = {
        {{QStringLiteral("A"), QStringLiteral(""), QStringLiteral("C")}, QStringLiteral("A#@##@#C")},
        // An empty leading field writes no separator, so later fields shift left.
        {{QStringLiteral(""), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("B#@#C")},
        {{QStringLiteral("X1><X2"), QStringLiteral("Y")}, QStringLiteral("X1><X2#@#Y")},
    };
    // The join returns an optional that is empty on refusal, so it is asserted before it is
    // dereferenced.
    for (const Case &c : cases) {
        ASSERT_TRUE(PendingText::join(c.fields).has_value());
        EXPECT_EQ(*PendingText::join(c.fields), c.text);
    }
    // An empty field in the middle comes back in its place, which keeps the positions of the later
    // fields. Only leading empty fields are lost in the text.
    EXPECT_EQ(PendingText::split(QStringLiteral("A#@##@#C")),
              (QStringList{QStringLiteral("A"), QString(), QStringLiteral("C")}));
    // A value holding the whole separator would be read back as two fields, so the join refuses it
    // instead of escaping it.
    EXPECT_FALSE(PendingText::join({QStringLiteral("A#@#B")}).has_value());
}

TEST(PendingTextTest, ValuesThatRunIntoTheSeparatorAreRefused)
{
    // "12 MAIN ROAD #@" before "#@#" would be read back as "12 MAIN ROAD " and "@#2ND CROSS".
    for (const QStringList &fields : {QStringList{"12 MAIN ROAD #@", "2ND CROSS"},
                                      QStringList{"12 MAIN ROAD", "@#2ND CROSS"}, QStringList{"LAST #@"}})
        EXPECT_FALSE(PendingText::join(fields).has_value()) << qPrintable(fields.join('|'));
    // Parts of the separator are harmless where they cannot complete one at a field's edge. "A#@B"
    // followed by "#@A" becomes "A#@B#@##@A", whose first "#@#" is still the real separator. Only
    // a leading "@#" or a trailing "#@" is ambiguous.
    const QStringList kept{"#", "@", "A#@B", "#@A", "A@#"};
    ASSERT_TRUE(PendingText::join(kept).has_value());
    EXPECT_EQ(PendingText::split(*PendingText::join(kept)), kept);

    // An item is a field of its own: its last part must not run into the next field.
    EXPECT_FALSE(PendingText::joinItem({"HT", "CANARA", "01-Jun-2024#@"}).has_value());
    // The first part of an item is also the start of the field, so the rule for a leading "@#"
    // applies to it.
    EXPECT_FALSE(PendingText::joinItem({"@#HT", "CANARA"}).has_value());
    // Inside an item the parts are joined by "><", so "HT#@" is followed by ">" and cannot form a
    // separator. Only the outer ends of the item are restricted.
    EXPECT_EQ(PendingText::joinItem({"HT#@", "CANARA"}), QStringLiteral("HT#@><CANARA"));

    EXPECT_EQ(PendingText::separatorRefusal(),
              "Error: an entered value contains \"#@#\", begins with \"@#\" or ends with \"#@\", which "
              "cannot be stored.");
}

// Codes are compared whole between commas, so 19 is not found in "119,39". Blanks around a code
// and the empty entries made by outer commas do no harm, and an empty list holds no purpose.
TEST(ApprovalQueuePurposeTest, PurposeListIsMatchedWholeCode)
{
    EXPECT_TRUE(ApprovalQueue::hasPurpose(QStringLiteral("19,39"), 39));
    EXPECT_TRUE(ApprovalQueue::hasPurpose(QStringLiteral(" 29 "), 29));
    EXPECT_TRUE(ApprovalQueue::hasPurpose(QStringLiteral(",29,72,"), 72));
    EXPECT_FALSE(ApprovalQueue::hasPurpose(QStringLiteral("119,39"), 19));
    EXPECT_FALSE(ApprovalQueue::hasPurpose(QString(), 19));
}

// Compares the complete text for two dialects, with both optional filters and with neither, so a
// change in wording or in placeholder order fails here without a server of either kind.
TEST(ApprovalQueueDialectTest, ApprovalListStatementPerKind)
{
    const QString head =
        QStringLiteral("SELECT DISTINCT A_DESC, VERIFY_DTLS.* FROM VERIFY_DTLS, TRANSACTION_MAST "
                       "WHERE (VERIFIED_FLAG = 'N' OR VERIFIED_FLAG IS NULL)");
    // A final row of the same transaction: of the same vehicle, or of no other office's payment.
    const QString notFinal =
        QStringLiteral(
            " AND NOT EXISTS (SELECT 1 FROM VERIFY_DTLS DONE WHERE DONE.RCPT_NO = VERIFY_DTLS.RCPT_NO "
            "AND DONE.PUR_CD = VERIFY_DTLS.PUR_CD AND DONE.VERIFIED_FLAG IN ('Y', 'R') AND "
            "(DONE.REGN_NO = VERIFY_DTLS.REGN_NO OR NOT ") +
        ApprovalQueue::otherOfficeRowSql(QStringLiteral("DONE")) + QStringLiteral("))");
    // With both filters the placeholders are, in order, the receipt, the purpose list and the
    // section list, and the values must be bound in that order. The bound list stands left of LIKE
    // and the column builds the pattern: code 11 gives '%,11,%', which matches ",39,11,", while
    // code 1 gives '%,1,%' and does not. The lists therefore need a comma at both ends.
    EXPECT_EQ(ApprovalQueue::listTransactionsSql(db::SqlDialect::forKind(db::KindSqlServer), true, true),
              head +
                  QStringLiteral(" AND VERIFY_DTLS.RCPT_NO = ? AND ? LIKE '%,' + CONVERT(VarChar, "
                                 "VERIFY_DTLS.PUR_CD) + ',%'") +
                  notFinal +
                  QStringLiteral(" AND VERIFY_DTLS.PUR_CD = TRANSACTION_MAST.PUR_CD AND ? LIKE '%,' + "
                                 "CONVERT(VarChar, TRANSACTION_MAST.SUB_CODE) + ',%'"));
    // Without the filters only the section list is bound. Oracle joins strings with || and
    // converts the number with TO_CHAR, where SQL Server uses + and CONVERT.
    EXPECT_EQ(ApprovalQueue::listTransactionsSql(db::SqlDialect::forKind(db::KindOracle), false, false),
              head + notFinal +
                  QStringLiteral(" AND VERIFY_DTLS.PUR_CD = TRANSACTION_MAST.PUR_CD AND ? LIKE '%,' || "
                                 "TO_CHAR(TRANSACTION_MAST.SUB_CODE) || ',%'"));
}

TEST_F(ApprovalQueueTest, TheListKeepsToItsIndexOnceTheOfficeIsAnalysed)
{
    // An office of decided transactions and a few that wait: the planner's
    // statistics see only the average rows per flag, and the list must still
    // read the index of the rows it wants rather than the whole queue.
    addPurpose(39, "Transfer of Ownership", 0);
    // One transaction around the inserts spares a commit for each of the 3000 rows. It is
    // committed before ANALYZE so that the statistics count them.
    db::Transaction transaction(gCnn);
    for (int i = 0; i < 3000; ++i)
        addQueueRow(QStringLiteral("D%1").arg(i), QStringLiteral("V%1").arg(i), 39, "Y");
    // These share the vehicles V1 and V2 with decided rows, but not their receipts. A final row
    // hides another only when receipt and purpose agree too, so both still wait.
    addQueueRow("W1", "V1", 39);
    addQueueRow("N1", "V2", 39, "N");
    transaction.commit();
    gCnn.execute("ANALYZE");
    // The plan is taken from the same statement that the list runs, with the section list as its
    // only value. Sub-code 0 of purpose 39 is found in ",0,".
    const QString plan = planOf(ApprovalQueue::listTransactionsSql(gCnn.dialect(), false, false), {",0,"});
    EXPECT_TRUE(plan.contains("USING INDEX VERIFY_DTLS_UNDECIDED")) << plan.toStdString();
    EXPECT_EQ(receiptsListed(queue.ListTransactions(",0,", QString(), QString())),
              (QStringList{"N1/39", "W1/39"}));
    // The officer's list of one purpose seeks that purpose in the index.
    const QString listPlan = planOf(ApprovalList::pendingCasesSql(gCnn.dialect(), false, 1), {",0,", 39});
    // The "(PUR_CD=?)" in the plan shows a seek by purpose. A scan of the whole index would name
    // the index without that condition.
    EXPECT_TRUE(listPlan.contains("USING INDEX VERIFY_DTLS_UNDECIDED (PUR_CD=?)")) << listPlan.toStdString();
    EXPECT_EQ(receiptsListed(ApprovalList::pendingCases(",0,", ",39,", QString())),
              (QStringList{"N1/39", "W1/39"}));
}

// Of four fees only one matches in receipt, purpose and office. R1/20 differs in purpose, R2/55 in
// receipt, and the third near miss lies in the other offices' table, so a match on too few columns
// would show as a second used fee.
TEST_F(ApprovalQueueTest, FirstEntryUsesTheFeeAndQueuesTheTransaction)
{
    database->exec(QStringLiteral("INSERT INTO ACCOUNT (RECP_NO, PUR_CD, FLAG, A_REG_NO) VALUES ('R1', 55, "
                                  "NULL, 'KA01A0001'), ('R1', 20, NULL, 'KA01A0001'), ('R2', 55, NULL, "
                                  "'KA01A0001')"));
    // Another office's receipt of the same number is another fee.
    database->exec(QStringLiteral("INSERT INTO OTH_OFF_PAYMENT (OFF_RCPT_NO, PUR_CD, FLAG, VEH_NO) VALUES "
                                  "('R1', 55, NULL, 'KA01A0001')"));

    db::Transaction transaction(gCnn);
    // The caller opens and commits the transaction, so the used fee, the queue row and the stored
    // values are saved together or not at all. The last argument is true for a first entry, which
    // uses up the fee, and false for a correction.
    ApprovalQueue::storeEntry(QStringLiteral("R1"), QStringLiteral("KA01A0001"), 55, QStringLiteral("X#@#Y"),
                              gstrUserId, QStringLiteral("15-Jun-2024"), true);
    transaction.commit();

    EXPECT_EQ(
        database->scalar(QStringLiteral("SELECT FLAG FROM ACCOUNT WHERE RECP_NO='R1' AND PUR_CD=55")).toInt(),
        1);
    EXPECT_TRUE(database->scalar(QStringLiteral("SELECT FLAG FROM ACCOUNT WHERE RECP_NO='R1' AND PUR_CD=20"))
                    .isNull());
    EXPECT_TRUE(database->scalar(QStringLiteral("SELECT FLAG FROM ACCOUNT WHERE RECP_NO='R2'")).isNull());
    EXPECT_TRUE(database->scalar(QStringLiteral("SELECT FLAG FROM OTH_OFF_PAYMENT")).isNull());
    // A new entry waits with a null flag. The joined field values are kept apart from the queue
    // row, under the same receipt and purpose, and are read by getTempAproveDtl.
    db::Recordset rs = queue.getPendingTransaction(QStringLiteral("R1"), 55);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("REGN_NO")), QStringLiteral("KA01A0001"));
    EXPECT_TRUE(rs.field(QStringLiteral("VERIFIED_FLAG")).isNull());
    db::Recordset temp = queue.getTempAproveDtl(QStringLiteral("R1"), 55);
    EXPECT_EQ(temp.text(QStringLiteral("DESP")), QStringLiteral("X#@#Y"));
    EXPECT_EQ(temp.field(QStringLiteral("OP_DT")).toDate(), QDate(2024, 6, 15));
}

TEST_F(ApprovalQueueTest, ADisapprovedEntryIsDecidedAgainWithOrWithoutACorrection)
{
    addQueueRow(QStringLiteral("R1"), QStringLiteral("KA01A0001"), 55);
    addQueueRow(QStringLiteral("R2"), QStringLiteral("KA01A0002"), 55);
    // The fees their first entries used.
    database->exec(
        QStringLiteral("INSERT INTO ACCOUNT (RECP_NO, PUR_CD, FLAG, A_REG_NO) VALUES ('R1', 55, 1, "
                       "'KA01A0001'), ('R2', 55, 1, 'KA01A0002')"));
    // Notes the case as shown before each decision, then decides it. The vehicle follows from the
    // last character of the receipt: R2 gives KA01A0002, the number its queue row was added with.
    const auto decide = [this](const QString &receipt, const QString &flag, const QString &reason) {
        ApprovalQueue::noteShownCase(receipt, 55);
        return queue.updtTransVerifyDet(receipt, QStringLiteral("KA01A000") + receipt.right(1),
                                        QStringLiteral("55"), QStringLiteral("OFFICER"),
                                        QStringLiteral("15-Jun-2024"), flag, reason);
    };
    // Joins flag and reason with a bar, a null reading as empty text: "|WRONG CHASSIS" is waiting
    // with a reason, "Y|" approved without one. Despite its name getPendingTransaction also
    // returns decided rows, which lets the final state be read here.
    const auto flagAndReason = [this](const QString &receipt) {
        db::Recordset rs = queue.getPendingTransaction(receipt, 55);
        EXPECT_EQ(rs.recordCount(), 1);
        return rs.text(QStringLiteral("VERIFIED_FLAG")) + QLatin1Char('|') +
               rs.text(QStringLiteral("REASON_VERIFY"));
    };
    // Disapproved, a case still waits: it is decided again as it stands,
    // a second refusal replacing the first, and then approved.
    ASSERT_EQ(decide(QStringLiteral("R2"), QStringLiteral("N"), QStringLiteral("NO PHOTO")),
              QStringLiteral("success"));
    ASSERT_EQ(decide(QStringLiteral("R2"), QStringLiteral("N"), QStringLiteral("NO PHOTO, NO FORM")),
              QStringLiteral("success"));
    EXPECT_EQ(flagAndReason(QStringLiteral("R2")), QStringLiteral("N|NO PHOTO, NO FORM"));
    // The approval keeps no reason: neither the refusal nor one given with it.
    ASSERT_EQ(decide(QStringLiteral("R2"), QStringLiteral("Y"), QStringLiteral("PAPERS SEEN")),
              QStringLiteral("success"));
    EXPECT_EQ(flagAndReason(QStringLiteral("R2")), QStringLiteral("Y|"));
    // Approved, it is final.
    EXPECT_EQ(decide(QStringLiteral("R2"), QStringLiteral("N"), QStringLiteral("LATE")),
              QStringLiteral("Error: Receipt R2 is already decided (approved by OFFICER on 15-Jun-2024); "
                             "this decision was not saved."));
    // The refused decision changed neither the flag nor the reason.
    EXPECT_EQ(flagAndReason(QStringLiteral("R2")), QStringLiteral("Y|"));

    // Corrected by the clerk, it waits again, the refusal still shown with it.
    ASSERT_EQ(decide(QStringLiteral("R1"), QStringLiteral("N"), QStringLiteral("WRONG CHASSIS")),
              QStringLiteral("success"));
    // The fee was already used by the first entry, so the correction passes false. It replaces the
    // stored values and sets the flag back to null on the existing queue row.
    db::Transaction transaction(gCnn);
    ApprovalQueue::storeEntry(QStringLiteral("R1"), QStringLiteral("KA01A0001"), 55, QStringLiteral("NEW"),
                              gstrUserId, QStringLiteral("15-Jun-2024"), false);
    transaction.commit();
    EXPECT_EQ(flagAndReason(QStringLiteral("R1")), QStringLiteral("|WRONG CHASSIS"));
    EXPECT_EQ(queue.getTempAproveDtl(QStringLiteral("R1"), 55).text(QStringLiteral("DESP")),
              QStringLiteral("NEW"));
    // The approval does not keep the refusal the screen showed again.
    ASSERT_EQ(decide(QStringLiteral("R1"), QStringLiteral("Y"), QStringLiteral("WRONG CHASSIS ")),
              QStringLiteral("success"));
    EXPECT_EQ(flagAndReason(QStringLiteral("R1")), QStringLiteral("Y|"));
}

TEST_F(ApprovalQueueTest, DecisionWithoutAQueueRowIsRefused)
{
    // No row exists for this receipt and purpose. The refusal arrives as a returned text beginning
    // with "Error", not as an exception, so callers must look at the status.
    const QString status = queue.updtTransVerifyDet(QStringLiteral("KA01A0001"), QStringLiteral("KA01A0001"),
                                                    QStringLiteral("999"), QStringLiteral("OFFICER"),
                                                    QStringLiteral("15-Jun-2024"), QStringLiteral("N"), {});
    EXPECT_TRUE(status.startsWith(QStringLiteral("Error"))) << status.toStdString();
    // The purpose is passed as text, and one that is not a number, like "9x", is answered with an
    // error text too.
    EXPECT_TRUE(queue
                    .updtTransVerifyDet(QStringLiteral("R"), QStringLiteral("R"), QStringLiteral("9x"),
                                        QStringLiteral("O"), QStringLiteral("15-Jun-2024"),
                                        QStringLiteral("N"), {})
                    .startsWith(QStringLiteral("Error")));
}

// A backlog entry has no receipt, so the vehicle number stands in the receipt's place, under
// purpose 999. Here updateTempAprove is called without a transaction of the caller's and reports
// by a status text.
TEST_F(ApprovalQueueTest, BacklogEntrySavedAgainWaitsAfresh)
{
    ASSERT_EQ(queue.updateTempAprove(QStringLiteral("KA01A0001"), 999, QStringLiteral("V1"), gstrUserId,
                                     QStringLiteral("15-Jun-2024")),
              QStringLiteral("success"));
    ApprovalQueue::noteShownCase(QStringLiteral("KA01A0001"), 999);
    ASSERT_EQ(queue.updtTransVerifyDet(QStringLiteral("KA01A0001"), QStringLiteral("KA01A0001"),
                                       QStringLiteral("999"), QStringLiteral("OFFICER"),
                                       QStringLiteral("15-Jun-2024"), QStringLiteral("N"),
                                       QStringLiteral("INCOMPLETE")),
              QStringLiteral("success"));
    ASSERT_EQ(queue.updateTempAprove(QStringLiteral("KA01A0001"), 999, QStringLiteral("V2"), gstrUserId,
                                     QStringLiteral("15-Jun-2024")),
              QStringLiteral("success"));

    // Saving again reuses the queue row instead of adding a second one. Unlike a correction made
    // through storeEntry, it clears the reason of the refusal along with the flag.
    db::Recordset rs = queue.PendingTransaction(QString(), 999);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.text(QStringLiteral("REGN_NO")), QStringLiteral("KA01A0001"));
    EXPECT_TRUE(rs.field(QStringLiteral("VERIFIED_FLAG")).isNull());
    EXPECT_TRUE(rs.field(QStringLiteral("REASON_VERIFY")).isNull());
    EXPECT_EQ(queue.getTempAproveDtl(QStringLiteral("KA01A0001"), 999).text(QStringLiteral("DESP")),
              QStringLiteral("V2"));
}

// Rows are found by vehicle number with purpose 0, or by purpose with an empty number. N counts as
// waiting, so the vehicle yields R1 and R2 but not the approved R3; purpose 39 yields R1 and R5
// but not R4, whose R is final.
TEST_F(ApprovalQueueTest, PendingTransactionByNumberOrByPurpose)
{
    addQueueRow(QStringLiteral("R1"), QStringLiteral("KA01A0001"), 39);
    addQueueRow(QStringLiteral("R2"), QStringLiteral("KA01A0001"), 54, QStringLiteral("N"));
    addQueueRow(QStringLiteral("R3"), QStringLiteral("KA01A0001"), 49, QStringLiteral("Y"));
    addQueueRow(QStringLiteral("R4"), QStringLiteral("KA01A0002"), 39, QStringLiteral("R"));
    addQueueRow(QStringLiteral("R5"), QStringLiteral("KA01A0003"), 39);

    EXPECT_EQ(receiptsListed(queue.PendingTransaction(QStringLiteral("KA01A0001"), 0)),
              (QStringList{QStringLiteral("R1/39"), QStringLiteral("R2/54")}));
    EXPECT_EQ(receiptsListed(queue.PendingTransaction(QString(), 39)),
              (QStringList{QStringLiteral("R1/39"), QStringLiteral("R5/39")}));
}

TEST_F(ApprovalQueueTest, ApprovalListFiltersBySectionPurposeAndReceipt)
{
    addPurpose(39, QStringLiteral("TRANSFER"), 1);
    addPurpose(11, QStringLiteral("FITNESS"), 2);
    addPurpose(88, QStringLiteral("SMART CARD"), 5);
    addQueueRow(QStringLiteral("R1"), QStringLiteral("KA01A0001"), 39);
    addQueueRow(QStringLiteral("R2"), QStringLiteral("KA01A0002"), 11, QStringLiteral("N"));
    addQueueRow(QStringLiteral("R3"), QStringLiteral("KA01A0003"), 88);
    addQueueRow(QStringLiteral("R4"), QStringLiteral("KA01A0004"), 39, QStringLiteral("Y"));
    // Sub-code 5 is not among these sections, so R3 stays out of the lists below although it is
    // undecided. R4 is in a listed section but already approved.
    const QString section = QStringLiteral(",0,1,2,");

    EXPECT_EQ(receiptsListed(queue.ListTransactions(section, {}, {})),
              (QStringList{QStringLiteral("R1/39"), QStringLiteral("R2/11")}));
    // The purpose list narrows the sections further, and leaving it empty, as above, sets no
    // limit.
    EXPECT_EQ(receiptsListed(queue.ListTransactions(section, QStringLiteral(",11,"), {})),
              (QStringList{QStringLiteral("R2/11")}));
    EXPECT_EQ(
        receiptsListed(queue.ListTransactions(section, QStringLiteral(",39,11,"), QStringLiteral("R1"))),
        (QStringList{QStringLiteral("R1/39")}));
    // An empty section list is no wildcard: it gives no rows, whereas empty purposes or an empty
    // receipt merely drop their condition.
    EXPECT_TRUE(receiptsListed(queue.ListTransactions({}, {}, {})).isEmpty());
    db::Recordset rs = queue.ListTransactions(section, QStringLiteral(",11,"), {});
    EXPECT_EQ(rs.text(QStringLiteral("A_DESC")), QStringLiteral("FITNESS"));
}

// Only rows of purpose 19 are returned, so R1/39 is left out, and a decided row such as R1/19 is
// still found. When receipt and number are both given they must belong to the same row: R2 with
// P0000001 finds nothing. With neither given the answer is empty, not the whole queue.
TEST_F(ApprovalQueueTest, NewRegistrationRowsByReceiptOrNumber)
{
    addQueueRow(QStringLiteral("R1"), QStringLiteral("P0000001"), 19, QStringLiteral("Y"));
    addQueueRow(QStringLiteral("R1"), QStringLiteral("P0000001"), 39);
    addQueueRow(QStringLiteral("R2"), QStringLiteral("P0000002"), 19);
    EXPECT_EQ(receiptsListed(queue.getNewOwnerVeriFyDtls({}, QStringLiteral("P0000001"))),
              (QStringList{QStringLiteral("R1/19")}));
    EXPECT_EQ(receiptsListed(queue.getNewOwnerVeriFyDtls(QStringLiteral("R2"), {})),
              (QStringList{QStringLiteral("R2/19")}));
    EXPECT_TRUE(receiptsListed(queue.getNewOwnerVeriFyDtls(QStringLiteral("R2"), QStringLiteral("P0000001")))
                    .isEmpty());
    EXPECT_TRUE(receiptsListed(queue.getNewOwnerVeriFyDtls({}, {})).isEmpty());
}

// The row is found by menu item and user together, so READER's other item does not appear beside
// it. Its PUR_CD is a comma-separated list to be read with hasPurpose. A user without a row gets
// an empty recordset.
TEST_F(ApprovalQueueTest, PermissionRowOfAMenuItem)
{
    database->exec(QStringLiteral("INSERT INTO USR_PERMISSIONS (USER_ID, INTERNAL_NAME, PUR_CD) VALUES "
                                  "('READER', 'mnuGrntAprov', '29,72'), ('READER', 'mnuDupRC', '29')"));
    db::Recordset rs = queue.getPurCdForTransaction(QStringLiteral("mnuGrntAprov"), QStringLiteral("READER"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_TRUE(ApprovalQueue::hasPurpose(rs.text(QStringLiteral("PUR_CD")), 72));
    EXPECT_TRUE(
        queue.getPurCdForTransaction(QStringLiteral("mnuGrntAprov"), QStringLiteral("CLERK")).isEmpty());
}

} // namespace
