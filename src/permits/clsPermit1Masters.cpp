// The permit masters: start points, domains, goods regions, routes with their
// stages, temporary permit fees and the office's permit heading and approval switch.
#include "permits/PermitRights.h"
#include "permits/PermitTransactions.h"
#include "permits/clsPermit1.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/RegisterSql.h"

#include "platform/db/DbError.h"

namespace {

// The menu item of the office's parameters (headings, switches): who holds it
// may change the permit heading and switch the approval of permits on or off.
const QString kOfficeParametersMenu = QStringLiteral("mnuTaxSlabParm");
} // namespace

// Only the row with the lowest MODE is used: its mode and fee are joined with nothing between
// them, so mode "A" with fee 50 comes back as "A50". A permit type without a fee row gives an
// empty string.
QString clsPermit1::getTempFee(int intPmtType) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT MODE, FEE FROM TEMP_PMTFEE_MAST WHERE PMT_TYPE = ? ORDER BY MODE"),
                   {intPmtType});
    return rs.eof() ? QString() : rs.text(QStringLiteral("MODE")) + rs.text(QStringLiteral("FEE"));
}

db::Recordset clsPermit1::getAllStartPoint() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM START_POINT_MAST ORDER BY CODE"));
}

// A code that isn't in the table gives an empty string, so a caller can't tell it from a start
// point stored with an empty description.
QString clsPermit1::getStartPoint(int intCode) const
{
    return permits::firstValue(QStringLiteral("SELECT DESCP FROM START_POINT_MAST WHERE CODE = ?"), {intCode})
        .value_or(QString());
}

// Replaces a route and its stages as a whole, by deleting the rows under the route's key and
// inserting new ones. The key is CODE together with ARTO, so two offices can use the same code for
// different routes. The result is a text, "commit" or "Error " with the reason, and no DbError
// leaves the method.
QString clsPermit1::updateRoute(const Route &r) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireMastersRight();
        // The office's own routes carry no additional office.
        const QVariant arto = ColumnValues::emptyAsNull(r.strArto);
        QString where = QStringLiteral("CODE = ? AND ARTO = ?");
        QVariantList key{r.intCode, arto};
        // In SQL a comparison with NULL by "=" is never true, so an own route needs IS NULL. That
        // form has one placeholder less, and the key must shrink with it to keep placeholders and
        // values in step.
        if (arto.isNull()) {
            where = QStringLiteral("CODE = ? AND ARTO IS NULL");
            key = {r.intCode};
        }
        // Stages are replaced only with a route that exists.
        if (RegisterSql::anyRow(QStringLiteral("SELECT CODE FROM ROUTE_MAST WHERE ") + where, key)) {
            gCnn.execute(QStringLiteral("DELETE FROM ROUTE_MAST WHERE ") + where, key);
            gCnn.execute(QStringLiteral("DELETE FROM ROUTE_STAGE WHERE ") + where, key);
        }
        // The key columns are written from the same values the deletion used, so the next update
        // of this route finds this row again.
        ColumnValues()
            .add(QStringLiteral("PCAT"), r.intPCat)
            .add(QStringLiteral("PMT_TYPE"), r.intPmtType)
            .add(QStringLiteral("ROUT_CATG"), r.strRouteCat)
            .add(QStringLiteral("FLOC"), r.strFrom)
            .add(QStringLiteral("TLOC"), r.strTo)
            .add(QStringLiteral("ROUTE_LENGTH"), r.intLength)
            .add(QStringLiteral("CODE"), r.intCode)
            .add(QStringLiteral("ARTO"), arto)
            .insertInto(QStringLiteral("ROUTE_MAST"), WriterGuard::requireRowTexts);
        // Stages are numbered from 1 while the list counts from 0: with intNoStage 3, elements 0
        // to 2 become S_NO 1 to 3. A count of zero writes no stage, and the route is left without
        // the ones deleted above.
        for (int i = 0; i < r.intNoStage; ++i)
            ColumnValues()
                .add(QStringLiteral("S_NO"), i + 1)
                .add(QStringLiteral("PCAT"), r.intPCat)
                .add(QStringLiteral("PMT_TYPE"), r.intPmtType)
                .add(QStringLiteral("ROUT_CATG"), r.strRouteCat)
                .add(QStringLiteral("CODE"), r.intCode)
                .add(QStringLiteral("STAGE"),
                     permits::element(r.strFromStage, i, QStringLiteral("stage %1").arg(i + 1)))
                .add(QStringLiteral("ARTO"), arto)
                .insertInto(QStringLiteral("ROUTE_STAGE"), WriterGuard::requireRowTexts);
        transaction.commit();
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        return QStringLiteral("Error ") + error.description();
    }
}

// The shared writer behind updateStartPt, updateDomain and updateRegion. It gathers and checks the
// whole list before the table is touched, then hands it over in one piece. The order of the texts
// is kept, and the count decides how many are taken: with count 2 and three texts, the third is
// ignored.
QString clsPermit1::rewriteList(const QString &table, const QString &textColumn, int count,
                                const QStringList &texts) const
{
    try {
        db::Transaction transaction(gCnn);
        permits::requireMastersRight();
        QStringList listed;
        for (int i = 0; i < count; ++i) {
            // The label counts from 1, as a clerk would, and serves both checks below, so a
            // refusal can point at the entry concerned.
            const QString what = QStringLiteral("entry %1 of the list").arg(i + 1);
            listed << permits::element(texts, i, what);
            WriterGuard::requireTexts(table, {{textColumn, listed.constLast(), what}});
        }
        // This comes after the loop, so a text refused at entry 5 stops the method before any
        // entry is rewritten.
        permits::rewriteCodeList(table, textColumn, listed);
        transaction.commit();
        return QStringLiteral("commit");
    } catch (const db::DbError &error) {
        return QStringLiteral("error ") + error.description();
    }
}

QString clsPermit1::updateStartPt(int intNoOfStPt, const QStringList &strStPt) const
{
    return rewriteList(QStringLiteral("START_POINT_MAST"), QStringLiteral("DESCP"), intNoOfStPt, strStPt);
}

QString clsPermit1::updateDomain(int intNoOfDom, const QStringList &strDom) const
{
    // Table and column share the name DOMAIN here; the first argument is the table and the second
    // its text column.
    return rewriteList(QStringLiteral("DOMAIN"), QStringLiteral("DOMAIN"), intNoOfDom, strDom);
}

QString clsPermit1::updateRegion(int intNoOfReg, const QStringList &strReg) const
{
    return rewriteList(QStringLiteral("GD_PMT_REGION"), QStringLiteral("REGION"), intNoOfReg, strReg);
}

// Changes the permit row of PRINT_HEAD under the right to the office's parameters, not the
// masters' right the other writers here ask for. Success is reported as "Commit" with a capital,
// which matters to a caller that compares the text exactly.
QString clsPermit1::updateHeader(const QString &strHead, const QString &strAppr) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({kOfficeParametersMenu});
        ColumnValues values;
        values.add(QStringLiteral("HEAD2"), strHead).add(QStringLiteral("PRINT_DESC"), strAppr);
        // An office without its permit row gets one, so that the switch it sets takes effect.
        if (values.update(QStringLiteral("PRINT_HEAD"), QStringLiteral("PNT_CASE = 'PER'"), {},
                          WriterGuard::requireRowTexts) == 0)
            values.add(QStringLiteral("STATE_CD"), gstrStateCd)
                .add(QStringLiteral("RTO_CD"), gintRtoCd)
                .add(QStringLiteral("PNT_CASE"), QStringLiteral("PER"))
                .insertInto(QStringLiteral("PRINT_HEAD"), WriterGuard::requireRowTexts);
        transaction.commit();
        return QStringLiteral("Commit");
    } catch (const db::DbError &error) {
        return QStringLiteral("error ") + error.description();
    }
}
