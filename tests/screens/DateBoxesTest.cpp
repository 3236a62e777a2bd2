// Every date box takes the same date texts, whichever route checks it: the
// box's validation tag (the dealer's validity), the common date check (the
// first day of an account statement), the fitness entry's test date,
// and the report screens' date boxes. Each text below names the demo
// office's day (or a day of a two-digit year); each box shows the date it
// read in its own form, and refuses what is no date in its own words.
#include "DemoRoad.h"

namespace {

struct DateBox
{
    const char *kind;
    const char *menuItem;
    // Readies the screen and answers its date box.
    std::function<QLineEdit *(QWidget *)> open;
    // How the box shows a date it took.
    QString (*shows)(const QDate &);
    // What the box says of a text of ten characters that is no date ("" for
    // nothing), and whether it then still holds the text typed.
    QString refusal;
    bool keepsRefused;
};

QString longForm(const QDate &date)
{
    return rt::formatDate(date);
}

QString slashForm(const QDate &date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

class DateBoxes : public DemoRoad
{
protected:
    static std::vector<DateBox> boxes()
    {
        return {
            {"checked by its tag", "mnuDealerMaster",
             [](QWidget *s) { return child<QLineEdit>(s, "txtValidto"); }, longForm, "Invalid Valid to",
             true},
            {"checked by the common date check", "mnuAccStmt",
             [](QWidget *s) { return child<QLineEdit>(s, "txtFromDate"); }, longForm,
             "From Date: Invalid date entered.", true},
            {"the fitness entry's test date", "mnuComVehFitDtl",
             [](QWidget *s) { return child<QLineEdit>(s, "txtFitDate"); }, longForm, "", true},
            {"a report's date box (fitness status)", "mnuFitStatus",
             [](QWidget *s) { return child<QLineEdit>(s, "mskFromDate"); }, slashForm, "Invalid Date.",
             false},
            {"a report's date box (dynamic query)", "mnuDynamicQuery",
             [](QWidget *s) { return child<QLineEdit>(s, "mskFromDate"); }, slashForm, "Invalid Date.",
             false},
            {"a report's date box (date-wise report)", "mnuDwrs",
             [](QWidget *s) { return child<QLineEdit>(s, "mskStDt"); }, slashForm, "Invalid Date.", false},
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
    const QString noDate = QStringLiteral("31/02/") + QString::number(day.year());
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
                EXPECT_EQ(date->text(), box.shows(meant)) << shown().toStdString();
                EXPECT_EQ(shown(), QString());
            }
            messages.clear();
            type(date, noDate);
            EXPECT_EQ(shown(), box.refusal);
            EXPECT_EQ(date->text(), box.keepsRefused ? noDate : QString());
            messages.clear();
        });
    }
}
