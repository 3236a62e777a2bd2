// Every entry a writer of the program stores waits on the officer's list as
// made and is decided there, whichever writer stored it: the two-stage
// writers, which keep it in the queue until the approval, and the earlier
// one-step writers of the duplicates and of the hypothecations, which apply
// it at entry. A disapproval or a disposal leaves the register as it was
// before the entry (a disapproved case still waits, with its entry, for a
// new decision); an approval applies the entry once. On the demo office, and
// on one brought forward from the previous release carrying such entries.
#include "OwnDetSaveFixture.h"
#include "common/OfficeSchema.h"
#include "postreg/forms/frmDupRC.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "register/postreg/clsHypth.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace {

enum class Flow { DisapprovedThenApproved, Approved, Disposed };
enum class Office { Demo, BroughtForward };

struct EntryCase
{
    const char *what;
    int purCd;
    const char *receipt;
    const char *vehicle;
    bool older;          // stored by the earlier one-step writer
    const char *applied; // a query whose answer shows the entry applied
    const char *expected;
};

const EntryCase kCases[] = {
    {"DuplicateRC", 29, "D1002", "KA01MA1002", false,
     "SELECT REASON FROM DUP_CERTIFICATE WHERE RCPT_NO = 'D1002' AND PUR_CD = 29", "TORN"},
    {"DuplicateRCOlder", 29, "D1002", "KA01MA1002", true,
     "SELECT REASON FROM DUP_CERTIFICATE WHERE RCPT_NO = 'D1002' AND PUR_CD = 29", "TORN"},
    {"DuplicateTaxCard", 72, "D1001", "KA01MA1001", false,
     "SELECT REASON FROM DUP_CERTIFICATE WHERE RCPT_NO = 'D1001' AND PUR_CD = 72", "TORN"},
    {"DuplicateTaxCardOlder", 72, "D1001", "KA01MA1001", true,
     "SELECT REASON FROM DUP_CERTIFICATE WHERE RCPT_NO = 'D1001' AND PUR_CD = 72", "TORN"},
    {"HypothecationAdded", 50, "E4403", "KA01AB4402", false,
     "SELECT FNCR_NM || ' ' || HYPO_CD FROM HYPTH, OWNER WHERE HYPTH.RCPT_NO = 'E4403' AND REGN_NO = "
     "H_REG_NO",
     "CANARA BANK Y"},
    {"HypothecationAddedOlder", 50, "E4403", "KA01AB4402", true,
     "SELECT FNCR_NM || ' ' || HYPO_CD FROM HYPTH, OWNER WHERE HYPTH.RCPT_NO = 'E4403' AND REGN_NO = "
     "H_REG_NO",
     "CANARA BANK Y"},
    {"HypothecationTerminated", 51, "E4404", "KA01AB4402", false,
     "SELECT group_concat(FNCR_NM) FROM HYPTH WHERE H_REG_NO = 'KA01AB4402'", ""},
    {"HypothecationTerminatedOlder", 51, "E4404", "KA01AB4402", true,
     "SELECT group_concat(FNCR_NM) FROM HYPTH WHERE H_REG_NO = 'KA01AB4402'", ""},
    {"AddressChanged", 54, "E4402", "KA01AB4401", false,
     "SELECT CITY FROM OWNER WHERE REGN_NO = 'KA01AB4401'", "MYSURU"},
    {"OwnershipTransferred", 39, "E4401", "KA01AB4401", false,
     "SELECT O_NAME FROM OWNER WHERE REGN_NO = 'KA01AB4401'", "MOHAN RAO"},
};

struct EntryRun
{
    EntryCase entry;
    Flow flow;
    Office office;
};

void PrintTo(const EntryRun &r, std::ostream *os)
{
    *os << r.entry.what;
}

std::vector<EntryRun> everyRun()
{
    std::vector<EntryRun> runs;
    for (const EntryCase &c : kCases)
        for (const Flow flow : {Flow::DisapprovedThenApproved, Flow::Approved, Flow::Disposed}) {
            runs.push_back({c, flow, Office::Demo});
            // An office brought forward carries the entries its earlier program stored.
            if (c.older)
                runs.push_back({c, flow, Office::BroughtForward});
        }
    return runs;
}

class OlderEntriesTest : public OwnDetSaveTest, public ::testing::WithParamInterface<EntryRun>
{
protected:
    // What the register holds of the vehicle: its owner row, agreements,
    // terminated agreements, duplicates, earlier owners and addresses.
    static QString registerOf(const QString &vehicle)
    {
        QStringList rows;
        for (const auto &[table, column] : {std::pair{"OWNER", "REGN_NO"},
                                            {"HYPTH", "H_REG_NO"},
                                            {"HYPTH_PAST", "H_REG_NO"},
                                            {"DUP_CERTIFICATE", "REGN_NO"},
                                            {"P_OWNER", "REGN_NO"},
                                            {"ADD_HIST", "REGN_NO"}})
            for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                                   .arg(QLatin1String(table), QLatin1String(column)),
                                               {vehicle});
                 !rs.eof(); rs.moveNext()) {
                QStringList values{QLatin1String(table)};
                for (int i = 0; i < rs.fieldCount(); ++i)
                    values << rs.field(i).toString();
                rows << values.join(QLatin1Char('|'));
            }
        return rows.join(QLatin1Char('\n'));
    }
    // The financier the clerk adds, from two days ago (after the purchase).
    static QString canaraBank()
    {
        return QStringList{"HT", "CANARA BANK", "MG ROAD BRANCH", "BENGALURU", "560001", today(-2), "E4403"}
            .join("><");
    }
    // The Vijaya Bank agreement of KA01AB4402 as the termination names it:
    // held up to yesterday, terminated today.
    static QString vijayaBankEnded()
    {
        const db::Recordset row =
            gCnn.query("SELECT * FROM HYPTH WHERE H_REG_NO = 'KA01AB4402' AND FNCR_NM = 'VIJAYA BANK'");
        EXPECT_FALSE(row.eof());
        const auto day = [&row](const char *column) { return rt::formatDate(row.field(column).toDate()); };
        return QStringList{row.text("HP_TYPE"), row.text("FNCR_NM"), row.text("FN_AD1"),
                           row.text("FN_AD2"),  row.text("FN_AD3"),  day("H_FRDT"),
                           row.text("RCPT_NO"), today(-1),           today(),
                           row.text("DEAL_CD"), day("OP_DT")}
            .join("><");
    }
    // The clerk's entry, by the writer the case names.
    void enterTheCase(const EntryCase &c)
    {
        gstrUserId = QStringLiteral("CLERK");
        const QString receipt = QLatin1String(c.receipt);
        const QString vehicle = QLatin1String(c.vehicle);
        QString status;
        switch (c.purCd) {
        case 29:
        case 72: {
            // The financed car's certificate names its financier's reference.
            const QString reference = c.purCd == 29 ? QStringLiteral("HDFC/77") : QString();
            status = c.older ? clsRegistration().updateDuplicateCertificateWithOldVersion(
                                   vehicle, receipt, c.purCd, "TORN", "", "", "", gstrUserId, today(), false,
                                   false, {}, reference)
                             : clsRegistration().updateDuplicateCertificate(
                                   vehicle, receipt, {"TORN", "", "", "", reference}, c.purCd, gstrUserId,
                                   today(), false, false, {}, true);
            break;
        }
        case 50:
            status = c.older ? clsHypth().AddMultipleHypthWithOldVersion(receipt, vehicle, {canaraBank()},
                                                                         gstrUserId, today(), true)
                             : clsHypth().AddMultipleHypth(receipt, vehicle, {canaraBank()}, gstrUserId,
                                                           today(), false, false, {}, true);
            break;
        case 51:
            status = c.older ? clsHypth().RemoveMultipleHypthWithOldVersion(
                                   receipt, vehicle, {vijayaBankEnded()}, {}, gstrUserId, today(), true)
                             : clsHypth().RemoveMultipleHypth(receipt, vehicle, {vijayaBankEnded()},
                                                              gstrUserId, today(), false, false, {}, true);
            break;
        case 54:
            ASSERT_TRUE(enterAddressChange()) << messages.texts().join('|').toStdString();
            return;
        case 39: {
            auto screen = enter(receipt, 39);
            fillTransfer(*screen);
            save(*screen);
            ASSERT_TRUE(shown("UPDATED RECEIPT NO : E4401")) << messages.texts().join('|').toStdString();
            return;
        }
        default:
            FAIL() << c.purCd;
        }
        ASSERT_EQ(status, "success") << c.what;
    }
    // The office as the previous release left it (its record names the
    // scripts up to 0061), brought forward by this program.
    static void bringForward()
    {
        gCnn.execute("DELETE FROM SCHEMA_SCRIPTS WHERE NAME >= '0062'");
        gCnn.execute("DELETE FROM SCHEMA_VERSION");
        gCnn.execute("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (61, '2024-06-01 00:00:00')");
        ASSERT_TRUE(OfficeSchema::standing(gCnn).older());
        ASSERT_EQ(OfficeSchema::upgrade(gCnn), 61);
        ASSERT_FALSE(OfficeSchema::standing(gCnn).older());
    }
    // The officer's list, its screens deciding as asked: approve, or
    // disapprove with the reason "NOT AS PAID".
    std::unique_ptr<frmAprovPending> officersList(bool approve)
    {
        gstrUserId = QStringLiteral("OFFICER");
        gblnApprovalMode = true;
        gstrApproveMode = QStringLiteral("R");
        opened.clear();
        frmAprovPending::showScreen = [this, approve](QDialog &screen) {
            opened << screen.objectName();
            screen
                .findChild<QRadioButton *>(approve ? QStringLiteral("optVerified")
                                                   : QStringLiteral("optNotVerified"))
                ->click();
            // The duplicate screen's own reason box is the duplicate's.
            if (!approve) {
                if (auto *area = screen.findChild<QPlainTextEdit *>(QStringLiteral("txtDisaproveReason")))
                    area->setPlainText(QStringLiteral("NOT AS PAID"));
                else
                    screen.findChild<QLineEdit *>(QStringLiteral("txtReason"))
                        ->setText(QStringLiteral("NOT AS PAID"));
            }
            messages.answer(ui::Answer::Yes);
            screen.findChild<QPushButton *>(QStringLiteral("cmdSave"))->click();
        };
        return std::make_unique<frmAprovPending>();
    }
    // The case's row on the list and its status ("" when it can be decided),
    // or "(not listed)".
    static QString statusOf(const frmAprovPending &list, const EntryCase &c)
    {
        for (int i = 0; i < list.lstPendingcases->topLevelItemCount(); ++i) {
            const QTreeWidgetItem *row = list.lstPendingcases->topLevelItem(i);
            if (row->text(1) == QLatin1String(c.receipt) && int(row->text(4).right(3).toInt()) == c.purCd)
                return row->text(7);
        }
        return QStringLiteral("(not listed)");
    }
    // The officer types the receipt into his list, which opens the case.
    void decide(const EntryCase &c, bool approve)
    {
        auto list = officersList(approve);
        list->txtRcptNo->setText(QLatin1String(c.receipt));
        messages.clear();
        ASSERT_TRUE(list->txtRcptNo_Validate()) << messages.texts().join('|').toStdString();
        ASSERT_EQ(opened.size(), 1) << messages.texts().join('|').toStdString();
        // The list shows what still waits, and says so.
        EXPECT_TRUE(list->txtRcptNo->text().isEmpty());
        EXPECT_TRUE(list->lblHint->text().startsWith("Cases Listed Below Are For All Pending"))
            << list->lblHint->text().toStdString();
        listedAfter = statusOf(*list, c);
    }
    QString flagOf(const EntryCase &c)
    {
        return value(
                   "SELECT group_concat(COALESCE(VERIFIED_FLAG, 'waits')) FROM VERIFY_DTLS WHERE RCPT_NO = ? "
                   "AND PUR_CD = ?",
                   {QLatin1String(c.receipt), c.purCd})
            .toString();
    }

    QStringList opened;
    QString listedAfter;
};

} // namespace

TEST_P(OlderEntriesTest, AnEntryIsListedDecidedOnceAndADisapprovalOrDisposalLeavesTheRegisterAsBefore)
{
    const EntryRun &run = GetParam();
    const EntryCase &c = run.entry;
    const QString vehicle = QLatin1String(c.vehicle);
    const QString before = registerOf(vehicle);
    enterTheCase(c);
    if (HasFatalFailure())
        return;
    if (run.office == Office::BroughtForward)
        bringForward();
    if (HasFatalFailure())
        return;

    // Listed as made: the officer can open it.
    {
        auto list = officersList(true);
        list->cmdRefresh->click();
        EXPECT_EQ(statusOf(*list, c).toStdString(), "");
    }

    if (run.flow == Flow::Disposed) {
        gstrUserId = QStringLiteral("ADMIN");
        ASSERT_EQ(clsRegistrationFees().RejectReceiptTransactions(QLatin1String(c.receipt), vehicle,
                                                                  QString::number(c.purCd), "NOT WANTED",
                                                                  gstrUserId, false),
                  "success");
        EXPECT_EQ(registerOf(vehicle).toStdString(), before.toStdString());
        EXPECT_EQ(flagOf(c).toStdString(), "R");
        auto list = officersList(true);
        list->cmdRefresh->click();
        EXPECT_EQ(statusOf(*list, c).toStdString(), "(not listed)");
        return;
    }
    if (run.flow == Flow::DisapprovedThenApproved) {
        decide(c, false);
        EXPECT_EQ(flagOf(c).toStdString(), "N") << messages.texts().join('|').toStdString();
        EXPECT_EQ(registerOf(vehicle).toStdString(), before.toStdString());
        // It still waits, with its entry, for a new decision.
        EXPECT_EQ(listedAfter.toStdString(), "");
    }
    decide(c, true);
    EXPECT_EQ(flagOf(c).toStdString(), "Y") << messages.texts().join('|').toStdString();
    EXPECT_EQ(value(QLatin1String(c.applied)).toString().toStdString(), c.expected);
    EXPECT_EQ(listedAfter.toStdString(), "(not listed)");
    // Decided once: typed again, it is named as decided and nothing opens.
    const QString decided = registerOf(vehicle);
    auto list = officersList(false);
    list->txtRcptNo->setText(QLatin1String(c.receipt));
    messages.clear();
    EXPECT_FALSE(list->txtRcptNo_Validate());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(shown(QStringLiteral("Receipt %1 is already decided").arg(QLatin1String(c.receipt))))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(registerOf(vehicle), decided);
}

INSTANTIATE_TEST_SUITE_P(EveryWriterOfEveryPurpose, OlderEntriesTest, ::testing::ValuesIn(everyRun()),
                         [](const ::testing::TestParamInfo<EntryRun> &param) {
                             const EntryRun &r = param.param;
                             return std::string(r.entry.what) +
                                    (r.flow == Flow::DisapprovedThenApproved ? "DisapprovedThenApproved"
                                     : r.flow == Flow::Approved              ? "Approved"
                                                                             : "Disposed") +
                                    (r.office == Office::BroughtForward ? "BroughtForward" : "");
                         });
