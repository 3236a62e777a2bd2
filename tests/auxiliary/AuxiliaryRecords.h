#pragma once

#include "auxiliary/clsChallan.h"
#include "auxiliary/clsDL.h"
#include "auxiliary/clsEntryTax.h"
#include "auxiliary/clsInstallment.h"
#include "auxiliary/clsTax.h"

// The records the auxiliary tests hand to the writers, each filled in as at
// the counter; a test changes only what it is about.
namespace auxrecords {

// A licence renewal fee (transaction 12, class 3) and its holder.
inline clsDL::FeeReceipt licenceFee()
{
    clsDL::FeeReceipt r;
    r.intTRCd = {12, 45, 0, 0, 0, 0};
    r.intVhClass = {3, 3, 0, 0, 0, 0};
    r.intAmount = {40000, 0, 0, 0, 0, 0};
    r.intFine = {10, 50, 0, 0, 0, 0};
    r.strRcptDt = "15-Jun-2024";
    r.strFName = "Asha";
    r.strDOB = "01-Feb-1990";
    r.strLicNo = "KA0120240001";
    r.strLAction = "RNW";
    r.strLType = "DL";
    r.strPincode = "560001";
    r.intQualCd = 2;
    return r;
}

// A stay of 01- to 10-Jun-2024 without an agreement, 4 trips of 50 km a day.
inline clsEntryTax::Stay stay(const QString &category, int seats, double weight)
{
    clsEntryTax::Stay s;
    s.strMA = "no";
    s.strEntryDate = "01-Jun-2024";
    s.strUptoDate = "10-Jun-2024";
    s.intSeats = seats;
    s.strVehCat = category;
    s.strVehClass = category == "PS" ? "61" : "101";
    s.strPermitType = "1";
    s.intRouteLength = 50;
    s.intTrips = 4;
    s.strServiceType = "ORD";
    s.dblWt = weight;
    return s;
}

// Installment serial of order ORD/1 of KA01AB1234, 2500 without fine; a
// draft's particulars given for the kinds that need them.
inline clsInstallment::Payment installmentPayment(int serial, const QString &type = "C")
{
    clsInstallment::Payment p;
    p.strRegnNo = "KA01AB1234";
    p.strOrderNo = "ORD/1";
    p.intSerialNo = serial;
    p.strPayType = type;
    p.strAmount = "2500";
    p.strFineAmount = "0";
    p.strDraftNo = "DD77";
    p.strDraftDate = "10-Jun-2024";
    p.strBankCode = "SBI";
    p.strBranchName = "MG Road";
    return p;
}

// A slab of seats and class ranges (51 to 100) for a period, permit type 1.
inline clsTax::TaxSlab taxSlab(const QString &from, const QString &upto, int lSeat, int uSeat,
                               double rate = 100)
{
    clsTax::TaxSlab slab;
    slab.strEffFm = from;
    slab.strEffTo = upto;
    slab.intLSeat = lSeat;
    slab.intUSeat = uSeat;
    slab.dblFStaxRate = rate;
    slab.intLWt = 0;
    slab.intUWt = 99999;
    slab.intLHP = 0;
    slab.intUHP = 500;
    slab.intLVclass = 51;
    slab.intUVclass = 100;
    slab.intPmtType = 1;
    slab.strTaxMode = "Y";
    return slab;
}

// A year's road tax of KA01AB4802 from 01-Apr-2024, entered in the register
// with it (RegType 1): 1200 less 100 exempted plus 50 surcharge, fine 20.
inline clsTax::RoadTaxPayment roadTaxPayment()
{
    clsTax::RoadTaxPayment p;
    p.strVehNo = "KA01AB4802";
    p.strTaxMode = "Y";
    p.dblTaxAmt = 1200;
    p.dblTaxExem = 100;
    p.dblSurchargeTax = 50;
    p.dblFine = 20;
    p.dblTotalTax = 1150;
    p.RecpDt = "15-Jun-2024";
    p.DateFm = "01-Apr-2024";
    p.DateTo = "31-Mar-2025";
    p.RegType = 1;
    p.strOName = "DEMO OWNER";
    p.intVhClass = 7;
    p.strChasiNo = "MA3DEMO4802";
    p.strRegDt = "01-Apr-2024";
    return p;
}

// Challan 501 of KA01AB1234 against its driver in a book, with two offences,
// two documents and the vehicle impounded, and a compounding fee.
inline clsChallan::Challan challan(const QString &book = "B1")
{
    clsChallan::Challan c;
    c.intZoneCode = 1;
    c.strChalBookNo = book;
    c.dblChalNo = 501;
    c.strVehNo = "KA01AB1234";
    c.intVhClass = 7;
    c.strStateCode = "KA";
    c.strCFee = "500";
    c.strAccuName = "R. Kumar";
    c.strAccuCatg = "D";
    c.strChallanDt = "10-Jun-2024";
    c.strChalTime = "10:30 AM";
    c.strChalPlace = "MG Road";
    c.strDocImpd = "y";
    c.strDocList = {{"1", "01-Jan-2030", "RTO Bangalore"},
                    {"2", "", "RTO Mysore"},
                    {"", "", ""},
                    {"1", "", "never read"}};
    c.strVehImpd = "Y";
    c.strOffences = {"177", "184A", "", "999"};
    c.intChallanOff = 7;
    c.strCmpCase = "Y";
    c.strDate = "15-Jun-2024"; // entered on the day
    c.intCourtCode = 3;
    c.strImpndPlace = "Yard 2";
    c.strContactOff = "SI Gowda";
    c.strVehImpdDate = "10-Jun-2024";
    c.dblSFine = 300;
    c.dblSRoadTax = 150;
    c.dblSsplRoadTax = 50;
    c.dblSTotalAmt = 500;
    return c;
}

// The disposal of challan 501 of the book on 15-Jun-2024, releasing nothing.
inline clsChallan::Disposal disposal(const QString &book = "B1")
{
    clsChallan::Disposal d;
    d.strVehNo = "KA01AB1234";
    d.dblChallanNo = 501;
    d.strDisposedOn = "15-Jun-2024";
    d.strChalBookNo = book;
    d.strAccusedCatg = "D";
    return d;
}

} // namespace auxrecords
