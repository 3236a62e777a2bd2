#pragma once

#include "platform/runtime/Error.h"

#include <QString>

namespace db {

// A failed database operation: the database's own message, an error number
// in the style the callers test for (see Connection), and the statement that
// failed. Bound values are never part of it, so no password reaches a log.
class DbError : public qv::Error
{
public:
    // The provider's "unspecified failure": the database could not be reached.
    static constexpr qint64 kUnspecifiedFailure = 0x80004005;
    // Any other failure reported by the database.
    static constexpr qint64 kGeneralError = 0x80040E14;
    // Use of a record set that is not open.
    static constexpr qint64 kObjectClosed = 0x800A0E78;
    // The embedded office file cannot be used from here: it is read-only for
    // this user, or it lies on a network file system, its access (or that of
    // its folder or its journal) does not let this user open it, or it is not
    // found (see OfficeFile.h). The description says so in a clerk's words.
    static constexpr qint64 kFileReadOnly = 0x80030005;
    static constexpr qint64 kFileOnNetwork = 0x80030006;
    static constexpr qint64 kFileDenied = 0x80030007;
    static constexpr qint64 kFileMissing = 0x80030008;

    DbError(QString description, qint64 number = kGeneralError, QString statement = {});

    qint64 number() const { return m_number; }
    const QString &statement() const { return m_statement; }

private:
    qint64 m_number;
    QString m_statement;
};

} // namespace db
