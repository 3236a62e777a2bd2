/*
 * Fills the schema with rows under an old vehicle number, renumbers the vehicle, and checks which
 * columns took the new number. The first test reads tables and columns from the database itself,
 * so a column added later under one of the known names fails until it is either renamed by
 * ChangeRegNo or entered in kLeftAlone with a reason. The second test approves a registration
 * whose vehicle number equals its receipt number, where only the vehicle's number may change.
 */
#include "RegisterWritersFixture.h"

#include <QMap>

namespace {

// The names a column holding a vehicle's number goes by, in whatever table.
const QStringList kVehicleNumberNames = {
    "REGN_NO",     "A_REG_NO",    "F_REG_NO",    "H_REG_NO",     "R_REG_NO",      "VEH_NO",  "VEHREGNO",
    "NEW_REGN_NO", "OLD_REGN_NO", "TMP_REGN_NO", "LINK_REGN_NO", "FOREIGN_REGNO", "P_REG_NO"};

// The columns of those names that a renumbering leaves as they are, and why.
const QMap<QString, QString> kLeftAlone = {
    {"ACCOUNT_CANCEL.A_REG_NO", "a cancelled line stays as it was cancelled"},
    {"FITNESS_FEE_CANCEL.F_REG_NO", "a cancelled line stays as it was cancelled"},
    {"PMTFEE_CANCEL.VEH_NO", "a cancelled line stays as it was cancelled"},
    {"RD_TAX_CANCEL.R_REG_NO", "a cancelled line stays as it was cancelled"},
    {"OTH_OFF_PAYMENT_CANCEL.VEH_NO", "a cancelled payment stays as it was cancelled"},
    {"GOODS_PMTFEE_CANCEL.VEH_NO", "a cancelled line stays as it was cancelled"},
    {"VEH_CONV.OLD_REGN_NO", "the number the vehicle bore before its conversion"},
    {"OTHER_STAT_VEH.OLD_REGN_NO", "the number the vehicle bore in the other state"},
    {"RE_ASSIGN.OLD_REGN_NO", "the number the vehicle gave up"},
    {"RE_ASSIGN.NEW_REGN_NO", "the number a re-assignment gave, kept with the one given up as its record"},
    {"VEH_CONVERSION.OLD_REGN_NO", "the number the vehicle bore before its conversion"},
    {"IMPORT_VEH.FOREIGN_REGNO", "the number the vehicle bore abroad"},
    {"TEMP_OWNER.TMP_REGN_NO", "a temporary registration under its own number, which the allotment reads"},
    {"TMP_REGN_DTL.TMP_REGN_NO", "the temporary number the vehicle ran on before registration"},
    {"FANCY_REGISTER.REGN_NO", "a choice number sold: a number given, not one a vehicle gives up"},
    {"BLOCK_VEH.REGN_NO", "a withheld number, no vehicle's"},
    {"SMART_CARD.VEHREGNO", "the card as issued; a renumbered vehicle needs a new card"},
    {"RC_IA_TO_BE.VEHREGNO", "the card as issued; a renumbered vehicle needs a new card"},
    {"RC_BE_TO_BO.VEHREGNO", "the card data as exported; a renumbered vehicle is exported again"},
    {"REC_REQ_OWNER.REGN_NO", "an application as it was made, found by its application number"},
    {"RD_TAX_TMP.REGN_NO",
     "a waiting entry names its vehicle as its lines do; renumbered, the vehicle's dues "
     "no longer match and the final save refuses the entry"},
};

// A column as the schema declares it; required marks one that an insert has to fill.
struct Column
{
    QString name;
    QString type;
    bool required = false;
};

// Asks SQLite for the table's columns. A key column counts as required even where notnull is 0,
// since SQLite sets that flag only for a declared NOT NULL. Types are upper-cased for the matching
// in addRowUnder.
QList<Column> columnsOf(const QString &table)
{
    QList<Column> columns;
    for (db::Recordset rs = gCnn.query(QStringLiteral("PRAGMA table_info(%1)").arg(table)); !rs.eof();
         rs.moveNext())
        columns.append({rs.text("name"), rs.text("type").toUpper(),
                        rs.field("notnull").toInt() != 0 || rs.field("pk").toInt() != 0});
    return columns;
}

// Compares the whole name, ignoring case. A number kept under a name missing from the list goes
// unnoticed by the first test, so a new name belongs in the list too.
bool holdsVehicleNumber(const QString &column)
{
    return kVehicleNumberNames.contains(column.toUpper());
}

class RenumberingTest : public RegisterWritersTest
{
protected:
    // One row of a table with the given column holding the number, every
    // other required column a value of its own.
    void addRowUnder(const QString &table, const QString &numberColumn, const QString &number)
    {
        QVariantMap row;
        // Other number columns are filled even when they may be null, with something different
        // from the number under test. RE_ASSIGN thus gets two rows, one with the old number in
        // OLD_REGN_NO and one with it in NEW_REGN_NO, and each column counts exactly one.
        for (const Column &c : columnsOf(table)) {
            if (c.name == numberColumn)
                row.insert(c.name, number);
            else if (c.required || holdsVehicleNumber(c.name))
                row.insert(c.name, c.type.contains("INT") || c.type.contains("NUM") || c.type.contains("DEC")
                                       ? QVariant(++m_filler)
                                   : c.type.contains("DATE") ? QVariant("2024-01-01")
                                                             : QVariant(QString("F%1").arg(++m_filler)));
        }
        insertRow(table, row);
    }
    // Raised before each use, so number and text fillers do not repeat within a test: 1001, then
    // F1002. Dates are all the same day.
    qint64 m_filler = 1000;
};

TEST_F(RenumberingTest, EveryColumnHoldingTheVehiclesNumberIsRenamedOrLeftAloneForAReason)
{
    // Every column of the schema that goes by a vehicle-number name gets a row under the old number.
    QList<std::pair<QString, QString>> found;
    for (db::Recordset tables =
             gCnn.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
         !tables.eof(); tables.moveNext()) {
        const QString table = tables.text("name");
        for (const Column &c : columnsOf(table)) {
            if (!holdsVehicleNumber(c.name))
                continue;
            // Upper case, because the keys of kLeftAlone are written so and are looked up exactly.
            found.append({table.toUpper(), c.name.toUpper()});
            addRowUnder(table, c.name, "OLD NO 1");
        }
    }
    // Guards against an empty or misread schema, with which the closing loop would check nothing
    // and pass.
    ASSERT_TRUE(found.contains({"OWNER", "REGN_NO"}));
    // An exception whose table or column has left the schema fails here, so the list cannot go
    // stale.
    for (auto it = kLeftAlone.cbegin(); it != kLeftAlone.cend(); ++it) {
        const QStringList parts = it.key().split('.');
        EXPECT_TRUE(found.contains({parts[0], parts[1]})) << "no such column " << it.key().toStdString();
        EXPECT_FALSE(it.value().isEmpty());
    }

    {
        // The renumbering runs inside the caller's transaction, committed before the counts are
        // taken.
        db::Transaction transaction(gCnn);
        reg.ChangeRegNo("NEW NO 1", "OLD NO 1", "");
        transaction.commit();
    }
    for (const auto &[table, column] : found) {
        const QString key = table + '.' + column;
        // SQL cannot bind table and column names, so they go into the text; the number itself is
        // bound.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, column);
        const qint64 underOld = count(sql, {"OLD NO 1"});
        const qint64 underNew = count(sql, {"NEW NO 1"});
        // Both counts matter: none under the old number alone would also be true of a row that was
        // deleted.
        if (kLeftAlone.contains(key)) {
            EXPECT_EQ(underOld, 1) << key.toStdString();
            EXPECT_EQ(underNew, 0) << key.toStdString();
        } else {
            EXPECT_EQ(underOld, 0) << key.toStdString() << " is neither renamed nor left alone for a reason";
            EXPECT_EQ(underNew, 1) << key.toStdString();
        }
    }
}

TEST_F(RenumberingTest, AProvisionalNumberThatIsItsOwnReceiptNumberRenamesOnlyTheVehicle)
{
    // A non-transport vehicle inspected before registration runs on its receipt's number.
    addEnteredRegistration("77", "77", 7);
    // A second purpose, 50, on the same receipt, with its queue row below. The approval is for 19,
    // so this entry has to survive it still waiting.
    insertRow("VERIFY_DTLS", {{"RCPT_NO", "77"}, {"REGN_NO", "77"}, {"PUR_CD", 50}});
    insertRow("TEMP_APROVE", {{"RECP_NO", "77"}, {"PUR_CD", 50}, {"DESP", "HYPOTHECATION ENTRY"}});
    insertRow("PVT_MVI_CHK", {{"REGN_NO", "77"}, {"PASSED", "Y"}});
    ApprovalQueue::noteShownCase("77", 19);
    // The answer carries the number just given, which the counts below look for.
    EXPECT_EQ(reg.updateOwnerDetVerify("77", "77", true, "", "OFFICER", "15-Jun-2024"),
              "VerifySuccess-KA01MB0001");

    EXPECT_EQ(count("SELECT COUNT(*) FROM OWNER WHERE REGN_NO = 'KA01MB0001'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PVT_MVI_CHK WHERE REGN_NO = 'KA01MB0001'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE A_REG_NO = 'KA01MB0001' AND RECP_NO = '77'"), 1);
    // The receipt keeps its number everywhere: the entry still waiting is
    // still found through its queue row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VERIFY_DTLS WHERE RCPT_NO = '77' AND REGN_NO = 'KA01MB0001'"), 2);
    // Joins on receipt and purpose: had the receipt number been changed on one side only, the
    // queue row would find no line and the count would be 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TEMP_APROVE t, VERIFY_DTLS v WHERE t.RECP_NO = v.RCPT_NO AND "
                    "t.PUR_CD = v.PUR_CD AND v.REGN_NO = 'KA01MB0001'"),
              1);
}

} // namespace
