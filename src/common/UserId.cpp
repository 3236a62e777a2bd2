#include "common/UserId.h"

#include "common/ValidationTag.h"
#include "common/WriterGuard.h"
#include "common/globals.h"

#include "platform/db/Connection.h"

#include <QList>
#include <QMap>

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

QString shown(const QString &id)
{
    const QList<uint> characters = id.toUcs4();
    qsizetype first = 0;
    qsizetype last = characters.size();
    while (first < last && characters[first] == U' ')
        ++first;
    while (last > first && characters[last - 1] == U' ')
        --last;
    QString text;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters[i];
        if (c == U' ' && (i < first || i >= last))
            text += QChar(0x2423);
        else if (c != U' ' && unseen(c))
            text += QStringLiteral("<U+%1>").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        else
            text += QString::fromUcs4(&c, 1);
    }
    return text;
}

QString stored(const QString &given)
{
    return stored(gCnn, given);
}

QString stored(db::Connection &connection, const QString &given)
{
    if (given.trimmed().isEmpty())
        return {};
    db::Recordset rs = connection.query(QStringLiteral("SELECT USER_ID FROM USERS WHERE USER_ID = ? OR "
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

bool boxTakes(char32_t c)
{
    return c != U' ' && !isRefusedSign(int(c), true);
}

QString typingRefusal(const QString &id)
{
    for (const char32_t c : id.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        if (c == U' ')
            return QStringLiteral("the login takes no blank");
        if (unseen(c))
            return QStringLiteral("it holds %1, which cannot be seen").arg(shown(character));
        if (!boxTakes(c))
            return QStringLiteral("the login takes no \"%1\"").arg(character);
    }
    // A keyboard types a letter in its composed, plain form: an id stored as
    // a decomposed letter, the Kelvin sign or full-width letters is typed as
    // another text, which reaches the user that keeps the key.
    if (id != id.normalized(QString::NormalizationForm_KC))
        return QStringLiteral("it is written with letters in a form a keyboard does not type");
    return {};
}

QString loginTyped(db::Connection &connection, const QString &storedId)
{
    // The id itself; then, for the user that keeps the key, the forms of it
    // that reach no other user exactly: the id trimmed and in its plain form,
    // and the key.
    const QString candidates[] = {storedId, storedId.trimmed().normalized(QString::NormalizationForm_KC),
                                  key(storedId)};
    for (const QString &typed : candidates)
        if (typingRefusal(typed).isEmpty() && stored(connection, typed) == storedId)
            return typed;
    return {};
}

namespace {

struct StoredUser
{
    QString id;
    QString storedKey;
    bool twin = false;
};

QList<StoredUser> storedUsers(db::Connection &connection)
{
    QList<StoredUser> users;
    for (db::Recordset rs = connection.query(
             QStringLiteral("SELECT USER_ID, FOLDED_ID, CASE_TWIN FROM USERS ORDER BY USER_ID"));
         !rs.eof(); rs.moveNext())
        users.append({rs.text(QStringLiteral("USER_ID")), rs.text(QStringLiteral("FOLDED_ID")),
                      rs.text(QStringLiteral("CASE_TWIN")) == QLatin1String("Y")});
    return users;
}

QString quoted(const QString &id)
{
    return QLatin1Char('"') + shown(id) + QLatin1Char('"');
}

// Of two users of one key, whether a keeps it before b: an id without blanks
// at its ends first (a look-alike " CASHIER" never takes the key from
// "CASHIER"), then the lower id.
bool keepsKeyBefore(const QString &a, const QString &b)
{
    const bool aPlain = a == a.trimmed();
    const bool bPlain = b == b.trimmed();
    if (aPlain != bPlain)
        return aPlain;
    return a.toUtf8() < b.toUtf8();
}

} // namespace

namespace {

// How a kept user logs in: the text typed, or why none reaches it.
QString loginClause(db::Connection &connection, const QString &id, bool &untyped)
{
    const QString typed = loginTyped(connection, id);
    untyped = typed.isEmpty();
    if (!untyped)
        return QStringLiteral("%1 logs in by \"%2\"").arg(quoted(id), typed);
    QString why = typingRefusal(id);
    if (why.isEmpty())
        why = QStringLiteral("every form of it reaches another user");
    return QStringLiteral("%1 cannot be typed at the login (%2)").arg(quoted(id), why);
}

} // namespace

QStringList keptUsersReport(db::Connection &connection)
{
    const QString administrator =
        QStringLiteral("An administrator gives each user that cannot be typed at the login a new user id of "
                       "its own (Settings > Masters > Manage Users) with the rights it holds; the rows that "
                       "name it keep its id.");
    // Each group by its key: the user the key stays with, then its twins in id order.
    QMap<QString, QList<StoredUser>> groups;
    for (const StoredUser &user : storedUsers(connection)) {
        QList<StoredUser> &group = groups[user.storedKey];
        if (user.twin)
            group.append(user);
        else
            group.prepend(user);
    }
    QStringList lines;
    QStringList alone;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        bool untyped = false;
        if (group->size() == 1) {
            const QString clause = loginClause(connection, group->front().id, untyped);
            if (untyped)
                alone << clause;
            continue;
        }
        QStringList clauses;
        bool anyUntyped = false;
        for (const StoredUser &user : *group) {
            clauses << loginClause(connection, user.id, untyped);
            anyUntyped = anyUntyped || untyped;
        }
        lines << QStringLiteral("Twin user ids kept under the key \"%1\": %2.")
                         .arg(group.key(), clauses.join(QStringLiteral("; "))) +
                     (anyUntyped ? QLatin1Char(' ') + administrator : QString());
    }
    if (!alone.isEmpty())
        lines << QStringLiteral("User ids kept: %1.").arg(alone.join(QStringLiteral("; "))) +
                     QLatin1Char(' ') + administrator;
    return lines;
}

QStringList staleKeys(db::Connection &connection)
{
    QStringList ids;
    for (const StoredUser &user : storedUsers(connection))
        if (user.storedKey != key(user.id))
            ids << user.id;
    return ids;
}

QString staleKeysQuestion(const QStringList &ids)
{
    QStringList named;
    for (const QString &id : ids.mid(0, 10))
        named << quoted(id);
    if (ids.size() > named.size())
        named << QStringLiteral("and %1 more").arg(ids.size() - named.size());
    return QStringLiteral("The office database keeps a key for every user id, under which each user is "
                          "one user whatever form the id is typed in. The keys of %1 users (%2) are not "
                          "the keys this program gives their ids: the database was brought forward "
                          "without the program's own step that writes them.")
               .arg(ids.size())
               .arg(named.join(QStringLiteral(", "))) +
           QStringLiteral("\r\nWrite the keys now, keeping every user (Yes), or end the program (No)?");
}

QString staleKeysRefusal()
{
    return QStringLiteral("The program ends: it cannot tell the office's users apart until their keys "
                          "are written. Start it again and answer Yes to write them.");
}

QStringList writeStaleKeys(db::Connection &connection)
{
    const QList<StoredUser> users = storedUsers(connection);
    // The users that keep a key, by the key their id gives, and those that
    // must now be marked as twins of another.
    QMap<QString, QString> keeper;
    QStringList marked;
    for (const StoredUser &user : users) {
        if (user.twin)
            continue;
        const QString k = key(user.id);
        const auto it = keeper.find(k);
        if (it == keeper.end()) {
            keeper.insert(k, user.id);
        } else if (keepsKeyBefore(user.id, *it)) {
            marked << *it;
            *it = user.id;
        } else {
            marked << user.id;
        }
    }
    // A twin is marked before any key moves, so that the unique key never
    // sees two users of one key; a key moves through a value no id gives (a
    // user's new key may still be another's old one).
    for (const QString &id : std::as_const(marked))
        connection.execute(QStringLiteral("UPDATE USERS SET CASE_TWIN = 'Y' WHERE USER_ID = ?"), {id});
    QStringList moved;
    for (const StoredUser &user : users)
        if (user.storedKey != key(user.id)) {
            connection.execute(QStringLiteral("UPDATE USERS SET FOLDED_ID = ? WHERE USER_ID = ?"),
                               {QChar(1) + user.id, user.id});
            moved << user.id;
        }
    for (const QString &id : std::as_const(moved))
        connection.execute(QStringLiteral("UPDATE USERS SET FOLDED_ID = ? WHERE USER_ID = ?"), {key(id), id});
    if (marked.isEmpty())
        return {};
    return keptUsersReport(connection);
}

} // namespace UserId
