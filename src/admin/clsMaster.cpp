/*
 * Reads and writes the master tables behind the administration screens: the tables catalogued in
 * MASTTAB_NAMES, makers and models, the registration, permit and fitness fees, the class map of
 * the fitness categories, the number series and the dealers. Reads hand back a recordset, while a
 * save answers with a text that is either a success word or the reason nothing was saved. A save
 * opens a transaction on gCnn, asks for the user's menu right, checks its values, writes, and
 * commits as its last step, so an early return never reaches the commit. Table and column names
 * supplied by a caller enter a statement only after they were matched against the database's own,
 * and values are bound as parameters.
 */
#include "admin/clsMaster.h"
#include "admin/MasterCodes.h"

#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/ValidationTag.h"
#include "common/WriterGuard.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/runtime/Numbers.h"
#include "register/vehicle/NumberHolders.h"

#include <QRegularExpression>
#include <tuple>
#include <utility>

namespace {

// A name that can only be a plain identifier: the catalogue's names are data,
// so they are checked before they stand in a statement.
bool isPlainName(const QString &name)
{
    // Letters, digits and underscores, with no digit in front: "FUEL_2" passes, while an empty
    // name, "2FUEL" and "A.B" do not. The pattern is static, so it is built on the first call and
    // reused for the later ones.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// An empty text turns into a null QVariant, so an axle without a tyre is stored as having no value
// rather than as an empty string.
QVariant textOrNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// A model's name and texts fit their columns; its measures and sale amount
// are real quantities, none below zero.
void requireModelValues(const ModelValues &v)
{
    // The closing true marks the text that must be given. Only the model's name has it, so the
    // body type and the tyres may stay empty and are held to their columns' sizes alone.
    WriterGuard::requireTexts(
        QStringLiteral("MODELS"),
        {{QStringLiteral("MODEL_NAME"), v.strModel, QStringLiteral("model's name"), true},
         {QStringLiteral("BODY_TP"), v.strBodyTp, QStringLiteral("body type")},
         {QStringLiteral("FAXLE"), v.strFTyre, QStringLiteral("front axle's tyre")},
         {QStringLiteral("RAXLE"), v.strRTyre, QStringLiteral("rear axle's tyre")},
         {QStringLiteral("TAXLE"), v.strTTyre, QStringLiteral("tandem axle's tyre")},
         {QStringLiteral("OAXLE"), v.strOTyre, QStringLiteral("other axle's tyre")}});
    WriterGuard::requireAmount(v.dblSaleAmt, QStringLiteral("The sale amount of the model"),
                               money::kModelSaleAmount);
    // The whole-number fields are widened to double so that one loop can check every measure. Each
    // label completes the message, as in "The wheel base of the model". The field dblOldSaleAmt
    // carries the floor area, which is why it stands here as a quantity and not beside the sale
    // amount.
    const std::pair<double, const char *> measures[] = {{v.intSeat, "seating capacity"},
                                                        {v.intStand, "standing capacity"},
                                                        {v.dblLdWt, "laden weight"},
                                                        {v.dblUlWt, "unladen weight"},
                                                        {v.intNoCyl, "number of cylinders"},
                                                        {v.dblHrsePower, "horse power"},
                                                        {v.dblWheelBase, "wheel base"},
                                                        {v.dblCubicCap, "cubic capacity"},
                                                        {v.dblHeight, "height"},
                                                        {v.dblWidht, "width"},
                                                        {v.dblLength, "length"},
                                                        {v.dblFWt, "front axle's weight"},
                                                        {v.dblRwt, "rear axle's weight"},
                                                        {v.dblOwt, "other axle's weight"},
                                                        {v.dblTwt, "tandem axle's weight"},
                                                        {v.dblOldSaleAmt, "floor area"}};
    for (const auto &[value, what] : measures)
        WriterGuard::requireQuantity(value, QStringLiteral("The %1 of the model").arg(QLatin1String(what)));
}

} // namespace

namespace admin {

// The guard answers with a refusal text, and an empty one means that the right is held. The
// writers below ask this inside their transaction and before they look at any value.
bool userMayUse(const QString &menuItem)
{
    return WriterGuard::rightRefusal({menuItem}).isEmpty();
}

QString notAllowedText()
{
    return QStringLiteral("You are not allowed to change this master.");
}

} // namespace admin

// The gate for every table name a caller hands in: selAllFrom2 and update2 go on only with a name
// found in this list. A catalogue entry that is not a plain identifier, or that names no table of
// the database, is left out.
QStringList clsMaster::listedTables()
{
    QStringList tables;
    const db::Recordset rs = gCnn.query(QStringLiteral("SELECT TABNAME FROM MASTTAB_NAMES ORDER BY TABNAME"));
    // The recordset is copied because the loop has to move its cursor and rs is const.
    for (db::Recordset row = rs; !row.eof(); row.moveNext()) {
        // Names are brought to one form, so "maker" and " MAKER" in the catalogue give a single
        // entry. The callers trim and capitalise their own name in the same way before they look
        // it up, since the lookup itself tells letter cases apart.
        const QString name = row.text(QStringLiteral("TABNAME")).trimmed().toUpper();
        if (!tables.contains(name) && isCatalogueTable(gCnn, name))
            tables.append(name);
    }
    return tables;
}

// The order of the two tests matters: a name that is no plain identifier is turned down before the
// database is asked about it.
bool clsMaster::isCatalogueTable(db::Connection &connection, const QString &name)
{
    return isPlainName(name) && connection.tableExists(name);
}

QStringList clsMaster::tableColumns(const QString &table)
{
    // The name stands in the statement only once the database has named it as one of its tables.
    if (!isCatalogueTable(gCnn, table))
        return {};
    // The condition is never true, so no row is fetched, yet the result still describes the
    // table's columns. That makes this a cheap way to learn their names in the database's own
    // spelling.
    return gCnn.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table)).fieldNames();
}

// The names come straight from the catalogue, without the checks of listedTables. A table offered
// here can therefore still be turned down by selAllFrom2 or update2, which look it up again.
db::Recordset clsMaster::getALLTabNames2() const
{
    return Main::openRecordset(
        QStringLiteral("select * from masttab_names where numofrows = 2 order by tabname"));
}

db::Recordset clsMaster::selAllFrom2(const QString &strTabName) const
{
    const QString table = strTabName.trimmed().toUpper();
    // A name outside the catalogue gets a default-constructed recordset and no statement is built
    // from it. Past this point the name equals an entry of listedTables, which is what allows it
    // to be put into the SQL text below.
    if (!listedTables().contains(table))
        return {};
    return Main::openRecordset(QStringLiteral("select * from %1").arg(table));
}

// Inserts, deletes or updates one row of a catalogued table through two of its columns. With
// blnInsert the new values are the row to add; with blnDelete the new values, not the old ones,
// name the row to remove; with neither flag the old values find the row and the new ones replace
// them. The answer is "inserted", "deleted" or "updated" when the write was committed, "exists"
// when the very same row is already there, and otherwise a refusal or the database's text.
QString clsMaster::update2(const QString &strTabName, const QString &strField1, const QString &strField2,
                           const QVariant &strNewValue1, bool blnInsert, const QVariant &strNewValue2,
                           const QVariant &strOldvalue1, const QVariant &strOldvalue2, bool blnDelete) const
{
    const QString table = strTabName.trimmed().toUpper();
    if (!listedTables().contains(table))
        return QStringLiteral("The table %1 is not a master table.").arg(strTabName);
    const QStringList columns = tableColumns(table);
    // Finds a caller's column name among the table's real ones, ignoring outer blanks and letter
    // case, and returns the database's spelling. The caller's own text thus never enters a
    // statement; an unknown name gives an empty string, which the test below refuses.
    const auto column = [&columns](const QString &name) {
        for (const QString &known : columns)
            if (known.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return known;
        return QString();
    };
    const QString field1 = column(strField1);
    const QString field2 = column(strField2);
    if (field1.isEmpty() || field2.isEmpty())
        return QStringLiteral("The table %1 has no such columns.").arg(table);
    try {
        db::Transaction transaction(gCnn);
        if (!admin::userMayUse(QStringLiteral("mnuMastTab")))
            return admin::notAllowedText();
        // The new row's texts fit their columns, and its code is given.
        if (blnInsert || !blnDelete)
            WriterGuard::requireTexts(table, {{field1, strNewValue1.toString(), field1.toLower(), true},
                                              {field2, strNewValue2.toString(), field2.toLower()}});
        // The code of a row (its first field unless the table's code column is
        // the second) is not renumbered or deleted while rows use it, nor
        // given to a second row.
        const QString code = MasterCodes::codeColumn(table);
        // Tells which of the two values is the code. For a table whose code column is CODE and
        // fields passed as ("DESCR", "CODE"), the code column equals field2, so codeFirst is false
        // and the second value of each pair is the code. A table with no known code column counts
        // its first field as the code.
        const bool codeFirst = code.isEmpty() || code.compare(field2, Qt::CaseInsensitive) != 0;
        const QVariant &newCode = codeFirst ? strNewValue1 : strNewValue2;
        const QVariant &oldCode = codeFirst ? strOldvalue1 : strOldvalue2;
        // An insert has no stored code to protect, so it skips this check. A delete hands over
        // newCode, because its row arrives in the new values, together with a null replacement; an
        // update hands over the old code and the one that is to take its place.
        if (!blnInsert)
            if (const QString refusal = blnDelete
                                            ? MasterCodes::changeRefusal(gCnn, table, newCode, QVariant())
                                            : MasterCodes::changeRefusal(gCnn, table, oldCode, newCode);
                !refusal.isEmpty())
                return refusal;
        // Nor does a row take the name another row goes by.
        if (const QString name = MasterCodes::nameColumn(table); !blnDelete && !name.isEmpty()) {
            // The name is whichever value is not the code. The comparison below then makes sure
            // that this column really is the one the table keeps its names in; if it is not, the
            // name rules do not apply.
            const QVariant &newName = codeFirst ? strNewValue2 : strNewValue1;
            const QString namedField = codeFirst ? field2 : field1;
            if (namedField.compare(name, Qt::CaseInsensitive) == 0) {
                // A name given or changed is held to a master's rule.
                const QVariant &oldName = codeFirst ? strOldvalue2 : strOldvalue1;
                // The rule looks only at a name that is new or differs from the old one, so an
                // update that changes just the code is not held up by a name stored earlier.
                if (blnInsert || newName.toString() != oldName.toString())
                    if (const QString refusal = masterNameRefusal(
                            QStringLiteral("The name of %1 code %2").arg(table, newCode.toString()),
                            newName.toString());
                        !refusal.isEmpty())
                        return refusal;
                // The row's own code goes along with the name. For an update that is the old code,
                // since the stored row still carries it at this moment.
                if (const QString refusal = MasterCodes::nameRefusal(
                        gCnn, table, blnInsert ? newCode : oldCode, newName.toString());
                    !refusal.isEmpty())
                    return refusal;
            }
        }
        if (blnInsert) {
            // The exact pair is looked for before the code alone. If the order were turned round,
            // a repeated row would be met by the duplicate-code refusal first, and the caller
            // would not receive the distinct answer "exists".
            const db::Recordset rs = gCnn.query(
                QStringLiteral("select * from %1 where %2 = ? and %3 = ?").arg(table, field1, field2),
                {strNewValue1, strNewValue2});
            if (!rs.eof())
                return QStringLiteral("exists");
            if (const QString refusal =
                    MasterCodes::duplicateRefusal(gCnn, table, codeFirst ? field1 : field2, newCode);
                !refusal.isEmpty())
                return refusal;
            gCnn.execute(QStringLiteral("insert into %1 (%2, %3) values (?, ?)").arg(table, field1, field2),
                         {strNewValue1, strNewValue2});
            transaction.commit();
            return QStringLiteral("inserted");
        }
        if (blnDelete) {
            // Both columns have to match, so a delete is aimed at the pair the caller showed and
            // not at every row sharing one of the values.
            gCnn.execute(QStringLiteral("delete from %1 where %2 = ? and %3 = ?").arg(table, field1, field2),
                         {strNewValue1, strNewValue2});
            transaction.commit();
            return QStringLiteral("deleted");
        }
        // The column names are used twice in the text, but the values are bound by position: the
        // two new ones for SET, then the two old ones for WHERE. If the row was changed in the
        // meantime the old pair matches nothing, and the call returns ahead of the commit.
        const qint64 changed = gCnn.execute(
            QStringLiteral("update %1 set %2 = ?, %3 = ? where %2 = ? and %3 = ?").arg(table, field1, field2),
            {strNewValue1, strNewValue2, strOldvalue1, strOldvalue2});
        if (changed < 1)
            return QStringLiteral("No such row in %1.").arg(table);
        transaction.commit();
        return QStringLiteral("updated");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsMaster::getModelDetails(int intMaker, const QString &strModel) const
{
    return Main::openRecordset(QStringLiteral("select * from models where code = ? and model_name = ?"),
                               {intMaker, strModel});
}

namespace {

// A name as two names are compared: its words, one blank between, in capitals.
QString nameKey(const QString &name)
{
    // For example "  blue   Star " and "Blue star" both become "BLUE STAR". Tabs and line breaks
    // count as blanks too, because simplified() treats all whitespace alike.
    return name.simplified().toUpper();
}

} // namespace

bool clsMaster::chkMaker(const QString &strMaker) const
{
    return !sameMaker(strMaker).isEmpty();
}

// Walks through the makers and compares in the program rather than in SQL, because nameKey also
// evens out the blanks inside a name. The first match is returned in the form "NAME (code 101)",
// ready for a message, and an empty string means the name is free. Both chkMaker and the insert in
// updateMaker rest on this.
QString clsMaster::sameMaker(const QString &strMaker) const
{
    const QString key = nameKey(strMaker);
    for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT M_CODE, M_NAME FROM MAKER")); !rs.eof();
         rs.moveNext())
        if (nameKey(rs.text(QStringLiteral("M_NAME"))) == key)
            return QStringLiteral("%1 (code %2)")
                .arg(rs.text(QStringLiteral("M_NAME")).trimmed(), rs.text(QStringLiteral("M_CODE")));
    return {};
}

// Looks only among the models of the given maker, so two makers may each have a model of the same
// name. The answer is the stored spelling, which lets the message show what the typed name
// collided with.
QString clsMaster::sameModel(int intMaker, const QString &strModel) const
{
    const QString key = nameKey(strModel);
    for (db::Recordset rs =
             gCnn.query(QStringLiteral("SELECT MODEL_NAME FROM MODELS WHERE CODE = ?"), {intMaker});
         !rs.eof(); rs.moveNext())
        if (nameKey(rs.text(QStringLiteral("MODEL_NAME"))) == key)
            return rs.text(QStringLiteral("MODEL_NAME")).trimmed();
    return {};
}

// Finds a dealer other than intOwnCode who holds the registration number. Passing the dealer's own
// code keeps his record from colliding with itself when it is saved again; saveDealer passes -1
// for a dealer who has no record yet.
QString clsMaster::dealerWithRegNo(const QString &strRegNo, int intOwnCode) const
{
    const QString regNo = strRegNo.trimmed().toUpper();
    // An empty number belongs to nobody, so several dealers may be stored without one.
    if (regNo.isEmpty())
        return {};
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT DEALER_CD, DEALER FROM DEALER WHERE UPPER(TRIM(DEALER_REGNO)) = ? AND "
                       "DEALER_CD <> ? ORDER BY DEALER_CD"),
        {regNo, intOwnCode});
    if (rs.eof())
        return {};
    return QStringLiteral("%1 (code %2)")
        .arg(rs.text(QStringLiteral("DEALER")).trimmed(), rs.text(QStringLiteral("DEALER_CD")));
}

// The empty ModelValues is never read: with blnNewMaker set, updateMaker returns before it reaches
// the model's checks.
QString clsMaster::addMaker(const QString &strNewMaker) const
{
    return updateMaker(ModelValues{}, false, true, strNewMaker);
}

// Does one of three jobs. With blnNewMaker it adds a maker and returns, whatever blnUpdate says;
// otherwise blnUpdate decides between modifying the model named by maker code and model name and
// adding it. Only the last two use v.
QString clsMaster::updateMaker(const ModelValues &v, bool blnUpdate, bool blnNewMaker,
                               const QString &strNewMaker) const
{
    try {
        // The code is read and written in one transaction, so two workstations
        // adding a maker at once never take the same code.
        db::Transaction transaction(gCnn);
        if (!admin::userMayUse(QStringLiteral("mnuManModels")))
            return admin::notAllowedText();
        if (blnNewMaker) {
            // The name is trimmed once here, so the checks, the comparison and the stored value
            // all see the same text.
            const QString name = strNewMaker.trimmed();
            WriterGuard::requireTexts(QStringLiteral("MAKER"), {{QStringLiteral("M_NAME"), name,
                                                                 QStringLiteral("maker's name"), true}});
            if (const QString refusal = masterNameRefusal(QStringLiteral("The maker's name"), name);
                !refusal.isEmpty())
                return refusal;
            // One maker under one name, whatever its blanks and letter case.
            if (const QString same = sameMaker(name); !same.isEmpty())
                return QStringLiteral(
                           "The maker %1 exists already: \"%2\" is the same name. Nothing was saved.")
                    .arg(same, strNewMaker);
            const db::Recordset rs = gCnn.query(QStringLiteral("select max(M_code) MaxCode from maker"));
            // max() over an empty table still yields one row, holding null, hence the null test
            // beside eof(). The first maker gets 100; with 104 as the highest code the next one
            // gets 105. Gaps lower down are not filled.
            const qint64 code = (rs.eof() || rs.field(QStringLiteral("MaxCode")).isNull())
                                    ? 100
                                    : rs.field(QStringLiteral("MaxCode")).toLongLong() + 1;
            gCnn.execute(
                QStringLiteral("INSERT INTO MAKER (STATE_CD, RTO_CD, M_CODE, M_NAME) VALUES (?, ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, code, name});
            transaction.commit();
            return QStringLiteral("success");
        }
        requireModelValues(v);
        // The fuel and body type a model names are codes their masters hold
        // (its maker is looked for below).
        MasterTables::requireCode(QStringLiteral("MODELS"), QStringLiteral("FUEL"), v.intFuel);
        MasterTables::requireCode(QStringLiteral("MODELS"), QStringLiteral("BODY_TP"), v.strBodyTp);
        // One typed date for both the insert and the update.
        const QDate opDate = Main::serverDate();
        // The values stand in exactly the order of the names in columns below, 25 of each, and are
        // bound by position. A field added, removed or moved in one list must be changed the same
        // way in the other, or values land in the wrong columns. Note that the tandem axle's
        // weight comes before the other axle's in both.
        const QVariantList technical{v.intSeat,
                                     v.intStand,
                                     v.dblLdWt,
                                     v.dblUlWt,
                                     v.dblSaleAmt,
                                     v.intNoCyl,
                                     v.intFuel,
                                     v.strBodyTp,
                                     v.dblHrsePower,
                                     rt::numberText(v.dblWheelBase),
                                     rt::numberText(v.dblCubicCap),
                                     v.dblLength,
                                     v.dblWidht,
                                     v.dblHeight,
                                     textOrNull(v.strFTyre),
                                     textOrNull(v.strRTyre),
                                     textOrNull(v.strTTyre),
                                     textOrNull(v.strOTyre),
                                     v.dblFWt,
                                     v.dblRwt,
                                     v.dblTwt,
                                     v.dblOwt,
                                     v.dblOldSaleAmt,
                                     gstrUserId,
                                     opDate};
        // The floor area is kept with the rest: the screen asks for it and
        // shows it back when the model is chosen again.
        static const QString columns = QStringLiteral(
            "SEAT_CAP, STAND_CAP, LD_WT, UL_WT, SALE_AMT, NO_CYL, FUEL, BODY_TP, HP, WHEELBASE, CUBIC_CAP, "
            "LENGTH, WIDTH, HEIGHT, FAXLE, RAXLE, TAXLE, OAXLE, FAX_WT, RAX_WT, TAX_WT, OAX_WT, FLOOR_AREA, "
            "DEAL_CD, OP_DT");
        if (blnUpdate) {
            // Turns the column list into assignments: "LENGTH, WIDTH" becomes "LENGTH = ?, WIDTH".
            // The last name has no comma after it, so its " = ?" is supplied by the statement text
            // that follows %1.
            QString assignments = columns;
            assignments.replace(QStringLiteral(","), QStringLiteral(" = ?,"));
            QVariantList params = technical;
            // Maker and model name go last because their placeholders stand in the WHERE clause,
            // after all the assignments. They identify the row and are not among the assigned
            // columns, so an update cannot rename a model.
            params << v.intMaker << v.strModel;
            const qint64 changed = gCnn.execute(
                QStringLiteral("UPDATE MODELS SET %1 = ? WHERE CODE = ? AND MODEL_NAME = ?").arg(assignments),
                params);
            // An update that matches no model has changed nothing and must not pass for done.
            if (changed < 1)
                return QStringLiteral("No model %1 of maker %2 to modify.").arg(v.strModel).arg(v.intMaker);
        } else {
            // A model of no maker is never shown by any registration.
            if (gCnn.query(QStringLiteral("SELECT M_CODE FROM MAKER WHERE M_CODE = ?"), {v.intMaker}).eof())
                return QStringLiteral("No maker with the code %1 to add a model to.").arg(v.intMaker);
            // Only an added model has its name checked, since an update leaves the stored name as
            // it is.
            if (const QString refusal =
                    masterNameRefusal(QStringLiteral("The model's name"), v.strModel.trimmed());
                !refusal.isEmpty())
                return refusal;
            // One model of a maker under one name, whatever its blanks and letter case.
            if (const QString same = sameModel(v.intMaker, v.strModel); !same.isEmpty())
                return QStringLiteral("The model %1 of maker %2 exists already: \"%3\" is the same name. "
                                      "Nothing was saved.")
                    .arg(same)
                    .arg(v.intMaker)
                    .arg(v.strModel);
            // Four identifying values go in front of the technical ones, matching the column order
            // of the INSERT. The row of question marks is made from the size of this list, 4 + 25
            // = 29, so it follows when a column is added to both lists.
            QVariantList params{gstrStateCd, gintRtoCd, v.intMaker, v.strModel.trimmed()};
            params += technical;
            gCnn.execute(
                QStringLiteral("INSERT INTO MODELS (STATE_CD, RTO_CD, CODE, MODEL_NAME, %1) VALUES (%2)")
                    .arg(columns, QStringList(params.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                params);
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// blnAllFitFee takes precedence and returns every category, whatever blnPassenger says. Otherwise
// the flag picks one of two fixed groups of three categories, the same groups updateFitMapTab
// writes to.
db::Recordset clsMaster::FitPassgFee(bool blnPassenger, bool blnAllFitFee) const
{
    if (blnAllFitFee)
        return Main::openRecordset(QStringLiteral("SELECT * FROM FITFEE_MAST ORDER BY CATG"));
    if (blnPassenger)
        return Main::openRecordset(
            QStringLiteral("SELECT * FROM FITFEE_MAST WHERE CATG IN ('LMV', 'MMV', 'HMV')"));
    return Main::openRecordset(
        QStringLiteral("SELECT * FROM FITFEE_MAST WHERE CATG IN ('LGV', 'MGV', 'HGV')"));
}

namespace {

// The fee and fitness-category masters belong to the parameters of the tax
// and fee administration: their writers ask for that right.
const QString kFeeMasterMenu = QStringLiteral("mnuTaxSlabParm");

// Runs one fee update and answers "success", a refusal when no row matched
// (nothing was changed, so it must not pass for done), or the database's text.
QString updateFeeRows(const QString &sql, const QVariantList &params, const QString &nothingText,
                      const QList<std::tuple<double, QString, MoneyColumn>> &amounts)
{
    // The callers build the statement and its parameters, and this adds the right, the amount
    // checks and the transaction around them. Amounts are checked before the statement runs, each
    // against the money column named beside it, and each comes with the wording for its own
    // refusal.
    try {
        db::Transaction transaction(gCnn);
        if (!admin::userMayUse(kFeeMasterMenu))
            return admin::notAllowedText();
        for (const auto &[amount, what, column] : amounts)
            WriterGuard::requireAmount(amount, what, column);
        // The count covers all rows the condition matched, so one call may change several fees at
        // once. Fewer than one returns the caller's text without a commit.
        if (gCnn.execute(sql, params) < 1)
            return nothingText;
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

} // namespace

// With blnAllVhCLass set, the rows returned are those tied to no vehicle class (A_VHCD is null),
// not the rows of every class, and intVhClass is ignored. Without it, only the rows of that one
// class are returned.
db::Recordset clsMaster::getAllRegFees(int intVhClass, bool blnAllVhCLass) const
{
    if (blnAllVhCLass)
        return gCnn.query(QStringLiteral(
            "SELECT A_CODE, A_DESC, A_FEES, A_VHCD FROM ACTION WHERE A_VHCD IS NULL AND A_CODE IS NOT NULL"));
    return gCnn.query(QStringLiteral("SELECT A_CODE, A_DESC, A_FEES, A_VHCD FROM ACTION "
                                     "WHERE A_CODE IS NOT NULL AND A_VHCD = ?"),
                      {intVhClass});
}

QString clsMaster::updateRegFeeMast(int intFee, int intCode, int intVhClass) const
{
    const QString nothing = QStringLiteral("No fee of purpose %1 to update.").arg(intCode);
    const QList<std::tuple<double, QString, MoneyColumn>> fee{
        {intFee, QStringLiteral("The fee of purpose %1").arg(intCode), money::kFeeMaster}};
    // Class 0 drops the class from the condition, so the fee is written to each row of the
    // purpose, whether or not the row is tied to a class. Any other value limits the change to the
    // row or rows of that class.
    if (intVhClass == 0)
        return updateFeeRows(QStringLiteral("UPDATE ACTION SET A_FEES = ? WHERE A_CODE = ?"),
                             {intFee, intCode}, nothing, fee);
    return updateFeeRows(QStringLiteral("UPDATE ACTION SET A_FEES = ? WHERE A_CODE = ? AND A_VHCD = ?"),
                         {intFee, intCode, intVhClass}, nothing, fee);
}

// An empty category asks for the classes not yet mapped to any category, limited to codes above
// 50; a given one asks for the classes mapped to it. The first column is called CLASS_CD in one
// answer and VH_CLASS in the other, which matters to a caller that reads it by name.
db::Recordset clsMaster::getAllFitCatg(const QString &strCatg) const
{
    if (strCatg.isEmpty())
        return gCnn.query(QStringLiteral("SELECT CLASS_CD, CL_DESC FROM VHCLASS_CD WHERE CLASS_CD NOT IN "
                                         "(SELECT VH_CLASS FROM VEHMAP_TAB) AND CLASS_CD > 50"));
    return gCnn.query(
        QStringLiteral("SELECT VEHMAP_TAB.VH_CLASS, VHCLASS_CD.CL_DESC FROM VEHMAP_TAB, VHCLASS_CD "
                       "WHERE VH_CATG = ? AND VEHMAP_TAB.VH_CLASS = VHCLASS_CD.CLASS_CD"),
        {strCatg});
}

db::Recordset clsMaster::getPermitFeeMast(int intPmtType, int intPmtcatg) const
{
    const db::SqlDialect &d = gCnn.dialect();
    // Joins the action's code and description into one column, so code 5 described as "New" reads
    // "5: New". The dialect object writes the concatenation and the alias because their syntax
    // differs between databases. The result is again called PACTION, although it holds more than
    // the bare code.
    const QString action = d.alias(d.concat({QStringLiteral("PMTFEE_MAST.PACTION"), QStringLiteral("': '"),
                                             QStringLiteral("PACTION.PDESC")}),
                                   QStringLiteral("PACTION"));
    QVariantList params{intPmtType};
    QString category;
    // Category 0 stands for all categories. The condition and its parameter are added together,
    // which keeps the number of placeholders and the number of values equal.
    if (intPmtcatg != 0) {
        category = QStringLiteral(" AND PCATG = ?");
        params << intPmtcatg;
    }
    return gCnn.query(
        QStringLiteral("SELECT PCODE, PCATG, FEE, FINE, %1 FROM PMTFEE_MAST, PACTION WHERE PCODE = ?%2 "
                       "AND PMTFEE_MAST.PACTION = PACTION.CODE")
            .arg(action, category),
        params);
}

// Sets fee and fine of one permit type and action, in one category or, with 0, in all of them.
// strAction is compared with the stored PACTION code itself, not with the joined "code:
// description" text that getPermitFeeMast returns.
QString clsMaster::updatePermitFeeMast(int intFee, int intFine, int intPmtType, const QString &strAction,
                                       int intPmtcatg) const
{
    QVariantList params{intFee, intFine, intPmtType};
    QString category;
    if (intPmtcatg != 0) {
        category = QStringLiteral(" AND PCATG = ?");
        params << intPmtcatg;
    }
    // The action is appended last because its placeholder follows the optional category condition.
    // Type, category, action is the order in the statement, and swapping the two steps would bind
    // the category's value to the action.
    params << strAction;
    return updateFeeRows(
        QStringLiteral("UPDATE PMTFEE_MAST SET FEE = ?, FINE = ? WHERE PCODE = ?%1 AND PACTION = ?")
            .arg(category),
        params, QStringLiteral("No permit fee of type %1 to update.").arg(intPmtType),
        {{intFee, QStringLiteral("The permit fee"), money::kPermitFeeMaster},
         {intFine, QStringLiteral("The permit fine"), money::kPermitFineMaster}});
}

db::Recordset clsMaster::FillPermitType() const
{
    return gCnn.query(QStringLiteral("SELECT * FROM PMT_MAST"));
}

QString clsMaster::updateFitFeeMast(int intFee, const QString &strCatg) const
{
    return updateFeeRows(
        QStringLiteral("UPDATE FITFEE_MAST SET FEE = ? WHERE CATG = ?"), {intFee, strCatg},
        QStringLiteral("No fitness category %1 to update.").arg(strCatg),
        {{intFee, QStringLiteral("The fitness fee of %1").arg(strCatg), money::kFitnessFeeMaster}});
}

// Replaces the whole map of one category: the old rows go first, then one row per class is
// written. An empty list therefore leaves the category without classes. There is no transaction
// here; it relies on the one its caller holds, so that a class refused halfway does not leave the
// category emptied or half filled.
void clsMaster::rewriteVehMap(const QString &category, const QList<int> &classes)
{
    gCnn.execute(QStringLiteral("DELETE FROM VEHMAP_TAB WHERE VH_CATG = ?"), {category});
    // Each class is one its master holds (a list filled before a renumbering
    // names one that no longer exists), and so is the category.
    for (int vhClass : classes)
        ColumnValues()
            .add(QStringLiteral("VH_CLASS"), vhClass)
            .add(QStringLiteral("VH_CATG"), category)
            .insertInto(QStringLiteral("VEHMAP_TAB"), MasterTables::requireRowCodes);
}

// Each flag says whether the list of the same letter is to be written. A category whose flag is
// false keeps its stored classes, even if its list holds something. Moving a class from one
// category to another therefore takes the flags of both, since the old row goes away only when its
// own category is rewritten. The chosen categories are saved in one transaction.
QString clsMaster::updateFitMapTab(const QList<int> &intLVhClass, const QList<int> &intMVhClass,
                                   const QList<int> &intHVhClass, bool blnLMV, bool blnMMV, bool blnHMV,
                                   bool blnPasGd) const
{
    // The positions matter: entries 0, 1 and 2 are paired below with the L, M and H lists, in
    // either group.
    const QStringList categories =
        blnPasGd ? QStringList{QStringLiteral("LMV"), QStringLiteral("MMV"), QStringLiteral("HMV")}
                 : QStringList{QStringLiteral("LGV"), QStringLiteral("MGV"), QStringLiteral("HGV")};
    try {
        db::Transaction transaction(gCnn);
        if (!admin::userMayUse(kFeeMasterMenu))
            return admin::notAllowedText();
        if (blnLMV)
            rewriteVehMap(categories[0], intLVhClass);
        if (blnMMV)
            rewriteVehMap(categories[1], intMVhClass);
        if (blnHMV)
            rewriteVehMap(categories[2], intHVhClass);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

db::Recordset clsMaster::getSeries(bool blnExpired) const
{
    // A series is expired once its running number has reached the upper end of the range. With
    // numbers 1 to 9999, a running number of 9999 is listed as expired and 9998 as current. The
    // inserted condition is one of two fixed texts, so no outside value enters the statement.
    return gCnn.query(
        QStringLiteral("SELECT CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE FROM UP_MAST WHERE %1")
            .arg(blnExpired ? QStringLiteral("NUM = U_RANGE") : QStringLiteral("NUM < U_RANGE")));
}

QString clsMaster::noSeriesChosenText()
{
    return QStringLiteral("No series is chosen: click the expired series to renew.");
}

bool clsMaster::seriesExists(const QString &strSeries, const QString &strAlpha) const
{
    // Trimming and capitals on both sides make " ab" and "AB" the same series. COALESCE lets a
    // series stored with null letters be found when strAlpha is empty, because in SQL null is not
    // equal to an empty string.
    return !gCnn.query(QStringLiteral("SELECT CAT FROM UP_MAST WHERE UPPER(TRIM(SERI)) = ? AND "
                                      "UPPER(TRIM(COALESCE(ALPHA, ''))) = ?"),
                       {strSeries.trimmed().toUpper(), strAlpha.trimmed().toUpper()})
                .eof();
}

QString clsMaster::seriesUsedBefore(const QString &strSeries, const QString &strAlpha)
{
    // The letters are padded to two places, so series "XY1" with "a" is looked up as "XY1A " and
    // with no letters as "XY1" followed by two blanks. The blanks are trimmed again only for the
    // message.
    const QString letters = strSeries.trimmed().toUpper() + strAlpha.trimmed().toUpper().leftJustified(2);
    const NumberHolders::SeriesHeld held = NumberHolders::heldInSeries(letters);
    if (held.count == 0)
        return {};
    return QStringLiteral("The letters [%1] were used before: %2 held, the highest %3. The allotment passes "
                          "over every number held.")
        .arg(letters.trimmed(),
             held.count == 1 ? QStringLiteral("1 number of them is")
                             : QStringLiteral("%1 numbers of them are").arg(held.count),
             held.highest);
}

// Gives an expired series new letters and a new running number, while the category's range L_RANGE
// to U_RANGE stays as it is. The checks run from the texts to the stored row, then to the series'
// expiry, to whether the letters are free, and last to the running number, which needs the range
// read from that row.
QString clsMaster::renewSeries(const QString &strCat, const QString &strSeries, const QString &strAlpha,
                               qint64 lngRunningNo) const
{
    const QString series = strSeries.trimmed().toUpper();
    const QString alpha = strAlpha.trimmed().toUpper();
    try {
        db::Transaction transaction(gCnn);
        if (!admin::userMayUse(QStringLiteral("mnuManVehSeries")))
            return admin::notAllowedText();
        WriterGuard::requireTexts(
            QStringLiteral("UP_MAST"),
            {{QStringLiteral("SERI"), series, QStringLiteral("series"), true},
             {QStringLiteral("ALPHA"), alpha, QStringLiteral("series' letters"), true}});
        const db::Recordset row = gCnn.query(
            QStringLiteral("SELECT SERI, ALPHA, NUM, L_RANGE, U_RANGE FROM UP_MAST WHERE CAT = ?"), {strCat});
        // A blank category and an unknown one end in the same place but with different answers:
        // the first means nothing was clicked on the screen, the second that the clicked series is
        // no longer there.
        if (strCat.trimmed().isEmpty() || row.eof())
            return strCat.trimmed().isEmpty()
                       ? noSeriesChosenText()
                       : QStringLiteral("No series of category %1 to renew.").arg(strCat);
        const qint64 low = row.field(QStringLiteral("L_RANGE")).toLongLong();
        const qint64 high = row.field(QStringLiteral("U_RANGE")).toLongLong();
        // Numbers are still allotted from a current series: its letters stay
        // those of the vehicles registered under it.
        if (const qint64 running = row.field(QStringLiteral("NUM")).toLongLong(); running < high)
            return QStringLiteral("The series %1 %2 of category %3 is current (running number %4 of %5 to "
                                  "%6): only an expired series is renewed. Nothing was saved.")
                .arg(row.text(QStringLiteral("SERI")).trimmed(), row.text(QStringLiteral("ALPHA")).trimmed(),
                     strCat)
                .arg(running)
                .arg(low)
                .arg(high);
        // Checked again where it is written: a series another category (or
        // another workstation meanwhile) holds would hand out its numbers twice.
        if (seriesExists(series, alpha))
            return QStringLiteral("Enter Series [%1%2] already exist").arg(series, alpha);
        // The running number stays inside the category's range of numbers.
        if (lngRunningNo < low || lngRunningNo > high)
            return QStringLiteral("The running number %1 is outside the series' numbers %2 to %3.")
                .arg(lngRunningNo)
                .arg(low)
                .arg(high);
        // The condition on NUM repeats the expiry test at the moment of writing. Should the row
        // have become current since it was read above, no row matches and the call ends in a
        // refusal instead of overwriting a series in use.
        if (gCnn.execute(QStringLiteral("UPDATE UP_MAST SET SERI = ?, ALPHA = ?, NUM = ? WHERE CAT = ? AND "
                                        "NUM >= U_RANGE"),
                         {series, alpha, lngRunningNo, strCat}) < 1)
            return QStringLiteral("No series of category %1 to renew.").arg(strCat);
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}

// One above the highest dealer code: 42 when the highest is 41. An empty table gives a null
// maximum and so the code 1, as does a recordset that could not be opened. saveDealer does not
// raise a code itself but stores the one it is handed.
int clsMaster::nextDealerCode()
{
    const db::Recordset rs = Main::openRecordset(QStringLiteral("select max(DEALER_CD) as code from dealer"));
    if (!rs.isOpen() || rs.eof() || rs.field(QStringLiteral("code")).isNull())
        return 1;
    return rs.field(QStringLiteral("code")).toInt() + 1;
}

// Adds the dealer under intCode or, without blnNew, overwrites the one stored under it. Texts are
// trimmed both for the checks and for the write, so what was checked is what gets stored.
QString clsMaster::saveDealer(bool blnNew, int intCode, const QString &strRegNo, const QString &strName,
                              const QString &strAdd1, const QString &strAdd2, const QDate &validTo) const
{
    // An invalid date means no expiry was given and is stored as null.
    const QVariant valid = validTo.isValid() ? QVariant(validTo) : QVariant();
    try {
        db::Transaction transaction(gCnn);
        if (!admin::userMayUse(QStringLiteral("mnuDealerMaster")))
            return admin::notAllowedText();
        WriterGuard::requireTexts(
            QStringLiteral("DEALER"),
            {{QStringLiteral("DEALER_REGNO"), strRegNo.trimmed(),
              QStringLiteral("dealer's registration number")},
             {QStringLiteral("DEALER"), strName.trimmed(), QStringLiteral("dealer's name"), true},
             {QStringLiteral("ADD1"), strAdd1.trimmed(), QStringLiteral("dealer's first address line")},
             {QStringLiteral("ADD2"), strAdd2.trimmed(), QStringLiteral("dealer's second address line")}});
        // A name given or changed is held to a master's rule; a dealer's
        // address is saved under the name he is stored by.
        if (blnNew ||
            gCnn.query(QStringLiteral("SELECT DEALER FROM DEALER WHERE DEALER_CD = ? AND DEALER = ?"),
                       {intCode, strName.trimmed()})
                .eof())
            if (const QString refusal =
                    masterNameRefusal(QStringLiteral("The dealer's name"), strName.trimmed());
                !refusal.isEmpty())
                return refusal;
        // A registration number belongs to one dealer.
        if (const QString holder = dealerWithRegNo(strRegNo, blnNew ? -1 : intCode); !holder.isEmpty())
            return QStringLiteral(
                       "The dealer registration number %1 is that of %2 already. Nothing was saved.")
                .arg(strRegNo.trimmed(), holder);
        if (blnNew) {
            gCnn.execute(
                QStringLiteral("Insert into DEALER (STATE_CD, RTO_CD, DEALER_CD, DEALER_REGNO, DEALER, "
                               "ADD1, ADD2, VALID_TO) values (?, ?, ?, ?, ?, ?, ?, ?)"),
                {gstrStateCd, gintRtoCd, intCode, strRegNo.trimmed(), strName.trimmed(), strAdd1.trimmed(),
                 strAdd2.trimmed(), valid});
        } else {
            // Every column except the code and the office's own two is overwritten, so the caller
            // has to pass the unchanged values as well; an address left empty replaces the stored
            // one.
            const qint64 changed = gCnn.execute(
                QStringLiteral(
                    "update DEALER set DEALER_REGNO = ?, DEALER = ?, ADD1 = ?, ADD2 = ?, VALID_TO = ? "
                    "where DEALER_CD = ?"),
                {strRegNo.trimmed(), strName.trimmed(), strAdd1.trimmed(), strAdd2.trimmed(), valid,
                 intCode});
            // Returning before the commit keeps an update of a dealer deleted in the meantime from
            // being reported as a success.
            if (changed < 1)
                return QStringLiteral("No dealer with the code %1 to modify.").arg(intCode);
        }
        transaction.commit();
        return QStringLiteral("success");
    } catch (const db::DbError &error) {
        return error.description();
    }
}
