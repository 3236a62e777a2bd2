/*
 * Turns the exception being handled into text and passes errors to a replaceable log. The log and
 * the write-lock probe start empty, and each setter returns the one it replaces, so a caller can
 * put it back.
 */
#include "platform/runtime/Error.h"

#include <QDebug>
#include <utility>

namespace qv {

namespace {
ErrorLog &errorLog()
{
    static ErrorLog log;
    return log;
}

std::function<bool()> &writeLockProbe()
{
    static std::function<bool()> probe;
    return probe;
}
} // namespace

// The base is built before the member, so the text is copied out before it is moved from.
Error::Error(QString description)
    : std::runtime_error(description.toStdString()), m_description(std::move(description))
{
}

QString describeCurrentException()
{
    try {
        // With no exception being handled this rethrow ends the program. Error is caught before
        // its base, std::exception.
        throw;
    } catch (const Error &error) {
        return error.description();
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("An unexpected error occurred.");
    }
}

ErrorLog setErrorLog(ErrorLog log)
{
    return std::exchange(errorLog(), std::move(log));
}

void logError(const QString &where, const QString &description) noexcept
{
    try {
        if (errorLog())
            errorLog()(where, description);
        else
            qWarning().noquote() << where << ":" << description;
    } catch (...) {
        // A log that fails must not turn one error into two.
    }
}

std::function<bool()> setWriteLockProbe(std::function<bool()> probe)
{
    return std::exchange(writeLockProbe(), std::move(probe));
}

bool writeLockHeld()
{
    return writeLockProbe() && writeLockProbe()();
}

} // namespace qv
