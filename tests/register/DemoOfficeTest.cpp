// The demo office's register as its writers made it.
#include "DemoDesk.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "sqltexts.h"
#include "taxengine/ClsTaxSlab.h"
#include "users/clsCheckUser.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QRegularExpression>

#include <utility>

// The vehicles, their satellites, the approval queue and the ledgers come
// through the writers when the office is made; a row typed into the script
// is one no writer would store, which the screens then refuse.
TEST(DemoOffice, TheScriptStoresNoRowOfTheRegisterOrTheLedgers)
{
    const QString script = QString::fromUtf8(dbtexts::demoSql());
    for (const char *table :
         {"OWNER", "OWNER_CONTACT", "VEHINS", "VEHINS_HIST", "HYPTH", "HYPTH_PAST", "ADD_HIST", "TEMP_OWNER",
          "PVT_MVI_CHK", "FITNESS_INFO", "TEMP_APROVE_FITNESS", "VERIFY_DTLS", "TEMP_APROVE", "ACCOUNT",
          "FITNESS_FEE", "RD_TAX", "RD_TAXPAID", "TAX_CLEAR", "TAX_DRAFT"}) {
        const QRegularExpression insert(
            QStringLiteral("INSERT\\s+(OR\\s+\\w+\\s+)?INTO\\s+%1\\s*\\(").arg(QLatin1String(table)),
            QRegularExpression::CaseInsensitiveOption);
        EXPECT_FALSE(script.contains(insert)) << table;
    }
}

// Every registered vehicle has a category its class lists, which the fee
// counter needs to price its fees, and a vehicle whose life-time tax is a
// share of its price has that price.
TEST(DemoOffice, EachVehicleHasWhatItsFeesAndItsTaxNeed)
{
    TestDatabase database(true);
    gstrStateCd = QStringLiteral("KA");
    gintRtoCd = 1;
    const clsFitness fitness;
    ClsTaxSlab slab;
    const QString today = rt::formatDate(rt::Clock::today());
    int vehicles = 0;
    // An inspected vehicle whose fee is not paid yet gets its category at the counter.
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT REGN_NO, VH_CLASS, VCH_CATG, TAX_OPT, SALE_AMT "
                                       "FROM OWNER WHERE RCPT_NO <> REGN_NO ORDER BY REGN_NO"));
         !rs.eof(); rs.moveNext(), ++vehicles) {
        const std::string number = rs.text(QStringLiteral("REGN_NO")).toStdString();
        const int vhClass = rs.field(QStringLiteral("VH_CLASS")).toInt();
        QStringList listed;
        for (db::Recordset c = fitness.getVehCatgAll(vhClass); !c.eof(); c.moveNext())
            listed << c.text(QStringLiteral("VH_CATG"));
        EXPECT_TRUE(listed.contains(rs.text(QStringLiteral("VCH_CATG"))))
            << number << ": " << rs.text(QStringLiteral("VCH_CATG")).toStdString() << " not in "
            << listed.join(',').toStdString();
        const db::Recordset parameters = slab.GetVchTaxParameter(vhClass, today, QStringLiteral("B"));
        if (rs.text(QStringLiteral("TAX_OPT")) == QLatin1String("L") && !parameters.eof() &&
            parameters.text(QStringLiteral("CHKSALEAMT")) == QLatin1String("Y")) {
            EXPECT_GT(rs.field(QStringLiteral("SALE_AMT")).toDouble(), 0) << number;
        }
    }
    EXPECT_GT(vehicles, 0);
}

// The demo takes its money as a cashier does, at counters opened on a begun
// day (the fee and tax writers take it only so), and leaves the office
// before its first morning: the day not begun, its last working day the last
// day its history began before the office is made, both counters closed.
TEST(DemoOffice, TakesMoneyAtOpenCountersAndLeavesTheFirstMorningToTheOffice)
{
    TestDatabase database(true);
    const auto switchOf = [](int code) {
        return gCnn.query(QStringLiteral("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = ?"), {code})
            .text(QStringLiteral("AMT_TYPE"));
    };
    const auto cashCounter = [](const char *user) {
        db::Recordset rs =
            gCnn.query(QStringLiteral("SELECT CLOSE_CASH, CLOSE_CASH_DT FROM USERS WHERE USER_ID = ?"),
                       {QString::fromLatin1(user)});
        return std::pair{rs.text(QStringLiteral("CLOSE_CASH")),
                         rs.field(QStringLiteral("CLOSE_CASH_DT")).toDate()};
    };
    // Made today by the real clock, its history worked yesterday last.
    const QDate made =
        gCnn.query(QStringLiteral("SELECT MAX(ISSUE_DT) FROM RCPTNO_MAST WHERE USER_ID <> '-All-'"))
            .field(0)
            .toDate();
    const QString lastWorkingDay = rt::formatDate(made.addDays(-1));
    EXPECT_EQ(switchOf(6666), lastWorkingDay);
    EXPECT_EQ(switchOf(7777), QStringLiteral("N"));
    EXPECT_EQ(switchOf(8888), QStringLiteral("N"));
    EXPECT_EQ(cashCounter("CASHIER").first, QStringLiteral("N"));

    const DemoDesk::Switches held = DemoDesk::switches();
    const QDate day(2024, 6, 14);
    DemoDesk::openCounter(QStringLiteral("CASHIER"), day);
    EXPECT_EQ(switchOf(6666), rt::formatDate(day));
    EXPECT_EQ(switchOf(7777), QStringLiteral("Y"));
    EXPECT_EQ(switchOf(8888), QStringLiteral("Y"));
    EXPECT_EQ(cashCounter("CASHIER"), std::pair(QStringLiteral("N"), day));
    EXPECT_EQ(gstrUserId, QStringLiteral("CASHIER"));

    // A counter its cashier closed that day is not opened behind the officer's back.
    ASSERT_EQ(clsCheckUser().UpdateCashClose(QStringLiteral("CASHIER"), QString(), QStringLiteral("Y"),
                                             QString(), QString()),
              QStringLiteral("success"));
    EXPECT_THROW(DemoDesk::openCounter(QStringLiteral("CASHIER"), day), db::DbError);
    EXPECT_EQ(cashCounter("CASHIER").first, QStringLiteral("Y"));

    // Made on the day it began, the office keeps the day it held; made the
    // day after, that day is its last working day.
    for (const auto &[madeOn, begun] :
         {std::pair{day, lastWorkingDay}, std::pair{day.addDays(1), rt::formatDate(day)}}) {
        DemoDesk::restore(held, madeOn);
        EXPECT_EQ(switchOf(6666), begun);
        EXPECT_EQ(switchOf(7777), QStringLiteral("N"));
        EXPECT_EQ(switchOf(8888), QStringLiteral("N"));
    }
}
