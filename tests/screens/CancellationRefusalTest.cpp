// "Cancellations - Fee-Receipt" refuses a receipt whose service was entered
// and names that service, whatever became of it since (waiting, approved,
// disposed of), and so does the tax cancellation, which asks the same
// check; nothing is cancelled. A service still waiting for its decision is
// named with the road that undoes it, the disposal at "Dispose/Reject
// Receipt", which the administrator then takes.
#include "FitnessDesks.h"

#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"

#include <QPlainTextEdit>

namespace {

using CancellationRefusalTest = FitnessDesks;

TEST_F(CancellationRefusalTest, AReceiptWhoseServiceWasEnteredIsRefusedNamingTheService)
{
    openTheOffice();
    const QString today = rt::formatDate(made);
    // The clerk enters the change of address paid under E1001 and the
    // duplicate certificate paid under D1002; the administrator disposes of
    // the hypothecation paid under E1002.
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const clsRegistration registration;
    ASSERT_EQ(registration.UpdateChangeOfAddress(
                  "E1001", "KA01MA1003", {"14 LAKE ROAD", "", "MYSURU", "570001", today, today, "", ""},
                  gstrUserId, today, false, {}, {}, true),
              "success");
    // (the financed car's, with its financier's reference)
    ASSERT_EQ(registration.updateDuplicateCertificate("KA01MA1002", "D1002", {"TORN", "", "", "", "CANARA/7"},
                                                      29, gstrUserId, today, false, false, {}, true),
              "success");
    logOff();
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    ASSERT_EQ(clsRegistrationFees().RejectReceiptTransactions("E1002", "KA01MA1001", "50",
                                                              "APPLICANT WITHDREW", gstrUserId, false),
              "success");
    logOff();

    ASSERT_TRUE(logIn(QStringLiteral("OFFICER")));
    const QString cannot = QStringLiteral(", You can not Cancel this Receipt.");
    const QString disposed = QStringLiteral(
        " While it waits for the officer's decision, the administrator disposes of it at Registration > "
        "Administration > \"Dispose/Reject Receipt\" (its fee stays taken).");
    const struct
    {
        const char *what;
        const char *receipt;
        QString refusal;
    } cases[]{
        {"a service entered, waiting for approval", "E1001",
         "Data of Change of Address is already entered against this receipt" + cannot + disposed},
        {"a duplicate certificate entered", "D1002",
         "Data of Duplicate RC is already entered against this receipt" + cannot + disposed},
        {"a service entered and approved", "C4501",
         "Data of Change of Address is already entered and approved against this receipt" + cannot},
        {"a new registration entered", "R4401",
         "Data of New Registration is already entered against this receipt" + cannot},
        {"a fitness test entered", "FT2002",
         "Fitness test of KA01  2002 (PASS on " + rt::formatDate(made.addDays(-2)) +
             ") is already entered against this receipt" + cannot + disposed},
        {"a service disposed of", "E1002",
         "Addition of Hypothecation of this receipt is already disposed of or rejected" + cannot},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(choose(QStringLiteral("mnuRcptCancel"),
                         [&c](QWidget *screen) {
                             type(screen, "txtRcptNo", QLatin1String(c.receipt));
                             auto *reason = child<QPlainTextEdit>(screen, "txtReason");
                             QTest::mouseClick(reason->viewport(), Qt::LeftButton);
                             QTest::keyClicks(reason, "WRONG PURPOSE");
                             click(screen, "cmdCancel");
                         }),
                  QStringList{"frmCanRcpt"});
        EXPECT_EQ(messages.texts(), QStringList{c.refusal});
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }

    // The tax cancellation asks the same check of the receipts it is given.
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(ClsTaxSlab().DeleteTaxReceipt("'E1001'", QString(), "WRONG PURPOSE", today, gstrUserId, false),
              cases[0].refusal);
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    logOff();

    // The road the refusal names: the administrator disposes of the change
    // of address still waiting for its decision.
    const Disposal disposal = disposeOf(QStringLiteral("E1001"), QStringLiteral("PAID IN ERROR"));
    EXPECT_TRUE(disposal.disposable.contains(54)) << disposal.told.join('|').toStdString();
    EXPECT_EQ(
        value("SELECT VERIFIED_FLAG FROM VERIFY_DTLS WHERE RCPT_NO = 'E1001' AND PUR_CD = 54").toString(),
        "R")
        << disposal.told.join('|').toStdString();
}

} // namespace
