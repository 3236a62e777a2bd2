/*
 * Records offence challans, looks them up and moves disposed ones into history tables. A challan
 * is one CHALLAN row plus child rows for offences, impounded documents and an impounded vehicle,
 * and the key fragments below tie them together by vehicle, number, category and book.
 * updateChallan writes the whole set in one transaction, and DisposeChallan later moves the
 * children, then the parent, in another. Both writers turn a database error into their answer
 * text. The readers hand back recordsets or joined text and, except for the number count at the
 * end, let errors through.
 */
#include "auxiliary/clsChallan.h"

#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/db/SqlDialect.h"
#include "platform/runtime/Dates.h"

#include <tuple>

namespace {

// The writers give this text or an error's description and nothing else, so a caller can tell the
// two apart only by this exact word.
const QString kSuccess = QStringLiteral("success");

// Takes "Y" or "y" alone. An empty flag, "N", "Yes" or a "Y" with a space around it all count as
// no, and the child rows that hang on the flag are then not written.
bool isYes(const QString &flag)
{
    return flag.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
}

// The first row's columns joined by ": ", or "Wrong Code" without a row. A
// NULL adds nothing but keeps its separator.
QString fullName(const QString &sql, const QVariantList &params, const QStringList &columns)
{
    // Only the first row is read, so the query should select by a unique code. The values go in as
    // parameters, never into the SQL text.
    const db::Recordset rs = gCnn.query(sql, params);
    if (rs.eof())
        return QStringLiteral("Wrong Code");
    QStringList parts;
    for (const QString &column : columns)
        parts << rs.text(column);
    // For court 3 with a name but a NULL magistrate the parts are "3", the name and "", which
    // gives "3: name: " with the last separator kept.
    return parts.join(QStringLiteral(": "));
}

// A challan and its child rows: vehicle, number, the accused's category and
// the book (two books may hold the same number for one vehicle and category).
const QString kChallanKey = QStringLiteral("VEH_NO = ? AND CHAL_NO = ? AND ACCTG = ?");
// Takes four values in the order vehicle, number, category, book. It is built from kChallanKey,
// which must stay defined above it because constants in one file are initialised from top to
// bottom.
const QString kBookKey = kChallanKey + QStringLiteral(" AND CHAL_BOOK_NO = ?");
// The child rows of one book's challan. Rows stored before the children
// carried their book have none; they belong to the challan when no other book
// holds a challan of that number, vehicle and category.
const QString kChildKey =
    kChallanKey + QStringLiteral(" AND (CHAL_BOOK_NO = ? OR (CHAL_BOOK_NO IS NULL AND (SELECT COUNT(*) FROM "
                                 "CHALLAN C WHERE C.VEH_NO = ? AND C.CHAL_NO = ? AND C.ACCTG = ?) = 1))");

} // namespace

QString clsChallan::getStateFullName(const QString &strStateCode) const
{
    return fullName(QStringLiteral("SELECT CODE, STATE FROM STATE_CD WHERE CODE = ?"), {strStateCode},
                    {QStringLiteral("CODE"), QStringLiteral("STATE")});
}

QString clsChallan::getOfficerFullName(int intOfficerCode) const
{
    return fullName(QStringLiteral("SELECT CODE, ODESC FROM CHALLAN_OFFICER WHERE CODE = ?"),
                    {intOfficerCode}, {QStringLiteral("CODE"), QStringLiteral("ODESC")});
}

QString clsChallan::getCourtFullName(int intCourtCode) const
{
    return fullName(
        QStringLiteral("SELECT COURT_CD, COURT_NAME, MAGISTRATE FROM COURT_MASTER WHERE COURT_CD = ?"),
        {intCourtCode},
        {QStringLiteral("COURT_CD"), QStringLiteral("COURT_NAME"), QStringLiteral("MAGISTRATE")});
}

db::Recordset clsChallan::getChallanOfficers() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM CHALLAN_OFFICER"));
}

db::Recordset clsChallan::getCourtNames() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM COURT_MASTER ORDER BY COURT_CD"));
}

db::Recordset clsChallan::getOffenceCodes() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM OFFENCES ORDER BY OFFENCE_CD"));
}

db::Recordset clsChallan::getRecomendedCodes(const QString &strOffenceCode) const
{
    return Main::openRecordset(
        QStringLiteral("SELECT RECOM_CD FROM OFFENCE_RECO WHERE OFFENCE_CD = ? ORDER BY RECOM_CD"),
        {strOffenceCode});
}

db::Recordset clsChallan::getDocuments() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM DOC_CD"));
}

// Checks every input first, refuses a duplicate, then inserts the child rows and last the CHALLAN
// row. Any DbError on the way leaves the block before the commit, so the inserts already made do
// not stay behind without their challan.
QString clsChallan::updateChallan(const Challan &c) const
{
    try {
        // Opened before the checks so that the duplicate query and the inserts belong to the same
        // transaction. The user's right is tested before any of the data is looked at.
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuBlackList")});
        // The challan was written on a day that has come; it is entered today,
        // under a whole number, for amounts and in texts its columns hold.
        const QDate challanDate =
            WriterGuard::requirePastDate(c.strChallanDt, QStringLiteral("challan date"));
        const QDate entryDate = WriterGuard::requireToday(c.strDate, QStringLiteral("entry date"));
        // The error texts here print the number with no decimals, which is exact only because
        // fractions are refused at this point.
        WriterGuard::requireWhole(c.dblChalNo, QStringLiteral("challan number"), 1);
        // The four amounts are stored only for a compounded case, so for other challans they are
        // not checked and whatever they hold is ignored.
        if (isYes(c.strCmpCase))
            for (const auto &[amount, what, column] :
                 {std::tuple{c.dblSTotalAmt, "The compounding fee", money::kCompoundingFee},
                  std::tuple{c.dblSRoadTax, "The road tax", money::kCompoundingRoadTax},
                  std::tuple{c.dblSsplRoadTax, "The special road tax", money::kCompoundingSpecialTax},
                  std::tuple{c.dblSFine, "The penalty", money::kCompoundingPenalty}})
                WriterGuard::requireAmount(amount, QLatin1String(what), column);
        WriterGuard::requireTexts(
            QStringLiteral("CHALLAN"),
            {{QStringLiteral("VEH_NO"), c.strVehNo, QStringLiteral("vehicle number"), true},
             {QStringLiteral("STATE_CD"), c.strStateCode, QStringLiteral("state code")},
             {QStringLiteral("CFEE"), c.strCFee, QStringLiteral("challan fee")},
             {QStringLiteral("ACCU_NAME"), c.strAccuName, QStringLiteral("accused's name")},
             {QStringLiteral("ACCTG"), c.strAccuCatg, QStringLiteral("accused's category")},
             {QStringLiteral("TIME_CH"), c.strChalTime, QStringLiteral("challan time")},
             {QStringLiteral("PLACE_CH"), c.strChalPlace, QStringLiteral("challan place")},
             {QStringLiteral("CHAL_BOOK_NO"), c.strChalBookNo, QStringLiteral("challan book number")}});
        // These two texts are checked even when the vehicle is not impounded, though they are
        // written only when it is.
        WriterGuard::requireTexts(
            QStringLiteral("VEH_IMPND"),
            {{QStringLiteral("IMPND_PLACE"), c.strImpndPlace, QStringLiteral("impounding place")},
             {QStringLiteral("CONTACT_OFF"), c.strContactOff, QStringLiteral("contact officer")}});
        // Goes through the whole list, including entries that the insert loop will not reach
        // because they follow one without a code or lie beyond the limit. A text refused in such
        // an entry still stops the challan.
        for (const ImpoundedDocument &doc : c.strDocList)
            WriterGuard::requireTexts(
                QStringLiteral("DOC_IMPND"),
                {{QStringLiteral("ISS_AUTH"), doc.strIssAuth, QStringLiteral("issuing authority")}});
        const QVariant hearingDate =
            RegisterSql::optionalDate(c.strHearingDt, QStringLiteral("hearing date"));
        // One challan of a number, vehicle and category per book: a second one
        // would merge its offences and documents into the first.
        if (!gCnn.query(QStringLiteral("SELECT CHAL_NO FROM CHALLAN WHERE ") + kBookKey,
                        {c.strVehNo, c.dblChalNo, c.strAccuCatg, c.strChalBookNo})
                 .eof())
            throw db::DbError(
                QStringLiteral("Challan %1 of vehicle %2 (%3) is already recorded in book %4.")
                    .arg(QString::number(c.dblChalNo, 'f', 0), c.strVehNo, c.strAccuCatg, c.strChalBookNo));

        // Stops at the first empty entry, so a gap ends the list: "12", "", "15" stores only "12".
        // With 25 filled entries the first 21 are stored and the other four are dropped without an
        // error.
        for (int i = 0; i < std::min<qsizetype>(kMaxOffences, c.strOffences.size()); ++i) {
            if (c.strOffences.at(i).isEmpty())
                break;
            // Each offence row carries the book as well, which lets kChildKey find it directly
            // when the challan is disposed of.
            ColumnValues()
                .add(QStringLiteral("VEH_NO"), c.strVehNo)
                .add(QStringLiteral("CHAL_NO"), c.dblChalNo)
                .add(QStringLiteral("OFFENCE_CD"), c.strOffences.at(i))
                .add(QStringLiteral("ACCTG"), c.strAccuCatg)
                .add(QStringLiteral("CHAL_BOOK_NO"), c.strChalBookNo)
                .insertInto(QStringLiteral("VEH_OFFENCE"));
        }
        // The documents are written only when the flag says yes; a filled list with the flag at
        // "N" stores none of them.
        if (isYes(c.strDocImpd)) {
            for (int i = 0; i < std::min<qsizetype>(kMaxDocuments, c.strDocList.size()); ++i) {
                const ImpoundedDocument &doc = c.strDocList.at(i);
                if (doc.strDocNo.isEmpty())
                    break;
                // DOC_NO is stored as an integer. " 7 " is trimmed and gives 7, while "7A" raises
                // the error and so undoes the offences already inserted. A code of spaces alone is
                // not empty for the test above, so it ends up here and is refused too.
                bool isNumber = false;
                const int code = doc.strDocNo.trimmed().toInt(&isNumber);
                if (!isNumber)
                    throw db::DbError(
                        QStringLiteral("The document code \"%1\" is not a number.").arg(doc.strDocNo));
                ColumnValues()
                    .add(QStringLiteral("VEH_NO"), c.strVehNo)
                    .add(QStringLiteral("CHAL_NO"), c.dblChalNo)
                    .add(QStringLiteral("DOC_NO"), code)
                    .add(QStringLiteral("VALIDITY"),
                         RegisterSql::optionalDate(doc.strValidity, QStringLiteral("document validity")))
                    .add(QStringLiteral("ISS_AUTH"), doc.strIssAuth)
                    .add(QStringLiteral("ACCTG"), c.strAccuCatg)
                    .add(QStringLiteral("CHAL_BOOK_NO"), c.strChalBookNo)
                    .insertInto(QStringLiteral("DOC_IMPND"));
            }
        }
        // At most one vehicle row is written for each challan, unlike the offences and documents.
        if (isYes(c.strVehImpd))
            ColumnValues()
                .add(QStringLiteral("VEH_NO"), c.strVehNo)
                .add(QStringLiteral("CHAL_NO"), c.dblChalNo)
                .add(QStringLiteral("IMPND_PLACE"), c.strImpndPlace)
                .add(QStringLiteral("CONTACT_OFF"), c.strContactOff)
                .add(QStringLiteral("IMP_DT"),
                     RegisterSql::optionalDate(c.strVehImpdDate, QStringLiteral("impounding date")))
                .add(QStringLiteral("ACCTG"), c.strAccuCatg)
                .add(QStringLiteral("CHAL_BOOK_NO"), c.strChalBookNo)
                .insertInto(QStringLiteral("VEH_IMPND"));
        // This row is written without category or book, so it is tied to its challan by vehicle
        // and number alone and the key fragments above do not fit it. An empty receipt number is
        // stored as NULL.
        if (isYes(c.strCmpCase))
            ColumnValues()
                .add(QStringLiteral("VEH_NO"), c.strVehNo)
                .add(QStringLiteral("CHAL_NO"), c.dblChalNo)
                .add(QStringLiteral("TOTAL_AMT"), c.dblSTotalAmt)
                .add(QStringLiteral("RCPT_NO"), ColumnValues::emptyAsNull(c.strSRcptNo))
                .add(QStringLiteral("RCPT_DT"),
                     RegisterSql::optionalDate(c.strSRcptDate, QStringLiteral("compounding receipt date")))
                .add(QStringLiteral("SPLRD_TAX"), c.dblSsplRoadTax)
                .add(QStringLiteral("RD_TAX"), c.dblSRoadTax)
                .add(QStringLiteral("PENALTY"), c.dblSFine)
                .insertInto(QStringLiteral("VEH_CMPND_FEE"));
        // The parent goes in after its children, so a foreign key from a child table to CHALLAN
        // that is checked at each statement would reject this order. DEAL_CD takes the logged-in
        // user, not a value from the caller.
        ColumnValues()
            .add(QStringLiteral("ZONE_CD"), c.intZoneCode)
            .add(QStringLiteral("CHAL_NO"), c.dblChalNo)
            .add(QStringLiteral("VEH_NO"), c.strVehNo)
            .add(QStringLiteral("VH_CLASS"), c.intVhClass)
            .add(QStringLiteral("STATE_CD"), c.strStateCode)
            .add(QStringLiteral("CFEE"), c.strCFee)
            .add(QStringLiteral("ACCU_NAME"), c.strAccuName)
            .add(QStringLiteral("ACCTG"), c.strAccuCatg)
            .add(QStringLiteral("DAT_CH"), challanDate)
            .add(QStringLiteral("TIME_CH"), c.strChalTime)
            .add(QStringLiteral("PLACE_CH"), c.strChalPlace)
            .add(QStringLiteral("DO_IMP"), c.strDocImpd)
            .add(QStringLiteral("DATE_HEAR"), hearingDate)
            .add(QStringLiteral("VEH_IMPD"), c.strVehImpd)
            .add(QStringLiteral("CH_OFF"), c.intChallanOff)
            .add(QStringLiteral("CMP_CASE"), c.strCmpCase)
            .add(QStringLiteral("COURT_CD"), c.intCourtCode)
            .add(QStringLiteral("OP_DT"), entryDate)
            .add(QStringLiteral("DEAL_CD"), gstrUserId)
            .add(QStringLiteral("CHAL_BOOK_NO"), c.strChalBookNo)
            .insertInto(QStringLiteral("CHALLAN"));
        // Must stay the last step before the answer: "success" may be returned only once the rows
        // are committed.
        transaction.commit();
        return kSuccess;
    } catch (const db::DbError &error) {
        // The transaction object is already gone here, since leaving the try block destroyed it
        // without a commit.
        return error.description();
    }
}

// Needs the full key including the book. updateChallan refuses a second challan under the same
// four values, so a challan entered through it comes back as a single row.
db::Recordset clsChallan::getChallans(const QString &strVehNo, double dblChallanNo,
                                      const QString &strAccusedCatg, const QString &strBookNo) const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM CHALLAN WHERE ") + kBookKey,
                               {strVehNo, dblChallanNo, strAccusedCatg, strBookNo});
}

db::Recordset clsChallan::getFineAmt(const QString &strRecpDt) const
{
    // A text that gives no date yields an empty recordset without a query, so the caller can walk
    // the result the same way in both cases.
    const QVariant day = RegisterSql::dateValue(strRecpDt);
    if (day.isNull())
        return RegisterSql::emptyResult();
    return Main::openRecordset(QStringLiteral("SELECT * FROM VEH_CMPND_FEE WHERE RCPT_DT = ?"), {day});
}

db::Recordset clsChallan::getOffences(const QString &strVehNo, double dblChallanNo,
                                      const QString &strAccuCtg) const
{
    // One form on every kind: a code booked with its sub-code is an offence too.
    const QString withSubCode =
        gCnn.dialect().concat({QStringLiteral("o.OFFENCE_CD"), QStringLiteral("COALESCE(o.SUB_CODE, '')")});
    // A booked "12A" matches the offence with code 12 and sub-code A. A booked "12" matches by
    // code alone, so if OFFENCES holds 12 with sub-codes A and B, both rows come back for the one
    // booked offence. COALESCE is there because joining a NULL sub-code can make the whole text
    // NULL on some databases.
    return Main::openRecordset(
        QStringLiteral("SELECT v.OFFENCE_CD, o.DSC FROM VEH_OFFENCE v, OFFENCES o WHERE v.VEH_NO = ? AND "
                       "v.CHAL_NO = ? AND (v.OFFENCE_CD = o.OFFENCE_CD OR v.OFFENCE_CD = %1) AND v.ACCTG = ?")
            .arg(withSubCode),
        {strVehNo, dblChallanNo, strAccuCtg});
}

db::Recordset clsChallan::getDocImpnd(const QString &strVehNo, double dblChallanNo,
                                      const QString &strAccusedCatg) const
{
    // An inner join: a document whose code has no row in DOC_CD is left out of the list, though it
    // is still impounded.
    return Main::openRecordset(
        QStringLiteral("SELECT DOC_NO, DSC FROM DOC_IMPND, DOC_CD WHERE VEH_NO = ? AND "
                       "CHAL_NO = ? AND DOC_NO = CODE AND ACCTG = ?"),
        {strVehNo, dblChallanNo, strAccusedCatg});
}

db::Recordset clsChallan::getVehImpnd(const QString &strVehNo, double dblChallanNo) const
{
    // Looks by number and vehicle only, so rows of all categories and books come back. The number
    // comes first in the SQL, hence also in the parameters, the reverse of the method's arguments.
    return Main::openRecordset(QStringLiteral("SELECT * FROM VEH_IMPND WHERE CHAL_NO = ? AND VEH_NO = ?"),
                               {dblChallanNo, strVehNo});
}

QString clsChallan::getDocOtherDetails(const QString &strVehNo, double dblChallanNo, int intDocNo) const
{
    // Neither category nor book narrows this query and it has no ordering. If several challans
    // share vehicle, number and document code, the first row the database returns is the one
    // described.
    const db::Recordset rs = gCnn.query(
        QStringLiteral(
            "SELECT ISS_AUTH, VALIDITY FROM DOC_IMPND WHERE VEH_NO = ? AND CHAL_NO = ? AND DOC_NO = ?"),
        {strVehNo, dblChallanNo, intDocNo});
    if (rs.eof())
        return {};
    const QDate validity = rs.field(QStringLiteral("VALIDITY")).toDate();
    // The comma is added even when both parts are blank, so "," means a document without details
    // and an empty text means no such document.
    return rs.text(QStringLiteral("ISS_AUTH")) + QLatin1Char(',') +
           (validity.isValid() ? rt::formatDate(validity) : QString());
}

// Moves released documents and vehicle and all offences to history, marks the challan, and moves
// the challan itself only if nothing stays impounded. A challan that still holds something remains
// in CHALLAN and can be disposed of again later.
QString clsChallan::DisposeChallan(const Disposal &d) const
{
    try {
        // The order must follow the placeholders. For vehicle V, number 12, category A and book 5,
        // bookKey is V, 12, A, 5 and childKey is V, 12, A, 5, V, 12, A; the last three feed the
        // COUNT inside kChildKey.
        const QVariantList challanKey{d.strVehNo, d.dblChallanNo, d.strAccusedCatg};
        const QVariantList bookKey = challanKey + QVariantList{d.strChalBookNo};
        const QVariantList childKey = bookKey + challanKey;
        const QVariant decisionDate =
            RegisterSql::optionalDate(d.strDecisionDt, QStringLiteral("decision date"));
        const QDate disposedOn =
            WriterGuard::requirePastDate(d.strDisposedOn, QStringLiteral("disposal date"));

        // Both dates are converted before this point, so a refused date is answered without a
        // transaction having been opened.
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuBlackList")});
        WriterGuard::requireTexts(
            QStringLiteral("CHALLAN_HIST"),
            {{QStringLiteral("COURT_DECISION"), d.strCourtDecision, QStringLiteral("court's decision")}});
        // Nothing moves unless the challan of this book is there: the child
        // rows carry no book number of their own.
        if (gCnn.query(QStringLiteral("SELECT CHAL_NO FROM CHALLAN WHERE ") + kBookKey, bookKey).eof())
            throw db::DbError(QStringLiteral("Challan %1 of vehicle %2 (%3) is not in book %4.")
                                  .arg(QString::number(d.dblChallanNo, 'f', 0), d.strVehNo, d.strAccusedCatg,
                                       d.strChalBookNo));

        // Copies first and deletes second, both under the same key, so exactly the copied rows go.
        // "SELECT table.*" needs the _HIST table to have the same columns in the same order, so a
        // column added to one must be added to the other. If no row matches, both statements do
        // nothing.
        auto moveToHistory = [&](const QString &table) {
            gCnn.execute(QStringLiteral("INSERT INTO %1_HIST SELECT %1.* FROM %1 WHERE ").arg(table) +
                             kChildKey,
                         childKey);
            gCnn.execute(QStringLiteral("DELETE FROM %1 WHERE ").arg(table) + kChildKey, childKey);
        };
        // Both flags are needed: a release asked for when the caller says nothing is impounded
        // moves no rows.
        if (d.blnRelDocs && d.blnDocImpnd) {
            moveToHistory(QStringLiteral("DOC_IMPND"));
            // Set before the challan is copied below, so the history row shows "N" for documents
            // that were released. The vehicle flag works the same way.
            gCnn.execute(QStringLiteral("UPDATE CHALLAN SET DO_IMP = 'N' WHERE ") + kBookKey, bookKey);
        }
        if (d.blnRelVehicle && d.blnVehImpnd) {
            moveToHistory(QStringLiteral("VEH_IMPND"));
            gCnn.execute(QStringLiteral("UPDATE CHALLAN SET VEH_IMPD = 'N' WHERE ") + kBookKey, bookKey);
        }
        // Offences move on every disposal, even when the challan itself stays. On a later disposal
        // of the same challan there are none left and this step finds nothing.
        moveToHistory(QStringLiteral("VEH_OFFENCE"));
        // Stores "Y" or NULL, not "N". It has to run before the history copy, which reads
        // CONT_TRANS from the row itself.
        gCnn.execute(QStringLiteral("UPDATE CHALLAN SET CONT_TRANS = ? WHERE ") + kBookKey,
                     QVariantList{d.blnContTrans ? QVariant(QStringLiteral("Y")) : QVariant()} + bookKey);

        // Decided by the caller's flags, not by the row's own DO_IMP and VEH_IMPD. With documents
        // and vehicle both impounded and only the vehicle released, the first half is true and the
        // challan stays. The court's decision, its date, the disposing user and the disposal date
        // are written only with the history copy, so in that case they are not stored.
        const bool keepsSomething = (d.blnDocImpnd && !d.blnRelDocs) || (d.blnVehImpnd && !d.blnRelVehicle);
        // The first four values fill the question marks in the SELECT list (decision, decision
        // date, user, disposal date) and the four key values follow for the WHERE. Adding a column
        // means changing the INSERT list and the SELECT list at the same position.
        if (!keepsSomething) {
            // The history copy takes the row's own values, NULLs as NULLs.
            gCnn.execute(QStringLiteral("INSERT INTO CHALLAN_HIST (CHAL_NO, VEH_NO, VH_CLASS, ZONE_CD, "
                                        "STATE_CD, CFEE, CMP_CASE, ACCTG, "
                                        "ACCU_NAME, DAT_CH, TIME_CH, PLACE_CH, DO_IMP, VEH_IMPD, CH_OFF, "
                                        "DATE_HEAR, COURT_CD, OP_DT, "
                                        "DEAL_CD, COURT_DECISION, DECISION_DT, CONT_TRANS, DISPOS_BY, "
                                        "DISPOS_DT) SELECT CHAL_NO, VEH_NO, "
                                        "VH_CLASS, ZONE_CD, STATE_CD, CFEE, CMP_CASE, ACCTG, ACCU_NAME, "
                                        "DAT_CH, TIME_CH, PLACE_CH, DO_IMP, "
                                        "VEH_IMPD, CH_OFF, DATE_HEAR, COURT_CD, OP_DT, DEAL_CD, ?, ?, "
                                        "CONT_TRANS, ?, ? FROM CHALLAN "
                                        "WHERE ") +
                             kBookKey,
                         QVariantList{ColumnValues::emptyAsNull(d.strCourtDecision), decisionDate, gstrUserId,
                                      disposedOn} +
                             bookKey);
            // The parent must go last. kChildKey counts the challans in CHALLAN, so once this row
            // is gone the count for child rows without a book would be 0 instead of 1 and they
            // would no longer match.
            gCnn.execute(QStringLiteral("DELETE FROM CHALLAN WHERE ") + kBookKey, bookKey);
        }
        transaction.commit();
        return kSuccess;
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsChallan::getAllChallans(const QString &strVehNo) const
{
    // CH_OFF and COURT_CD are matched by inner joins, so a challan whose officer or court code is
    // unknown to the masters does not appear.
    return Main::openRecordset(
        QStringLiteral("SELECT CHAL_NO, ACCTG, ACCU_NAME, DAT_CH, PLACE_CH, ODESC, MAGISTRATE, COURT_NAME, "
                       "DATE_HEAR FROM CHALLAN, COURT_MASTER, CHALLAN_OFFICER WHERE CHALLAN.COURT_CD = "
                       "COURT_MASTER.COURT_CD AND CHALLAN.CH_OFF = CHALLAN_OFFICER.CODE AND VEH_NO = ?"),
        {strVehNo});
}

// Counts by number alone, which is wider than the duplicate test in updateChallan: a result above
// 0 does not mean that a new challan with this number would be refused there.
int clsChallan::chkChallanNo(const QString &strChallanNo) const
{
    bool isNumber = false;
    // Spaces around the number are allowed, so " 12 " counts challan 12, but "12A", "12.0" and an
    // empty text are no whole numbers and give 0.
    const qint64 number = strChallanNo.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return 0;
    try {
        const db::Recordset rs =
            gCnn.query(QStringLiteral("SELECT COUNT(*) AS CNTCHAL FROM CHALLAN WHERE CHAL_NO = ?"), {number});
        return rs.eof() ? 0 : rs.field(QStringLiteral("CNTCHAL")).toInt();
    } catch (const db::DbError &) {
        // A failed read also answers 0, so the caller cannot tell it from a number that is not in
        // use.
        return 0;
    }
}
