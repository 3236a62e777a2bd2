// Every date box takes the same date texts, and the same range of days,
// whichever route checks it: the
// box's validation tag (the dealer's validity), the common date check (the
// first day of an account statement), the fitness entry's test date,
// and the report screens' date boxes. Each text below names the demo
// office's day (or a day of a two-digit year); each box shows the date it
// read as the program shows dates (dd-mmm-yyyy), and refuses what is no
// date aloud as it is left, naming the box, keeping the text typed.
#include "DemoRoad.h"

namespace {

struct DateBox
{
    const char *kind;
    const char *menuItem;
    // Readies the screen and answers its date box.
    std::function<QLineEdit *(QWidget *)> open;
    // What the box says of a text that is no date.
    QString refusal;
};

class DateBoxes : public DemoRoad
{
protected:
    static std::vector<DateBox> boxes()
    {
        const auto named = [](const char *name) {
            return [name](QWidget *s) { return child<QLineEdit>(s, QLatin1String(name)); };
        };
        return {
            {"checked by its tag", "mnuDealerMaster", named("txtValidto"), "Invalid Valid to"},
            {"checked by the common date check", "mnuAccStmt", named("txtFromDate"),
             "From Date: Invalid date entered."},
            {"the fitness entry's test date", "mnuComVehFitDtl", named("txtFitDate"),
             "Fitness Date: Invalid date entered."},
            {"a report's date box (fitness status)", "mnuFitStatus", named("mskFromDate"),
             "From: Invalid date entered."},
            {"a report's date box (dynamic query)", "mnuDynamicQuery", named("mskFromDate"),
             "From: Invalid date entered."},
            {"a report's date box (date-wise report)", "mnuDwrs", named("mskStDt"),
             "Enter Starting Date: Invalid date entered."},
        };
    }
};

} // namespace

TEST_F(DateBoxes, EveryDateBoxTakesTheSameDateTexts)
{
    const QDate day = made;
    // A two-digit year is this century's, unless that is more than fifty
    // years ahead: then the last century's.
    const QDate soon(day.year() + 4, 3, 31);
    const QDate past(day.year() + 51 - 100, 6, 15);
    const auto twoDigits = [](const QDate &date) {
        return date.toString(QStringLiteral("dd/MM/")) + date.toString(QStringLiteral("yy"));
    };
    const std::vector<std::pair<QString, QDate>> texts = {
        {day.toString(QStringLiteral("ddMMyyyy")), day},
        {day.toString(QStringLiteral("dd/MM/yyyy")), day},
        {day.toString(QStringLiteral("d/M/yyyy")), day},
        {day.toString(QStringLiteral("dd-MM-yyyy")), day},
        {day.toString(QStringLiteral("dd.MM.yyyy")), day},
        {rt::formatDate(day), day},
        {rt::formatDate(day).toLower().left(7) + day.toString(QStringLiteral("yy")), day},
        {day.toString(QStringLiteral("yyyy-MM-dd")), day},
        {twoDigits(soon), soon},
        {twoDigits(past), past},
    };
    // No dates, in every form a date takes: a day the month lacks, eight
    // characters and ten.
    const QStringList noDates = {QStringLiteral("31/02/") + QString::number(day.year()),
                                 "29-Feb-2023",
                                 "31/04/2024",
                                 "31/04/24",
                                 "29-02-23",
                                 "31042024"};
    // One range for every box: from 01-Jan-1930 to a hundred years on from
    // the server's today, both days taken; a day outside it is refused,
    // naming the range, and stays as typed.
    const QDate lowest(1930, 1, 1);
    const QDate highest = day.addYears(100);
    const QString range = QStringLiteral("Date must be between 01-Jan-1930 and ") + rt::formatDate(highest);
    const std::vector<std::pair<QString, QDate>> ends = {{rt::formatDate(lowest), lowest},
                                                         {rt::formatDate(highest), highest}};
    const QStringList outside = {"01-Jan-1800", "31-Dec-1929", rt::formatDate(highest.addDays(1)),
                                 "31-Dec-9999"};
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    for (const DateBox &box : boxes()) {
        SCOPED_TRACE(box.kind);
        work(QLatin1String(box.menuItem), [&](QWidget *screen) {
            QLineEdit *date = box.open(screen);
            ASSERT_NE(date, nullptr);
            for (const auto &[text, meant] : texts) {
                SCOPED_TRACE(text.toStdString());
                messages.clear();
                type(date, text);
                EXPECT_EQ(date->text(), rt::formatDate(meant)) << shown().toStdString();
                EXPECT_EQ(shown(), QString());
            }
            for (const QString &noDate : noDates) {
                SCOPED_TRACE(noDate.toStdString());
                messages.clear();
                type(date, noDate);
                EXPECT_EQ(shown(), box.refusal);
                EXPECT_EQ(date->text(), noDate);
            }
            for (const auto &[text, meant] : ends) {
                SCOPED_TRACE(text.toStdString());
                messages.clear();
                type(date, text);
                EXPECT_EQ(date->text(), rt::formatDate(meant)) << shown().toStdString();
                EXPECT_EQ(shown(), QString());
            }
            for (const QString &far : outside) {
                SCOPED_TRACE(far.toStdString());
                messages.clear();
                type(date, far);
                EXPECT_TRUE(shown().endsWith(QStringLiteral(": ") + range)) << shown().toStdString();
                EXPECT_EQ(date->text(), far);
            }
            messages.clear();
        });
    }
}
