#include "common/MasterTables.h"

#include "common/globals.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SharedConnection.h"

#include <QHash>

namespace MasterTables {

const QList<Master> &all()
{
    static const QList<Master> masters = {
        {"FUEL", "CODE", "DESCP", {"FUEL"}, {}, {}},
        // A tax slab's BODY lists how the vehicle was bought (B complete
        // body, C only chassis), no body type.
        {"BD_TYPE", "CODE", "BDESC", {"BODY_TP", "BD_TYPE", "BD_CODE", "BODYTYPE"}, {}, {}},
        {"OWCODE", "CODE", "ODESC", {"OWNER_CD", "OWNERSHIP"}, {}, {}},
        {"OWCATG", "CCODE", "CDESC", {"OWNER_CTG", "OWNERCATEGORY"}, {}, {}},
        {"QUAL_MAST", "QCODE", "QDESC", {"QUALF", "QUAL_CD", "LLQUALI", "DLQUALI", "CLQUALI"}, {}, {}},
        {"INSTYP", "CODE", "TDESC", {"INS_TY"}, {}, {}},
        {"ICCODE", "CODE", "CNAME", {"CO_CD"}, {}, {}},
        {"BLACK_LIST_CD", "COMPLAIN_TYPE", "COMPLAIN_DESC", {"COMPLAIN_TYPE"}, {}, {}},
        {"VEH_NORMS", "CODE", "DESCRIPTION", {"NORMS"}, {}, {}},
        {"REGN_TYPE", "CODE", "REGDESC", {"REGN_TYPE", "OLD_REGN_TYPE"}, {}, {}},
        {"COUNTRY", "CODE", "COUNTRY", {"CONTRY_CODE"}, {}, {}},
        {"BANK", "BNK_CD", "BNK_DSCP", {"BANK_CODE", "BNK_CD"}, {}, {}},
        {"DOMAIN", "CODE", "DOMAIN", {"DOMAIN_CODE", "DOMAIN"}, {}, {}},
        {"SERVICE_TYPE", "SCODE", "SDESC", {"SERVICE_TYPE"}, {}, {}},
        {"DOC_CD", "CODE", "DSC", {"DOC_NO"}, {}, {}},
        {"COURT_MASTER", "COURT_CD", "COURT_NAME", {"COURT_CD"}, {}, {}},
        {"CHALLAN_OFFICER", "CODE", "ODESC", {"CH_OFF"}, {}, {}},
        {"FIT_OFFICER", "CODE", "ODESC", {"OFF1_CD"}, {}, {}},
        {"GD_PMT_REGION", "CODE", "REGION", {"REGION_CODE"}, {}, {}},
        {"PMT_MAST",
         "PCODE",
         "PDESC",
         {"PCODE", "PERMIT_TYPE", "PMT_TYPE", "TYPE"},
         {},
         {"PERMIT_OTHER_FEE.PCODE"}},
        {"PMT_CATEGORY", "CODE", "CDESC", {"PMT_CATG", "PCATG", "PCAT"}, {}, {}},
        {"PMTSUR_PURPOS", "CODE", "PDESC", {"PURPOS_CD"}, {}, {}},
        {"START_POINT_MAST", "CODE", "DESCP", {"START_POINT"}, {}, {}},
        {"DLACTION", "ACTION_CD", "ACTION_DESC", {"L_ACTION"}, {}, {}},
        {"DL_VHCLASS_MAST", "CL_CODE", "CL_DESC", {"CL_CODE", "DVCLCD", "LLVECLCD"}, {}, {}},
        {"TRANS", "TRCD", "TRABBRV", {"TR_CD"}, {}, {}},
        {"VHCLASS_CD",
         "CLASS_CD",
         "CL_DESC",
         {"VH_CLASS", "VCH_CLASS", "CLASS_CD", "A_VHCD", "OLD_VH_CLASS", "TAX_ON_VCH"},
         {},
         {}},
        // The state a vehicle leaves for with its no-objection certificate.
        // A permit's own authorisation names its kind ('HS' the home state
        // of a national permit, 'AI' all India), no state.
        {"STATE_CD",
         "CODE",
         "STATE",
         {"STATE_CD", "A_STATE", "STATE_CODE", "OLD_STATE", "STCODE"},
         {"NOC.STAT_TO"},
         {"P_AUTH.STATE_CODE", "P_AUTH_HIST.STATE_CODE"}},
        {"ARTO", "CODE", "ARTO", {"ARTO"}, {}, {}},
        {"OFFENCES", "OFFENCE_CD", "DSC", {"OFFENCE_CD"}, {}, {}},
        {"ROUTE_MASTER", "CODE", "FLOC", {"ROUT_CODE"}, {}, {}},
        {"ROLE_MASTER", "ROLE_ID", "ROLE_NAME", {"ROLES"}, {}, {}},
        {"FITFEE_MAST", "CATG", "CATG_DESC", {"VH_CATG", "CATG"}, {}, {"RUNNING_NO_MAST.CATG"}},
        // A permit's printout names the permit purpose it printed (901 a new
        // permit, ...), a permit action's purpose.
        {"TRANSACTION_MAST", "PUR_CD", "A_DESC", {"PUR_CD"}, {}, {"PMT_PRINT.PUR_CD"}},
        // A permit entered from the backlog waits marked 'BAK'.
        {"PACTION",
         "CODE",
         "PDESC",
         {"PACTION", "PMT_ACTION"},
         {},
         {"PERMIT_BACK.PMT_ACTION", "GOODS_PERMIT_BACK.PMT_ACTION"}},
        {"MAKER", "M_CODE", "M_NAME", {"MAKER"}, {"MODELS.CODE"}, {}},
        {"DEALER", "DEALER_CD", "DEALER", {"DEALER_CD"}, {}, {}},
        {"VIA_MASTER", "CODE", "VIA", {}, {}, {}},
    };
    return masters;
}

const Master *of(const QString &table)
{
    for (const Master &m : all())
        if (table.compare(QLatin1String(m.table), Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

namespace {

QString placeKey(const QString &table, const QString &column)
{
    return table.toUpper() + QLatin1Char('.') + column.toUpper();
}

// The masters by the column names their codes go by, and by their further
// places and the places that hold something else, read once.
struct Index
{
    QHash<QString, const Master *> byName;   // COLUMN
    QHash<QString, const Master *> byPlace;  // TABLE.COLUMN
    QHash<QString, const Master *> notCodes; // TABLE.COLUMN
};

const Index &index()
{
    static const Index built = [] {
        Index i;
        for (const Master &m : all()) {
            for (const QString &name : m.columnNames)
                i.byName.insert(name.toUpper(), &m);
            for (const QString &place : m.furtherPlaces)
                i.byPlace.insert(place.toUpper(), &m);
            for (const QString &place : m.notCodes)
                i.notCodes.insert(place.toUpper(), &m);
        }
        return i;
    }();
    return built;
}

} // namespace

const Master *namedBy(const QString &table, const QString &column)
{
    const Index &i = index();
    const QString place = placeKey(table, column);
    if (const Master *m = i.byPlace.value(place))
        return m;
    const Master *m = i.byName.value(column.toUpper());
    if (!m || table.compare(QLatin1String(m->table), Qt::CaseInsensitive) == 0 ||
        i.notCodes.value(place) == m)
        return nullptr;
    return m;
}

QStringList codesOf(const QVariant &value)
{
    const QString text = value.isNull() ? QString() : value.toString().trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("ANY"), Qt::CaseInsensitive) == 0)
        return {};
    QStringList codes;
    for (const QString &code : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!code.trimmed().isEmpty())
            codes << code.trimmed();
    return codes;
}

namespace {

// Whether a code of the master, read as a number, is that number.
bool heldAsNumber(db::Connection &connection, const Master &m, double number)
{
    for (db::Recordset codes = connection.query(
             QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(m.code), QLatin1String(m.table)));
         !codes.eof(); codes.moveNext()) {
        bool isNumber = false;
        const double held = codes.field(0).toString().trimmed().toDouble(&isNumber);
        if (isNumber && held == number)
            return true;
    }
    return false;
}

} // namespace

QString missingRefusal(db::Connection &connection, const QString &table, const QString &column,
                       const QVariant &value)
{
    const Master *m = namedBy(table, column);
    if (!m)
        return {};
    for (const QString &code : codesOf(value)) {
        // The master's key, asked for the code's text: a number key compares it as a number.
        const db::Recordset held = connection.query(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?")
                                                        .arg(QLatin1String(m->code), QLatin1String(m->table)),
                                                    {code});
        if (!held.eof())
            continue;
        // A code of letters in either case is the master's code (a surrender
        // purpose typed in small letters is its capital).
        if (!connection
                 .query(QStringLiteral("SELECT %1 FROM %2 WHERE UPPER(%1) = UPPER(?)")
                            .arg(QLatin1String(m->code), QLatin1String(m->table)),
                        {code})
                 .eof())
            continue;
        bool number = false;
        const double asNumber = code.toDouble(&number);
        // A number 0 stands for no code where the master has none of that number.
        if (number && asNumber == 0)
            continue;
        // A number column keeps a code of digits as its number (a reporting
        // office "01" as 1): the master's codes are read as numbers then.
        if (number && heldAsNumber(connection, *m, asNumber))
            continue;
        return QStringLiteral("%1 holds no code %2 (the %3 of %4): it was renumbered or deleted after the "
                              "list it was chosen from was filled. Reload the list (open the screen again) "
                              "and choose again. Nothing was saved.")
            .arg(QLatin1String(m->table), code, column.toUpper(), table.toUpper());
    }
    return {};
}

QString rowRefusal(db::Connection &connection, const QString &table, const ColumnValues &row)
{
    for (qsizetype i = 0; i < row.columns().size(); ++i) {
        const QString &column = row.columns().at(i);
        // The office's own state, which every row of the office carries, is
        // read from its settings at start-up, never chosen from a list.
        if (column.compare(QLatin1String("STATE_CD"), Qt::CaseInsensitive) == 0 &&
            row.values().at(i).toString().trimmed() == gstrStateCd)
            continue;
        if (QString refusal = missingRefusal(connection, table, column, row.values().at(i));
            !refusal.isEmpty())
            return refusal;
    }
    return {};
}

void requireCode(const QString &table, const QString &column, const QVariant &value)
{
    if (const QString refusal = missingRefusal(db::sharedConnection(), table, column, value);
        !refusal.isEmpty())
        throw db::DbError(refusal);
}

void requireRowCodes(const QString &table, const ColumnValues &row)
{
    if (const QString refusal = rowRefusal(db::sharedConnection(), table, row); !refusal.isEmpty())
        throw db::DbError(refusal);
}

} // namespace MasterTables
