// Every screen with a vehicle's series and number boxes: the number box
// takes digits only and says so; the Tab that looks the vehicle up leaves
// the focus in a box of the screen without checking one never typed into;
// leaving the series box as it is lets the focus go where the user sent
// it, and a series that names another vehicle hands over to the number box,
// where that vehicle is looked up.
#include "DemoRoad.h"

#include "taxengine/ClsTaxSlab.h"

#include <QTest>

namespace {

struct NumberBoxesCase
{
    const char *name;
    const char *user;
    bool counters;
    const char *menuItem;
    const char *seriesBox;
    const char *numberBox;
    const char *series; // a vehicle the screen takes
    const char *number;
    std::function<void(QWidget *)> prepare = {}; // what comes before the number boxes
    bool exempted = false;                       // the vehicle's road tax exempted first
    bool takesTyping = true;                     // the vehicle looked up, a box of the screen takes typing
};

void PrintTo(const NumberBoxesCase &c, std::ostream *os)
{
    *os << c.name;
}

} // namespace

class VehicleNumberBoxes : public DemoRoad, public ::testing::WithParamInterface<NumberBoxesCase>
{
public:
    static std::vector<NumberBoxesCase> cases();

protected:
    // Opens the screen as its user and works it.
    void atTheScreen(const std::function<void(QWidget *)> &act)
    {
        const NumberBoxesCase &c = GetParam();
        if (c.counters)
            openTheOffice();
        if (c.exempted) {
            ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
            const QString from = rt::formatDate(made);
            ASSERT_EQ(ClsTaxSlab().insertTaxExemp(QLatin1String(c.series) + QLatin1String(c.number), from,
                                                  rt::formatDate(made.addDays(108)),
                                                  QStringLiteral("COMMISSIONER"), QStringLiteral("12"), from,
                                                  QString(), QStringLiteral("ADMIN"), from),
                      1);
            logOff();
        }
        ASSERT_TRUE(logIn(QLatin1String(c.user)));
        messages.clear();
        EXPECT_EQ(work(QLatin1String(c.menuItem),
                       [&](QWidget *screen) {
                           if (c.prepare)
                               c.prepare(screen);
                           act(screen);
                       })
                      .size(),
                  1);
    }
    // The first box of the screen after the number boxes that takes typing.
    static QLineEdit *aBoxOfTheVehicle(QWidget *screen, const QWidget *number)
    {
        bool after = false;
        for (QWidget *w = screen->nextInFocusChain(); w && w != screen; w = w->nextInFocusChain()) {
            if (w == number) {
                after = true;
                continue;
            }
            auto *box = qobject_cast<QLineEdit *>(w);
            if (after && box && box->isVisible() && box->isEnabled() && !box->isReadOnly() &&
                !qobject_cast<QComboBox *>(box->parentWidget()))
                return box;
        }
        return nullptr;
    }
};

TEST_P(VehicleNumberBoxes, TheNumberBoxTakesDigitsOnlyAndSaysSo)
{
    const NumberBoxesCase &c = GetParam();
    atTheScreen([&](QWidget *screen) {
        auto *series = child<QLineEdit>(screen, QLatin1String(c.seriesBox));
        auto *number = child<QLineEdit>(screen, QLatin1String(c.numberBox));
        ASSERT_TRUE(series && number);
        type(series, QLatin1String(c.series));
        QTest::mouseClick(number, Qt::LeftButton);
        QTest::keyClicks(number, "20O4");
        EXPECT_EQ(number->text(), "20");
        ASSERT_EQ(messages.texts().size(), 1) << shown().toStdString();
        EXPECT_TRUE(messages.lastText().contains("the letter \"O\" was not taken")) << shown().toStdString();
    });
}

TEST_P(VehicleNumberBoxes, TheSeriesHandsOverToTheNumberOnlyWhenItNamesAnotherVehicle)
{
    const NumberBoxesCase &c = GetParam();
    if (!c.takesTyping)
        GTEST_SKIP() << "no box of the screen takes typing once the vehicle is looked up";
    atTheScreen([&](QWidget *screen) {
        auto *series = child<QLineEdit>(screen, QLatin1String(c.seriesBox));
        auto *number = child<QLineEdit>(screen, QLatin1String(c.numberBox));
        ASSERT_TRUE(series && number);
        type(series, QLatin1String(c.series));
        type(number, QLatin1String(c.number));
        // Looked up by the Tab that left the number box: nothing refused,
        // and no box passed by that Tab is checked when it is left.
        QLineEdit *box = aBoxOfTheVehicle(screen, number);
        ASSERT_NE(box, nullptr) << shown().toStdString();
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box) << box->objectName().toStdString();
        EXPECT_EQ(messages.texts(), QStringList{});
        // The series left as it is: the focus goes where the user sends it.
        QTest::mouseClick(series, Qt::LeftButton);
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(messages.texts(), QStringList{});
        // Another series: on to the number box, where it is looked up.
        QTest::mouseClick(series, Qt::LeftButton);
        series->selectAll();
        QTest::keyClicks(series, "KA01AB");
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), number);
        EXPECT_EQ(messages.texts(), QStringList{});
    });
}

std::vector<NumberBoxesCase> VehicleNumberBoxes::cases()
{
    return {

        {"FeeRegisteredVehicle", "CASHIER", true, "mnuFee2", "txtVehNo", "txtVehNONum", "KA01TX", "2001"},
        {"RoadTaxCollection", "CASHIER", true, "mnuTaxCalc", "txtRegNoPrefix", "txtRegNo", "KA01TX", "2002",
         [](QWidget *screen) {
             ASSERT_TRUE(pick(screen, QStringLiteral("cboMainLabel"), QStringLiteral("Registration No")));
         },
         false, false},
        {"ChangeRegistrationData", "ADMIN", false, "mnuChgRegData", "txtRegNoPrefix", "txtRegNo", "KA01MA",
         "4501"},
        {"UpdateInsurance", "ADMIN", false, "mnuInsuranceUpdt", "txtRegNoPrefix", "txtRegNo", "KA01MA",
         "1005"},
        {"FitnessBacklog", "CLERK", false, "mnuFitBacklog", "txtRegNoPrefix", "txtRegNo", "KA01", "2001"},
        {"TaxExemption", "ADMIN", false, "mnuTaxExem", "txtRegNoPrefix", "txtRegNo", "KA01TX", "2001"},
        {"TaxExemptionClearance",
         "ADMIN",
         false,
         "mnuTaxClearance",
         "txtRegNoPrefix",
         "txtRegNo",
         "KA01TX",
         "2001",
         {},
         true},
    };
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, VehicleNumberBoxes, ::testing::ValuesIn(VehicleNumberBoxes::cases()),
                         [](const ::testing::TestParamInfo<NumberBoxesCase> &row) {
                             return std::string(row.param.name);
                         });
