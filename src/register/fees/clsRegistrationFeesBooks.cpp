// Receipt books and receipt numbers.
#include "common/EntryOrder.h"
#include "common/Main.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "register/fees/clsRegistrationFees.h"

#include "platform/db/DbError.h"

namespace {

const QString kAllUsers = QStringLiteral("-All-");
const QString kNoBook = QStringLiteral("Error: NoBook");

// A prefix that is NULL, empty or only blanks, on every kind of database
// (Oracle reads the empty text as NULL, the others trim to '').
const QString kNoPrefix = QStringLiteral("(RTRIM(PREFIX) IS NULL OR RTRIM(PREFIX) = '')");

// The condition that names one book in maintenance, and its values. A book
// is named by whole numbers: any other refuses (db::DbError).
QString bookCondition(const QString &prefix, QVariantList &params, double from, double to,
                      const QString &user)
{
    const qint64 first = WriterGuard::requireWhole(from, QStringLiteral("first number of the book"));
    const qint64 last = WriterGuard::requireWhole(to, QStringLiteral("last number of the book"));
    QString condition;
    if (prefix.trimmed().isEmpty()) {
        condition = kNoPrefix;
    } else {
        condition = QStringLiteral("RTRIM(PREFIX) = ?");
        params << prefix.trimmed();
    }
    params << first << last << user;
    return condition + QStringLiteral(" AND NUMBER_NO = ? AND U_NO = ? AND USER_ID = ?");
}

// The receipt number of a running number in a book of that prefix.
QString receiptNumber(const QString &prefix, qint64 number)
{
    return prefix.trimmed() + QString::number(number);
}

} // namespace

db::Recordset clsRegistrationFees::currentBooks(const QString &strUser) const
{
    static const QString open =
        QStringLiteral("EXPIRED IS NULL AND CURRENT_NO <= U_NO AND (USER_ID = ? OR USER_ID = ?)");
    return gCnn.query(
        QStringLiteral("SELECT PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, ISSUE_DT FROM RCPTNO_MAST "
                       "WHERE %1 AND ISSUE_DT = (SELECT MIN(ISSUE_DT) FROM RCPTNO_MAST WHERE %1) "
                       "ORDER BY NUMBER_NO, PREFIX")
            .arg(open),
        {kAllUsers, strUser, kAllUsers, strUser});
}

QString clsRegistrationFees::getNewMloRcpt(const QString &strUser) const
{
    // The number is raised and read in the writer's transaction, and the raise
    // names the one book read, guarded by the number read: a book that another
    // workstation raised in between changes no row, and the choice is made again.
    db::Transaction transaction(gCnn);
    for (int attempt = 0; attempt < 20; ++attempt) {
        db::Recordset book = currentBooks(strUser);
        if (book.eof()) {
            transaction.commit();
            return kNoBook;
        }
        const QString prefix = book.text(QStringLiteral("PREFIX"));
        const qint64 current = book.field(QStringLiteral("CURRENT_NO")).toLongLong();
        QVariantList params{current, book.field(QStringLiteral("NUMBER_NO")).toLongLong(),
                            book.field(QStringLiteral("U_NO")).toLongLong(),
                            book.text(QStringLiteral("USER_ID")), book.value(QStringLiteral("ISSUE_DT"))};
        QString prefixCondition = kNoPrefix;
        if (!prefix.trimmed().isEmpty()) {
            prefixCondition = QStringLiteral("PREFIX = ?");
            params << prefix;
        }
        const qint64 raised = gCnn.execute(
            QStringLiteral(
                "UPDATE RCPTNO_MAST SET CURRENT_NO = CURRENT_NO + 1 WHERE CURRENT_NO = ? AND NUMBER_NO = ? "
                "AND U_NO = ? AND USER_ID = ? AND ISSUE_DT = ? AND EXPIRED IS NULL AND %1")
                .arg(prefixCondition),
            params);
        if (raised >= 1) {
            // Its place among the receipts taken: papers name the latest by it.
            const QString number = receiptNumber(prefix, current);
            EntryOrder::receiptTaken(number);
            transaction.commit();
            return number;
        }
    }
    throw db::DbError(QStringLiteral("The receipt book is busy; please try again."));
}

bool clsRegistrationFees::ChkRcptBook(const QString &strUser) const
{
    return !currentBooks(strUser).eof();
}

db::Recordset clsRegistrationFees::getRcptBook(const QString &strUser) const
{
    return currentBooks(strUser);
}

QString clsRegistrationFees::updateReceiptMaster(const QStringList &strBooksExp,
                                                 const QStringList &strUsersExp, const QString &strBookNo,
                                                 double dblNumber, const QString &strUser, double dblEndNo,
                                                 bool blnToExpire, double dblCurrNo) const
{
    try {
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuManRcpt")});
        if (blnToExpire) {
            for (qsizetype i = 0; i < strBooksExp.size(); ++i)
                gCnn.execute(
                    QStringLiteral("UPDATE RCPTNO_MAST SET EXPIRED = 'Y' WHERE PREFIX = ? AND USER_ID = ?"),
                    {strBooksExp[i], strUsersExp.value(i)});
            transaction.commit();
            return QStringLiteral("success");
        }
        // A book is a run of whole numbers, its running number inside it, in
        // the hands of every cashier or of one user of the office.
        const qint64 first = WriterGuard::requireWhole(dblNumber, QStringLiteral("first number of the book"));
        const qint64 current =
            WriterGuard::requireWhole(dblCurrNo, QStringLiteral("running number of the book"));
        const qint64 last = WriterGuard::requireWhole(dblEndNo, QStringLiteral("last number of the book"));
        if (current < first || current > last)
            return QStringLiteral("Error: The running number %1 is outside the book's numbers %2 to %3.")
                .arg(current)
                .arg(first)
                .arg(last);
        WriterGuard::requireTexts(QStringLiteral("RCPTNO_MAST"),
                                  {{QStringLiteral("PREFIX"), strBookNo, QStringLiteral("book's prefix")}});
        if (strUser != kAllUsers &&
            gCnn.query(QStringLiteral("SELECT USER_ID FROM USERS WHERE USER_ID = ?"), {strUser}).eof())
            return QStringLiteral("Error: %1 is not a user of this office; no book was issued.").arg(strUser);
        // Checked again inside the transaction that inserts: two administrators
        // issuing overlapping books at once never both succeed, and a number
        // stays in one book only.
        if (getDuplicateBookNo(strBookNo, dblNumber, dblEndNo))
            return seriesAllotedText();
        // A book for every cashier replaces every book issued before it.
        if (strUser == kAllUsers)
            gCnn.execute(QStringLiteral("UPDATE RCPTNO_MAST SET EXPIRED = 'Y'"));
        gCnn.execute(
            QStringLiteral("INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, U_NO, "
                           "USER_ID, ISSUE_DT) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            {gstrStateCd, gintRtoCd, strBookNo, db::wholeNumber(dblNumber), db::wholeNumber(dblCurrNo),
             db::wholeNumber(dblEndNo), strUser, Main::serverDate()});
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsRegistrationFees::seriesAllotedText()
{
    return QStringLiteral("This series is already alloted!!! Please Check...");
}

QString clsRegistrationFees::updateBook(const QString &strTransType, const QString &strBookNo,
                                        double dblFromBook, double dblToBook, const QString &strUser,
                                        double dblNewToBook) const
{
    const QString action = strTransType.toUpper();
    try {
        // The book is named by whole numbers; a new last number is one too.
        QVariantList params;
        const QString condition = bookCondition(strBookNo, params, dblFromBook, dblToBook, strUser);
        if (action == QLatin1String("UPDATE") || action == QLatin1String("RESET"))
            WriterGuard::requireWhole(dblNewToBook, QStringLiteral("new number of the book"));
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuManRcpt")});
        qint64 changed = 1;
        if (action == QLatin1String("DELETE") || action == QLatin1String("UPDATE")) {
            // The screen decides from the list as it drew it; the counters may
            // have issued numbers from the book since. What the book issued must
            // stay inside it, or a later book over those numbers issues them again.
            const QString refusal =
                checkIssuedNumbers(action, strBookNo, condition, params, dblToBook, qint64(dblNewToBook));
            if (!refusal.isEmpty())
                return refusal;
        }
        if (action == QLatin1String("DELETE")) {
            changed = gCnn.execute(
                QStringLiteral("DELETE FROM RCPTNO_MAST WHERE CURRENT_NO = NUMBER_NO AND ") + condition,
                params);
        } else if (action == QLatin1String("EXPIRE")) {
            changed = gCnn.execute(QStringLiteral("UPDATE RCPTNO_MAST SET EXPIRED = 'Y' WHERE ") + condition,
                                   params);
        } else if (action == QLatin1String("RESTORE")) {
            changed = gCnn.execute(QStringLiteral("UPDATE RCPTNO_MAST SET EXPIRED = NULL WHERE ") + condition,
                                   params);
        } else if (action == QLatin1String("UPDATE")) {
            changed = gCnn.execute(
                    QStringLiteral("UPDATE RCPTNO_MAST SET U_NO = ? WHERE CURRENT_NO - 1 <= ? AND ") +
                        condition,
                    QVariantList{qint64(dblNewToBook), qint64(dblNewToBook)} + params);
        } else if (action == QLatin1String("RESET")) {
            QString refusal =
                resetRunningNo(strBookNo, condition, params, qint64(dblNewToBook), std::nullopt, changed);
            if (!refusal.isEmpty())
                return refusal;
        }
        if (changed < 1)
            return kNoBook;
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

QString clsRegistrationFees::checkIssuedNumbers(const QString &action, const QString &prefix,
                                                const QString &condition, const QVariantList &params,
                                                double dblToBook, qint64 newEnd) const
{
    const db::Recordset book = gCnn.query(
        QStringLiteral("SELECT NUMBER_NO, CURRENT_NO FROM RCPTNO_MAST WHERE ") + condition, params);
    if (book.eof())
        return kNoBook;
    const qint64 first = book.field(QStringLiteral("NUMBER_NO")).toLongLong();
    const qint64 current = book.field(QStringLiteral("CURRENT_NO")).toLongLong();
    if (action == QLatin1String("DELETE")) {
        if (current != first)
            return QStringLiteral(
                       "Error: Receipts up to %1 have been issued from this book since the list was "
                       "shown; it cannot be deleted. Expire it instead.")
                .arg(receiptNumber(prefix, current - 1));
        return {};
    }
    // A book ends no earlier than its first number: such an end would leave
    // it no number at all, and the change would be reported as saved.
    if (newEnd < first)
        return QStringLiteral("Error: The new last number %1 of the book is below its first number %2; nothing "
                              "was changed.")
            .arg(receiptNumber(prefix, newEnd), receiptNumber(prefix, first));
    if (newEnd < current - 1)
        return QStringLiteral("Error: Receipts up to %1 have been issued from this book; its last number "
                              "cannot be set below %2.")
            .arg(receiptNumber(prefix, current - 1))
            .arg(current - 1);
    // A longer book must not reach into another book of its prefix.
    const qint64 end = db::wholeNumber(dblToBook);
    if (newEnd > end && getDuplicateBookNo(prefix, double(end + 1), double(newEnd)))
        return QStringLiteral("Error: The numbers %1 to %2 belong to another book of this series.")
            .arg(receiptNumber(prefix, end + 1), receiptNumber(prefix, newEnd));
    return {};
}

QString clsRegistrationFees::resetRunningNo(const QString &prefix, const QString &condition,
                                            const QVariantList &params, qint64 to,
                                            std::optional<qint64> shownCurrent, qint64 &changed) const
{
    db::Recordset book =
        gCnn.query(QStringLiteral("SELECT CURRENT_NO, U_NO FROM RCPTNO_MAST WHERE ") + condition, params);
    if (book.eof())
        return kNoBook;
    if (book.recordCount() > 1)
        return QStringLiteral("Error: More than one receipt book matches.");
    const qint64 from = book.field(QStringLiteral("CURRENT_NO")).toLongLong();
    // A receipt issued since the number was shown: the skip it asked for is no
    // longer the number just below the new one.
    if (shownCurrent && *shownCurrent != from)
        return QStringLiteral("Error: The running number has changed to ") + QString::number(from) +
               QStringLiteral(" since it was shown; nothing was changed. Please open the screen again.");
    // Moving back would hand out numbers already issued.
    if (to < from)
        return QStringLiteral("Error: The running number cannot be moved back.");
    // One past the last number closes the book; further would skip numbers it never had.
    if (to > book.field(QStringLiteral("U_NO")).toLongLong() + 1)
        return QStringLiteral("Error: The running number cannot pass the end of the book.");
    changed = gCnn.execute(QStringLiteral("UPDATE RCPTNO_MAST SET CURRENT_NO = ? WHERE CURRENT_NO = ? AND ") +
                               condition,
                           QVariantList{to, from} + params);
    if (changed < 1 && shownCurrent)
        return QStringLiteral(
            "Error: The running number has changed since it was shown; nothing was changed. "
            "Please open the screen again.");
    // One row records the skip, under the number just below the new
    // running number; a reset that skips nothing marks no issued receipt.
    if (changed > 0 && to > from) {
        const QDate today = Main::serverDate();
        gCnn.execute(
            QStringLiteral("INSERT INTO ACCOUNT_CANCEL (STATE_CD, RTO_CD, A_REG_NO, ZNCD, FEES, FINE, "
                           "RECP_NO, RECP_DT, PUR_CD, DEAL_CD, FLAG, REASON, CAN_DT, CANCEL_CD) "
                           "VALUES (?, ?, 'SKIPPED', NULL, 0, 0, ?, ?, 0, ?, NULL, 'SKIPPED', ?, ?)"),
            {gstrStateCd, gintRtoCd, receiptNumber(prefix, to - 1), today, gstrUserId, today, gstrUserId});
    }
    return {};
}

QString clsRegistrationFees::skipRunningNo(const QString &strBookNo, double dblFromBook, double dblToBook,
                                           const QString &strBookUser, qint64 shownCurrent, qint64 newNo,
                                           const QString &strUser) const
{
    try {
        QVariantList params;
        const QString condition = bookCondition(strBookNo, params, dblFromBook, dblToBook, strBookUser);
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuResetRcpt")});
        // The skip is recorded under the user who makes it.
        WriterGuard::requireBookedUser(strUser, WriterGuard::Recorded::Act);
        qint64 changed = 0;
        QString refusal = resetRunningNo(strBookNo, condition, params, newNo, shownCurrent, changed);
        if (!refusal.isEmpty())
            return refusal;
        if (changed < 1)
            return kNoBook;
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsRegistrationFees::getBookNo(bool blnExpired) const
{
    const QString where = blnExpired
                              ? QStringLiteral("CURRENT_NO > U_NO OR EXPIRED = 'Y'")
                              : QStringLiteral("CURRENT_NO <= U_NO AND (EXPIRED <> 'Y' OR EXPIRED IS NULL)");
    return gCnn.query(
        QStringLiteral("SELECT * FROM RCPTNO_MAST WHERE %1 ORDER BY USER_ID, PREFIX, NUMBER_NO").arg(where));
}

bool clsRegistrationFees::getDuplicateBookNo(const QString &strBookNo, double dblFromBook,
                                             double dblToBook) const
{
    const qint64 from = db::wholeNumber(dblFromBook);
    const qint64 to = db::wholeNumber(dblToBook);
    QVariantList params{from, to, from, to, from, to};
    QString prefix = kNoPrefix;
    if (!strBookNo.trimmed().isEmpty()) {
        prefix = QStringLiteral("RTRIM(PREFIX) = ?");
        params << strBookNo.trimmed();
    }
    return !gCnn.query(QStringLiteral(
                           "SELECT NUMBER_NO FROM RCPTNO_MAST WHERE (? BETWEEN NUMBER_NO AND U_NO OR ? "
                           "BETWEEN NUMBER_NO AND U_NO OR NUMBER_NO BETWEEN ? AND ? OR U_NO BETWEEN ? AND ?) "
                           "AND %1")
                           .arg(prefix),
                       params)
                .eof();
}
