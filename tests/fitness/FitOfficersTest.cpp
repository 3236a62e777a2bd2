#include "fitness/FitOfficers.h"
#include "DecisionRace.h"
#include "TestDatabase.h"
#include "common/globals.h"

namespace {

class FitOfficersTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        TestDatabase::actAs(QStringLiteral("ADMIN"), QStringLiteral("mnuManFitOfficer"));
        TestDatabase::actAs(QStringLiteral("ADMIN2"), QStringLiteral("mnuManFitOfficer"));
        database->exec(QStringLiteral("INSERT INTO FIT_OFFICER VALUES ('KA', 1, 3, 'S KUMAR', 'Y')"));
    }
    void TearDown() override
    {
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }
    // Two administrators save at once, each with the officer code and name given.
    QStringList saveAtOnce(const QString &first, const QString &second)
    {
        gCnn.close(); // the workers are the only users of the file
        const QStringList answers =
            ::saveAtOnce(QStringLiteral("qv_fitofficer_worker"), database->path(),
                         {{QStringLiteral("ADMIN"), first.split(QLatin1Char('/'))},
                          {QStringLiteral("ADMIN2"), second.split(QLatin1Char('/'))}});
        gCnn.open(database->connectionString(), {}, {});
        return answers;
    }
    QString name(int code)
    {
        return database->scalar(QStringLiteral("SELECT ODESC FROM FIT_OFFICER WHERE CODE = ?"), {code})
            .toString();
    }
};

// Two workstations saving the officers at once: each keeps what the other
// added; of two changes of one officer, one is saved and the other refused,
// naming him, never both applied.
TEST_F(FitOfficersTest, TwoWorkstationsSavingAtOnceKeepWhatEachSaved)
{
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        const QStringList added = saveAtOnce(QStringLiteral("%1/A %2").arg(100 + round).arg(round),
                                             QStringLiteral("%1/B %2").arg(200 + round).arg(round));
        EXPECT_EQ(added, (QStringList{QStringLiteral("success"), QStringLiteral("success")})) << round;
        EXPECT_EQ(name(100 + round), QStringLiteral("A %1").arg(round));
        EXPECT_EQ(name(200 + round), QStringLiteral("B %1").arg(round));

        const QString before = name(3);
        const QStringList renamed =
            saveAtOnce(QStringLiteral("3/A %1").arg(round), QStringLiteral("3/B %1").arg(round));
        const qsizetype saved = renamed.indexOf(QStringLiteral("success"));
        ASSERT_GE(saved, 0) << renamed.join('|').toStdString();
        EXPECT_EQ(name(3), QStringLiteral("%1 %2").arg(saved == 0 ? 'A' : 'B').arg(round));
        EXPECT_EQ(
            renamed.at(1 - saved),
            QStringLiteral("Fitness Officer [3] was changed at another workstation since this screen read "
                           "the list: it was \"%1\", active Y, it is now \"%2\", active Y. Nothing was "
                           "saved. Exit and open \"Manage Fitness Officer\" again to see the officers as "
                           "they are stored, then make your change again.")
                .arg(before, name(3)));
    }
    EXPECT_EQ(database->scalar(QStringLiteral("SELECT COUNT(*) FROM FIT_OFFICER")).toInt(), 1 + 2 * kRounds);
}

// A name is stored without the blanks around it, whether the officer is
// added or his name changed; a name changed by its blanks alone is no change.
TEST_F(FitOfficersTest, ANameIsStoredTrimmedWhetherAddedOrChanged)
{
    const QList<FitOfficers::Officer> read = FitOfficers::read();
    gstrUserId = QStringLiteral("ADMIN");
    EXPECT_EQ(FitOfficers::save(read, {{3, QStringLiteral("  S KUMARA "), QStringLiteral("Y")},
                                       {4, QStringLiteral(" R NAIK  "), QStringLiteral("Y")}}),
              QStringLiteral("success"));
    EXPECT_EQ(name(3), QStringLiteral("S KUMARA"));
    EXPECT_EQ(name(4), QStringLiteral("R NAIK"));
    EXPECT_EQ(FitOfficers::save(FitOfficers::read(), {{3, QStringLiteral("S KUMARA  "), QStringLiteral("Y")},
                                                      {4, QStringLiteral("R NAIK"), QStringLiteral("Y")}}),
              QStringLiteral("success"));
    EXPECT_EQ(name(3), QStringLiteral("S KUMARA"));
}

} // namespace
