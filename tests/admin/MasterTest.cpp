#include "AdminFixture.h"
#include "admin/clsMaster.h"
#include "admin/forms/AdminLists.h"

#include <QComboBox>

namespace {

class MasterTest : public AdminTest
{
protected:
    ModelValues model(const QString &name) const
    {
        ModelValues v;
        v.intMaker = 100;
        v.strModel = name;
        v.intSeat = 5;
        v.dblLdWt = 1400;
        v.dblUlWt = 900;
        v.intFuel = 2;
        v.strBodyTp = QStringLiteral("SAL");
        v.dblHrsePower = 82.5;
        v.dblWheelBase = 2450;
        v.dblRwt = 700;
        v.dblTwt = 300;
        v.strFTyre = QStringLiteral("2 X 165/80 R14");
        return v;
    }
    clsMaster master;
};

TEST_F(MasterTest, MakerCodesStartAtOneHundredAndFollowTheHighest)
{
    EXPECT_EQ(master.addMaker(QStringLiteral("MARUTI")), QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT M_CODE FROM MAKER WHERE M_NAME = 'MARUTI'")).toInt(), 100);
    EXPECT_TRUE(master.chkMaker(QStringLiteral("MARUTI")));
    EXPECT_FALSE(master.chkMaker(QStringLiteral("MARUTI'")));
    database->exec(QStringLiteral("INSERT INTO MAKER (M_CODE, M_NAME) VALUES (106, 'TATA')"));
    EXPECT_EQ(master.addMaker(QStringLiteral("O'NEIL MOTORS")), QStringLiteral("success"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT M_CODE FROM MAKER WHERE M_NAME = ?"), {QStringLiteral("O'NEIL MOTORS")})
            .toInt(),
        107);
}

TEST_F(MasterTest, NewModelAndItsModifyStoreTheSameColumns)
{
    EXPECT_EQ(master.updateMaker(model(QStringLiteral("SWIFT")), false, false, {}),
              QStringLiteral("success"));
    const auto column = [this](const char *name) {
        return value(QStringLiteral("SELECT %1 FROM MODELS WHERE CODE = 100 AND MODEL_NAME = 'SWIFT'")
                         .arg(QLatin1String(name)));
    };
    EXPECT_DOUBLE_EQ(column("HP").toDouble(), 82.5);
    EXPECT_DOUBLE_EQ(column("RAX_WT").toDouble(), 700);
    EXPECT_DOUBLE_EQ(column("TAX_WT").toDouble(), 300);
    EXPECT_TRUE(column("RAXLE").isNull()) << "an empty tyre text is stored as NULL";
    EXPECT_EQ(column("FAXLE").toString(), QStringLiteral("2 X 165/80 R14"));
    EXPECT_EQ(column("DEAL_CD").toString(), QStringLiteral("ADMIN"));
    EXPECT_EQ(column("OP_DT").toString(), QStringLiteral("2024-06-15"));
    EXPECT_EQ(column("STATE_CD").toString(), QStringLiteral("KA"));

    ModelValues changed = model(QStringLiteral("SWIFT"));
    changed.dblRwt = 710;
    changed.dblTwt = 310;
    changed.strRTyre = QStringLiteral("2 X 165/80 R14");
    EXPECT_EQ(master.updateMaker(changed, true, false, {}), QStringLiteral("success"));
    EXPECT_DOUBLE_EQ(column("RAX_WT").toDouble(), 710);
    EXPECT_DOUBLE_EQ(column("TAX_WT").toDouble(), 310);
    EXPECT_EQ(column("RAXLE").toString(), QStringLiteral("2 X 165/80 R14"));
    EXPECT_EQ(column("OP_DT").toString(), QStringLiteral("2024-06-15"))
        << "one date form for insert and update";

    // A modify that matches no model is no success.
    EXPECT_NE(master.updateMaker(model(QStringLiteral("NO SUCH")), true, false, {}),
              QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM MODELS")).toInt(), 1);
    // A second model of the same name is refused by the key, with the database's text.
    EXPECT_NE(master.updateMaker(model(QStringLiteral("SWIFT")), false, false, {}),
              QStringLiteral("success"));
}

TEST_F(MasterTest, EveryWriterAsksTheUsersRight)
{
    database->exec(QStringLiteral("DELETE FROM USR_PERMISSIONS"));
    database->exec(QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('OWCODE', 'Ownership', 2)"));
    EXPECT_EQ(master.addMaker(QStringLiteral("MARUTI")), admin::notAllowedText());
    EXPECT_EQ(master.updateMaker(model(QStringLiteral("SWIFT")), false, false, {}), admin::notAllowedText());
    EXPECT_EQ(master.update2(QStringLiteral("OWCODE"), QStringLiteral("CODE"), QStringLiteral("ODESC"), 1,
                             true, QStringLiteral("X"), {}, {}, false),
              admin::notAllowedText());
    EXPECT_EQ(master.saveDealer(true, 1, {}, QStringLiteral("D"), QStringLiteral("A"), {}, {}),
              admin::notAllowedText());
    EXPECT_EQ(value(QStringLiteral("SELECT (SELECT COUNT(*) FROM MAKER) + (SELECT COUNT(*) FROM MODELS) + "
                                   "(SELECT COUNT(*) FROM OWCODE) + (SELECT COUNT(*) FROM DEALER)"))
                  .toInt(),
              0);
}

TEST_F(MasterTest, TwoColumnEditsTouchOnlyListedTablesAndTheirColumns)
{
    database->exec(QStringLiteral("INSERT INTO MASTTAB_NAMES VALUES ('owcode', 'Ownership', 2), "
                                  "('NO_SUCH_TABLE', 'Gone', 2), ('FUEL', 'Fuels', 3)"));
    EXPECT_EQ(clsMaster::listedTables(), (QStringList{QStringLiteral("FUEL"), QStringLiteral("OWCODE")}));
    EXPECT_EQ(master.getALLTabNames2().recordCount(), 2);

    const auto edit = [this](const QString &table, const QString &field2, const QVariant &v1, bool insert,
                             const QVariant &v2, const QVariant &old1, const QVariant &old2, bool remove) {
        return master.update2(table, QStringLiteral("CODE"), field2, v1, insert, v2, old1, old2, remove);
    };
    const QString quoted = QStringLiteral("OWN'ER); DROP TABLE OWCODE; --");
    EXPECT_EQ(edit("OWCODE", "ODESC", 1, true, quoted, {}, {}, false), QStringLiteral("inserted"));
    EXPECT_EQ(edit("OWCODE", "ODESC", 1, true, quoted, {}, {}, false), QStringLiteral("exists"));
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM OWCODE WHERE CODE = 1")).toString(), quoted);
    EXPECT_EQ(edit("owcode", "odesc", 2, false, QStringLiteral("FIRM"), 1, quoted, false),
              QStringLiteral("updated"));
    EXPECT_EQ(value(QStringLiteral("SELECT ODESC FROM OWCODE WHERE CODE = 2")).toString(),
              QStringLiteral("FIRM"));
    EXPECT_NE(edit("OWCODE", "ODESC", 9, false, QStringLiteral("X"), 8, QStringLiteral("Y"), false),
              QStringLiteral("updated"));
    EXPECT_EQ(edit("OWCODE", "ODESC", 2, false, QStringLiteral("FIRM"), {}, {}, true),
              QStringLiteral("deleted"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM OWCODE")).toInt(), 0);

    // Unlisted tables, unknown columns and names that are no plain names are refused.
    const QString refusedTables[] = {QStringLiteral("USERS"), QStringLiteral("NO_SUCH_TABLE"),
                                     QStringLiteral("OWCODE; DELETE FROM USERS")};
    for (const QString &table : refusedTables) {
        EXPECT_NE(edit(table, "ODESC", 1, true, QStringLiteral("X"), {}, {}, false),
                  QStringLiteral("inserted"))
            << table.toStdString();
        EXPECT_FALSE(master.selAllFrom2(table).isOpen()) << table.toStdString();
    }
    EXPECT_NE(edit("OWCODE", "ODESC = 1 OR 1", 1, true, QStringLiteral("X"), {}, {}, false),
              QStringLiteral("inserted"));
    EXPECT_EQ(master.selAllFrom2(QStringLiteral("fuel")).recordCount(), 0);
}

TEST_F(MasterTest, DealerCodesAndAModifyThatMatchesNothing)
{
    EXPECT_EQ(clsMaster::nextDealerCode(), 1);
    for (int code = 1; code <= 12; ++code)
        database->exec(QStringLiteral("INSERT INTO DEALER (DEALER_CD, DEALER) VALUES (?, 'D')"), {code});
    EXPECT_EQ(clsMaster::nextDealerCode(), 13);
    EXPECT_NE(master.saveDealer(false, 0, {}, QStringLiteral("NAME"), QStringLiteral("ROAD"), {}, {}),
              QStringLiteral("success"));
    EXPECT_EQ(master.saveDealer(false, 12, {}, QStringLiteral(" NAME "), QStringLiteral("ROAD"), {},
                                QDate(2025, 3, 31)),
              QStringLiteral("success"));
    EXPECT_EQ(value(QStringLiteral("SELECT DEALER || VALID_TO FROM DEALER WHERE DEALER_CD = 12")).toString(),
              QStringLiteral("NAME2025-03-31"));
}

TEST_F(MasterTest, FitnessFeeCategoryListShowsPassengerCategories)
{
    database->exec(
        QStringLiteral("INSERT INTO FITFEE_MAST (CATG, FEE, CATG_DESC) VALUES ('LMV', 400, ' LIGHT '), "
                       "('HGV', 800, 'HEAVY GOODS')"));
    QComboBox list;
    db::Recordset rs;
    Main::fillFitFeeCategory(rs, &list, master);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.itemText(0), QStringLiteral("LMV: LIGHT"));
}

} // namespace
