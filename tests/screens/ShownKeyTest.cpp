// Every screen that looks a record up by its key boxes (a vehicle's series
// and number, a receipt, a chassis) and then saves, decides or prints acts
// only on the record its boxes show: with another key typed and not left,
// or the series alone changed, its button (clicked, or pressed by its key)
// stores nothing, for the record held nor for the one typed, and prints
// nothing; the key shown is looked up first or the press is refused.
#include "DemoRoad.h"

#include "taxengine/ClsTaxSlab.h"

#include <QPlainTextEdit>

#include <QTest>

class ShownKey;

namespace {

struct Change
{
    const char *name;
    std::function<void(QWidget *)> type; // types the other key, leaving no box
};

struct ShownKeyCase
{
    const char *name;
    const char *user;
    bool counters; // the fee and tax counters opened first
    const char *menuItem;
    std::function<void(QWidget *)> lookUp; // looks the first record up and types work for it
    std::vector<Change> changes;
    const char *button;
    Qt::Key key;                                 // the button's key, with Alt (none: the button has no key)
    std::function<void(ShownKey &)> before = {}; // what the case rests on, stored through the writers
};

void PrintTo(const ShownKeyCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class ShownKey : public DemoRoad, public ::testing::WithParamInterface<ShownKeyCase>
{
public:
    static std::vector<ShownKeyCase> cases();

protected:
    // Types into a box without leaving it, as a user who goes straight to a button.
    static void typeOnly(QWidget *screen, const char *name, const QString &text)
    {
        QLineEdit *box = screen->findChild<QLineEdit *>(QLatin1String(name));
        if (auto *list = screen->findChild<QComboBox *>(QLatin1String(name)))
            box = list->lineEdit();
        ASSERT_NE(box, nullptr) << name;
        // Reached as by Tab: a click into some series boxes moves on to the number.
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static Change typed(const char *what, const char *box, const char *text)
    {
        return {what, [box, text](QWidget *screen) { typeOnly(screen, box, QLatin1String(text)); }};
    }
    static Change otherNumber(const char *box, const char *text)
    {
        return typed("another number", box, text);
    }
    static Change otherSeries(const char *box, const char *text)
    {
        return typed("the series alone", box, text);
    }
    static void typeText(QWidget *screen, const char *name, const QString &text)
    {
        auto *box = child<QPlainTextEdit>(screen, QLatin1String(name));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->viewport(), Qt::LeftButton);
        QTest::keyClicks(box, text);
    }
};

TEST_P(ShownKey, APressNeverActsOnTheRecordTheBoxesNoLongerShow)
{
    const ShownKeyCase &c = GetParam();
    if (c.counters)
        openTheOffice();
    ASSERT_TRUE(logIn(QLatin1String(c.user)));
    if (c.before)
        c.before(*this);
    for (const Change &change : c.changes) {
        for (const bool byKey : {false, true}) {
            if (byKey && c.key == Qt::Key_unknown)
                continue;
            SCOPED_TRACE(std::string(change.name) + (byKey ? ", the button's key" : ", a click"));
            const QStringList opened = work(QLatin1String(c.menuItem), [&](QWidget *screen) {
                c.lookUp(screen);
                if (HasFatalFailure())
                    return;
                change.type(screen);
                const QString stored = TestDatabase::everyRow();
                const qsizetype printedBefore = capture->jobs().size();
                // Every question answered Yes: the look-up of the key shown
                // goes ahead, and so would any save that was not stopped.
                ui::ScriptedMessages pressed;
                for (int i = 0; i < 6; ++i)
                    pressed.answer(ui::Answer::Yes);
                if (byKey) {
                    QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
                    QTest::qWait(200); // the button's animated click
                } else {
                    click(screen, QLatin1String(c.button));
                }
                const QString told = pressed.texts().join(QLatin1Char('|'));
                EXPECT_TRUE(TestDatabase::everyRow() == stored) << told.toStdString();
                EXPECT_EQ(capture->jobs().size(), printedBefore) << told.toStdString();
            });
            // Nothing opened on the record either (a decision's own screen).
            EXPECT_EQ(opened.size(), 1) << opened.join(',').toStdString();
        }
    }
}

std::vector<ShownKeyCase> ShownKey::cases()
{
    // The road tax counter takes a registration number (rather than a new
    // registration's receipt) once its first list says so.
    const auto numberEntry = [](QWidget *screen) {
        auto *label = child<QComboBox>(screen, QStringLiteral("cboMainLabel"));
        ASSERT_NE(label, nullptr);
        label->setCurrentIndex(0);
    };
    const auto today = [] { return rt::formatDate(rt::Clock::today()); };
    // The new certificate of a receipt printed once, so that its number has a print to release.
    const auto printCertificate = [](ShownKey &road, const char *receipt) {
        road.work(QStringLiteral("mnuPrintNewRC"), [receipt](QWidget *screen) {
            type(screen, "txtRegNo", QLatin1String(receipt));
            if (pick(screen, "cboTransaction", "RC  "))
                click(screen, "cmdPrint");
        });
        ASSERT_EQ(number("SELECT COUNT(*) FROM RC_PRINT WHERE RECP_NO = ?", {QLatin1String(receipt)}), 1);
    };
    return {
        {"FeeRegisteredVehicle",
         "CASHIER",
         true,
         "mnuFee2",
         [](QWidget *screen) {
             type(screen, "txtVehNo", "KA01TX");
             type(screen, "txtVehNONum", "2001");
             auto *line = child<QComboBox>(screen, QStringLiteral("cboFee1"));
             ASSERT_NE(line, nullptr);
             ASSERT_TRUE(pick(line, QStringLiteral("DUPLICATE")));
         },
         {otherNumber("txtVehNONum", "2003"), otherSeries("txtVehNo", "KA01MC")},
         "cmdSave",
         Qt::Key_S},
        {"RoadTaxCollection",
         "CASHIER",
         true,
         "mnuTaxCalc",
         [numberEntry](QWidget *screen) {
             numberEntry(screen);
             type(screen, "txtRegNoPrefix", "KA01TX");
             type(screen, "txtRegNo", "2002");
         },
         {otherNumber("txtRegNo", "2003"), otherSeries("txtRegNoPrefix", "KA01MC")},
         "btnSave",
         Qt::Key_S},
        {"ChangeRegistrationData",
         "ADMIN",
         false,
         "mnuChgRegData",
         [](QWidget *screen) {
             type(screen, "txtRegNoPrefix", "KA01MA");
             type(screen, "txtRegNo", "4501");
             // What the register left empty, and the new colour with its reason.
             typeAll(screen,
                     {{"txtMobileNo", "9845012345"}, {"txtColor", "RED"}, {"txtAdminReason", "REPAINTED"}});
             type(screen, "txtPurchaseDt", child<QLineEdit>(screen, QStringLiteral("txtRegDt"))->text());
             auto *norms = child<QComboBox>(screen, QStringLiteral("cboNorms"));
             ASSERT_NE(norms, nullptr);
             ASSERT_TRUE(pick(norms, norms->itemText(norms->count() - 1)));
         },
         {otherNumber("txtRegNo", "1001"), otherSeries("txtRegNoPrefix", "KA01MB")},
         "cmdSave",
         Qt::Key_S},
        {"TransactionDataEntry",
         "CLERK",
         false,
         "mnuOwnDetails",
         [](QWidget *screen) {
             typeIn(screen, "cboRcptNo", "E4402");
             openTab(screen, QStringLiteral("Change of Address"));
             typeAll(
                 screen,
                 {{"txtChgAdd(0)", "14 LAKE ROAD"}, {"txtChgAdd(2)", "MYSURU"}, {"txtChgAdd(3)", "570001"}});
         },
         {otherNumber("cboRcptNo", "E4401")},
         "cmdSave",
         Qt::Key_S},
        {"DuplicateCertificate",
         "CLERK",
         false,
         "mnuDupRC",
         [](QWidget *screen) {
             type(screen, "txtRcptNo", "D1002");
             ASSERT_TRUE(pick(screen, "cboReason", "TORN"));
         },
         {otherNumber("txtRcptNo", "D1001")},
         "cmdSave",
         Qt::Key_S},
        {"UpdateInsurance",
         "ADMIN",
         false,
         "mnuInsuranceUpdt",
         [today](QWidget *screen) {
             type(screen, "txtRegNoPrefix", "KA01MA");
             type(screen, "txtRegNo", "1005");
             type(screen, "txtInsuranceFrom", today());
             type(screen, "txtCovernoteNo", "CN1005");
         },
         {otherNumber("txtRegNo", "1001"), otherSeries("txtRegNoPrefix", "KA01AB")},
         "cmdSave",
         Qt::Key_S},
        {"CancellationOfRC",
         "ADMIN",
         false,
         "mnuRcSurCan",
         [](QWidget *screen) {
             type(screen, "txtVehNo", "KA01MA1001");
             typeAll(screen, {{"txtApprovedBy", "RTO"}, {"txtCancelAuth", "RTO"}});
             typeText(screen, "txtReason", "SCRAPPED");
         },
         {otherNumber("txtVehNo", "KA01MA1002")},
         "cmdSave",
         Qt::Key_S},
        {"ReAssignNumber",
         "ADMIN",
         false,
         "mnuReAssg",
         [](QWidget *screen) { type(screen, "txtRcptNo", "D1003"); },
         {otherNumber("txtRcptNo", "D1004")},
         "cmdAssign",
         Qt::Key_R},
        {"FitnessCancellation",
         "ADMIN",
         false,
         "mnuFitCancel",
         [today](QWidget *screen) {
             type(screen, "txtChasisNo", "MA3DEMO2001");
             typeAll(screen, {{"txtCancelAuth", "RTO"}, {"txtRefNo", "7"}});
             type(screen, "txtRefDt", today());
             type(screen, "txtReason", "UNSAFE");
         },
         {otherNumber("txtChasisNo", "MA3DEMO4101")},
         "cmdSave",
         Qt::Key_S},
        {"FitnessBacklog",
         "CLERK",
         false,
         "mnuFitBacklog",
         [](QWidget *screen) {
             type(screen, "txtRegNoPrefix", "KA01");
             type(screen, "txtRegNo", "2001");
             pick(screen, "cboOfficer", "001: S KUMAR");
             type(screen, "txtFitnessTestTime", "10:00 AM");
             pick(screen, "cboResult", "PASS");
         },
         {otherNumber("txtRegNo", "2002"), otherSeries("txtRegNoPrefix", "KA01TX")},
         "cmdSave",
         Qt::Key_S},
        {"PrintCertificate",
         "CLERK",
         false,
         "mnuPrintNewRC",
         [](QWidget *screen) { type(screen, "txtRegNo", "N4501"); },
         {otherNumber("txtRegNo", "P4501")},
         "cmdPrint",
         Qt::Key_P},
        {"ReprintRelease",
         "ADMIN",
         false,
         "mnuRcReprint",
         [](QWidget *screen) {
             type(screen, "txtRegnNo", "KA01MA4501");
             typeText(screen, "txtRemarks", "TORN IN THE PRINTER");
         },
         {otherNumber("txtRegnNo", "KA01MB4701")},
         "cmdAllowReprint",
         Qt::Key_A,
         [printCertificate](ShownKey &road) {
             printCertificate(road, "N4501");
             printCertificate(road, "4701");
         }},
        {"DisposeReceipt",
         "ADMIN",
         false,
         "mnuDisposeRcpt",
         [](QWidget *screen) { type(screen, "txtRcptNo", "4701"); },
         {otherNumber("txtRcptNo", "E4403")},
         "cmdReject",
         Qt::Key_unknown},
        {"TaxExemption",
         "ADMIN",
         false,
         "mnuTaxExem",
         [today](QWidget *screen) {
             type(screen, "txtRegNoPrefix", "KA01TX");
             type(screen, "txtRegNo", "2001");
             type(screen, "txtDateFm", today());
             typeAll(screen, {{"txtAutho", "COMMISSIONER"}, {"txtPerNo", "12"}});
             type(screen, "txtPerDate", today());
         },
         {otherNumber("txtRegNo", "2002"), otherSeries("txtRegNoPrefix", "KA01MC")},
         "cmdSave",
         Qt::Key_S},
        {"TaxExemptionClearance",
         "ADMIN",
         false,
         "mnuTaxClearance",
         [today](QWidget *screen) {
             type(screen, "txtRegNoPrefix", "KA01TX");
             type(screen, "txtRegNo", "2001");
             type(screen, "txtExempTo", today());
             type(screen, "txtClearedBy", "COMMISSIONER");
             type(screen, "txtPermDate1", today());
         },
         {otherNumber("txtRegNo", "2002"), otherSeries("txtRegNoPrefix", "KA01MC")},
         "cmdSave",
         Qt::Key_S,
         [](ShownKey &road) {
             // The exemptions of two vehicles, open until cleared.
             const QString from = rt::formatDate(road.made);
             for (const char *vehicle : {"KA01TX2001", "KA01TX2002"})
                 ASSERT_EQ(ClsTaxSlab().insertTaxExemp(QLatin1String(vehicle), from, QString(),
                                                       QStringLiteral("COMMISSIONER"), QStringLiteral("12"),
                                                       from, QString(), gstrUserId, from),
                           1);
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ShownKey, ::testing::ValuesIn(ShownKey::cases()),
                         [](const ::testing::TestParamInfo<ShownKeyCase> &row) {
                             return std::string(row.param.name);
                         });
