#include "admin/TaxSlabAdmin.h"

#include "admin/SlabOverlap.h"
#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/globals.h"
#include "register/queue/ApprovalQueue.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/Dates.h"

#include <functional>

namespace TaxSlabAdmin {

namespace {

QString rowText(const db::Recordset &rs)
{
    QStringList fields;
    for (int i = 0; i < rs.fieldCount(); ++i)
        fields.append(rs.field(i).isNull() ? QStringLiteral("<NULL>") : rs.field(i).toString());
    return fields.join(QLatin1Char('\x1f'));
}

// The stored slab as the editor shows it: its TAX_SLAB row and, in code
// order, its additional slabs. A delete of an additional slab renumbers the
// later ones, so an editor showing the earlier numbering must see a
// difference even where the TAX_SLAB row did not change.
QStringList storedImage(const QString &vchType, int slabCode)
{
    const QVariantList key{vchType, slabCode};
    const db::Recordset slab =
        gCnn.query(QStringLiteral("SELECT * FROM TAX_SLAB WHERE VCH_TYPE = ? AND SLAB_CODE = ?"), key);
    if (slab.eof())
        return {};
    QStringList image{rowText(slab)};
    for (db::Recordset add = gCnn.query(
             QStringLiteral(
                 "SELECT * FROM TAX_SLAB_ADD WHERE VCH_TYPE = ? AND SLAB_CODE = ? ORDER BY ADD_CODE"),
             key);
         !add.eof(); add.moveNext())
        image.append(rowText(add));
    return image;
}

// Read inside the writer's transaction, so nothing slips in between the
// check and the write.
bool stillLoaded(const QString &vchType, int slabCode, const QStringList &loadedImage)
{
    return !loadedImage.isEmpty() && storedImage(vchType, slabCode) == loadedImage;
}

// A successful write is committed and the editor's image becomes the slab
// as this write left it, read before the commit, so that the editor's next
// save is not refused for its own change, nor lets through another's.
void commitWithImage(db::Transaction &transaction, const QString &status, const QString &vchType,
                     int slabCode, QStringList &loadedImage)
{
    if (status != QLatin1String("success"))
        return;
    const QStringList saved = storedImage(vchType, slabCode);
    transaction.commit();
    loadedImage = saved;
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
    try {
        return storedImage(strVchType, intSlabCode);
    } catch (const db::DbError &) {
        return {}; // a slab that cannot be read is saved over by no one
    }
}

// Whether a code the slab names (each code of a list) is one its master does
// not hold; the reason goes to refusal.
bool namesMissingCode(const TaxSlabRecord &slab, QString *refusal)
{
    const QString reason = MasterTables::rowRefusal(gCnn, QStringLiteral("TAX_SLAB"), slab.row(true));
    if (refusal)
        *refusal = reason;
    return !reason.isEmpty();
}

// Whether the slab meets another stored slab of its kind; the reason goes to refusal.
bool meetsAnother(const TaxSlabRecord &slab, int ownCode, QString *refusal)
{
    const QString reason = SlabOverlap::refusal(slab, ownCode);
    if (refusal)
        *refusal = reason;
    return !reason.isEmpty();
}

Outcome insertSlab(ClsTaxSlab &taxSlab, TaxSlabRecord &slab, QString *refusal)
{
    try {
        db::Transaction transaction(gCnn);
        if (!mayUse(kSlabMenu))
            return Outcome::NotAllowed;
        if (namesMissingCode(slab, refusal) || meetsAnother(slab, 0, refusal))
            return Outcome::Refused;
        slab.strDeal_CD = gstrUserId;
        if (taxSlab.InsertTaxSlab(slab) != 1)
            return Outcome::Failed;
        transaction.commit();
        return Outcome::Done;
    } catch (const db::DbError &) {
        return Outcome::Failed;
    }
}

Outcome updateSlab(ClsTaxSlab &taxSlab, const TaxSlabRecord &slab, QStringList &loadedImage, QString *refusal)
{
    try {
        db::Transaction transaction(gCnn);
        if (!mayUse(kSlabMenu))
            return Outcome::NotAllowed;
        if (!stillLoaded(slab.strVchType, slab.intSlab_Code, loadedImage))
            return Outcome::Stale;
        if (namesMissingCode(slab, refusal))
            return Outcome::Refused;
        // A slab that met others as stored may keep meeting them, no wider: the screen says so.
        const SlabOverlap::Verdict verdict = SlabOverlap::judge(slab, slab.intSlab_Code);
        if (refusal)
            *refusal = verdict.refusal.isEmpty() ? verdict.note : verdict.refusal;
        if (!verdict.refusal.isEmpty())
            return Outcome::Refused;
        TaxSlabRecord row = slab;
        row.strDeal_CD = gstrUserId;
        if (taxSlab.UpdateTaxSlab(row) != 1)
            return Outcome::Failed;
        const QStringList saved = storedImage(slab.strVchType, slab.intSlab_Code);
        transaction.commit();
        loadedImage = saved;
        return Outcome::Done;
    } catch (const db::DbError &) {
        return Outcome::Failed;
    }
}

Outcome deleteSlab(ClsTaxSlab &taxSlab, const QString &strVchType, int intSlabCode,
                   const QStringList &loadedImage)
{
    try {
        db::Transaction transaction(gCnn);
        if (!mayUse(kSlabMenu))
            return Outcome::NotAllowed;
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

QString saveAddSlab(ClsTaxSlab &taxSlab, TaxSlabAddRecord &addSlab, bool isNew, QStringList &loadedImage)
{
    try {
        db::Transaction transaction(gCnn);
        if (!mayUse(kSlabMenu))
            return refusalText();
        if (!stillLoaded(addSlab.strVchType, addSlab.intSlab_Code, loadedImage))
            return staleText();
        const QString status = isNew ? taxSlab.InsertAddTaxSlab(addSlab) : taxSlab.UpdateAddTaxSlab(addSlab);
        commitWithImage(transaction, status, addSlab.strVchType, addSlab.intSlab_Code, loadedImage);
        return status;
    } catch (const db::DbError &e) {
        return e.description();
    }
}

QString deleteAddSlab(ClsTaxSlab &taxSlab, const QString &strVchType, int intSlabCode, int intAddCode,
                      QStringList &loadedImage)
{
    try {
        db::Transaction transaction(gCnn);
        if (!mayUse(kSlabMenu))
            return refusalText();
        if (!stillLoaded(strVchType, intSlabCode, loadedImage))
            return staleText();
        const QString status = taxSlab.DeleteAddTaxSlab(strVchType, intSlabCode, intAddCode);
        commitWithImage(transaction, status, strVchType, intSlabCode, loadedImage);
        return status;
    } catch (const db::DbError &e) {
        return e.description();
    }
}

namespace {

// Days of a class whose parameters a write changes, and the refusal of the
// pairs of slabs that meet on them after the write and did not before.
struct ChangedDays
{
    QDate from;
    QDate to;
    std::function<QString(const QStringList &)> refusal = SlabOverlap::parametersRefusal;
};

// A write of the class's parameters, refused where stored slabs of the class
// meet on the days it changes that did not meet on those days before (each
// span judged on its own, by the parameters that rule it after the write);
// one transaction with the write. The days are read inside it.
QString parametersChecked(int vchClass, const std::function<QList<ChangedDays>()> &days,
                          const std::function<QString()> &write)
{
    try {
        db::Transaction transaction(gCnn);
        if (!mayUse(kParameterMenu))
            return refusalText();
        const QList<ChangedDays> spans = days();
        QList<QStringList> before;
        for (const ChangedDays &span : spans)
            before << SlabOverlap::meetingFor(vchClass, span.from, span.to);
        const QString status = write();
        if (status != QLatin1String("success"))
            return status;
        for (qsizetype i = 0; i < spans.size(); ++i) {
            QStringList met;
            for (const QString &pair : SlabOverlap::meetingFor(vchClass, spans[i].from, spans[i].to))
                if (!before[i].contains(pair))
                    met << pair;
            if (!met.isEmpty())
                return spans[i].refusal(met);
        }
        transaction.commit();
        return status;
    } catch (const db::DbError &e) {
        return e.description();
    }
}

} // namespace

QString insertParameters(ClsTaxSlab &taxSlab, const QString &strEffFmDt, const QString &strEffToDt,
                         const VchTaxParameters &parameters, int intVchClass, const QString &strNewEffDt,
                         const QString &strLastEffDt)
{
    // The new period's days, and the days by which it runs the class's
    // latest period on (the writer ends that one the day before the new
    // start, over any days between them that no parameters ruled). Dates
    // that are none are the writer's to refuse.
    const auto days = [&] {
        const QDate from = rt::parseDate(strEffFmDt).value_or(QDate());
        QList<ChangedDays> spans{{from, rt::parseDate(strEffToDt).value_or(QDate())}};
        const db::Recordset latest =
            gCnn.query(QStringLiteral("SELECT EFF_FM, EFF_UPTO FROM TAX_SLAB_VCH_PARM WHERE VCH_CLASS = ? "
                                      "ORDER BY EFF_FM DESC LIMIT 1"),
                       {intVchClass});
        if (from.isValid() && !latest.eof() && !latest.field(1).isNull()) {
            const QDate latestFrom = latest.field(0).toDate();
            const QDate stretchFrom = latest.field(1).toDate().addDays(1);
            const QDate stretchTo = from.addDays(-1);
            if (latestFrom.isValid() && stretchFrom.isValid() && latestFrom < from &&
                stretchFrom <= stretchTo)
                spans << ChangedDays{stretchFrom, stretchTo, [=](const QStringList &met) {
                                         return SlabOverlap::runOnRefusal(met, latestFrom, stretchFrom,
                                                                          stretchTo, from);
                                     }};
        }
        return spans;
    };
    return parametersChecked(intVchClass, days, [&] {
        return taxSlab.InsertParameters(strEffFmDt, strEffToDt, parameters, intVchClass, strNewEffDt,
                                        strLastEffDt);
    });
}

QString updateParameters(ClsTaxSlab &taxSlab, const QString &strEffFmDt, int intVchClass,
                         const VchTaxParameters &parameters)
{
    // The days of the stored period, as they stand inside the write's transaction.
    const auto days = [&] {
        const db::Recordset stored = taxSlab.GetVchTaxParameter(intVchClass, strEffFmDt, QStringLiteral("E"));
        if (!stored.isOpen() || stored.eof())
            return QList<ChangedDays>{};
        return QList<ChangedDays>{{stored.field(QStringLiteral("EFF_FM")).toDate(),
                                   stored.field(QStringLiteral("EFF_UPTO")).toDate()}};
    };
    return parametersChecked(intVchClass, days,
                             [&] { return taxSlab.UpdateParameters(strEffFmDt, intVchClass, parameters); });
}

} // namespace TaxSlabAdmin
