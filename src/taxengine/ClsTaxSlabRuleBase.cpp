// The slab rule base: next free codes, reads by key, the writers of slabs
// and sub-slabs with their renumbering, and the class lists of the editor.
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxArithmetic.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/runtime/Numbers.h"

namespace {

// Moves every row of a slab table above the given code one code down. The
// codes pass through negative values so that no row meets its neighbour's
// key half-way.
void closeGap(const QString &table, const QString &codeColumn, const QString &where, const QVariantList &keys,
              int removedCode)
{
    // The bound values must follow the question marks: first the keys that the where text names,
    // then the removed code.
    QVariantList params = keys;
    params << removedCode;
    // With code 3 removed, codes 4 and 5 become -3 and -4 here; the second statement turns them
    // into 3 and 4. The removed row must be gone by then, or code 4 would land on its key.
    gCnn.execute(
        QStringLiteral("UPDATE %1 SET %2 = -(%2 - 1) WHERE %3 AND %2 > ?").arg(table, codeColumn, where),
        params);
    // Flips every negative code under the same keys, so it relies on stored codes being positive
    // outside this pair of statements. Both belong in one transaction, since a stop between them
    // would leave negative codes.
    gCnn.execute(QStringLiteral("UPDATE %1 SET %2 = -%2 WHERE %3 AND %2 < 0").arg(table, codeColumn, where),
                 keys);
}

// MAX without grouping gives one row even when no slab matches, and that row holds NULL; codeAfter
// turns it into 1.
const QString kMaxSlabCode =
    QStringLiteral("SELECT MAX(SLAB_CODE) AS MaxSlab FROM TAX_SLAB WHERE VCH_TYPE = ?");
const QString kMaxAddCode = QStringLiteral(
    "SELECT MAX(ADD_CODE) AS MaxAddSlab FROM TAX_SLAB_ADD WHERE VCH_TYPE = ? AND SLAB_CODE = ?");

// The code after the highest one read: 1 when there is none (NULL or empty).
int codeAfter(const db::Recordset &highest)
{
    // Reads by position, so the slab and the sub-slab query can share this although their columns
    // have different names.
    if (highest.eof() || highest.field(0).isNull() || highest.field(0).toString().trimmed().isEmpty())
        return 1;
    return highest.field(0).toInt() + 1;
}

// A slab that could never be chosen is not stored, whoever asks.
void requireValidity(const TaxSlabRecord &slab)
{
    // An empty refusal means the dates are accepted. The DbError thrown otherwise ends in the
    // catch of the insert or update that called, which returns -1 before any commit.
    if (const QString refusal = slabValidityRefusal(slab.strDateFrom, slab.strDateTo); !refusal.isEmpty())
        throw db::DbError(refusal);
}

} // namespace

int ClsTaxSlab::nextCode(const QString &sql, const QVariantList &params)
{
    const db::Recordset rs = Main::openRecordset(sql, params);
    // 0 tells the caller that the highest code could not be read; it cannot be mistaken for a
    // first code, which is 1.
    if (!rs.isOpen())
        return 0;
    return codeAfter(rs);
}

int ClsTaxSlab::GetSlabNo(const QString &strVchType)
{
    // Only a preview for display: nothing is reserved, and InsertTaxSlab works out the code again
    // when it stores the slab.
    return nextCode(kMaxSlabCode, {strVchType});
}

db::Recordset ClsTaxSlab::GetAllSlabNo(const QString &strVchType)
{
    return Main::openRecordset(
        QStringLiteral("SELECT SLAB_CODE FROM TAX_SLAB WHERE VCH_TYPE = ? ORDER BY SLAB_CODE"), {strVchType});
}

db::Recordset ClsTaxSlab::getTaxSlab(const QString &strVchType, int intSlabNo)
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND SLAB_CODE = ?"),
                               {strVchType, intSlabNo});
}

int ClsTaxSlab::GetAddSlabNo(const QString &strVchType, int intSlabNo)
{
    return nextCode(kMaxAddCode, {strVchType, intSlabNo});
}

db::Recordset ClsTaxSlab::getAddTaxSlab(const QString &strVchType, int intSlabNo, int intAddCode)
{
    // Sub-slab numbering starts at 1, which leaves 0 free to ask for all sub-slabs of the slab.
    if (intAddCode != 0)
        return Main::openRecordset(
            QStringLiteral(
                "SELECT * FROM TAX_SLAB_ADD WHERE VCH_TYPE = ? AND SLAB_CODE = ? AND ADD_CODE = ?"),
            {strVchType, intSlabNo, intAddCode});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM TAX_SLAB_ADD WHERE VCH_TYPE = ? AND SLAB_CODE = ? ORDER BY ADD_CODE"),
        {strVchType, intSlabNo});
}

db::Recordset ClsTaxSlab::GetTaxSlabAge(const QString &strVchClass, int intSlabCode)
{
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM TAX_SLAB_AGE WHERE VCH_TYPE = ? AND SLAB_CODE = ? ORDER BY AGE_FROM"),
        {strVchClass, intSlabCode});
}

db::Recordset ClsTaxSlab::GetOtherCriteria(const QString &strVchClass)
{
    // Rows without a class are listed for whichever class is asked, next to the class's own.
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM TAX_SLAB_CRITERIA WHERE VCH_CLASS = ? OR VCH_CLASS IS "
                       "NULL ORDER BY CRITERIA_CD"),
        {strVchClass});
}

db::Recordset ClsTaxSlab::GetVchTaxSlab(qint64 longVchCode, int intTaxType)
{
    // The commas on both sides keep codes apart: 5 gives %,5,% which finds ,5,12, but not ,15,. A
    // stored list must therefore begin and end with a comma, or its outer codes are missed.
    const QString pattern = QStringLiteral("%,%1,%").arg(longVchCode);
    // Zero or a negative tax type means slabs of every tax type.
    if (intTaxType > 0)
        return Main::openRecordset(
            QStringLiteral(
                "SELECT * FROM TAX_SLAB WHERE TAX_ON_VCH LIKE ? AND TAX_TYPE = ? ORDER BY SLAB_CODE"),
            {pattern, intTaxType});
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM TAX_SLAB WHERE TAX_ON_VCH LIKE ? ORDER BY SLAB_CODE"), {pattern});
}

// Turns the filter into one of a few fixed conditions and binds its values as parameters. The
// result has a single text column, VehicleClass, whichever way the list is ordered.
db::Recordset ClsTaxSlab::classList(const QString &filter, bool codeFirst)
{
    QString where;
    QVariantList params;
    const double classType = rt::val(filter);
    if (filter.trimmed().isEmpty()) {
        where = QStringLiteral("1 = 1");
    } else if (const auto range = tax::categoryRange(filter)) {
        where = QStringLiteral("CLASS_CD BETWEEN ? AND ?");
        // Both ends of the category's range belong to it, as BETWEEN includes them.
        params = {range->first, range->second};
    } else if (codeFirst && (classType == 1 || classType == 2)) {
        where = QStringLiteral("CLASS_TYPE = ?");
        // Types 1 and 2 are understood only when the list is ordered by code; by name, such a
        // filter falls through to the empty list.
        params = {int(classType)};
    } else {
        // No condition text is taken from a caller: an unknown filter lists nothing.
        return db::Recordset({QStringLiteral("VehicleClass")}, {});
    }
    db::Recordset rs = Main::openRecordset(
        QStringLiteral("SELECT CLASS_CD, CL_DESC FROM VHCLASS_CD WHERE %1 ORDER BY %2")
            .arg(where, codeFirst ? QStringLiteral("CLASS_CD") : QStringLiteral("CL_DESC")),
        params);
    // A failed read goes back unopened, so the caller can tell it from a list with no classes.
    if (!rs.isOpen())
        return rs;
    QList<QVariantList> rows;
    for (; !rs.eof(); rs.moveNext()) {
        const QString code = rs.text(QStringLiteral("CLASS_CD"));
        const QString desc = rs.text(QStringLiteral("CL_DESC"));
        // Code 12 with the text BUS reads "12: BUS" in the code list and "BUS: 12" in the name
        // list, so the part sorted on comes first.
        rows.append({codeFirst ? code + QStringLiteral(": ") + desc : desc + QStringLiteral(": ") + code});
    }
    return db::Recordset({QStringLiteral("VehicleClass")}, rows);
}

db::Recordset ClsTaxSlab::GetVchCodes(const QString &strVhcat)
{
    return classList(strVhcat, true);
}

db::Recordset ClsTaxSlab::GetVchNames(const QString &strVhcat)
{
    return classList(strVhcat, false);
}

// Changes the caller's record: intSlab_Code receives the new code, and keeps it even when the
// insert after it fails. Only a return of 1 means that the code is stored.
int ClsTaxSlab::InsertTaxSlab(TaxSlabRecord &slab)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlab")});
        requireValidity(slab);
        // The code is raised here, under the writer's lock, not taken from the
        // number the editor showed: two administrators adding slabs of one type
        // at once get two codes, never one code twice.
        slab.intSlab_Code = codeAfter(gCnn.query(kMaxSlabCode, {slab.strVchType}));
        slab.row(true).insertInto(QStringLiteral("TAX_SLAB"));
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}

int ClsTaxSlab::UpdateTaxSlab(const TaxSlabRecord &slab)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlab")});
        requireValidity(slab);
        // The row is found by the type and code inside the record itself, so a changed type or
        // code addresses another slab instead of moving this one.
        if (slab.row(false).update(QStringLiteral("TAX_SLAB"),
                                   QStringLiteral("VCH_TYPE = ? AND SLAB_CODE = ?"),
                                   {slab.strVchType, slab.intSlab_Code}) < 1)
            return -1; // no such slab: nothing saved
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}

// Slabs above the deleted one change their codes, so codes of this type that a caller read earlier
// must be read again afterwards.
int ClsTaxSlab::DeleteTaxSlab(const QString &strVchType, int intSlab_Code)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlab")});
        const QVariantList key = {strVchType, intSlab_Code};
        // The slab goes first: if there is none, the method leaves before sub-slabs, age rows or
        // numbering are touched.
        if (gCnn.execute(QStringLiteral("DELETE FROM TAX_SLAB WHERE VCH_TYPE = ? AND SLAB_CODE = ?"), key) <
            1)
            return -1;
        // Sub-slabs and age rows must go before the renumbering, or they would be attached to the
        // next slab when it takes over this code.
        gCnn.execute(QStringLiteral("DELETE FROM TAX_SLAB_ADD WHERE VCH_TYPE = ? AND SLAB_CODE = ?"), key);
        gCnn.execute(QStringLiteral("DELETE FROM TAX_SLAB_AGE WHERE VCH_TYPE = ? AND SLAB_CODE = ?"), key);
        const QString where = QStringLiteral("VCH_TYPE = ?");
        // All three tables shift alike, so children stay with their slab: after deleting 2, slab 3
        // becomes 2 and its sub-slabs and age rows follow.
        for (const QString &table :
             {QStringLiteral("TAX_SLAB"), QStringLiteral("TAX_SLAB_ADD"), QStringLiteral("TAX_SLAB_AGE")})
            closeGap(table, QStringLiteral("SLAB_CODE"), where, {strVchType}, intSlab_Code);
        transaction.commit();
        return 1;
    } catch (const db::DbError &) {
        return -1;
    }
}

// Answers with the word success or the text of the failure, so callers compare text here, not the
// 1 and -1 of the slab writers. The new code is written into the caller's record.
QString ClsTaxSlab::InsertAddTaxSlab(TaxSlabAddRecord &addSlab)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlab")});
        // Raised inside the transaction, as the slab code is.
        addSlab.intAdd_Code = codeAfter(gCnn.query(kMaxAddCode, {addSlab.strVchType, addSlab.intSlab_Code}));
        addSlab.row(true).insertInto(QStringLiteral("TAX_SLAB_ADD"));
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &e) {
        return e.description();
    }
}

QString ClsTaxSlab::UpdateAddTaxSlab(const TaxSlabAddRecord &addSlab)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlab")});
        // Fewer than one changed row means the three-part key found nothing, and the method
        // returns its message without committing.
        if (addSlab.row(false).update(QStringLiteral("TAX_SLAB_ADD"),
                                      QStringLiteral("VCH_TYPE = ? AND SLAB_CODE = ? AND ADD_CODE = ?"),
                                      {addSlab.strVchType, addSlab.intSlab_Code, addSlab.intAdd_Code}) < 1)
            return QStringLiteral("No additional slab %1 of slab %2 to update.")
                .arg(addSlab.intAdd_Code)
                .arg(addSlab.intSlab_Code);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &e) {
        return e.description();
    }
}

QString ClsTaxSlab::DeleteAddTaxSlab(const QString &strVchType, int intSlab_Code, int intAdd_Code)
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlab")});
        // Without a deleted row there is no gap, so the renumbering below must not run.
        if (gCnn.execute(
                QStringLiteral(
                    "DELETE FROM TAX_SLAB_ADD WHERE VCH_TYPE = ? AND SLAB_CODE = ? AND ADD_CODE = ?"),
                {strVchType, intSlab_Code, intAdd_Code}) < 1)
            return QStringLiteral("No additional slab %1 of slab %2 to delete.")
                .arg(intAdd_Code)
                .arg(intSlab_Code);
        // Only this slab's sub-slabs move up; the same add codes under other slabs stay. The two
        // keys match the where text in order, and closeGap appends the removed code.
        closeGap(QStringLiteral("TAX_SLAB_ADD"), QStringLiteral("ADD_CODE"),
                 QStringLiteral("VCH_TYPE = ? AND SLAB_CODE = ?"), {strVchType, intSlab_Code}, intAdd_Code);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &e) {
        return e.description();
    }
}
