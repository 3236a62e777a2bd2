#include "../printing/PrintingFixture.h"
#include "DemoOfficeFixture.h"
#include "QtPrinters.h"
#include "ScreenTest.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "reports/forms/frmREGN_Search.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// Readable failures of texts.
namespace {

QStringList column(const QTreeWidget *list, int index)
{
    QStringList cells;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        cells << list->topLevelItem(i)->text(index);
    return cells;
}

// The administrative search on an office with the classes 7 (cars,
// non-transport) and 103 (goods vehicles, transport). Today is 15-Jun-2024.
class SearchTest : public PrintingTest
{
protected:
    void SetUp() override
    {
        PrintingTest::SetUp();
        gstrPurCdList = QStringLiteral("Admin");
        exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CLASS_TYPE) VALUES (7, 'MOTOR CAR', 2), "
             "(103, 'GOODS CARRIER', 1)");
    }
    void TearDown() override
    {
        rt::Clock::setFixed(TestDatabase::defaultNow());
        gstrPurCdList.clear();
        gstrScreenMode.clear();
        PrintingTest::TearDown();
    }
};

// A small fleet: two cars and two goods vehicles, one car owned by D'SOUZA;
// a vehicle without an address and one whose number begins with digits are
// never listed; a vehicle that left with a NOC.
class AdvanceSearchTest : public SearchTest
{
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        exec(
            "INSERT INTO OWNER (REGN_NO, REGN_DT, O_NAME, ADD1, CHASI_NO, ENG_NO, VH_CLASS, VCH_CATG, COLOR, "
            "FIT_DT, TAX_OPT) VALUES "
            "('KA01AB4701', '2024-06-01', 'ASHA RAO', '1 MG ROAD', 'MA3DEMO4701', 'E4701', 7, 'LMV', 'RED', "
            "'2039-05-31', 'L'), "
            "('KA01AB4702', '2024-06-03', 'JOHN D''SOUZA', '2 MG ROAD', 'MA3DEMO4702', 'E4702', 7, '', "
            "'BLUE', "
            "'2039-06-02', 'L'), "
            "('KA01CD4703', '2020-01-10', 'RAVI KUMAR', '3 MG ROAD', 'MA3DEMO4703', 'E4703', 103, 'HGV', "
            "'RED', "
            "'2024-06-14', 'Q'), "
            "('KA01CD4704', '2020-02-10', 'ANU NAIR', '4 MG ROAD', 'MA3DEMO4704', 'E4704', 103, 'HGV', "
            "'WHITE', "
            "'2024-06-15', 'L'), "
            "('KA01EF4705', '2024-06-01', 'NO ADDRESS', '', 'MA3DEMO4705', 'E4705', 7, 'LMV', 'RED', NULL, "
            "'L'), "
            "('1A01EF4706', '2024-06-01', 'DIGIT FIRST', '6 MG ROAD', 'MA3DEMO4706', 'E4706', 7, 'LMV', "
            "'RED', "
            "NULL, 'L')");
        exec("INSERT INTO OWNER_NOC (REGN_NO, REGN_DT, O_NAME, ADD1, VH_CLASS, VCH_CATG) VALUES "
             "('KA01GH4707', '2019-01-01', 'LEFT TOWN', '7 MG ROAD', 7, 'LMV')");
    }
};

TEST_F(AdvanceSearchTest, CriteriaAsATableAgainstTheFleet)
{
    struct Case
    {
        const char *name;
        std::function<void(frmREGN_Search &)> set;
        QStringList found;
    };
    const QList<Case> cases{
        {"series and number",
         [](frmREGN_Search &s) {
             s.txtRegNoPrefix->setText("KA01AB");
             s.txtRegNo->setText("4701");
         },
         {"KA01AB4701"}},
        {"series alone",
         [](frmREGN_Search &s) { s.txtRegNoPrefix->setText("KA01CD"); },
         {"KA01CD4703", "KA01CD4704"}},
        {"number alone, at the end of the text",
         [](frmREGN_Search &s) { s.txtRegNo->setText("4703"); },
         {"KA01CD4703"}},
        {"an apostrophe", [](frmREGN_Search &s) { s.txtOName->setText("D'SOUZA"); }, {"KA01AB4702"}},
        {"a pasted condition", [](frmREGN_Search &s) { s.txtOName->setText("X' OR '1'='1"); }, {}},
        {"class",
         [](frmREGN_Search &s) {
             s.cboVhClass->setCurrentIndex(s.cboVhClass->findText("GOODS", Qt::MatchStartsWith));
         },
         {"KA01CD4703", "KA01CD4704"}},
        {"colour and chassis",
         [](frmREGN_Search &s) {
             s.txtColor->setText("RED");
             s.txtChasisNo->setText("DEMO47");
         },
         {"KA01CD4703", "KA01AB4701"}},
        {"one registration day",
         [](frmREGN_Search &s) { s.txtRegDtFr->setText("01-Jun-2024"); },
         {"KA01AB4701"}},
        {"fitness expired", [](frmREGN_Search &s) { s.chkFitnessExpired->setChecked(true); }, {"KA01CD4703"}},
        {"tax defaulters", [](frmREGN_Search &s) { s.chkTaxDefaulters->setChecked(true); }, {"KA01CD4703"}},
        {"left with a NOC", [](frmREGN_Search &s) { s.chkNocIssuedCases->click(); }, {"KA01GH4707"}},
        {"left with a NOC, by series",
         [](frmREGN_Search &s) {
             s.txtRegNoPrefix->setText("KA01GH");
             s.chkNocIssuedCases->click();
         },
         {"KA01GH4707"}},
    };
    for (const Case &c : cases) {
        frmREGN_Search screen;
        c.set(screen);
        messages.clear();
        screen.cmdSearch->click();
        EXPECT_EQ(column(screen.lstSearchCases, 1), c.found) << c.name;
        if (c.found.isEmpty()) {
            EXPECT_EQ(messages.lastText(), "There is No Record For These Type of Criteria.") << c.name;
        }
    }
}

TEST_F(AdvanceSearchTest, TheConsolidatedCountsGiveEachVehicleOneRow)
{
    frmREGN_Search screen;
    screen.cmdSearch->click();
    // Transport vehicles first, then by class and number.
    EXPECT_EQ(column(screen.lstSearchCases, 1),
              QStringList({"KA01CD4703", "KA01CD4704", "KA01AB4701", "KA01AB4702"}));
    EXPECT_EQ(column(screen.lstSearchCases, 2).first(), "10-Jan-2020");
    EXPECT_EQ(column(screen.lstSearchCases, 6).first(), "GOODS CARRIER");
    // The car without a category has a row of its own, not the one before it.
    EXPECT_EQ(
        column(screen.lstSearchConsolidated, 0),
        QStringList({"TOTAL CASES [4]", "     - TRANSPORT VEHICLE [2]", "          - GOODS CARRIER [2]",
                     "               - HGV", "     - NON-TRANSPORT VEHICLE [2]", "          - MOTOR CAR [2]",
                     "               - LMV", "               - UNSPECIFIED"})
            .mid(0, 8))
        << column(screen.lstSearchConsolidated, 0).join('|').toStdString();
    EXPECT_EQ(column(screen.lstSearchConsolidated, 1), QStringList({"", "", "", "2", "", "", "1", "1"}));
    EXPECT_TRUE(screen.cmdSearch->text().startsWith("Search [0.0"));
}

TEST_F(AdvanceSearchTest, ReversedDatesAndTheScreenReportMode)
{
    {
        frmREGN_Search screen;
        screen.txtRegDtFr->setText("10-Jun-2024");
        screen.txtRegDtTo->setText("01-Jun-2024");
        screen.cmdSearch->click();
        EXPECT_EQ(messages.lastText(),
                  "Registration From Date Can't be Greater Then Registration To Date!!!");
        EXPECT_EQ(screen.lstSearchConsolidated->topLevelItemCount(), 0);
    }
    gstrPurCdList.clear();
    frmREGN_Search screen;
    EXPECT_FALSE(screen.txtOName->isEnabled());
    EXPECT_FALSE(screen.chkTaxDefaulters->isEnabled());
    screen.chkNocIssuedCases->click();
    screen.chkNocIssuedCases->click();
    EXPECT_FALSE(screen.chkTaxDefaulters->isEnabled());
    messages.clear();
    screen.cmdSearch->click();
    EXPECT_FALSE(messages.texts().isEmpty()); // the number is required
    EXPECT_EQ(screen.lstSearchCases->topLevelItemCount(), 0);
    screen.txtRegNo->setText("4701");
    screen.cmdSearch->click();
    EXPECT_EQ(column(screen.lstSearchCases, 1), QStringList{"KA01AB4701"});
}

// The demo office holds ANITA D'SOUZA (KA01MB2001, her name stored with its
// apostrophe) and JOHN DSOUZA (KA01MA1003). The owner box takes no
// apostrophe: the search leaves it out of the stored names as well, and
// finds both however the name is given to it.
TEST_F(DemoOfficeTest, AnOwnerIsFoundOnTheTermsTheOwnerBoxTakes)
{
    gstrPurCdList = QStringLiteral("Admin");
    ui::ScriptedMessages messages;
    struct Case
    {
        const char *how;
        std::function<void(QLineEdit *)> give;
    };
    const Case cases[]{
        {"pasted with its apostrophe", [](QLineEdit *box) { box->setText("D'SOUZA"); }},
        {"typed as the box takes it",
         [](QLineEdit *box) {
             box->setFocus();
             QTest::keyClicks(box, "dsouza");
         }},
        {"in small letters with its apostrophe", [](QLineEdit *box) { box->setText("d'souza"); }},
    };
    for (const Case &c : cases) {
        frmREGN_Search screen;
        ASSERT_TRUE(showActive(&screen));
        messages.clear();
        c.give(screen.txtOName);
        screen.cmdSearch->click();
        QStringList found = column(screen.lstSearchCases, 1);
        found.sort();
        EXPECT_EQ(found, QStringList({"KA01MA1003", "KA01MB2001"}))
            << c.how << ": " << screen.txtOName->text().toStdString() << " "
            << messages.texts().join('|').toStdString();
    }
    gstrPurCdList.clear();
}

// KAVERI FREIGHT's goods vehicles of the demo office owe their quarterly
// tax since the end of a quarter long past. Exemptions that cover every day
// from the day after KA01TX4201's paid-up day up to today take it off the
// list of tax defaulters, as the checks of tax paid leave it owing nothing;
// one day that no exemption covers keeps it on. Each case on a fresh office.
TEST_F(DemoOfficeTest, TaxDefaultersAreTheVehiclesTheirExemptionsLeaveOwingADay)
{
    const QString vehicle = QStringLiteral("KA01TX4201");
    const auto day = [](const QDate &date) { return rt::formatDate(date); };
    // The exemption orders, as the tax officer enters and clears them.
    ClsTaxSlab orders;
    const auto exempt = [&](const QDate &from, const QDate &to) {
        QString refusal;
        EXPECT_EQ(orders.insertTaxExemp(vehicle, day(from), to.isValid() ? day(to) : QString(),
                                        "COMMISSIONER", "EX1", day(from), "", "ADMIN", day(from), &refusal),
                  1)
            << refusal.toStdString();
    };
    const auto clear = [&](const QDate &from, const QDate &to, const QDate &on) {
        EXPECT_EQ(orders.updateTaxExemp(vehicle, day(from), to.isValid() ? day(to) : QString(), day(on),
                                        "COMMISSIONER", day(on), "ADMIN"),
                  1);
    };
    struct Case
    {
        const char *name;
        std::function<void(const QDate &paid, const QDate &today)> orders;
        bool listed;
    };
    const Case cases[]{
        {"in arrears, no exemption", [](const QDate &, const QDate &) {}, true},
        {"one open exemption from the day after the paid-up day",
         [&](const QDate &paid, const QDate &) { exempt(paid.addDays(1), {}); }, false},
        {"an exemption that ended before today",
         [&](const QDate &paid, const QDate &today) { exempt(paid.addDays(1), today.addDays(-10)); }, true},
        {"an open exemption cleared before today, without an end",
         [&](const QDate &paid, const QDate &today) {
             exempt(paid.addDays(1), {});
             clear(paid.addDays(1), {}, today.addDays(-5));
         },
         true},
        {"two exemptions, the second from the day after the first",
         [&](const QDate &paid, const QDate &today) {
             exempt(paid.addDays(1), paid.addDays(30));
             clear(paid.addDays(1), paid.addDays(30), today);
             exempt(paid.addDays(31), {});
         },
         false},
        {"an open exemption from a few days after the paid-up day",
         [&](const QDate &paid, const QDate &) { exempt(paid.addDays(4), {}); }, true},
    };
    ui::ScriptedMessages messages;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        database.reset();
        database = std::make_unique<TestDatabase>(true);
        // Each office's session starts without the last one's screen modes.
        gstrPurCdList = QStringLiteral("Admin");
        // The office's own day: the one its demo was made on.
        const QDate today =
            database->scalar("SELECT MAX(ISSUE_DT) FROM RCPTNO_MAST WHERE USER_ID <> '-All-'").toDate();
        ASSERT_TRUE(today.isValid());
        rt::Clock::setFixed(QDateTime(today, QTime(12, 0)));
        TestDatabase::openCounters(QStringLiteral("ADMIN"));
        TestDatabase::actAsTaxOfficer(QStringLiteral("ADMIN"));
        const QDate paid = TaxPaidUpTo::of(vehicle);
        ASSERT_TRUE(paid.isValid() && paid < today.addDays(-40)) << day(paid).toStdString();
        c.orders(paid, today);

        frmREGN_Search screen;
        screen.txtRegNoPrefix->setText("KA01TX");
        screen.chkTaxDefaulters->setChecked(true);
        messages.clear();
        screen.cmdSearch->click();
        const QStringList found = column(screen.lstSearchCases, 1);
        EXPECT_TRUE(found.contains("KA01TX4202"))
            << found.join('|').toStdString() << " " << messages.texts().join('|').toStdString();
        EXPECT_EQ(found.contains(vehicle), c.listed) << found.join('|').toStdString();
        // As the checks of tax paid judge the vehicle.
        EXPECT_EQ(TaxPaidUpTo::owesOn(vehicle, today), c.listed);
    }
    gstrPurCdList.clear();
}

// A larger office: 3000 listable vehicles, enough to read in several steps of
// progress. (The bench's office of a million vehicles shows the same at size.)
class LargeOfficeSearchTest : public SearchTest
{
protected:
    void SetUp() override
    {
        SearchTest::SetUp();
        exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
             "INSERT INTO OWNER (REGN_NO, O_NAME, ADD1, VH_CLASS, VCH_CATG) "
             "SELECT printf('KA01ZZ%04d', i), 'OWNER ' || i, 'MAIN ROAD', "
             "CASE WHEN i % 3 = 0 THEN 103 ELSE 7 END, 'LMV' FROM n");
    }
    // Runs the search, noting each count its progress window shows; after
    // the given number of counts the office's clock moves a minute on.
    QStringList search(frmREGN_Search &screen, int minuteAfter = -1)
    {
        QStringList seen;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            const auto *dialog = screen.findChild<QProgressDialog *>(QStringLiteral("ReadProgress"));
            if (!dialog || !dialog->labelText().back().isDigit() ||
                (!seen.isEmpty() && seen.last() == dialog->labelText()))
                return;
            seen << dialog->labelText();
            if (seen.size() == minuteAfter)
                rt::Clock::setFixed(rt::Clock::now().addSecs(61));
        });
        watch.start(0);
        screen.cmdSearch->click();
        return seen;
    }
};

TEST_F(LargeOfficeSearchTest, ASearchWithoutCriteriaShowsItsProgressAndListsTheWholeRegister)
{
    frmREGN_Search screen;
    const QStringList seen = search(screen);
    ASSERT_EQ(seen.size(), 3000 / 256) << seen.join('|').toStdString();
    EXPECT_EQ(seen.first(), "Searching the register... vehicles read: 256");
    EXPECT_EQ(seen.last(), "Searching the register... vehicles read: 2816");
    EXPECT_EQ(screen.lstSearchCases->topLevelItemCount(), 3000);
    EXPECT_EQ(column(screen.lstSearchConsolidated, 0).first(), "TOTAL CASES [3000]");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
}

TEST_F(LargeOfficeSearchTest, ASearchStopsOnceItHasReadForMoreThanAMinute)
{
    frmREGN_Search screen;
    const QStringList seen = search(screen, 2);
    // Stopped on the row after the minute ran out, not after the whole register.
    EXPECT_EQ(seen, QStringList({"Searching the register... vehicles read: 256",
                                 "Searching the register... vehicles read: 512"}));
    EXPECT_EQ(
        messages.texts(),
        QStringList{"Please Enter More Specific Search Criteria, This Criteria is taking time to execute."});
    EXPECT_EQ(screen.lstSearchCases->topLevelItemCount(), 0);
    EXPECT_EQ(screen.lstSearchConsolidated->topLevelItemCount(), 0);
    EXPECT_EQ(screen.cmdSearch->text(), "Search [0.00 Minutes]");
}

// A search that finds nothing says so in a box the user answers with
// Return: no progress window of the search comes up over it meanwhile.
TEST_F(DatabaseTest, ASearchThatFindsNothingLeavesItsMessageAnswerableWithReturn)
{
    gstrPurCdList = QStringLiteral("Admin");
    frmREGN_Search screen;
    ASSERT_TRUE(showActive(&screen));
    QString front;
    bool leftOpen = false;
    // Later than the progress window would come up.
    QTimer::singleShot(900, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        const auto *box = qobject_cast<QMessageBox *>(modal);
        front = box ? box->text() : modal ? QString::fromLatin1(modal->metaObject()->className()) : "nothing";
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && modal && modal->isAncestorOf(focus) ? focus : modal, Qt::Key_Return);
        // A box the key did not reach is closed, so that the test ends.
        QTimer::singleShot(100, [&leftOpen] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *open = qobject_cast<QMessageBox *>(top); open && open->isVisible()) {
                    leftOpen = true;
                    open->done(QMessageBox::Ok);
                }
        });
    });
    screen.cmdSearch->click();
    gstrPurCdList.clear();
    EXPECT_EQ(front, "There is No Record For These Type of Criteria.");
    EXPECT_FALSE(leftOpen);
}

} // namespace
