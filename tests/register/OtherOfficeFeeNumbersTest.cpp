// Fees paid at another office recorded by the registered-vehicle counter
// and the new vehicle's save, under a number no receipt can be told by or
// one whose tax that office paid here for another vehicle.
#include "CounterFees.h"
#include "RegisterWritersFixture.h"

namespace {

using OtherOfficeFeeNumbersTest = RegisterWritersTest;

} // namespace

// Fees paid at another office under a number of signs alone, or under a
// receipt whose tax that office paid for another vehicle here: refused by
// the registered-vehicle counter and the new vehicle's save alike, naming
// what is wrong and what the receipt pays, nothing stored.
TEST_F(OtherOfficeFeeNumbersTest, AnotherOfficesFeeReceiptOfSignsAloneOrPayingAnotherVehiclesTaxIsRefused)
{
    insertRow("OTH_OFF_PAYMENT", {{"STATE_CD", "KA"},
                                  {"RTO_CD", 1},
                                  {"VEH_NO", "KA01A1"},
                                  {"RECP_NO", "MYS/9/O"},
                                  {"OFF_NAME", "RTO MYSORE"},
                                  {"OFF_RCPT_NO", "MYS/9"},
                                  {"OFF_RCPT_DT", "2024-06-10"},
                                  {"OFF_RCPT_AMT", 1200},
                                  {"OFF_RCPT_FINE", 0},
                                  {"PUR_CD", 58},
                                  {"DEAL_CD", "CASH1"},
                                  {"OP_DT", "2024-06-15"},
                                  {"OFF_RCPT_FOLDED", "MYS 9"}});
    const QString signsAlone = "Error: Other Office Receipt No \"%1\" holds no letter or digit: a receipt "
                               "number is told apart here by its groups of letters and of digits; type the "
                               "number as that office's receipt gives it.";
    const QString taxOfA1 =
        "Error: Other Office Receipt No MYS/9 of RTO MYSORE is already used for "
        "Registration No KA01A1 (its tax): one receipt of an office pays one vehicle. Type "
        "the number as that office's receipt for Registration No %1 gives it; if it was "
        "recorded for Registration No KA01A1 by mistake, cancel that receipt on the Receipt "
        "Cancellation screen (typed as MYS/9, on any day) and record it again.";
    // The cashier's counters are opened (rows of their own) before the first refusal.
    const QString officer = gstrUserId;
    TestDatabase::openCounters(QStringLiteral("CASH1"), {QStringLiteral("mnuFee2")});
    gstrUserId = officer;
    for (const char *number : {"-", "/", "mys 9"}) {
        SCOPED_TRACE(number);
        const auto told = [&](const char *vehicle) {
            return QLatin1String(number).startsWith(QLatin1String("mys"))
                       ? taxOfA1.arg(QLatin1String(vehicle))
                       : signsAlone.arg(QLatin1String(number));
        };
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(
            recordFeePaidElsewhere("KA03C3", QLatin1String(number), "RTO MYSORE", 39, 300).toStdString(),
            told("KA03C3").toStdString());
        clsRegistration::NewVehicle v = cab("OTH1", "CHO1");
        v.strOtherOffDtls = {"RTO, MYSORE", "600", "10-Jun-2024", QLatin1String(number)};
        EXPECT_EQ(reg.updateNewVehicle(withProposedValidity(v)).toStdString(), told("OTH1").toStdString());
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    // The receipt's fees of the vehicle whose tax it paid are recorded.
    EXPECT_EQ(recordFeePaidElsewhere("KA01A1", "MYS-9", "RTO MYSORE", 39, 300), "success");
}
