#include "common/PrintTexts.h"

#include "common/Main.h"
#include "common/globals.h"

#include "platform/runtime/Numbers.h"

#include <QStringList>
#include <cmath>

namespace Main {

namespace {
QStringList gstrUnitWords;
QStringList gstrTensWords;

qint64 wholePart(double x)
{
    return qint64(std::trunc(x));
}

// The words of one group of up to 99 (lakh or thousand), spaced as the
// printed forms have always shown them: below 20 one word; else the tens word, then the unit word and
// the group's name, or two blanks and the name in the given spelling.
QString groupWords(qint64 n, const QString &name, const QString &roundName)
{
    if (n < 20)
        return wordOfUnits(double(n)) + QLatin1Char(' ') + name;
    const qint64 tens = n / 10;
    const qint64 rest = n - tens * 10;
    QString words = wordOfTens(double(tens * 10));
    if (rest > 0)
        words += QLatin1Char(' ') + wordOfUnits(double(rest)) + QLatin1Char(' ') + name;
    else
        words += QStringLiteral("  ") + roundName;
    return words;
}
} // namespace

void initNumberWords()
{
    gstrUnitWords = {QString(),
                     QStringLiteral("One"),
                     QStringLiteral("Two"),
                     QStringLiteral("Three"),
                     QStringLiteral("Four"),
                     QStringLiteral("Five"),
                     QStringLiteral("Six"),
                     QStringLiteral("Seven"),
                     QStringLiteral("Eight"),
                     QStringLiteral("Nine"),
                     QStringLiteral("Ten"),
                     QStringLiteral("Eleven"),
                     QStringLiteral("Twelve"),
                     QStringLiteral("Thirteen"),
                     QStringLiteral("Fourteen"),
                     QStringLiteral("Fifteen"),
                     QStringLiteral("Sixteen"),
                     QStringLiteral("Seventeen"),
                     QStringLiteral("Eighteen"),
                     QStringLiteral("Nineteen"),
                     QString()};
    gstrTensWords = {QString(),
                     QString(),
                     QStringLiteral("Twenty"),
                     QStringLiteral("Thirty"),
                     QStringLiteral("Forty"),
                     QStringLiteral("Fifty"),
                     QStringLiteral("Sixty"),
                     QStringLiteral("Seventy"),
                     QStringLiteral("Eighty"),
                     QStringLiteral("Ninety"),
                     QString()};
}

QString wordOfUnits(double x)
{
    if (gstrUnitWords.isEmpty())
        initNumberWords();
    if (x > 0 && x < 20)
        return gstrUnitWords.at(int(rt::roundHalfEven(x)));
    return QStringLiteral(" ");
}

QString wordOfTens(double x)
{
    if (gstrTensWords.isEmpty())
        initNumberWords();
    const qint64 d = qint64(std::floor(x / 10));
    if (d > 0 && d < 10)
        return gstrTensWords.at(int(d));
    return QStringLiteral("And");
}

namespace {
// The words of an amount of rupees, grouped the Indian way, with the blanks
// the printouts expect.
QString rupeesInWords(double amount);
} // namespace

QString amountInWords(double amount)
{
    // Paise are told in words of their own, rounded to the paisa once: no
    // fraction moves the last word of the rupees ("99.5" is Ninety Nine and
    // Fifty Paise, not Hundred Ninety Ten).
    if (!(amount > 0 && amount < 1e15))
        return rupeesInWords(amount);
    const qint64 inPaise = rt::roundHalfEven(amount * 100);
    if (inPaise % 100 == 0)
        return rupeesInWords(double(inPaise / 100));
    const QString paise = rupeesInWords(double(inPaise % 100)).trimmed() + QStringLiteral(" Paise");
    if (inPaise < 100)
        return QLatin1Char(' ') + paise;
    // The rupees keep the blank in front that their words begin with.
    const QString rupees = rupeesInWords(double(inPaise / 100));
    const QString words = rupees.trimmed();
    return rupees.left(rupees.indexOf(words)) + words + QStringLiteral(" and ") + paise;
}

namespace {
QString rupeesInWords(double amount)
{
    initNumberWords();
    double rest = amount;
    QString words;
    if (amount == 0)
        words = QStringLiteral("Zero ");
    // Crores, which the lakh group alone cannot hold: their count in words
    // of its own, then the lakhs and the rest as below.
    if (rest > 9999999) {
        const qint64 crores = wholePart(rest / 10000000);
        words = rupeesInWords(double(crores)).trimmed() + QStringLiteral(" Crore");
        rest -= double(crores) * 10000000;
    }
    if (rest > 99999) {
        const qint64 lakhs = wholePart(rest / 100000);
        const QString lakhWords = groupWords(lakhs, QStringLiteral("Lakh"), QStringLiteral("Lakh"));
        words = words.isEmpty() ? lakhWords : words + QLatin1Char(' ') + lakhWords;
        rest -= double(lakhs) * 100000;
    }
    if (rest > 999) {
        const qint64 thousands = wholePart(rest / 1000);
        words +=
            QLatin1Char(' ') + groupWords(thousands, QStringLiteral("Thousand"), QStringLiteral("thousand"));
        rest -= double(thousands) * 1000;
    }
    if (rest > 99) {
        const qint64 hundreds = wholePart(rest / 100);
        words += QLatin1Char(' ') + wordOfUnits(double(hundreds)) + QStringLiteral(" Hundred");
        rest -= double(hundreds) * 100;
    }
    if (rest >= 20) {
        const qint64 tens = wholePart(rest / 10);
        words += QLatin1Char(' ') + wordOfTens(double(tens * 10));
        rest -= double(tens) * 10;
    }
    words += QLatin1Char(' ') + wordOfUnits(rest);
    return words;
}
} // namespace

QString toProperCase(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    const QString rest = text.mid(start);
    if (rest.isEmpty())
        return rest;
    return rest.left(1).toUpper() + rest.mid(1).toLower();
}

QString getStateName(const QString &code)
{
    static const QList<std::pair<QString, QString>> names = {
        {QStringLiteral("AN"), QStringLiteral("ANDAMAN & NICOBAR")},
        {QStringLiteral("AP"), QStringLiteral("ANDHRA PRADESH")},
        {QStringLiteral("AR"), QStringLiteral("ARUNACHAL PRADESH")},
        {QStringLiteral("AS"), QStringLiteral("ASSAM")},
        {QStringLiteral("BI"), QStringLiteral("BIHAR")},
        {QStringLiteral("CH"), QStringLiteral("CHANDIGARH")},
        {QStringLiteral("DA"), QStringLiteral("DAMAN & DIU")},
        {QStringLiteral("DE"), QStringLiteral("DELHI")},
        {QStringLiteral("DN"), QStringLiteral("DADAR & NAGAR HAVELI")},
        {QStringLiteral("GO"), QStringLiteral("GOA")},
        {QStringLiteral("GU"), QStringLiteral("GUJARAT")},
        {QStringLiteral("HP"), QStringLiteral("HIMACHAL PRADESH")},
        {QStringLiteral("HR"), QStringLiteral("HARYANA")},
        {QStringLiteral("JK"), QStringLiteral("JAMMU & KASHMIR")},
        {QStringLiteral("KE"), QStringLiteral("KERALA")},
        {QStringLiteral("KR"), QStringLiteral("KARNATAKA")},
        {QStringLiteral("LS"), QStringLiteral("LAKSHADWEEP")},
        {QStringLiteral("MG"), QStringLiteral("MEGHALAYA")},
        {QStringLiteral("MH"), QStringLiteral("MAHARASHTRA")},
        {QStringLiteral("MI"), QStringLiteral("MIZORAM")},
        {QStringLiteral("MN"), QStringLiteral("MANIPUR")},
        {QStringLiteral("MP"), QStringLiteral("MADHYA PRADESH")},
        {QStringLiteral("NG"), QStringLiteral("NAGALAND")},
        {QStringLiteral("OR"), QStringLiteral("ORISSA")},
        {QStringLiteral("PB"), QStringLiteral("PUNJAB")},
        {QStringLiteral("PO"), QStringLiteral("PONDICHERRY")},
        {QStringLiteral("RJ"), QStringLiteral("RAJASTHAN")},
        {QStringLiteral("SK"), QStringLiteral("SIKKIM")},
        {QStringLiteral("TN"), QStringLiteral("TAMIL NADU")},
        {QStringLiteral("TR"), QStringLiteral("TRIPURA")},
        {QStringLiteral("UP"), QStringLiteral("UTTAR PRADESH")},
        {QStringLiteral("WB"), QStringLiteral("Arvenia")},
        {QStringLiteral("UA"), QStringLiteral("UTTARANCHAL")},
        {QStringLiteral("CG"), QStringLiteral("CHHATTISGARH")},
        // Jharkhand's own code: the name was listed but could never be reached.
        {QStringLiteral("JH"), QStringLiteral("JHARKHAND")},
    };
    for (const auto &[stateCode, name] : names)
        if (stateCode == code)
            return name;
    return {};
}

void loadScreenColours()
{
    glngFocusColor = 0xC0FFC0;
    glngErrorColor = 0xC0C0FF;
    db::Recordset rs = openRecordset(QStringLiteral("SELECT HEAD1, HEAD2 FROM PRINT_HEAD WHERE PNT_CASE = ?"),
                                     {QStringLiteral("SET")});
    if (!rs.isOpen() || rs.eof())
        return;
    // A colour that is no whole number (or too large for one) leaves the standard colour.
    auto colour = [&rs](const char *column) -> std::optional<qint64> {
        const QString text = rs.text(QLatin1String(column)).trimmed();
        return text.isEmpty() ? std::nullopt : rt::exactWhole(rt::val(text));
    };
    if (const auto focus = colour("HEAD1"))
        glngFocusColor = long(*focus);
    if (const auto error = colour("HEAD2"))
        glngErrorColor = long(*error);
}

} // namespace Main
