#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QVariantList>

// The shared routines of the program's common module.
namespace Main {

// Runs a query on the shared connection and answers its whole result. Never
// throws: when the query fails the record set comes back closed, carrying the
// database's error, so the caller's first use of it throws that error there
// (the failure itself is in the workstation's log); an empty result is an
// open set at its end.
db::Recordset openRecordset(const QString &sql, const QVariantList &params = {});

// Today's date on the database server, dd-mmm-yyyy. Throws db::DbError when
// it cannot be read.
QString getServerDate();
// The server's date and time as values.
QDateTime serverDateTime();
inline QDate serverDate()
{
    return serverDateTime().date();
}
// The server's time of day as "HH:MI PM" (03:25 PM).
QString getServerTime();

// Appends "event;detail;user;server date;extra" to the workstation's log
// file, restarting it past 2500 bytes. An empty event writes nothing. A
// failure to log never disturbs the action already saved: it answers false.
bool writeLog(const QString &event, const QString &detail, const QString &user, const QString &extra);
// The log file's path.
QString logFilePath();
// Writes an error that reached a guard: the event "Error", the description
// on one line, the logged-in user, and where it happened. When the server's
// date cannot be read (the error may be just that) the workstation's date
// stands in, so that the error is still logged.
void logError(const QString &where, const QString &description);

// Logs a database failure in the same file: "DB ERROR", the database's
// native error code, the user, the workstation's date, and the statement
// with the database's message. The shared connections report every failure
// here (installed with them); bound values never reach it.
void logDbFailure(const db::Failure &failure);

// The stored form of a setting: its characters' codes, last first, among
// random digits; decodeSetting reverses it. Letter case is kept; a value
// stored by an earlier version in capitals still reads back (in capitals).
QString encodeSetting(const QString &text);
QString decodeSetting(const QString &stored);

} // namespace Main
