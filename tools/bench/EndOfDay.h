#pragma once

#include <QDate>
#include <QJsonArray>
#include <QString>
#include <QTextStream>
#include <functional>

// What an office waits for once the counters close: the cashiers' account
// statements, the dynamic query's reports, the advance search, the receipt
// status, the date-wise report status and the approval list, each timed
// through the program's own classes (the receipt status and the approval
// list through their screens, where their work lives) beside its floor.
namespace bench {

class RawDb;
class StatementTrace;

// Called by an action that shows progress, with the rows read so far;
// answering false cancels it.
using Progress = std::function<bool(int rowsRead)>;

// A cashier's account statement as the statement screen builds it before it
// shows it: the run's rows gathered, read back in receipt order, totalled by
// account head, and dropped, with its progress told as the screen tells its
// progress window (answering false is Cancel). cashier empty: every cashier.
// Answers an empty text, or what went wrong (a stopped build's text).
// parts: the whole statement, or only its permit fees (with their cancellations).
enum class StatementParts { All, PermitFees };
QString accountStatement(const QString &cashier, const QDate &from, const QDate &to,
                         const Progress &progress = {}, StatementParts parts = StatementParts::All);

struct EndOfDayOptions
{
    QString office;
    int runs = 5;
    QString only;
};

// Times the end-of-day actions on the open workstation (openWorkstation) and
// prints their table. Each action is also run once while a counter saves a
// fee every few milliseconds in a process of its own (counterProbe): its
// longest save shows how long a counter waits for the write lock meanwhile. Answers false
// when an action failed. Each action's figures are appended to json.
bool endOfDayRun(const EndOfDayOptions &options, RawDb &db, StatementTrace &trace, QTextStream &out,
                 QJsonArray &json);

// That counter (--counter-probe): saves a fee line of the cashier every few
// milliseconds until its standard input closes, saying "ready" after its
// first save, then prints "done", its saves, its longest wait for the write
// lock and its longest save (ms), and what failed, tab-separated.
int counterProbe(const QString &office, const QString &cashier);

} // namespace bench
