// Two cases of one vehicle paid on one receipt and decided one after the
// other: each is decided on the register as it stands at its decision. A
// case entered on a register the other case's approval changed since is
// refused at its approval before the question, naming the change and the
// road (Not Approved, the clerk's entry again on the register as it now
// stands); it is never written back over the other, and the road tax the
// second approval starts afresh is the only one asked.
#include "DecisionRace.h"
#include "DemoRoad.h"

#include "register/vehicle/TaxPaidUpTo.h"
#include "roadtax/forms/frmRoadTax.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QLabel>
#include <QTreeWidget>

namespace {

const QString kCab = QStringLiteral("KA01MC2101");
const QString kCar = QStringLiteral("KA01MA1004");
// The jeep's life-time tax on a sale amount of 400000: 13 % of it, less a
// quarter for the vehicle's five years.
constexpr qint64 kJeepsLifeTimeTax = 400000 * 13 / 100 * 3 / 4;
// The auto rickshaw's quarterly tax (up to six seats), 300 a quarter, for
// the quarter's last month, which the office's day falls in.
constexpr qint64 kAutosMonth = 300 / 3;

} // namespace

class TwoCases : public DemoRoad
{
protected:
    // The cashier's receipt of the fees the fill picks for the vehicle, on
    // one receipt; extra answers the questions the fill brings (a transfer's).
    QString feesOnOneReceipt(const QString &vehicle, const std::function<void(frmFee2 &)> &fill,
                             int extra = 0)
    {
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        for (int i = 0; i < extra; ++i)
            messages.answer(ui::Answer::Yes);
        qint64 total = 0;
        const QString receipt = payForVehicle(vehicle.left(6), vehicle.right(4), fill, total);
        EXPECT_FALSE(receipt.isEmpty()) << shown().toStdString();
        logOff();
        return receipt;
    }
    QString alterationAndConversionPaid(const QString &vehicle)
    {
        return feesOnOneReceipt(vehicle, [this](frmFee2 &fee) {
            ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("ALTERATION OF VEHICLE")))
                << shown().toStdString();
            ASSERT_TRUE(pick(fee.cboFee1[1], QStringLiteral("CONVERSION OF VEHICLE")))
                << shown().toStdString();
        });
    }
    // The clerk's entry of the receipt's transaction: what he was told, and
    // read tells what the screen showed before he saved.
    QString enterCase(const QString &receipt, const QString &transaction,
                      const std::function<void(QWidget *)> &fill,
                      const std::function<void(QWidget *)> &read = {})
    {
        EXPECT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        work(QStringLiteral("mnuOwnDetails"), [&](QWidget *s) {
            typeIn(s, "cboRcptNo", receipt);
            pick(s, "cboTransaction", transaction);
            if (read)
                read(s);
            fill(s);
            click(s, "cmdSave");
        });
        const QString told = shown();
        logOff();
        return told;
    }
    // The officer's decision of the receipt's case of the purpose (":055"),
    // opened from the approval list (Not Approved with a reason): what he
    // was told; read tells what the screen showed.
    QString decideCase(const QString &receipt, const QString &purpose, bool approve,
                       const std::function<void(QWidget *)> &read = {})
    {
        EXPECT_TRUE(logIn(QStringLiteral("OFFICER")));
        messages.clear();
        QString opened;
        work(QStringLiteral("mnuGrntAprov"),
             {[&](QWidget *list) {
                  // A receipt of one case waiting opens it; of several, the row chosen.
                  type(list, "txtRcptNo", receipt);
                  auto *cases = child<QTreeWidget>(list, "lstPendingcases");
                  for (int i = 0; cases && i < cases->topLevelItemCount(); ++i)
                      if (const QString item = cases->topLevelItem(i)->text(4); item.endsWith(purpose)) {
                          clickRow(cases, 4, item, true);
                          break;
                      }
              },
              [&](QWidget *s) {
                  opened = shownIn(s, "cboTransaction");
                  if (read)
                      read(s);
                  click(s, approve ? "optVerified" : "optNotVerified");
                  if (!approve)
                      type(s, "txtReason", "REGISTER CHANGED: ENTER IT AGAIN");
                  click(s, "cmdSave");
              },
              [](QWidget *) {}});
        EXPECT_TRUE(opened.endsWith(purpose)) << opened.toStdString() << " " << purpose.toStdString();
        const QString told = shown();
        logOff();
        return told;
    }
    QString flagOf(const QString &receipt, int purCd)
    {
        return value("SELECT COALESCE(VERIFIED_FLAG, 'waiting') FROM VERIFY_DTLS WHERE RCPT_NO = ? AND "
                     "PUR_CD = ?",
                     {receipt, purCd})
            .toString();
    }
    QString registered(const QString &vehicle, const QString &columns)
    {
        return value(QStringLiteral("SELECT %1 FROM OWNER WHERE REGN_NO = ?").arg(columns), {vehicle})
            .toString();
    }
    static QString shownIn(QWidget *screen, const QString &box)
    {
        if (auto *list = screen->findChild<QComboBox *>(box))
            return list->currentText();
        auto *edit = child<QLineEdit>(screen, box);
        return edit ? edit->text() : QString();
    }
    // An alteration's new colour (and, for a transport vehicle, the axles
    // its panel asks), its class and other particulars as the panel shows them.
    static void paintedBlack(QWidget *s, bool transport)
    {
        openTab(s, QStringLiteral("Alteration of Vehicle"));
        type(s, "txtAlteration(4)", "BLACK");
        if (transport)
            typeAll(s, {{"txtAlteration(6)", "1550"},
                        {"txtAlteration(9)", "2450"},
                        {"txtAlteration(15)", "165/80 R14"},
                        {"txtAlteration(16)", "165/80 R14"},
                        {"txtAlteration(19)", "700"},
                        {"txtAlteration(20)", "850"}});
    }
    // The cab's alteration: six seats (a criterion of its tax) and black.
    static void cabAltered(QWidget *s)
    {
        paintedBlack(s, true);
        type(s, "txtAlteration(2)", "6");
    }
    // The cab converted to a jeep on life-time tax, sold for 400000.
    static void cabToJeep(QWidget *s)
    {
        openTab(s, QStringLiteral("Conversion of Vehicle"));
        pickEnding(s, "cboConversion(1)", "012");
        pickFirst(s, "cboConversion(2)");
        pick(s, "cboConversion(3)", "Life Time");
        type(s, "txtConversion(1)", "400000");
    }
    // The car converted to an auto rickshaw on quarterly tax, fit to the
    // day its panel proposes.
    void carToAuto(QWidget *s) const
    {
        openTab(s, QStringLiteral("Conversion of Vehicle"));
        pickEnding(s, "cboConversion(1)", "051");
        pickFirst(s, "cboConversion(2)");
        typeDate(s, "txtConversion(0)", clsRegistration::conversionValidity(kCar, 51, made).proposed());
        pick(s, "cboConversion(3)", "Quaterly");
        for (int i = 1; i <= 8; ++i)
            if (auto *criterion = s->findChild<QLineEdit *>(QStringLiteral("txtConversion(%1)").arg(i));
                criterion && ui::isLogicallyVisible(criterion) && criterion->text().isEmpty())
                type(criterion, QStringLiteral("450000"));
    }
    // What the road tax counter asks of the vehicle, collected in cash.
    struct Asked
    {
        QString mode, from;
        qint64 roadTax = 0;
        QString receipt;
        QString told;
    };
    Asked collect(const QString &vehicle)
    {
        EXPECT_TRUE(logIn(QStringLiteral("CASHIER")));
        messages.clear();
        Asked asked;
        atTheTaxCounter(vehicle.left(6), vehicle.right(4), [&](frmRoadTax *tax) {
            asked.mode = tax->cboTaxMode->currentText();
            asked.from = tax->txtDateFm->text();
            asked.roadTax = tax->txtTotal[0]->text().toLongLong();
            if (asked.roadTax > 0)
                asked.receipt = collectInCash(tax);
        });
        asked.told = shown();
        logOff();
        return asked;
    }
    // The road tax the ledger holds of the vehicle, every receipt of it.
    qint64 roadTaxPaid(const QString &vehicle)
    {
        return number(
            "SELECT COALESCE(SUM(TAX_AMT + FINE), 0) FROM RD_TAX WHERE R_REG_NO = ? AND PUR_CD = 58 "
            "AND RECP_DT >= ?",
            {vehicle, made});
    }
    static inline const QString kAskedAgain = QStringLiteral("Choose Not Approved, naming it: the clerk then "
                                                             "opens receipt %1 at \"Registration\" > "
                                                             "\"Transaction Data Entry(New)\"");
};

// The cab's alteration (six seats, black) and its conversion to a jeep on
// one receipt, both entered, the alteration approved first: it starts the
// cab's tax afresh that day, which the conversion, approved the same day,
// ends again. The conversion is approved at once, without the cab's
// one-time tax of that day being asked (no day before the conversion's
// approval was owed under the altered cab), and the counter asks the jeep's
// life-time tax alone, from that day; paid, nothing more is owed.
TEST_F(TwoCases, AnAlterationApprovedBeforeTheConversionLeavesTheJeepsTaxAloneToPay)
{
    openTheOffice();
    const QString receipt = alterationAndConversionPaid(kCab);
    ASSERT_FALSE(receipt.isEmpty());
    EXPECT_TRUE(enterCase(receipt, QStringLiteral("Alteration"), cabAltered).contains("UPDATED RECEIPT NO"));
    EXPECT_TRUE(enterCase(receipt, QStringLiteral("Conversion"), cabToJeep).contains("UPDATED RECEIPT NO"));

    EXPECT_TRUE(decideCase(receipt, QStringLiteral(":055"), true).contains("VERIFY RECEIPT NO : " + receipt));
    EXPECT_EQ(registered(kCab, "VH_CLASS || ' ' || SEAT_CAP || ' ' || COLOR"), "52 6 BLACK");
    // The altered cab's tax starts that day: nothing of it is paid.
    EXPECT_EQ(TaxPaidUpTo::of(kCab), made.addDays(-1));

    QString caution;
    const QString told = decideCase(receipt, QStringLiteral(":049"), true,
                                    [&](QWidget *s) { caution = child<QLabel>(s, "lblCaution")->text(); });
    EXPECT_TRUE(told.contains("VERIFY RECEIPT NO : " + receipt)) << told.toStdString();
    EXPECT_FALSE(told.contains("Tax is not clear")) << told.toStdString();
    EXPECT_FALSE(caution.contains("Changed in the register")) << caution.toStdString();
    EXPECT_EQ(flagOf(receipt, 49), "Y");
    EXPECT_EQ(registered(kCab, "VH_CLASS || ' ' || SEAT_CAP || ' ' || COLOR || ' ' || TAX_OPT"),
              "12 6 BLACK L");

    const Asked asked = collect(kCab);
    EXPECT_EQ(asked.mode, "Life Time Tax") << asked.told.toStdString();
    EXPECT_EQ(asked.from, rt::formatDate(made));
    EXPECT_EQ(asked.roadTax, kJeepsLifeTimeTax);
    ASSERT_FALSE(asked.receipt.isEmpty()) << asked.told.toStdString();
    // The jeep's tax alone was asked and paid: the ledger holds it and no other.
    EXPECT_EQ(roadTaxPaid(kCab), kJeepsLifeTimeTax);
    EXPECT_EQ(TaxPaidUpTo::of(kCab), TaxPaidUpTo::lifeTime());
    EXPECT_FALSE(TaxPaidUpTo::owesOn(kCab, made));
}

// The same two entered the other way (the conversion first) and the
// conversion approved first: the jeep pays its life-time tax. The officer
// who opens the alteration sees it as it was entered (the cab's class, not
// another nobody chose) and the class the register changed in its caution
// line; its approval is refused before the question, naming the change, the
// conversion and the road, and Not Approved is taken. The clerk who opens it
// again is told that the class now shows as the register holds it (the jeep),
// his six seats and black kept; saved again, it is approved: the jeep keeps
// its class and its life-time tax, nothing more is asked.
TEST_F(TwoCases, AConversionApprovedBeforeTheAlterationSendsTheAlterationBackToTheClerk)
{
    openTheOffice();
    const QString receipt = alterationAndConversionPaid(kCab);
    ASSERT_FALSE(receipt.isEmpty());
    EXPECT_TRUE(enterCase(receipt, QStringLiteral("Conversion"), cabToJeep).contains("UPDATED RECEIPT NO"));
    EXPECT_TRUE(enterCase(receipt, QStringLiteral("Alteration"), cabAltered).contains("UPDATED RECEIPT NO"));
    EXPECT_TRUE(decideCase(receipt, QStringLiteral(":049"), true).contains("VERIFY RECEIPT NO : " + receipt));
    const Asked asked = collect(kCab);
    EXPECT_EQ(asked.roadTax, kJeepsLifeTimeTax) << asked.told.toStdString();
    ASSERT_FALSE(asked.receipt.isEmpty()) << asked.told.toStdString();

    // Approve: refused before the question; the case is shown as entered.
    QString caution, shownClass;
    const QString refused = decideCase(receipt, QStringLiteral(":055"), true, [&](QWidget *s) {
        caution = child<QLabel>(s, "lblCaution")->text();
        shownClass = shownIn(s, "cboAlteration(0)");
    });
    EXPECT_EQ(shownClass, "MOTOR CAB: 052");
    EXPECT_EQ(caution, "Changed in the register since the entry: Vehicle Class");
    for (const QString &named :
         {QStringLiteral("its Vehicle Class is now JEEP: 012 where the entry was made on MOTOR CAB: 052"),
          QStringLiteral("the Conversion of Vehicle of receipt %1 approved by OFFICER").arg(receipt),
          kAskedAgain.arg(receipt), QStringLiteral("chooses Alteration of Vehicle")})
        EXPECT_TRUE(refused.contains(named)) << named.toStdString() << "\n" << refused.toStdString();
    EXPECT_FALSE(refused.contains("Please Confirm")) << refused.toStdString();
    EXPECT_FALSE(refused.contains("changed after this case was opened")) << refused.toStdString();
    EXPECT_EQ(flagOf(receipt, 55), "waiting");
    EXPECT_EQ(registered(kCab, "VH_CLASS || ' ' || SEAT_CAP || ' ' || COLOR"), "12 5 YELLOW");

    // Not Approved is taken.
    EXPECT_TRUE(decideCase(receipt, QStringLiteral(":055"), false).contains("DISAPPROVED RECEIPT NO"));
    EXPECT_EQ(flagOf(receipt, 55), "N");

    // The clerk's road: the class read afresh, his values kept, saved again.
    QString readClass, readSeats, readColour;
    const QString entered = enterCase(
        receipt, QStringLiteral("Alteration"), [](QWidget *) {},
        [&](QWidget *s) {
            readClass = shownIn(s, "cboAlteration(0)");
            readSeats = shownIn(s, "txtAlteration(2)");
            readColour = shownIn(s, "txtAlteration(4)");
        });
    EXPECT_TRUE(
        entered.contains(QStringLiteral("The register of vehicle %1 changed after this entry was made: "
                                        "its Vehicle Class now shows as the register holds it.")
                             .arg(kCab)))
        << entered.toStdString();
    EXPECT_TRUE(entered.contains("UPDATED RECEIPT NO : " + receipt)) << entered.toStdString();
    EXPECT_TRUE(readClass.endsWith("012")) << readClass.toStdString();
    EXPECT_EQ(readSeats + ' ' + readColour, "6 BLACK");

    const QString approved = decideCase(receipt, QStringLiteral(":055"), true);
    EXPECT_TRUE(approved.contains("VERIFY RECEIPT NO : " + receipt)) << approved.toStdString();
    EXPECT_FALSE(approved.contains("ends with this approval")) << approved.toStdString();
    EXPECT_EQ(registered(kCab, "VH_CLASS || ' ' || SEAT_CAP || ' ' || COLOR || ' ' || TAX_OPT"),
              "12 6 BLACK L");
    // The life-time tax paid stands: nothing more is asked, by any reader.
    EXPECT_EQ(roadTaxPaid(kCab), kJeepsLifeTimeTax);
    EXPECT_EQ(TaxPaidUpTo::of(kCab), TaxPaidUpTo::lifeTime());
    EXPECT_EQ(collect(kCab).roadTax, 0);
}

// A car's alteration (black) and its conversion to an auto rickshaw on one
// receipt, entered while it is a car, decided one after the other in both
// orders. The conversion approved first, the alteration would write the car's
// class back: its approval is refused, and the clerk's entry again shows the
// auto's class, with the auto's axles asked; approved, the auto is black.
// The alteration approved first, the conversion is approved after it. Either
// way the vehicle ends an auto rickshaw painted black, asked the auto's
// quarterly tax from the day of the conversion and nothing of the car's.
class CarAlteredAndConverted : public TwoCases, public ::testing::WithParamInterface<bool>
{
public:
    static std::string name(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "ConversionApprovedFirst" : "AlterationApprovedFirst";
    }
};

TEST_P(CarAlteredAndConverted, EndsAnAutoPaintedBlackAndPaysTheAutosTaxOnce)
{
    const bool conversionFirst = GetParam();
    openTheOffice();
    const QString receipt = alterationAndConversionPaid(kCar);
    ASSERT_FALSE(receipt.isEmpty());
    const auto carPainted = [](QWidget *s) { paintedBlack(s, false); };
    EXPECT_TRUE(enterCase(receipt, QStringLiteral("Alteration"), carPainted).contains("UPDATED RECEIPT NO"));
    EXPECT_TRUE(enterCase(receipt, QStringLiteral("Conversion"), [this](QWidget *s) {
                    carToAuto(s);
                }).contains("UPDATED RECEIPT NO"));

    // The auto's tax from the day of the conversion, and nothing of the car's.
    const auto autosTaxCollected = [&] {
        const Asked asked = collect(kCar);
        EXPECT_EQ(asked.mode, "Quarterly") << asked.told.toStdString();
        EXPECT_EQ(asked.from, rt::formatDate(made)) << asked.told.toStdString();
        EXPECT_EQ(asked.roadTax, kAutosMonth) << asked.told.toStdString();
        EXPECT_FALSE(asked.receipt.isEmpty()) << asked.told.toStdString();
    };
    if (conversionFirst) {
        EXPECT_TRUE(decideCase(receipt, QStringLiteral(":049"), true).contains("VERIFY RECEIPT NO"));
        // The auto's tax is collected before its alteration is entered again.
        autosTaxCollected();
        const QString refused = decideCase(receipt, QStringLiteral(":055"), true);
        EXPECT_TRUE(refused.contains(QStringLiteral("its Vehicle Class is now AUTO RICKSHAW (PASSENGER): 051 "
                                                    "where the entry was made on MOTOR CAR: 007")))
            << refused.toStdString();
        EXPECT_TRUE(refused.contains(kAskedAgain.arg(receipt))) << refused.toStdString();
        EXPECT_EQ(registered(kCar, "VH_CLASS || ' ' || COLOR"), "51 GREEN");
        EXPECT_TRUE(decideCase(receipt, QStringLiteral(":055"), false).contains("DISAPPROVED RECEIPT NO"));
        QString readClass;
        const QString entered = enterCase(
            receipt, QStringLiteral("Alteration"), [](QWidget *s) { paintedBlack(s, true); },
            [&](QWidget *s) { readClass = shownIn(s, "cboAlteration(0)"); });
        EXPECT_TRUE(readClass.endsWith("051")) << readClass.toStdString();
        EXPECT_TRUE(entered.contains("UPDATED RECEIPT NO")) << entered.toStdString();
        EXPECT_TRUE(decideCase(receipt, QStringLiteral(":055"), true).contains("VERIFY RECEIPT NO"));
    } else {
        EXPECT_TRUE(decideCase(receipt, QStringLiteral(":055"), true).contains("VERIFY RECEIPT NO"));
        EXPECT_EQ(registered(kCar, "VH_CLASS || ' ' || COLOR"), "7 BLACK");
        const QString approved = decideCase(receipt, QStringLiteral(":049"), true);
        EXPECT_TRUE(approved.contains("VERIFY RECEIPT NO")) << approved.toStdString();
        autosTaxCollected();
    }
    EXPECT_EQ(flagOf(receipt, 49) + ' ' + flagOf(receipt, 55), "Y Y");
    EXPECT_EQ(registered(kCar, "VH_CLASS || ' ' || COLOR || ' ' || TAX_OPT"), "51 BLACK Q");
    // Paid once, and owed no more; the car's life-time tax was asked of nobody.
    EXPECT_EQ(roadTaxPaid(kCar), kAutosMonth);
    EXPECT_FALSE(TaxPaidUpTo::owesOn(kCar, made));
    EXPECT_EQ(collect(kCar).roadTax, 0);
}

INSTANTIATE_TEST_SUITE_P(Orders, CarAlteredAndConverted, ::testing::Bool(), CarAlteredAndConverted::name);

// A transfer (to ASHOK HEGDE of 7 HILL ROAD) and a change of address (to
// 14 LAKE ROAD, MYSURU) of one car on one receipt, entered while GOPAL KRISHNA
// owns it. The transfer approved first, the change of address, entered for
// GOPAL KRISHNA, is not approved onto the buyer without a question: its
// approval is refused naming the new owner and the road; the clerk sees what
// changed and saves it again, and then it is approved. The change of address
// approved first, the transfer is approved after it: the buyer at his own
// address, GOPAL KRISHNA with his new one among the previous owners.
class TransferAndAddress : public TwoCases, public ::testing::WithParamInterface<bool>
{
public:
    static std::string name(const ::testing::TestParamInfo<bool> &info)
    {
        return info.param ? "TransferApprovedFirst" : "AddressApprovedFirst";
    }
};

TEST_P(TransferAndAddress, OfOneReceiptAreDecidedOnTheOwnerAsHeStands)
{
    const bool transferFirst = GetParam();
    openTheOffice();
    ASSERT_EQ(registered(kCar, "O_NAME || ', ' || ADD1 || ', ' || CITY"),
              "GOPAL KRISHNA, 18 CHURCH ROAD, BENGALURU");
    const QString receipt = feesOnOneReceipt(
        kCar,
        [this](frmFee2 &fee) {
            ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("TRANSFER OF OWNERSHIP")))
                << shown().toStdString();
            typeDate(fee.txtSaleDt, made);
            ASSERT_TRUE(pick(fee.cboFee1[1], QStringLiteral("CHANGE OF ADDRESS"))) << shown().toStdString();
            typeDate(fee.txtEntryDt, made);
        },
        1);
    ASSERT_FALSE(receipt.isEmpty());
    const auto transfer = [](QWidget *s) {
        transferFields(s);
        type(s, "txtTransfer(15)", "SOLD");
    };
    const auto address = [](QWidget *s) {
        openTab(s, QStringLiteral("Change of Address"));
        typeAll(s, {{"txtChgAdd(0)", "14 LAKE ROAD"},
                    {"txtChgAdd(1)", "DEMO NAGAR"},
                    {"txtChgAdd(2)", "MYSURU"},
                    {"txtChgAdd(3)", "570001"}});
    };
    EXPECT_TRUE(
        enterCase(receipt, QStringLiteral("Transfer of Ownership"), transfer).contains("UPDATED RECEIPT"));
    EXPECT_TRUE(enterCase(receipt, QStringLiteral("Change of Address"), address).contains("UPDATED RECEIPT"));

    if (transferFirst) {
        EXPECT_TRUE(decideCase(receipt, QStringLiteral(":039"), true).contains("VERIFY RECEIPT NO"));
        QString caution;
        const QString refused = decideCase(receipt, QStringLiteral(":054"), true, [&](QWidget *s) {
            caution = child<QLabel>(s, "lblCaution")->text();
        });
        EXPECT_TRUE(caution.startsWith("Changed in the register since the entry: Owner Name, Address"))
            << caution.toStdString();
        for (const QString &named :
             {QStringLiteral("its Owner Name is now ASHOK HEGDE where the entry was made on GOPAL KRISHNA"),
              QStringLiteral("its Address is now 7 HILL ROAD where the entry was made on 18 CHURCH ROAD"),
              QStringLiteral("the Transfer of Ownership of receipt %1 approved by OFFICER").arg(receipt),
              kAskedAgain.arg(receipt)})
            EXPECT_TRUE(refused.contains(named)) << named.toStdString() << "\n" << refused.toStdString();
        EXPECT_EQ(registered(kCar, "O_NAME || ', ' || ADD1 || ', ' || CITY"),
                  "ASHOK HEGDE, 7 HILL ROAD, BENGALURU");
        EXPECT_TRUE(decideCase(receipt, QStringLiteral(":054"), false).contains("DISAPPROVED RECEIPT NO"));
        // The clerk sees what changed, keeps the address typed for the move
        // and saves it again: the buyer moves there.
        QString seen, kept;
        const QString entered = enterCase(
            receipt, QStringLiteral("Change of Address"), [](QWidget *) {},
            [&](QWidget *s) {
                seen = child<QLabel>(s, "lblCaution")->text();
                kept = shownIn(s, "txtChgAdd(0)");
            });
        EXPECT_TRUE(seen.startsWith("Changed in the register since the entry: Owner Name"))
            << seen.toStdString();
        EXPECT_EQ(kept, "14 LAKE ROAD");
        EXPECT_TRUE(entered.contains("UPDATED RECEIPT NO")) << entered.toStdString();
        EXPECT_TRUE(decideCase(receipt, QStringLiteral(":054"), true).contains("VERIFY RECEIPT NO"));
        EXPECT_EQ(registered(kCar, "O_NAME || ', ' || ADD1 || ', ' || CITY"),
                  "ASHOK HEGDE, 14 LAKE ROAD, MYSURU");
        EXPECT_EQ(value("SELECT O_NAME || ', ' || ADD1 FROM ADD_HIST WHERE REGN_NO = ?", {kCar}).toString(),
                  "ASHOK HEGDE, 7 HILL ROAD");
    } else {
        EXPECT_TRUE(decideCase(receipt, QStringLiteral(":054"), true).contains("VERIFY RECEIPT NO"));
        EXPECT_TRUE(decideCase(receipt, QStringLiteral(":039"), true).contains("VERIFY RECEIPT NO"));
        EXPECT_EQ(registered(kCar, "O_NAME || ', ' || ADD1 || ', ' || CITY"),
                  "ASHOK HEGDE, 7 HILL ROAD, BENGALURU");
        EXPECT_EQ(
            value("SELECT O_NAME || ', ' || ADD1 || ', ' || CITY FROM P_OWNER WHERE REGN_NO = ?", {kCar})
                .toString(),
            "GOPAL KRISHNA, 14 LAKE ROAD, MYSURU");
        EXPECT_EQ(value("SELECT O_NAME || ', ' || ADD1 FROM ADD_HIST WHERE REGN_NO = ?", {kCar}).toString(),
                  "GOPAL KRISHNA, 18 CHURCH ROAD");
    }
    EXPECT_EQ(flagOf(receipt, 39) + ' ' + flagOf(receipt, 54), "Y Y");
}

INSTANTIATE_TEST_SUITE_P(Orders, TransferAndAddress, ::testing::Bool(), TransferAndAddress::name);

// "Change Registration Data" saved from a screen opened before a conversion
// approved at another workstation: the administrator looks up the car
// KA01MA1004 (a car, green) and types its colour red; meanwhile a clerk and
// an officer of other workstations (processes of their own) enter and approve
// the car's conversion to an auto rickshaw. The save is refused before its
// question, naming what the register changed and the road, the colour typed
// kept on the screen, and nothing is written over the auto. Cleared and
// looked up again, the correction is saved onto the auto as it now stands.
TEST_F(TwoCases, ACorrectionSavedFromAScreenOpenedBeforeAConversionIsRefusedAndTakenOnceLookedUpAgain)
{
    openTheOffice();
    const QString receipt = feesOnOneReceipt(kCar, [this](frmFee2 &fee) {
        ASSERT_TRUE(pick(fee.cboFee1[0], QStringLiteral("CONVERSION OF VEHICLE"))) << shown().toStdString();
    });
    ASSERT_FALSE(receipt.isEmpty());
    ASSERT_EQ(registered(kCar, "VH_CLASS || ' ' || COLOR"), "7 GREEN");

    // The other workstations, on the office's day.
    qputenv("QV_WORKER_DAY", made.toString(Qt::ISODate).toLatin1());
    const auto elsewhere = [&](const char *program, const char *user, const char *what) {
        const QStringList answers =
            saveAtOnce(QLatin1String(program), database->path(),
                       QList<WorkerCall>{{QLatin1String(user), {what, receipt, kCar}}});
        return answers.value(0);
    };
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    QString entered, approved, refused, keptColour, saved;
    work(QStringLiteral("mnuChgRegData"), [&](QWidget *s) {
        const auto lookUp = [&] {
            type(s, "txtRegNoPrefix", kCar.left(6));
            type(s, "txtRegNo", kCar.right(4));
        };
        const auto correctColour = [&] {
            type(s, "txtColor", "RED");
            type(s, "txtAdminReason", "WRONGLY ENTERED");
        };
        lookUp();
        correctColour();
        entered = elsewhere("qv_entry_worker", "CLERK", "conversion");
        approved = elsewhere("qv_decision_worker", "OFFICER", "conversion");
        messages.clear();
        click(s, "cmdSave");
        refused = shown();
        keptColour = shownIn(s, "txtColor");
        // Its road: Clear, the vehicle looked up again, the correction typed and saved.
        messages.clear();
        click(s, "cmdClear");
        lookUp();
        correctColour();
        messages.answer(ui::Answer::Yes);
        click(s, "cmdSave");
        saved = shown();
    });
    logOff();
    qunsetenv("QV_WORKER_DAY");
    EXPECT_EQ(entered, "success");
    EXPECT_TRUE(approved.startsWith("VerifySuccess")) << approved.toStdString();
    for (const QString &named :
         {QStringLiteral("The register of vehicle %1 changed after this screen showed it").arg(kCar),
          QStringLiteral(
              "its Vehicle Class is now AUTO RICKSHAW (PASSENGER): 051 where the screen showed MOTOR "
              "CAR: 007"),
          QStringLiteral("the Conversion of Vehicle of receipt %1 approved by OFFICER").arg(receipt),
          QStringLiteral("press Clear and look the vehicle up again")})
        EXPECT_TRUE(refused.contains(named)) << named.toStdString() << "\n" << refused.toStdString();
    EXPECT_FALSE(refused.contains("Please Confirm")) << refused.toStdString();
    EXPECT_EQ(keptColour, "RED");
    EXPECT_TRUE(saved.contains("Please Confirm")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("changed after this screen showed it")) << saved.toStdString();
    // The conversion stands, the colour corrected on the auto as it stands.
    EXPECT_EQ(registered(kCar, "VH_CLASS || ' ' || COLOR || ' ' || TAX_OPT"), "51 RED Q");
    EXPECT_EQ(number("SELECT COUNT(*) FROM OWNER_ADMIN WHERE REGN_NO = ?", {kCar}), 1);
}
