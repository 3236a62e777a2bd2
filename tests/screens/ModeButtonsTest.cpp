// Every screen with modes keeps what the user typed when another mode is
// chosen: a mode that empties the boxes asks first (No keeps every value
// and the mode they were typed in, Yes empties them); a mode that only
// hides boxes keeps what they hold for the way back, without a question.
#include "DemoRoad.h"

#include "platform/ui/ColumnFit.h"

#include <QTest>

namespace {

// A row of the test's table: how to fill a screen, how to leave its mode, and what must then hold.
// The test runs first, then change, then either kept or emptied, on one open screen. A row with a
// question is run twice, once answered No and once Yes; a row without one is run once and ends in
// kept, so its emptied may be nullptr.
struct ModeCase
{
    const char *name;
    const char *user;
    const char *menuItem;
    // Puts the screen in its first mode and types values there.
    std::function<void(QWidget *)> first;
    // The other mode chosen, as the user chooses it (and, where no
    // question is asked, the first mode chosen again).
    std::function<void(QWidget *)> change;
    // The question asked; nullptr: none, and the values typed stay.
    const char *question;
    // After No (or without a question): the mode and every value typed.
    std::function<void(QWidget *)> kept;
    // After Yes: the other mode, and nothing typed.
    std::function<void(QWidget *)> emptied;
};

} // namespace

// The helpers are static, so the table's lambdas can call them without capturing a fixture; a
// screen is passed in instead.
class ModeButtons : public DemoRoad
{
protected:
    // The list is looked for first because a box name may belong to either kind of widget, and
    // findChild gives null for a line edit. A list's text has its runs of spaces reduced to one,
    // so expected values are written with single spaces, as in "CITY MOTORS :007".
    static QString text(QWidget *screen, const char *box)
    {
        if (auto *list = screen->findChild<QComboBox *>(QLatin1String(box)))
            return ui::shownText(list->currentText()).simplified();
        auto *edit = child<QLineEdit>(screen, QLatin1String(box));
        return edit ? edit->text() : QString();
    }
    static bool checked(QWidget *screen, const char *option)
    {
        auto *button = child<QAbstractButton>(screen, QLatin1String(option));
        return button && button->isChecked();
    }
    static std::vector<ModeCase> cases();
};

std::vector<ModeCase> ModeButtons::cases()
{
    // Builds a check to be run later on an open screen. The pairs are copied into a vector because
    // the array behind an initializer_list is gone by then; the texts themselves are literals and
    // stay. Without an option only the boxes are compared.
    const auto holds = [](std::initializer_list<std::pair<const char *, const char *>> boxes,
                          const char *option = nullptr) {
        return [boxes = std::vector<std::pair<const char *, const char *>>(boxes), option](QWidget *screen) {
            if (option) {
                EXPECT_TRUE(checked(screen, option)) << option;
            }
            for (const auto &[box, expected] : boxes)
                EXPECT_EQ(text(screen, box), QLatin1String(expected)) << box;
        };
    };
    return {
        {"Modify Existing dealer over a new dealer typed", "ADMIN", "mnuDealerMaster",
         [](QWidget *s) {
             typeAll(s, {{"txtDealerRegno", "TC-KA01-300"},
                         {"txtDealerName", "NEW WAVE MOTORS"},
                         {"txtDealerAdd1", "5 LAKE ROAD"}});
         },
         [](QWidget *s) { tick(s, "optModify"); },
         "The values typed for the new dealer are not saved. Choose Modify Existing dealer instead and lose "
         "them?",
         holds({{"txtDealerRegno", "TC-KA01-300"},
                {"txtDealerName", "NEW WAVE MOTORS"},
                {"txtDealerAdd1", "5 LAKE ROAD"}},
               "optNew"),
         [holds](QWidget *s) {
             // The mode is checked here, not through holds, which captures a copy of itself
             // because this lambda outlives cases().
             EXPECT_TRUE(checked(s, "optModify"));
             EXPECT_TRUE(child<QWidget>(s, "cmbDealer")->isVisible());
             holds({{"txtDealerRegno", ""}, {"txtDealerName", ""}, {"txtDealerAdd1", ""}})(s);
             // Nothing typed comes back with the first mode.
             tick(s, "optNew");
             holds({{"txtDealerRegno", ""}, {"txtDealerName", ""}, {"txtDealerAdd1", ""}})(s);
         }},
        {"Add new dealer over a dealer's details changed", "ADMIN", "mnuDealerMaster",
         [](QWidget *s) {
             // The mode comes first: the dealer is picked from the list that goes with it. Only
             // the name is then typed over, so kept also proves that the looked-up registration
             // number stays.
             tick(s, "optModify");
             ASSERT_TRUE(pick(s, "cmbDealer", "CITY MOTORS"));
             type(s, "txtDealerName", "CITY MOTORS NORTH");
         },
         [](QWidget *s) { tick(s, "optNew"); },
         "The values typed for dealer CITY MOTORS :007 are not saved. Choose Add new dealer instead and lose "
         "them?",
         holds({{"cmbDealer", "CITY MOTORS :007"},
                {"txtDealerRegno", "TC-KA01-007"},
                {"txtDealerName", "CITY MOTORS NORTH"}},
               "optModify"),
         [holds](QWidget *s) {
             EXPECT_TRUE(checked(s, "optNew"));
             holds({{"txtDealerRegno", ""}, {"txtDealerName", ""}})(s);
             // The code box is the exception to the emptied ones: a new dealer has a code there
             // before anything is typed.
             EXPECT_FALSE(text(s, "txtDealerCD").isEmpty());
         }},
        {"a user chosen over a new user typed", "ADMIN", "mnuManUsers",
         [](QWidget *s) {
             typeAll(s, {{"txtAppUserName", "NEWCLERK"}, {"txtComments", "NEW CLERK"}});
         },
         [](QWidget *s) { pick(s, "cboUsers", "CLERK"); },
         "The values typed for Add New User are not saved. Look up CLERK instead and lose them?",
         holds({{"cboUsers", "Add New User"}, {"txtAppUserName", "NEWCLERK"}, {"txtComments", "NEW CLERK"}}),
         holds({{"cboUsers", "CLERK"}, {"txtAppUserName", "CLERK"}})},
        {"a new slab over a slab changed", "ADMIN", "mnuTaxSlab",
         [](QWidget *s) {
             // The rate is on this tab, so the tab is opened before typing.
             openTab(s, QStringLiteral("Slab Range"));
             type(s, "txtTaxRate", "1234");
         },
         [](QWidget *s) { click(s, "NewCmd"); },
         "There is a change in the slab...!!! Do you want to abandon the chages?",
         holds({{"txtTaxRate", "1234"}}), [](QWidget *s) { EXPECT_NE(text(s, "txtTaxRate"), "1234"); }},
        {"a model typed, Modify Existing model, and back", "ADMIN", "mnuManModels",
         [](QWidget *s) {
             tick(s, "optNew");
             ASSERT_TRUE(pick(s, "cboMaker", "BAJAJ AUTO"));
             type(s, "txtModel", "PULSAR 220");
         },
         [](QWidget *s) {
             // There and back in one step, so kept looks at the first mode again: optNew chosen,
             // with the maker and model as typed.
             tick(s, "optModify");
             tick(s, "optNew");
         },
         nullptr, holds({{"cboMaker", "BAJAJ AUTO: 104"}, {"txtModel", "PULSAR 220"}}, "optNew"), nullptr},
        {"numbers typed, Block vehicle number, and back", "ADMIN", "mnuBlockVehNo",
         [](QWidget *s) {
             ASSERT_TRUE(pick(s, "cboSeries", "KA01"));
             typeAll(s, {{"txtNumber", "9901"}, {"txtToNo", "9903"}});
         },
         [](QWidget *s) {
             tick(s, "optBlockVehNo");
             tick(s, "optBlockSeries");
         },
         nullptr, holds({{"txtNumber", "9901"}, {"txtToNo", "9903"}}, "optBlockSeries"), nullptr},
    };
}

TEST_F(ModeButtons, TypedValuesAreKeptOrAskedAboutOnEveryModeChange)
{
    for (const ModeCase &c : cases()) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(logIn(QLatin1String(c.user)));
        // Four rows ask and two do not, which makes ten openings. Where nothing is asked, the
        // single No only makes the loop run once and is not handed to messages.
        const QList<ui::Answer> answers = c.question ? QList<ui::Answer>{ui::Answer::No, ui::Answer::Yes}
                                                     : QList<ui::Answer>{ui::Answer::No};
        for (const ui::Answer answer : answers) {
            work(QLatin1String(c.menuItem), [&](QWidget *screen) {
                c.first(screen);
                // A failed ASSERT inside first leaves only that lambda, so the failure is looked
                // for here before the mode is changed on a half-filled screen.
                if (HasFatalFailure())
                    return;
                // Drops what first caused to be shown, so that the comparisons below see only the
                // messages of the mode change.
                messages.clear();
                // Set before the change, since the question comes up while change is still
                // running.
                if (c.question)
                    messages.answer(answer);
                c.change(screen);
                if (!c.question) {
                    EXPECT_EQ(shown(), QString());
                    c.kept(screen);
                } else if (answer == ui::Answer::No) {
                    EXPECT_EQ(shown(), QLatin1String(c.question));
                    c.kept(screen);
                } else {
                    EXPECT_EQ(shown(), QLatin1String(c.question));
                    c.emptied(screen);
                }
                messages.clear();
            });
        }
        // The next row may need another user, and logs in afresh.
        logOff();
    }
}
