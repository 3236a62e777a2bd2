// clsRegistration: the masters, the key-word reader and the code-to-text getters.
#include "register/clsRegistration.h"

#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"

using RegisterSql::code3;
using RegisterSql::emptyResult;
using RegisterSql::hasRow;

namespace {

// Masters by index; 13, 14 and 20 take an argument and are built in code.
QString masterStatement(int index)
{
    // An index with no statement here gives a null string instead of an error. That covers unknown
    // numbers as well as 13, 14 and 20, which SelectFromMasters answers before it calls this.
    switch (index) {
    case 1:
        return QStringLiteral("select * from regn_type");
    case 2:
        return QStringLiteral("select dealer_cd, dealer from dealer order by dealer");
    case 3:
        return QStringLiteral("select * from fuel");
    case 4:
        return QStringLiteral("select * from PINCODE_MASTER");
    case 5:
        return QStringLiteral("select * from maker order by m_name");
    case 6:
        return QStringLiteral("select * from owcatg");
    case 7:
        return QStringLiteral("select * from country order by country");
    case 8:
        return QStringLiteral("select * from state_cd");
    case 9:
        return QStringLiteral("select * from qual_mast");
    case 10:
        return QStringLiteral("select * from bd_type order by code");
    case 11:
        return QStringLiteral("select * from iccode");
    case 12:
        return QStringLiteral("select * from instyp");
    case 15:
        return QStringLiteral("select * from owcode order by code");
    case 16:
        return QStringLiteral("select distinct seri from up_mast");
    case 17:
        return QStringLiteral("select * from transaction_mast order by a_desc");
    case 18:
        return QStringLiteral("select * from bank order by bnk_dscp");
    case 19:
        return QStringLiteral("select * from gd_pmt_region");
    case 21:
        return QStringLiteral("select * from domain order by domain");
    case 22:
        return QStringLiteral("select * from pmt_category order by cdesc");
    case 23:
        return QStringLiteral("select * from paction order by pdesc");
    case 24:
        return QStringLiteral("select * from service_type order by sdesc");
    case 25:
        return QStringLiteral("select * from route_master");
    case 26:
        return QStringLiteral("select * from up_mast ORDER BY CAT");
    case 27:
        return QStringLiteral("select * from VEH_NORMS ORDER BY DESCRIPTION");
    default:
        return {};
    }
}

// Key words of getSingleDetails that read strParam1: the table and its key column.
struct KeyWordStatement
{
    // Compared with strCase exactly, letter case included, so GTVEHAXL and GTVEHAXL_Temp stay two
    // separate requests.
    const char *keyWord;
    // Must hold exactly one question mark, because getSingleDetails binds strParam1 and nothing
    // else.
    const char *sql;
};

// The key words are all different, so the order of the rows does not matter; with a duplicate, the
// first would win. Several statements are repeated in getters of their own (OSDLR in
// getOsDealerDetail, IMDLR in getImDealerDetail, CHKTMPRGN in chkTmpRegn), so a change to one has
// to be carried to the other.
constexpr KeyWordStatement kKeyWords[] = {
    {"OSDLR", "select * from tmp_regn_dtl where regn_no = ?"},
    {"IMDLR", "select * from import_veh where regn_no = ?"},
    {"PADD", "select * from add_hist where regn_no = ? order by from_dt"},
    {"OLDSTNO", "select * from other_stat_veh where new_regn_no = ?"},
    {"REPDTL", "select * from veh_conversion where new_regn_no = ?"},
    {"CHKTMPRGN", "select * from temp_owner where chasi_no = ?"},
    {"GTTAXDTL", "select * from rd_tax where r_reg_no = ? order by recp_dt"},
    {"GTNOCDTL", "select * from noc where regn_no = ?"},
    {"GTTRLAXL", "select * from trailer where regn_no = ?"},
    {"GTVEHAXL", "select * from axle where regn_no = ?"},
    {"GTRCSURR", "select * from rc_surr where regn_no = ?"},
    {"GTRCCANC", "select * from rc_cancel where regn_no = ?"},
    {"GTTRDCERT", "SELECT * FROM TRADE_CERT WHERE CERT_NO = ?"},
    {"GTSERIDTL", "select * from up_mast where seri = ?"},
    {"GTREREG", "select * from pvt_re_regn where regn_no = ?"},
    {"GTVIADTLS", "select * from via_master where code = ?"},
    {"GTPUCC", "select * from pucc_veh where regn_no = ?"},
    {"GTVEHOTH", "select * from comveh where regn_no = ?"},
    {"EXARMY", "select * from ex_army_veh where regn_no = ?"},
    {"BODYTYPE", "select * from bd_type where code = ?"},
    {"STATE", "select * from STATE_CD where code = ?"},
    {"SIDETRLR", "select * from side_trailer where link_regn_no = ?"},
    {"GTVEHAXL_Temp", "select * from TEMP_APROVE_AXLE where regn_no = ?"},
};

// The text of a column of the first row, or the not-found text.
QString firstRowText(const QString &sql, const QVariantList &params, const QString &column,
                     const QString &notFound)
{
    // A database error is not caught here and reaches the caller of the getter. The not-found text
    // stands for a missing row only, not for a failed read.
    const db::Recordset rs = gCnn.query(sql, params);
    if (!hasRow(rs))
        return notFound;
    return rs.text(column);
}

} // namespace

// Indexes 13 and 20 use intManuCode, as a maker code and as a vehicle class; the other indexes
// ignore it. Index 14 depends on the global gintFitnessMode instead, so the same call can give a
// different list after that mode changes.
db::Recordset clsRegistration::SelectFromMasters(int intMasType, int intManuCode) const
{
    switch (intMasType) {
    case 13:
        return Main::openRecordset(
            QStringLiteral("select model_name from models where code = ? order by model_name"),
            {intManuCode});
    case 14:
        // Modes 1 and 2 are used directly as the CLASS_TYPE to look for. Type 1 is what
        // isTransportVehicle counts as transport, so mode 1 lists the transport classes. Any other
        // mode lists every class.
        if (gintFitnessMode == 1 || gintFitnessMode == 2)
            return Main::openRecordset(
                QStringLiteral("select * from vhclass_Cd where CLASS_TYPE = ? order by cl_desc"),
                {gintFitnessMode});
        return Main::openRecordset(QStringLiteral("select * from vhclass_Cd order by cl_desc"));
    case 20:
        // Zero means no class was given, and the whole list is answered without the range test.
        if (intManuCode == 0)
            return Main::openRecordset(QStringLiteral("select * from pmt_mast order by pdesc"));
        // The class is bound twice, once for each end of the range, and both ends are inclusive.
        // For class 7 a row running from 5 to 10 or from 7 to 7 is listed, while one running from
        // 8 to 10 is not.
        return Main::openRecordset(
            QStringLiteral("select * from pmt_mast where lvh_class <= ? and uvh_class >= ? order by pdesc"),
            {intManuCode, intManuCode});
    default:
        break;
    }
    const QString sql = masterStatement(intMasType);
    // An index without a statement is answered with an empty result, so the caller sees a list
    // with no rows and the database is not asked.
    return sql.isEmpty() ? emptyResult() : Main::openRecordset(sql);
}

db::Recordset clsRegistration::getSingleDetails(const QString &strCase, int intParam1,
                                                const QString &strParam1, const QString &strParam2) const
{
    // The requests that do not fit the one-text-parameter table are settled first: DLR takes the
    // number intParam1, ALLVEH takes both texts, GTBLKVEH takes nothing and GTCANRCPT needs its
    // text turned into a date. A new request of such a shape belongs here and not in kKeyWords.
    if (strCase == QLatin1String("DLR"))
        return getOneDealerDetail(intParam1);
    if (strCase == QLatin1String("ALLVEH"))
        return getAllVehicle(strParam1, strParam2);
    if (strCase == QLatin1String("GTBLKVEH"))
        return getAllBlockVeh();
    if (strCase == QLatin1String("GTCANRCPT"))
        return Main::openRecordset(QStringLiteral("select * from account_cancel where can_dt = ?"),
                                   {RegisterSql::dateValue(strParam1)});
    // Only strParam1 is passed on; intParam1 and strParam2 have no effect on the key words of the
    // table.
    for (const KeyWordStatement &entry : kKeyWords) {
        if (strCase == QLatin1String(entry.keyWord))
            return Main::openRecordset(QString::fromLatin1(entry.sql), {strParam1});
    }
    // An unknown key word looks the same to the caller as a known one that found no record, so a
    // misspelled request shows up only as missing data.
    return emptyResult();
}

db::Recordset clsRegistration::getOneDealerDetail(int intDealerCode) const
{
    return Main::openRecordset(QStringLiteral("select * from dealer where dealer_cd = ?"), {intDealerCode});
}

db::Recordset clsRegistration::getOsDealerDetail(const QString &strRegnNo) const
{
    return Main::openRecordset(QStringLiteral("select * from tmp_regn_dtl where regn_no = ?"), {strRegnNo});
}

db::Recordset clsRegistration::getImDealerDetail(const QString &strRegnNo) const
{
    return Main::openRecordset(QStringLiteral("select * from import_veh where regn_no = ?"), {strRegnNo});
}

QString clsRegistration::getMaker(int intMaker) const
{
    // The answer is the code as code3 writes it, then a colon and the name. An unknown code gives
    // the plain text "Wrong Code", which a caller can tell from a maker only by comparing it.
    const db::Recordset rs = gCnn.query(QStringLiteral("select * from maker where m_code = ?"), {intMaker});
    if (!hasRow(rs))
        return QStringLiteral("Wrong Code");
    return code3(rs.field(QStringLiteral("M_CODE")).toLongLong()) + QStringLiteral(": ") +
           rs.text(QStringLiteral("M_NAME"));
}

db::Recordset clsRegistration::getAllPrevAddress(const QString &strRegnNo) const
{
    // No order is asked for here, unlike the PADD key word, which reads the same rows sorted by
    // from_dt. Code that needs the addresses in sequence has to use that one.
    return Main::openRecordset(QStringLiteral("select * from add_hist where regn_no = ?"), {strRegnNo});
}

db::Recordset clsRegistration::getAllPrevOwnerDetails(const QString &strRegnNo,
                                                      const QString &strRcptNo) const
{
    // An empty receipt number widens the search to all previous-owner rows of the vehicle; it is
    // not matched as a blank value.
    if (strRcptNo.isEmpty())
        return Main::openRecordset(QStringLiteral("select * from p_owner where regn_no = ?"), {strRegnNo});
    return Main::openRecordset(QStringLiteral("select * from p_owner where regn_no = ? and rcpt_no = ?"),
                               {strRegnNo, strRcptNo});
}

db::Recordset clsRegistration::getAllVehicle(const QString &strDealCd, const QString &strDate) const
{
    return Main::openRecordset(QStringLiteral("select regn_no from owner where deal_cd = ? and op_dt = ?"),
                               {strDealCd, RegisterSql::dateValue(strDate)});
}

QString clsRegistration::getVhClass(int intVhClass) const
{
    // Here the description comes first and the code last, the reverse of getMaker and
    // getOwnerCode. Code that takes the text apart must know which getter it came from.
    const db::Recordset rs = getVhClassDesc(intVhClass);
    if (!hasRow(rs))
        return QStringLiteral("XXXXXX");
    return rs.text(QStringLiteral("CL_DESC")) + QStringLiteral(": ") +
           code3(rs.field(QStringLiteral("CLASS_CD")).toLongLong());
}

QString clsRegistration::getShortDescVhClass(int intVhClass) const
{
    return firstRowText(QStringLiteral("select * from vhclass_cd where class_cd = ?"), {intVhClass},
                        QStringLiteral("CL_SMALL_DESC"), QStringLiteral("XXXXXX"));
}

db::Recordset clsRegistration::getVhClassDesc(int intVhClass) const
{
    return Main::openRecordset(QStringLiteral("select * from vhclass_cd where class_cd = ?"), {intVhClass});
}

bool clsRegistration::isTransportVehicle(int intVhClass) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("select * from vhclass_cd where class_cd = ?"), {intVhClass});
    // The row test has to come first, so that no field is read from an empty result. A class that
    // is not in the master therefore counts as non-transport.
    return hasRow(rs) && rs.field(QStringLiteral("CLASS_TYPE")).toLongLong() == 1;
}

// An empty answer means the category is accepted; any other text is the refusal to show. The
// caption only names the field at the end of the message.
QString clsRegistration::categoryRefusal(int intVhClass, const QString &strCatg, const QString &caption,
                                         bool required)
{
    // Becomes true once the class is seen to have at least one category of its own, which
    // separates "no list to choose from" from "not on the list".
    bool any = false;
    try {
        for (db::Recordset row = gCnn.query(
                 QStringLiteral("SELECT VH_CATG FROM VEHMAP_TAB WHERE VH_CLASS = ?"), {intVhClass});
             !row.eof(); row.moveNext()) {
            // The comparison is exact: neither side is trimmed and case counts, so "A " does not
            // match "A".
            if (row.text(QStringLiteral("VH_CATG")) == strCatg)
                return {};
            any = true;
        }
    } catch (const db::DbError &error) {
        // A failed read is returned as text too, so it stops the entry instead of letting an
        // unchecked category through.
        return error.description();
    }
    // Reached when nothing matched. A class with no categories accepts whatever was entered,
    // except a blank when required is set. With categories A and B on the list, both C and a blank
    // are refused even when required is false.
    if (!any && !(required && strCatg.trimmed().isEmpty()))
        return {};
    // The screen offers only the class's categories: one it cannot show is one not chosen.
    return QStringLiteral("Following Error Occurred.\n\nTHESE FIELDS SHOULD NOT BE EMPTY\n\n - ") + caption;
}

int clsRegistration::classAfter(int intEnteredClass, const QString &strRegNo)
{
    // A positive entered class wins without a look at the register. Zero or less means none was
    // entered, and the class stored for the vehicle is used.
    if (intEnteredClass > 0)
        return intEnteredClass;
    const db::Recordset owner =
        gCnn.query(QStringLiteral("SELECT VH_CLASS FROM OWNER WHERE REGN_NO = ?"), {strRegNo});
    // Zero is the answer when the vehicle has no OWNER row, so callers have to be ready for a
    // class that is not a real code.
    return hasRow(owner) ? owner.field(QStringLiteral("VH_CLASS")).toInt() : 0;
}

QString clsRegistration::categoryRefusal(const OwnerDetails &d)
{
    // The class is read from position 13 of strOwnerDtl and the category from position 49, so
    // whoever fills that list must keep its order. Since required is false, a blank category
    // passes for a class that has none mapped.
    return categoryRefusal(int(rt::val(d.strOwnerDtl.value(13))), d.strOwnerDtl.value(49),
                           QStringLiteral("Vehicle Category"), false);
}

QString clsRegistration::getOwnerCode(int intCode) const
{
    const db::Recordset rs = gCnn.query(QStringLiteral("select * from owcode where code = ?"), {intCode});
    if (!hasRow(rs))
        return QStringLiteral("Wrong Code");
    // CODE is shown as the column's own text, not through code3 as the maker and class codes are.
    return rs.text(QStringLiteral("CODE")) + QStringLiteral(": ") + rs.text(QStringLiteral("ODESC"));
}

QString clsRegistration::getRegnType(const QString &strRegCode) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("select * from regn_type where code = ?"), {strRegCode});
    if (!hasRow(rs))
        return QStringLiteral("Wrong Code");
    return rs.text(QStringLiteral("CODE")) + QStringLiteral(": ") + rs.text(QStringLiteral("REGDESC"));
}

db::Recordset clsRegistration::getOwnerDetail(const QString &strRegNo) const
{
    // The statement is built only for these three kinds of database. On any other the caller gets
    // an empty result, as if the vehicle were not found.
    const int kind = gCnn.kind();
    if (kind != db::KindSqlServer && kind != db::KindOracle && kind != db::KindSqlite)
        return emptyResult();
    const db::SqlDialect &d = gCnn.dialect();
    // Builds one "code: text" column: code 2 with the text PETROL reads "2: PETROL". The cast
    // makes the code a text before it is joined, and the dialect supplies the joining and alias
    // syntax of the connected database.
    auto joined = [&d](const QString &code, const QString &text, const QString &alias) {
        return d.alias(
            d.concat({QStringLiteral("CAST(%1 AS VARCHAR(10))").arg(code), QStringLiteral("': '"), text}),
            alias);
    };
    // The markers %1 to %5 are filled in the order of the arguments below, so a new joined column
    // needs both a marker and an argument in the matching place. All the masters are inner-joined:
    // an owner whose fuel, dealer, owner or registration type code is missing from its master
    // gives no row at all.
    const QString sql =
        QStringLiteral(
            "SELECT o.O_NAME, o.REGN_NO, o.REGN_DT, o.SALE_AMT, o.SEAT_CAP, o.STAND_CAP, o.UNLD_WT, "
            "o.LD_WT, o.HYPO_CD, o.VH_CLASS, o.TAX_OPT, o.CHASI_NO, %1, o.PVT_COM, o.FIT_DT, %2, %3, %4, "
            "%5, o.BODY_TP, o.COLOR, o.ENG_NO, o.NO_CYL, o.HP, o.MANU_YR, o.MANU_MON "
            "FROM OWNER o, VHCLASS_CD v, FUEL f, DEALER d, OWCODE w, REGN_TYPE r "
            "WHERE o.VH_CLASS = v.CLASS_CD AND o.FUEL = f.CODE AND o.DEALER_CD = d.DEALER_CD "
            "AND o.OWNER_CD = w.CODE AND o.REGN_TYPE = r.CODE AND o.REGN_NO = ? AND o.ADD1 IS NULL")
            .arg(
                joined(QStringLiteral("o.VH_CLASS"), QStringLiteral("v.CL_DESC"),
                       QStringLiteral("ClassDesc")),
                joined(QStringLiteral("o.FUEL"), QStringLiteral("f.DESCP"), QStringLiteral("FuelDesc")),
                joined(QStringLiteral("o.OWNER_CD"), QStringLiteral("w.ODESC"), QStringLiteral("ownercd")),
                joined(QStringLiteral("o.DEALER_CD"), QStringLiteral("d.DEALER"), QStringLiteral("dealercd")),
                joined(QStringLiteral("o.REGN_TYPE"), QStringLiteral("r.REGDESC"),
                       QStringLiteral("regNoDesc")));
    return Main::openRecordset(sql, {strRegNo});
}

db::Recordset clsRegistration::getBodyTypeRecord(int intVhClass) const
{
    // Lists the body types mapped to the class in BD_TYPE_MAP, the table UpdateVchAllRegFee
    // refills. A class without mapped rows gives an empty list, not the full master.
    return Main::openRecordset(
        QStringLiteral("SELECT BD_TYPE.* FROM BD_TYPE, BD_TYPE_MAP WHERE BD_TYPE_MAP.VH_CLASS = ? "
                       "AND BD_TYPE_MAP.BD_CODE = BD_TYPE.CODE ORDER BY BD_TYPE.BDESC"),
        {intVhClass});
}

QString clsRegistration::getBdType(const QString &strBdType) const
{
    return firstRowText(QStringLiteral("select * from bd_type where code = ?"), {strBdType},
                        QStringLiteral("BDESC"), QStringLiteral("Wrong Code"));
}

QString clsRegistration::getShortDescBdType(const QString &strBdType) const
{
    return firstRowText(QStringLiteral("select * from bd_type where code = ?"), {strBdType},
                        QStringLiteral("BODY_SMALL_DESC"), QStringLiteral("XXXXXX"));
}

QString clsRegistration::getFuel(int intFuel) const
{
    return firstRowText(QStringLiteral("select * from fuel where code = ?"), {intFuel},
                        QStringLiteral("DESCP"), QStringLiteral("Wrong Code"));
}

QString clsRegistration::getShortDescFuel(int intFuel) const
{
    // An unknown fuel gives "Wrong Code" here, while the short texts of class and body type fall
    // back to "XXXXXX".
    return firstRowText(QStringLiteral("select * from fuel where code = ?"), {intFuel},
                        QStringLiteral("FUEL_SMALL_DESC"), QStringLiteral("Wrong Code"));
}

QString clsRegistration::getShortDescPurpose(int intPurCd) const
{
    // An unknown purpose gives an empty string, not a marker text, so it prints as a blank.
    return firstRowText(QStringLiteral("SELECT * FROM TRANSACTION_MAST WHERE PUR_CD = ?"), {intPurCd},
                        QStringLiteral("SHORT_DESC"), QString());
}

db::Recordset clsRegistration::chkTmpRegn(const QString &strChasiNo) const
{
    // Hands back the rows themselves, not a yes or no; the caller has to test whether there is
    // one.
    return Main::openRecordset(QStringLiteral("select * from temp_owner where chasi_no = ?"), {strChasiNo});
}

db::Recordset clsRegistration::getModelDetails(int intModel, const QString &strModelName) const
{
    // The values are bound in the order of the question marks, name before code, which is the
    // reverse of the method's own parameters.
    return Main::openRecordset(QStringLiteral("select * from Models where Model_Name = ? AND CODE = ?"),
                               {strModelName, intModel});
}

db::Recordset clsRegistration::getQualifications() const
{
    return Main::openRecordset(QStringLiteral("select * from qual_mast"));
}

db::Recordset clsRegistration::getOwnerCatgegories() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM owcatg"));
}

// Replaces the whole set of categories and body types of one class with the two lists given. The
// five unnamed numbers are ignored. The answer is "success" or the text of the database error, so
// callers must compare it with that word.
QString clsRegistration::UpdateVchAllRegFee(int intVchClass, const QStringList &colVchCatg,
                                            const QStringList &colBodyType, int, int, int, int, int) const
{
    try {
        // Opened before the checks, so that they, both deletes and all the inserts belong to one
        // unit of work.
        db::Transaction transaction(gCnn);
        WriterGuard::requireRight({QStringLiteral("mnuTaxSlabParm")});
        // All texts of both lists are checked before the first delete, so a bad entry stops the
        // work while the old rows are still untouched.
        for (const QString &category : colVchCatg)
            WriterGuard::requireTexts(QStringLiteral("VEHMAP_TAB"), {{QStringLiteral("VH_CATG"), category,
                                                                      QStringLiteral("category"), true}});
        for (const QString &bodyType : colBodyType)
            WriterGuard::requireTexts(QStringLiteral("BD_TYPE_MAP"), {{QStringLiteral("BD_CODE"), bodyType,
                                                                       QStringLiteral("body type"), true}});
        // The class, its categories and body types are codes their masters
        // hold: lists filled before an administrator renumbered one name a
        // code that no longer exists.
        gCnn.execute(QStringLiteral("DELETE FROM VEHMAP_TAB WHERE VH_CLASS = ?"), {intVchClass});
        // An empty list is allowed and leaves the class with no categories, after which
        // categoryRefusal no longer holds an entry to a list.
        for (const QString &category : colVchCatg)
            ColumnValues()
                .add(QStringLiteral("VH_CLASS"), intVchClass)
                .add(QStringLiteral("VH_CATG"), category)
                .insertInto(QStringLiteral("VEHMAP_TAB"), MasterTables::requireRowCodes);
        gCnn.execute(QStringLiteral("DELETE FROM BD_TYPE_MAP WHERE VH_CLASS = ?"), {intVchClass});
        // These rows also carry the state and office codes from the globals, which must be set
        // before this is called; the category rows above have no such columns filled.
        for (const QString &bodyType : colBodyType)
            ColumnValues()
                .add(QStringLiteral("STATE_CD"), gstrStateCd)
                .add(QStringLiteral("RTO_CD"), gintRtoCd)
                .add(QStringLiteral("VH_CLASS"), intVchClass)
                .add(QStringLiteral("BD_CODE"), bodyType)
                .insertInto(QStringLiteral("BD_TYPE_MAP"), MasterTables::requireRowCodes);
        // Reached only when every delete and insert has gone through, so a class is not committed
        // with its old rows gone and only part of the new ones written.
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
