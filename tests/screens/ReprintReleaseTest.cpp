// "RC Reprint" never does nothing without a word: "Allow Reprint" with no
// certificate print to release says why, once, and changes nothing.
#include "DemoRoad.h"

#include "printing/CertificateItems.h"
#include "register/clsRegistration.h"

#include <QPlainTextEdit>

namespace {

using ReprintReleaseTest = DemoRoad;

// Works through a table of cases on one database: each opens the screen anew, brings it to the
// point of the press, then checks the exact messages told and that the press itself added no row
// to ZEB_RC_REPRINT.
TEST_F(ReprintReleaseTest, AllowReprintSaysWhyItCannotReleaseAPrint)
{
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    // KA01MA4501's certificate, printed this morning under its receipt N4501.
    ASSERT_EQ(clsRegistration().updtRCPrntDtls(QStringLiteral("KA01MA4501"), 19, Main::getServerDate(),
                                               QStringLiteral("ADMIN"), QStringLiteral("N4501")),
              "success");
    const QString noHistory = QStringLiteral("No Print History Found for the Registration No. KA01MA1001: no "
                                             "certificate of it was printed, so there is no print to allow "
                                             "again.");
    struct Case
    {
        const char *what;
        std::function<void(QWidget *)> act; // up to the press of "Allow Reprint"
        // Compared whole and in order, so a message that is missing, extra or said twice fails the
        // case.
        QStringList told;
    };
    // The click goes to the viewport because that is the widget of a QPlainTextEdit that receives
    // mouse events; the keys go to the box itself.
    const auto remark = [](QWidget *screen) {
        auto *box = child<QPlainTextEdit>(screen, "txtRemarks");
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QTest::keyClicks(box, "TORN IN PRINTING");
    };
    // The last case uses up the print of N4501 made above, so a case that needs that print has to
    // stand before it.
    const Case cases[]{
        {"no number typed",
         [](QWidget *) {},
         {"Type the Regn. No. whose certificate is to be printed again."}},
        {"a number never printed, looked up by Tab",
         [&](QWidget *screen) {
             type(screen, "txtRegnNo", "KA01MA1001");
             remark(screen);
         },
         {"No Print History Found for the Registration No.", noHistory}},
        {"a number never printed, its box entered again and the button pressed from it",
         [](QWidget *screen) {
             type(screen, "txtRegnNo", "KA01MA1001");
             // Puts the focus back in the number box. The look-up's message is still expected
             // once, not twice.
             QTest::mouseClick(child<QLineEdit>(screen, "txtRegnNo"), Qt::LeftButton);
         },
         {"No Print History Found for the Registration No.", noHistory}},
        {"a number never printed, its box entered and left again by Tab (not looked up again)",
         [&](QWidget *screen) {
             type(screen, "txtRegnNo", "KA01MA1001");
             QTest::mouseClick(child<QLineEdit>(screen, "txtRegnNo"), Qt::LeftButton);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
             remark(screen);
         },
         {"No Print History Found for the Registration No.", noHistory}},
        {"a print released by another administrator since it was looked up",
         [&](QWidget *screen) {
             type(screen, "txtRegnNo", "KA01MA4501");
             EXPECT_EQ(child<QLineEdit>(screen, "txtRecptNo")->text(), "N4501");
             remark(screen);
             // Releases the print behind the open screen, which still shows N4501. The result of 1
             // proves it was there to release, so the press that follows meets a receipt without
             // one.
             EXPECT_EQ(Print::allowReprint(QStringLiteral("N4501"), QStringLiteral("ASKED AT THE COUNTER"),
                                           gstrUserId),
                       1);
             // Queued ahead, since the question only comes up at the press, after this function
             // has returned.
             messages.answer(ui::Answer::Yes); // Do you sure to re-print?
         },
         {"Do you sure to re-print? ",
          "Receipt N4501 holds no print record any more: nothing was changed. Look the Regn. No. up again."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        // No COUNT(*) is negative, so the last check fails if the screen's function never ran.
        qint64 logged = -1;
        EXPECT_EQ(choose(QStringLiteral("mnuRcReprint"),
                         [&](QWidget *screen) {
                             c.act(screen);
                             // Counted after the case's own steps, so that what the direct release
                             // in the last case writes isn't held against the press.
                             logged = number("SELECT COUNT(*) FROM ZEB_RC_REPRINT");
                             click(screen, "cmdAllowReprint");
                         }),
                  QStringList{"frmRCReprint"});
        EXPECT_EQ(messages.texts(), c.told);
        EXPECT_EQ(number("SELECT COUNT(*) FROM ZEB_RC_REPRINT"), logged);
    }
}

} // namespace
