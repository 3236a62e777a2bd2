/*
 * Runs three writers of clsFitness against the test database and reads the tables back with SQL:
 * the check of a non-transport vehicle, the alteration of a registered one, and the cancellation
 * of an inspection. Each fixture seeds what its writer needs and wraps the long call in a helper,
 * so a test states just what it varies. An alteration takes two steps on one receipt: the clerk's
 * entry queues the values, then the officer's decision applies them or marks them disapproved. The
 * global gstrUserId says who is logged in, so it must be switched between those steps, and the
 * officer's case must be noted as shown before he decides.
 */
#include "FitnessFixture.h"

#include "register/queue/ApprovalQueue.h"
#include "register/queue/PendingText.h"

namespace {

class NonTransportTest : public FitnessTest
{
protected:
    // A complete, passing check of a class 4 car that is not in the register yet. The vehicle
    // number and the receipt number are the same, so the row is found by either. Tests change
    // single members of the returned copy.
    PvtInspection car()
    {
        PvtInspection p;
        p.strUser = gstrUserId; // the logged-in user enters the check
        p.strChasisNo = QStringLiteral("CAR77");
        p.strEngineNo = QStringLiteral("ENG77");
        p.strACFitted = QStringLiteral("Y");
        p.strAudioFitted = QStringLiteral("N");
        p.strVideoFitted = QStringLiteral("N");
        p.strVehNo = QStringLiteral("P0000777");
        p.strRcptNo = QStringLiteral("P0000777");
        p.StrFitnessTestDt = QStringLiteral("15-Jan-2015");
        p.intVhClass = 4;
        p.intSeatCap = 5;
        p.strOfficer = QStringLiteral("3");
        p.StrPassFail = QStringLiteral("Y");
        // Ten empty strings mean that no kit was entered; the list keeps its ten positions so that
        // a test can fill one by index.
        p.strRetrofittingDtl = QStringList(10);
        return p;
    }
};

TEST_F(NonTransportTest, InspectionWritesTheRegisterRowAndItsResult)
{
    PvtInspection p = car();
    ASSERT_EQ(fitness.updatePvtMVICheck(p), QStringLiteral("success"));
    db::Recordset owner = gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE CHASI_NO = 'CAR77'"));
    ASSERT_EQ(owner.recordCount(), 1);
    // A pass is valid up to its test day + 29 days: 15-Jan-2015 + 29 days is 13-Feb-2015. The
    // registration date below does not follow the test day; it is 15-Jun-2024.
    EXPECT_EQ(owner.field(QStringLiteral("FIT_DT")).toDate(), QDate(2015, 2, 13));
    EXPECT_EQ(owner.field(QStringLiteral("REGN_DT")).toDate(), QDate(2024, 6, 15));
    // car() sets no standing capacity, and the row is expected to hold 0 for it.
    EXPECT_EQ(owner.field(QStringLiteral("STAND_CAP")).value(), QVariant(0));
    EXPECT_EQ(owner.text(QStringLiteral("RCPT_NO")), owner.text(QStringLiteral("REGN_NO")));
    // The blank kit list must not leave an empty kit row behind.
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_RETROFITTING_DTL")), 0);
}

TEST_F(NonTransportTest, ResultDateAndReasonFollowTheRemarks)
{
    // The cases run in order on the same car and build on each other. The first enters it with
    // replace off, the second replaces that row with a reason, and the third replaces it again
    // without one. So the third also proves that an old reason is cleared to NULL and that OP_DT
    // goes back from 15-Jun-2024 to the test day.
    struct Case
    {
        const char *reason;
        bool replace;
        QDate opDate;
    } cases[] = {
        {"", false, QDate(2015, 1, 15)},
        {"HORN MISSING", true, QDate(2024, 6, 15)},
        {"", true, QDate(2015, 1, 15)},
    };
    // Empties the results so that the first case, which replaces nothing, enters a new row and the
    // count of one below holds.
    database->exec(QStringLiteral("DELETE FROM PVT_MVI_CHK"));
    for (const Case &c : cases) {
        PvtInspection p = car();
        p.strReason = QString::fromLatin1(c.reason);
        p.blnUpdt = c.replace;
        ASSERT_EQ(fitness.updatePvtMVICheck(p), QStringLiteral("success")) << c.reason;
        db::Recordset rs = fitness.getPvtMVIChk(QStringLiteral("P0000777"));
        ASSERT_EQ(rs.recordCount(), 1);
        EXPECT_EQ(rs.field(QStringLiteral("OP_DT")).toDate(), c.opDate) << c.reason;
        EXPECT_EQ(rs.field(QStringLiteral("REASON")).isNull(), p.strReason.isEmpty()) << c.reason;
        // A replacement must reuse the register row of the chassis, not add a second one.
        EXPECT_EQ(rows(QStringLiteral("OWNER"), QStringLiteral("CHASI_NO = 'CAR77'")), 1);
    }
}

TEST_F(NonTransportTest, KitIsReplacedOnlyWhenEntered)
{
    PvtInspection p = car();
    p.strRetrofittingDtl[0] = QStringLiteral("KIT1");
    ASSERT_EQ(fitness.updatePvtMVICheck(p), QStringLiteral("success"));
    p.blnUpdt = true;
    // The second write replaces the inspection with all kit positions blank. Blank means "not
    // entered" here, not "remove", so KIT1 from the first write has to survive.
    p.strRetrofittingDtl = QStringList(10);
    ASSERT_EQ(fitness.updatePvtMVICheck(p), QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT KIT_SRNO FROM TEMP_APROVE_RETROFITTING_DTL")).toString(),
              QStringLiteral("KIT1"));
}

TEST_F(NonTransportTest, ReplacingAnInspectionWithoutAResultRowIsRefused)
{
    PvtInspection p = car();
    ASSERT_EQ(fitness.updatePvtMVICheck(p), QStringLiteral("success"));
    // Same chassis, new number: CAR77 has a register row, but no result row exists under P0000778
    // for the replacement to update.
    p.strVehNo = p.strRcptNo = QStringLiteral("P0000778");
    p.blnUpdt = true;
    EXPECT_TRUE(fitness.updatePvtMVICheck(p).startsWith(QStringLiteral("Error:")));
    // Nothing of the refused replacement stays: the first inspection is whole.
    EXPECT_EQ(value(QStringLiteral("SELECT REGN_NO FROM OWNER WHERE CHASI_NO = 'CAR77'")).toString(),
              QStringLiteral("P0000777"));
    EXPECT_EQ(rows(QStringLiteral("PVT_MVI_CHK"), QStringLiteral("REGN_NO = 'P0000777'")), 1);
}

class AlterationTest : public FitnessTest
{
protected:
    void SetUp() override
    {
        FitnessTest::SetUp();
        // The alteration is entered on the owner details screen, by the clerk.
        TestDatabase::grant(QStringLiteral("CLERK"), QStringLiteral("mnuOwnDetails"), QStringLiteral("55"));
        // The fee receipt that the alteration is entered on. FLAG is left NULL here, and the entry
        // sets it to 1.
        database->exec(QStringLiteral("INSERT INTO ACCOUNT (RECP_NO, PUR_CD, A_REG_NO) VALUES ('A55', 55, "
                                      "'KA01AB1234')"));
        // This clearance runs past the approval day, 15-Jun-2024, so a fresh start of the tax has
        // something to cut short: the row moves to history and a shorter one takes its place.
        database->exec(QStringLiteral("INSERT INTO TAX_CLEAR (REGN_NO, CLEAR_TO, PUR_CD) VALUES "
                                      "('KA01AB1234', '2025-03-31', 58)"));
        database->exec(
            QStringLiteral("INSERT INTO AXLE (REGN_NO, ATYRE_FAXLE) VALUES ('KA01AB1234', 'OLDTYRE')"));
        // Class 7's tax is judged by its seats.
        judgedBy(QStringLiteral("CHKSEAT"));
    }
    // Class 7's slabs judged by the criterion whose switch is given (none: by none).
    void judgedBy(const QString &criterion)
    {
        // Drops the earlier parameters first, so that one row is left for class 7, with at most
        // one switch on. Its period, 2000 to 2050, covers the dates these tests use.
        database->exec(QStringLiteral("DELETE FROM TAX_SLAB_VCH_PARM"));
        database->exec(QStringLiteral("INSERT INTO TAX_SLAB_VCH_PARM (EFF_FM, EFF_UPTO, VCH_CLASS) VALUES "
                                      "('2000-04-01', '2050-03-31', 7)"));
        // The criterion is a column name, so it is put into the statement as text; an empty one
        // would give a broken UPDATE. Skipping it leaves the switches at the table's defaults.
        if (!criterion.isEmpty())
            database->exec(QStringLiteral("UPDATE TAX_SLAB_VCH_PARM SET %1 = 'Y'").arg(criterion));
    }
    // The 22 values are read by position, so their order must not change. Positions that tests
    // rely on are 1 (engine number), 2 (seats), 4 (colour), 6 (laden weight, empty here and stored
    // as NULL) and 15 (class).
    QStringList particulars()
    {
        return {
            QStringLiteral("CH1234"), QStringLiteral("EN9999"), QStringLiteral("3"),    QStringLiteral("0"),
            QStringLiteral("RED"),    QStringLiteral("5100"),   QStringLiteral(""),     QStringLiteral("6"),
            QStringLiteral("130"),    QStringLiteral("4200"),   QStringLiteral("5660"), QStringLiteral("0"),
            QStringLiteral("3000"),   QStringLiteral("2500"),   QStringLiteral("8000"), QStringLiteral("7"),
            QStringLiteral("OPN"),    QStringLiteral("2"),      QStringLiteral("HGV"),  QStringLiteral("N"),
            QStringLiteral("N"),      QStringLiteral("N")};
    }
    // Performs one step of the alteration: an entry when decision is false, otherwise a decision
    // with flag Y or N. Both steps send the same values, so a difference found in the tables comes
    // from the step and not from its input. A later entry on the same receipt passes firstEntry as
    // false.
    QString alter(bool decision, const QString &flag, bool firstEntry = true)
    {
        const QStringList kit = {QStringLiteral("KIT2"),        QStringLiteral("CNG"),
                                 QStringLiteral("BRC"),         QStringLiteral("WS"),
                                 QStringLiteral("LIC9"),        QStringLiteral("CYL2"),
                                 QStringLiteral("02-Feb-2024"), QStringLiteral("BS6"),
                                 QStringLiteral("AP9"),         QStringLiteral("03-Feb-2024")};
        // The clerk enters at his workstation, the officer decides at his, on the case his screen showed.
        gstrUserId = decision ? QStringLiteral("OFFICER") : QStringLiteral("CLERK");
        ApprovalQueue::noteShownCase(QStringLiteral("A55"), 55);
        const QString answer = fitness.UpdateAlteration(
            QStringLiteral("A55"), QStringLiteral("KA01AB1234"), particulars(),
            {QStringLiteral("NEWTYRE"), {}, {}, {}}, {QStringLiteral("0"), {}, {}, {}}, kit, gstrUserId,
            QStringLiteral("15-Jun-2024"), decision, flag, QStringLiteral("CHECKED"), firstEntry);
        // Leaves the officer logged in whichever step ran, so what follows in a test does not
        // depend on the last call.
        gstrUserId = QStringLiteral("OFFICER");
        return answer;
    }
};

TEST_F(AlterationTest, EntryQueuesTheFortyValues)
{
    ASSERT_EQ(alter(false, {}), QStringLiteral("success"));
    const QString desp =
        value(QStringLiteral("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'A55' AND PUR_CD = 55"))
            .toString();
    // The queue row keeps all the values in one text: 22 particulars, 4 tyres, 4 axle weights and
    // 10 kit values make 40. The first tyre is therefore at 22, and the kit starts at 22 + 4 + 4 =
    // 30, which puts its fifth value, LIC9, at 34.
    const QStringList fields = PendingText::split(desp);
    ASSERT_EQ(fields.size(), 40);
    EXPECT_EQ(fields[22], QStringLiteral("NEWTYRE"));
    EXPECT_EQ(fields[34], QStringLiteral("LIC9"));
    EXPECT_EQ(value(QStringLiteral("SELECT FLAG FROM ACCOUNT")).toInt(), 1);
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS"), QStringLiteral("PUR_CD = 55")), 1);
    // A later entry replaces the values and queues nothing more.
    ASSERT_EQ(alter(false, {}, false), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 1);
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE")), 1);
}

TEST_F(AlterationTest, DisapprovalChangesOnlyTheQueueRow)
{
    ASSERT_EQ(alter(false, {}), QStringLiteral("success"));
    // The answer is VerifySuccess for a disapproval as well as for an approval, so the tables have
    // to show which of the two was recorded.
    ASSERT_EQ(alter(true, QStringLiteral("N")), QStringLiteral("VerifySuccess"));
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS")).toString(), QStringLiteral("N"));
    // The pending values stay after a disapproval; an approval removes them.
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE")), 1);
    EXPECT_EQ(rows(QStringLiteral("TAX_CLEAR")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT ENG_NO FROM OWNER WHERE REGN_NO = 'KA01AB1234'")).toString(),
              QStringLiteral("EN1234"));
}

TEST_F(AlterationTest, ApprovalMovesTheOldValuesToTheirHistoryTables)
{
    ASSERT_EQ(alter(false, {}), QStringLiteral("success"));
    ASSERT_EQ(alter(true, QStringLiteral("Y")), QStringLiteral("VerifySuccess"));

    db::Recordset hist = ApprovalQueue().getPrevAlterDet(QStringLiteral("KA01AB1234"), QStringLiteral("A55"));
    ASSERT_EQ(hist.recordCount(), 1);
    EXPECT_EQ(hist.text(QStringLiteral("ENG_NO")), QStringLiteral("EN1234"));
    // The history holds the register's values from before the alteration: 2 seats, where the entry
    // gives 3.
    EXPECT_EQ(hist.field(QStringLiteral("SEAT_CAP")).toInt(), 2);
    EXPECT_EQ(hist.text(QStringLiteral("RCPT_NO")), QStringLiteral("A55"));
    // The dealing user is the clerk who made the entry, although the officer is logged in when the
    // row is written.
    EXPECT_EQ(hist.text(QStringLiteral("DEAL_CD")), QStringLiteral("CLERK"));
    EXPECT_EQ(hist.field(QStringLiteral("OP_DT")).toDate(), QDate(2024, 6, 15));

    db::Recordset owner = gCnn.query(QStringLiteral("SELECT * FROM OWNER WHERE REGN_NO = 'KA01AB1234'"));
    EXPECT_EQ(owner.text(QStringLiteral("ENG_NO")), QStringLiteral("EN9999"));
    EXPECT_EQ(owner.text(QStringLiteral("VCH_CATG")), QStringLiteral("HGV"));
    for (const char *column : {"STAND_CAP", "LD_WT", "FLOOR_AREA"})
        EXPECT_TRUE(owner.field(QString::fromLatin1(column)).isNull()) << column;

    // The old clearance goes to history; the one left settles the tax up to
    // the day before the approval, keyed to the alteration's receipt.
    EXPECT_EQ(rows(QStringLiteral("TAX_CLEAR")), 1);
    // The tax starts afresh here because SetUp() has class 7 judged by its seats and the entry
    // changes them from 2 to 3. Approved on 15-Jun-2024, the new clearance ends on 14-Jun-2024.
    EXPECT_EQ(rows(QStringLiteral("TAX_CLEAR"),
                   QStringLiteral("TCR_NO = 'A55' AND CLEAR_TO = '2024-06-14' AND ISS_DT IS NULL")),
              1);
    EXPECT_EQ(rows(QStringLiteral("TAX_CLEAR_HIST"), QStringLiteral("CLEAR_TO = '2025-03-31'")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT ATYRE_FAXLE FROM AXLE_HIST")).toString(),
              QStringLiteral("OLDTYRE"));
    EXPECT_EQ(value(QStringLiteral("SELECT ATYRE_FAXLE FROM AXLE")).toString(), QStringLiteral("NEWTYRE"));
    // The weight entered as "0" is kept as the number 0, not turned into NULL as the empty laden
    // weight is.
    EXPECT_EQ(value(QStringLiteral("SELECT WEIGHT_FAXLE FROM AXLE")), QVariant(0));
    db::Recordset kit = fitness.getRetrofittingDtl(QStringLiteral("KA01AB1234"));
    EXPECT_EQ(kit.text(QStringLiteral("LIC_NO")), QStringLiteral("LIC9"));
    EXPECT_EQ(kit.text(QStringLiteral("CYL_SRNO")), QStringLiteral("CYL2"));
    // The kit list holds two dates; the approval date is its last value, 03-Feb-2024, not the
    // 02-Feb-2024 at position 6.
    EXPECT_EQ(kit.field(QStringLiteral("APPROVAL_DT")).toDate(), QDate(2024, 2, 3));
    EXPECT_EQ(kit.text(QStringLiteral("DEAL_CD")), QStringLiteral("CLERK"));
    // Approval uses up the pending values but keeps the queue row, now marked Y, as the record of
    // the decision.
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE")), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT VERIFIED_FLAG FROM VERIFY_DTLS")).toString(), QStringLiteral("Y"));
}

// An alteration starts the tax afresh only when it changes the class or a
// value the class's parameters judge its slabs by; any other leaves the
// clearances (and the tax option) as they were.
TEST_F(AlterationTest, OnlyAnAlterationOfWhatTheTaxIsJudgedByStartsItAfresh)
{
    const struct
    {
        const char *name;
        const char *criterion; // the switch of class 7's parameters that is on
        const char *seats;     // the seats entered (2 before)
        const char *vhClass;   // the class entered (7 before)
        bool afresh;
    } cases[]{
        {"seats changed, the class judged by its seats", "CHKSEAT", "3", "7", true},
        {"seats entered as they were", "CHKSEAT", "2", "7", false},
        {"seats changed, the class judged by its laden weight", "CHKLADENWT", "3", "7", false},
        {"seats changed, the class judged by nothing", "", "3", "7", false},
        {"laden weight changed, the class judged by it", "CHKLADENWT", "2", "7", true},
        // Into another goods class (a change between a transport class and
        // one that is not is a conversion).
        {"the class changed", "", "2", "8", true},
    };
    // The last case moves the vehicle into class 8, so that class has to exist first.
    database->exec(QStringLiteral(
        "INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (8, 'HEAVY GOODS', 1)"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case ends in an approval, which writes its entry to the register. The values from
        // before (class 7, 2 seats, laden weight 5000) are put back so that each case is compared
        // with the same vehicle.
        database->exec(QStringLiteral("UPDATE OWNER SET VH_CLASS = 7, SEAT_CAP = 2, LD_WT = 5000, TAX_OPT = "
                                      "'Q', VCH_CATG = 'HGV' WHERE REGN_NO = 'KA01AB1234'"));
        database->exec(QStringLiteral("DELETE FROM TAX_CLEAR_HIST"));
        database->exec(QStringLiteral("DELETE FROM TAX_CLEAR"));
        database->exec(
            QStringLiteral("INSERT INTO TAX_CLEAR (REGN_NO, CLEAR_TO, PUR_CD) VALUES ('KA01AB1234', "
                           "'2025-03-31', 58)"));
        // Without these resets the next case would find the last one's queue row and flag, and its
        // entry could not count as the first on A55.
        database->exec(QStringLiteral("DELETE FROM VERIFY_DTLS"));
        database->exec(QStringLiteral("DELETE FROM TEMP_APROVE"));
        database->exec(QStringLiteral("UPDATE ACCOUNT SET FLAG = NULL"));
        judgedBy(QLatin1String(c.criterion));
        QStringList entry = particulars();
        entry[2] = QLatin1String(c.seats);
        // Only the fifth case enters 6000, a change from the register's 5000. The others enter
        // 5000, because the empty weight from particulars() would be a second difference and hide
        // which change decided the result. The third case is also judged by laden weight, but
        // changes the seats alone.
        entry[6] = c.afresh && QLatin1String(c.criterion) == QLatin1String("CHKLADENWT")
                       ? QStringLiteral("6000")
                       : QStringLiteral("5000");
        entry[15] = QLatin1String(c.vhClass);
        // The officer's screen asks the same question of the entry as the writer.
        EXPECT_EQ(
            clsFitness::alterationStartsTaxAfresh(QStringLiteral("KA01AB1234"), entry, QDate(2024, 6, 15)),
            c.afresh);
        gstrUserId = QStringLiteral("CLERK");
        ASSERT_EQ(fitness
                      .UpdateAlteration(QStringLiteral("A55"), QStringLiteral("KA01AB1234"), entry,
                                        QStringList(4), QStringList(4), QStringList(10), gstrUserId,
                                        QStringLiteral("15-Jun-2024"), false, {}, {}, true)
                      .toStdString(),
                  "success");
        gstrUserId = QStringLiteral("OFFICER");
        ApprovalQueue::noteShownCase(QStringLiteral("A55"), 55);
        ASSERT_EQ(fitness.UpdateAlteration(QStringLiteral("A55"), QStringLiteral("KA01AB1234"), entry,
                                           QStringList(4), QStringList(4), QStringList(10), gstrUserId,
                                           QStringLiteral("15-Jun-2024"), true, QStringLiteral("Y"), {},
                                           false),
                  QStringLiteral("VerifySuccess"));
        // Joining all clearances into one text checks number and date together: a second row would
        // add its date and fail the comparison.
        EXPECT_EQ(value(QStringLiteral("SELECT GROUP_CONCAT(CLEAR_TO) FROM TAX_CLEAR")).toString(),
                  c.afresh ? QStringLiteral("2024-06-14") : QStringLiteral("2025-03-31"));
        EXPECT_EQ(rows(QStringLiteral("TAX_CLEAR_HIST")), c.afresh ? 1 : 0);
        // The option is expected to stay Q in all the cases, those that start the tax afresh
        // included.
        EXPECT_EQ(value(QStringLiteral("SELECT TAX_OPT FROM OWNER WHERE REGN_NO = 'KA01AB1234'")).toString(),
                  QStringLiteral("Q"));
    }
}

TEST_F(AlterationTest, AValueHoldingTheSeparatorIsRefused)
{
    // Holding it, or ending or beginning with a part of it that runs into the next one.
    for (const QString &colour :
         {QStringLiteral("RED#@#BLUE"), QStringLiteral("RED #@"), QStringLiteral("@#BLUE")}) {
        QStringList bad = particulars();
        // The colour sits between other values in the queued text. "RED #@" followed by the
        // separator reads "RED #@#@#", where a separator is already found right after "RED ", so
        // the value would come back cut short and the next one would be damaged.
        bad[4] = colour;
        const QString status = fitness.UpdateAlteration(
            QStringLiteral("A55"), QStringLiteral("KA01AB1234"), bad, QStringList(4), QStringList(4),
            QStringList(10), QStringLiteral("CLERK"), QStringLiteral("15-Jun-2024"), false, {}, {}, true);
        EXPECT_EQ(status, PendingText::separatorRefusal()) << colour.toStdString();
        // The refusal must come with nothing queued. The cases share one database, so a row left
        // by one would also fail those after it.
        EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE")) + rows(QStringLiteral("VERIFY_DTLS")), 0);
    }
}

class CancellationTest : public FitnessTest
{
protected:
    void SetUp() override
    {
        FitnessTest::SetUp();
        TestDatabase::grant(gstrUserId, QStringLiteral("mnuFitCancel"));
    }
    // Only the number, the class and the previous fitness date vary between the tests. An empty
    // previous date is stored as NULL.
    QString cancel(const QString &regNo, int vhClass, const QString &prevFitDt = {})
    {
        return fitness.UpdateFitCancel(regNo, gstrUserId, QStringLiteral("15-Jun-2024"),
                                       QStringLiteral("RTO ORDER"), QStringLiteral("REF1"),
                                       QStringLiteral("14-Jun-2024"), QStringLiteral("15-Jun-2024"),
                                       prevFitDt, QStringLiteral("WRONG CHASSIS"), vhClass);
    }
};

TEST_F(CancellationTest, PendingTransportInspectionIsRemovedWithItsQueueRow)
{
    FitnessInspection f = inspection();
    // Until it is registered, the vehicle carries one number as both vehicle and receipt number;
    // the cancellation finds the queue row by it.
    f.strVehNo = f.strRecpNo = QStringLiteral("P0000123");
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    // A second queue row for the same vehicle under another receipt, F777. It shows that the
    // removal goes by receipt number and not by vehicle number.
    database->exec(QStringLiteral("INSERT INTO VERIFY_DTLS (RCPT_NO, REGN_NO, PUR_CD) VALUES "
                                  "('F777', 'P0000123', 11)"));

    ASSERT_EQ(cancel(QStringLiteral("P0000123"), 7, QStringLiteral("14-Jun-2025")),
              QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("TEMP_APROVE_FITNESS")) + rows(QStringLiteral("TEMP_APROVE_AXLE")) +
                  rows(QStringLiteral("TEMP_APROVE_TRAILER")) +
                  rows(QStringLiteral("TEMP_APROVE_RETROFITTING_DTL")),
              0);
    // Only the row whose receipt is the inspection's own number goes.
    EXPECT_EQ(rows(QStringLiteral("VERIFY_DTLS")), 1);
    db::Recordset order = gCnn.query(QStringLiteral("SELECT * FROM FIT_CANCEL"));
    EXPECT_EQ(order.field(QStringLiteral("PREV_FIT_DT")).toDate(), QDate(2025, 6, 14));
    EXPECT_EQ(order.text(QStringLiteral("CANCEL_AUTH")), QStringLiteral("RTO ORDER"));
    // A new inspection of the number lifts the cancellation.
    ASSERT_EQ(fitness.updateFitnessInfo_Temp(f), QStringLiteral("success"));
    // The order must go once the number is inspected again, or the new inspection would still
    // count as cancelled.
    EXPECT_EQ(rows(QStringLiteral("FIT_CANCEL")), 0);
}

TEST_F(CancellationTest, NonTransportInspectionIsRemovedButNeverARegisteredVehicle)
{
    // The two rows are written directly, as a check of a car not yet registered leaves them: the
    // register row has its receipt number equal to its registration number.
    database->exec(QStringLiteral("INSERT INTO OWNER (REGN_NO, RCPT_NO, CHASI_NO, VH_CLASS) VALUES "
                                  "('P0000777', 'P0000777', 'CAR77', 4)"));
    database->exec(
        QStringLiteral("INSERT INTO PVT_MVI_CHK (REGN_NO, CHASI_NO) VALUES ('P0000777', 'CAR77')"));
    ASSERT_EQ(cancel(QStringLiteral("P0000777"), 4), QStringLiteral("success"));
    EXPECT_EQ(rows(QStringLiteral("OWNER"), QStringLiteral("REGN_NO = 'P0000777'")), 0);
    EXPECT_EQ(rows(QStringLiteral("PVT_MVI_CHK")), 0);
    EXPECT_TRUE(value(QStringLiteral("SELECT PREV_FIT_DT FROM FIT_CANCEL")).isNull());

    // Class 4 is passed again, so this call differs from the one that succeeded in the number
    // alone. KA01AB1234 is a registered vehicle, and its register row must not be deleted as the
    // pending car's was.
    const QString status = cancel(QStringLiteral("KA01AB1234"), 4);
    EXPECT_TRUE(status.startsWith(QStringLiteral("Error"))) << status.toStdString();
    EXPECT_EQ(rows(QStringLiteral("OWNER"), QStringLiteral("REGN_NO = 'KA01AB1234'")), 1);
    // The one order left is the first car's; the refused call must not record its own.
    EXPECT_EQ(rows(QStringLiteral("FIT_CANCEL")), 1);
}

} // namespace
