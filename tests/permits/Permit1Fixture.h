#pragma once

#include "PermitsFixture.h"
#include "permits/PermitTransactions.h"
#include "permits/clsPermit1.h"
#include "register/queue/ApprovalQueue.h"

// A transaction on a permit of a vehicle against its fee receipt.
inline clsPermit1::PmtTrans transaction(int purCd, const QString &rcptNo, const QString &pmtNo = "SC/12",
                                        const QString &vehNo = "KA01F4321", int type = 101)
{
    clsPermit1::PmtTrans t;
    t.strRegnNo = vehNo;
    t.strPmtNo = pmtNo;
    t.intPmtType = type;
    t.intPurCd = purCd;
    t.strRcptNo = rcptNo;
    return t;
}

// A national permit of the goods vehicle KA01G5555 issued today against its
// fee receipt, for region 3.
inline clsPermit1::GoodsPermit nationalPermit(const QString &rcptNo)
{
    clsPermit1::GoodsPermit g;
    g.strVehNo = "KA01G5555";
    g.strValFr = "15-Jun-2024";
    g.strValTo = "14-Jun-2029";
    g.strRecptNo = rcptNo;
    g.intPmtType = 112;
    g.intRCode = 3;
    g.strAction = "NEW";
    g.strDate = "15-Jun-2024";
    g.strAuthTo = "14-Jun-2025";
    g.strArto = "0";
    return g;
}

// A stage carriage permit of KA01F4321 issued before, entered from the backlog.
inline clsPermit1::BackPassengerPermit backlogPermit(const QString &pmtNo)
{
    clsPermit1::BackPassengerPermit p;
    p.strVehNo = "KA01F4321";
    p.strPmtNo = pmtNo;
    p.strValFr = "01-Apr-2020";
    p.strValTo = "31-Mar-2025";
    p.strIssDt = "01-Apr-2020";
    p.intPmtType = 101;
    p.intPmtSubType = 1;
    p.strRoutCtg = "O";
    p.intRoutCode = 7;
    p.intRoutLen = 45;
    p.strOpDate = "15-Jun-2024";
    p.strArto = "0";
    p.strReplaceDt = "  ";
    return p;
}

// The fuller permit class's tests: the permit office of PermitTest with its
// number series, the permit heading row with the approval switch, and
// officer OFFICER1 who may approve every permit purpose.
class Permit1Test : public PermitTest
{
protected:
    void SetUp() override
    {
        PermitTest::SetUp();
        database->exec(
            "INSERT INTO PMTNO_MAST (TYPE, PCAT, PNO, PREFIX, SUFFIX) VALUES "
            "(101, 1, 12, 'SC/', NULL), (102, NULL, 7, 'CC/', NULL), (102, 3, 70, 'CC3/', NULL), "
            "(103, NULL, 0, 'AITP/', NULL), (105, NULL, 0, 'TP/', NULL), (110, NULL, 2, 'TT/', NULL), "
            "(111, NULL, 9, 'GC/', NULL), (112, NULL, 5, 'NP/', NULL)");
        database->exec("INSERT INTO PMTNO_TRANS_MAST (PUR, PNO, PREFIX) VALUES (912, 0, 'AUTH/')");
        database->exec("INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD2, PRINT_DESC) VALUES "
                       "('KA', 1, 'PER', 'RTA DEMO NAGAR', 'N')");
        grant("OFFICER1", "mnuGrntAprov", "901,902,903,904,905,907,909,913,915,916");
        // The clerk enters the transactions that wait for approval.
        grant("CLERK1", "mnuOwnDetails", "901,902,903,904,905,907,909,912,913,914,915,916");
        // ... and also enters the backlog, keeps the masters and prints permits.
        for (const char *item : {"mnuRegBacklog", "mnuMastTab", "mnuPrintNewRC"})
            grant("CLERK1", item);
        // The surrender purposes and the route the permits below name.
        TestDatabase::holdCodes(QStringLiteral("PMTSUR_PURPOS"), {"A", "B", "C", "D", "E", "F"});
        TestDatabase::holdCodes(QStringLiteral("ROUTE_MASTER"), {"7"});
        // The sub-types of the permit types, as a new office holds them, and
        // the domain of the all-India tourist permits below.
        database->exec(
            "INSERT OR IGNORE INTO PMT_SUBTYPE (PCODE, SUBTYPE, SUB_DESC) VALUES (101, 1, 'ROUTE'), "
            "(102, 1, 'ROUTE'), (102, 2, 'DOMAIN'), (103, 2, 'DOMAIN')");
    }

    void grant(const QString &user, const QString &menuItem, const QString &purposes = {})
    {
        TestDatabase::grant(user, menuItem, purposes);
    }
    // The office's approval switch: "Y" holds permits and transactions for approval.
    void setSwitch(const QString &value)
    {
        database->exec("UPDATE PRINT_HEAD SET PRINT_DESC = ? WHERE PNT_CASE = 'PER'", {value});
    }
    void addTransStatus(const QString &vehNo, const QString &rcptNo, int purCd, int status)
    {
        database->exec("INSERT INTO TRANS_STATUS (REGN_NO, PUR_CD, RECP_NO, STATUS) VALUES (?, ?, ?, ?)",
                       {vehNo, purCd, rcptNo, status});
    }
    qint64 series(int type)
    {
        return count("SELECT PNO FROM PMTNO_MAST WHERE TYPE = ? AND PCAT IS NULL", {type});
    }

    // The officer's decision on a queued transaction, which he opens first.
    QString approve(clsPermit1::Approval approval, const QString &officer = "OFFICER1")
    {
        const QString clerk = gstrUserId;
        gstrUserId = officer;
        ApprovalQueue::noteShownCase(approval.strRcptNo, approval.intPurCd);
        const QString result = permit1.updateApproval(approval);
        gstrUserId = clerk;
        return result;
    }
    static clsPermit1::Approval approval(int purCd, const QString &rcptNo, int type)
    {
        clsPermit1::Approval a;
        a.intPurCd = purCd;
        a.strRcptNo = rcptNo;
        a.intPmtType = type;
        return a;
    }
    static permits::Authorisation authorisation(const QString &state, const QString &draftNo,
                                                const QString &authTo = "14-Jun-2025")
    {
        return {state, draftNo, "14-Jun-2024", "5000", "SBI", "", "15-Jun-2024", authTo, "15-Jun-2024"};
    }

    clsPermit1 permit1;
};
