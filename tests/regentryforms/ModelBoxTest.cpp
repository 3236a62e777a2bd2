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

    // Another model: asked first, naming what it would replace; No keeps them.
    messages.clear();
    messages.answer(ui::Answer::No);
    leaveModel(*s, QStringLiteral("DZIRE ZDI"));
    EXPECT_EQ(particulars(*s), typed);
    if (open) {
        const QString asked = messages.texts().join('|');
        for (const char *named : {"DZIRE ZDI", "75 -> 74", "1050 -> 990", "1450 -> 1505"})
            EXPECT_TRUE(asked.contains(QLatin1String(named))) << named << ": " << asked.toStdString();
    } else {
        // Boxes the inspection closed keep what it gave, whatever the model.
        EXPECT_EQ(messages.texts(), QStringList());
        EXPECT_EQ(particulars(*s), locked);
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
