/*
 * Turns rows of lookup data into the text entries of combo and list boxes. Nearly all the
 * functions here pair a record source from clsRegistration with a callback that builds one entry
 * from the current row, and hand both to fillList with the caller's record set and control. A
 * callback that returns std::nullopt leaves its row out, which is how vehicle classes, trailer
 * bodies and series are filtered. Separator, order and zero padding differ from list to list, and
 * screens read codes back out of the text, so a layout can't change without its readers.
 * autoSizeColumns stands apart and only adjusts the columns of a tree.
 */
#include "register/forms/MasterLists.h"

#include "taxengine/ClsTaxSlab.h"

#include "register/clsRegistration.h"

#include "platform/db/DbError.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

#include "common/Main.h"
#include "common/forms/ListFill.h"

#include <QTreeWidget>
#include <functional>
#include <limits>
#include <optional>

namespace Main {

namespace {

// Sets the code a hundred places to the right of the description while keeping it in the same
// string, where it can still be read back.
const QString kBlanks(100, QLatin1Char(' '));
// For lists whose codes never take two leading zeros.
constexpr qint64 kNoTwoDigits = std::numeric_limits<qint64>::min();

// The narrow column names are wrapped as Latin-1, so they must stay plain literals of that kind.
QString text(const db::Recordset &rs, const char *column)
{
    return rs.text(QLatin1String(column));
}

// A column the entry compares as a number: a text that is none is an error, as it was.
qint64 number(const db::Recordset &rs, const char *column)
{
    const QString value = rs.text(QLatin1String(column)).trimmed();
    bool ok = false;
    const qint64 n = value.toLongLong(&ok);
    // An empty text or one with a decimal point, such as "3.0", fails here too. The exception
    // leaves through the callback, so one bad code ends the fill instead of skipping a row.
    if (!ok)
        throw db::DbError(QStringLiteral("Type mismatch"));
    return n;
}

// Pads to the width, so 7 in width 3 becomes "007". Unlike number, it makes no check that the
// column converted.
QString digits(const db::Recordset &rs, const char *column, int width)
{
    return rt::zeroPad(rs.field(QLatin1String(column)).toLongLong(), width);
}

// "DESC: 0" + code below the limit, "DESC: " + code otherwise.
ListEntryOf descriptionThenCode(const char *description, const char *code, qint64 twoDigitsFrom,
                                qint64 threeDigitsFrom)
{
    // The closure copies the column name pointers, not their characters, so callers must pass
    // string literals or other storage that outlives it.
    return [=](const db::Recordset &rs) -> std::optional<QString> {
        const qint64 value = number(rs, code);
        QString joiner = QStringLiteral(": ");
        // With limits 10 and 100, code 7 gives ": 007", 42 gives ": 042" and 123 gives ": 123".
        // With kNoTwoDigits as the first limit this test can't be true, so limits kNoTwoDigits and
        // 10 give ": 07" and ": 42".
        if (value < twoDigitsFrom)
            joiner = QStringLiteral(": 00");
        else if (value < threeDigitsFrom)
            joiner = QStringLiteral(": 0");
        return text(rs, description) + joiner + QString::number(value);
    };
}

// Both columns go in as text, without padding or a numeric check, so codes holding letters work
// here where descriptionThenCode would throw.
ListEntryOf joined(const char *first, const char *separator, const char *second)
{
    return [=](const db::Recordset &rs) -> std::optional<QString> {
        return text(rs, first) + QLatin1String(separator) + text(rs, second);
    };
}

// The class type of a vehicle class in the slab parameters in force on a day, 0 when none.
qint64 classTypeOn(qint64 vehClass, const QDate &day)
{
    const db::Recordset rs = ClsTaxSlab().GetVchTaxParameter(int(vehClass), rt::formatDate(day), QString());
    // The 0 matches neither "1" nor "2" in fillVehClass, so a class without slab parameters for
    // the day appears in neither list.
    if (!rs.isOpen() || rs.eof())
        return 0;
    return rs.field(QStringLiteral("CLASS_TYPE")).toLongLong();
}

} // namespace

void fillVehClass(db::Recordset &rs, QWidget *control, const clsRegistration &reg, const QString &category)
{
    // The category is resolved once into a test that each row then runs. The ranges overlap on
    // purpose of the codes: "COM" covers "PS", "GD" and "SP" together, so class 100 is in "COM"
    // and "PS", and class 150 in "COM" and "SP".
    std::function<bool(qint64)> wanted;
    if (category.isEmpty() || category == QLatin1String("ALL"))
        wanted = [](qint64) { return true; };
    else if (category == QLatin1String("PV"))
        wanted = [](qint64 c) { return c <= 50; };
    else if (category == QLatin1String("COM"))
        wanted = [](qint64 c) { return c >= 51; };
    else if (category == QLatin1String("PS"))
        wanted = [](qint64 c) { return c >= 51 && c <= 100; };
    else if (category == QLatin1String("GD"))
        wanted = [](qint64 c) { return c >= 101 && c <= 149; };
    else if (category == QLatin1String("SP"))
        wanted = [](qint64 c) { return c >= 150; };
    else if (category == QLatin1String("1") || category == QLatin1String("2"))
        // The server's date is read once for the whole list, not once a class.
        wanted = [type = category.toLongLong(), today = Main::serverDate()](qint64 c) {
            // This makes a slab lookup for each row, so categories "1" and "2" cost far more than
            // the range tests, which only compare the code.
            return classTypeOn(c, today) == type;
        };
    else
        wanted = [](qint64) { return false; };
    // The callback holds wanted by reference, which is valid only until this function returns.
    fillList(
        rs, reg.SelectFromMasters(14), control,
        [&wanted](const db::Recordset &row) -> std::optional<QString> {
            // The strict number comes before the lenient digits below, so a class code that is not
            // a whole number throws instead of being listed under a wrong code.
            if (!wanted(number(row, "CLASS_CD")))
                return std::nullopt;
            return text(row, "CL_DESC") + kBlanks + QStringLiteral(": ") + digits(row, "CLASS_CD", 3);
        },
        false);
}

void fillRegnType(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(1), control, joined("CODE", ": ", "REGDESC"), true);
}

void fillPermitType(db::Recordset &rs, QWidget *control, const clsRegistration &reg, int vehClass)
{
    // The class goes to the source as given; 0 has no special branch here, unlike in fillBodyType.
    // Entries have a bare colon without a blank, so code 7 ends in ":007".
    fillList(
        rs, reg.SelectFromMasters(20, vehClass), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            return text(row, "PDESC") + QLatin1Char(':') + digits(row, "PCODE", 3);
        },
        true);
}

void fillDomain(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    // The code comes last here, after a bare colon, whereas fillRegnType and fillState put it
    // first, before a colon and a blank.
    fillList(rs, reg.SelectFromMasters(21), control, joined("DOMAIN", ":", "CODE"), true);
}

void fillPermitCategory(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(22), control, joined("CDESC", ":", "CODE"), true);
}

void fillCountry(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(
        rs, reg.SelectFromMasters(7), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            return digits(row, "CODE", 3) + QStringLiteral(": ") + text(row, "COUNTRY");
        },
        false);
}

void fillBank(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(18), control, joined("BNK_CD", ": ", "BNK_DSCP"), true);
}

void fillComplainTypes(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(
        rs, reg.getComplainTypes(), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            // The code is padded to two places and follows the colon directly, so type 7 ends in
            // ":07"; fillVehClass has a blank after its colon and three places.
            return text(row, "COMPLAIN_DESC") + kBlanks + QLatin1Char(':') + digits(row, "COMPLAIN_TYPE", 2);
        },
        true);
}

void fillVehNorms(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(
        rs, reg.SelectFromMasters(27), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            return text(row, "DESCRIPTION") + kBlanks + QLatin1Char(':') + digits(row, "CODE", 2);
        },
        false);
}

void fillBodyType(db::Recordset &rs, QWidget *control, const clsRegistration &reg, bool trailer, int vehClass)
{
    fillList(
        rs, vehClass == 0 ? reg.SelectFromMasters(10) : reg.getBodyTypeRecord(vehClass), control,
        [trailer](const db::Recordset &row) -> std::optional<QString> {
            const QString code = text(row, "CODE");
            // The comparison ignores case, so "tr1" is kept, and the entry shows the code as
            // stored. A code shorter than two characters can't match and is left out.
            if (trailer && code.left(2).toUpper() != QLatin1String("TR"))
                return std::nullopt;
            return code + QStringLiteral(": ") + text(row, "BDESC");
        },
        true);
}

void fillFuel(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    // Fuel codes are padded to two places, so 4 is shown as ": 04"; makers and dealers are padded
    // to three.
    fillList(rs, reg.SelectFromMasters(3), control, descriptionThenCode("DESCP", "CODE", kNoTwoDigits, 10),
             true);
}

void fillOwnerType(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(15), control, descriptionThenCode("ODESC", "CODE", kNoTwoDigits, 10),
             true);
}

void fillOwnerCategory(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.getOwnerCatgegories(), control, joined("CCODE", ": ", "CDESC"), false);
}

void fillQualification(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(
        rs, reg.getQualifications(), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            return digits(row, "QCODE", 3) + QStringLiteral(": ") + text(row, "QDESC");
        },
        false);
}

void fillDealer(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(2), control, descriptionThenCode("DEALER", "DEALER_CD", 10, 100),
             true);
}

void fillState(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(8), control, joined("CODE", ": ", "STATE"), true);
}

void fillInsuranceCompany(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(11), control, joined("CODE", ": ", "CNAME"), true);
}

void fillInsuranceType(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(12), control, joined("CODE", ": ", "TDESC"), true);
}

void fillMaker(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(5), control, descriptionThenCode("M_NAME", "M_CODE", 10, 100), true);
}

void fillModel(int makerCode, db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    // The maker narrows the source, and the entry is the model name alone, with no code to read
    // back.
    fillList(
        rs, reg.SelectFromMasters(13, makerCode), control,
        [](const db::Recordset &row) -> std::optional<QString> { return text(row, "MODEL_NAME"); }, true);
}

void fillSeries(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(
        rs, reg.SelectFromMasters(16), control,
        [](const db::Recordset &row) -> std::optional<QString> { return text(row, "SERI"); }, false);
}

void fillSeriesList(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(
        rs, reg.SelectFromMasters(26), control,
        [](const db::Recordset &row) -> std::optional<QString> {
            const QString category = text(row, "CAT");
            // Null is tested on the field itself, not on the text. A category that is empty but
            // not null passes, and its entry ends at the colon.
            if (row.field(QStringLiteral("CAT")).isNull() || category == QLatin1String("TM"))
                return std::nullopt;
            // With SERI in 4 places, ALPHA in 2 and the 100 blanks, the colon stands at index 106
            // and the category starts at 107. Trimming first keeps stored padding from shifting
            // the letters within their places.
            return rt::fixedLeft(text(row, "SERI").trimmed(), 4) +
                   rt::fixedLeft(text(row, "ALPHA").trimmed(), 2) + kBlanks + QLatin1Char(':') + category;
        },
        false);
}

void fillServiceType(db::Recordset &rs, QWidget *control, const clsRegistration &reg)
{
    fillList(rs, reg.SelectFromMasters(24), control, joined("SDESC", ":", "SCODE"), true);
}

void autoSizeColumns(QTreeWidget *list, int column)
{
    // Any negative column means all columns. A single column is fitted exactly and may become
    // narrower, unlike in the loop below.
    if (column >= 0) {
        list->resizeColumnToContents(column);
    } else {
        for (int i = 0; i < list->columnCount(); ++i) {
            // The width must be read before the resize overwrites it. A column 120 wide whose
            // contents need 80 shrinks to 80 and is set back to 120; one whose contents need 150
            // stays at 150.
            const int before = list->columnWidth(i);
            list->resizeColumnToContents(i);
            if (before > list->columnWidth(i))
                list->setColumnWidth(i, before);
        }
    }
    list->viewport()->update();
}

} // namespace Main
