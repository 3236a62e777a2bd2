// The demo office's register as its writers made it.
#include "TestDatabase.h"
#include "common/globals.h"
#include "fitness/clsFitness.h"
#include "sqltexts.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Connection.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QRegularExpression>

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
