// A permit fee taken before the vehicle has a number stands under "A/F", with
// the application it was taken for (the applicant and the vehicle class). The
// permit issued on it for a registered vehicle of that class uses it: its
// lines carry that vehicle's number from then on, used once. Every permit
// issue gets this through the one fee check; one table runs over them.
#include "TestDatabase.h"
#include "common/globals.h"
#include "permits/clsPermit.h"
#include "permits/clsPermit1.h"

#include <functional>
#include <memory>

namespace {

const QString kClerk = QStringLiteral("PCLERK");

// The demo office's vehicles, with a permit clerk who takes the permit fees
// at his counter and issues the permits (the demo's own users hold no
// permit purposes).
class ApplicationFeeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        database = std::make_unique<TestDatabase>(true);
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        TestDatabase::openCounters(kClerk, {QStringLiteral("mnuPmtFee")});
        TestDatabase::grant(kClerk, QStringLiteral("mnuOwnDetails"), QStringLiteral("901,915"));
    }
    void TearDown() override
    {
        gstrUserId.clear();
        database.reset();
    }

    // The fee of a permit application of RAVI KUMAR for a vehicle of the
    // class, taken at the counter before the vehicle has a number: the receipt.
    static QString applicationFee(int vhClass, int pmtType, int purCd)
    {
        clsPermit::PmtFeePosting p;
        p.strVehNo = QStringLiteral("A/F");
        p.intPmtType = pmtType;
        p.intPmtValidity = 60;
        p.intTmpVal = 4;
        p.intPur_Cd = {purCd, 0, 0, 0};
        p.dblFees = {5000, 0, 0, 0};
        p.intVhClass = vhClass;
        p.strApplName = QStringLiteral("RAVI KUMAR");
        return clsPermit().updatePmtFee(p);
    }
    qint64 count(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params).toLongLong();
    }

    std::unique_ptr<TestDatabase> database;
};

QString passenger(const QString &vehicle, const QString &receipt)
{
    clsPermit1::PassengerPermit p;
    p.strVehNo = vehicle;
    p.strValFr = QStringLiteral("15-Jun-2024");
    p.strValTo = QStringLiteral("14-Jun-2029");
    p.intPmtType = 102;
    p.intPmtSubType = 2;
    p.intDomainCode = 1;
    p.strRcptNo = receipt;
    p.strAction = QStringLiteral("NEW");
    p.strOpDate = p.strValFr;
    return clsPermit1().updatePermitPasngr(p);
}

// A goods carriage permit of either permit class, issued today for five years.
template <typename GoodsPermit> GoodsPermit goodsPermit(const QString &vehicle, const QString &receipt)
{
    GoodsPermit g;
    g.strVehNo = vehicle;
    g.strValFr = QStringLiteral("15-Jun-2024");
    g.strValTo = QStringLiteral("14-Jun-2029");
    g.strRecptNo = receipt;
    g.intPmtType = 111;
    g.strAction = QStringLiteral("NEW");
    return g;
}

QString goods(const QString &vehicle, const QString &receipt)
{
    auto g = goodsPermit<clsPermit1::GoodsPermit>(vehicle, receipt);
    g.strDate = g.strValFr;
    return clsPermit1().updateGoodsPmtDetails(g);
}

QString temporary(const QString &vehicle, const QString &receipt)
{
    clsPermit1::TempPermit t;
    t.strVehNo = vehicle;
    t.strValFr = QStringLiteral("15-Jun-2024");
    t.strValTo = QStringLiteral("14-Jul-2024");
    t.intPmtType = 105;
    t.strRcptNo = receipt;
    t.strPurJor = QStringLiteral("MARRIAGE PARTY");
    t.strOpDate = t.strValFr;
    t.intFeePur = 915;
    return clsPermit1().updateTempPmt(t);
}

QString counterGoods(const QString &vehicle, const QString &receipt)
{
    return clsPermit().updateGoodsPmtDetails(goodsPermit<clsPermit::GoodsPermit>(vehicle, receipt));
}

TEST_F(ApplicationFeeTest, EveryIssueUsesAnApplicationsFeeForAVehicleOfItsClassOnce)
{
    const struct
    {
        const char *writer;
        std::function<QString(const QString &vehicle, const QString &receipt)> issue;
        int pmtType, purCd, vhClass;
        QString vehicle, otherClass;
    } cases[] = {
        {"clsPermit1::updatePermitPasngr", passenger, 102, 901, 52, "KA01TX2003", "KA01TX2001"},
        {"clsPermit1::updateGoodsPmtDetails", goods, 111, 901, 101, "KA01TX2002", "KA01TX2003"},
        {"clsPermit1::updateTempPmt", temporary, 105, 915, 51, "KA01TX2001", "KA01TX2002"},
        {"clsPermit::updateGoodsPmtDetails", counterGoods, 111, 901, 101, "KA01TX4201", "KA01TX2001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.writer);
        const QString receipt = applicationFee(c.vhClass, c.pmtType, c.purCd);
        ASSERT_FALSE(receipt.startsWith("Error")) << receipt.toStdString();
        ASSERT_EQ(count("SELECT COUNT(*) FROM PMTFEE WHERE RECP_NO = ? AND VEH_NO = 'A/F'", {receipt}), 1);

        // A vehicle of another class, or one the register does not hold, is
        // not the application's: refused by name, nothing written.
        for (const QString &stranger : {c.otherClass, QStringLiteral("KA01ZZ9999")}) {
            const QString before = TestDatabase::everyRow();
            const QString answer = c.issue(stranger, receipt);
            EXPECT_TRUE(answer.contains(QStringLiteral("holds the fee of an application for a vehicle of "
                                                       "class %1, not for %2")
                                            .arg(c.vhClass)
                                            .arg(stranger)))
                << answer.toStdString();
            EXPECT_TRUE(TestDatabase::everyRow() == before) << stranger.toStdString();
        }

        const QString issued = c.issue(c.vehicle, receipt);
        EXPECT_FALSE(issued.startsWith("Error")) << issued.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE WHERE RECP_NO = ? AND VEH_NO = ? AND USED = 1",
                        {receipt, c.vehicle}),
                  1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PMTFEE WHERE RECP_NO = ? AND VEH_NO = 'A/F'", {receipt}), 0);

        // Used once: no second permit on it, for this vehicle or another.
        for (const QString &again : {c.vehicle, c.otherClass}) {
            const QString before = TestDatabase::everyRow();
            EXPECT_TRUE(c.issue(again, receipt).startsWith("Error")) << again.toStdString();
            EXPECT_TRUE(TestDatabase::everyRow() == before) << again.toStdString();
        }
    }
}

} // namespace
