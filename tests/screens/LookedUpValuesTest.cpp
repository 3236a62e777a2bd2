// What a look-up loads stays the user's to change and save: a car whose
// cover is still valid is given a new one; the transactions of a receipt
// are shown, asked about and kept whatever the order of the answers.
#include "DemoRoad.h"

#include <QTest>

// KA01MA1001's cover runs for months yet: the look-up says so and sends the
// focus to the series, from where a click reaches the cover's boxes; the new
// cover typed there is saved, the old one kept as history.
TEST_F(DemoRoad, ACarWhoseCoverIsStillValidIsGivenANewCover)
{
    const QDate upto = value("SELECT INS_TO FROM VEHINS WHERE REGN_NO = 'KA01MA1001'").toDate();
    ASSERT_TRUE(upto.isValid() && upto > made) << upto.toString().toStdString();
    const QDate from = made.addDays(2);
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    EXPECT_EQ(work(QStringLiteral("mnuInsuranceUpdt"),
                   [&](QWidget *screen) {
                       type(screen, "txtRegNoPrefix", "KA01MA");
                       type(screen, "txtRegNo", "1001");
                       QTest::qWait(0); // the focus sent to the series once the look-up is over
                       EXPECT_EQ(shown(), "Insurance is valid upto " + rt::formatDate(upto) + ".");
                       EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>(screen, "txtRegNoPrefix"));
                       auto *insuranceFrom = child<QLineEdit>(screen, "txtInsuranceFrom");
                       QTest::mouseClick(insuranceFrom, Qt::LeftButton);
                       ASSERT_EQ(QApplication::focusWidget(), insuranceFrom);
                       typeDate(insuranceFrom, from);
                       type(screen, "txtCovernoteNo", "CNNEW1");
                       messages.clear();
                       click(screen, "cmdSave");
                   }),
              QStringList{"frmInsuranceUpdate"});
    EXPECT_EQ(shown(), "Insurance updated for vehicle:KA01MA1001");
    EXPECT_EQ(value("SELECT CN_NO || ' ' || INS_FR || ' ' || INS_TO FROM VEHINS WHERE REGN_NO = 'KA01MA1001'")
                  .toString(),
              "CNNEW1 " + from.toString(Qt::ISODate) + " " +
                  rt::addMonths(from, 12).addDays(-1).toString(Qt::ISODate));
    EXPECT_EQ(number("SELECT COUNT(*) FROM VEHINS_HIST WHERE REGN_NO = 'KA01MA1001' AND INS_TO = ?", {upto}),
              1);
}

// D1001 pays a duplicate certificate and a duplicate tax card. Choosing the
// other transaction asks before the reason chosen for the one shown is lost;
// whatever the order of No and Yes, the list keeps both and shows the one on
// the screen, and each is stored with its own reason. The stored reason
// chosen again is nothing to ask about.
TEST_F(DemoRoad, TheTransactionsOfAReceiptSurviveEveryOrderOfNoAndYes)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    const QString certificate = QStringLiteral("Duplicate RC");
    const QString taxCard = QStringLiteral("Duplicate Tax Card");
    const auto question = [](const QString &shown, const QString &chosen) {
        return "The values typed for " + shown + " are not saved. Look up " + chosen +
               " instead and lose them?";
    };
    EXPECT_EQ(work(QStringLiteral("mnuDupRC"),
                   [&](QWidget *screen) {
                       auto *transactions = child<QComboBox>(screen, "cboTransaction");
                       auto *reason = child<QComboBox>(screen, "cboReason");
                       const auto shownTransaction = [transactions] {
                           return transactions->currentText().section(QLatin1Char(':'), 0, 0).trimmed();
                       };
                       type(screen, "txtRcptNo", "D1001");
                       ASSERT_EQ(transactions->count(), 2) << shown().toStdString();
                       ASSERT_EQ(shownTransaction(), certificate);
                       ASSERT_TRUE(pick(reason, QStringLiteral("TORN")));

                       // No, then Yes.
                       messages.answer(ui::Answer::No);
                       EXPECT_FALSE(pick(transactions, taxCard));
                       EXPECT_EQ(shownTransaction(), certificate);
                       EXPECT_EQ(reason->currentText(), "TORN");
                       messages.answer(ui::Answer::Yes);
                       pick(transactions, taxCard);
                       EXPECT_EQ(messages.texts(), (QStringList{question(certificate, taxCard),
                                                                question(certificate, taxCard)}));
                       EXPECT_EQ(transactions->count(), 2);
                       EXPECT_EQ(shownTransaction(), taxCard);
                       EXPECT_EQ(reason->currentIndex(), -1);

                       // Yes, then No: the tax card keeps what was chosen for it.
                       ASSERT_TRUE(pick(reason, QStringLiteral("LOST")));
                       type(screen, "txtFirNo", "FIR/9");
                       messages.clear();
                       messages.answer(ui::Answer::No);
                       pick(transactions, certificate);
                       EXPECT_EQ(messages.texts(), QStringList{question(taxCard, certificate)});
                       EXPECT_EQ(transactions->count(), 2);
                       EXPECT_EQ(shownTransaction(), taxCard);
                       EXPECT_EQ(reason->currentText(), "LOST");
                       // Another reason empties the FIR typed for LOST: asked first.
                       messages.answer(ui::Answer::Yes);
                       ASSERT_TRUE(pick(reason, QStringLiteral("TORN")));
                       messages.clear();
                       messages.answer(ui::Answer::Yes);
                       click(screen, "cmdSave");
                       EXPECT_TRUE(messages.texts().contains(
                           "Receipt No D1001 For Duplicate Certificate Details Data Entry Recorded."))
                           << shown().toStdString();

                       // Looked up again, the tax card shows its stored reason:
                       // choosing it again is no typed work, nothing is asked.
                       type(screen, "txtRcptNo", "D1001");
                       pick(transactions, taxCard);
                       ASSERT_EQ(reason->currentText(), "TORN");
                       messages.clear();
                       ASSERT_TRUE(pick(reason, QStringLiteral("TORN")));
                       pick(transactions, certificate);
                       EXPECT_EQ(messages.texts(), QStringList{});
                       EXPECT_EQ(shownTransaction(), certificate);
                   }),
              QStringList{"frmDupRC"});
    EXPECT_EQ(
        value("SELECT GROUP_CONCAT(PUR_CD || '=' || DESP, ' | ') FROM TEMP_APROVE WHERE RECP_NO = 'D1001'")
            .toString(),
        "72=TORN#@##@##@##@#");
}
