// The demo office's masters mean what the screens read from them: the
// section of each purpose (the approval list reads the sections 0, 1 and 2;
// the users' screen offers a menu item the purposes of its sections), the
// insurer code the insurance panel reads as no insurance, and the names of
// the purposes the screens treat each in their own way.
#include "TestDatabase.h"
#include "common/globals.h"
#include "users/clsCheckUser.h"

#include "platform/db/Connection.h"

#include <algorithm>
#include <memory>

namespace {

class DemoMastersTest : public ::testing::Test
{
protected:
    void SetUp() override { database = std::make_unique<TestDatabase>(true); }
    void TearDown() override { database.reset(); }
    QVariant value(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }
    // The purposes the users' screen offers to grant on a menu item.
    QList<int> offeredOn(const char *item)
    {
        QList<int> purposes;
        for (db::Recordset rs = clsCheckUser().getTransactionMast(
                 value("SELECT SUB_TRANSACTION FROM MENU_MASTER WHERE INTERNAL_NAME = ?",
                       {QLatin1String(item)})
                     .toString());
             !rs.eof(); rs.moveNext())
            purposes << rs.field(QStringLiteral("PUR_CD")).toInt();
        return purposes;
    }
    // The purposes a demo user holds on a menu item.
    QList<int> heldBy(const char *user, const char *item)
    {
        QList<int> purposes;
        for (const QString &code : value("SELECT PUR_CD FROM USR_PERMISSIONS WHERE USER_ID = ? AND "
                                         "INTERNAL_NAME = ?",
                                         {QLatin1String(user), QLatin1String(item)})
                                       .toString()
                                       .split(QLatin1Char(','), Qt::SkipEmptyParts))
            purposes << code.toInt();
        std::sort(purposes.begin(), purposes.end());
        return purposes;
    }

    std::unique_ptr<TestDatabase> database;
};

// Every purpose the counters take a fee for and somebody enters and an
// officer decides, with the section the approval list finds it in.
const struct
{
    int purCd;
    int section; // 0 registration services, 1 tax, 2 fitness
} kDecided[] = {{1, 0},  {11, 2}, {19, 0}, {20, 0}, {29, 0}, {39, 0}, {49, 0},
                {50, 0}, {51, 0}, {54, 0}, {55, 0}, {72, 1}, {74, 0}, {88, 0}};

} // namespace

TEST_F(DemoMastersTest, EachDecidedPurposeStandsInASectionTheApprovalListReadsAndIsGrantedThere)
{
    const QList<int> approvable = offeredOn("mnuGrntAprov");
    const QList<int> officers = heldBy("OFFICER", "mnuGrntAprov");
    for (const auto &[purCd, section] : kDecided) {
        EXPECT_EQ(value("SELECT SUB_CODE FROM TRANSACTION_MAST WHERE PUR_CD = ?", {purCd}).toInt(), section)
            << purCd;
        EXPECT_TRUE(approvable.contains(purCd)) << purCd;
        EXPECT_TRUE(officers.contains(purCd)) << purCd;
    }
    // The duplicates are granted on their own screen, which the users'
    // screen offers them on; the registration entry does not take them.
    const QList<int> duplicates{29, 72};
    for (int purCd : duplicates)
        EXPECT_TRUE(offeredOn("mnuDupRC").contains(purCd)) << purCd;
    EXPECT_EQ(heldBy("CLERK", "mnuDupRC"), duplicates);
    EXPECT_EQ(heldBy("ADMIN", "mnuDupRC"), duplicates);
    for (int purCd : duplicates)
        EXPECT_FALSE(heldBy("CLERK", "mnuOwnDetails").contains(purCd)) << purCd;
    for (int purCd : {1, 19, 20, 39, 49, 50, 51, 54, 55, 74, 88})
        EXPECT_TRUE(heldBy("CLERK", "mnuOwnDetails").contains(purCd)) << purCd;
}

TEST_F(DemoMastersTest, NoInsurerHasTheCodeTheInsurancePanelReadsAsNoInsurance)
{
    // The panel reads a company whose item begins "NA" as no insurance.
    EXPECT_EQ(value("SELECT COUNT(*) FROM ICCODE WHERE UPPER(CODE) LIKE 'NA%'").toInt(), 0);
    EXPECT_EQ(value("SELECT CODE FROM ICCODE WHERE CNAME LIKE 'NEW INDIA%'").toString(), "NW");
    // Every cover the demo holds names an insurer of the master.
    EXPECT_EQ(value("SELECT COUNT(*) FROM (SELECT CO_CD FROM VEHINS UNION ALL SELECT CO_CD FROM VEHINS_HIST) "
                    "WHERE CO_CD NOT IN (SELECT CODE FROM ICCODE)")
                  .toInt(),
              0);
    EXPECT_EQ(value("SELECT CO_CD FROM VEHINS WHERE REGN_NO = 'KA01MA1002'").toString(), "NW");
}

TEST_F(DemoMastersTest, ThePurposesTheScreensTreatApartAreNamedForWhatTheyDo)
{
    // Each name, in the master and on every fee head the counters sell,
    // holds its words and none of the other's: 74 is the transfer to the
    // financier (its entry offers only "FINANCER"); a succession is a
    // transfer of 39 ("SUCCESSION", "SALE", "AUCTION").
    const struct
    {
        int purCd;
        QStringList words;
        QStringList never;
    } names[] = {
        {39, {"TRANSFER OF OWNERSHIP"}, {"FINANCIER", "SUCCESSION"}},
        {74, {"TRANSFER OF OWNERSHIP", "FINANCIER"}, {"SUCCESSION"}},
        {29, {"DUPLICATE", "RC"}, {"TAX"}},
        {72, {"DUPLICATE", "TAX CARD"}, {}},
        {50, {"HYPOTHECATION", "ADDITION"}, {}},
        {51, {"HYPOTHECATION", "TERMINATION"}, {}},
        {20, {"RENEWAL"}, {}},
        {19, {"NEW REGISTRATION"}, {}},
        {88, {"SMART CARD"}, {}},
    };
    for (const auto &[purCd, words, never] : names) {
        QStringList texts{
            value("SELECT A_DESC FROM TRANSACTION_MAST WHERE PUR_CD = ?", {purCd}).toString().toUpper()};
        for (db::Recordset rs = gCnn.query("SELECT A_DESC FROM ACTION WHERE A_CODE = ?", {purCd}); !rs.eof();
             rs.moveNext())
            texts << rs.text(QStringLiteral("A_DESC")).toUpper();
        ASSERT_GT(texts.size(), 1) << "the counters sell no fee head of " << purCd;
        for (const QString &text : texts) {
            for (const QString &word : words)
                EXPECT_TRUE(text.contains(word)) << purCd << ": " << text.toStdString();
            for (const QString &word : never)
                EXPECT_FALSE(text.contains(word)) << purCd << ": " << text.toStdString();
        }
    }
}
