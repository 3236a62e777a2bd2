#include "common/ReceiptNumber.h"

namespace {

// The signs a receipt number may hold besides letters and digits, in the
// order the type field of a tag lists them after its "B" (the blank).
const QString kSigns = QStringLiteral("/-");

// The signs a receipt number recorded here can hold: those a box takes now,
// and those an earlier program's box took beside them. They are left out
// when a stored number is compared as people mean it. (SQLite's parser takes
// a few more than twenty nested calls, not every sign of ASCII.)
const QString kStoredSigns = QStringLiteral(" /-!\"$%()*,.[\\]^_{|}~");

bool isAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

QString ReceiptNumber::tagType()
{
    return QStringLiteral("XB") + kSigns;
}

QString ReceiptNumber::tag(const QString &caption, bool mayBeEmpty)
{
    return caption + QLatin1Char(';') + tagType() +
           (mayBeEmpty ? QStringLiteral(";Y") : QStringLiteral(";N"));
}

QString ReceiptNumber::refusal(const QString &number, const QString &caption)
{
    for (const QChar c : number) {
        if (isAsciiLetter(c) || isAsciiDigit(c) || c == u' ' || kSigns.contains(c))
            continue;
        return QStringLiteral("%1 %2 holds \"%3\": a receipt number takes letters, digits, the blank, \"/\" "
                              "and \"-\" only; type a blank or \"-\" in its place (numbers are told apart "
                              "here by their letters and digits alone).")
            .arg(caption, number.trimmed(), QString(c));
    }
    return {};
}

QString ReceiptNumber::folded(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (c.isLetterOrNumber())
            out += c.toUpper();
    return out;
}

QString ReceiptNumber::foldedSql(const QString &expression)
{
    QString sql = expression;
    for (const QChar c : kStoredSigns) {
        const QString literal =
            c == u'\'' ? QStringLiteral("''''") : QLatin1Char('\'') + c + QLatin1Char('\'');
        sql = QStringLiteral("REPLACE(%1, %2, '')").arg(sql, literal);
    }
    return QStringLiteral("LOWER(%1)").arg(sql);
}
