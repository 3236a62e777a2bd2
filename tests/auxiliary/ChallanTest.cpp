/*
 * Records challans through clsChallan, reads them back and disposes of them, then counts rows in
 * the live and history tables to see what was written or moved. SetUp signs in OFFICER1 and fills
 * the code tables that the lookups read. Each test starts from the challan and disposal of
 * auxrecords and alters a few fields. A challan has to be recorded before it can be disposed of,
 * and the counts are totals over whole tables, so they depend on every earlier step of the same
 * test.
 */
#include "AuxiliaryRecords.h"
#include "TestDatabase.h"
#include "common/globals.h"

namespace {

using auxrecords::challan;
using auxrecords::disposal;

class ChallanTest : public DatabaseTest
{
protected:
    // The base SetUp must run first, because the inserts below need its database. The user name
    // given here is the one the tests later look for in DEAL_CD and DISPOS_BY.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TestDatabase::actAs("OFFICER1", "mnuBlackList");
        database->exec("INSERT INTO STATE_CD (CODE, STATE) VALUES ('KA', 'Karnataka')");
        database->exec("INSERT INTO CHALLAN_OFFICER (CODE, ODESC) VALUES (7, 'Inspector Rao')");
        // The NULL magistrate is deliberate: getCourtFullName(3) must still answer, with nothing
        // after its last separator.
        database->exec(
            "INSERT INTO COURT_MASTER (COURT_CD, COURT_NAME, MAGISTRATE) VALUES (3, 'City Court', NULL)");
        // Offence 184 has its sub-code in a column of its own, while a challan books the two
        // joined as "184A". getOffences has to match both forms.
        database->exec("INSERT INTO OFFENCES (OFFENCE_CD, SUB_CODE, DSC) VALUES ('177', NULL, 'General'), "
                       "('184', 'A', 'Dangerous driving')");
        database->exec("INSERT INTO DOC_CD (CODE, DSC) VALUES (1, 'Driving licence'), (2, 'Certificate')");
    }

    // Table and condition are pasted into the SQL as they stand, so pass literals only. The
    // default condition is true for every row and so counts the whole table.
    qint64 count(const QString &table, const QString &where = "1 = 1")
    {
        return database->scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where).toLongLong();
    }

    clsChallan cls;
};

TEST_F(ChallanTest, AChallanIsRecordedWithWhatItBooksAndTheLoggedInUser)
{
    ASSERT_EQ(cls.updateChallan(challan()), "success");
    // The flag is stored in the case it was given, 'y', and the hearing date and CONT_TRANS stay
    // NULL when they are not filled in.
    EXPECT_EQ(count("CHALLAN", "CHAL_BOOK_NO = 'B1' AND DEAL_CD = 'OFFICER1' AND DO_IMP = 'y' "
                               "AND DATE_HEAR IS NULL AND CONT_TRANS IS NULL"),
              1);
    // Offences and documents up to the first empty entry.
    EXPECT_EQ(count("VEH_OFFENCE"), 2);
    // Four documents are listed, but the third has no number and ends the list, so the fourth is
    // not stored.
    EXPECT_EQ(count("DOC_IMPND"), 2);
    EXPECT_EQ(count("DOC_IMPND", "DOC_NO = 2 AND VALIDITY IS NULL"), 1);
    EXPECT_EQ(count("VEH_IMPND"), 1);
    // The fee is booked before it is paid: the total of 500 (300 + 150 + 50) is there, the receipt
    // number and date are not.
    EXPECT_EQ(count("VEH_CMPND_FEE", "RCPT_NO IS NULL AND RCPT_DT IS NULL AND TOTAL_AMT = 500"), 1);

    EXPECT_EQ(cls.chkChallanNo("501"), 1);
    EXPECT_EQ(cls.chkChallanNo("502"), 0);
    // Were this text run as part of the condition, 1=1 would match the recorded challan and the
    // answer would be 1.
    EXPECT_EQ(cls.chkChallanNo("501 OR 1=1"), 0);

    // A code booked with its sub-code is listed with its offence.
    db::Recordset offences = cls.getOffences("KA01AB1234", 501, "D");
    QStringList listed;
    for (; !offences.eof(); offences.moveNext())
        listed << offences.text("OFFENCE_CD");
    // Sorted so that the check does not depend on the order in which the rows are returned.
    listed.sort();
    EXPECT_EQ(listed, QStringList({"177", "184A"}));

    // The answer is authority, comma, validity. Without a validity the comma remains, and a
    // document that was not booked gives an empty text.
    EXPECT_EQ(cls.getDocOtherDetails("KA01AB1234", 501, 1), "RTO Bangalore,01-Jan-2030");
    EXPECT_EQ(cls.getDocOtherDetails("KA01AB1234", 501, 2), "RTO Mysore,");
    EXPECT_EQ(cls.getDocOtherDetails("KA01AB1234", 501, 9), "");
    EXPECT_EQ(cls.getAllChallans("KA01AB1234").recordCount(), 1);
}

TEST_F(ChallanTest, OnlyFlagsOfYesWriteTheirRowsAndAFailureKeepsNothing)
{
    clsChallan::Challan c = challan();
    c.strDocImpd = "N";
    c.strVehImpd = "n";
    c.strCmpCase = "";
    c.strOffences = {};
    ASSERT_EQ(cls.updateChallan(c), "success");
    EXPECT_EQ(count("DOC_IMPND") + count("VEH_IMPND") + count("VEH_CMPND_FEE") + count("VEH_OFFENCE"), 0);
    EXPECT_EQ(count("CHALLAN"), 1);

    // A fresh book number keeps these two attempts from being refused as duplicates, so only the
    // impossible date, and then the document number X1, can fail them.
    c = challan("B2");
    c.strChallanDt = "31-Feb-2024";
    EXPECT_NE(cls.updateChallan(c), "success");
    c = challan("B2");
    c.strDocList = {{"X1", "", ""}};
    EXPECT_NE(cls.updateChallan(c), "success");
    // The one challan is the first, which had no offences. Any row in VEH_OFFENCE would therefore
    // be a leftover of a failed attempt, whose challan carries two.
    EXPECT_EQ(count("CHALLAN"), 1);
    EXPECT_EQ(count("VEH_OFFENCE"), 0);
}

TEST_F(ChallanTest, FullNamesOrWrongCode)
{
    EXPECT_EQ(cls.getStateFullName("KA"), "KA: Karnataka");
    EXPECT_EQ(cls.getOfficerFullName(7), "7: Inspector Rao");
    // The magistrate is NULL, so the text ends in a colon and a blank.
    EXPECT_EQ(cls.getCourtFullName(3), "3: City Court: ");
    EXPECT_EQ(cls.getStateFullName("ZZ"), "Wrong Code");
    EXPECT_EQ(cls.getOfficerFullName(8), "Wrong Code");
}

TEST_F(ChallanTest, ADisposalKeepsTheChallanWhileSomethingStaysImpounded)
{
    ASSERT_EQ(cls.updateChallan(challan()), "success");
    // The Impnd flags tell what is held, the Rel flags what is given back. Here both are held and
    // only the vehicle is released, so the documents keep the challan open.
    clsChallan::Disposal d = disposal();
    d.blnDocImpnd = true;
    d.blnVehImpnd = true;
    d.blnRelVehicle = true;
    d.blnContTrans = true;
    ASSERT_EQ(cls.DisposeChallan(d), "success");
    EXPECT_EQ(count("CHALLAN", "VEH_IMPD = 'N' AND DO_IMP = 'y' AND CONT_TRANS = 'Y'"), 1);
    // The offences go to history at this first disposal, although the challan itself stays.
    EXPECT_EQ(count("VEH_IMPND") + count("VEH_OFFENCE"), 0);
    EXPECT_EQ(count("VEH_IMPND_HIST"), 1);
    EXPECT_EQ(count("VEH_OFFENCE_HIST"), 2);
    EXPECT_EQ(count("DOC_IMPND"), 2);
    EXPECT_EQ(count("CHALLAN_HIST"), 0);

    // Releasing the documents closes it: the history copy keeps NULLs as NULLs.
    d.blnVehImpnd = false;
    d.blnRelVehicle = false;
    d.blnRelDocs = true;
    d.blnContTrans = false;
    ASSERT_EQ(cls.DisposeChallan(d), "success");
    EXPECT_EQ(count("CHALLAN"), 0);
    EXPECT_EQ(count("DOC_IMPND_HIST"), 2);
    // The earlier disposal had set CONT_TRANS to 'Y'. This one comes without blnContTrans, and the
    // closed challan holds NULL there.
    EXPECT_EQ(count("CHALLAN_HIST",
                    "DISPOS_BY = 'OFFICER1' AND DISPOS_DT = '2024-06-15' AND DATE_HEAR IS NULL "
                    "AND COURT_DECISION IS NULL AND DECISION_DT IS NULL AND CONT_TRANS IS NULL"),
              1);
    // The compounding fee has no part in the move and stays in its table after the challan is
    // closed.
    EXPECT_EQ(count("VEH_CMPND_FEE"), 1);
}

TEST_F(ChallanTest, ADisposalActsOnItsOwnBookOnly)
{
    // Two books with the same number, vehicle and accused category, each with
    // its offences and documents; B2's vehicle impounded too.
    ASSERT_EQ(cls.updateChallan(challan("B1")), "success");
    // With number, vehicle and category equal, the book is all that tells the two challans apart.
    // The different offence and authority make B2's rows recognisable in history.
    clsChallan::Challan other = challan("B2");
    other.strOffences = {"184A", ""};
    other.strDocList = {{"2", "", "RTO Hubli"}};
    ASSERT_EQ(cls.updateChallan(other), "success");
    EXPECT_EQ(cls.updateChallan(challan("B1")),
              QStringLiteral("Challan 501 of vehicle KA01AB1234 (D) is already recorded in book B1."))
        << "a second challan of that number in the same book";
    EXPECT_EQ(count("CHALLAN"), 2);

    // A book that holds no such challan changes nothing.
    EXPECT_NE(cls.DisposeChallan(disposal("B9")), "success");
    // Two offences of B1 and one of B2.
    EXPECT_EQ(count("VEH_OFFENCE"), 3);
    EXPECT_EQ(count("CHALLAN"), 2);

    clsChallan::Disposal d = disposal("B2");
    d.strCourtDecision = "Fined";
    d.strDecisionDt = "19-Jun-2024";
    d.blnDocImpnd = true;
    d.blnVehImpnd = true;
    d.blnRelDocs = true;
    d.blnRelVehicle = true;
    ASSERT_EQ(cls.DisposeChallan(d), "success");
    EXPECT_EQ(count("CHALLAN", "CHAL_BOOK_NO = 'B2'"), 0);
    EXPECT_EQ(count("CHALLAN_HIST", "COURT_DECISION = 'Fined' AND DECISION_DT = '2024-06-19'"), 1);
    // B2's rows went to history; B1's challan keeps every row it claims.
    EXPECT_EQ(count("VEH_OFFENCE_HIST", "CHAL_BOOK_NO = 'B2'"), 1);
    EXPECT_EQ(count("DOC_IMPND_HIST", "CHAL_BOOK_NO = 'B2' AND ISS_AUTH = 'RTO Hubli'"), 1);
    EXPECT_EQ(count("VEH_IMPND_HIST", "CHAL_BOOK_NO = 'B2'"), 1);
    // Taken over all books, the three tables hold just B2's one row each, so nothing of B1 was
    // moved along.
    EXPECT_EQ(count("VEH_OFFENCE_HIST") + count("DOC_IMPND_HIST") + count("VEH_IMPND_HIST"), 3);
    EXPECT_EQ(count("CHALLAN", "CHAL_BOOK_NO = 'B1' AND DO_IMP = 'y' AND VEH_IMPD = 'Y'"), 1);
    EXPECT_EQ(count("VEH_OFFENCE", "CHAL_BOOK_NO = 'B1'"), 2);
    EXPECT_EQ(count("DOC_IMPND", "CHAL_BOOK_NO = 'B1'"), 2);
    EXPECT_EQ(count("VEH_IMPND", "CHAL_BOOK_NO = 'B1'"), 1);
    // Two offences, two documents and one vehicle, all of B1, as the three counts above show.
    EXPECT_EQ(count("VEH_OFFENCE") + count("DOC_IMPND") + count("VEH_IMPND"), 5);

    // A row stored before the rows carried their book goes with the only
    // challan left of its number, vehicle and category.
    database->exec("INSERT INTO VEH_OFFENCE (VEH_NO, CHAL_NO, OFFENCE_CD, ACCTG) VALUES ('KA01AB1234', 501, "
                   "'177', 'D')");
    d = disposal("B1");
    d.blnDocImpnd = true;
    d.blnVehImpnd = true;
    d.blnRelDocs = true;
    d.blnRelVehicle = true;
    ASSERT_EQ(cls.DisposeChallan(d), "success");
    EXPECT_EQ(count("CHALLAN") + count("VEH_OFFENCE") + count("DOC_IMPND") + count("VEH_IMPND"), 0);
    // The old row is moved with its book still NULL; it is not given the book of the challan it
    // went with.
    EXPECT_EQ(count("VEH_OFFENCE_HIST", "CHAL_BOOK_NO IS NULL"), 1);
}

} // namespace
