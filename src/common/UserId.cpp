#include "common/UserId.h"

#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/Connection.h"

#include <QList>

namespace UserId {

namespace {

// One character folded in full. Qt folds letter by letter (simple folding):
// "ß" stays "ß", and "ẞ" becomes "ß". A letter whose capital is written with
// more letters than itself ("ß" → "SS", "ŉ" → "ʼN", "ᾀ" → "ἈΙ", "ﬀ" → "FF")
// folds to the folded letters of that capital, which is the full folding;
// the capital dotted I is the one letter folded in full to a lower letter.
QString foldedCharacter(char32_t c)
{
    if (c == 0x0130)
        return QStringLiteral("i\u0307");
    const QString simple = QString::fromUcs4(&c, 1).toCaseFolded();
    const QString capital = simple.toUpper();
    if (capital.toUcs4().size() > simple.toUcs4().size())
        return capital.toCaseFolded();
    return simple;
}

// A character a person cannot see or tell apart from a blank.
bool unseen(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return QChar::isSpace(c);
    }
}

QString refusal(const QString &id, const QString &why)
{
    return QStringLiteral("The user id \"%1\" %2; nothing was saved.").arg(id, why);
}

} // namespace

QString key(const QString &id)
{
    QString folded;
    for (const char32_t c : id.trimmed().normalized(QString::NormalizationForm_KC).toUcs4())
        folded += foldedCharacter(c);
    return folded.normalized(QString::NormalizationForm_KC);
}

QString storedForm(const QString &id)
{
    return id.normalized(QString::NormalizationForm_KC);
}

QString newIdRefusal(const QString &id)
{
    if (id.trimmed().isEmpty())
        return QStringLiteral("A user id cannot be empty; nothing was saved.");
    if (id != id.trimmed())
        return refusal(id, QStringLiteral("begins or ends with a blank"));
    for (const char32_t c : id.toUcs4())
        if (unseen(c))
            return refusal(id, QStringLiteral("holds a blank or a character that cannot be seen"));
    // The id as stored, and its key, each within its column.
    const WriterGuard::Text stores[] = {
        {QStringLiteral("USER_ID"), storedForm(id), QStringLiteral("user id \"%1\"").arg(id)},
        {QStringLiteral("FOLDED_ID"), key(id), QStringLiteral("key of the user id \"%1\"").arg(id)}};
    for (const WriterGuard::Text &s : stores)
        if (QString tooLong = WriterGuard::textRefusal(QStringLiteral("USERS"), s); !tooLong.isEmpty())
            return tooLong;
    return {};
}

QString stored(const QString &given)
{
    if (given.trimmed().isEmpty())
        return {};
    db::Recordset rs = gCnn.query(QStringLiteral("SELECT USER_ID FROM USERS WHERE USER_ID = ? OR "
                                                 "(FOLDED_ID = ? AND CASE_TWIN IS NULL)"),
                                  {given, key(given)});
    QString found;
    for (; !rs.eof(); rs.moveNext()) {
        const QString id = rs.text(QStringLiteral("USER_ID"));
        if (found.isEmpty() || id == given)
            found = id;
    }
    return found;
}

void storeKeys(db::Connection &connection)
{
    QList<QString> ids;
    for (db::Recordset rs = connection.query(QStringLiteral("SELECT USER_ID FROM USERS")); !rs.eof();
         rs.moveNext())
        ids << rs.text(QStringLiteral("USER_ID"));
    for (const QString &id : ids)
        connection.execute(QStringLiteral("UPDATE USERS SET FOLDED_ID = ? WHERE USER_ID = ?"), {key(id), id});
}

} // namespace UserId
