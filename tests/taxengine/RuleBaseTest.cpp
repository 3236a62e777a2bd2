// The slab rule base, the class parameters and the tax parameters against a
// real office database.
#include "TaxFixture.h"

#include "taxengine/clsPenalty.h"

using namespace taxfixture;

namespace {

// Each test starts with a rule base holding only what it inserts itself, writes through the slab
// object, and reads back through that object or by plain SQL.
class RuleBaseTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        TestDatabase::actAsTaxOfficer("ADMIN");
        // The right is needed by the last test, which writes parameters 6666 and 9999 through
        // UpdateTaxParameter.
        TestDatabase::grant("ADMIN", "mnuDayBegin"); // the holidays and the day are the day begin's
    }
    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params).toLongLong();
    }
    ClsTaxSlab slab;
};

// Fills only the key and TAX_ON. The tests give each row its own taxOn as a mark, so that a row
// can still be recognised after a delete has renumbered it. The type keeps its leading space,
// because " 1" and "1" are different keys.
TaxSlabAddRecord addSlab(int slabCode, int addCode, int taxOn)
{
    TaxSlabAddRecord a;
    a.strVchType = QStringLiteral(" 1");
    a.intSlab_Code = slabCode;
    a.intAdd_Code = addCode;
    a.intTax_On = taxOn;
    return a;
}

} // namespace

// Deleting a slab in the middle must move the higher ones down together with their additional
// slabs and age bands; otherwise those rows would belong to the wrong slab or to none.
TEST_F(RuleBaseTest, SlabCodesStayDenseAcrossDeletes)
{
    EXPECT_EQ(slab.GetSlabNo(QStringLiteral(" 1")), 1);
    for (int code = 1; code <= 3; ++code) {
        // Every row carries its slab's number: slab 3 has flat rate 300, TAX_ON 3 and age amount
        // 3. After the delete these values show which slab's rows now stand under code 2.
        insertSlab(flatSlab(code, 7, "Y", 100 * code));
        TaxSlabAddRecord sub = addSlab(code, 1, code);
        ASSERT_EQ(slab.InsertAddTaxSlab(sub), "success");
        database->exec(
            QStringLiteral("INSERT INTO TAX_SLAB_AGE (VCH_TYPE, SLAB_CODE, AGE_FROM, AGE_TO, AMT_TYPE, "
                           "AMOUNT) VALUES (' 1', ?, 0, 99, '%', ?)"),
            {code, code});
    }
    EXPECT_EQ(slab.GetSlabNo(QStringLiteral(" 1")), 4);
    EXPECT_EQ(slab.GetSlabNo(QStringLiteral("1")), 1); // " 1" and "1" are different types

    ASSERT_EQ(slab.DeleteTaxSlab(QStringLiteral(" 1"), 2), 1);
    EXPECT_EQ(slab.GetSlabNo(QStringLiteral(" 1")), 3);
    db::Recordset moved = slab.getTaxSlab(QStringLiteral(" 1"), 2);
    ASSERT_FALSE(moved.eof());
    EXPECT_EQ(moved.field(QStringLiteral("FLAT_RATE")).toDouble(), 300); // the old slab 3
    // The last argument 0 asks for all additional slabs of the slab, not for one numbered 0.
    EXPECT_EQ(slab.getAddTaxSlab(QStringLiteral(" 1"), 2, 0).field(QStringLiteral("TAX_ON")).toInt(), 3);
    EXPECT_EQ(slab.GetTaxSlabAge(QStringLiteral(" 1"), 2).field(QStringLiteral("AMOUNT")).toDouble(), 3);
    // Three were stored, one for each slab. Slab 2's own went with it, and the other two remain.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TAX_SLAB_ADD")), 2);

    // The highest slab goes without renumbering; a missing slab is a failure.
    EXPECT_EQ(slab.DeleteTaxSlab(QStringLiteral(" 1"), 2), 1);
    EXPECT_EQ(slab.GetSlabNo(QStringLiteral(" 1")), 2);
    EXPECT_EQ(slab.DeleteTaxSlab(QStringLiteral(" 1"), 9), -1);
}

TEST_F(RuleBaseTest, SlabWritersStoreEveryColumnAndRefuseMissingKeys)
{
    TaxSlabRecord s = flatSlab(1, 7, "Q", 450);
    ASSERT_EQ(slab.InsertTaxSlab(s), 1);
    db::Recordset row = slab.getTaxSlab(QStringLiteral(" 1"), 1);
    // The count and the last name pin the columns the look-up returns: 53 of them, so NEW_OLD is
    // at index 52. A column added to or dropped from that result has to be reflected here.
    EXPECT_EQ(row.fieldCount(), 53);
    EXPECT_EQ(row.fieldName(52), "NEW_OLD");
    EXPECT_EQ(row.field(QStringLiteral("DATE_TO")).toDate(), d("31-Mar-2050"));
    EXPECT_EQ(row.field(QStringLiteral("DATE_FROM")).toDate(), d("01-Apr-2000"));
    // Two editors shown the same next code: the writer raises the code inside
    // its transaction, so the second slab takes the next one.
    TaxSlabRecord second = s;
    EXPECT_EQ(slab.InsertTaxSlab(second), 1);
    // The writer puts the code it really used back into the caller's record, so a caller must read
    // it after the insert. The record s is a separate copy and still names slab 1, which the
    // update below relies on.
    EXPECT_EQ(second.intSlab_Code, 2);
    EXPECT_EQ(s.intSlab_Code, 1);

    s.dblFLAT_RATE = 500;
    s.strItem_No = QStringLiteral("It's 4(a)"); // an apostrophe is only a character
    EXPECT_EQ(slab.UpdateTaxSlab(s), 1);
    row = slab.getTaxSlab(QStringLiteral(" 1"), 1);
    EXPECT_EQ(row.field(QStringLiteral("FLAT_RATE")).toDouble(), 500);
    EXPECT_EQ(row.text(QStringLiteral("ITEM_NO")), "It's 4(a)");
    // An update never creates a slab: no slab 5 is stored, so the answer is -1.
    s.intSlab_Code = 5;
    EXPECT_EQ(slab.UpdateTaxSlab(s), -1);

    EXPECT_EQ(slab.GetVchTaxSlab(7).recordCount(), 2);
    // Class 17 contains the digit 7 but must not find the slabs of class 7.
    EXPECT_EQ(slab.GetVchTaxSlab(17).recordCount(), 0);
    EXPECT_EQ(slab.GetVchTaxSlab(7, 59).recordCount(), 0);
}

// The engine chooses a slab only for a day between its dates: a slab whose
// dates are missing or reversed would never apply, so neither writer stores it.
TEST_F(RuleBaseTest, SlabWritersRefuseASlabThatCouldNeverApply)
{
    // Slab 1 has to exist, since UpdateTaxSlab also answers -1 for a slab that is not there. With
    // it stored, the refusals below can only come from the dates.
    insertSlab(flatSlab(1, 7, "Y", 100));
    const struct
    {
        const char *from, *to;
    } cases[] = {{"", ""},
                 {"01-Apr-2000", ""},
                 {"", "31-Mar-2050"},
                 {"01-Apr-2000", "no date"},
                 {"01-Apr-2050", "31-Mar-2000"}};
    for (const auto &c : cases) {
        // A snapshot of the whole database, taken anew for each case, shows that a refused write
        // left nothing behind in any table. The update offers a rate of 200 against the stored
        // 100, so a write that slipped through would show.
        const QString before = TestDatabase::everyRow();
        TaxSlabRecord fresh = flatSlab(2, 7, "Y", 100, c.from, c.to);
        EXPECT_EQ(slab.InsertTaxSlab(fresh), -1) << c.from << "|" << c.to;
        TaxSlabRecord stored = flatSlab(1, 7, "Y", 200, c.from, c.to);
        EXPECT_EQ(slab.UpdateTaxSlab(stored), -1) << c.from << "|" << c.to;
        EXPECT_TRUE(TestDatabase::everyRow() == before) << c.from << "|" << c.to;
    }
    // Equal dates make a one-day slab, which can apply.
    EXPECT_EQ(slab.UpdateTaxSlab(flatSlab(1, 7, "Y", 200, "01-Apr-2000", "01-Apr-2000")), 1);
}

// Additional slabs are numbered from 1 inside their own slab, and a delete closes the gap as it
// does for slabs.
TEST_F(RuleBaseTest, AdditionalSlabsNumberWithinTheirSlab)
{
    insertSlab(flatSlab(1, 7, "Y", 100));
    EXPECT_EQ(slab.GetAddSlabNo(QStringLiteral(" 1"), 1), 1);
    TaxSlabAddRecord trailerShare = addSlab(1, 1, -1);
    // A negative rate is a value of its own here and must come back as -1, neither refused nor
    // turned into 0.
    trailerShare.dblFLAT_RATE = -1;
    trailerShare.dblSale_Percent = 2;
    ASSERT_EQ(slab.InsertAddTaxSlab(trailerShare), "success");
    for (int code : {2, 3}) {
        TaxSlabAddRecord sub = addSlab(1, 9, code); // the code the record holds is not used
        ASSERT_EQ(slab.InsertAddTaxSlab(sub), "success");
        // Both records ask for code 9, but the writer hands out the next free one, 2 and then 3,
        // and stores it in the record.
        EXPECT_EQ(sub.intAdd_Code, code);
    }
    EXPECT_EQ(slab.GetAddSlabNo(QStringLiteral(" 1"), 1), 4);
    EXPECT_EQ(slab.getAddTaxSlab(QStringLiteral(" 1"), 1, 0).recordCount(), 3);
    EXPECT_EQ(slab.getAddTaxSlab(QStringLiteral(" 1"), 1, 2).field(QStringLiteral("TAX_ON")).toInt(), 2);
    EXPECT_EQ(slab.getAddTaxSlab(QStringLiteral(" 1"), 1, 1).field(QStringLiteral("FLAT_RATE")).toDouble(),
              -1);

    EXPECT_EQ(slab.DeleteAddTaxSlab(QStringLiteral(" 1"), 1, 2), "success");
    // The old number 3, marked by TAX_ON 3, has moved down to 2, so the next free number falls
    // from 4 to 3.
    EXPECT_EQ(slab.getAddTaxSlab(QStringLiteral(" 1"), 1, 2).field(QStringLiteral("TAX_ON")).toInt(), 3);
    EXPECT_EQ(slab.GetAddSlabNo(QStringLiteral(" 1"), 1), 3);

    TaxSlabAddRecord changed = addSlab(1, 2, 5);
    EXPECT_EQ(slab.UpdateAddTaxSlab(changed), "success");
    // Only 1 and 2 are left, so number 7 must fail in both the update and the delete. These
    // methods report by text, and anything other than "success" is a failure.
    changed.intAdd_Code = 7;
    EXPECT_NE(slab.UpdateAddTaxSlab(changed), "success");
    EXPECT_NE(slab.DeleteAddTaxSlab(QStringLiteral(" 1"), 1, 7), "success");
}

TEST_F(RuleBaseTest, ClassListsAndOtherCriteria)
{
    database->exec(QStringLiteral("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (7, 'MOTOR "
                                  "CAB', 1), (41, 'MOTOR CAR', 2), "
                                  "(105, 'GOODS CARRIER', 1), (151, 'TRACTOR', 2), (210, 'CRANE', 2)"));
    // Walks the record set to its end and collects the labels in the order returned, so the
    // comparisons below check the sorting as well as the choice.
    auto list = [](db::Recordset rs) {
        QStringList items;
        for (; !rs.eof(); rs.moveNext())
            items << rs.text(QStringLiteral("VehicleClass"));
        return items;
    };
    // " 2" selects by CLASS_TYPE. The order is by number: sorted as text, 41 would come after 151
    // and 210.
    EXPECT_EQ(list(slab.GetVchCodes(QStringLiteral(" 2"))),
              QStringList({"41: MOTOR CAR", "151: TRACTOR", "210: CRANE"}));
    EXPECT_EQ(list(slab.GetVchCodes(QStringLiteral("GD"))), QStringList({"105: GOODS CARRIER"}));
    // An empty selection lists all five classes, whereas one that is not recognised, as in the
    // next check, lists none.
    EXPECT_EQ(list(slab.GetVchCodes(QString())).size(), 5);
    EXPECT_EQ(list(slab.GetVchCodes(QStringLiteral("> 0 OR 1=1"))).size(),
              0); // no condition text from callers
    EXPECT_EQ(list(slab.GetVchNames(QStringLiteral("PV"))), QStringList({"MOTOR CAB: 7", "MOTOR CAR: 41"}));

    database->exec(QStringLiteral("INSERT INTO TAX_SLAB_CRITERIA VALUES ('PV', 1, 'SCHOOL BUS'), (NULL, 2, "
                                  "'EDUCATIONAL'), ('GD', 3, 'MINING')"));
    // The row without a category counts for every category, so PV gets its own row and that one,
    // but not GD's.
    EXPECT_EQ(slab.GetOtherCriteria(QStringLiteral("PV")).recordCount(), 2);

    clsPenalty penalty;
    // The category is handed over in a variable because the call changes it: "pg" comes back as
    // "PG".
    QString category = QStringLiteral("pg");
    db::Recordset pg = penalty.getVehicleClasses(category, true);
    EXPECT_EQ(category, "PG");
    ASSERT_EQ(pg.recordCount(), 1);
    EXPECT_EQ(pg.text(QStringLiteral("CLASS_CD")), "151:TRACTOR");
    // The code is padded to three digits, 7 becoming 007, unlike in the labels of GetVchNames.
    EXPECT_EQ(penalty.GetVehicleClass().first(), "MOTOR CAB:007");
}

TEST_F(RuleBaseTest, ClassParameterPeriodsChainWithoutOverlap)
{
    VchTaxParameters p;
    p.vchSeries = QStringLiteral("AB");
    p.setFlag(QStringLiteral("ChkSeat"), true);
    // The last two dates are the start of the new period and the start of the one it follows. For
    // a class's first period the latter is empty, as there is nothing to close.
    ASSERT_EQ(slab.InsertParameters("01-Apr-2004", "01-Apr-2054", p, 7, "01-Apr-2004", QString()), "success");
    EXPECT_EQ(slab.GetLowestTaxSlabDate(7), "01-Apr-2004");
    EXPECT_EQ(slab.GetLowestTaxSlabDate(8), "");

    // A failing insert (the same period again) leaves the earlier row open.
    EXPECT_NE(slab.InsertParameters("01-Apr-2004", "01-Apr-2054", p, 7, "01-Apr-2004", "01-Apr-2004"),
              "success");
    // A day late in the first period must still find a row. Had the failed insert closed that
    // period all the same, 2053 would be covered by nothing.
    EXPECT_EQ(slab.GetVchTaxParameter(7, "01-Apr-2053", "B").recordCount(), 1);

    // A period without both its dates, or ending before it starts, would apply on no day.
    // Nor is one stored from another day than the new effective date it was
    // checked by: it would overlap the earlier period or leave a gap after it.
    for (const auto &[from, to] : {std::pair{"", "01-Apr-2060"}, std::pair{"01-Apr-2010", "31-Feb-2060"},
                                   std::pair{"01-Apr-2010", "01-Apr-2009"}, std::pair{"01-Apr-2003", "01-Apr-2060"},
                                   std::pair{"01-Apr-2011", "01-Apr-2060"}}) {
        SCOPED_TRACE(std::string(from) + " to " + to);
        EXPECT_TRUE(slab.InsertParameters(from, to, p, 7, "01-Apr-2010", "01-Apr-2004").endsWith("nothing was saved."));
        EXPECT_EQ(slab.GetVchTaxParameter(7, "01-Apr-2053", "B").recordCount(), 1);
    }
    ASSERT_EQ(slab.InsertParameters("01-Apr-2010", "01-Apr-2060", p, 7, "01-Apr-2010", "01-Apr-2004"),
              "success");
    // Gives the start of the period found, or an empty string if there is none. Mode "B" finds the
    // period that holds the day, while "E" wants one starting exactly on it: 02-Apr-2010 finds
    // nothing with "E". A small "e" is not taken as "E" and searches like "B".
    auto effFrom = [&](const char *date, const char *mode) {
        db::Recordset rs = slab.GetVchTaxParameter(7, QString::fromLatin1(date), QString::fromLatin1(mode));
        return rs.eof() ? QString() : rt::formatDate(rs.field(QStringLiteral("EFF_FM")).toDate());
    };
    EXPECT_EQ(effFrom("31-Mar-2010", "B"), "01-Apr-2004");
    EXPECT_EQ(effFrom("01-Apr-2010", "B"), "01-Apr-2010");
    EXPECT_EQ(effFrom("01-Apr-2010", "E"), "01-Apr-2010");
    EXPECT_EQ(effFrom("02-Apr-2010", "E"), "");
    EXPECT_EQ(effFrom("02-Apr-2010", "e"), "01-Apr-2010");
    EXPECT_EQ(effFrom("not a date", "B"), "");

    db::Recordset first = slab.GetVchTaxParameter(7, "01-Apr-2004", "E");
    // Storing the second period closed the first on the day before it starts, 31-Mar-2010, in
    // place of its original end in 2054.
    EXPECT_EQ(first.field(QStringLiteral("EFF_UPTO")).toDate(), d("31-Mar-2010"));
    EXPECT_EQ(first.text(QStringLiteral("CHKSEAT")), "Y");
    EXPECT_EQ(first.text(QStringLiteral("CHKHP")), "N");
    EXPECT_EQ(first.text(QStringLiteral("SLABLOCKED")), "N");

    p.setFlag(QStringLiteral("ChkHP"), true);
    p.oneTimeTaxYr = 15;
    EXPECT_EQ(slab.UpdateParameters("01-Apr-2010", 7, p), "success");
    db::Recordset updated = slab.GetVchTaxParameter(7, "01-Apr-2010", "E");
    EXPECT_EQ(updated.text(QStringLiteral("CHKHP")), "Y");
    EXPECT_EQ(updated.field(QStringLiteral("ONETIMETAXYR")).toInt(), 15);
    // The row is found by its exact start. 02-Apr-2010 lies inside the second period but starts
    // none, so nothing is updated.
    EXPECT_NE(slab.UpdateParameters("02-Apr-2010", 7, p), "success");
    EXPECT_EQ(slab.GetSlabDate(7).recordCount(), 2);
}

TEST_F(RuleBaseTest, OneTimeAndMinimumRulesByClassList)
{
    database->exec(
        QStringLiteral("INSERT INTO TAX_OTT (CLASS_CD, TAXMODE, MINTAXMODEFORNEW) VALUES (',5,7,9,', 'Y', "
                       "15), (',17,71,', 'Q', 40), ('OTHER', 'Y', 10)"));
    EXPECT_EQ(slab.GetOTT(7).field(QStringLiteral("MINTAXMODEFORNEW")).toInt(), 15);
    // Lists are matched by whole codes between commas. Class 7 is not found in ",17,71,", and
    // class 1, though a digit of both 17 and 71, falls back to the OTHER row with 10.
    EXPECT_EQ(slab.GetOTT(71).field(QStringLiteral("MINTAXMODEFORNEW")).toInt(), 40);
    EXPECT_EQ(slab.GetOTT(1).field(QStringLiteral("MINTAXMODEFORNEW")).toInt(), 10);
    EXPECT_TRUE(slab.GetMinMode(7).eof());
    database->exec(QStringLiteral("INSERT INTO TAX_MIN VALUES ('other', 'Q', 2)"));
    // The fallback row is found in small letters too.
    EXPECT_EQ(slab.GetMinMode(7).field(QStringLiteral("MIN_MODE")).toInt(), 2);

    EXPECT_EQ(slab.GetNewParmSlabNo(), 1);
    database->exec(
        QStringLiteral("INSERT INTO TAX_SLAB_PARM VALUES (1, '2024-06-15', 'N', ' 1'), (2, '2024-06-16', "
                       "'N', ' 1')"));
    EXPECT_EQ(slab.GetNewParmSlabNo(), 3);
    EXPECT_EQ(slab.UpdateSlabLock(), 1);
    // Of two unlocked rows only the one dated 15 June is locked; the one dated a day later stays
    // open.
    EXPECT_EQ(database->scalar("SELECT SLABLOCKED FROM TAX_SLAB_PARM WHERE PARM_CD = 1").toString(), "Y");
    EXPECT_EQ(database->scalar("SELECT SLABLOCKED FROM TAX_SLAB_PARM WHERE PARM_CD = 2").toString(), "N");
}

TEST_F(RuleBaseTest, TaxParametersExistAndOnlyUpdate)
{
    // The test inserts none of these codes. They must already be in the database, because
    // UpdateTaxParameter changes rows and never adds one.
    for (int code : {1, 3, 4, 6666, 7777, 8888, 9999, 10000})
        EXPECT_FALSE(slab.GetTaxParameter(code).eof()) << code;
    EXPECT_EQ(slab.UpdateTaxParameter(6666, QStringLiteral("15-Jun-2024"), 0), "success");
    // The text argument is kept in AMT_TYPE, which for 6666 holds a date, and the number goes to
    // AMOUNT, which is what is read for 9999.
    EXPECT_EQ(slab.GetTaxParameter(6666).text(QStringLiteral("AMT_TYPE")), "15-Jun-2024");
    EXPECT_EQ(slab.UpdateTaxParameter(9999, QString(), 3), "success");
    EXPECT_EQ(slab.GetTaxParameter(9999).field(QStringLiteral("AMOUNT")).toInt(), 3);
    // A code without a row is a failure, not "success": the day would never begin.
    EXPECT_NE(slab.UpdateTaxParameter(6667, QStringLiteral("Y"), 0), "success");
    EXPECT_TRUE(slab.GetTaxParameter(6667).eof());
}
