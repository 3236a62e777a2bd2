#include "AuxiliaryRecords.h"
#include "FeeRecordsFixture.h"

#include "platform/db/DbError.h"

namespace {

class TaxTest : public FeeRecordsTest
{
protected:
    void SetUp() override
    {
        FeeRecordsTest::SetUp();
        TestDatabase::actAs("CASH1", "mnuTaxSlabParm");
        TestDatabase::grant("CASH1", "mnuTaxSlab");
    }

    // A parameter row of a kind for a period.
    void addParameters(const QString &kind, const QString &from, const QString &upto,
                       const QString &seats = "0")
    {
        ASSERT_EQ(cls.UpdateTaxParameters(from, upto, kind, seats, "", "", "", "", "", "", "", ""),
                  "Success");
    }

    // A slab of seats and class ranges of a kind for a period, permit type 1.
    QString addSlab(const QString &kind, const QString &from, const QString &upto, int lSeat, int uSeat,
                    double rate = 100)
    {
        return cls.UpdateTaxSlabs(auxrecords::taxSlab(from, upto, lSeat, uSeat, rate), kind);
    }

    static QStringList column(db::Recordset rs, const QString &name)
    {
        QStringList out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.text(name);
        return out;
    }

    clsTax cls;
};

TEST_F(TaxTest, ParameterAndSlabLookupsFindEveryRowInForceDuringThePeriod)
{
    addParameters("PS", "01-Apr-2023", "31-Mar-2024", "30");
    addParameters("PS", "01-Apr-2024", "31-Mar-2025", "35");
    addParameters("GD", "01-Apr-2024", "31-Mar-2025");
    ASSERT_EQ(addSlab("PS", "01-Apr-2023", "31-Mar-2024", 1, 20, 100), "Success");
    ASSERT_EQ(addSlab("PS", "01-Apr-2024", "31-Mar-2025", 1, 20, 120), "Success");
    ASSERT_EQ(addSlab("PS", "01-Apr-2024", "31-Mar-2025", 21, 40, 200), "Success");

    struct Case
    {
        const char *from;
        const char *upto;
        QStringList seats; // SEAT_CAP of the parameter rows found
    };
    const Case cases[] = {
        {"01-Jan-2024", "30-Jun-2024", {"30", "35"}}, // straddles both rows
        {"01-Apr-2023", "30-Jun-2023", {"30"}},       // inside one row
        {"01-Jun-2024", "31-Mar-2026", {"35"}},       // starts inside a row and runs past it
        {"01-Apr-2025", "31-Mar-2026", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(column(cls.getXTaxParameters("PS", c.from, c.upto), "SEAT_CAP"), c.seats);
    }
    EXPECT_EQ(column(cls.getTaxParameters("PS", "31-Mar-2024"), "SEAT_CAP"), QStringList{"30"});
    EXPECT_EQ(cls.getSlabFromDate("PS"), "01-Apr-2024");
    EXPECT_EQ(cls.getSlabFromDate("PV"), "");
    EXPECT_EQ(cls.chkTaxPara("01-Apr-2024", "PS"), "Y");
    EXPECT_EQ(cls.chkTaxPara("02-Apr-2024", "PS"), "N");

    // Slabs: every bound inclusive, the period test touching the period anywhere.
    EXPECT_EQ(column(cls.getTaxSlab(20, 1000, 51, 1, "01-Apr-2024", "PS"), "FLAT_STAX_RATE"),
              QStringList{"120"});
    EXPECT_EQ(column(cls.getTaxSlab(21, 1000, 100, 1, "31-Mar-2025", "PS"), "FLAT_STAX_RATE"),
              QStringList{"200"});
    EXPECT_TRUE(cls.getTaxSlab(20, 1000, 51, 2, "01-Apr-2024", "PS").eof()); // another permit type
    EXPECT_EQ(
        column(cls.getXTaxSlab(10, 1000, 60, 1, "01-Jan-2024", "30-Jun-2024", "PS", "100"), "FLAT_STAX_RATE"),
        QStringList({"100", "120"}));
    // A kind without a slab table never answers another kind's slabs.
    db::Recordset none = cls.getTaxSlab(10, 1000, 60, 1, "01-Jun-2024", "XX");
    EXPECT_TRUE(none.isOpen() && none.eof());
    EXPECT_TRUE(cls.getXTaxSlab(10, 1000, 60, 1, "01-Jun-2024", "30-Jun-2024", "XX").eof());
}

TEST_F(TaxTest, SlabRowsKeepThePermitTypeOutsidePrivateVehiclesAndRefuseAnUnknownKind)
{
    ASSERT_EQ(addSlab("PV", "01-Apr-2024", "31-Mar-2025", 1, 8), "Success");
    ASSERT_EQ(addSlab("GD", "01-Apr-2024", "31-Mar-2025", 1, 3), "Success");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GOODS_TAX_MAST WHERE PMT_TYPE = 1 AND DEAL_CD = 'CASH1'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PV_TAX_MAST WHERE DEAL_CD = 'CASH1'"), 1);
    // A private vehicle's slab is chosen by horsepower, whatever the permit type.
    EXPECT_FALSE(cls.getTaxSlab(4, 1000, 60, 7, "01-Jun-2024", "PV", "80").eof());
    EXPECT_TRUE(cls.getTaxSlab(4, 1000, 60, 7, "01-Jun-2024", "PV", "600").eof());
    EXPECT_FALSE(cls.getTaxSlab(4, 1000, 60, 7, "01-Jun-2024", "PV").isOpen()); // no horsepower given

    for (const QString kind : {"pv", "XX", ""})
        EXPECT_EQ(addSlab(kind, "01-Apr-2024", "31-Mar-2025", 1, 8), "Failed");
    EXPECT_EQ(addSlab("PS", "01-Apr-2024", "2024-13-45", 1, 8), "Failed");
    EXPECT_EQ(cls.UpdateTaxParameters("someday", "31-Mar-2025", "PS", "", "", "", "", "", "", "", "", ""),
              "Failed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PS_TAX_MAST") + count("SELECT COUNT(*) FROM TAX_PARA_MAST"), 0);
}

TEST_F(TaxTest, UpdateToDateClosesTheKindsParametersAndScheduleTogetherOrNothing)
{
    addParameters("PS", "01-Apr-2023", "31-Mar-2099");
    addParameters("GD", "01-Apr-2025", "31-Mar-2099"); // another kind's later row
    const auto closedRows = [this](const QString &table) {
        return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE EFF_UPTO = '2024-09-30'").arg(table));
    };

    struct Case
    {
        const char *kind;
        const char *day;
    };
    // No slabs of PS yet, no parameters of PG, no such kind: each answers
    // "Failed" and closes nothing.
    for (const Case &c : {Case{"PS", "30-Sep-2024"}, Case{"PG", "30-Sep-2024"}, Case{"ZZ", "30-Sep-2024"}}) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(addSlab("PG", "01-Apr-2024", "31-Mar-2099", 1, 20), "Success");
        EXPECT_EQ(cls.UpdateToDate(c.day, c.kind), "Failed");
        EXPECT_EQ(closedRows("TAX_PARA_MAST") + closedRows("PG_TAX_MAST"), 0);
    }

    ASSERT_EQ(addSlab("PS", "01-Apr-2023", "31-Mar-2099", 1, 20), "Success");
    ASSERT_EQ(addSlab("PS", "01-Apr-2024", "31-Mar-2099", 1, 20), "Success");
    ASSERT_EQ(addSlab("PS", "01-Apr-2024", "31-Mar-2099", 21, 40), "Success");
    EXPECT_EQ(cls.UpdateToDate("31-Sep-2024", "PS"), "Failed"); // no such day
    EXPECT_EQ(count("SELECT COUNT(*) FROM PS_TAX_MAST WHERE EFF_UPTO = '2099-03-31'"), 3);
    EXPECT_EQ(cls.UpdateToDate("30-Sep-2024", "PS"), "Success");
    // The whole current schedule closes; the earlier one and the other kind keep their ends.
    EXPECT_EQ(closedRows("PS_TAX_MAST"), 2);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM PS_TAX_MAST WHERE EFF_FM = '2023-04-01' AND EFF_UPTO = '2099-03-31'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_PARA_MAST WHERE VH_CAT = 'PS' AND EFF_UPTO = '2024-09-30'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_PARA_MAST WHERE VH_CAT = 'GD' AND EFF_UPTO = '2099-03-31'"), 1);
}

TEST_F(TaxTest, ExemptionsAreRecordedClearedAndPricedByTheDay)
{
    TestDatabase::actAs("CASH1", "mnuTaxExem");
    TestDatabase::grant("CASH1", "mnuTaxClearance");
    const QString veh = "KA01AB4801";
    // Entered today, whenever they begin.
    cls.insertTaxExemp(veh, "01-Jul-2023", "30-Jul-2023", "RTO", "P-1", "20-Jun-2023", "flood",
                       "15-Jun-2024");
    // A second exemption waits until the first is cleared.
    EXPECT_THROW(cls.insertTaxExemp(veh, "01-Dec-2023", "", "RTO", "P-2", "20-Nov-2023", "", "15-Jun-2024"),
                 db::DbError);
    cls.updateTaxExemp(veh, "30-Jul-2023", "31-Jul-2023", "RTO", "31-Jul-2023");
    cls.insertTaxExemp(veh, "01-Dec-2023", "", "RTO", "P-2", "20-Nov-2023", "", "15-Jun-2024");
    EXPECT_THROW(cls.insertTaxExemp(veh, "01-Jul-2023", "30-Jul-2023", "", "", "", "", ""), db::DbError);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM WHERE DEAL_CD = 'CASH1'"), 2);

    struct Case
    {
        const char *from;
        const char *upto;
        double tax;
        const char *mode;
        double expected;
    };
    const Case cases[] = {
        {"01-Apr-2023", "31-Oct-2023", 730, "Y", 60},     // 30 days of 365
        {"01-Apr-2023", "31-Oct-2023", 365, "H", 60},     // half a year's tax
        {"01-Apr-2023", "31-Oct-2023", 730, "O", 0},      // no rate per day
        {"02-Jul-2023", "31-Oct-2023", 730, "Y", 0},      // began before the range
        {"01-Apr-2023", "15-Jul-2023", 730, "Y", 30},     // counted to the range's end
        {"01-Nov-2023", "31-Jan-2024", 732, "Y", 2 * 62}, // a leap year at the end: 366 days
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.from, c.upto, c.mode).toStdString());
        EXPECT_DOUBLE_EQ(cls.getExempTax(veh, c.from, c.upto, c.tax, c.mode), c.expected);
    }

    EXPECT_EQ(cls.getExempPeriod(veh), "Road Tax exempted from  01-Dec-2023 To ");
    EXPECT_EQ(cls.getExempPeriod("KA01AB4899"), "");
    EXPECT_EQ(column(cls.getExemDetail(veh), "EXEM_FR").size(), 1);

    // Clearing clears the open exemption, the cleared one keeps its end; a
    // vehicle with none open is no error.
    cls.updateTaxExemp(veh, "31-Dec-2023", "15-Jan-2024", "RTO", "15-Jan-2024");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM WHERE CLEAR_DT = '2024-01-15' AND C_DEAL_CD = 'CASH1' "
                    "AND EXEM_TO = '2023-12-31'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_EXEM WHERE EXEM_TO = '2023-07-30'"), 1);
    EXPECT_TRUE(cls.getExemDetail(veh).eof());
    EXPECT_NO_THROW(cls.updateTaxExemp(veh, "31-Dec-2023", "15-Jan-2024", "RTO", "15-Jan-2024"));
}

TEST_F(TaxTest, ARoadTaxPaymentIsBookedUnderTheCashiersReceiptOrNotAtAll)
{
    addBook("TX", 4801, 4801, 4899, "CASH1", "2024-06-01");
    clsTax::RoadTaxPayment p = auxrecords::roadTaxPayment();
    // The particulars entered in the register name a class its master holds.
    TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {p.intVhClass});

    QString rcpt;
    ASSERT_EQ(cls.UpdateRoadTax(p, &rcpt), "Success");
    EXPECT_EQ(rcpt, "TX4801");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX WHERE RECP_NO = 'TX4801' AND R_REG_NO = 'KA01AB4802' "
                    "AND PUR_CD = 58 AND TAX_AMT = 1150 AND FINE = 20 AND TAX_FROM = '2024-04-01' "
                    "AND TAX_UPTO = '2025-03-31' AND DEAL_CD = 'CASH1'"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAX_CLEAR WHERE REGN_NO = 'KA01AB4802' AND CLEAR_TO = '2025-03-31' "
                    "AND TAX_OPT = 'Y'"),
              1);
    EXPECT_EQ(
        count("SELECT COUNT(*) FROM RD_TAXPAID WHERE RECP_NO = 'TX4801' AND TAX = 1200 AND EXEMPTED = 100 "
              "AND SURCHARGE = 50 AND PENALTY = 20"),
        1);
    EXPECT_EQ(cls.getChasiNo("MA3DEMO4802"), "FOUND");
    EXPECT_EQ(cls.getChasiNo("MA3DEMO4899"), "NOTFOUND");
    EXPECT_EQ(cls.getFromDate("KA01AB4802"), "31-Mar-2025");

    // The vehicle already in the register, a payment of nothing, another
    // cashier without a book: nothing written, the book untouched.
    clsTax::RoadTaxPayment nothing = p;
    nothing.RegType = 0;
    nothing.dblTaxAmt = nothing.dblSurchargeTax = nothing.dblFine = 0;
    nothing.dblTaxExem = 0;
    clsTax::RoadTaxPayment badDay = p;
    badDay.RegType = 0;
    badDay.DateTo = "31-Feb-2025";
    // A total that is not tax - exempted - rebate + surcharge would book one
    // amount as tax and another as cash.
    clsTax::RoadTaxPayment moreCash = p;
    moreCash.RegType = 0;
    moreCash.dblTotalTax = 1500;
    clsTax::RoadTaxPayment lessCash = moreCash;
    lessCash.dblTotalTax = 1149.5;
    for (const clsTax::RoadTaxPayment &refused : {p, nothing, badDay, moreCash, lessCash})
        EXPECT_EQ(cls.UpdateRoadTax(refused), "Failed");
    TestDatabase::actAs("CASH9", "mnuTaxCalc"); // a collector without a book
    p.RegType = 0;
    p.DateFm = "01-Apr-2025";
    EXPECT_EQ(cls.UpdateRoadTax(p), "Failed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM RD_TAX") + count("SELECT COUNT(*) FROM TAX_CLEAR") +
                  count("SELECT COUNT(*) FROM RD_TAXPAID"),
              3);
    EXPECT_EQ(count("SELECT CURRENT_NO FROM RCPTNO_MAST WHERE USER_ID = 'CASH1'"), 4802);
}

TEST_F(TaxTest, CodeListsAndChecksThatCannotBeMadeAreNoAnswer)
{
    database->exec(
        "INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC) VALUES (7, 'MOTOR CAR'), (60, 'BUS'), (120, 'LORRY')");
    database->exec("INSERT INTO PMT_MAST (PCODE, PDESC, LVH_CLASS, UVH_CLASS) VALUES (1, 'STAGE', 51, 100), "
                   "(2, 'GOODS', 101, 150)");
    EXPECT_EQ(column(cls.getVhClasses("GD"), "VehicleClass"), QStringList{"120: LORRY"});
    EXPECT_EQ(column(cls.getVhClasses("PV"), "VehicleClass").size(), 3);
    EXPECT_EQ(column(cls.getAllVehicleClass(), "VehicleClass"), QStringList({"60: BUS", "120: LORRY"}));
    EXPECT_EQ(column(cls.getPermit("PS"), "PermitType"), QStringList{"1: STAGE"});
    db::Recordset none = cls.getPermit("PV");
    EXPECT_TRUE(none.isOpen() && none.eof());

    // A check whose query the database refuses answers neither "Y" nor "FOUND".
    database->exec("DROP TABLE TAX_PARA_MAST");
    database->exec("DROP TABLE OWNER");
    EXPECT_THROW(cls.chkTaxPara("01-Apr-2024", "PS"), db::DbError);
    EXPECT_THROW(cls.getChasiNo("MA3DEMO4801"), db::DbError);
    EXPECT_FALSE(cls.getOwnerDetail("KA01AB4801").isOpen());
}

} // namespace
