#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

// The program's errors and what the platform does with one that reaches a
// guard (a screen's handler, a menu command, the application's last net).
namespace qv {

// The one base of every error the program throws (db::DbError,
// tax::TaxError, ...): what went wrong in words a user can be shown. A guard
// shows any of them the same way, so no library needs a handler of its own
// just to keep the program alive.
class Error : public std::runtime_error
{
public:
    explicit Error(QString description);

    const QString &description() const { return m_description; }

private:
    QString m_description;
};

// The description of the exception being handled (call it inside a catch
// block): a qv::Error's own, another exception's message, or a general text.
QString describeCurrentException();

// Where a guard writes an error that reached it. The platform keeps no log
// of its own: the module that owns the workstation's log installs it (until
// then a warning goes to the console); setErrorLog answers the log it
// replaces. logError never throws.
using ErrorLog = std::function<void(const QString &where, const QString &description)>;
ErrorLog setErrorLog(ErrorLog log);
void logError(const QString &where, const QString &description) noexcept;

// Whether a writer holds the office's write lock at this moment; installed
// by the module that owns the shared connection (false until then). A
// message box must never wait for a user while other workstations wait for
// the lock. Answers the probe it replaces.
std::function<bool()> setWriteLockProbe(std::function<bool()> probe);
bool writeLockHeld();

} // namespace qv
