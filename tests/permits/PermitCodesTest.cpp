// Every code a permit writer stores is one its master holds, judged inside
// the writer's transaction by the column it goes to: an issue, a variation
// applied at once or waiting for approval, a surrender and an authorisation,
// each given a code no master holds in one column, are refused naming that
// master, and nothing is stored.
#include "Permit1Fixture.h"

#include <functional>

namespace {

// Supplies permit records whose codes are meant to be held by the masters, so that a case can
// spoil one field and know that the refusal comes from that field. The database, the permit1
// object and the helpers come from Permit1Test.
class PermitCodesTest : public Permit1Test
{
protected:
    // A type 101 permit on route 7 with sub-type 1, category 1 and service type O. The caller must
    // add a fee line for the same receipt before saving it.
    clsPermit1::PassengerPermit routePermit(const QString &rcptNo)
    {
        clsPermit1::PassengerPermit p;
        p.strVehNo = "KA01F4321";
        p.strValFr = "15-Jun-2024";
        p.strValTo = "14-Jun-2029";
        p.intPmtType = 101;
        p.intPmtSubType = 1;
        p.intPmtcatg = 1;
        p.intRoutCode = 7;
        p.intRoutLen = 45;
        p.intNoOfTrips = 6;
        p.strRoutCtg = "O";
        p.strServType = "O";
        p.strRcptNo = rcptNo;
        p.strOpDate = "15-Jun-2024";
        p.strAction = "NEW";
        return p;
    }
    clsPermit1::PassengerPermit domainPermit(const QString &rcptNo)
    {
        // Starts from the route permit and replaces what a domain permit holds differently: route
        // and category become 0, and start point 2 and domain 3 take their place.
        clsPermit1::PassengerPermit p = routePermit(rcptNo);
        p.strVehNo = "KA01C2222";
        p.intPmtType = 102;
        p.intPmtSubType = 2;
        p.intPmtcatg = 0;
        p.intRoutCode = 0;
        p.strStartPt = "2";
        p.intDomainCode = 3;
        return p;
    }
    // A goods carriage permit (no authorisations for other states).
    static clsPermit1::GoodsPermit goodsPermit(const QString &rcptNo)
    {
        clsPermit1::GoodsPermit g = nationalPermit(rcptNo);
        g.intPmtType = 111;
        // The record is copied from a national permit, so the end of its authorisations has to be
        // cleared along with the change of type.
        g.strAuthTo.clear();
        return g;
    }
    // A variation of the vehicle's permit against its receipt R9.
    QString vary(const QString &pmtNo, const QString &vehNo, int type, const QStringList &values)
    {
        // Receipt and purpose are fixed, so a case must first add fee line R9 with purpose 907 for
        // the same vehicle. The meaning of the values depends on the type: after the date, a route
        // permit gives its route, a domain permit its domain and start point, a goods permit its
        // region and goods.
        clsPermit1::PmtTrans t = transaction(907, "R9", pmtNo, vehNo, type);
        t.strVar = values;
        return permit1.updatePmtTrans(t);
    }
};

// The table: each writer with one column given a code its master does not
// hold, and the master the refusal names. ROUTE_MASTER holds 7: a domain
// permit's variation to domain 7 is judged by the domains, never by the
// routes (it had waited for approval, its code unheld).
TEST_F(PermitCodesTest, EveryCodeAPermitWriterStoresIsOneItsMasterHolds)
{
    addPermit("SC/12", "KA01F4321");                              // a route permit
    addPermit("CC/2", "KA01C2222", 102, "2029-03-31", {}, 2, {}); // a domain permit
    // The three permits are set up once and shared by the variation and surrender cases. That
    // works because every case must be refused and so leaves them as they are.
    addGoodsPermit("GC/9", "KA01G5555");
    struct Case
    {
        const char *what;
        bool waiting; // the approval switch on
        // Only a part of the message, looked for with contains(), so the words around it may
        // differ between writers.
        const char *refused;
        // Kept as a function so that it runs inside the loop, after the switch is set and the
        // snapshot taken, and not while the table is being built.
        std::function<QString()> write;
    };
    // Several columns are tried both with approval on and off, because a waiting entry must be
    // judged as strictly as one stored at once: a bad code is refused before it is queued, not
    // when the officer approves it.
    const Case cases[] = {
        {"a waiting route permit's category", true, "PMT_CATEGORY holds no code 4 (the PMT_CATG of PERMIT)",
         [this] {
             // The fee line goes in after the snapshot, so the loop has to delete it again before
             // comparing.
             addFeeLine("N1", "KA01F4321", 901);
             clsPermit1::PassengerPermit p = routePermit("N1");
             // The fixture gives PMT_CATEGORY code 1 only; the other fields keep their valid
             // values.
             p.intPmtcatg = 4;
             return permit1.updatePermitPasngr(p);
         }},
        {"a route permit's service type", false, "SERVICE_TYPE holds no code X (the SERVICE_TYPE of PERMIT)",
         [this] {
             addFeeLine("N1", "KA01F4321", 901);
             clsPermit1::PassengerPermit p = routePermit("N1");
             p.strServType = "X";
             return permit1.updatePermitPasngr(p);
         }},
        {"a waiting route permit's route", true, "ROUTE_MASTER holds no code 8 (the ROUT_CODE of PERMIT)",
         [this] {
             addFeeLine("N1", "KA01F4321", 901);
             clsPermit1::PassengerPermit p = routePermit("N1");
             p.intRoutCode = 8;
             return permit1.updatePermitPasngr(p);
         }},
        {"a waiting route permit's action", true, "PACTION holds no code ZZZ (the PMT_ACTION of PERMIT)",
         [this] {
             addFeeLine("N1", "KA01F4321", 901);
             clsPermit1::PassengerPermit p = routePermit("N1");
             p.strAction = "ZZZ";
             return permit1.updatePermitPasngr(p);
         }},
        {"a domain permit's domain", false, "DOMAIN holds no code 7 (the DOMAIN_CODE of PERMIT)",
         [this] {
             addFeeLine("N1", "KA01C2222", 901);
             clsPermit1::PassengerPermit p = domainPermit("N1");
             // 7 is a route the routes' master holds, while the domains run from 1 to 3, so a
             // check against the wrong master would let it through.
             p.intDomainCode = 7;
             return permit1.updatePermitPasngr(p);
         }},
        {"a waiting domain permit's start point", true,
         "START_POINT_MAST holds no code 9 (the START_POINT of PERMIT)",
         [this] {
             addFeeLine("N1", "KA01C2222", 901);
             clsPermit1::PassengerPermit p = domainPermit("N1");
             // Domain 3 stays valid, and the start points held are 1 and 2, so the refusal can
             // only be about the start point.
             p.strStartPt = "9";
             return permit1.updatePermitPasngr(p);
         }},
        {"a goods permit's region", false, "GD_PMT_REGION holds no code 4 (the REGION_CODE of GOODS_PERMIT)",
         [this] {
             addFeeLine("N1", "KA01G5555", 901);
             clsPermit1::GoodsPermit g = goodsPermit("N1");
             g.intRCode = 4;
             return permit1.updateGoodsPmtDetails(g);
         }},
        {"a goods permit's office", false, "ARTO holds no code 77 (the ARTO of GOODS_PERMIT)",
         [this] {
             addFeeLine("N1", "KA01G5555", 901);
             clsPermit1::GoodsPermit g = goodsPermit("N1");
             g.strArto = "77";
             return permit1.updateGoodsPmtDetails(g);
         }},
        {"a waiting temporary permit's type", true,
         "PMT_MAST holds no code 199 (the PMT_TYPE of PERMIT_TEMP)",
         [this] {
             addFeeLine("N1", "KA01F4321", 915);
             // The purpose at the end, 915, matches the fee line just added, which leaves type 199
             // as the only wrong value.
             clsPermit1::TempPermit t{"KA01F4321",  "15-Jun-2024", "14-Jul-2024", 199,           "N1",
                                      "PILGRIMAGE", "MYSURU",      "TIRUPATI",    "15-Jun-2024", 915};
             return permit1.updateTempPmt(t);
         }},
        {"a waiting goods permit's region", true,
         "GD_PMT_REGION holds no code 4 (the REGION_CODE of GOODS_PERMIT)",
         [this] {
             addFeeLine("N1", "KA01G5555", 901);
             clsPermit1::GoodsPermit g = goodsPermit("N1");
             g.intRCode = 4;
             return permit1.updateGoodsPmtDetails(g);
         }},
        {"a national permit's state", false, "STATE_CD holds no code ZZ (the A_STATE of AUTH)",
         [this] {
             addFeeLine("N1", "KA01G5555", 901);
             clsPermit1::GoodsPermit g = nationalPermit("N1");
             // Replaces the whole list, so the unknown state is the only authorisation to be
             // judged.
             g.authorisations = {authorisation("ZZ", "704512")};
             return permit1.updateGoodsPmtDetails(g);
         }},
        {"a national permit's bank", false, "BANK holds no code XYZ (the BNK_CD of AUTH)",
         [this] {
             addFeeLine("N1", "KA01G5555", 901);
             clsPermit1::GoodsPermit g = nationalPermit("N1");
             permits::Authorisation a = authorisation("MH", "704512");
             // State MH is held and SBI is the bank the fixture adds, so only XYZ can be refused.
             a.strBankCd = "XYZ";
             g.authorisations = {a};
             return permit1.updateGoodsPmtDetails(g);
         }},
        {"a route's variation, applied", false, "ROUTE_MASTER holds no code 8 (the ROUT_CODE of PERMIT)",
         [this] {
             addFeeLine("R9", "KA01F4321", 907);
             return vary("SC/12", "KA01F4321", 101, {"14-Jun-2024", "8", "45", "6", "O", "O"});
         }},
        {"a route's variation, waiting: its service type", true,
         "SERVICE_TYPE holds no code X (the SERVICE_TYPE of PERMIT)",
         [this] {
             addFeeLine("R9", "KA01F4321", 907);
             // Route 7 is held here; the wrong value is the last one, the service type.
             return vary("SC/12", "KA01F4321", 101, {"14-Jun-2024", "7", "45", "6", "O", "X"});
         }},
        {"a domain's variation, waiting: a domain the routes hold", true,
         "DOMAIN holds no code 7 (the DOMAIN_CODE of PERMIT)",
         [this] {
             addFeeLine("R9", "KA01C2222", 907);
             return vary("CC/2", "KA01C2222", 102, {"14-Jun-2024", "7", "2"});
         }},
        {"a domain's variation, waiting: its start point", true,
         "START_POINT_MAST holds no code 9 (the START_POINT of PERMIT)",
         [this] {
             addFeeLine("R9", "KA01C2222", 907);
             // Domain 3 is held, which leaves start point 9 to be refused.
             return vary("CC/2", "KA01C2222", 102, {"14-Jun-2024", "3", "9"});
         }},
        {"a domain's variation, applied", false, "DOMAIN holds no code 7 (the DOMAIN_CODE of PERMIT)",
         [this] {
             addFeeLine("R9", "KA01C2222", 907);
             // The same values as the waiting case above, now on the path that changes the permit
             // at once.
             return vary("CC/2", "KA01C2222", 102, {"14-Jun-2024", "7", "2"});
         }},
        {"a goods permit's variation, waiting", true,
         "GD_PMT_REGION holds no code 7 (the REGION_CODE of GOODS_PERMIT)",
         [this] {
             addFeeLine("R9", "KA01G5555", 907);
             return vary("GC/9", "KA01G5555", 111, {"14-Jun-2024", "7", "GRAIN"});
         }},
        {"a route permit's sub-type no type holds", false,
         "PMT_SUBTYPE holds no sub-type 9 of permit type 101 (the SUBTYPE of PERMIT; it holds 1 ROUTE)",
         [this] {
             addFeeLine("N1", "KA01F4321", 901);
             clsPermit1::PassengerPermit p = routePermit("N1");
             p.intPmtSubType = 9;
             return permit1.updatePermitPasngr(p);
         }},
        {"a waiting route permit's sub-type of another type", true,
         "PMT_SUBTYPE holds no sub-type 2 of permit type 101 (the SUBTYPE of PERMIT; it holds 1 ROUTE)",
         [this] {
             addFeeLine("N1", "KA01F4321", 901);
             clsPermit1::PassengerPermit p = routePermit("N1");
             // Sub-type 2 is valid for domain permits of type 102. It is refused here because a
             // sub-type is judged together with its permit type, not by its number alone.
             p.intPmtSubType = 2;
             return permit1.updatePermitPasngr(p);
         }},
        {"a backlog route permit's sub-type of another type", false,
         "PMT_SUBTYPE holds no sub-type 2 of permit type 101 (the SUBTYPE of PERMIT_BACK",
         [this] {
             // A backlog permit is judged by the same rule but named by its own table,
             // PERMIT_BACK. This case adds no fee line.
             clsPermit1::BackPassengerPermit p = backlogPermit("OLD/1");
             p.intPmtSubType = 2;
             return permit1.updateBackPermitPasngr(p);
         }},
        {"a surrender's purpose", false, "PMTSUR_PURPOS holds no code Z (the PURPOS_CD of PMT_SURND_DETAIL)",
         [this] {
             // The values follow the order of the record's fields: the purpose comes first, then
             // the permit and its vehicle, both of which exist.
             return permit1.updtPmtSurrender({"Z", "SC/12", "KA01F4321", "14-Jun-2024", "ORD1", "14-Jun-2024",
                                              "RTO", "15-Jun-2024", "", true});
         }},
    };
    for (const Case &c : cases) {
        // The cases share the same expectations, so a failure needs this text to tell which one it
        // belongs to.
        SCOPED_TRACE(c.what);
        // The switch is a stored row, so it must be set before the snapshot or it would count as a
        // change made by the writer.
        setSwitch(c.waiting ? "Y" : "N");
        // Together with the deletion after the write, this keeps fee lines out of both snapshots.
        // Without the second one, every case that adds a line would differ by that line even when
        // the writer stored nothing.
        database->exec("DELETE FROM PMTFEE");
        const QString before = TestDatabase::everyRow();
        const QString refused = c.write();
        EXPECT_TRUE(refused.contains(QLatin1String(c.refused))) << refused.toStdString();
        database->exec("DELETE FROM PMTFEE");
        EXPECT_TRUE(TestDatabase::everyRow() == before);
    }
}

} // namespace
