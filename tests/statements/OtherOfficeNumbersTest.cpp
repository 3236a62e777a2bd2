// Another office's receipt number as people write it, through every road it
// takes here: recorded by the collection (as the counter hands it over, with
// the cashier's answer where it asked), looked up in receipt status,
// cancelled on the cancellation screen, printed as a duplicate tax card and
// brought forward by the upgrade; for the same number from two offices, the
// same office spelled otherwise, a number with "/", "-" and blanks, and a key
// freed by a cancellation.
#include "../taxengine/LedgerFixture.h"
#include "PdfText.h"
#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"
#include "common/OtherOfficeReceipt.h"
#include "common/OtherOfficeUpgrade.h"
#include "fees/forms/frmCanRcpt.h"
#include "printing/TaxReceipt.h"
#include "reports/forms/frmTR_ReceiptStatus.h"
#include "sqltexts.h"

#include "platform/report/Output.h"
#include "platform/ui/MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// A payment as the counter hands it to the collection: the cashier answered
// that it is another office's receipt (the keys held of its number) or not.
struct Payment
{
    const char *office;
    const char *number;
    const char *vehicle;
    bool answered;
    // The key it is recorded under, or the start of the refusal.
    const char *outcome;
    bool cancelAfter = false; // cancelled by the officer before the next one
};

struct NumbersCase
{
    const char *name;
    std::vector<Payment> payments;
    // Every payment of the number, as people mean it, held and cancelled.
    QStringList keys;
    // Typed into receipt status: the key whose lines it shows, the office it
    // names, and the other receipts of the number it names below.
    const char *lookedUp;
    const char *shownKey;
    const char *paidAt;
    QStringList namedBelow;
    // Typed into the cancellation screen, the answers to its questions, and
    // the key it cancels.
    const char *cancelled;
    QList<ui::Answer> answers;
    const char *cancelledKey;
};

void PrintTo(const NumbersCase &c, std::ostream *os)
{
    *os << c.name;
}

const NumbersCase kCases[] = {
    {"TheSameNumberFromTwoOffices",
     {{"RTO MYSORE", "MYS77", "KA01TX4201", false, "MYS77/O"},
      {"RTO HASSAN", "MYS77", "KA01TX4202", false,
       "Other Office Receipt No MYS77 of RTO HASSAN is not recorded"},
      {"RTO HASSAN", "MYS77", "KA01TX4202", true, "MYS77/OB"}},
     {"MYS77/O", "MYS77/OB"},
     "MYS77",
     "MYS77/O",
     "RTO MYSORE",
     {"Receipt No MYS77 of RTO HASSAN is recorded here as MYS77/OB: type MYS77/OB to see it."},
     "MYS 77",
     {ui::Answer::No, ui::Answer::Yes},
     "MYS77/OB"},
    {"TheSameOfficeSpelledOtherwise",
     {{"RTO MYSORE", "MYS/77", "KA01TX4201", false, "MYS/77/O"},
      {"RTO, MYSORE", "mys 77", "KA01TX4202", false,
       "Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No KA01TX4201."},
      {"Rto Mysore.", "MYS-77", "KA01TX4202", true,
       "Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No KA01TX4201."}},
     {"MYS/77/O"},
     "MYS-77",
     "MYS/77/O",
     "RTO MYSORE",
     {},
     "MYS77",
     {ui::Answer::Yes},
     "MYS/77/O"},
    {"ANumberWithSignsAndBlanks",
     {{"RTO MYSORE", "MYS/55-A 7", "KA01TX4201", false, "MYS/55-A 7/O"}},
     {"MYS/55-A 7/O"},
     "MYS55A7",
     "MYS/55-A 7/O",
     "RTO MYSORE",
     {},
     "MYS/55-A 7",
     {ui::Answer::Yes},
     "MYS/55-A 7/O"},
    {"AKeyFreedByACancellation",
     {{"RTO MYSORE", "MYS77", "KA01TX4201", false, "MYS77/O", true},
      {"RTO HASSAN", "MYS77", "KA01TX4203", false, "MYS77/OB"}},
     {"MYS77/O (cancelled)", "MYS77/OB"},
     "MYS77",
     "MYS77/O",
     "RTO MYSORE",
     {"Receipt No MYS77 of RTO HASSAN is recorded here as MYS77/OB: type MYS77/OB to see it."},
     "MYS77",
     {ui::Answer::Yes},
     "MYS77/OB"},
};

class OtherOfficeNumbersTest : public LedgerTest, public ::testing::WithParamInterface<NumbersCase>
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addAllBook("T", 1, 100);
    }
    // What the collection answers for the payment: its key, or the refusal.
    QString record(const Payment &p)
    {
        tax::OtherOfficePayment paid{QLatin1String(p.office), QLatin1String(p.number), "02-Jun-2024", 1200};
        if (p.answered)
            for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::allByNumber(paid.receiptNo))
                paid.answered << r.key;
        const QString result = save({text(taxLine(QLatin1String(p.vehicle), 1200))}, "O", {},
                                    tax::formatOtherOfficePayment(paid));
        if (!refusal(result).isEmpty())
            return refusal(result);
        for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::allByNumber(paid.receiptNo))
            if (r.vehicle == QLatin1String(p.vehicle))
                return r.key;
        return result;
    }
    QStringList keys(const QString &number)
    {
        QStringList all;
        for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::everyByNumber(number))
            all << r.key + (r.cancelled ? QStringLiteral(" (cancelled)") : QString());
        return all;
    }
    ui::ScriptedMessages messages;
};

} // namespace

TEST_P(OtherOfficeNumbersTest, IsRecordedLookedUpCancelledPrintedAndBroughtForwardAsPeopleMeanIt)
{
    const NumbersCase &c = GetParam();
    // Recorded.
    for (const Payment &p : c.payments) {
        SCOPED_TRACE(std::string(p.office) + " " + p.number);
        const QString outcome = record(p);
        EXPECT_TRUE(outcome.startsWith(QLatin1String(p.outcome))) << outcome.toStdString();
        if (p.cancelAfter) {
            database->actAs("ADMIN", "mnuRcptCancel");
            ASSERT_EQ(
                slab.DeleteTaxReceipt("'" + outcome + "'", {}, "Wrong vehicle", "15-Jun-2024", "ADMIN", true),
                "success");
            database->actAs("CASH1", "mnuRcptCancel");
        }
    }
    const QString number = QLatin1String(c.payments.front().number);
    EXPECT_EQ(keys(number), c.keys);
    for (const QString &key : c.keys)
        EXPECT_EQ(rows("OTH_OFF_PAYMENT", "RECP_NO = ?", {key}) +
                      rows("OTH_OFF_PAYMENT_CANCEL", "RECP_NO = ?", {key.section(" (", 0, 0)}),
                  1)
            << key.toStdString() << ": each payment stands once, under its own key";

    // Looked up, typed as people write it.
    {
        frmTR_ReceiptStatus status;
        status.txtRcptNo->setText(QLatin1String(c.lookedUp));
        EXPECT_TRUE(status.validateControl(status.txtRcptNo));
        const QString header = status.lblRegnNo->text();
        const QString shown = QLatin1String(c.shownKey);
        EXPECT_TRUE(header.contains("       Paid at: " + QLatin1String(c.paidAt))) << header.toStdString();
        const QStringList below = header.split('\n').mid(1);
        EXPECT_EQ(below, c.namedBelow) << header.toStdString();
        // Its own lines only, those of the vehicle it was recorded for.
        const OtherOfficeReceipt::Recorded first = OtherOfficeReceipt::byKey(shown, true);
        EXPECT_TRUE(header.startsWith("Registration No: " + first.vehicle)) << header.toStdString();
        EXPECT_EQ(status.lstRcptStatus->topLevelItem(0)->text(2), "1200");
        int lines = 0;
        for (int i = 0; i < status.lstRcptStatus->topLevelItemCount(); ++i)
            lines += status.lstRcptStatus->topLevelItem(i)->text(0).endsWith('.') ? 1 : 0;
        EXPECT_EQ(lines, 1) << "the payment's one line, no other payment's beneath it";
    }

    // Printed again, as the duplicate tax card of its vehicle (a cancelled
    // receipt prints no more).
    {
        QTemporaryDir printouts;
        report::OutputCapture capture(printouts.path());
        for (const QString &stored : c.keys) {
            if (stored.endsWith(QLatin1String(" (cancelled)")))
                continue;
            SCOPED_TRACE(stored.toStdString());
            ASSERT_TRUE(PrintPmt::printTaxRcpt(stored, "Duplicate(PAID FEE VIDE CH.No:D1)", true));
            const QString printed = pdfText(capture.jobs().constLast().pdfPath);
            EXPECT_TRUE(printed.contains(stored)) << printed.toStdString();
            EXPECT_TRUE(printed.contains(OtherOfficeReceipt::byKey(stored, true).vehicle))
                << printed.toStdString();
        }
    }

    // Cancelled, typed as that office wrote it (the box takes its signs):
    // the officer is asked which is meant where two are held, and only the
    // one chosen goes.
    {
        frmCanRcpt cancel;
        cancel.show();
        QTest::keyClicks(cancel.txtRcptNo, QLatin1String(c.cancelled));
        EXPECT_EQ(cancel.txtRcptNo->text(), QString(QLatin1String(c.cancelled)).toUpper());
        cancel.txtReason->setPlainText("WRONG VEHICLE");
        messages.clear();
        for (const ui::Answer a : c.answers)
            messages.answer(a);
        QTest::mouseClick(cancel.cmdCancel, Qt::LeftButton);
        EXPECT_TRUE(messages.lastText().startsWith("Receipt number MYS"))
            << messages.texts().join('|').toStdString();
        EXPECT_TRUE(messages.lastText().endsWith(" has been cancelled."))
            << messages.texts().join('|').toStdString();
        const QString gone = QLatin1String(c.cancelledKey);
        EXPECT_EQ(rows("RD_TAX", "RECP_NO = ?", {gone}), 0);
        EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = ? AND REASON = 'WRONG VEHICLE'", {gone}), 1);
        EXPECT_EQ(rows("OTH_OFF_PAYMENT_CANCEL", "RECP_NO = ? AND REASON = 'WRONG VEHICLE'", {gone}), 1);
        for (const QString &key : c.keys)
            if (!key.endsWith(")") && key != gone) {
                EXPECT_EQ(rows("RD_TAX", "RECP_NO = ?", {key}), 1) << key.toStdString() << " stays";
            }
    }

    // Brought forward again by the upgrade's step: every key and payment as it was.
    const QString before = TestDatabase::everyRow();
    for (const dbtexts::Migration &script : dbtexts::migrations())
        if (QLatin1String(script.name).startsWith(QLatin1String("0092_"))) {
            EXPECT_EQ(OfficeSchema::runMigration(gCnn, script), QStringList{});
        }
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, OtherOfficeNumbersTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<NumbersCase> &row) {
                             return std::string(row.param.name);
                         });

namespace {

class EarlierCancellationsTest : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addAllBook("T", 1, 100);
    }
    // This office's receipt of a vehicle's quarter, in cash.
    void payHere(const QString &vehicle, double amount)
    {
        tax::CollectionLine line = taxLine(vehicle, amount);
        line.cashAmt = amount;
        ASSERT_EQ(tax::parseReceiptList(save({text(line)})).size(), 1);
    }
    // Another office's receipt of the number, recorded for the vehicle.
    void payElsewhere(const char *office, const char *number, const QString &vehicle, double amount)
    {
        ASSERT_EQ(tax::parseReceiptList(
                      save({text(taxLine(vehicle, amount))}, "O", {},
                           tax::formatOtherOfficePayment(
                               {QLatin1String(office), QLatin1String(number), "02-Jun-2024", amount}))),
                  QStringList{QLatin1String(number)});
    }
    // The cancellation of this office's receipt as an earlier program made
    // it: every tax line under the number, paid here or elsewhere, with it.
    void cancelledAsBefore(const QString &number, bool paymentRowKept)
    {
        database->exec(
            "INSERT INTO RD_TAX_CANCEL SELECT RD_TAX.*, 'WRONG VEHICLE', '2024-06-15', 'CASH1' FROM "
            "RD_TAX WHERE RECP_NO = ?",
            {number});
        for (const char *table : {"RD_TAX", "RD_TAXPAID"})
            database->exec(QStringLiteral("DELETE FROM %1 WHERE RECP_NO = ?").arg(QLatin1String(table)),
                           {number});
        database->exec("DELETE FROM TAX_CLEAR WHERE TCR_NO = ?", {number});
        if (paymentRowKept) // and the upgrade that gave keys moved it to its key
            database->exec("UPDATE OTH_OFF_PAYMENT SET RECP_NO = ? WHERE RECP_NO = ?",
                           {OtherOfficeReceipt::key(number), number});
        else
            database->exec("DELETE FROM OTH_OFF_PAYMENT WHERE RECP_NO = ? AND PUR_CD = 58", {number});
    }
    // The office brought forward by this program from before 0092.
    QStringList upgrade()
    {
        gCnn.execute("DELETE FROM SCHEMA_SCRIPTS WHERE NAME >= '0092'");
        gCnn.execute("DELETE FROM SCHEMA_VERSION");
        gCnn.execute("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (91, '2024-06-01 00:00:00')");
        QStringList notes;
        EXPECT_EQ(OfficeSchema::upgrade(gCnn, &notes), 91);
        return notes;
    }
};

} // namespace

// An earlier program recorded tax paid at another office under that office's
// number, and cancelling this office's receipt of the same number took it
// along (the other office's payment row deleted, or left standing under its
// key): brought forward, the office's notes name each such payment with its
// vehicle, office, number, amount and period, once, and it can be recorded
// again. A payment cancelled before keep nothing but its lines under its key
// is recorded as cancelled under it, so that the key is never given again.
TEST_F(EarlierCancellationsTest, AnotherOfficesPaymentTakenAlongIsNamedOnceAndRecordedAgain)
{
    payHere("KA01TX2003", 1500); // T1
    payElsewhere("HASSAN RTO", "T1", "KA01TX4201", 1200);
    payHere("KA01TX2004", 900); // T2
    payElsewhere("RTO MYSORE", "T2", "KA01TX4202", 800);
    payElsewhere("RTO KOLAR", "KLR9", "KA01TX4205", 700);
    for (const char *number : {"T1", "T2"}) {
        storeUnderTheNumber(QLatin1String(number));
        cancelledAsBefore(QLatin1String(number), QLatin1String(number) == QLatin1String("T2"));
    }
    // Cancelled by a program that kept no cancelled payment: its lines alone.
    database->actAs("ADMIN", "mnuRcptCancel");
    ASSERT_EQ(slab.DeleteTaxReceipt("'KLR9/O'", {}, "Wrong vehicle", "15-Jun-2024", "ADMIN", true),
              "success");
    database->exec("DELETE FROM OTH_OFF_PAYMENT_CANCEL");
    // As that program's office: no table of cancelled payments, no index of numbers as meant.
    database->exec("DROP TABLE OTH_OFF_PAYMENT_CANCEL");
    database->exec("DROP INDEX OTH_OFF_PAYMENT_AS_MEANT");
    ASSERT_EQ(rows("OTH_OFF_PAYMENT", "RECP_NO = 'T2/O'"), 1) << "held in name, its lines cancelled";

    const QStringList notes = upgrade();
    const QString told = OfficeNotes::all(gCnn).constLast().text;
    for (const char *line :
         {"- Receipt No T1 of another office (its name was not kept): the tax of Registration No KA01TX4201, "
          "Rs.1200, for 01-Apr-2024 to 30-Jun-2024, cancelled on 15-Jun-2024 with this office's Receipt No "
          "T1; "
          "that period is owed again.",
          "- Receipt No T2 of RTO MYSORE: the tax of Registration No KA01TX4202, Rs.800, for 01-Apr-2024 to "
          "30-Jun-2024, cancelled on 15-Jun-2024 with this office's Receipt No T2; that period is owed "
          "again."}) {
        EXPECT_TRUE(notes.contains(QLatin1String(line))) << notes.join('\n').toStdString();
        EXPECT_TRUE(told.contains(QLatin1String(line))) << told.toStdString();
    }
    EXPECT_FALSE(told.contains("KA01TX2003")) << "this office's own lines are not named";
    // Every payment cancelled stands cancelled under its key, found with what was kept of it.
    EXPECT_EQ(rows("OTH_OFF_PAYMENT", "PUR_CD = 58"), 0);
    EXPECT_TRUE(OtherOfficeReceipt::byKey("T2/O", true).cancelled);
    EXPECT_EQ(OtherOfficeReceipt::byKey("T2/O", true).office, "RTO MYSORE");
    EXPECT_EQ(OtherOfficeReceipt::byKey("KLR9/O", true).vehicle, "KA01TX4205");

    // Brought forward again, nothing is named twice.
    const qsizetype kept = OfficeNotes::all(gCnn).size();
    EXPECT_EQ(upgrade(), QStringList{});
    EXPECT_EQ(OfficeNotes::all(gCnn).size(), kept + 1) << "the upgrade's own note alone";
    EXPECT_FALSE(OfficeNotes::all(gCnn).constLast().text.contains("Receipt No T1"));

    // Recorded again at the counter, each under a key no line stood under.
    payElsewhere("HASSAN RTO", "T1", "KA01TX4201", 1200);
    payElsewhere("RTO MYSORE", "T2", "KA01TX4202", 800);
    payElsewhere("RTO KOLAR", "KLR9", "KA01TX4205", 700);
    EXPECT_EQ(OtherOfficeReceipt::byNumber("T1").key, "T1/O");
    EXPECT_EQ(OtherOfficeReceipt::byNumber("T2").key, "T2/OB");
    EXPECT_EQ(OtherOfficeReceipt::byNumber("KLR9").key, "KLR9/OB");
    // Recorded again, it is no longer named.
    EXPECT_EQ(OtherOfficeUpgrade::nameSweptPayments(gCnn), QStringList{});
}

// An earlier program kept no row of a cancelled payment and gave its key to
// the next office's payment of the number: RTO MYSORE's MYS77 of KA01TX4201
// cancelled, RTO HASSAN's MYS77 of KA01TX4203 under the same key MYS77/O.
// Brought forward, Mysore's cancelled lines stand apart under a fresh key,
// recorded as a cancelled payment and named in the office's notes; Hassan's
// payment is cancelled alone. Where no payment holds the key and its
// cancelled lines name two vehicles, the rows cannot tell the payments
// apart: they stay, and are named. Run again, nothing moves or is named.
TEST_F(EarlierCancellationsTest, AKeyGivenAgainIsBroughtApartOrNamed)
{
    // Cancelled; as that program did, with no row of the cancelled payment kept.
    const auto cancel = [&](const char *key, bool asBefore = true) {
        database->actAs("ADMIN", "mnuRcptCancel");
        ASSERT_EQ(slab.DeleteTaxReceipt(QStringLiteral("'%1'").arg(QLatin1String(key)), {}, "Wrong vehicle",
                                        "15-Jun-2024", "ADMIN", true),
                  "success");
        if (asBefore)
            database->exec("DELETE FROM OTH_OFF_PAYMENT_CANCEL");
        database->actAs("CASH1", "mnuTaxCalc");
    };
    // The next payment as that program keyed it: under the key just freed.
    const auto givenAgain = [&](const char *key) {
        const QVariantList rename{QLatin1String(key), QLatin1String(key) + QStringLiteral("B")};
        for (const char *table : {"RD_TAX", "RD_TAXPAID", "OTH_OFF_PAYMENT"})
            database->exec(
                QStringLiteral("UPDATE %1 SET RECP_NO = ? WHERE RECP_NO = ?").arg(QLatin1String(table)),
                rename);
        database->exec("UPDATE TAX_CLEAR SET TCR_NO = ? WHERE TCR_NO = ?", rename);
    };
    const struct
    {
        const char *first;
        const char *second;
        const char *number;
        const char *firstVehicle;
        const char *secondVehicle;
        bool secondCancelled;
    } shapes[] = {
        {"RTO MYSORE", "RTO HASSAN", "MYS77", "KA01TX4201", "KA01TX4203", false},
        {"RTO KOLAR", "RTO BELUR", "KLR5", "KA01TX4205", "KA01TX4206", true},
    };
    for (const auto &shape : shapes) {
        const QString key = QLatin1String(shape.number) + QStringLiteral("/O");
        payElsewhere(shape.first, shape.number, QLatin1String(shape.firstVehicle), 1200);
        cancel(qPrintable(key));
        payElsewhere(shape.second, shape.number, QLatin1String(shape.secondVehicle), 1500);
        givenAgain(qPrintable(key));
        if (shape.secondCancelled)
            cancel(qPrintable(key));
    }
    database->exec("DROP TABLE OTH_OFF_PAYMENT_CANCEL");
    database->exec("DROP INDEX OTH_OFF_PAYMENT_AS_MEANT");
    const QString kolarBefore =
        database
            ->scalar("SELECT group_concat(RECP_NO || ':' || R_REG_NO, ',') FROM (SELECT * FROM RD_TAX_CANCEL "
                     "WHERE R_REG_NO IN ('KA01TX4205', 'KA01TX4206') ORDER BY R_REG_NO)")
            .toString();

    const QStringList notes = upgrade();
    const QString told = OfficeNotes::all(gCnn).constLast().text;
    for (const char *line :
         {"- Receipt No MYS77 of another office (its name was not kept): the tax of Registration No "
          "KA01TX4201, "
          "Rs.1200, for 01-Apr-2024 to 30-Jun-2024, cancelled on 15-Jun-2024, stood under the key MYS77/O "
          "that "
          "was given again to the payment of KA01TX4203 of RTO HASSAN; it now stands under the key MYS77/OB.",
          "- Receipt key KLR5/O (Receipt No KLR5): cancelled tax of Registration No KA01TX4205, Rs.1200, for "
          "01-Apr-2024 to 30-Jun-2024, cancelled on 15-Jun-2024; Registration No KA01TX4206, Rs.1500, for "
          "01-Apr-2024 to 30-Jun-2024, cancelled on 15-Jun-2024; the rows do not tell which payment the key "
          "was "
          "given to first, so they stand together under it."}) {
        EXPECT_TRUE(notes.contains(QLatin1String(line))) << notes.join('\n').toStdString();
        EXPECT_TRUE(told.contains(QLatin1String(line))) << told.toStdString();
    }
    // Mysore's payment found apart, cancelled, under its own key; Hassan's held under its.
    QStringList found;
    for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::everyByNumber("MYS77"))
        found << r.key + ":" + r.vehicle + ":" + r.office + (r.cancelled ? ":cancelled" : "");
    EXPECT_EQ(found.join(' ').toStdString(), "MYS77/O:KA01TX4203:RTO HASSAN MYS77/OB:KA01TX4201::cancelled");
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'MYS77/OB' AND R_REG_NO = 'KA01TX4201'"), 1);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'MYS77/O'"), 0);
    // Kolar's and Belur's lines as they were.
    EXPECT_EQ(
        database
            ->scalar("SELECT group_concat(RECP_NO || ':' || R_REG_NO, ',') FROM (SELECT * FROM RD_TAX_CANCEL "
                     "WHERE R_REG_NO IN ('KA01TX4205', 'KA01TX4206') ORDER BY R_REG_NO)")
            .toString(),
        kolarBefore);

    // Run again: nothing moves, nothing is named twice.
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(OtherOfficeUpgrade::separateReusedKeys(gCnn), QStringList{});
    EXPECT_TRUE(TestDatabase::everyRow() == before);

    // Hassan's payment cancelled now takes its own lines alone, and names its own vehicle.
    cancel("MYS77/O", false);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'MYS77/O' AND R_REG_NO = 'KA01TX4203'"), 1);
    EXPECT_EQ(OtherOfficeReceipt::byKey("MYS77/O", true).vehicle, "KA01TX4203");
    EXPECT_EQ(OtherOfficeReceipt::byKey("MYS77/OB", true).vehicle, "KA01TX4201");
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'MYS77/O'"), 1);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'MYS77/OB'"), 1);
}
