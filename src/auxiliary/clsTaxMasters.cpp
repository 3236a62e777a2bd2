// Upkeep of the earlier tax masters: new parameter and slab rows, and the
// closing of a kind's current parameters and slab schedule.
#include "auxiliary/clsTax.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"

namespace {

const QString kTaxMasterSuccess = QStringLiteral("Success");
const QString kTaxMasterFailed = QStringLiteral("Failed");

// The reason of a "Failed" goes to the workstation's log, not to the answer.
QString failed(const QString &where, const QString &why)
{
    // The entry is logged under the class and method name, such as "clsTax::UpdateToDate".
    Main::logError(QStringLiteral("clsTax::") + where, why);
    return kTaxMasterFailed;
}

} // namespace

// Adds one parameter row for the kind and leaves the earlier rows as they are. To end the current
// row, call UpdateToDate first: it closes the row with the latest EFF_FM. With a current row from
// January and a new one from July, closing after the insert would put the end day on the July row.
QString clsTax::UpdateTaxParameters(const QString &strEffFm, const QString &strEffTo, const QString &strVhcat,
                                    const QString &strSeatCap, const QString &strStandCap,
                                    const QString &strLadenWt, const QString &strUnladenWt,
                                    const QString &strVhClass, const QString &strPmtType,
                                    const QString &strFuel, const QString &strSaleAmt, const QString &strHP)
{
    try {
        // The transaction lives inside the try block, so a refusal or a failed insert destroys it
        // uncommitted before the handler logs the reason.
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlabParm")});
        // The row takes its two days from this checked period, not from the texts passed in.
        const WriterGuard::Period period =
            WriterGuard::requirePeriod(strEffFm, strEffTo, QStringLiteral("period in force"));
        ColumnValues()
            .add(QStringLiteral("EFF_FM"), period.from)
            .add(QStringLiteral("EFF_UPTO"), period.to)
            .add(QStringLiteral("VH_CAT"), strVhcat)
            .add(QStringLiteral("SEAT_CAP"), strSeatCap)
            .add(QStringLiteral("STAND_CAP"), strStandCap)
            .add(QStringLiteral("LADEN_WT"), strLadenWt)
            .add(QStringLiteral("UNLADEN_WT"), strUnladenWt)
            .add(QStringLiteral("VH_CLASS"), strVhClass)
            .add(QStringLiteral("PMT_TYPE"), strPmtType)
            .add(QStringLiteral("FUEL"), strFuel)
            .add(QStringLiteral("SALE_AMT"), strSaleAmt)
            .add(QStringLiteral("HP"), strHP)
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .insertInto(QStringLiteral("TAX_PARA_MAST"));
        transaction.commit();
        return kTaxMasterSuccess;
    } catch (const db::DbError &error) {
        return failed(QStringLiteral("UpdateTaxParameters"), error.description());
    }
}

QString clsTax::UpdateTaxSlabs(const TaxSlab &s, const QString &strVhcat)
{
    // A table name cannot be bound as a parameter, so it comes from slabTable, which knows four
    // kinds. An unknown kind ends here, before a transaction is opened.
    const QString table = slabTable(strVhcat);
    if (table.isEmpty())
        return failed(QStringLiteral("UpdateTaxSlabs"),
                      QStringLiteral("No slab table for the kind \"%1\".").arg(strVhcat));
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlab")});
        const WriterGuard::Period period =
            WriterGuard::requirePeriod(s.strEffFm, s.strEffTo, QStringLiteral("period in force"));
        // The row is built in two steps so that PMT_TYPE can be left out between them; naming a
        // column the table lacks would make the insert fail.
        ColumnValues row;
        row.add(QStringLiteral("EFF_FM"), period.from)
            .add(QStringLiteral("EFF_UPTO"), period.to)
            .add(QStringLiteral("L_SEAT"), s.intLSeat)
            .add(QStringLiteral("U_SEAT"), s.intUSeat)
            .add(QStringLiteral("FLAT_STAX_RATE"), s.dblFStaxRate)
            .add(QStringLiteral("UNIT_STAX_RATE"), s.dblUStaxRate)
            .add(QStringLiteral("MAX_STAX_RATE"), s.dblMStaxRate)
            .add(QStringLiteral("L_WT"), s.intLWt)
            .add(QStringLiteral("U_WT"), s.intUWt)
            .add(QStringLiteral("FLAT_WTAX_RATE"), s.dblFWtaxRate)
            .add(QStringLiteral("UNIT_WTAX_RATE"), s.dblUWtaxRate)
            .add(QStringLiteral("MAX_WTAX_RATE"), s.dblMWtaxRate)
            .add(QStringLiteral("L_HP"), s.intLHP)
            .add(QStringLiteral("U_HP"), s.intUHP)
            .add(QStringLiteral("FLAT_HPTAX_RATE"), s.dblFHPrate)
            .add(QStringLiteral("UNIT_HPTAX_RATE"), s.dblUHPrate)
            .add(QStringLiteral("MAX_HPTAX_RATE"), s.dblMHPrate)
            .add(QStringLiteral("L_VCLASS"), s.intLVclass)
            .add(QStringLiteral("U_VCLASS"), s.intUVclass)
            .add(QStringLiteral("VCLASS_RATE"), s.dblVclassRate);
        // Private vehicles' slabs hold no permit type.
        if (strVhcat != QLatin1String("PV"))
            row.add(QStringLiteral("PMT_TYPE"), s.intPmtType);
        // The column names do not all follow the field names: strWtUnit goes to TAX_UNIT, while
        // its value dblWtUnitVal goes to WT_UNIT_VALUE.
        row.add(QStringLiteral("SALE_PERCENT"), s.dblSalePercent)
            .add(QStringLiteral("TAX_MODE"), s.strTaxMode)
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .add(QStringLiteral("SEAT_ADL_TAX"), s.strSeatAdlTax)
            .add(QStringLiteral("TAX_UNIT"), s.strWtUnit)
            .add(QStringLiteral("WT_UNIT_VALUE"), s.dblWtUnitVal)
            .add(QStringLiteral("WT_ADL_TAX"), s.strWtAdlTax)
            .add(QStringLiteral("HP_UNIT_VALUE"), s.dblHpUnitVal)
            .add(QStringLiteral("HP_ADL_TAX"), s.strHpAdlTax)
            .add(QStringLiteral("L_SALE_AMT"), s.dblLowSaleAmt)
            .add(QStringLiteral("U_SALE_AMT"), s.dblUpSaleAmt)
            .add(QStringLiteral("MAX_SALETAX_RATE"), s.dblMaxSaleRate)
            .insertInto(table);
        // Nothing is kept until this point; leaving the block earlier drops the row.
        transaction.commit();
        return kTaxMasterSuccess;
    } catch (const db::DbError &error) {
        return failed(QStringLiteral("UpdateTaxSlabs"), error.description());
    }
}

// Ends what is now in force by overwriting EFF_UPTO on the rows with the latest EFF_FM, whether or
// not they already hold an end day. Earlier rows are not touched.
QString clsTax::UpdateToDate(const QString &strToDate, const QString &strVhcat)
{
    const QString table = slabTable(strVhcat);
    if (table.isEmpty())
        return failed(QStringLiteral("UpdateToDate"),
                      QStringLiteral("No slab table for the kind \"%1\".").arg(strVhcat));
    try {
        // The day is checked before the transaction opens, but inside the try, so a missing or
        // unreadable day also ends as a logged "Failed".
        const QVariant closing = RegisterSql::requiredDate(strToDate, QStringLiteral("closing day"));
        // The kind's parameters and its slab schedule close together or not at all.
        db::Transaction transaction(gCnn);
        // The parameter screen's right covers both updates here, though the second one writes the
        // slab table; the right that UpdateTaxSlabs asks for is not needed.
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlabParm")});
        // TAX_PARA_MAST holds the rows of every kind, so the kind is bound twice: once for the
        // rows to change and once for the latest start. Without the second, a newer row of another
        // kind would set the maximum and this kind might match nothing.
        const qint64 parameters =
            gCnn.execute(QStringLiteral("UPDATE TAX_PARA_MAST SET EFF_UPTO = ? WHERE VH_CAT = ? AND EFF_FM = "
                                        "(SELECT MAX(EFF_FM) FROM TAX_PARA_MAST WHERE VH_CAT = ?)"),
                         {closing, strVhcat, strVhcat});
        // An update that matches no row is not an error to the database, so the count has to be
        // checked here.
        if (parameters == 0)
            throw db::DbError(QStringLiteral("The kind \"%1\" has no parameters to close.").arg(strVhcat));
        // Each slab table serves one kind, so no VH_CAT condition is needed. All slabs that share
        // the latest start form the schedule and close together: if 12 slabs start on that day,
        // all 12 get the end day. The one arg() call fills both %1 places.
        const qint64 slabs = gCnn.execute(
            QStringLiteral("UPDATE %1 SET EFF_UPTO = ? WHERE EFF_FM = (SELECT MAX(EFF_FM) FROM %1)")
                .arg(table),
            {closing});
        // The parameter row has already been changed by now; throwing before the commit is what
        // takes that change back too.
        if (slabs == 0)
            throw db::DbError(QStringLiteral("%1 has no slabs to close.").arg(table));
        transaction.commit();
        return kTaxMasterSuccess;
    } catch (const db::DbError &error) {
        return failed(QStringLiteral("UpdateToDate"), error.description());
    }
}
