#pragma once

#include "TestDatabase.h"

#include "platform/runtime/Dates.h"

#include <QDate>
#include <QString>

#include <functional>
#include <ostream>
#include <vector>

// Tables of bad inputs run over every writer that takes the input: a writer
// joins a table by one line, a call that puts the table's value where the
// writer takes that input. Each bad value is refused by name with every
// table of the office unchanged; the writer's good value then saves, so the
// refusal is the input's and nothing else's.
namespace writerinputs {

struct Writer
{
    const char *name;
    std::function<QString(const QString &value)> write;
    QString good;              // the value the writer saves with
    QString saved = "success"; // the start of its answer when it saves
};

struct BadValue
{
    QString value;
    QString named; // what the refusal names
};

inline void expectRefusedUnchanged(const char *writer, const QString &value,
                                   const std::function<QString(const QString &)> &write, const QString &named)
{
    const QString before = TestDatabase::everyRow();
    const QString answer = write(value);
    EXPECT_TRUE(answer.contains(named))
        << writer << " given \"" << value.left(40).toStdString() << "\": " << answer.toStdString();
    EXPECT_TRUE(TestDatabase::everyRow() == before)
        << writer << " given \"" << value.left(40).toStdString() << "\" changed the office";
}

// Every writer refuses every bad value, then saves with its good one.
inline void expectEachRefusesEachBadValue(const std::vector<Writer> &writers,
                                          const std::vector<BadValue> &bad)
{
    for (const Writer &w : writers) {
        for (const BadValue &b : bad)
            expectRefusedUnchanged(w.name, b.value, w.write, b.named);
        const QString answer = w.write(w.good);
        EXPECT_TRUE(answer.startsWith(w.saved))
            << w.name << " given its good value: " << answer.toStdString();
    }
}

// A free text one character longer than its column is refused, naming the
// column's width; as long as the column, it is saved.
struct TextWriter
{
    const char *name;
    std::function<QString(const QString &text)> write;
    int width;
    QString saved = "success";
};

inline void expectEachRefusesTextsBeyondTheirColumn(const std::vector<TextWriter> &writers)
{
    for (const TextWriter &w : writers) {
        expectRefusedUnchanged(w.name, QString(w.width + 1, QLatin1Char('W')), w.write,
                               QStringLiteral("more than the %1 its column holds").arg(w.width));
        const QString answer = w.write(QString(w.width, QLatin1Char('W')));
        EXPECT_TRUE(answer.startsWith(w.saved))
            << w.name << " given a text of its width: " << answer.toStdString();
    }
}

// ---- Grants ----------------------------------------------------------------
// Permission texts ("item&purposes#item") that grant, beside a held item, one
// the office's menu master does not hold: an item the office removed from
// it, one it never held, and a held one in another spelling. Each refusal
// names the item as given.
inline std::vector<BadValue> grantsOutsideTheMenuMaster(const QString &heldItem, const QString &removedItem)
{
    return {{heldItem + QStringLiteral("#") + removedItem, QLatin1Char('"') + removedItem + QLatin1Char('"')},
            {heldItem + QStringLiteral("#mnuGone&29"), QStringLiteral("\"mnuGone\"")},
            {heldItem + QStringLiteral("#") + heldItem.toLower(),
             QLatin1Char('"') + heldItem.toLower() + QLatin1Char('"')},
            {heldItem + QStringLiteral(" "), QLatin1Char('"') + heldItem + QStringLiteral(" \"")}};
}

// --- Numbers held, dates beyond the office's days, validities and periods ---
// Each table below is run over every writer that takes the input.

// Dates a date box refuses: before 01-Jan-1930 or after the server's day
// plus 100 years (a year typed "0024", a clearance "to 2999"). Every date a
// writer checks is refused so, by what names it.
inline std::vector<BadValue> datesOutsideTheOffice()
{
    const QString named = QStringLiteral("is not between 01-Jan-1930 and");
    return {{QStringLiteral("01-Jan-0024"), named},
            {QStringLiteral("31-Dec-1929"), named},
            {QStringLiteral("31-Dec-2999"), named}};
}

// The validity of a passed fitness test taken on testDay: none, no day, a
// day before the test or the test's own day.
inline std::vector<BadValue> passValiditiesWithoutAValidity(const QDate &testDay)
{
    return {{QString(), QStringLiteral("is not a date")},
            {QStringLiteral("31-Feb-2025"), QStringLiteral("is not a date")},
            {rt::formatDate(testDay.addDays(-1)), QStringLiteral("is not after its test day")},
            {rt::formatDate(testDay), QStringLiteral("is not after its test day")}};
}

// A fitness result that is neither a pass nor a failure.
inline std::vector<BadValue> fitnessResultsNeitherPassNorFail()
{
    const QString named = QStringLiteral("is neither P (passed) nor F (failed)");
    return {{QStringLiteral("X"), named}, {QString(), named}, {QStringLiteral("p"), named}};
}

// A test time that is no time of day: what was typed into the time box by
// mistake (an engine number and a colour), none, an hour or a minute beyond
// the clock's, a twelve-hour time past 12.
inline std::vector<BadValue> testTimesNotATimeOfDay()
{
    const QString named = QStringLiteral("is not a time of day");
    return {{QStringLiteral("ENG2005WHIT"), named}, {QString(), named},
            {QStringLiteral("24:00"), named},       {QStringLiteral("10:60 AM"), named},
            {QStringLiteral("13:05 PM"), named},    {QStringLiteral("1035"), named}};
}

// A period of tax as "first..last": an empty one, one with no last day, a
// reversed one and one ending on no day.
inline std::vector<BadValue> taxPeriodsNoCounterTakes(const QDate &from)
{
    const QString first = rt::formatDate(from);
    return {
        {QStringLiteral(".."), QStringLiteral("is not a date")},
        {first + QStringLiteral(".."), QStringLiteral("is not a date")},
        {rt::formatDate(from.addYears(1)) + QStringLiteral("..") + first, QStringLiteral("is before the")},
        {first + QStringLiteral("..31-Feb-2025"), QStringLiteral("is not a date")}};
}

// The day of a close or an entry that is not the server's day.
inline std::vector<BadValue> daysOtherThanToday(const QDate &today)
{
    return {{rt::formatDate(today.addDays(-1)), QStringLiteral("is not today's date")},
            {rt::formatDate(today.addDays(1)), QStringLiteral("is not today's date")}};
}

// Choice numbers the office holds back or a vehicle could still bear, on the
// demo office: withheld whole and by its digits, given up in a re-assignment
// (reAssigned) and the earlier number of a vehicle from another state
// (otherState), each refused with the number check's own message.
inline std::vector<BadValue> choiceNumbersHeld(const QString &reAssigned, const QString &otherState)
{
    return {{QStringLiteral("KA01MB0007"),
             QStringLiteral("Registration No Withheld!!! Registration No KA01MB0007 "
                            "is withheld by the office")},
            {QStringLiteral("KA01ZZ0786"), QStringLiteral("its digits 0786 are withheld in every series")},
            {reAssigned, QStringLiteral("Registration No Already Re-Assigned!!!")},
            {otherState, QStringLiteral("Other State Registration No Already Re-Assigned!!!")},
            {QStringLiteral("KA01MA1002"), QStringLiteral("Registration No Already Exist!!!")}};
}

} // namespace writerinputs
