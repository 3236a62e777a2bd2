#include "admin/TaxSlabAdmin.h"

#include "common/Main.h"
#include "common/globals.h"
#include "register/queue/ApprovalQueue.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace TaxSlabAdmin {

namespace {

QStringList imageOf(const db::Recordset &rs)
{
    QStringList image;
    if (!rs.isOpen() || rs.eof())
        return image;
    for (int i = 0; i < rs.fieldCount(); ++i)
        image.append(rs.field(i).toString());
    return image;
}

// Read inside the writer's transaction, so nothing slips in between the
// check and the write.
bool stillLoaded(const QString &vchType, int slabCode, const QStringList &loadedImage)
{
    if (loadedImage.isEmpty())
        return false;
    return imageOf(gCnn.query(QStringLiteral("SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND SLAB_CODE = ?"),
                              {vchType, slabCode})) == loadedImage;
}

} // namespace

bool mayUse(const QString &menuItem)
{
    return ApprovalQueue::userHolds(menuItem);
}

QString refusalText()
{
    return QStringLiteral("You are not allowed to change the tax slabs or their parameters.");
}

QString staleText()
{
    return QStringLiteral("The slab has been changed or deleted at another workstation since it was shown "
                          "here. Nothing was saved; please show the slab again.");
}

db::Recordset fitnessCategories()
{
    return Main::openRecordset(QStringLiteral("SELECT CATG, CATG_DESC FROM FITFEE_MAST ORDER BY CATG"));
}

QStringList slabImage(const QString &strVchType, int intSlabCode)
{
    return imageOf(
        Main::openRecordset(QStringLiteral("SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND SLAB_CODE = ?"),
                            {strVchType, intSlabCode}));
}

Outcome insertSlab(ClsTaxSlab &taxSlab, TaxSlabRecord &slab)
{
    if (!mayUse(kSlabMenu))
        return Outcome::NotAllowed;
    slab.strDeal_CD = gstrUserId;
    return taxSlab.InsertTaxSlab(slab) == 1 ? Outcome::Done : Outcome::Failed;
}

Outcome updateSlab(ClsTaxSlab &taxSlab, const TaxSlabRecord &slab, const QStringList &loadedImage)
{
    if (!mayUse(kSlabMenu))
        return Outcome::NotAllowed;
    try {
        db::Transaction transaction(gCnn);
        if (!stillLoaded(slab.strVchType, slab.intSlab_Code, loadedImage))
            return Outcome::Stale;
        TaxSlabRecord row = slab;
        row.strDeal_CD = gstrUserId;
        if (taxSlab.UpdateTaxSlab(row) != 1)
            return Outcome::Failed;
        transaction.commit();
        return Outcome::Done;
    } catch (const db::DbError &) {
        return Outcome::Failed;
    }
}

Outcome deleteSlab(ClsTaxSlab &taxSlab, const QString &strVchType, int intSlabCode,
                   const QStringList &loadedImage)
{
    if (!mayUse(kSlabMenu))
        return Outcome::NotAllowed;
    try {
        db::Transaction transaction(gCnn);
        if (!stillLoaded(strVchType, intSlabCode, loadedImage))
            return Outcome::Stale;
        if (taxSlab.DeleteTaxSlab(strVchType, intSlabCode) != 1)
            return Outcome::Failed;
        transaction.commit();
        return Outcome::Done;
    } catch (const db::DbError &) {
        return Outcome::Failed;
    }
}

QString saveAddSlab(ClsTaxSlab &taxSlab, TaxSlabAddRecord &addSlab, bool isNew,
                    const QStringList &loadedImage)
{
    if (!mayUse(kSlabMenu))
        return refusalText();
    try {
        db::Transaction transaction(gCnn);
        if (!stillLoaded(addSlab.strVchType, addSlab.intSlab_Code, loadedImage))
            return staleText();
        const QString status = isNew ? taxSlab.InsertAddTaxSlab(addSlab) : taxSlab.UpdateAddTaxSlab(addSlab);
        if (status == QLatin1String("success"))
            transaction.commit();
        return status;
    } catch (const db::DbError &e) {
        return e.description();
    }
}

QString deleteAddSlab(ClsTaxSlab &taxSlab, const QString &strVchType, int intSlabCode, int intAddCode,
                      const QStringList &loadedImage)
{
    if (!mayUse(kSlabMenu))
        return refusalText();
    try {
        db::Transaction transaction(gCnn);
        if (!stillLoaded(strVchType, intSlabCode, loadedImage))
            return staleText();
        const QString status = taxSlab.DeleteAddTaxSlab(strVchType, intSlabCode, intAddCode);
        if (status == QLatin1String("success"))
            transaction.commit();
        return status;
    } catch (const db::DbError &e) {
        return e.description();
    }
}

} // namespace TaxSlabAdmin
