// The buffer, the tax-only particulars and the exemption writers.
#include "LedgerFixture.h"

class BufferTest : public LedgerTest
{
protected:
    QList<qint64> numbers(const QString &user)
    {
        QList<qint64> out;
        for (db::Recordset rs = slab.GetTmpTaxDetail(user); !rs.eof(); rs.moveNext())
            out << rs.field("SRNO").toLongLong();
        return out;
    }
    QStringList texts(const QString &user)
    {
        QStringList out;
        for (db::Recordset rs = slab.GetTmpTaxDetail(user); !rs.eof(); rs.moveNext())
            out << rs.text("TAX_STRING");
        return out;
    }
};

TEST_F(BufferTest, DeletingAnEntryRenumbersTheLaterOnesOfThatCashierOnly)
{
    struct Case
    {
        QList<int> entries;
        int deleted;
        QStringList left;
    };
    const QList<Case> cases{
        {{1, 2, 3, 4}, 2, {"e1", "e3", "e4"}},
        {{1, 2, 3}, 3, {"e1", "e2"}},
        {{1, 3, 4}, 2, {"e1", "e3", "e4"}}, // a number not in the buffer still closes the gap
    };
    for (const Case &c : cases) {
        database->exec("DELETE FROM RD_TAX_TMP");
        for (int n : c.entries) {
            ASSERT_EQ(keepWaiting(n, QStringLiteral("e%1").arg(n), "CASH1", {}, "D>?<1"), 1);
            ASSERT_EQ(keepWaiting(n, QStringLiteral("o%1").arg(n), "CASH2"), 1);
        }
        EXPECT_EQ(slab.DeleteTmpRoadTax(c.deleted, "CASH1"), 1);
        EXPECT_EQ(texts("CASH1"), c.left);
        QList<qint64> expected;
        for (qsizetype i = 1; i <= c.left.size(); ++i)
            expected << i;
        EXPECT_EQ(numbers("CASH1"), expected);
        EXPECT_EQ(numbers("CASH2").size(), c.entries.size());
    }
    EXPECT_EQ(keepWaiting(1, "dup", "CASH2"), -1);
    EXPECT_TRUE(slab.GetTmpTaxDetail("NOBODY").eof());
}

// The waiting lines are the logged-in cashier's: another cashier's id, his
// own in another spelling, or none keep nothing, and no cashier removes
// another's lines.
TEST_F(BufferTest, ACashierKeepsAndRemovesOnlyHisOwnWaitingLines)
{
    ASSERT_EQ(keepWaiting(1, "theirs", "CASH2", "KA01X1"), 1);
    TestDatabase::actAs("CASH1", "mnuTaxCalc");
    const QString before = TestDatabase::everyRow();
    for (const char *named : {"CASH2", "cash1", "CASH1 ", ""})
        EXPECT_EQ(slab.UpdateTmpRoadTax(1, "mine", "", "", "", named, "KA01X2"), -1) << named;
    EXPECT_EQ(slab.DeleteTmpRoadTax(1, "CASH2", "KA01X1"), -1);
    EXPECT_EQ(slab.DeleteTmpRoadTax(1, "CASH2"), -1);
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    ASSERT_EQ(slab.UpdateTmpRoadTax(1, "mine", "", "", "", "CASH1", "KA01X2"), 1);
    EXPECT_EQ(slab.DeleteTmpRoadTax(1, "CASH1", "KA01X2"), 1);
    EXPECT_EQ(texts("CASH2"), QStringList{"theirs"});
    EXPECT_TRUE(texts("CASH1").isEmpty());
}

TEST_F(LedgerTest, TaxOnlyParticularsAreStoredUpdatedAndLookedUp)
{
    TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {7});
    TaxOwnerDetail d;
    d.strVehNo = "MH12X1";
    d.strChasiNo = "CH9";
    d.strRegDate = "not a date";
    d.strOName = " RAVI ";
    d.longVhClass = 7;
    d.intSeatCap = 40000; // wider than 16 bits
    d.longSaleAmt = 5000000000;
    d.strTaxMode = "Y";
    EXPECT_EQ(slab.InsertTaxOwnerDetail(d), 1);
    db::Recordset row = slab.getTaxOwnerDetail("MH12X1");
    EXPECT_EQ(row.text("O_NAME"), " RAVI ");
    EXPECT_TRUE(row.field("REGN_DT").isNull());
    EXPECT_EQ(row.field("SEAT_CAP").toLongLong(), 40000);
    EXPECT_EQ(row.field("SALE_AMT").toLongLong(), 5000000000);
    EXPECT_EQ(slab.InsertTaxOwnerDetail(d), -1);
    EXPECT_EQ(slab.UpdateTaxOwnerDetail(d), 1);
    EXPECT_EQ(slab.getTaxOwnerDetail("MH12X1").text("O_NAME"), "RAVI");
    d.strVehNo = "NONE";
    EXPECT_EQ(slab.UpdateTaxOwnerDetail(d), -1);

    d.strVehNo = "KA01R1";
    EXPECT_EQ(slab.InsertOwnerDetail(d), 1);
    EXPECT_EQ(slab.CheckDupChassisNo("  CH9 "), "KA01R1");
    EXPECT_EQ(slab.CheckDupChassisNo("CH0"), "");
    database->exec("ALTER TABLE OWNER RENAME TO OWNER_AWAY");
    EXPECT_TRUE(slab.CheckDupChassisNo("CH9").startsWith("Error: "));
}

TEST_F(LedgerTest, PermitTypesCoverTheCategorysWholeClassRange)
{
    database->exec("INSERT INTO PMT_MAST (PCODE, PDESC, LVH_CLASS, UVH_CLASS) VALUES (1, 'ALL', 1, 999), "
                   "(2, 'CARS', 1, 50), (3, 'HALF', 1, 25), (4, 'SPECIAL', 201, 300)");
    const auto codes = [&](const QString &category) {
        QList<qint64> out;
        for (db::Recordset rs = slab.getPermit(category); !rs.eof(); rs.moveNext())
            out << rs.field("PCODE").toLongLong();
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(codes("PV"), (QList<qint64>{1, 2}));
    EXPECT_EQ(codes("SP"), (QList<qint64>{4}));
    EXPECT_EQ(codes("pv"), (QList<qint64>{1, 2, 3, 4}));
}

TEST_F(LedgerTest, PermitDetailsAreTheVehiclesPassengerPermits)
{
    database->exec(
        "INSERT INTO PERMIT (PMT_NO, P_REG_NO, TYPE, ROUT_LENGTH, NUMBER_OF_TRIPS, SERVICE_TYPE, "
        "DOMAIN_CODE) VALUES ('PST/2', 'KA01B7', 101, 120, 4, 'O', NULL), "
        "('PST/1', 'KA01B7', 102, NULL, NULL, 'E', 2), ('PST/3', 'KA01B8', 101, 80, 2, 'O', NULL)");
    database->exec("INSERT INTO GOODS_PERMIT (PMT_NO, P_REG_NO, TYPE) VALUES ('GP/1', 'KA01B7', 112)");
    db::Recordset rs = slab.GetPermitDetails("KA01B7");
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.text("PMT_NO"), "PST/1");
    EXPECT_EQ(rs.field("DOMAIN_CODE").toInt(), 2);
    EXPECT_TRUE(slab.GetPermitDetails("KA01B9").eof());
}

// An exemption is a period with a first day and a last day not before it; a
// refusal says why, so that its screen can.
TEST_F(LedgerTest, AnExemptionEndingBeforeItBeginsIsRefusedWithItsReason)
{
    struct Case
    {
        const char *from, *to, *why;
    };
    for (const Case &c : {
             Case{"31-Dec-2030", "01-Jan-2020",
                  "The end of the exemption (01-Jan-2020) is before the start of the exemption "
                  "(31-Dec-2030); nothing was saved."},
             Case{"32-Apr-2024", "",
                  "The start of the exemption \"32-Apr-2024\" is not a date; nothing was saved."},
             Case{"", "31-Mar-2025", "The start of the exemption \"\" is not a date; nothing was saved."},
             Case{"01-Apr-2024", "31-Feb-2025",
                  "The end of the exemption \"31-Feb-2025\" is not a date; nothing was saved."},
         }) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        QString refusal;
        EXPECT_EQ(slab.insertTaxExemp("A", c.from, c.to, "RTO", "P1", "20-Mar-2024", "", gstrUserId,
                                      "25-Mar-2024", &refusal),
                  -1);
        EXPECT_EQ(refusal, c.why);
    }
    EXPECT_EQ(rows("TAX_EXEM"), 0);
    // A single day is a period.
    EXPECT_EQ(slab.insertTaxExemp("A", "01-Apr-2024", "01-Apr-2024", "RTO", "P1", "20-Mar-2024", "",
                                  gstrUserId, "25-Mar-2024"),
              1);
}

TEST_F(LedgerTest, AnExemptionIsEnteredClearedOnceAndThenNoLongerOpen)
{
    EXPECT_EQ(slab.insertTaxExemp("A", "01-Apr-2024", "31-Mar-2025", "RTO", "P1", "20-Mar-2024", "Flood",
                                  gstrUserId, "25-Mar-2024"),
              1);
    db::Recordset open = slab.GetExemNotClrd("A");
    ASSERT_EQ(open.recordCount(), 1);
    // Entered on the server's day, not on the day of entry its caller names.
    EXPECT_EQ(open.field("OP_DT").toDate(), TestDatabase::defaultNow().date());
    EXPECT_EQ(slab.insertTaxExemp("B", "32-Apr-2024", "", "", "", "", "", gstrUserId, ""), -1);
    EXPECT_EQ(slab.updateTaxExemp("A", "01-Apr-2024", "30-Sep-2024", "10-Jun-2024", "DTC", "", gstrUserId),
              -1);
    // Cleared by the logged-in user, on a day that has come.
    EXPECT_EQ(
        slab.updateTaxExemp("A", "01-Apr-2024", "30-Sep-2024", "10-Jun-2024", "DTC", "14-Jun-2024", "CLERK2"),
        -1);
    EXPECT_EQ(slab.updateTaxExemp("A", "01-Apr-2024", "30-Sep-2024", "10-Jun-2024", "DTC", "16-Jun-2024",
                                  gstrUserId),
              -1);
    EXPECT_EQ(slab.updateTaxExemp("A", "01-Apr-2024", "30-Sep-2024", "10-Jun-2024", "DTC", "14-Jun-2024",
                                  gstrUserId),
              1);
    EXPECT_TRUE(slab.GetExemNotClrd("A").eof());
    EXPECT_EQ(rows("TAX_EXEM", "EXEM_TO = '2024-09-30' AND C_DEAL_CD = ?", {gstrUserId}), 1);
    // Nothing open any more: the clearance is refused, not reported as saved.
    EXPECT_EQ(slab.updateTaxExemp("A", "01-Apr-2024", "30-Sep-2024", "10-Jun-2024", "DTC", "14-Jun-2024",
                                  gstrUserId),
              -1);
}

// One open exemption a vehicle: the writer refuses a second while the first
// is not cleared. An office of an earlier release may hold two open ones;
// clearing one takes that one alone, named by its first day, and the other
// keeps its own end.
TEST_F(LedgerTest, AClearanceTakesTheExemptionItNamesAndTheWriterRefusesASecondOpenOne)
{
    ASSERT_EQ(slab.insertTaxExemp("A", "01-Apr-2024", "", "RTO", "P1", "20-Mar-2024", "", gstrUserId, ""), 1);
    QString refusal;
    EXPECT_EQ(slab.insertTaxExemp("A", "01-Jul-2024", "30-Sep-2024", "RTO", "P2", "20-Jun-2024", "",
                                  gstrUserId, "", &refusal),
              -1);
    EXPECT_EQ(refusal, "Tax already exempted for this vehicle is not cleared so far");
    EXPECT_EQ(rows("TAX_EXEM", "REGN_NO = 'A'"), 1);
    // Another vehicle's exemption is its own.
    EXPECT_EQ(slab.insertTaxExemp("B", "01-Jul-2024", "", "RTO", "P3", "20-Jun-2024", "", gstrUserId, ""), 1);

    // The bounded exemption of April to June left open beside the open one,
    // as an earlier release stored them.
    database->exec(
        "INSERT INTO TAX_EXEM (STATE_CD, RTO_CD, REGN_NO, EXEM_FR, EXEM_TO, EXEM_BY, DEAL_CD, OP_DT) "
        "VALUES ('KA', 1, 'C', '2024-04-01', '2024-06-30', 'RTO', 'OLD', '2024-03-25'), "
        "('KA', 1, 'C', '2024-07-01', NULL, 'RTO', 'OLD', '2024-06-25')");
    EXPECT_EQ(slab.updateTaxExemp("C", "01-Jul-2024", "31-Jan-2025", "10-Jun-2024", "DTC", "14-Jun-2024",
                                  gstrUserId),
              1);
    EXPECT_EQ(rows("TAX_EXEM", "REGN_NO = 'C' AND EXEM_FR = '2024-04-01' AND EXEM_TO = '2024-06-30' AND "
                               "CLEAR_DT IS NULL"),
              1);
    EXPECT_EQ(rows("TAX_EXEM", "REGN_NO = 'C' AND EXEM_FR = '2024-07-01' AND EXEM_TO = '2025-01-31' AND "
                               "CLEAR_DT = '2024-06-14'"),
              1);
    // The exemption named must be open: cleared already, or none from that day, changes nothing.
    EXPECT_EQ(slab.updateTaxExemp("C", "01-Jul-2024", "31-Jan-2025", "10-Jun-2024", "DTC", "14-Jun-2024",
                                  gstrUserId),
              -1);
    EXPECT_EQ(slab.updateTaxExemp("C", "02-Apr-2024", "30-Jun-2024", "10-Jun-2024", "DTC", "14-Jun-2024",
                                  gstrUserId),
              -1);
    EXPECT_EQ(rows("TAX_EXEM", "REGN_NO = 'B' AND CLEAR_DT IS NULL AND EXEM_TO IS NULL"), 1);
}
