// The demo office's rule base computes believable taxes.
#include "TaxFixture.h"
#include "TestDatabase.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxTexts.h"

#include "platform/runtime/Dates.h"

namespace {

using taxfixture::d;

tax::TaxAmtRequest demoRequest(int vchClass, const char *type, const char *mode, const char *from,
                               const char *to, const char *paid)
{
    tax::TaxAmtRequest r;
    r.taxMode = QString::fromLatin1(mode);
    r.frDate = d(from);
    r.toDate = d(to);
    r.paymentDate = d(paid);
    r.vehicle.regNo = QStringLiteral("KA01AB1234");
    r.vehicle.pvtComm = QString::fromLatin1(type);
    r.vehicle.vchCode = vchClass;
    return r;
}

} // namespace

TEST(DemoOffice, RuleBaseComputesTaxes)
{
    TestDatabase database(true);
    ClsTaxSlab slab;

    // A heavy goods vehicle of 15 t, one quarter paid in mid-June: 2500 + 3
    // started tonnes above 12 t at 300, and 2 months late at 2 % a month.
    tax::TaxAmtRequest goods = demoRequest(102, " 1", "Q", "01-Apr-2024", "30-Jun-2024", "15-Jun-2024");
    goods.vehicle.ladenWt = 15000;
    tax::TaxAmount a = tax::parseTaxAmountText(slab.GetTaxAmt(goods));
    EXPECT_EQ(a.tax, 3400);
    EXPECT_EQ(a.penalty, 136);
    EXPECT_EQ(rt::formatDate(a.endDate), "30-Jun-2024");

    // A cab with 5 seats (one for the driver): 4 x 500 a year, 10 % cess.
    tax::TaxAmtRequest cab = demoRequest(52, " 1", "Y", "01-Apr-2024", "31-Mar-2025", "01-Apr-2024");
    cab.vehicle.seat = 5;
    a = tax::parseTaxAmountText(slab.GetTaxAmt(cab));
    EXPECT_EQ(a.tax, 2000);
    EXPECT_EQ(a.surcharge, 200);
    // Its one-time tax as a new vehicle: 13 years of 2000.
    cab.taxMode = QStringLiteral("O");
    cab.vehicle.regNo.clear();
    EXPECT_EQ(tax::parseTaxAmountText(slab.GetTaxAmt(cab)).tax, 26000);

    // A new car of 6 lakh: 18 % life-time tax.
    tax::TaxAmtRequest car = demoRequest(7, " 2", "L", "15-Jun-2024", "14-Jun-2039", "15-Jun-2024");
    car.vehicle.saleAmt = 600000;
    car.vehicle.regNo.clear();
    EXPECT_EQ(tax::parseTaxAmountText(slab.GetTaxAmt(car)).tax, 108000);
    // Registered eight years ago in another state: 75 % of it.
    car.vehicle.regDate = d("15-Jun-2016");
    EXPECT_EQ(tax::parseTaxAmountText(slab.GetTaxAmt(car)).tax, 81000);

    // A bus of 42 seats and 10 standees: 40 x 250 + 10 x 100 a quarter.
    tax::TaxAmtRequest bus = demoRequest(60, " 1", "Q", "01-Apr-2024", "30-Jun-2024", "10-Apr-2024");
    bus.vehicle.seat = 42;
    bus.vehicle.standing = 10;
    EXPECT_EQ(tax::parseTaxAmountText(slab.GetTaxAmt(bus)).tax, 11000);

    // An agricultural tractor with two trailers: 500 + 2 x 250 a year.
    tax::TaxAmtRequest tractor = demoRequest(20, " 2", "Y", "01-Apr-2024", "31-Mar-2025", "01-Apr-2024");
    tractor.vehicle.attachedTrailers = {QStringLiteral("1500>?<4000>?<0"), QStringLiteral("1200>?<3500>?<0")};
    EXPECT_EQ(tax::parseTaxAmountText(slab.GetTaxAmt(tractor)).tax, 1000);

    EXPECT_EQ(slab.GetTaxParameter(4).field(QStringLiteral("AMOUNT")).toDouble(), 5);
}
