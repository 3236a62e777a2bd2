// The upgrade's step over codes an earlier release stored as it read them
// from a list by a fixed count of characters.
#include "TestDatabase.h"
#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"
#include "common/globals.h"
#include "register/queue/BacklogText.h"
#include "sqltexts.h"

namespace {

class CodeShapesUpgradeTest : public DatabaseTest
{
protected:
    static QStringList run()
    {
        for (const dbtexts::Migration &m : dbtexts::migrations())
            if (QLatin1String(m.name).startsWith(QLatin1String("0144_")))
                return OfficeSchema::runMigration(gCnn, m);
        ADD_FAILURE() << "no step 0144";
        return {};
    }
    QString bodyOf(const char *regnNo)
    {
        return database->scalar("SELECT BODY_TP FROM OWNER WHERE REGN_NO = ?", {QLatin1String(regnNo)})
            .toString();
    }
    // The text of a backlog entry waiting for approval, as an earlier
    // release saved it: the owner category and the insurer given, every
    // other value empty.
    static QString backlogEntry(const QString &category, const QString &insurer)
    {
        clsRegistration::OwnerDetails record;
        for (const BacklogText::Block &block : BacklogText::blocks()) {
            QStringList values;
            for (int i = 0; i < block.size; ++i)
                values << QString();
            for (const BacklogText::Column &c : block.columns) {
                if (QLatin1String(c.column) == QLatin1String("OWNER_CTG"))
                    values[c.element] = category;
                if (QLatin1String(c.column) == QLatin1String("CO_CD"))
                    values[c.element] = insurer;
            }
            record.*block.member = values;
        }
        const std::optional<QString> text = BacklogText::build(record);
        EXPECT_TRUE(text.has_value());
        return text.value_or(QString());
    }
    QString entryOf(const char *regnNo)
    {
        return database
            ->scalar("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = ? AND PUR_CD = 999",
                     {QLatin1String(regnNo)})
            .toString();
    }
    QString insurerOf(const char *regnNo)
    {
        return database->scalar("SELECT CO_CD FROM VEHINS WHERE REGN_NO = ?", {QLatin1String(regnNo)})
            .toString();
    }
};

// Rows an earlier release left: a commercial vehicle's owner category GEN
// stored as "G" and one of SC or ST as "S", a body type "T2: TANKER" stored as "T2:" in
// two vehicles and a model, the insurer "ORI" read as "OR" and one of "NIA01"
// or "NIC02" read as "NI"; a body type "X9:" and a code "ZZ" no master
// holds. The certain ones are mended, the uncertain named with their rows
// and the codes they may be, and a code of no such shape is left unnamed.
// Run again, the step changes nothing and names nothing named before.
TEST_F(CodeShapesUpgradeTest, ValuesAFixedWidthReadStoredAreMendedWhereCertainAndNamed)
{
    for (const char *sql :
         {"INSERT INTO BD_TYPE (CODE, BDESC) VALUES ('T2', 'TANKER'), ('OPN', 'OPEN BODY')",
          "INSERT INTO ICCODE (CODE, CNAME) VALUES ('NIA01', 'NEW INDIA ASSURANCE'), ('NIC02', 'NATIONAL'), "
          "('ORI', 'ORIENTAL')",
          "INSERT INTO OWNER (STATE_CD, RTO_CD, REGN_NO, BODY_TP) VALUES ('KA', 1, 'KA01AA0001', 'T2:'), "
          "('KA', 1, 'KA01AA0002', 'T2:'), ('KA', 1, 'KA01AA0003', 'X9:'), ('KA', 1, 'KA01AA0004', 'ZZ'), "
          "('KA', 1, 'KA01AA0005', 'OPN')",
          "INSERT INTO MODELS (CODE, MODEL_NAME, BODY_TP) VALUES (1, 'HAULER', 'T2:')",
          "INSERT INTO VEHINS (REGN_NO, CO_CD, INS_TY, CN_NO) VALUES ('KA01AA0001', 'NI', 1, 'C1'), "
          "('KA01AA0002', 'OR', 1, 'C2'), ('KA01AA0005', 'NIA01', 1, 'C5')",
          "INSERT OR IGNORE INTO OWCATG (CCODE, CDESC) VALUES ('GEN', 'GENERAL'), ('SC', 'SCHEDULED CASTE'), "
          "('ST', 'SCHEDULED TRIBE')",
          "INSERT INTO COMVEH (REGN_NO, OWNER_CTG) VALUES ('KA01AA0001', 'G'), ('KA01AA0002', 'S')"})
        database->exec(QLatin1String(sql));
    // Backlog entries waiting for approval hold the same shapes in their texts.
    for (const auto &[regnNo, category, insurer] :
         {std::tuple{"KA01AB0001", "G", "OR"}, std::tuple{"KA01AB0002", "S", "NIA01"},
          std::tuple{"KA01AB0003", "GEN", "ORI"}})
        database->exec(
            "INSERT INTO TEMP_APROVE (RECP_NO, PUR_CD, DESP) VALUES (?, 999, ?)",
            {QLatin1String(regnNo), backlogEntry(QLatin1String(category), QLatin1String(insurer))});
    const QString untouched = entryOf("KA01AB0003");

    const QStringList notes = run();
    EXPECT_EQ(
        notes,
        (QStringList{
            "Codes an earlier release stored as it read them from a list by a fixed count of characters "
            "(a value its master does not hold, ending in a colon or the beginning of a code the master "
            "holds):",
            "MODELS.BODY_TP: \"T2:\" (1 row) is now T2 (TANKER) of BD_TYPE.",
            "OWNER.BODY_TP: \"T2:\" (2 rows) is now T2 (TANKER) of BD_TYPE.",
            "OWNER.BODY_TP: \"X9:\" (1 row) names no code of BD_TYPE: left as it is.",
            "COMVEH.OWNER_CTG: \"G\" (1 row) is now GEN (GENERAL) of OWCATG.",
            "COMVEH.OWNER_CTG: \"S\" (1 row) names no code of OWCATG; it may be SC (SCHEDULED CASTE) or ST "
            "(SCHEDULED TRIBE): left as it is, for the screen that stores it to choose the code again.",
            "VEHINS.CO_CD: \"NI\" (1 row) names no code of ICCODE; it may be NIA01 (NEW INDIA ASSURANCE) "
            "or NIC02 (NATIONAL): left as it is, for the screen that stores it to choose the code again.",
            "VEHINS.CO_CD: \"OR\" (1 row) is now ORI (ORIENTAL) of ICCODE.",
            "The backlog entry of KA01AB0001 waiting for approval, its COMVEH.OWNER_CTG: \"G\" is now GEN "
            "(GENERAL) of OWCATG.",
            "The backlog entry of KA01AB0001 waiting for approval, its VEHINS.CO_CD: \"OR\" is now ORI "
            "(ORIENTAL) of ICCODE.",
            "The backlog entry of KA01AB0002 waiting for approval, its COMVEH.OWNER_CTG: \"S\" names no code "
            "of OWCATG; it may be SC (SCHEDULED CASTE) or ST (SCHEDULED TRIBE): left as it is, for the "
            "screen "
            "that stores it to choose the code again."}));
    // Each entry mended in its own text, value by value; the others as they were.
    EXPECT_EQ(entryOf("KA01AB0001"), backlogEntry("GEN", "ORI"));
    EXPECT_EQ(entryOf("KA01AB0002"), backlogEntry("S", "NIA01"));
    EXPECT_EQ(entryOf("KA01AB0003"), untouched);
    EXPECT_EQ(bodyOf("KA01AA0001"), "T2");
    EXPECT_EQ(bodyOf("KA01AA0002"), "T2");
    EXPECT_EQ(bodyOf("KA01AA0003"), "X9:");
    EXPECT_EQ(bodyOf("KA01AA0004"), "ZZ");
    EXPECT_EQ(bodyOf("KA01AA0005"), "OPN");
    EXPECT_EQ(database->scalar("SELECT BODY_TP FROM MODELS").toString(), "T2");
    EXPECT_EQ(insurerOf("KA01AA0001"), "NI");
    EXPECT_EQ(insurerOf("KA01AA0002"), "ORI");
    EXPECT_EQ(insurerOf("KA01AA0005"), "NIA01");

    OfficeNotes::keep(gCnn, QStringLiteral("upgrade"), notes.join(QLatin1Char('\n')));
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(run(), QStringList());
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

} // namespace
