// The Maker/Model box of the registration screen, in every mode that takes a
// vehicle's particulars: a model's particulars are copied from its master
// only when another model is chosen, and a copy over the values shown asks
// first, naming them; the values typed are what the save stores.
#include "OwnDetSaveFixture.h"
#include "register/queue/BacklogText.h"

#include <QCheckBox>

namespace {

enum class ModelMode { BacklogEntry, NewRegistrationEntry, ChangeRegistrationData };

class ModelBoxTest : public OwnDetSaveTest, public ::testing::WithParamInterface<ModelMode>
{
protected:
    std::unique_ptr<frmOwnDet> open()
    {
        switch (GetParam()) {
        case ModelMode::BacklogEntry: {
            auto s = openNumber(QStringLiteral("Owner Backlog"), "KA01AB", "4409");
            fillBacklogEntry(*s);
            return s;
        }
        case ModelMode::NewRegistrationEntry:
            // The new car N1001 was inspected: the inspection closed its particulars.
            return enter(QStringLiteral("N1001"), 19);
        case ModelMode::ChangeRegistrationData: {
            auto s = openNumber(QStringLiteral("Owner Admin"), "KA01MB", "4701");
            // Registered with its present address only: the same one made its permanent one.
            s->findChild<QCheckBox *>(QStringLiteral("chkSameAdd"))->click();
            set(*s, "txtAdminReason", "MODEL WRONGLY ENTERED");
            return s;
        }
        }
        return {};
    }
    // What the save stored of the HP, unladen and laden weight and model
    // ("" for a mode not saved here).
    static QString stored()
    {
        if (GetParam() == ModelMode::BacklogEntry) {
            const std::optional<clsRegistration::OwnerDetails> entry = BacklogText::parse(
                value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'KA01AB4409' AND PUR_CD = 999")
                    .toString());
            return entry ? QStringList{entry->strOwnerDtl.value(17), entry->strOwnerDtl.value(20),
                                       entry->strOwnerDtl.value(21), entry->strOwnerDtl.value(15)}
                               .join(QLatin1Char('/'))
                         : QStringLiteral("(no entry)");
        }
        if (GetParam() == ModelMode::ChangeRegistrationData)
            return value("SELECT HP || '/' || UNLD_WT || '/' || LD_WT || '/' || MAKER_MODEL FROM OWNER WHERE "
                         "REGN_NO = 'KA01MB4701'")
                .toString();
        return {};
    }
    // The model typed into its box and the box left, as the user does.
    static void leaveModel(frmOwnDet &s, const QString &model)
    {
        QComboBox *box = s.combo(QStringLiteral("cboModel"));
        box->setEditText(model);
        EXPECT_TRUE(s.validateControl(box)) << model.toStdString();
    }
    static QString particulars(frmOwnDet &s)
    {
        QStringList shown;
        for (const char *name : {"txtHorsePower", "txtUnladenWt", "txtLadenWt"})
            shown << s.box(QLatin1String(name))->text();
        return shown.join(QLatin1Char('/'));
    }
};

std::string modeName(const ::testing::TestParamInfo<ModelMode> &info)
{
    static const char *const names[]{"BacklogEntry", "NewRegistrationEntry", "ChangeRegistrationData"};
    return names[static_cast<int>(info.param)];
}

} // namespace

TEST_P(ModelBoxTest, AModelLeftUnchangedKeepsWhatWasTypedAndAnotherAsksBeforeReplacingIt)
{
    std::unique_ptr<frmOwnDet> s = open();
    ASSERT_TRUE(s);
    QComboBox *maker = s->combo(QStringLiteral("cboManufacturer"));
    maker->setCurrentIndex(maker->findText(QStringLiteral("MARUTI SUZUKI"), Qt::MatchStartsWith));
    // SWIFT VXI chosen: its master's 82 / 880 / 1415 (a copy over the values
    // shown, asked first, is agreed to).
    messages.answer(ui::Answer::Yes);
    leaveModel(*s, QStringLiteral("SWIFT VXI"));
    const bool open = s->box(QStringLiteral("txtHorsePower"))->isEnabled();
    const QString locked = particulars(*s);
    if (open) {
        EXPECT_EQ(particulars(*s), "82/880/1415") << messages.texts().join('|').toStdString();
        set(*s, "txtHorsePower", "75");
        set(*s, "txtUnladenWt", "1050");
        set(*s, "txtLadenWt", "1450");
    }
    const QString typed = particulars(*s);

    // Left unchanged: no look-up, no question, the typed values kept.
    messages.clear();
    leaveModel(*s, QStringLiteral("SWIFT VXI"));
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(particulars(*s), typed);

    // Another model: asked first, naming what it would replace; No keeps
    // them. (The registered car's own model, DZIRE ZDI, chosen again asks
    // nothing: the boxes hold its particulars as the register and the user
    // gave them.)
    const bool asks = open && GetParam() != ModelMode::ChangeRegistrationData;
    messages.clear();
    if (asks)
        messages.answer(ui::Answer::No);
    leaveModel(*s, QStringLiteral("DZIRE ZDI"));
    EXPECT_EQ(particulars(*s), typed);
    if (asks) {
        const QString asked = messages.texts().join('|');
        for (const char *named : {"DZIRE ZDI", "75 -> 74", "1050 -> 990", "1450 -> 1505"})
            EXPECT_TRUE(asked.contains(QLatin1String(named))) << named << ": " << asked.toStdString();
    } else {
        // Boxes the inspection closed keep what it gave, whatever the model.
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(particulars(*s), open ? typed : locked);
    }

    // SWIFT VXI again, the copy agreed to.
    messages.clear();
    messages.answer(ui::Answer::Yes);
    leaveModel(*s, QStringLiteral("SWIFT VXI"));
    EXPECT_EQ(particulars(*s), open ? QStringLiteral("82/880/1415") : locked);
    if (GetParam() == ModelMode::NewRegistrationEntry)
        return;
    // Typed again and saved: the save stores what was typed.
    set(*s, "txtHorsePower", "75");
    set(*s, "txtUnladenWt", "1050");
    set(*s, "txtLadenWt", "1450");
    leaveModel(*s, QStringLiteral("SWIFT VXI"));
    messages.answer(ui::Answer::Yes);
    save(*s);
    EXPECT_EQ(stored(), "75/1050/1450/SWIFT VXI") << messages.texts().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryEntryScreen, ModelBoxTest,
                         ::testing::Values(ModelMode::BacklogEntry, ModelMode::NewRegistrationEntry,
                                           ModelMode::ChangeRegistrationData),
                         modeName);

namespace {

class ModelCopyTest : public OwnDetSaveTest
{
protected:
    // The horse power, unladen weight, RLW, engine size and fuel shown.
    static QString particulars(frmOwnDet &s)
    {
        QStringList shown;
        for (const char *name : {"txtHorsePower", "txtUnladenWt", "txtLadenWt", "txtCC"})
            shown << s.box(QLatin1String(name))->text();
        shown << s.combo(QStringLiteral("cboFuel"))->currentText();
        return shown.join(QLatin1Char('/'));
    }
    void leaveModel(frmOwnDet &s, const QString &model, ui::Answer answer)
    {
        messages.clear();
        messages.answer(answer);
        QComboBox *box = s.combo(QStringLiteral("cboModel"));
        box->setEditText(model);
        EXPECT_TRUE(s.validateControl(box)) << model.toStdString();
    }
};

} // namespace

// The backlog entry of KA01AB4409 with the papers' particulars typed (75,
// 1000, 1400, 1197, petrol): SWIFT VXI's copy, agreed to, replaces the
// three it differs in and leaves the engine size and fuel it shares as
// typed; DZIRE ZDI then asks before replacing those two (they were typed,
// not copied), and No keeps them while SWIFT's copied values give way to
// DZIRE's. The save stores what the boxes show.
TEST_F(ModelCopyTest, AValueTypedThatAModelSharedIsAskedBeforeTheNextModelReplacesIt)
{
    auto s = openNumber(QStringLiteral("Owner Backlog"), "KA01AB", "4409");
    fillBacklogEntry(*s);
    QComboBox *fuel = s->combo(QStringLiteral("cboFuel"));
    fuel->setCurrentIndex(fuel->findText(QStringLiteral("PETROL"), Qt::MatchStartsWith));
    QComboBox *maker = s->combo(QStringLiteral("cboManufacturer"));
    maker->setCurrentIndex(maker->findText(QStringLiteral("MARUTI SUZUKI"), Qt::MatchStartsWith));
    ASSERT_EQ(particulars(*s), "75/1000/1400/1197/PETROL: 01");

    leaveModel(*s, QStringLiteral("SWIFT VXI"), ui::Answer::Yes);
    const QString swift = messages.texts().join('|');
    for (const char *named : {"RLW: 1400 -> 1415", "Unladen Weight: 1000 -> 880", "Horse Power: 75 -> 82"})
        EXPECT_TRUE(swift.contains(QLatin1String(named))) << named << ": " << swift.toStdString();
    EXPECT_FALSE(swift.contains(QStringLiteral("Cubic Capacity"))) << swift.toStdString();
    EXPECT_EQ(particulars(*s), "82/880/1415/1197/PETROL: 01");

    leaveModel(*s, QStringLiteral("DZIRE ZDI"), ui::Answer::No);
    const QString dzire = messages.texts().join('|');
    for (const char *named : {"Cubic Capacity: 1197 -> 1248", "Fuel: PETROL: 01 -> DIESEL: 02"})
        EXPECT_TRUE(dzire.contains(QLatin1String(named))) << named << ": " << dzire.toStdString();
    EXPECT_FALSE(dzire.contains(QStringLiteral("Horse Power"))) << dzire.toStdString();
    EXPECT_EQ(particulars(*s), "74/990/1505/1197/PETROL: 01");

    save(*s);
    const std::optional<clsRegistration::OwnerDetails> entry = BacklogText::parse(
        value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'KA01AB4409' AND PUR_CD = 999").toString());
    ASSERT_TRUE(entry) << messages.texts().join('|').toStdString();
    EXPECT_EQ(QStringList({entry->strOwnerDtl.value(17), entry->strOwnerDtl.value(20),
                           entry->strOwnerDtl.value(21), entry->strOwnerDtl.value(41),
                           entry->strOwnerDtl.value(22), entry->strOwnerDtl.value(15)})
                  .join(QLatin1Char('/')),
              "74/990/1505/1197/1/DZIRE ZDI");
}

// "Change Registration Data" of KA01MB4701, a DZIRE ZDI whose register holds
// its own particulars (950 unladen, 1400 RLW, 1197, petrol), its horse power
// typed: SWIFT VXI declined, then the loaded DZIRE ZDI chosen again, asks
// nothing and keeps every value; SWIFT VXI agreed to, then DZIRE ZDI again,
// puts back what the copy replaced, not the master's particulars. The save
// stores the register's own values and the horse power typed.
TEST_F(ModelCopyTest, TheLoadedModelChosenAgainKeepsOrPutsBackTheRegistersOwnParticulars)
{
    auto s = openNumber(QStringLiteral("Owner Admin"), "KA01MB", "4701");
    s->findChild<QCheckBox *>(QStringLiteral("chkSameAdd"))->click();
    set(*s, "txtAdminReason", "HORSE POWER NOT ENTERED");
    ASSERT_EQ(s->combo(QStringLiteral("cboModel"))->currentText(), "DZIRE ZDI");
    set(*s, "txtHorsePower", "75");
    const QString own = particulars(*s);
    ASSERT_EQ(own, "75/950/1400/1197/PETROL: 01");

    leaveModel(*s, QStringLiteral("SWIFT VXI"), ui::Answer::No);
    EXPECT_TRUE(messages.texts().join('|').contains(QStringLiteral("The model SWIFT VXI")));
    EXPECT_EQ(particulars(*s), own);
    leaveModel(*s, QStringLiteral("DZIRE ZDI"), ui::Answer::Yes);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(particulars(*s), own);

    leaveModel(*s, QStringLiteral("SWIFT VXI"), ui::Answer::Yes);
    EXPECT_EQ(particulars(*s), "82/880/1415/1197/PETROL: 01");
    leaveModel(*s, QStringLiteral("DZIRE ZDI"), ui::Answer::Yes);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(particulars(*s), own);

    save(*s);
    EXPECT_EQ(
        value("SELECT HP || '/' || UNLD_WT || '/' || LD_WT || '/' || CUBIC_CAP || '/' || FUEL || '/' || "
              "MAKER_MODEL FROM OWNER WHERE REGN_NO = 'KA01MB4701'")
            .toString(),
        "75/950/1400/1197/1/DZIRE ZDI")
        << messages.texts().join('|').toStdString();
}

// "Change Registration Data" of KA01MB4701, which holds no standing
// capacity: SWIFT VXI's copy (its master's 0 standing among its 82 / 880 /
// 1415) is asked about and saved as the changes it makes; the question
// names no standing capacity, as 0 is stored as none, and the register and
// its audit line hold what the question named.
TEST_F(ModelCopyTest, TheSaveQuestionNamesOnlyWhatTheCopyChangesInTheRegister)
{
    ASSERT_TRUE(value("SELECT STAND_CAP FROM OWNER WHERE REGN_NO = 'KA01MB4701'").isNull());
    auto s = openNumber(QStringLiteral("Owner Admin"), "KA01MB", "4701");
    s->findChild<QCheckBox *>(QStringLiteral("chkSameAdd"))->click();
    set(*s, "txtAdminReason", "MODEL WRONGLY ENTERED");
    leaveModel(*s, QStringLiteral("SWIFT VXI"), ui::Answer::Yes);
    ASSERT_EQ(s->box(QStringLiteral("txtStandCap"))->text(), "0");
    save(*s);
    ASSERT_TRUE(shown("Registration No : KA01MB4701 Updated.")) << messages.texts().join('|').toStdString();
    const QString asked = messages.shown()[0].text;
    EXPECT_FALSE(asked.contains(QStringLiteral("Stand_Cap"))) << asked.toStdString();
    for (const char *named :
         {"[HP:", "[UL_Wt:950 to 880]", "[R.GVW:1400 to 1415]", "[Model:DZIRE ZDI to SWIFT VXI]"})
        EXPECT_TRUE(asked.contains(QLatin1String(named))) << named << ": " << asked.toStdString();
    db::Recordset admin = gCnn.query("SELECT * FROM OWNER_ADMIN WHERE REGN_NO = 'KA01MB4701'");
    ASSERT_FALSE(admin.eof());
    EXPECT_FALSE(admin.field(admin.fieldCount() - 1).toString().contains(QStringLiteral("Stand_Cap")));
    EXPECT_EQ(value("SELECT COALESCE(STAND_CAP, 'none') || '/' || UNLD_WT || '/' || LD_WT || '/' || "
                    "MAKER_MODEL FROM OWNER WHERE REGN_NO = 'KA01MB4701'")
                  .toString(),
              "none/880/1415/SWIFT VXI");
}
