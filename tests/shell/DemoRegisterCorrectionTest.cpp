// "Change Registration Data" on every vehicle of the demo office's register:
// each is looked up and saved with one field changed, whichever road brought
// it into the register.
#include "../demo/DemoRoad.h"

#include "regentry/forms/frmOwnDet.h"

#include <functional>

namespace {

using DemoRegisterCorrectionTest = DemoRoad;

// Every vehicle takes a new colour. Three vehicles' roads rest on a gap in
// their papers, which the screen asks to be filled first: the car whose
// cover ended takes its new cover, the car registered with its present
// address only takes that address as its permanent one, the cab bought
// without a sale amount takes one. A vehicle with a case waiting for the
// officer is refused until it is decided; a new registration whose entry
// waits for the clerk is not in the register yet.
TEST_F(DemoRegisterCorrectionTest, EveryDemoVehicleTakesAOneFieldCorrection)
{
    QStringList vehicles;
    for (db::Recordset rs = gCnn.query(QStringLiteral(
             "SELECT REGN_NO FROM OWNER O WHERE RCPT_NO <> REGN_NO AND NOT EXISTS (SELECT A.RECP_NO FROM "
             "ACCOUNT A WHERE A.A_REG_NO = O.REGN_NO AND A.PUR_CD = 19 AND A.FLAG IS NULL) ORDER BY "
             "REGN_NO"));
         !rs.eof(); rs.moveNext())
        vehicles << rs.text(QStringLiteral("REGN_NO"));
    ASSERT_GE(vehicles.size(), 20);
    const QString waiting = QStringLiteral("KA01  2002");
    const QMap<QString, std::function<void(QWidget *)>> gaps{
        {QStringLiteral("KA01MA1005"), [this](QWidget *s) { typeNewCover(s); }},
        {QStringLiteral("KA01MB4701"), [](QWidget *s) { click(s, "chkSameAdd"); }},
        {QStringLiteral("KA01MC2101"), [](QWidget *s) { type(s, "txtSaleAmt", "540000"); }},
    };
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    QStringList saved;
    EXPECT_EQ(
        work(QStringLiteral("mnuChgRegData"),
             [&](QWidget *screen) {
                 auto *own = qobject_cast<frmOwnDet *>(screen);
                 ASSERT_NE(own, nullptr);
                 for (const QString &vehicle : std::as_const(vehicles)) {
                     SCOPED_TRACE(vehicle.toStdString());
                     messages.clear();
                     type(own->txtRegNoPrefix, vehicle.left(6).trimmed());
                     type(own->txtRegNo, vehicle.right(4));
                     if (vehicle == waiting) {
                         EXPECT_TRUE(messages.lastText().startsWith(
                             "Some Transaction is Pending for Approval for Registration Number " + vehicle))
                             << shown().toStdString();
                         click(screen, "cmdClear");
                         continue;
                     }
                     if (gaps.contains(vehicle))
                         gaps[vehicle](screen);
                     openTab(screen, QStringLiteral("Owner Details"));
                     type(screen, "txtColor", QStringLiteral("REPAINTED"));
                     type(own->txtAdminReason, QStringLiteral("OWNER REPAINTED IT"));
                     messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
                     click(screen, "cmdSave");
                     if (messages.texts().contains(
                             QStringLiteral("Registration No : %1 Updated.").arg(vehicle)))
                         saved << vehicle;
                     else
                         ADD_FAILURE() << shown().toStdString();
                     click(screen, "cmdClear");
                 }
             }),
        QStringList{"frmOwnDet"});
    vehicles.removeOne(waiting);
    EXPECT_EQ(saved, vehicles);
    EXPECT_EQ(number("SELECT COUNT(*) FROM OWNER WHERE COLOR = 'REPAINTED'"), vehicles.size());
    EXPECT_EQ(number("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = ? AND COLOR = 'REPAINTED'", {waiting}), 0);
}

} // namespace
