// A choice number is booked once, for a number nobody holds, on its own fee:
// the booking takes nothing its caller claims about the receipt or the number
// for granted.
#include "DemoOfficeFixture.h"
#include "RegisterWritersFixture.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"

#include <functional>

namespace {

class ChoiceNumberTest : public RegisterWritersTest
{
protected:
    // A booking by the logged-in officer: on a new receipt when receipt is
    // empty, else on that receipt, issued today.
    QString book(const QString &number, const QString &receipt = {})
    {
        QString rcptNo = receipt;
        QString rcptDt = "15-Jun-2024";
        return reg.UpdateAdvNoFee(number, "RTO", "10-Jun-2024", "F/1", rcptNo, rcptDt, "ANITA", 5000,
                                  "OFFICER", "15-Jun-2024");
    }
    // A fee taken at the registered-vehicle counter; answers its receipt.
    QString takeFee(const QString &number, int purCd, double fee)
    {
        clsRegistrationFees::AccountPosting p;
        p.strVehNo = number;
        p.strRcptDt = "15-Jun-2024";
        p.strUserName = "OFFICER";
        p.lines.intFeeCodes[0] = purCd;
        p.lines.dblFees[0] = fee;
        return fees.updateAccount(p);
    }

    clsRegistrationFees fees;
};

TEST_F(ChoiceNumberTest, ABookingRefusesAFeeAndANumberItCannotHave)
{
    // What the office holds already, each through its own writer.
    ASSERT_EQ(book("KA01A 0100"), "success1");
    const QString otherFee = takeFee("KA01AB1234", 39, 300);
    ASSERT_EQ(otherFee, "2");
    ASSERT_EQ(reg.updateNewVehicle(withProposedValidity(cab("KA01A 0300", "CH300"))), "3");
    clsRegistrationFees::QuorvelFeePosting temporary;
    temporary.strRcptDt = "15-Jun-2024";
    temporary.strUserName = "OFFICER";
    temporary.intFeeCodes = {15};
    temporary.dblFees = {500};
    temporary.dblFines = {0};
    temporary.strChassisNo = "CHT1";
    temporary.strOName = "VISITOR";
    ASSERT_EQ(reg.UpdateQuorvelFee(temporary), "4");
    ASSERT_EQ(temporary.strVehNo, "KA01T 0001");
    grantRight("OFFICER", "mnuTaxCalc");
    TaxOwnerDetail taxOnly;
    taxOnly.strVehNo = "KA01Z 0042";
    taxOnly.strChasiNo = "CHZ42";
    taxOnly.strRegDate = "01-Apr-2020";
    taxOnly.strOName = "RAVI";
    taxOnly.longVhClass = 7;
    taxOnly.strTaxMode = "Y";
    ASSERT_EQ(ClsTaxSlab().InsertTaxOwnerDetail(taxOnly), 1);

    struct Case
    {
        const char *what;
        QString number, receipt, named;
    };
    const std::vector<Case> cases = {
        {"a receipt that does not exist", "KA01A 0200", "NOSUCH01", "Receipt NOSUCH01 holds no unused fee"},
        {"a receipt holding another vehicle's fee of another purpose", "KA01A 0200", otherFee,
         "Receipt 2 holds no unused fee"},
        {"the receipt of another number's booking", "KA01A 0200", "1", "Receipt 1 holds no unused fee"},
        {"a number booked already", "KA01A 0100", "", "Registration No KA01A 0100 is booked on receipt 1"},
        {"a number booked already, on its own receipt", "KA01A 0100", "1", "is booked on receipt 1"},
        {"a number in the register", "KA01A 0300", "", "KA01A 0300 is held by a vehicle in the register"},
        {"a temporary number", "KA01T 0001", "", "held by a vehicle on a temporary registration"},
        {"the number of a vehicle known for its tax", "KA01Z 0042", "",
         "held by a vehicle known for its tax"},
        {"an empty number", "", "", "The choice number \"\" is not a registration number"},
        {"separators and quotes", "KA'01#@#ZZ", "", "The choice number \"KA'01#@#ZZ\" is not"},
        {"a running number of 0000", "KA01A 0000", "", "is not a registration number"},
        {"small letters", "ka01a 0200", "", "is not a registration number"},
        {"a series beginning with a digit", "1KA01 0200", "", "is not a registration number"},
        {"blanks inside the series", "KA 01A0200", "", "is not a registration number"},
        {"eleven characters", "KA01AB 0200", "", "is not a registration number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = TestDatabase::everyRow();
        const QString answer = book(c.number, c.receipt);
        EXPECT_TRUE(answer.startsWith("Error: ")) << answer.toStdString();
        EXPECT_TRUE(answer.contains(c.named)) << answer.toStdString();
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM FANCY_REGISTER"), 1);
}

TEST_F(ChoiceNumberTest, ANumberIsBookedOnceOnItsOwnFeeAndAgainOnceItsBookingIsDisposedOf)
{
    // On a new receipt: the booking and its fee line, not yet used.
    ASSERT_EQ(book("KA01A 0100"), "success1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = '1' AND A_REG_NO = 'KA01A 0100' AND "
                    "PUR_CD = 60 AND FLAG IS NULL"),
              1);
    // On a receipt that took this number's fee: the booking uses that fee.
    const QString paid = takeFee("KA01A 0500", 60, 5000);
    ASSERT_EQ(paid, "2");
    EXPECT_EQ(book("KA01A 0500", paid), "success2");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT WHERE RECP_NO = '2' AND PUR_CD = 60 AND FLAG = 1"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM FANCY_REGISTER WHERE REGN_NO = 'KA01A 0500' AND RECP_NO = '2'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNT"), 2);

    // A booking disposed of frees its number for the next applicant.
    grantRight("OFFICER", "mnuDisposeRcpt");
    ASSERT_EQ(fees.RejectReceiptTransactions("1", "KA01A 0100", "60", "APPLICANT WITHDREW", "OFFICER", false),
              "success");
    EXPECT_EQ(book("KA01A 0100"), "success3");
    EXPECT_TRUE(book("KA01A 0100").contains("is booked on receipt 3"));
}

// On the demo office, whose vehicles the writers registered: the numbers its
// cars hold, whether allotted or bought with their fees, are not for sale; a
// number nobody holds is, once.
using DemoChoiceNumberTest = DemoOfficeTest;

TEST_F(DemoChoiceNumberTest, TheDemoCarsNumbersAreNotForSaleAFreeNumberIsOnce)
{
    TestDatabase::openCounters("ADMIN", {"mnuFee2"});
    const auto book = [](const QString &number) {
        QString rcptNo;
        QString rcptDt;
        return clsRegistration().UpdateAdvNoFee(number, "RTO", "10-Jun-2024", "F/7", rcptNo, rcptDt, "ANITA",
                                                5000, "ADMIN", "15-Jun-2024");
    };
    for (const char *held : {"KA01MA4501", "KA01MB2001", "KA01MA1001"}) {
        SCOPED_TRACE(held);
        const QString before = TestDatabase::everyRow();
        EXPECT_TRUE(book(held).contains("is held by a vehicle in the register"));
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
    EXPECT_TRUE(book("KA01MC0777").startsWith("successAD"));
    EXPECT_TRUE(book("KA01MC0777").contains("Registration No KA01MC0777 is booked on receipt AD"));
}

} // namespace
