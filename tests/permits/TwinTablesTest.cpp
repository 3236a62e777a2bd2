#include "PermitsFixture.h"

namespace {

QStringList columnsOf(const QString &table)
{
    QStringList columns;
    for (db::Recordset rs = gCnn.query(QStringLiteral("PRAGMA table_info(%1)").arg(table)); !rs.eof();
         rs.moveNext())
        columns << rs.text("name");
    return columns;
}

} // namespace

// Whole rows move between a permit table and its copies, so each copy begins
// with its source's columns in the same order and adds only what it keeps apart.
TEST_F(PermitTest, EveryCopyBeginsWithItsSourcesColumnsInOrder)
{
    struct Twin
    {
        QString source, copy;
        QStringList added;
    };
    const QList<Twin> twins = {
        {"PERMIT", "PERMIT_HIST", {"MOVED_BY", "MOVED_DT", "MOVE_REASON"}},
        {"PERMIT", "PERMIT_REPLACE", {}},
        {"PERMIT", "PERMIT_BACK", {}},
        {"PERMIT", "PERMIT_ADMIN", {"REASON", "CORRECTED_DT", "CORRECTED_BY"}},
        {"GOODS_PERMIT", "GOODS_PERMIT_HIST", {"MOVED_BY", "MOVED_DT", "MOVE_REASON"}},
        {"GOODS_PERMIT", "GOODS_PERMIT_REPLACE", {}},
        {"GOODS_PERMIT", "GOODS_PERMIT_BACK", {}},
        {"GOODS_PERMIT", "GOODS_PERMIT_ADMIN", {"REASON", "CORRECTED_DT", "CORRECTED_BY"}},
        {"AUTH", "AUTH_HIST", {}},
        {"P_AUTH", "P_AUTH_HIST", {}},
        {"GOODS_PMTFEE", "GOODS_PMTFEE_CANCEL", {"REASON", "CAN_DT"}},
    };
    for (const Twin &twin : twins) {
        SCOPED_TRACE(twin.copy.toStdString());
        EXPECT_EQ(columnsOf(twin.copy), columnsOf(twin.source) + twin.added);
    }
}
