// Another office's receipt number as people write it, through every road it
// takes here: recorded by the collection (as the counter hands it over, with
// the cashier's answer where it asked), looked up in receipt status,
// cancelled on the cancellation screen, printed as a duplicate tax card and
// brought forward by the upgrade; for the same number from two offices, the
// same office spelled otherwise, a number with "/", "-" and blanks, and a key
// freed by a cancellation.
#include "../taxengine/LedgerFixture.h"
#include "CounterFees.h"
#include "PdfText.h"
#include "ReceiptSpellings.h"
#include "common/FeeUse.h"
#include "common/OfficeNotes.h"
#include "common/OfficeSchema.h"
#include "common/OtherOfficeReceipt.h"
#include "common/OtherOfficeUpgrade.h"
#include "common/PurposeCodes.h"
#include "common/ReceiptNumber.h"
#include "fees/forms/frmCanRcpt.h"
#include "fitness/clsFitness.h"
#include "printing/TaxReceipt.h"
#include "register/fees/FitnessFees.h"
#include "register/fees/TransferSaleDate.h"
#include "register/postreg/clsHypth.h"
#include "register/vehicle/clsCheck.h"
#include "reports/forms/frmTR_ReceiptStatus.h"
#include "sqltexts.h"
#include "statements/AccountStatement.h"

#include "platform/db/DbError.h"
#include "platform/report/Output.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <functional>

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
       "Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No KA01TX4201. If it "
       "was recorded for Registration No KA01TX4201 by mistake, cancel that receipt on the Receipt "
       "Cancellation screen (typed as MYS/77, on any day) and record it again."},
      {"Rto Mysore.", "MYS-77", "KA01TX4202", true,
       "Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No KA01TX4201. If it "
       "was recorded for Registration No KA01TX4201 by mistake, cancel that receipt on the Receipt "
       "Cancellation screen (typed as MYS/77, on any day) and record it again."}},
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
     "MYS77/OB",
     "RTO HASSAN",
     {"Receipt No MYS77 of RTO MYSORE is recorded here as MYS77/O (cancelled): type MYS77/O to see it."},
     "MYS77",
     {ui::Answer::Yes},
     "MYS77/OB"},
    // Recorded, cancelled, recorded again and recorded from a second office:
    // its keys to "/OC" stand whole, and the boxes that find them take them.
    {"AFourteenCharacterNumber",
     {{"RTO MYSORE", "KA241234567890", "KA01TX4203", false, "KA241234567890/O", true},
      {"RTO MYSORE", "KA241234567890", "KA01TX4203", false, "KA241234567890/OB"},
      {"RTO HASSAN", "KA241234567890", "KA01TX4202", true, "KA241234567890/OC"}},
     {"KA241234567890/O (cancelled)", "KA241234567890/OB", "KA241234567890/OC"},
     "KA241234567890",
     "KA241234567890/OB",
     "RTO MYSORE",
     {"Receipt No KA241234567890 of RTO MYSORE is recorded here as KA241234567890/O (cancelled): type "
      "KA241234567890/O to see it.",
      "Receipt No KA241234567890 of RTO HASSAN is recorded here as KA241234567890/OC: type KA241234567890/OC "
      "to see it."},
     "KA241234567890/OC",
     {ui::Answer::Yes},
     "KA241234567890/OC"},

    // Recorded, cancelled, recorded again and recorded from a second office:
    // its keys to "/OC" stand whole, and the boxes that find them take them.
    {"AFifteenCharacterNumber",
     {{"RTO MYSORE", "KA2412345678901", "KA01TX4203", false, "KA2412345678901/O", true},
      {"RTO MYSORE", "KA2412345678901", "KA01TX4203", false, "KA2412345678901/OB"},
      {"RTO HASSAN", "KA2412345678901", "KA01TX4202", true, "KA2412345678901/OC"}},
     {"KA2412345678901/O (cancelled)", "KA2412345678901/OB", "KA2412345678901/OC"},
     "KA2412345678901",
     "KA2412345678901/OB",
     "RTO MYSORE",
     {"Receipt No KA2412345678901 of RTO MYSORE is recorded here as KA2412345678901/O (cancelled): type "
      "KA2412345678901/O to see it.",
      "Receipt No KA2412345678901 of RTO HASSAN is recorded here as KA2412345678901/OC: type "
      "KA2412345678901/OC to see it."},
     "KA2412345678901/OC",
     {ui::Answer::Yes},
     "KA2412345678901/OC"},

    // Recorded, cancelled, recorded again and recorded from a second office:
    // its keys to "/OC" stand whole, and the boxes that find them take them.
    {"TheLongestNumberTheCounterTakes",
     {{"RTO MYSORE", "KA241234567890123", "KA01TX4203", false, "KA241234567890123/O", true},
      {"RTO MYSORE", "KA241234567890123", "KA01TX4203", false, "KA241234567890123/OB"},
      {"RTO HASSAN", "KA241234567890123", "KA01TX4202", true, "KA241234567890123/OC"}},
     {"KA241234567890123/O (cancelled)", "KA241234567890123/OB", "KA241234567890123/OC"},
     "KA241234567890123",
     "KA241234567890123/OB",
     "RTO MYSORE",
     {"Receipt No KA241234567890123 of RTO MYSORE is recorded here as KA241234567890123/O (cancelled): type "
      "KA241234567890123/O to see it.",
      "Receipt No KA241234567890123 of RTO HASSAN is recorded here as KA241234567890123/OC: type "
      "KA241234567890123/OC to see it."},
     "KA241234567890123/OC",
     {ui::Answer::Yes},
     "KA241234567890123/OC"},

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
        status.show();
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
        // Each key typed whole, however long, finds its own payment.
        for (const QString &stored : c.keys) {
            const QString key = QString(stored).remove(QStringLiteral(" (cancelled)"));
            status.txtRcptNo->clear();
            QTest::keyClicks(status.txtRcptNo, key);
            EXPECT_EQ(status.txtRcptNo->text(), key);
            EXPECT_TRUE(status.validateControl(status.txtRcptNo));
            EXPECT_TRUE(status.lblRegnNo->text().startsWith("Registration No: " +
                                                            OtherOfficeReceipt::byKey(key, true).vehicle))
                << key.toStdString();
        }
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
            // As that office wrote it, where it was paid; never the key it
            // stands under here.
            const OtherOfficeReceipt::Recorded paid = OtherOfficeReceipt::byKey(stored, true);
            EXPECT_TRUE(printed.contains(paid.officeRcptNo)) << printed.toStdString();
            EXPECT_TRUE(printed.contains("Paid at " + paid.office)) << printed.toStdString();
            EXPECT_FALSE(printed.contains(stored)) << printed.toStdString();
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
        EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Receipt number ") +
                                                   QLatin1String(c.payments.front().number)))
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
    // Another office's receipt of the number with road tax and, where given,
    // additional tax on it.
    void payLines(const char *office, const char *number, const QString &vehicle, double road, double added)
    {
        QStringList lines{text(taxLine(vehicle, road))};
        if (added != 0)
            lines << text(taxLine(vehicle, added, 59));
        ASSERT_EQ(tax::parseReceiptList(
                      save(lines, "O", {},
                           tax::formatOtherOfficePayment(
                               {QLatin1String(office), QLatin1String(number), "02-Jun-2024", road + added}))),
                  QStringList{QLatin1String(number)});
    }
    // The cancellation of this office's receipt as an earlier program made
    // it: every tax line under the number, paid here or elsewhere, with it.
    void cancelledAsBefore(const QString &number, bool paymentRowKept)
    {
        database->exec("INSERT INTO RD_TAX_CANCEL SELECT RD_TAX.*, 'WRONG VEHICLE', '2024-06-15', 'CASH1', "
                       "NULL, NULL FROM RD_TAX WHERE RECP_NO = ?",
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
    // Cancelled by the officer; as an earlier program did, with no row of
    // the cancelled payment kept.
    void cancel(const QString &key, bool asBefore = true)
    {
        database->actAs("ADMIN", "mnuRcptCancel");
        ASSERT_EQ(slab.DeleteTaxReceipt(QStringLiteral("'%1'").arg(key), {}, "Wrong vehicle", "15-Jun-2024",
                                        "ADMIN", true),
                  "success");
        if (asBefore)
            database->exec("DELETE FROM OTH_OFF_PAYMENT_CANCEL");
        database->actAs("CASH1", "mnuTaxCalc");
    }
    // The next payment of the number as an earlier program keyed it: under
    // the key just freed by a cancellation (this program gave it the next).
    void givenAgain(const QString &key)
    {
        const QVariantList rename{key, key + QStringLiteral("B")};
        for (const char *table : {"RD_TAX", "RD_TAXPAID", "ARD_TAX", "ARD_TAXPAID", "OTH_OFF_PAYMENT"})
            database->exec(
                QStringLiteral("UPDATE %1 SET RECP_NO = ? WHERE RECP_NO = ?").arg(QLatin1String(table)),
                rename);
        for (const char *table : {"TAX_CLEAR", "ATAX_CLEAR"})
            database->exec(
                QStringLiteral("UPDATE %1 SET TCR_NO = ? WHERE TCR_NO = ?").arg(QLatin1String(table)),
                rename);
    }
    // As an earlier program's office: no table of cancelled payments, and
    // no number folded as people mean it.
    void asAnEarlierProgramsOffice()
    {
        database->exec("DROP TABLE OTH_OFF_PAYMENT_CANCEL");
        database->exec("DROP TRIGGER OTH_OFF_PAYMENT_NUMBER_CHANGED");
        database->exec("DROP INDEX OTH_OFF_PAYMENT_FOLDED");
        database->exec("ALTER TABLE OTH_OFF_PAYMENT DROP COLUMN OFF_RCPT_FOLDED");
    }
    // As the program of d93b5da left an office it brought to version 93: a
    // table of cancelled payments (its step 0092), but no number folded as
    // people mean it.
    void asAnOfficeOf93()
    {
        for (const char *table : {"OTH_OFF_PAYMENT", "OTH_OFF_PAYMENT_CANCEL"}) {
            database->exec(QStringLiteral("DROP TRIGGER %1_NUMBER_CHANGED").arg(QLatin1String(table)));
            database->exec(QStringLiteral("DROP INDEX %1_FOLDED").arg(QLatin1String(table)));
            database->exec(
                QStringLiteral("ALTER TABLE %1 DROP COLUMN OFF_RCPT_FOLDED").arg(QLatin1String(table)));
        }
    }
    // The office brought forward by this program from the version given,
    // its record naming the scripts before the one given (from before 0092
    // by default).
    QStringList upgrade(int version = 91, const char *firstLacking = "0092")
    {
        gCnn.execute("DELETE FROM SCHEMA_SCRIPTS WHERE NAME >= ?", {QLatin1String(firstLacking)});
        gCnn.execute("DELETE FROM SCHEMA_VERSION");
        gCnn.execute("INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (?, '2024-06-01 00:00:00')",
                     {version});
        QStringList notes;
        EXPECT_EQ(OfficeSchema::upgrade(gCnn, &notes), version);
        return notes;
    }
    // A payment recorded under another number by an earlier program, that
    // number folded as the office folded it then (none before 0125).
    void recordedAs(const QString &number, const QString &as, bool folded)
    {
        const QVariantList keys{OtherOfficeReceipt::key(as), OtherOfficeReceipt::key(number)};
        for (const char *table : {"RD_TAX", "RD_TAXPAID", "ARD_TAX", "ARD_TAXPAID"})
            database->exec(
                QStringLiteral("UPDATE %1 SET RECP_NO = ? WHERE RECP_NO = ?").arg(QLatin1String(table)),
                keys);
        database->exec("UPDATE TAX_CLEAR SET TCR_NO = ? WHERE TCR_NO = ?", keys);
        database->exec("UPDATE ATAX_CLEAR SET TCR_NO = ? WHERE TCR_NO = ?", keys);
        database->exec(
            "UPDATE OTH_OFF_PAYMENT SET RECP_NO = ?, OFF_RCPT_NO = ?, OFF_RCPT_FOLDED = ? WHERE RECP_NO = ?",
            {keys[0], as, folded ? QVariant(ReceiptNumber::folded(as)) : QVariant(), keys[1]});
    }
    ui::ScriptedMessages messages;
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
    asAnEarlierProgramsOffice();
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
        cancel(key);
        payElsewhere(shape.second, shape.number, QLatin1String(shape.secondVehicle), 1500);
        givenAgain(key);
        if (shape.secondCancelled)
            cancel(key);
    }
    asAnEarlierProgramsOffice();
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

// A cancelled payment under a key given again to the same vehicle, where
// every other key of its number holds lines already (BLG7/OB to BLG7/OZ,
// another vehicle's cancelled tax): it stays under its key, named once in
// the notes of one upgrade, though two of its steps look for that shape.
TEST_F(EarlierCancellationsTest, ACancelledPaymentNoKeyIsFreeForIsNamedOnce)
{
    payElsewhere("BELAGAVI RTO", "BLG7", "KA01TX2002", 1200);
    cancel("BLG7/O");
    payElsewhere("BELAGAVI RTO", "BLG7", "KA01TX2002", 1200);
    givenAgain("BLG7/O");
    QStringList columns;
    for (db::Recordset rs = gCnn.query("SELECT name FROM pragma_table_info('RD_TAX_CANCEL')"); !rs.eof();
         rs.moveNext())
        columns << rs.field(0).toString();
    QStringList copied;
    for (const QString &column : std::as_const(columns))
        copied << (column == "RECP_NO" ? "?" : column == "R_REG_NO" ? "'KA01TX4205'" : column);
    for (char letter = 'B'; letter <= 'Z'; ++letter)
        database->exec(QStringLiteral("INSERT INTO RD_TAX_CANCEL (%1) SELECT %2 FROM RD_TAX_CANCEL WHERE "
                                      "RECP_NO = 'BLG7/O'")
                           .arg(columns.join(", "), copied.join(", ")),
                       {QStringLiteral("BLG7/O") + QLatin1Char(letter)});
    asAnEarlierProgramsOffice();

    const QString line =
        "- Receipt key BLG7/O: the cancelled tax of Registration No KA01TX2002, Rs.1200, stands "
        "under the key of another payment, and no key of Receipt No BLG7 is free to move it to.";
    const QStringList notes = upgrade();
    EXPECT_EQ(notes.count(line), 1) << notes.join('\n').toStdString();
    EXPECT_EQ(OfficeNotes::all(gCnn).constLast().text.count(line), 1);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'BLG7/O' AND R_REG_NO = 'KA01TX2002'"), 1)
        << "kept under its key";
    EXPECT_EQ(upgrade(), QStringList{}) << "brought forward again, named no more";
}

// An earlier program's counter took another office's number with any sign
// but a few ("BLG.7"); brought forward, a cancelled payment under a key given
// again moves to "BLG.7/OB", and the notes and receipt status tell to type
// that key. Every box that looks a stored receipt up takes it as the note
// writes it and finds the payment; a sign no program stored is refused
// aloud, what was typed before it kept.
TEST_F(EarlierCancellationsTest, AKeyWithASignAnEarlierCounterTookIsFoundWhereTheNotesSayToTypeIt)
{
    payElsewhere("BELAGAVI RTO", "BLG7", "KA01TX2002", 1200);
    cancel("BLG7/O");
    payElsewhere("BELAGAVI RTO", "BLG7", "KA01TX2002", 1200);
    givenAgain("BLG7/O");
    // The number as that counter took it.
    const QVariantList typedThen{QStringLiteral("BLG7"), QStringLiteral("BLG.7")};
    for (const char *table : {"RD_TAX", "RD_TAXPAID", "RD_TAX_CANCEL", "OTH_OFF_PAYMENT"})
        database->exec(
            QStringLiteral("UPDATE %1 SET RECP_NO = replace(RECP_NO, ?, ?)").arg(QLatin1String(table)),
            typedThen);
    database->exec("UPDATE TAX_CLEAR SET TCR_NO = replace(TCR_NO, ?, ?)", typedThen);
    database->exec("UPDATE OTH_OFF_PAYMENT SET OFF_RCPT_NO = replace(OFF_RCPT_NO, ?, ?)", typedThen);
    asAnEarlierProgramsOffice();
    const QStringList notes = upgrade();
    EXPECT_TRUE(notes.join('\n').contains("it now stands under the key BLG.7/OB."))
        << notes.join('\n').toStdString();
    ASSERT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'BLG.7/OB' AND R_REG_NO = 'KA01TX2002'"), 1);

    // Receipt status, typed as people type, names the key; the key typed
    // shows the cancelled payment.
    frmTR_ReceiptStatus status;
    status.show();
    status.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&status));
    status.txtRcptNo->setFocus();
    QTest::keyClicks(status.txtRcptNo, "BLG 7");
    EXPECT_TRUE(status.validateControl(status.txtRcptNo));
    EXPECT_TRUE(status.lblRegnNo->text().contains("Receipt No BLG.7 of another office is recorded here as "
                                                  "BLG.7/OB (cancelled): type BLG.7/OB to see it."))
        << status.lblRegnNo->text().toStdString();
    for (const char *key : {"BLG.7/OB", "blg.7/ob"}) {
        status.txtRcptNo->clear();
        QTest::keyClicks(status.txtRcptNo, QLatin1String(key));
        EXPECT_EQ(status.txtRcptNo->text(), "BLG.7/OB");
        EXPECT_TRUE(status.validateControl(status.txtRcptNo));
        EXPECT_TRUE(status.lblRegnNo->text().startsWith("Registration No: KA01TX2002"))
            << status.lblRegnNo->text().toStdString();
        EXPECT_TRUE(status.lblRegnNo->text().contains("Cancelled")) << status.lblRegnNo->text().toStdString();
    }
    // A sign no program stored is refused aloud; what was typed stays.
    status.txtRcptNo->clear();
    messages.clear();
    QTest::keyClicks(status.txtRcptNo, "BLG#");
    QApplication::processEvents();
    EXPECT_EQ(status.txtRcptNo->text(), "BLG");
    EXPECT_EQ(messages.texts(),
              QStringList{"Receipt/Registration No takes text without the signs # & ' + ` : ; < = > ? @: the "
                          "sign \"#\" was not taken."});
    status.close();

    // The cancellation takes the payment in force by its key.
    frmCanRcpt cancelScreen;
    cancelScreen.show();
    cancelScreen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cancelScreen));
    cancelScreen.txtRcptNo->setFocus();
    QTest::keyClicks(cancelScreen.txtRcptNo, "BLG.7/O");
    EXPECT_EQ(cancelScreen.txtRcptNo->text(), "BLG.7/O");
    cancelScreen.txtReason->setPlainText("WRONG VEHICLE");
    messages.clear();
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(cancelScreen.cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(messages.lastText().endsWith(" has been cancelled."))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'BLG.7/O'"), 0);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'BLG.7/O' AND REASON = 'WRONG VEHICLE'"), 1);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'BLG.7/OB'"), 1) << "the payment cancelled before stays apart";
}

// An earlier program (62d955f, version 81) gave a cancelled payment's key
// again to the next payment of its number for the same vehicle: BELAGAVI
// RTO's BLG7 of KA01TX2002 recorded, cancelled and recorded again; RTO
// MYSORE's MYS880000000088 (15 characters) of KA01TX4201 cancelled, then RTO
// HASSAN's of the same number and vehicle. It compared numbers as they stood, and recorded one receipt of RTO
// MYSORE for two vehicles as MYS/55 and as MYS 55. The program of d93b5da
// brought such offices to version 93 leaving both shapes as they were (its
// step 0093 moved only another vehicle's cancelled payment), and an office
// brought on to 133 before keeps them still (its record names 0093 and 0125).
// Brought forward from 81, from 93 and from 133 alike, each cancelled payment
// stands apart under a key of its own, named once in the office's notes with
// the office the number is recorded from for that vehicle, and the receipt of
// two spellings is named once; every row is kept. Receipt status shows the
// live key's own lines alone, and finds the cancelled one by its key.
namespace {

// An office an earlier program left: the version its record names, the
// first script it lacks, and how its tables stood.
struct EarlierOffice
{
    const char *name;
    int version;
    const char *firstLacking;
    int shape; // 81, 93, or as it stands
};

void PrintTo(const EarlierOffice &office, std::ostream *os)
{
    *os << office.name;
}

class KeysGivenAgainTest : public EarlierCancellationsTest,
                           public ::testing::WithParamInterface<EarlierOffice>
{
};

} // namespace

TEST_P(KeysGivenAgainTest, AKeyGivenAgainToTheSameVehicleIsBroughtApartAndNamed)
{
    const EarlierOffice &office = GetParam();
    const auto payBoth = [&](const char *at, const char *number, const QString &vehicle) {
        // Road tax 3750 and additional tax 600 on that office's receipt.
        const QString result = save(
            {text(taxLine(vehicle, 3750)), text(taxLine(vehicle, 600, 59))}, "O", {},
            tax::formatOtherOfficePayment({QLatin1String(at), QLatin1String(number), "02-Jun-2024", 4350}));
        ASSERT_EQ(tax::parseReceiptList(result), QStringList{QLatin1String(number)});
    };
    payBoth("BELAGAVI RTO", "BLG7", "KA01TX2002");
    cancel("BLG7/O");
    payBoth("BELAGAVI RTO", "BLG7", "KA01TX2002");
    givenAgain("BLG7/O");
    payBoth("RTO MYSORE", "MYS880000000088", "KA01TX4201");
    cancel("MYS880000000088/O");
    payBoth("RTO HASSAN", "MYS880000000088", "KA01TX4201");
    givenAgain("MYS880000000088/O");
    payBoth("RTO MYSORE", "MYS/55", "KA01TX4203");
    payBoth("RTO MYSORE", "MYS/56", "KA01TX4202");
    recordedAs("MYS/56", "MYS 55", office.shape > 93);
    if (office.shape == 81)
        asAnEarlierProgramsOffice();
    else if (office.shape == 93)
        asAnOfficeOf93();
    ASSERT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'BLG7/O'"), 2) << "as that program left it";
    ASSERT_EQ(rows("RD_TAX", "RECP_NO = 'BLG7/O'") + rows("ARD_TAX", "RECP_NO = 'BLG7/O'"), 2);
    const auto kept = [&] {
        return QStringList{QString::number(rows("RD_TAX") + rows("ARD_TAX")),
                           QString::number(rows("RD_TAXPAID") + rows("ARD_TAXPAID")),
                           QString::number(rows("RD_TAX_CANCEL")), QString::number(rows("OTH_OFF_PAYMENT"))};
    };
    const QStringList before = kept();

    const QStringList notes = upgrade(office.version, office.firstLacking);
    const QString told = OfficeNotes::all(gCnn).constLast().text;
    for (const char *line :
         {"- Receipt No BLG7 of another office (its name was not kept; that number is recorded for the "
          "same vehicle from BELAGAVI RTO): the tax of Registration No KA01TX2002, Rs.4350, for "
          "01-Apr-2024 to 30-Jun-2024, cancelled on 15-Jun-2024, stood under the key BLG7/O that was "
          "given again to the payment of KA01TX2002 of BELAGAVI RTO; it now stands under the key "
          "BLG7/OB.",
          "- Receipt No MYS880000000088 of another office (its name was not kept; that number is recorded "
          "for the "
          "same vehicle from RTO HASSAN): the tax of Registration No KA01TX4201, Rs.4350, for "
          "01-Apr-2024 to 30-Jun-2024, cancelled on 15-Jun-2024, stood under the key MYS880000000088/O that "
          "was "
          "given again to the payment of KA01TX4201 of RTO HASSAN; it now stands under the key "
          "MYS880000000088/OB.",
          "- Receipt No MYS 55 of RTO MYSORE, tax: MYS 55 for Registration No KA01TX4202 (Rs.4350/-), "
          "recorded as MYS 55/O; MYS/55 for Registration No KA01TX4203 (Rs.4350/-), recorded as "
          "MYS/55/O."}) {
        EXPECT_EQ(notes.count(QLatin1String(line)), 1) << notes.join('\n').toStdString();
        EXPECT_EQ(told.count(QLatin1String(line)), 1) << told.toStdString();
    }
    EXPECT_EQ(kept(), before) << "every line, break-up and payment kept";
    EXPECT_EQ(rows("OTH_OFF_PAYMENT_CANCEL", "RECP_NO IN ('BLG7/OB', 'MYS880000000088/OB')"), 2);
    for (const char *number : {"BLG7", "MYS880000000088"}) {
        SCOPED_TRACE(number);
        const QString key = QLatin1String(number) + QStringLiteral("/O");
        EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = ?", {key}), 0) << "nothing cancelled under the live key";
        EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = ?", {key + "B"}), 2);
        QStringList found;
        for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::everyByNumber(QLatin1String(number)))
            found << r.key + ":" + r.vehicle + (r.cancelled ? ":cancelled" : "");
        const QString vehicle = OtherOfficeReceipt::byKey(key).vehicle;
        EXPECT_EQ(found, (QStringList{key + ":" + vehicle, key + "B:" + vehicle + ":cancelled"}));

        // Receipt status: the live payment's lines alone, the cancelled one named below.
        frmTR_ReceiptStatus status;
        status.txtRcptNo->setText(QLatin1String(number));
        EXPECT_TRUE(status.validateControl(status.txtRcptNo));
        EXPECT_TRUE(
            status.lblRegnNo->text().endsWith(QStringLiteral("is recorded here as %1B (cancelled): type "
                                                             "%1B to see it.")
                                                  .arg(key)))
            << status.lblRegnNo->text().toStdString();
        QStringList shown;
        for (int i = 0; i < status.lstRcptStatus->topLevelItemCount(); ++i)
            shown << status.lstRcptStatus->topLevelItem(i)->text(1).trimmed() + "=" +
                         status.lstRcptStatus->topLevelItem(i)->text(2);
        EXPECT_TRUE(shown.contains("GRAND TOTAL=Rs. 4350/-")) << shown.join('|').toStdString();
        EXPECT_FALSE(shown.join('|').contains("CANCELLED")) << shown.join('|').toStdString();
        // The cancelled payment, typed by its key.
        status.txtRcptNo->setText(key + "B");
        EXPECT_TRUE(status.validateControl(status.txtRcptNo));
        EXPECT_TRUE(status.lblRegnNo->text().contains("Receipt Cancelled"))
            << status.lblRegnNo->text().toStdString();
    }

    // Run again: nothing moves, nothing is named twice.
    const QString again = TestDatabase::everyRow();
    EXPECT_EQ(OtherOfficeUpgrade::shapesMended(gCnn), QStringList{});
    EXPECT_TRUE(TestDatabase::everyRow() == again);
}

INSTANTIATE_TEST_SUITE_P(EveryVersion, KeysGivenAgainTest,
                         ::testing::Values(EarlierOffice{"Of81", 91, "0092", 81},
                                           EarlierOffice{"Of93", 93, "0094", 93},
                                           EarlierOffice{"Of133", 133, "0136", 133}),
                         [](const ::testing::TestParamInfo<EarlierOffice> &row) {
                             return std::string(row.param.name);
                         });

// Numbers an earlier program kept apart that are one receipt by their groups
// of letters and digits: RTO MYSORE's tax recorded as MYS/055 for KA01TX4203
// and as MYS/55 for KA01TX2002, RTO HASSAN's fees as HSN/7 for KA01TX4205 and
// as HSN/007 for KA01TX4206. Brought forward, every row holds its number
// folded, each such pair is named in the office's notes (the rows cannot tell
// which was recorded wrongly), the number is refused to the same office again
// in any spelling, and the officer cancels the wrong payment by typing the
// number as the note names it. Numbers it joined that are two (MYS/1/23 and
// MYS/12/3) are each found alone. One receipt that paid the tax of two
// vehicles (MYS/92) pays a fee of each, however each was typed, and is not
// named; a fee of a third vehicle under it is.
TEST_F(EarlierCancellationsTest, NumbersThatAreOneReceiptByTheirGroupsAreNamedOnceBroughtForward)
{
    ASSERT_EQ(refusal(save({text(taxLine("KA01TX4207", 1200)), text(taxLine("KA01TX4208", 1200))}, "O", {},
                           tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/92", "02-Jun-2024", 2400}))),
              "");
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4208", "MYS-92", "RTO MYSORE", 0, 600), "success");
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4207", "mys 92", "RTO MYSORE", 39, 300), "success");
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4209", "MYS/94", "RTO MYSORE", 9, 300), "success");
    // The third vehicle's fee as an earlier program took it: "MYS 092".
    database->exec("UPDATE OTH_OFF_PAYMENT SET OFF_RCPT_NO = 'MYS 092' WHERE OFF_RCPT_NO = 'MYS/94'");
    ASSERT_EQ(refusal(save({text(taxLine("KA01TX4210", 1200)), text(taxLine("KA01TX4211", 1200))}, "O", {},
                           tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/93", "02-Jun-2024", 2400}))),
              "");
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4211", "MYS-93", "RTO MYSORE", 0, 600), "success");
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4210", "mys 93", "RTO MYSORE", 39, 300), "success");
    payElsewhere("RTO MYSORE", "MYS/055", "KA01TX4203", 1200);
    payElsewhere("RTO MYSORE", "MYS/56", "KA01TX2002", 1300);
    payElsewhere("RTO MYSORE", "MYS/1/23", "KA01TX4201", 700);
    payElsewhere("RTO HASSAN", "MYS/12/3", "KA01TX4202", 800);
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4205", "HSN/7", "RTO HASSAN", 39, 300), "success");
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4206", "HSN/8", "RTO HASSAN", 39, 400), "success");
    // As the earlier program recorded them: "MYS/55" and "HSN/007" (the
    // one rule then left leading zeros as they were).
    for (const char *table : {"RD_TAX", "RD_TAXPAID", "OTH_OFF_PAYMENT"})
        database->exec(QStringLiteral("UPDATE %1 SET RECP_NO = 'MYS/55/O' WHERE RECP_NO = 'MYS/56/O'")
                           .arg(QLatin1String(table)));
    database->exec("UPDATE TAX_CLEAR SET TCR_NO = 'MYS/55/O' WHERE TCR_NO = 'MYS/56/O'");
    database->exec("UPDATE OTH_OFF_PAYMENT SET OFF_RCPT_NO = 'MYS/55' WHERE OFF_RCPT_NO = 'MYS/56'");
    database->exec("UPDATE OTH_OFF_PAYMENT SET OFF_RCPT_NO = 'HSN/007' WHERE OFF_RCPT_NO = 'HSN/8'");
    database->exec("UPDATE OTH_OFF_PAYMENT SET RECP_NO = 'MYS/12/3/OB' WHERE RECP_NO = 'MYS/12/3/O'");
    for (const char *table : {"RD_TAX", "RD_TAXPAID"})
        database->exec(QStringLiteral("UPDATE %1 SET RECP_NO = 'MYS/12/3/OB' WHERE RECP_NO = 'MYS/12/3/O'")
                           .arg(QLatin1String(table)));
    asAnEarlierProgramsOffice();

    const QStringList notes = upgrade();
    const QString told = OfficeNotes::all(gCnn).constLast().text;
    for (const char *line :
         {"- Receipt No MYS/055 of RTO MYSORE, tax: MYS/055 for Registration No KA01TX4203 (Rs.1200/-), "
          "recorded as MYS/055/O; MYS/55 for Registration No KA01TX2002 (Rs.1300/-), recorded as MYS/55/O.",
          "- Receipt No HSN/7, fees paid there: HSN/7 of RTO HASSAN for Registration No KA01TX4205, purpose "
          "39 (Rs.300/-); HSN/007 of RTO HASSAN for Registration No KA01TX4206, purpose 39 (Rs.400/-).",
          "- Receipt No mys 92, fees paid there: mys 92 of RTO MYSORE for Registration No KA01TX4207, "
          "purpose "
          "39 (Rs.300/-); MYS-92 of RTO MYSORE for Registration No KA01TX4208, purpose 0 (Rs.600/-); MYS 092 "
          "of RTO MYSORE for Registration No KA01TX4209, purpose 9 (Rs.300/-)."}) {
        EXPECT_TRUE(notes.contains(QLatin1String(line))) << notes.join('\n').toStdString();
        EXPECT_TRUE(told.contains(QLatin1String(line))) << told.toStdString();
    }
    EXPECT_FALSE(told.contains("- Receipt No MYS/1")) << told.toStdString();
    EXPECT_FALSE(told.contains("93")) << told.toStdString();
    for (const char *table : {"OTH_OFF_PAYMENT", "OTH_OFF_PAYMENT_CANCEL"})
        EXPECT_EQ(rows(QLatin1String(table), "OFF_RCPT_FOLDED IS NULL"), 0) << table;
    EXPECT_EQ(rows("OTH_OFF_PAYMENT", "OFF_RCPT_FOLDED = 'HSN 7'"), 2);
    EXPECT_EQ(OtherOfficeReceipt::allByNumber("mys 55").size(), 2);
    EXPECT_EQ(OtherOfficeReceipt::everyByNumber("MYS/12/3").size(), 1);
    EXPECT_EQ(OtherOfficeReceipt::everyByNumber("MYS/1/23").size(), 1);

    // The same office's number again, in another spelling: refused as used.
    EXPECT_TRUE(refusal(save({text(taxLine("KA01TX2003", 500))}, "O", {},
                             tax::formatOtherOfficePayment({"RTO MYSORE", "mys55", "02-Jun-2024", 500})))
                    .startsWith("Other Office Receipt No MYS/055 of RTO MYSORE is already used"));

    // The payment recorded wrongly is cancelled, its number typed: asked
    // which of the two is meant, the second is chosen.
    database->actAs("CASH1", "mnuRcptCancel");
    frmCanRcpt cancel;
    cancel.show();
    QTest::keyClicks(cancel.txtRcptNo, "mys 55");
    cancel.txtReason->setPlainText("RECORDED TWICE");
    messages.clear();
    messages.answer(ui::Answer::No);
    messages.answer(ui::Answer::Yes);
    QTest::mouseClick(cancel.cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(messages.lastText().endsWith(" has been cancelled."))
        << messages.texts().join('|').toStdString();
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'MYS/55/O'"), 0);
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'MYS/055/O'"), 1);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT_CANCEL", "RECP_NO = 'MYS/55/O' AND OFF_RCPT_FOLDED = 'MYS 55'"), 1);
}

// An earlier program (62d955f) gave a key again twice to payments of one
// vehicle: BELAGAVI RTO's BLG7 of KA01TX2002 recorded (3750 + 600),
// cancelled, recorded with other amounts (3000 + 500) under the same key,
// cancelled the same day by the same officer for the same reason, and
// recorded a third time. Brought forward, the two cancelled payments stand
// apart, each under a key of its own with its own amount (no payment of
// their sum is made up). Where the rows allow two ways of cutting the lines
// into payments (3750 + 600 then 3000, or 3750 then 600 + 3000), they stay
// under the key and are named line by line.
TEST_F(EarlierCancellationsTest, CancelledPaymentsOfOneVehicleUnderAKeyGivenAgainAreToldApartByTheirLines)
{
    const auto twiceGivenAgain = [&](const char *number, const QString &vehicle, double secondAdded) {
        const QString key = QLatin1String(number) + QStringLiteral("/O");
        payLines("BELAGAVI RTO", number, vehicle, 3750, 600);
        cancel(key);
        payLines("BELAGAVI RTO", number, vehicle, 3000, secondAdded);
        givenAgain(key);
        cancel(key);
        payLines("BELAGAVI RTO", number, vehicle, 3750, 600);
        givenAgain(key);
    };
    twiceGivenAgain("BLG7", "KA01TX2002", 500);
    twiceGivenAgain("BLG8", "KA01TX4201", 0);
    asAnEarlierProgramsOffice();
    ASSERT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'BLG7/O'"), 4) << "as that program left it";
    ASSERT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'BLG8/O'"), 3);

    const QStringList notes = upgrade();
    const QString told = OfficeNotes::all(gCnn).constLast().text;
    QStringList found;
    for (const OtherOfficeReceipt::Recorded &r : OtherOfficeReceipt::everyByNumber("BLG7"))
        found << r.key + ":" + QString::number(r.amount) + (r.cancelled ? ":cancelled" : "");
    EXPECT_EQ(found.join(' ').toStdString(), "BLG7/O:4350 BLG7/OB:0:cancelled BLG7/OC:0:cancelled");
    for (const auto &[key, lines] : {std::pair{"BLG7/OB", "3750 600"}, std::pair{"BLG7/OC", "3000 500"}})
        EXPECT_EQ(database
                      ->scalar("SELECT group_concat(CAST(TAX_AMT AS INTEGER), ' ') FROM (SELECT TAX_AMT FROM "
                               "RD_TAX_CANCEL WHERE RECP_NO = ? ORDER BY rowid)",
                               {QLatin1String(key)})
                      .toString()
                      .toStdString(),
                  lines)
            << key;
    for (const char *line :
         {"the tax of Registration No KA01TX2002, Rs.4350, for 01-Apr-2024 to 30-Jun-2024, cancelled on "
          "15-Jun-2024, stood under the key BLG7/O that was given again to the payment of KA01TX2002 of "
          "BELAGAVI RTO; it now stands under the key BLG7/OB.",
          "the tax of Registration No KA01TX2002, Rs.3500, for 01-Apr-2024 to 30-Jun-2024, cancelled on "
          "15-Jun-2024, stood under the key BLG7/O that was given again to the payment of KA01TX2002 of "
          "BELAGAVI RTO; it now stands under the key BLG7/OC.",
          "- Receipt key BLG8/O (Receipt No BLG8), held by the payment of KA01TX4201 of BELAGAVI RTO: "
          "cancelled tax of Registration No KA01TX4201, cancelled on 15-Jun-2024, lines of more than one "
          "payment the rows do not tell apart (purpose 58 Rs.3750 from 01-Apr-2024, purpose 59 Rs.600 from "
          "01-Apr-2024, purpose 58 Rs.3000 from 01-Apr-2024); they stand under it until checked against that "
          "office's receipts."})
        EXPECT_TRUE(told.contains(QLatin1String(line))) << told.toStdString();
    EXPECT_FALSE(told.contains("Rs.7850")) << told.toStdString();
    EXPECT_FALSE(told.contains("Rs.7350")) << told.toStdString();
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'BLG8/O'"), 3) << "not told apart, not moved";
    EXPECT_EQ(OtherOfficeReceipt::everyByNumber("BLG8").size(), 1);

    // Run again: nothing moves, nothing is named twice.
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(OtherOfficeUpgrade::separateReusedKeys(gCnn), QStringList{});
    EXPECT_TRUE(TestDatabase::everyRow() == before);
    (void)notes;
}

// A number corrected in the shell keeps the folded form of the number it
// had: the start finds the row (its folded number is not that of its
// number) and folds it, after which the corrected number is refused for
// another vehicle in any spelling. An office whose rows are all folded
// finds nothing to fold.
TEST_F(EarlierCancellationsTest, ANumberCorrectedInTheShellIsFoldedAtTheNextStart)
{
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4205", "HSN/8", "RTO HASSAN", 9, 300), "success");
    payElsewhere("RTO MYSORE", "MYS/055", "KA01TX4203", 1200);
    EXPECT_FALSE(OtherOfficeUpgrade::numbersUnfolded(gCnn));

    database->exec("UPDATE OTH_OFF_PAYMENT SET OFF_RCPT_NO = 'HSN/9' WHERE OFF_RCPT_NO = 'HSN/8'");
    EXPECT_TRUE(OtherOfficeUpgrade::numbersUnfolded(gCnn));
    OtherOfficeUpgrade::numbersByTheirGroups(gCnn);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT", "OFF_RCPT_NO = 'HSN/9' AND OFF_RCPT_FOLDED = 'HSN 9'"), 1);
    EXPECT_FALSE(OtherOfficeUpgrade::numbersUnfolded(gCnn));
    EXPECT_NE(recordFeePaidElsewhere("KA01TX4206", "HSN 9", "RTO HASSAN", 9, 300), "success");

    // The same in the table of cancelled payments.
    cancel("MYS/055/O", false);
    database->exec("UPDATE OTH_OFF_PAYMENT_CANCEL SET OFF_RCPT_NO = 'MYS/56'");
    EXPECT_TRUE(OtherOfficeUpgrade::numbersUnfolded(gCnn));
    OtherOfficeUpgrade::numbersByTheirGroups(gCnn);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT_CANCEL", "OFF_RCPT_FOLDED = 'MYS 56'"), 1);
    EXPECT_FALSE(OtherOfficeUpgrade::numbersUnfolded(gCnn));
}

namespace {

class FeeLookUpSpellingTest : public LedgerTest, public ::testing::WithParamInterface<ReceiptSpelling>
{
};

} // namespace

// Fees paid at another office recorded under one spelling of its number and
// looked up under another: every look-up of another office's fee by the
// number typed finds them where the two are one receipt by their groups of
// letters and digits (as the writers refuse the second as used), none where
// they are two; and the fee is used by the number so typed.
TEST_P(FeeLookUpSpellingTest, FindsTheFeeByTheGroupsOfItsNumber)
{
    const ReceiptSpelling &s = GetParam();
    const QString vehicle = QStringLiteral("KA01TX4205");
    const QString first = QLatin1String(s.first);
    database->exec(
        "INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (39, 'Transfer "
        "of Ownership', 0, 'TO')");
    ASSERT_EQ(recordFitnessFeePaidElsewhere(vehicle, first), first);
    ASSERT_EQ(recordFeePaidElsewhere(vehicle, first, "RTO MYSURU", kTransfer, 300), "success");
    const QString typed = QLatin1String(s.second);
    const std::pair<const char *, std::function<bool()>> lookUps[] = {
        {"the fitness entry's fee", [&] { return !clsFitness().getFitnessFee(typed, true).eof(); }},
        {"the fitness fee of the vehicle",
         [&] { return FitnessFees::feeReceipt(typed, vehicle).has_value(); }},
        {"the receipt's fees", [&] { return !clsRegistrationFees().getReceiptDetail(typed, 0).eof(); }},
        {"another office's fee", [&] { return !clsHypth().getAccount(typed, 0, true, true).eof(); }},
        {"a fee of either office", [&] { return !clsHypth().getAccount(typed, 0, true, false).eof(); }},
        {"the paid line", [&] { return FeeUse::paidLine(typed, kTransfer, vehicle).has_value(); }},
        {"the transfer fee", [&] { return TransferSaleDate::ofReceipt(typed, vehicle).has_value(); }},
    };
    for (const auto &[name, found] : lookUps)
        EXPECT_EQ(found(), s.oneReceipt) << name;
    if (s.oneReceipt) {
        EXPECT_NO_THROW(FeeUse::useFitnessFee(typed, vehicle));
        EXPECT_EQ(rows("OTH_OFF_PAYMENT", "PUR_CD = 0 AND FLAG = 1"), 1);
    } else {
        EXPECT_THROW(FeeUse::useFitnessFee(typed, vehicle), db::DbError);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySpelling, FeeLookUpSpellingTest, ::testing::ValuesIn(receiptSpellings()),
                         [](const ::testing::TestParamInfo<ReceiptSpelling> &row) {
                             return std::string(row.param.name);
                         });

namespace {

class ReceiptSidesTest : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        addAllBook("T", 1, 100);
        database->exec("INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, SHOW_IN) VALUES (0, 'FITNESS FEE', 600, "
                       "',R1,')");
    }
    // Another office's receipt recorded as the tax of a vehicle: the
    // collection's answer, its refusal where it refused.
    QString recordTax(const char *office, const char *number, const char *vehicle)
    {
        const QString answer = save({text(taxLine(QLatin1String(vehicle), 1200))}, "O", {},
                                    tax::formatOtherOfficePayment(
                                        {QLatin1String(office), QLatin1String(number), "02-Jun-2024", 1200}));
        const QString refused = refusal(answer);
        return refused.isEmpty() ? QStringLiteral("success") : refused;
    }
    // The receipt typed on the cancellation screen and cancelled for a
    // wrong vehicle, every question answered Yes: what the screen said.
    static QStringList cancelOnScreen(const char *typed)
    {
        frmCanRcpt cancel;
        cancel.show();
        QTest::keyClicks(cancel.txtRcptNo, QLatin1String(typed));
        cancel.txtReason->setPlainText("WRONG VEHICLE");
        ui::ScriptedMessages messages;
        messages.answer(ui::Answer::Yes);
        QTest::mouseClick(cancel.cmdCancel, Qt::LeftButton);
        return messages.texts();
    }
    // The same, as fees (a fitness fee of 600) of a vehicle.
    static QString recordFee(const char *office, const char *number, const char *vehicle)
    {
        const QString answer = recordFeePaidElsewhere(QLatin1String(vehicle), QLatin1String(number),
                                                      QLatin1String(office), 0, 600);
        return answer.startsWith(QLatin1String("Error: ")) ? answer.mid(7) : answer;
    }
};

} // namespace

// One receipt of one office pays one vehicle, whichever side records it
// first: its tax recorded for one vehicle refuses its fees for another, and
// its fees the tax, however the number is spelled, naming the vehicle and
// what it pays there, nothing stored; the tax and fees of one vehicle, and
// another office's receipt of the number, are recorded.
TEST_F(ReceiptSidesTest, OneReceiptOfAnOfficePaysOneVehicleOnTheTaxAndTheFeeSide)
{
    const QString road = QStringLiteral(
        "): one receipt of an office pays one vehicle. Type the number as that office's receipt for "
        "Registration No %1 gives it");
    const struct
    {
        bool taxFirst;
        const char *first;
        const char *firstVehicle;
        const char *secondOffice;
        const char *second;
        const char *secondVehicle;
        QString outcome;
    } cases[] = {
        {true, "MYS/77", "KA01TX4201", "RTO, MYSORE", "mys 77", "KA01TX4205",
         "Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No KA01TX4201 (its "
         "tax" +
             road.arg("KA01TX4205") +
             "; if it was recorded for Registration No KA01TX4201 by mistake, cancel that receipt on the "
             "Receipt Cancellation screen (typed as MYS/77, on any day) and record it again."},
        {false, "MYS-88", "KA01TX4206", "RTO MYSORE", "MYS 88", "KA01TX4202",
         "Other Office Receipt No MYS-88 of RTO MYSORE is already used for Registration No KA01TX4206 (its "
         "fee: FITNESS FEE" +
             road.arg("KA01TX4202") +
             "; if it was recorded for Registration No KA01TX4206 by mistake, cancel its fees on the Receipt "
             "Cancellation screen (typed as MYS-88, on any day) and record it again."},
        {true, "MYS/66", "KA01TX4203", "RTO MYSORE", "mys66", "KA01TX4203", "success"},
        {false, "MYS/55", "KA01TX4207", "RTO MYSORE", "MYS 55", "KA01TX4207", "success"},
        {true, "MYS/44", "KA01TX4204", "RTO HASSAN", "MYS/44", "KA01TX4208", "success"},
        {false, "MYS/33", "KA01TX4209", "RTO HASSAN", "MYS 33", "KA01TX2002", "success"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + (c.taxFirst ? " tax first" : " fees first"));
        ASSERT_EQ(c.taxFirst ? recordTax("RTO MYSORE", c.first, c.firstVehicle)
                             : recordFee("RTO MYSORE", c.first, c.firstVehicle),
                  "success");
        const QString before = TestDatabase::everyRow();
        const QString outcome = c.taxFirst ? recordFee(c.secondOffice, c.second, c.secondVehicle)
                                           : recordTax(c.secondOffice, c.second, c.secondVehicle);
        EXPECT_EQ(outcome.toStdString(), c.outcome.toStdString());
        if (c.outcome != QLatin1String("success")) {
            EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing stored, no key given";
        }
    }

    // The road the refusal names: the tax recorded for the wrong vehicle is
    // cancelled on the cancellation screen, and the fees are recorded.
    database->actAs("CASH1", "mnuRcptCancel");
    const QStringList told = cancelOnScreen("MYS/77");
    ASSERT_TRUE(!told.isEmpty() && told.last().endsWith(" has been cancelled."))
        << told.join('|').toStdString();
    EXPECT_EQ(recordFee("RTO, MYSORE", "mys 77", "KA01TX4205"), "success");
}

// A number with no letter or digit names no receipt: the tax and fee
// writers refuse it, nothing stored; the number typed as that office's
// receipt gives it is recorded.
TEST_F(ReceiptSidesTest, ANumberOfSignsAloneIsRefusedByTheTaxAndTheFeeSide)
{
    for (const char *number : {"-", "/", " - / "}) {
        SCOPED_TRACE(number);
        const QString told =
            QStringLiteral("Other Office Receipt No \"%1\" holds no letter or digit: a receipt "
                           "number is told apart here by its groups of letters and of digits; "
                           "type the number as that office's receipt gives it.")
                .arg(QString(QLatin1String(number)).trimmed());
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(recordTax("RTO MYSORE", number, "KA01TX4201"), told);
        EXPECT_EQ(recordFee("RTO MYSURU", number, "KA01TX4205"), told);
        EXPECT_EQ(recordFee("RTO MYSURU", number, "KA01TX4206"), told);
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    EXPECT_EQ(recordTax("RTO MYSORE", "MYS-1", "KA01TX4201"), "success");
    EXPECT_EQ(recordFee("RTO MYSURU", "MYS/2", "KA01TX4205"), "success");
    EXPECT_EQ(OtherOfficeReceipt::byNumber("mys 1").vehicle, "KA01TX4201");
}

namespace {

// CASH1's statement of a day, and the money its rows hold: what the tax
// ledger and the fee lines booked that day, of it what was paid elsewhere.
struct SidesDay
{
    double total = 0, elsewhere = 0, cash = 0;
};
SidesDay sidesStatementOf(const QString &day)
{
    clsCheck check;
    const QString run = clsCheck::newStatementRun();
    EXPECT_EQ(check.setAcctStmt(run, "CASH1", day, day, true, true, true, true, true), "success");
    AccountStatement::Statement s;
    s.cashierId = "CASH1";
    AccountStatement::readLines(s, run, check.getAcctStmt(run));
    check.DropTmpTable(run);
    return {s.grandTotal(), s.paidElsewhere, s.cash()};
}
SidesDay sidesRowsOf(const QDate &day)
{
    const auto sum = [&day](const QString &where) {
        double total = 0;
        for (const char *ledger : {"RD_TAX", "ARD_TAX"})
            total += gCnn.query(QStringLiteral("SELECT TOTAL(TAX_AMT + FINE) FROM %1 WHERE RECP_DT = ?%2")
                                    .arg(QLatin1String(ledger), where),
                                {day})
                         .field(0)
                         .toDouble();
        // Another office's payment cancelled on a later day stood at this day's end.
        total +=
            gCnn.query(QStringLiteral("SELECT TOTAL(TAX_AMT + FINE) FROM RD_TAX_CANCEL WHERE RECP_DT = ? "
                                      "AND DRAFT_CASH = 'O' AND CANCEL_DT > ?%1")
                           .arg(where),
                       {day, day})
                .field(0)
                .toDouble();
        return total;
    };
    SidesDay rows;
    const double fees =
        gCnn.query("SELECT TOTAL(FEES + FINE) FROM ACCOUNT WHERE RECP_DT = ?", {day}).field(0).toDouble();
    rows.total = sum({}) + fees;
    rows.elsewhere = sum(QStringLiteral(" AND DRAFT_CASH = 'O'"));
    rows.cash = rows.total - rows.elsewhere;
    return rows;
}

} // namespace

// Another office's tax recorded for the wrong vehicle is lifted on a later
// day too: the next day the receipt is refused for the right vehicle on the
// tax and on the fee side, each naming the cancellation screen, nothing
// stored; that screen cancels it that day (the service fee taken here in
// cash on the first day stays booked on it, as it is told), and the
// receipt is recorded for the right vehicle on both sides. Each day's
// statement equals its rows, and neither counts the cancelled payment.
TEST_F(ReceiptSidesTest, TaxRecordedForTheWrongVehicleIsCancelledOnALaterDayAndRecordedForTheRightOne)
{
    tax::CollectionLine serviceFee = taxLine("KA01TX4201", 50, 99);
    serviceFee.cashAmt = 50;
    ASSERT_EQ(tax::parseReceiptList(
                  save({text(taxLine("KA01TX4201", 1200)), text(serviceFee)}, "O", {},
                       tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/77", "02-Jun-2024", 1200}))),
              (QStringList{"MYS/77", "T1"}));

    const TestDatabase::AtCounter nextDay("CASH1", {"mnuTaxCalc", "mnuFee2", "mnuRcptCancel"},
                                          QDate(2024, 6, 16));
    const auto recordTaxOn16 = [this] {
        const QString answer =
            slab.UpdateRoadTax({text(taxLine("KA01TX4205", 1200))}, "16-Jun-2024", "CASH1", "O", {},
                               tax::formatOtherOfficePayment({"RTO MYSORE", "mys 77", "02-Jun-2024", 1200}));
        return refusal(answer).isEmpty() ? QStringLiteral("success") : refusal(answer);
    };
    const auto recordFeeOn16 = [] {
        return recordFeePaidElsewhere("KA01TX4205", "MYS-77", "RTO MYSORE", 0, 600, "16-Jun-2024");
    };
    const QString road =
        "if it was recorded for Registration No KA01TX4201 by mistake, cancel that receipt on "
        "the Receipt Cancellation screen (typed as MYS/77, on any day) and record it again.";
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(
        recordTaxOn16(),
        "Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No KA01TX4201. I" +
            road.mid(1));
    EXPECT_EQ(recordFeeOn16(),
              "Error: Other Office Receipt No MYS/77 of RTO MYSORE is already used for "
              "Registration No KA01TX4201 (its tax): one receipt of an office pays one vehicle. "
              "Type the number as that office's receipt for Registration No KA01TX4205 gives "
              "it; " +
                  road);
    EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing stored";

    // The road the refusals name, walked that day.
    const QStringList told = cancelOnScreen("MYS/77");
    ASSERT_EQ(told.size(), 2) << told.join('|').toStdString();
    const QString stays =
        "Receipt No T1 of the fees taken here for it on an earlier day stays booked on that day.";
    EXPECT_TRUE(told.first().contains("Given for KA01TX4201."));
    EXPECT_TRUE(told.first().contains(stays));
    EXPECT_EQ(told.last(), "Receipt number MYS/77 of RTO MYSORE has been cancelled.\n" + stays);
    EXPECT_EQ(rows("RD_TAX_CANCEL", "RECP_NO = 'MYS/77/O' AND CANCEL_DT = '2024-06-16'"), 1);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT_CANCEL", "RECP_NO = 'MYS/77/O' AND VEH_NO = 'KA01TX4201'"), 1);
    EXPECT_EQ(rows("ACCOUNT", "RECP_NO = 'T1' AND RECP_DT = '2024-06-15' AND FEES = 50"), 1);
    EXPECT_EQ(rows("TAX_CLEAR", "REGN_NO = 'KA01TX4201'"), 0);

    EXPECT_EQ(recordTaxOn16(), "success");
    EXPECT_EQ(recordFeeOn16(), "success");
    EXPECT_EQ(OtherOfficeReceipt::byNumber("MYS/77").vehicle, "KA01TX4205");

    // 15-Jun: the service fee in cash and the payment as it stood that day
    // (a printed day never changes); 16-Jun: the tax paid there.
    for (const QDate &day : {QDate(2024, 6, 15), QDate(2024, 6, 16)}) {
        SCOPED_TRACE(day.toString().toStdString());
        const SidesDay listed = sidesStatementOf(rt::formatDate(day));
        const SidesDay held = sidesRowsOf(day);
        EXPECT_EQ(listed.total, held.total);
        EXPECT_EQ(listed.elsewhere, held.elsewhere);
        EXPECT_EQ(listed.cash, held.cash);
        EXPECT_EQ(listed.cash, day.day() == 15 ? 50 : 0);
        EXPECT_EQ(listed.elsewhere, 1200);
    }
}

// The payment recorded for the wrong vehicle, whose next quarter was then
// paid here in cash that day: typed again for that vehicle it is refused as
// used, with no advice of a mistake; the next day, for another vehicle on
// either side, the refusal says what holds its cancellation and that the
// office corrects it by other means, since the screen takes neither the
// previous day's cash receipt nor the payment before it.
TEST_F(ReceiptSidesTest, APaymentWhoseCancellationIsHeldNamesWhatHoldsIt)
{
    const QString paid = tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/77", "02-Jun-2024", 1200});
    ASSERT_EQ(tax::parseReceiptList(save({text(taxLine("KA01TX4201", 1200))}, "O", {}, paid)),
              QStringList{"MYS/77"});
    tax::CollectionLine nextQuarter = taxLine("KA01TX4201", 1200);
    nextQuarter.fromDate = "01-Jul-2024";
    nextQuarter.uptoDate = "30-Sep-2024";
    EXPECT_EQ(refusal(save({text(nextQuarter)}, "O", {}, paid)),
              "Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No KA01TX4201.");
    nextQuarter.cashAmt = 1200;
    ASSERT_EQ(tax::parseReceiptList(save({text(nextQuarter)})), QStringList{"T1"});

    const TestDatabase::AtCounter nextDay("CASH1", {"mnuTaxCalc", "mnuFee2", "mnuRcptCancel"},
                                          QDate(2024, 6, 16));
    const QString period =
        "Receipt No MYS/77 of RTO MYSORE pays the road tax of Registration No KA01TX4201 for "
        "01-Apr-2024 to 30-Jun-2024, and a later period of it stands on Receipt No T1: "
        "cancelled before it, this period would be left unpaid.";
    const QString held = period + " Cancel Receipt No T1 first.";
    const QString road =
        "if it was recorded for Registration No KA01TX4201 by mistake, it cannot be cancelled on "
        "the Receipt Cancellation screen (" +
        period +
        " Receipt No T1 cannot be cancelled: Receipt of Previous Date, You can not Cancel this Receipt.): "
        "the office must correct it by other means.";
    EXPECT_EQ(
        refusal(
            slab.UpdateRoadTax({text(taxLine("KA01TX4205", 1200))}, "16-Jun-2024", "CASH1", "O", {}, paid)),
        "Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No KA01TX4201. I" +
            road.mid(1));
    EXPECT_EQ(
        recordFeePaidElsewhere("KA01TX4205", "MYS-77", "RTO MYSORE", 0, 600, "16-Jun-2024").toStdString(),
        ("Error: Other Office Receipt No MYS/77 of RTO MYSORE is already used for Registration No KA01TX4201 "
         "(its tax): one receipt of an office pays one vehicle. Type the number as that office's receipt for "
         "Registration No KA01TX4205 gives it; " +
         road)
            .toStdString());
    const QStringList told = cancelOnScreen("MYS/77");
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last(), held);
    EXPECT_EQ(rows("RD_TAX", "RECP_NO = 'MYS/77/O' AND R_REG_NO = 'KA01TX4201'"), 1);
}

// A payment recorded for the wrong vehicle whose later periods stand on
// several receipts, over every head: where one of them the screen cannot
// cancel (a previous day's cash receipt of the additional tax, behind a
// road-tax receipt of today), or one pays another vehicle too (its
// cancellation would take that vehicle's lines), the refusal on the tax
// and fee side names it at once and no receipt to cancel, nothing stored.
TEST_F(ReceiptSidesTest, APaymentHeldByALaterReceiptTheScreenCannotTakeNamesNoRoad)
{
    const auto quarter = [](const char *vehicle, double amount, int purpose, const char *from, const char *to,
                            bool cash) {
        tax::CollectionLine l = taxLine(QLatin1String(vehicle), amount, purpose);
        l.fromDate = QLatin1String(from);
        l.uptoDate = QLatin1String(to);
        if (cash)
            l.cashAmt = amount;
        return l;
    };
    const auto elsewhere = [](const char *number, double amount) {
        return tax::formatOtherOfficePayment({"RTO MYSORE", QLatin1String(number), "02-Jun-2024", amount});
    };
    const QString previousDay =
        " cannot be cancelled: Receipt of Previous Date, You can not Cancel this Receipt.";
    const struct
    {
        const char *number, *vehicle, *other;
        // The payment, then the later receipts on the 15th and the 16th:
        // the numbers that stand for "%1" and "%2" in what holds it.
        std::function<QStringList()> on15, on16;
        QString holds;
    } cases[] = {
        // The additional tax's next quarter on the 15th, the road tax's on the 16th.
        {"MYS/71", "KA01TX4201", "KA01TX4205",
         [&] {
             EXPECT_EQ(
                 refusal(save({text(quarter("KA01TX4201", 1200, 58, "01-Apr-2024", "30-Jun-2024", false)),
                               text(quarter("KA01TX4201", 200, 59, "01-Apr-2024", "30-Jun-2024", false))},
                              "O", {}, elsewhere("MYS/71", 1400))),
                 "");
             return tax::parseReceiptList(
                 save({text(quarter("KA01TX4201", 200, 59, "01-Jul-2024", "30-Sep-2024", true))}));
         },
         [&] {
             return tax::parseReceiptList(slab.UpdateRoadTax(
                 {text(quarter("KA01TX4201", 1200, 58, "01-Jul-2024", "30-Sep-2024", true))}, "16-Jun-2024",
                 "CASH1", "C", {}, {}));
         },
         "Receipt No MYS/71 of RTO MYSORE pays the road tax of Registration No KA01TX4201 for 01-Apr-2024 to "
         "30-Jun-2024, and later periods of its tax stand on Receipt No %1, %2: cancelled before it, this "
         "period would be left unpaid. Receipt No %1" +
             previousDay},
        // An additional-tax arrear paid with the road tax, the next arrear
        // alone on the 15th, both heads' next quarter on the 16th.
        {"MYS/72", "KA01TX4202", "KA01TX4206",
         [&] {
             EXPECT_EQ(
                 refusal(save({text(quarter("KA01TX4202", 1200, 58, "01-Apr-2024", "30-Jun-2024", false)),
                               text(quarter("KA01TX4202", 200, 59, "01-Jan-2024", "31-Mar-2024", false))},
                              "O", {}, elsewhere("MYS/72", 1400))),
                 "");
             return tax::parseReceiptList(
                 save({text(quarter("KA01TX4202", 200, 59, "01-Apr-2024", "30-Jun-2024", true))}));
         },
         [&] {
             return tax::parseReceiptList(slab.UpdateRoadTax(
                 {text(quarter("KA01TX4202", 1200, 58, "01-Jul-2024", "30-Sep-2024", true)),
                  text(quarter("KA01TX4202", 200, 59, "01-Jul-2024", "30-Sep-2024", true))},
                 "16-Jun-2024", "CASH1", "C", {}, {}));
         },
         "Receipt No MYS/72 of RTO MYSORE pays the road tax of Registration No KA01TX4202 for 01-Apr-2024 to "
         "30-Jun-2024, and later periods of its tax stand on Receipt No %2, %1: cancelled before it, this "
         "period would be left unpaid. Receipt No %1" +
             previousDay},
        // The next quarter on another office's receipt that paid a second
        // vehicle too, which the screen would take on any day.
        {"MYS/73", "KA01TX4203", "KA01TX4208",
         [&] {
             EXPECT_EQ(
                 refusal(save({text(quarter("KA01TX4203", 1200, 58, "01-Apr-2024", "30-Jun-2024", false))},
                              "O", {}, elsewhere("MYS/73", 1200))),
                 "");
             EXPECT_EQ(
                 refusal(save({text(quarter("KA01TX4203", 1200, 58, "01-Jul-2024", "30-Sep-2024", false)),
                               text(quarter("KA01TX4207", 1200, 58, "01-Apr-2024", "30-Jun-2024", false))},
                              "O", {}, elsewhere("MYS/88", 2400))),
                 "");
             return QStringList{"MYS/88 of RTO MYSORE"};
         },
         [] { return QStringList{}; },
         "Receipt No MYS/73 of RTO MYSORE pays the road tax of Registration No KA01TX4203 for 01-Apr-2024 to "
         "30-Jun-2024, and a later period of it stands on Receipt No %1: cancelled before it, this period "
         "would be left unpaid. Receipt No %1 cannot be cancelled for Registration No KA01TX4203 alone: it "
         "also pays the tax of Registration No KA01TX4207, whose lines its cancellation would take"},
        // The next quarter on a receipt of today paid with a draft that
        // also paid another vehicle's receipt, which its cancellation takes.
        {"MYS/74", "KA01TX4204", "KA01TX4209",
         [&] {
             EXPECT_EQ(
                 refusal(save({text(quarter("KA01TX4204", 1200, 58, "01-Apr-2024", "30-Jun-2024", false))},
                              "O", {}, elsewhere("MYS/74", 1200))),
                 "");
             return QStringList{"MYS/74"};
         },
         [&] {
             return tax::parseReceiptList(slab.UpdateRoadTax(
                 {text(quarter("KA01TX4204", 1200, 58, "01-Jul-2024", "30-Sep-2024", false)),
                  text(quarter("KA01TX4206", 1200, 58, "01-Apr-2024", "30-Jun-2024", false))},
                 "16-Jun-2024", "CASH1", "D", {draft("DD1", 2400)}, {}));
         },
         "Receipt No MYS/74 of RTO MYSORE pays the road tax of Registration No KA01TX4204 for 01-Apr-2024 to "
         "30-Jun-2024, and a later period of it stands on Receipt No %2: cancelled before it, this period "
         "would be left unpaid. Receipt No %2 cannot be cancelled for Registration No KA01TX4204 alone: it "
         "was paid with Draft/Cheque DD1, which also paid Receipt No %3 of Registration No KA01TX4206, and "
         "its cancellation would take that receipt with it"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QStringList first = c.on15();
        ASSERT_EQ(first.size(), 1);
        const TestDatabase::AtCounter nextDay("CASH1", {"mnuTaxCalc", "mnuFee2", "mnuRcptCancel"},
                                              QDate(2024, 6, 16));
        const QStringList second = c.on16();
        const QString holds = QString(c.holds)
                                  .replace(QLatin1String("%1"), first.first())
                                  .replace(QLatin1String("%2"), second.value(0))
                                  .replace(QLatin1String("%3"), second.value(1));
        const QString used = QStringLiteral("Other Office Receipt No %1 of RTO MYSORE is already used for "
                                            "Registration No %2")
                                 .arg(QLatin1String(c.number), QLatin1String(c.vehicle));
        const QString road =
            QStringLiteral("if it was recorded for Registration No %1 by mistake, it cannot be "
                           "cancelled on the Receipt Cancellation screen (%2): the office must "
                           "correct it by other means.")
                .arg(QLatin1String(c.vehicle), holds);
        const QString before = TestDatabase::everyRow();
        EXPECT_EQ(refusal(slab.UpdateRoadTax({text(taxLine(QLatin1String(c.other), 1200))}, "16-Jun-2024",
                                             "CASH1", "O", {}, elsewhere(c.number, 1200)))
                      .toStdString(),
                  (used + ". I" + road.mid(1)).toStdString());
        EXPECT_EQ(recordFeePaidElsewhere(QLatin1String(c.other), QLatin1String(c.number), "RTO MYSORE", 0,
                                         600, "16-Jun-2024")
                      .toStdString(),
                  ("Error: " + used +
                   " (its tax): one receipt of an office pays one vehicle. Type the number as that office's "
                   "receipt for Registration No " +
                   QLatin1String(c.other) + " gives it; " + road)
                      .toStdString());
        EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing stored";
    }
}

// One receipt that paid the tax of two vehicles holds a fee of one purpose
// once: the same purpose of the other vehicle is refused aloud however the
// number is spelled, naming the vehicle whose fee it holds, nothing stored;
// the number of another office typed is judged as that office's receipt;
// the number the other vehicle's own receipt gives is recorded.
TEST_F(ReceiptSidesTest, AReceiptOfTwoVehiclesTaxHoldsAFeeOfOnePurposeOnce)
{
    ASSERT_EQ(refusal(save({text(taxLine("KA01TX4203", 1200)), text(taxLine("KA01TX4204", 1200))}, "O", {},
                           tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/92", "02-Jun-2024", 2400}))),
              "");
    ASSERT_EQ(recordFee("RTO MYSORE", "MYS/92", "KA01TX4204"), "success");
    const QString before = TestDatabase::everyRow();
    for (const char *spelling : {"MYS/92", "mys 92", "MYS-092", "mys92"}) {
        SCOPED_TRACE(spelling);
        EXPECT_EQ(
            recordFee("RTO MYSORE", spelling, "KA01TX4203"),
            "Other Office Receipt No MYS/92 of RTO MYSORE is already used for the FITNESS FEE of "
            "Registration No KA01TX4204: one receipt of an office is recorded here once for the fee of "
            "one purpose. Type the number as that office's receipt for Registration No KA01TX4203 gives "
            "it, or take the fee at this office's counter.");
        EXPECT_EQ(
            recordFee("RTO HASSAN", spelling, "KA01TX4203"),
            QStringLiteral("Other Office Receipt No %1 of RTO HASSAN is not recorded: MYS/92 of RTO "
                           "MYSORE for Registration No KA01TX4204 (Rs.600/-) is recorded here already, and "
                           "it was not answered that %1 of RTO HASSAN is the receipt of another office.")
                .arg(QLatin1String(spelling)));
    }
    EXPECT_EQ(TestDatabase::everyRow(), before);
    EXPECT_EQ(recordFee("RTO MYSORE", "MYS/93", "KA01TX4203"), "success");
}

// One receipt the counter recorded as the tax of two vehicles pays the fees
// of each of them, not of a third; moved by the correction of the tax
// receipt to another vehicle, its payment follows its lines, and it is not
// moved away from fees it paid for the vehicle it leaves.
TEST_F(ReceiptSidesTest, TheVehiclesATaxPaymentPaysAreTheVehiclesItsFeesPay)
{
    ASSERT_EQ(refusal(save({text(taxLine("KA01TX4203", 1200)), text(taxLine("KA01TX4204", 1200))}, "O", {},
                           tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/92", "02-Jun-2024", 2400}))),
              "");
    EXPECT_EQ(recordFee("RTO MYSORE", "MYS-92", "KA01TX4204"), "success");
    EXPECT_EQ(recordFeePaidElsewhere("KA01TX4203", "mys 92", "RTO MYSORE", 39, 300), "success");
    EXPECT_EQ(recordFee("RTO MYSORE", "MYS 92", "KA01TX4205"),
              "Other Office Receipt No mys 92 of RTO MYSORE is already used for Registration No KA01TX4203.");

    database->actAs("CASH1", "mnuCorrectTax");
    ASSERT_EQ(recordTax("RTO MYSORE", "MYS/77", "KA01TX4201"), "success");
    EXPECT_EQ(slab.CorrectTaxReceipt("MYS/77/O", "KA01TX4205", "WRONG VEHICLE", "15-Jun-2024", "CASH1"),
              "success");
    EXPECT_EQ(OtherOfficeReceipt::byNumber("MYS/77").vehicle, "KA01TX4205");
    EXPECT_EQ(recordFee("RTO MYSORE", "MYS-77", "KA01TX4205"), "success");
    EXPECT_EQ(recordFee("RTO MYSORE", "MYS 77", "KA01TX4201"),
              "Other Office Receipt No MYS-77 of RTO MYSORE is already used for Registration No KA01TX4205.");

    // Its fees recorded for the vehicle it pays: that payment is not moved off them.
    ASSERT_EQ(recordTax("RTO MYSORE", "MYS/78", "KA01TX4202"), "success");
    ASSERT_EQ(recordFee("RTO MYSORE", "MYS-78", "KA01TX4202"), "success");
    const QString before = TestDatabase::everyRow();
    EXPECT_EQ(slab.CorrectTaxReceipt("MYS/78/O", "KA01TX4206", "WRONG VEHICLE", "15-Jun-2024", "CASH1"),
              "Error: Other Office Receipt No MYS-78 of RTO MYSORE is already used for Registration No "
              "KA01TX4202 (its fee: FITNESS FEE): one receipt of an office pays one vehicle. Type the number "
              "as that office's receipt for Registration No KA01TX4206 gives it.");
    EXPECT_TRUE(TestDatabase::everyRow() == before);
}

// The payment recorded for the wrong vehicle whose next quarter stands on a
// receipt the cancellation screen takes now (this office's cash receipt of
// the same day, or another office's payment on any day): typed for another
// vehicle on either side, the refusal names the receipts to cancel in order;
// the screen cancels them so, and the payment is then recorded.
TEST_F(ReceiptSidesTest, APaymentHeldByLaterReceiptsTheScreenTakesNamesThemInOrder)
{
    const struct
    {
        const char *number, *typedOnFee, *vehicle, *other;
        const char *later; // another office's number for the next quarter, or none (cash, T1)
        int day;
        const char *road;
    } cases[] = {
        {"MYS/77", "MYS-77", "KA01TX4201", "KA01TX4205", nullptr, 15,
         "cancel Receipt No T1, then MYS/77, on the Receipt Cancellation screen today"},
        {"MYS/87", "mys 87", "KA01TX4202", "KA01TX4206", "MYS/88", 16,
         "cancel Receipt No MYS/88, then MYS/87, on the Receipt Cancellation screen (on any day)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        const QString number = QLatin1String(c.number), vehicle = QLatin1String(c.vehicle),
                      other = QLatin1String(c.other);
        const QString paid = tax::formatOtherOfficePayment({"RTO MYSORE", number, "02-Jun-2024", 1200});
        ASSERT_EQ(tax::parseReceiptList(save({text(taxLine(vehicle, 1200))}, "O", {}, paid)),
                  QStringList{number});
        tax::CollectionLine nextQuarter = taxLine(vehicle, 1200);
        nextQuarter.fromDate = "01-Jul-2024";
        nextQuarter.uptoDate = "30-Sep-2024";
        if (c.later) {
            ASSERT_EQ(
                tax::parseReceiptList(save({text(nextQuarter)}, "O", {},
                                           tax::formatOtherOfficePayment(
                                               {"RTO MYSORE", QLatin1String(c.later), "03-Jun-2024", 1200}))),
                QStringList{QLatin1String(c.later)});
        } else {
            nextQuarter.cashAmt = 1200;
            ASSERT_EQ(tax::parseReceiptList(save({text(nextQuarter)})), QStringList{"T1"});
        }
        const TestDatabase::AtCounter atDay("CASH1", {"mnuTaxCalc", "mnuFee2", "mnuRcptCancel"},
                                            QDate(2024, 6, c.day));
        const QString day = rt::formatDate(QDate(2024, 6, c.day));
        const QString used = "Other Office Receipt No " + number +
                             " of RTO MYSORE is already used for Registration No " + vehicle;
        const QString road = "if it was recorded for Registration No " + vehicle + " by mistake, " +
                             QLatin1String(c.road) + ", and record it again.";
        EXPECT_EQ(refusal(slab.UpdateRoadTax({text(taxLine(other, 1200))}, day, "CASH1", "O", {}, paid)),
                  used + ". I" + road.mid(1));
        EXPECT_EQ(recordFeePaidElsewhere(other, QLatin1String(c.typedOnFee), "RTO MYSORE", 0, 600, day)
                      .toStdString(),
                  ("Error: " + used +
                   " (its tax): one receipt of an office pays one vehicle. Type the number as that office's "
                   "receipt for Registration No " +
                   other + " gives it; " + road)
                      .toStdString());
        EXPECT_EQ(rows("RD_TAX", "R_REG_NO = ?", {other}), 0);

        // The road as named: the later receipt, then the payment, then record.
        cancelOnScreen(c.later ? c.later : "T1");
        cancelOnScreen(c.number);
        EXPECT_EQ(rows("RD_TAX", "R_REG_NO = ?", {vehicle}), 0);
        EXPECT_EQ(refusal(slab.UpdateRoadTax({text(taxLine(other, 1200))}, day, "CASH1", "O", {}, paid)), "");
        EXPECT_EQ(rows("RD_TAX", "R_REG_NO = ?", {other}), 1);
    }
}

// A receipt that paid the tax of two vehicles, typed again for the next
// quarter of either, is refused plainly (no advice to cancel it, which would
// take both vehicles' lines), nothing stored; the quarter is paid here.
TEST_F(ReceiptSidesTest, AReceiptOfTwoVehiclesTaxTypedAgainForEitherIsRefusedPlainly)
{
    const QString paid = tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/92", "02-Jun-2024", 2400});
    ASSERT_EQ(
        refusal(save({text(taxLine("KA01TX4203", 1200)), text(taxLine("KA01TX4204", 1200))}, "O", {}, paid)),
        "");
    const TestDatabase::AtCounter nextDay("CASH1", {"mnuTaxCalc", "mnuFee2", "mnuRcptCancel"},
                                          QDate(2024, 6, 16));
    for (const char *vehicle : {"KA01TX4203", "KA01TX4204"}) {
        SCOPED_TRACE(vehicle);
        tax::CollectionLine nextQuarter = taxLine(QLatin1String(vehicle), 1200);
        nextQuarter.fromDate = "01-Jul-2024";
        nextQuarter.uptoDate = "30-Sep-2024";
        EXPECT_EQ(refusal(slab.UpdateRoadTax({text(nextQuarter)}, "16-Jun-2024", "CASH1", "O", {}, paid)),
                  "Other Office Receipt No MYS/92 of RTO MYSORE is already used for Registration No "
                  "KA01TX4203.");
        EXPECT_EQ(rows("RD_TAX", "R_REG_NO = ?", {QLatin1String(vehicle)}), 1);
        nextQuarter.cashAmt = 1200;
        EXPECT_EQ(refusal(slab.UpdateRoadTax({text(nextQuarter)}, "16-Jun-2024", "CASH1", "C", {}, {})), "");
        EXPECT_EQ(rows("RD_TAX", "R_REG_NO = ?", {QLatin1String(vehicle)}), 2);
    }
}

// MYS-88 of RTO MYSORE, a fitness fee, recorded on the 15th for KA01TX4206
// by mistake: on the 16th the right vehicle is refused on both sides; the
// screen, the number typed in another spelling, names the fees and their
// vehicle, cancels them, and the fee is then recorded for the right vehicle.
TEST_F(ReceiptSidesTest, FeesRecordedForTheWrongVehicleAreCancelledOnALaterDay)
{
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4206", "MYS-88", "RTO MYSORE", 0, 600), "success");
    const TestDatabase::AtCounter nextDay("CASH1", {"mnuTaxCalc", "mnuFee2", "mnuRcptCancel"},
                                          QDate(2024, 6, 16));
    const auto recordForTheRightOne = [] {
        return recordFeePaidElsewhere("KA01TX4202", "MYS 88", "RTO MYSORE", 0, 600, "16-Jun-2024");
    };
    const QString before = TestDatabase::everyRow();
    // Both sides name the screen's road.
    const QString road =
        "if it was recorded for Registration No KA01TX4206 by mistake, cancel its fees on the "
        "Receipt Cancellation screen (typed as MYS-88, on any day) and record it again.";
    EXPECT_EQ(recordForTheRightOne(),
              "Error: Other Office Receipt No MYS-88 of RTO MYSORE is already used for Registration No "
              "KA01TX4206. I" +
                  road.mid(1));
    const QString paid = tax::formatOtherOfficePayment({"RTO MYSORE", "MYS/88", "10-Jun-2024", 1200});
    EXPECT_EQ(
        refusal(
            slab.UpdateRoadTax({text(taxLine("KA01TX4202", 1200))}, "16-Jun-2024", "CASH1", "O", {}, paid)),
        "Other Office Receipt No MYS-88 of RTO MYSORE is already used for Registration No KA01TX4206 (its "
        "fee: FITNESS FEE): one receipt of an office pays one vehicle. Type the number as that office's "
        "receipt for Registration No KA01TX4202 gives it; " +
            road);
    EXPECT_TRUE(TestDatabase::everyRow() == before);

    EXPECT_EQ(cancelOnScreen("mys88"),
              (QStringList{
                  "You have chosen to Cancel the fees paid under Receipt No MYS-88 of RTO MYSORE, recorded "
                  "here for Registration No KA01TX4206:\n\nFITNESS FEE : 600/-\n\nClick Yes if you want "
                  "to Cancel this Receipt?",
                  "Receipt number MYS-88 of RTO MYSORE has been cancelled."}));
    EXPECT_EQ(rows("OTH_OFF_PAYMENT", "VEH_NO = 'KA01TX4206'"), 0);
    EXPECT_EQ(rows("OTH_OFF_PAYMENT_CANCEL",
                   "VEH_NO = 'KA01TX4206' AND OFF_RCPT_NO = 'MYS-88' AND PUR_CD = 0 "
                   "AND REASON = 'WRONG VEHICLE' AND CANCEL_DT = '2024-06-16'"),
              1);

    EXPECT_EQ(recordForTheRightOne(), "success");
    EXPECT_EQ(rows("OTH_OFF_PAYMENT", "VEH_NO = 'KA01TX4202' AND PUR_CD = 0"), 1);
    // The same receipt's tax is the right vehicle's too.
    EXPECT_EQ(refusal(slab.UpdateRoadTax({text(taxLine("KA01TX4202", 1200))}, "16-Jun-2024", "CASH1", "O", {},
                                         paid)),
              "");
}

// Fees of one vehicle recorded under two spellings of the number or of the
// office: the road is judged over every spelling. Where a service used the
// fees of one, the refusal names it and no road at once, nothing stored;
// where none is used, it names each spelling to cancel, and the screen
// walked so lets the fee be recorded for the right vehicle.
TEST_F(ReceiptSidesTest, FeesUnderSeveralSpellingsAreJudgedTogether)
{
    const struct
    {
        const char *first, *firstOffice, *second, *secondOffice, *vehicle, *other;
        bool used, padded = false; // the used row holding the vehicle with a blank, as earlier releases did
    } cases[] = {
        {"MYS/55", "RTO MYSORE", "mys 55", "RTO MYSORE", "KA01TX4201", "KA01TX4205", true},
        {"MYS/56", "RTO MYSORE", "MYS/56", "Rto Mysore", "KA01TX4202", "KA01TX4206", true},
        {"MYS/57", "RTO MYSORE", "mys 57", "RTO MYSORE", "KA01TX4203", "KA01TX4207", false},
        {"MYS/58", "RTO MYSORE", "mys 58", "RTO MYSORE", "KA01TX4204", "KA01TX4208", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first + std::string(" / ") + c.second);
        ASSERT_EQ(recordFeePaidElsewhere(QLatin1String(c.vehicle), QLatin1String(c.first),
                                         QLatin1String(c.firstOffice), 0, 600),
                  "success");
        ASSERT_EQ(recordFeePaidElsewhere(QLatin1String(c.vehicle), QLatin1String(c.second),
                                         QLatin1String(c.secondOffice), 39, 300),
                  "success");
        if (c.used) // as a service that used it marks it
            database->exec(
                QStringLiteral("UPDATE OTH_OFF_PAYMENT SET FLAG = 1, VEH_NO = '%1%2' WHERE PUR_CD = 39 AND "
                               "VEH_NO = '%1'")
                    .arg(QLatin1String(c.vehicle), c.padded ? QStringLiteral(" ") : QString()));
        const TestDatabase::AtCounter nextDay("CASH1", {"mnuTaxCalc", "mnuFee2", "mnuRcptCancel"},
                                              QDate(2024, 6, 16));
        const auto recordForTheRightOne = [&c] {
            return recordFeePaidElsewhere(QLatin1String(c.other), QLatin1String(c.first), "RTO MYSORE", 0,
                                          600, "16-Jun-2024");
        };
        const QString mistake = QStringLiteral("If it was recorded for Registration No %1 by mistake, ")
                                    .arg(QLatin1String(c.vehicle));
        const QString before = TestDatabase::everyRow();
        const QString told = recordForTheRightOne();
        if (c.used) {
            EXPECT_TRUE(
                told.contains(mistake + "its fees cannot be cancelled on the Receipt Cancellation screen"))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QLatin1String(c.second) + " of " + QLatin1String(c.secondOffice)))
                << told.toStdString();
            EXPECT_TRUE(told.endsWith("): the office must correct it by other means.")) << told.toStdString();
            EXPECT_TRUE(TestDatabase::everyRow() == before) << "nothing stored";
            continue;
        }
        EXPECT_TRUE(told.endsWith(mistake + "cancel its fees on the Receipt Cancellation screen (typed as " +
                                  QLatin1String(c.first) + ", then as " + QLatin1String(c.second) +
                                  ", on any day) and record it again."))
            << told.toStdString();
        cancelOnScreen(c.first);
        cancelOnScreen(c.second);
        EXPECT_EQ(rows("OTH_OFF_PAYMENT", "VEH_NO = ?", {QLatin1String(c.vehicle)}), 0);
        EXPECT_EQ(recordForTheRightOne(), "success");
    }
}

// Fees an earlier release stored with no office name, and fees recorded
// with the applicant's particulars (kept under the number), are cancelled
// on the screen the next day like any other and the number is then recorded
// for the right vehicle, its particulars with it.
TEST_F(ReceiptSidesTest, FeesWithNoOfficeNameOrWithParticularsAreCancelledAndRecordedAgain)
{
    database->exec("INSERT OR IGNORE INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES "
                   "(7, 'MOTOR CAR', 'CAR', 2)");
    const auto recordWithParticulars = [](const char *vehicle, const char *number, const char *day) {
        clsRegistrationFees::ManualPosting posting;
        posting.strVehNo = QLatin1String(vehicle);
        posting.strOthOffRcptNo = QLatin1String(number);
        posting.strOthOffRcptDt = "10-Jun-2024";
        posting.strOthOffname = "RTO MYSORE";
        posting.strUserName = "CASH1";
        posting.strOpDate = QLatin1String(day);
        posting.lines.intFeeCodes[0] = 0;
        posting.lines.dblFees[0] = 600;
        posting.applicant.intVhClass = 7;
        posting.applicant.strOName = "APPLICANT";
        const QString user = gstrUserId;
        TestDatabase::openCounters("CASH1", {"mnuFee2"});
        const QString answer = clsRegistrationFees().updateManualAccount(posting);
        gstrUserId = user;
        return answer;
    };
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4206", "MYS/88", "RTO MYSORE", 0, 600), "success");
    database->exec("UPDATE OTH_OFF_PAYMENT SET OFF_NAME = NULL WHERE OFF_RCPT_NO = 'MYS/88'");
    ASSERT_EQ(recordWithParticulars("KA01TX4206", "MYS/89", "15-Jun-2024"), "success");
    const TestDatabase::AtCounter nextDay("CASH1", {"mnuTaxCalc", "mnuFee2", "mnuRcptCancel"},
                                          QDate(2024, 6, 16));

    EXPECT_EQ(cancelOnScreen("MYS/88").value(1), "Receipt number MYS/88 has been cancelled.");
    EXPECT_EQ(cancelOnScreen("MYS/89").value(1), "Receipt number MYS/89 of RTO MYSORE has been cancelled.");
    EXPECT_EQ(rows("OTH_OFF_PAYMENT", "VEH_NO = 'KA01TX4206'"), 0);
    EXPECT_EQ(rows("TEMP_OWNER_FEE", "RCPT_NO = 'MYS/89'"), 0);

    EXPECT_EQ(recordFeePaidElsewhere("KA01TX4202", "MYS/88", "RTO MYSORE", 0, 600, "16-Jun-2024"), "success");
    EXPECT_EQ(recordWithParticulars("KA01TX4202", "MYS/89", "16-Jun-2024"), "success");
    EXPECT_EQ(rows("TEMP_OWNER_FEE", "RCPT_NO = 'MYS/89' AND REGN_NO = 'KA01TX4202'"), 1);
}

// A fee paid elsewhere that a service here has used is refused before any
// question, naming what holds it; the number and the reason typed stay.
TEST_F(ReceiptSidesTest, FeesAServiceUsedStayWithIt)
{
    ASSERT_EQ(recordFeePaidElsewhere("KA01TX4207", "MYS/99", "RTO MYSORE", 0, 600), "success");
    {
        db::Transaction transaction(gCnn);
        FeeUse::useFitnessFee("MYS/99", "KA01TX4207");
        transaction.commit();
    }
    const TestDatabase::AtCounter nextDay("CASH1", {"mnuRcptCancel"}, QDate(2024, 6, 16));
    frmCanRcpt screen;
    screen.show();
    QTest::keyClicks(screen.txtRcptNo, "MYS/99");
    screen.txtReason->setPlainText("WRONG VEHICLE");
    ui::ScriptedMessages messages;
    QTest::mouseClick(screen.cmdCancel, Qt::LeftButton);
    EXPECT_EQ(messages.texts(),
              QStringList{"Receipt No MYS/99 of RTO MYSORE paid FITNESS FEE of Registration No "
                          "KA01TX4207 and a service here has used it: it stays with it and is not "
                          "cancelled."});
    EXPECT_EQ(screen.txtRcptNo->text(), "MYS/99");
    EXPECT_EQ(screen.txtReason->toPlainText(), "WRONG VEHICLE");
    EXPECT_EQ(rows("OTH_OFF_PAYMENT", "VEH_NO = 'KA01TX4207' AND FLAG = 1"), 1);
}
