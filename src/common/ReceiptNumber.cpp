#include "common/ReceiptNumber.h"

#include "common/globals.h"
#include "platform/db/Connection.h"

#include <QStringList>
#include <sqlite3.h>

namespace {

// ReceiptNumber::folded as a function of the embedded database's connection.
void sqliteReceiptFolded(sqlite3_context *context, int, sqlite3_value **values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    const QByteArray folded =
        ReceiptNumber::folded(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(values[0])),
                                                sqlite3_value_bytes(values[0])))
            .toUtf8();
    sqlite3_result_text(context, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

const char *const kReceiptFoldedFunction = "QV_RECEIPT_FOLDED";
[[maybe_unused]] const bool gReceiptFoldedAdded =
    (db::addSqlFunction(kReceiptFoldedFunction, 1, &sqliteReceiptFolded), true);

// The signs a receipt number may hold besides letters and digits, in the
// order the type field of a tag lists them after its "B" (the blank).
const QString kSigns = QStringLiteral("/-");

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

const char *ReceiptNumber::foldedFunction()
{
    return kReceiptFoldedFunction;
}

QString ReceiptNumber::foldedCall(const QString &expr)
{
    return gCnn.dialect().functionCall(QLatin1String(kReceiptFoldedFunction), expr);
}

QString ReceiptNumber::tagType()
{
    return QStringLiteral("XB") + kSigns;
}

QString ReceiptNumber::tag(const QString &caption, bool mayBeEmpty)
{
    return caption + QLatin1Char(';') + tagType() +
           (mayBeEmpty ? QStringLiteral(";Y") : QStringLiteral(";N"));
}

QString ReceiptNumber::lookUpTag(const QString &caption, bool mayBeEmpty)
{
    return caption + (mayBeEmpty ? QStringLiteral(";S;Y") : QStringLiteral(";S;N"));
}

QString ReceiptNumber::refusal(const QString &number, const QString &caption)
{
    bool letterOrDigit = false;
    for (const QChar c : number) {
        letterOrDigit = letterOrDigit || isAsciiLetter(c) || isAsciiDigit(c);
        if (isAsciiLetter(c) || isAsciiDigit(c) || c == u' ' || kSigns.contains(c))
            continue;
        return QStringLiteral("%1 %2 holds \"%3\": a receipt number takes letters, digits, the blank, \"/\" "
                              "and \"-\" only; type a blank or \"-\" in its place (numbers are told apart "
                              "here by their groups of letters and of digits).")
            .arg(caption, number.trimmed(), QString(c));
    }
    // A number is told apart by its groups of letters and of digits: one of
    // signs and blanks alone names no receipt, and would be taken again.
    if (!letterOrDigit)
        return QStringLiteral(
                   "%1 \"%2\" holds no letter or digit: a receipt number is told apart here by its "
                   "groups of letters and of digits; type the number as that office's receipt "
                   "gives it.")
            .arg(caption, number.trimmed());
    return {};
}

QString ReceiptNumber::folded(const QString &number)
{
    // Each group is closed where a sign, a blank or a group of the other
    // kind begins: a letter group as it stands (in capitals), a digit group
    // by its value.
    QStringList groups;
    QString group;
    bool digits = false;
    const auto close = [&] {
        if (group.isEmpty())
            return;
        if (digits) {
            qsizetype zeros = 0;
            while (zeros + 1 < group.size() && group.at(zeros) == u'0')
                ++zeros;
            group.remove(0, zeros);
        }
        groups << group;
        group.clear();
    };
    for (const QChar c : number) {
        if (c.isDigit()) {
            if (!digits)
                close();
            digits = true;
            group += QChar(u'0' + c.digitValue());
        } else if (c.isLetter()) {
            if (digits)
                close();
            digits = false;
            group += c.toUpper();
        } else {
            close();
        }
    }
    close();
    return groups.join(QLatin1Char(' '));
}

QString ReceiptNumber::foldedColumn()
{
    return QStringLiteral("OFF_RCPT_FOLDED");
}

ReceiptNumber::Match ReceiptNumber::matching(const QString &typed, const QString &alias)
{
    const QString number = folded(typed);
    return {(alias.isEmpty() ? QString() : alias + QLatin1Char('.')) + foldedColumn() +
                QStringLiteral(" = ?"),
            number.isEmpty() ? QVariant() : QVariant(number)};
}

QString ReceiptNumber::foldedName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            out += c.toUpper();
    return out;
}
