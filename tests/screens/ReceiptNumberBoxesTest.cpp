// Every box that takes a receipt number, this office's or another office's
// (to cancel it, look it up, dispose of it, enter or approve against it, or
// print what it paid for), takes what every receipt number holds: letters,
// digits, the blank, "/" and "-", typed or pasted ("MYS/55-A 7" as that
// office wrote it), and refuses any other sign aloud, keeping what was typed.
// A box that only looks a stored receipt up by its number or key takes the
// signs an earlier program's counter stored besides ("BLG.7/OB"), and refuses
// aloud those no program stored.
#include "DemoRoad.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

struct ReceiptBoxCase
{
    const char *name;
    const char *user;
    bool counters;
    const char *menuItem;
    const char *box; // a box, or a list that takes typing
    std::function<void(QWidget *)> prepare = {};
    bool looksUp = false; // finds a stored receipt by its number or key
};

void PrintTo(const ReceiptBoxCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class ReceiptNumberBoxes : public DemoRoad, public ::testing::WithParamInterface<ReceiptBoxCase>
{
public:
    static std::vector<ReceiptBoxCase> cases()
    {
        // A list's item chosen as the screen's code chooses it, with the
        // same handlers.
        const auto choose = [](const char *list, const char *item) {
            return [list, item](QWidget *screen) {
                auto *box = child<QComboBox>(screen, QLatin1String(list));
                ASSERT_NE(box, nullptr);
                const int index = box->findText(QLatin1String(item), Qt::MatchStartsWith);
                ASSERT_GE(index, 0) << item;
                box->setCurrentIndex(index);
            };
        };
        return {
            {"FeeReceiptCancellation", "OFFICER", true, "mnuRcptCancel", "txtRcptNo", {}, true},
            {"ReceiptStatus", "CLERK", false, "mnuRcptStatus", "txtRcptNo", {}, true},
            {"DisposeReject", "ADMIN", false, "mnuDisposeRcpt", "txtRcptNo", {}, true},
            {"RoadTaxOtherOffice", "CASHIER", true, "mnuTaxCalc", "txtOffRcptNo",
             [choose](QWidget *screen) {
                 // The payment is chosen for a vehicle looked up.
                 choose("cboMainLabel", "Registration No")(screen);
                 type(screen, QStringLiteral("txtRegNoPrefix"), QStringLiteral("KA01TX"));
                 type(screen, QStringLiteral("txtRegNo"), QStringLiteral("2002"));
                 choose("CboDraftCash", "O: Payment by Other Office")(screen);
             }},
            {"RoadTaxNewRegistration", "CASHIER", true, "mnuTaxCalc", "txtReceiptNo",
             choose("cboMainLabel", "Receipt No For New Registration")},
            {"Duplicates", "CLERK", false, "mnuDupRC", "txtRcptNo"},
            {"ReAssignment", "ADMIN", false, "mnuReAssg", "txtRcptNo"},
            {"RCSurrenderCancellation", "CLERK", false, "mnuRcSurCan", "txtRecpNo",
             [](QWidget *screen) { tick(screen, QStringLiteral("optSurrender")); }},
            {"Approval", "OFFICER", false, "mnuGrntAprov", "txtRcptNo",
             choose("cboSection", "REGISTRATION/TAX/FITNESS")},
            {"RegistrationEntry", "CLERK", false, "mnuOwnDetails", "cboRcptNo"},
            {"FitnessEntry", "CLERK", false, "mnuComVehFitDtl", "txtRcptNo"},
            {"CertificatePrint", "CLERK", false, "mnuPrintNewRC", "txtRegNo", {}, true},
            {"FitnessCertificatePrint", "CLERK", false, "mnuPrintFitCert", "txtRcptNo"},
        };
    }

protected:
    // Works the box as a user does: clicked, then typed into by the keys the
    // keyboard sends to the widget holding the focus.
    void atTheScreen(const std::function<void(QLineEdit *, QWidget *)> &act)
    {
        const ReceiptBoxCase &c = GetParam();
        if (c.counters)
            openTheOffice();
        ASSERT_TRUE(logIn(QLatin1String(c.user)));
        messages.clear();
        EXPECT_EQ(work(QLatin1String(c.menuItem),
                       [&](QWidget *screen) {
                           if (c.prepare)
                               c.prepare(screen);
                           auto *box = screen->findChild<QLineEdit *>(QLatin1String(c.box));
                           if (auto *list = screen->findChild<QComboBox *>(QLatin1String(c.box)))
                               box = list->lineEdit();
                           ASSERT_NE(box, nullptr) << c.box;
                           ASSERT_TRUE(box->isVisible()) << c.box;
                           QTest::mouseClick(box, Qt::LeftButton);
                           QWidget *focus = QApplication::focusWidget();
                           ASSERT_TRUE(focus == box || focus == box->parentWidget()) << c.box;
                           messages.clear();
                           act(box, focus);
                       })
                      .size(),
                  1);
    }
};

TEST_P(ReceiptNumberBoxes, TakeLettersDigitsBlanksSlashAndHyphenTypedOrPastedAndRefuseOtherSignsAloud)
{
    atTheScreen([&](QLineEdit *box, QWidget *keys) {
        QTest::keyClicks(keys, "mys/55-a 7");
        EXPECT_EQ(box->text(), "MYS/55-A 7");
        EXPECT_EQ(messages.texts(), QStringList{});
        QTest::keyClicks(keys, "#");
        EXPECT_EQ(box->text(), "MYS/55-A 7") << "what was typed stays";
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.lastText().contains(
            GetParam().looksUp ? "takes text without the signs # & ' + ` : ; < = > ? @"
                               : "takes letters, digits, the blank, \"/\" and \"-\" only"))
            << messages.lastText().toStdString();
        // A key an earlier counter's number gave, as the office's notes name it.
        box->clear();
        messages.clear();
        QTest::keyClick(keys, Qt::Key_Home); // a new run of typing
        QTest::keyClicks(keys, "blg.7/ob");
        EXPECT_EQ(box->text(), GetParam().looksUp ? "BLG.7/OB" : "BLG");
        EXPECT_EQ(messages.texts().size(), GetParam().looksUp ? 0 : 1);
        // Pasted over it, as a number copied from elsewhere.
        box->selectAll();
        QGuiApplication::clipboard()->setText(QStringLiteral("HSN-4/2024"));
        QTest::keySequence(keys, QKeySequence::Paste);
        EXPECT_EQ(box->text(), "HSN-4/2024");
    });
}

INSTANTIATE_TEST_SUITE_P(EveryBox, ReceiptNumberBoxes, ::testing::ValuesIn(ReceiptNumberBoxes::cases()),
                         [](const ::testing::TestParamInfo<ReceiptBoxCase> &row) {
                             return std::string(row.param.name);
                         });
