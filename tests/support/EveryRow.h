#pragma once

#include "common/globals.h"

#include <QString>

// Every row of every table of the shared connection's office database, as one
// text: a refusal is seen to have written nothing at all when the text is the
// same after it as before.
inline QString everyRow()
{
    QString all;
    for (db::Recordset tables =
             gCnn.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
         !tables.eof(); tables.moveNext()) {
        const QString table = tables.text(QStringLiteral("name"));
        all += table + QLatin1Char('\n');
        for (db::Recordset rows = gCnn.query(QStringLiteral("SELECT * FROM \"%1\"").arg(table)); !rows.eof();
             rows.moveNext()) {
            for (int i = 0; i < rows.fieldCount(); ++i)
                all += rows.field(i).toString() + QLatin1Char('|');
            all += QLatin1Char('\n');
        }
    }
    return all;
}
