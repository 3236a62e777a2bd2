/*
 * Keeps the program's view of its version, clock, working day and counters in step with the
 * database, and decides from it whether a transaction may start. taxParameter reads the rows;
 * refreshDayBegin and refreshCounterStates copy them into globals, and passGates tests those
 * globals without reading the rows again. The refreshes must therefore run before passGates for
 * its answers to be current. beginDay writes the rows but leaves the globals alone, so a refresh
 * has to follow it.
 */
#include "shell/ShellState.h"
#include "platform/runtime/Separators.h"

#include "common/Main.h"
#include "common/OfficeNotes.h"
#include "common/globals.h"
#include "register/clsRegistration.h"
#include "register/vehicle/TransactionAllowed.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include <QStringList>

namespace Shell {

namespace {
using rt::kCrLf;

std::optional<QList<int>> versionParts(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return std::nullopt;
    QList<int> numbers;
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int n = parts.at(i).trimmed().toInt(&ok);
        if (!ok || n < 0)
            return std::nullopt;
        numbers.append(n);
    }
    return numbers;
}

} // namespace

// No result means the row is missing, which lets callers keep their present state instead of
// reading an empty value.
std::optional<db::Recordset> taxParameter(qint64 code)
{
    db::Recordset rs = ClsTaxSlab().GetTaxParameter(code);
    if (!rs.isOpen() || rs.eof() || rs.bof())
        return std::nullopt;
    return rs;
}

QString programVersion()
{
    return QStringLiteral(QV_PROGRAM_VERSION);
}

QString initialStatusText()
{
    return QString(100, QLatin1Char(' ')) + QStringLiteral("S/W Developed By Zeb Plim");
}

QString marqueeText()
{
    return initialStatusText() + QLatin1Char(' ');
}

// Compares the parts as numbers from left to right, and the first difference decides. "2.9.0"
// against "2.10.0" gives -1 because 9 is below 10, where comparing text would say the opposite. No
// result means one of the two could not be read.
std::optional<int> compareVersions(const QString &left, const QString &right)
{
    const auto a = versionParts(left);
    const auto b = versionParts(right);
    if (!a || !b)
        return std::nullopt;
    for (int i = 0; i < 3; ++i)
        if (a->at(i) != b->at(i))
            return a->at(i) < b->at(i) ? -1 : 1;
    return 0;
}

// A failed read or a version that cannot be parsed returns check with its initial result, and
// nothing is written.
VersionCheck checkVersion(const QString &own)
{
    VersionCheck check;
    clsRegistration registration;
    QString stored;
    try {
        db::Recordset rs = registration.getPrintHeads(QStringLiteral("VER"));
        if (rs.isOpen() && !rs.eof())
            stored = rs.text(QStringLiteral("HEAD1")).trimmed();
    } catch (const db::DbError &) {
        return check;
    }
    // Starting at 1 makes a missing stored version count as older than this program, so the
    // program's own version gets recorded.
    std::optional<int> order = 1;
    if (!stored.isEmpty()) {
        const auto parts = versionParts(stored);
        if (!parts)
            return check;
        check.stored = QStringLiteral("%1.%2.%3").arg(parts->at(0)).arg(parts->at(1)).arg(parts->at(2));
        order = compareVersions(own, check.stored);
    }
    if (!order)
        return check;
    if (*order > 0) {
        registration.UpdateCommonParameters(QStringLiteral("VER"), own, QString(), QString());
        check.result = VersionCheck::Recorded;
    } else {
        check.result = *order < 0 ? VersionCheck::Older : VersionCheck::Same;
    }
    return check;
}

QString oldVersionMessage(const QString &own, const QString &stored)
{
    return QStringLiteral("This KIRVO Version ") + own + QStringLiteral(" is old version,") + kCrLf +
           QStringLiteral("New KIRVO Version ") + stored + QStringLiteral(" is available,") + kCrLf +
           QStringLiteral("Ask Administrator to Replace with New Version.");
}

// Equal dates give an empty text, which tells the caller there is nothing to ask.
QString dateMismatchQuestion(const QDate &client, const QDate &server)
{
    if (client == server)
        return {};
    return QStringLiteral("            DATE MISMATCH") + kCrLf + QStringLiteral("Server date: ") +
           rt::formatDate(server) + kCrLf + QStringLiteral("Client date: ") + rt::formatDate(client) + kCrLf +
           QStringLiteral("Do you want to change to server date automatically (Yes) ") + kCrLf +
           QStringLiteral("Or else change manually (No)");
}

void adoptServerClock(const QDateTime &server)
{
    // The offset is server time minus machine time: with the server at 10:05:00 and the machine at
    // 10:00:00 it is 300 seconds.
    rt::Clock::setOffsetSeconds(QDateTime::currentDateTime().secsTo(server));
}

// Works in one direction only: once the day counts as begun, later calls return at once and
// nothing here sets the flag back.
void refreshDayBegin()
{
    if (gblnDayBegun)
        return;
    const auto dayRow = taxParameter(6666);
    if (!dayRow)
        return;
    const auto day = rt::parseDate(dayRow->text(QStringLiteral("AMT_TYPE")).trimmed());
    // The row holds the date of the last day begun, so a row from yesterday leaves today not
    // begun.
    if (!day || *day != Main::serverDate())
        return;
    gblnDayBegun = true;
    // A missing row or a null amount leaves gintHolidays as it was.
    const auto holidays = taxParameter(9999);
    if (holidays && !holidays->field(QStringLiteral("AMOUNT")).isNull())
        gintHolidays = int(rt::cLng(holidays->field(QStringLiteral("AMOUNT")).toDouble()));
}

// A missing row leaves its flag unchanged. When the row exists, any text other than exactly "Y"
// means closed.
void refreshCounterStates()
{
    if (const auto fee = taxParameter(8888))
        gblnFeeCounterOpen = fee->text(QStringLiteral("AMT_TYPE")) == QLatin1String("Y");
    if (const auto tax = taxParameter(7777))
        gblnTaxCounterOpen = tax->text(QStringLiteral("AMT_TYPE")) == QLatin1String("Y");
}

// Counts the days strictly between the two dates: from Friday to Monday is 3 days, so "2" is
// proposed. The same day, the next day or an earlier date gives "0", while an unknown last working
// day gives an empty text.
QString proposedHolidays(const std::optional<QDate> &lastWorkingDay, const QDate &today)
{
    if (!lastWorkingDay)
        return {};
    const qint64 days = lastWorkingDay->daysTo(today);
    return days > 1 ? QString::number(days - 1) : QStringLiteral("0");
}

// Writes the two rows that refreshDayBegin reads. The commit is reached only when both updates
// report success; otherwise the failing update's text or the database error is returned.
QString beginDay(const QDate &day, int holidays)
{
    static const QString success = QStringLiteral("success");
    try {
        db::Transaction transaction(gCnn);
        ClsTaxSlab slab;
        QString result = slab.UpdateTaxParameter(6666, rt::formatDate(day), 0);
        if (result == success)
            result = slab.UpdateTaxParameter(9999, QString(), holidays);
        if (result != success)
            return result;
        transaction.commit();
        return success;
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// Each letter names one check. They run in the order given and the first refusal is returned, so
// "DFC" tests the day, then the fee counter, then the cash closing. An empty string or an unknown
// letter refuses nothing.
GateAnswer passGates(const QString &gates)
{
    for (const QChar gate : gates) {
        switch (gate.unicode()) {
        case 'D':
            if (!gblnDayBegun)
                return GateAnswer::refused(QStringLiteral("Day Begin Process Not Started."));
            break;
        case 'F':
            if (!gblnFeeCounterOpen)
                return GateAnswer::refused(QStringLiteral("Fee Counter is Not Opened."));
            break;
        case 'T':
            if (!gblnTaxCounterOpen)
                return GateAnswer::refused(QStringLiteral("Tax Counter is Not Opened."));
            break;
        case 'C':
            if (GateAnswer cash = Main::chkCashClosed(gstrUserId); !cash.allowed)
                return cash;
            break;
        case 'R':
            if (!clsRegistration().ChkRcptBook(gstrUserId))
                return GateAnswer::refused(
                    QStringLiteral("Your receipt book is over or not issued by administrator.") + kCrLf +
                    QStringLiteral("Please first issue the receipt book."));
            break;
        default:
            break;
        }
    }
    return {};
}

QString purCdListFor(const QString &userId)
{
    db::Recordset rs = clsRegistration().getPurCdForTransaction(QStringLiteral("mnuOwnDetails"), userId);
    if (!rs.isOpen() || rs.eof())
        return {};
    const QString list = rs.text(QStringLiteral("PUR_CD")).trimmed();
    // The outer commas let a caller search for a whole code: "1,12" becomes ",1,12,", in which
    // ",2," is not found although 12 contains a 2.
    return list.isEmpty() ? QString() : QLatin1Char(',') + list + QLatin1Char(',');
}

// The row is inserted only when it is absent, so repeated calls add no second one. An empty result
// means success, otherwise it is the error text.
QString syncMenuRow()
{
    try {
        db::Transaction transaction(gCnn);
        db::Recordset rs =
            gCnn.query(QStringLiteral("SELECT INTERNAL_NAME FROM MENU_MASTER WHERE INTERNAL_NAME = ?"),
                       {QStringLiteral("mnuDwrs")});
        if (rs.eof())
            gCnn.execute(
                QStringLiteral("INSERT INTO MENU_MASTER (MENU_NAME, INTERNAL_NAME, ROLES, PARENT_MENU1, "
                               "PARENT_MENU2, SUB_TRANSACTION) VALUES (?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("Print - Date Wise Report Status"), QStringLiteral("mnuDwrs"), 4,
                 QStringLiteral("mnuPrintProgs"), QString(), QString()});
        transaction.commit();
        return {};
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// The pricing and the note about it share one transaction. The note is returned only when
// OfficeNotes did not keep it, so that its text still reaches the caller. Database errors are not
// caught here, unlike in syncMenuRow.
QString priceFreedDaysLeft()
{
    db::Transaction transaction(gCnn);
    const QString note = ClsTaxSlab().priceFreedDaysLeft(Main::serverDate());
    const bool kept = OfficeNotes::keep(gCnn, QStringLiteral("Freed days priced"), note) > 0;
    transaction.commit();
    return kept ? QString() : note;
}

} // namespace Shell
