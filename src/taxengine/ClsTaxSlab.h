#pragma once

#include "common/OtherOfficeReceipt.h"
#include "taxengine/TaxLedgerRecords.h"
#include "taxengine/TaxLedgerSql.h"
#include "taxengine/TaxSlabRecords.h"
#include "taxengine/TaxTexts.h"
#include "taxengine/TaxTypes.h"

#include "platform/db/Recordset.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

class clsPenalty;

// The particulars of a vehicle that pays its tax here without being in the
// register (TAX_OWNER), in the order of the writers' arguments.
struct TaxOwnerDetail
{
    QString strVehNo;
    QString strChasiNo;
    QString strRegDate;
    QString strOName;
    qint64 longVhClass = 0;
    QString strPvtComm;
    QString strHP;
    QString strCc;
    qint64 intSeatCap = 0;
    qint64 intStandCap = 0;
    qint64 longUnLdWt = 0;
    qint64 longLdWt = 0;
    qint64 longSaleAmt = 0;
    double dblFloorArea = 0;
    qint64 intOwnerCd = 0;
    qint64 intFuel = 0;
    QString strTaxMode;
};

// An authority's order on a vehicle's balances or clearance (UpdateTaxClear).
struct TaxClearOrder
{
    QString strVehNo;
    QString strClearFm;
    QString strClearTo;
    qint64 longBalRT = 0;
    qint64 longBalRTFine = 0;
    qint64 longBalSRT = 0;
    qint64 longBalSRTFine = 0;
    qint64 longExcessRT = 0;
    qint64 longRefundRT = 0;
    qint64 longExcessSRT = 0;
    qint64 longRefundSRT = 0;
    QString strOrderBy;
    QString strOrderDt;
    QString strOrderNo;
    QString strRemarks;
    QString strUser;
    QString strOpDate;
};

// The road tax engine: the slab rule base and the class parameters, period
// arithmetic over the financial year, the slab and tax amount computations,
// the tax parameters, and the tax ledger (collections, buffer, balances,
// clearance orders, exemptions, cancellation, summaries). Every value reaches
// the database as a bound value.
class ClsTaxSlab
{
public:
    ClsTaxSlab();
    ~ClsTaxSlab();
    ClsTaxSlab(const ClsTaxSlab &) = delete;
    ClsTaxSlab &operator=(const ClsTaxSlab &) = delete;

    // --- Slab rule base -------------------------------------------------
    // Next free slab code of a vehicle type: highest + 1, 1 for none, 0 when
    // the query cannot be run.
    int GetSlabNo(const QString &strVchType);
    db::Recordset GetAllSlabNo(const QString &strVchType);
    db::Recordset getTaxSlab(const QString &strVchType, int intSlabNo);
    int GetAddSlabNo(const QString &strVchType, int intSlabNo);
    // Every sub-slab of the slab in ADD_CODE order when intAddCode is 0.
    db::Recordset getAddTaxSlab(const QString &strVchType, int intSlabNo, int intAddCode);
    db::Recordset GetTaxSlabAge(const QString &strVchClass, int intSlabCode);
    db::Recordset GetOtherCriteria(const QString &strVchClass);
    db::Recordset GetVchTaxSlab(qint64 longVchCode, int intTaxType = 0);
    // Vehicle classes as one column VehicleClass: "code: description" in code
    // order / "description: code" in description order. strVhcat is a category
    // ("PV" ... "SP"), a class type "1" / "2" (GetVchCodes only, leading blank
    // allowed) or blank for every class; any other text lists nothing.
    db::Recordset GetVchCodes(const QString &strVhcat);
    db::Recordset GetVchNames(const QString &strVhcat);

    // 1 after commit, -1 after a failure, when no slab matched (update) or
    // when the slab lacks its effective dates or has them reversed.
    // A new slab takes the next free code of its type, raised inside the
    // writer's transaction (whatever code the record held) and handed back
    // in slab.intSlab_Code; a new sub-slab likewise takes the next ADD_CODE
    // of its slab, handed back in addSlab.intAdd_Code.
    int InsertTaxSlab(TaxSlabRecord &slab);
    int UpdateTaxSlab(const TaxSlabRecord &slab);
    int DeleteTaxSlab(const QString &strVchType, int intSlab_Code);
    // "success", or the failure's description.
    QString InsertAddTaxSlab(TaxSlabAddRecord &addSlab);
    QString UpdateAddTaxSlab(const TaxSlabAddRecord &addSlab);
    QString DeleteAddTaxSlab(const QString &strVchType, int intSlab_Code, int intAdd_Code);

    // --- Class parameters -------------------------------------------------
    // BetweenExact "E": EFF_FM equal to the date; anything else: the row in force on it.
    db::Recordset GetVchTaxParameter(int intVchClass, const QString &EffFromDate,
                                     const QString &BetweenExact);
    db::Recordset GetAllParameter(int intVchClass, const QString &EffFromDate, const QString &BetweenExact);
    db::Recordset GetSlabDate(int intVchClass);
    QString GetLowestTaxSlabDate(qint64 longVchCode);
    // A new period of a class, in one transaction with the end of the class's
    // latest stored period (the day before the new one). The latest period
    // is read inside that transaction, whatever strLastEffDt (the caller's
    // listing) says: a new date on or before it is refused with the
    // screen's message, so periods added meanwhile elsewhere never overlap.
    QString InsertParameters(const QString &strEffFmDt, const QString &strEffToDt,
                             const VchTaxParameters &parameters, int intVchClass, const QString &strNewEffDt,
                             const QString &strLastEffDt);
    QString UpdateParameters(const QString &strEffFmDt, int intVchClass, const VchTaxParameters &parameters);
    db::Recordset GetOTT(qint64 longVchClass);
    db::Recordset GetMinMode(qint64 longVchClass);
    int GetNewParmSlabNo();
    int UpdateSlabLock();

    // --- Periods and the financial year ---------------------------------
    QString find_DateOfInterval(const QDate &dtDate, const QString &strInterval,
                                const QString &strFirstorLast) const;
    QString find_Vch_Category(qint64 longVchNo) const;
    int CheckLeapYear(const QDate &lDate) const;
    db::Recordset GetDomain();
    db::Recordset getOwnerCatgegories();

    // --- Mode conversion and rounding -----------------------------------
    static double GetRateAsOfMode(double rAmount, const QString &rWantMode, const QString &rFindMode);
    static qint64 Ceiling(double dblAmount);
    static qint64 Floor(double dblAmount);

    // --- Tax amount over a period ---------------------------------------
    // The tax amount text the counters read at fixed positions. Throws
    // tax::TaxError or db::DbError when the tax cannot be computed.
    QString GetTaxAmt(const tax::TaxAmtRequest &request);
    // The same answer as values.
    tax::TaxAmount computeTaxAmount(const tax::TaxAmtRequest &request);
    QString GetLastClearPaidDate(int intTax_Type, const QString &strRegNo);
    QString GetLastClearFromDate(int intTax_Type, const QString &strRegNo);
    db::Recordset getOwnerDetail(const QString &strRegNo);
    double GetExmpTaxAmt(const QString &strRegNo, const QString &strEffDate, const QString &strUptoDate,
                         double dblCalcTaxAmt, const QString &strTaxMode);

    // --- Slab selection and the slab amount -----------------------------
    // The slab amount text; a failure answers "Error: " and its description.
    QString GetTaxSlabAmt(const tax::SlabAmtRequest &request);
    // The same amounts as values; throws on a failure.
    tax::SlabAmounts computeSlabAmounts(const tax::SlabAmtRequest &request);
    // The slab the amount of a range starting on day is computed from: the
    // class's parameters in force that day, the slab query the class's
    // criteria shape (TAX_ON_VCH, NEW_OLD, the day between DATE_FROM and
    // DATE_TO, every criterion), the payment's mode preferred. None: the
    // engine charges nothing from that day. Throws on a failure.
    std::optional<tax::TaxSlabRow> slabOn(const tax::SlabAmtRequest &request, const QDate &day);
    // Whether a list the class's slabs are chosen by on the day (ownership,
    // body, permit type, the stage carriage's service, route class, domain,
    // fuel, owner category: the lists the road-tax counter has the cashier
    // choose from) holds no code of the vehicle: the counter computes
    // nothing of such a vehicle until the cashier chooses it, so no slab
    // found is then no answer. Throws on a failure.
    bool awaitsChoice(const tax::SlabAmtRequest &request, const QDate &day);
    // The modes of every slab the query of slabOn matches on the day (each
    // once, in slab order), and "O" besides where the class's parameters
    // that day give the years of a one-time tax and a periodic slab
    // matches: the engine charges a one-time tax from it. Empty where the
    // class has no parameters that day or no slab matches. Throws on a failure.
    QStringList modesOn(const tax::SlabAmtRequest &request, const QDate &day);

    // --- Tax parameters --------------------------------------------------
    db::Recordset GetTaxParameter(qint64 longParamCD);
    QString UpdateTaxParameter(qint64 longParamCD, const QString &strAmtType, int intAmount);
    db::Recordset GetBankName();

    // --- Tax collection save ---------------------------------------------
    // Books a whole collection in one transaction: the receipt list (17-character
    // slots joined by ","), "Error: NoBook", a refusal (tax::formatRefusal: an
    // instrument or another office's receipt already used, a period already
    // cleared, a balance or excess no longer as collected, a vehicle waiting
    // elsewhere, a payment at another office below the tax due) or "Error: "
    // and why it failed. Every line is booked under strRcptDt, the day of the
    // counter that takes it. A payment at another office (kind "O") books the
    // tax under that office's receipt number, keeping its receipt date in
    // OTH_OFF_PAYMENT, and the fees taken here under a receipt of this
    // counter's book: the list then holds both numbers of the vehicle, the
    // other office's first. waiting names the cashier's buffered vehicles the
    // collection pays: their entries, and only theirs, leave the buffer.
    // shown holds, by registration number, the tax state (tax::ledger::
    // taxState) the screen read when it looked the vehicle up, and each
    // waiting entry the state it was kept with: a vehicle whose tax has
    // changed since is refused (tax::ledger::staleRefusal), nothing booked.
    QString UpdateRoadTax(const QStringList &ColTaxInfo, const QString &strRcptDt, const QString &strUser,
                          const QString &strDraftCash, const QStringList &colDraftInfo,
                          const QString &strOthOffInfo, const QStringList &waiting = {},
                          const QHash<QString, tax::ledger::Seen> &shown = {});

    // --- Collection buffer ----------------------------------------------
    db::Recordset GetTmpTaxDetail(const QString &strUser);
    // 1 stored / done, -1 failed. An entry names its vehicle (strRegNo),
    // what it was assessed with (strAssessment) and the vehicle's tax state
    // the screen looked up (strTaxState, see UpdateRoadTax); a vehicle already
    // waiting in any cashier's buffer is refused (-1), and so is an entry
    // naming a code its master no longer holds (tax::waiting::codeRefusal,
    // given in refusal).
    int UpdateTmpRoadTax(double dblSrNo, const QString &strTax, const QString &strDraft1,
                         const QString &strDraft2, const QString &strDraft3, const QString &strUser,
                         const QString &strRegNo = {}, const QString &strAssessment = {},
                         const QString &strTaxState = {}, QString *refusal = nullptr);
    // Given a vehicle, its own entry is deleted, whatever its number (-1 when
    // it has none); the cashier's entries are then numbered 1, 2, 3 ... again.
    int DeleteTmpRoadTax(double dblSrNo, const QString &strUser, const QString &strRegNo = {});
    // The cashier whose buffer holds the vehicle; empty when it waits nowhere.
    QString GetWaitingCashier(const QString &strRegNo);

    // --- Tax-only vehicle particulars -------------------------------------
    db::Recordset getTaxOwnerDetail(const QString &strRegNo);
    // 1 stored / done, -1 failed (or, for an update, no such vehicle).
    int InsertTaxOwnerDetail(const TaxOwnerDetail &detail);
    int InsertOwnerDetail(const TaxOwnerDetail &detail);
    int UpdateTaxOwnerDetail(const TaxOwnerDetail &detail);
    int UpdateOwnerDetail(const TaxOwnerDetail &detail);
    // Records in the register the fuel and the ownership type (codes; 0 for
    // none) the cashier chose at the counter where the register leaves them
    // unsaid, so that a choice that leaves nothing to collect is kept: each
    // is written only while the register still leaves it unsaid, in one
    // transaction checking what the counter's paying Save checks (the
    // collector's right, the counter open), that the vehicle's tax state is
    // still seenTaxState (tax::ledger::taxState as the screen's look-up read
    // it; a stale screen is refused as the collection refuses it) and the
    // code; the register's earlier row is kept in OWNER_ADMIN with the user,
    // the day and what changed. Empty on success, else why nothing was
    // recorded.
    QString recordUnsaidCriteria(const QString &strRegNo, int fuel, int ownership,
                                 const QString &seenTaxState);
    // The register's vehicle with this chassis number, the empty text when
    // none; "Error: " + the description when the check cannot be made.
    QString CheckDupChassisNo(const QString &strChasiNo);
    db::Recordset GetAttachedTrailerDetail(const QString &strRegNo);
    db::Recordset GetRegisteredTrailerDetail(const QString &strRegNo);
    // The vehicle's passenger permits (the counter reads the first).
    db::Recordset GetPermitDetails(const QString &strRegNo);
    db::Recordset getPermit(const QString &strVhcat);

    // --- The vehicle as the road-tax counter asks the engine of it ---------
    // Whether the engine reads the vehicle's slabs as a new ("N") or an old
    // ("O") vehicle's: old once its road tax was cleared; a backlog vehicle
    // of another state cleared but with no tax paid here is priced as new.
    QString newOldOf(const QString &strRegNo);
    // The vehicle's last road-tax payment, as every reader of "the
    // criteria it was last charged by" takes it (the counter's look-up, the
    // judge of the heads it charges, the DCB register): the last road-tax
    // line that still pays a period of its own (TaxPaidUpTo::lineStands: a
    // balance or difference, an instalment and a payment a later step voided
    // pay none), by receipt date and then by the order it was taken (a
    // vehicle's standing periods follow one another, so the later period is
    // the later payment). Its first row (RD_TAX t.RECP_NO, t.TAX_MODE,
    // t.TAX_UPTO, then RD_TAXPAID.*) is that payment; empty when none.
    db::Recordset lastPayment(const QString &strRegNo);
    // The criteria the counter puts back from the vehicle's payments: the
    // RD_TAXPAID.OTHER_CRITERIA of the last standing line (in lastPayment's
    // order) that names any; none when it has not paid, or no such line
    // names them.
    std::optional<tax::OtherCriteria> paidCriteria(const QString &strRegNo);
    // The criteria the counter takes from the vehicle's permit (its first):
    // the permit type, service type, domain, route length and trips it
    // names; the others empty.
    tax::OtherCriteria permitCriteria(const QString &strRegNo);
    // The vehicle as the counter describes it to the engine at its look-up:
    // its register row (OWNER columns by name, upper case), then the
    // criteria of its last payment, then its permit's, in the counter's
    // order. Every judge that asks the engine what the counter charges a
    // registered vehicle builds the vehicle here.
    tax::VehicleTaxData counterVehicle(const QVariantMap &owner);
    // The same with the criteria of a payment given (none: the register's
    // and the permit's alone), for a vehicle as it was when that payment
    // was taken (its register row as it then stood).
    tax::VehicleTaxData counterVehicle(const QVariantMap &owner,
                                       const std::optional<tax::OtherCriteria> &paid);

    // --- Tax ledger look-ups ----------------------------------------------
    // The vehicle's tax lines of both ledgers, of one purpose (0: all),
    // those from a day on, in the order their receipts were taken
    // (EntryOrder::receiptOrder), the last the latest; each with TERM_END,
    // the end of the term it paid for (TaxPaidUpTo::termEnd).
    db::Recordset GetPaymentAfter(const QString &strRegNo, const QString &strFromDate, int intTax_Type);
    // The vehicle's periodic road-tax lines from a day on, in the order
    // their receipts were taken.
    db::Recordset GetLastFromRD_Tax(const QString &strRegNo, int intTax_Type, const QString &strFromDate);
    db::Recordset GetLastFromRD_TaxPaid(const QString &strRcptNo, int intTax_Type);
    db::Recordset GetTaxPaidDtl(const QString &strRegNo, int intTax_Type);
    // The tax of a receipt, one row per purpose in purpose order: its lines
    // added up (TAX_AMT, FINE, LINES; the first TAX_FROM and last TAX_UPTO;
    // TAX_MODE "L" when a line is for life, else "B" when one is a balance)
    // beside its break-ups added up (TAX ... CASH_AMT, BREAK_UPS; NULL when
    // the purpose has none). Every stored row counts once.
    db::Recordset GetTaxRcptDtl(const QString &strRcptNo);
    db::Recordset GetActionFee(const QString &strRcptNo, int intPurCd);
    // The break-ups of the vehicle's receipt of the purpose taken last.
    db::Recordset GetMaxFromRD_TaxPaid(const QString &strRegNo, int intTax_Type);
    db::Recordset getTaxFee(const QString &strRcptNo);
    db::Recordset getTaxDate(const QString &strRcptNo);

    // --- Clearance, balances and manual orders ----------------------------
    db::Recordset GetTaxBalance(const QString &strRegNo, int intTax_Type);
    db::Recordset GetTaxExcess(const QString &strRegNo, int intTax_Type);
    db::Recordset GetTaxRefund(const QString &strRegNo, int intTax_Type);
    // "success" or the failure's description.
    QString UpdateTaxClear(const TaxClearOrder &order);
    db::Recordset GetTaxDiffAmt(const QString &strRegNo, const QString &strVchClass);
    db::Recordset GetTaxManualOrderPending(const QString &strRegNo);
    // Items keyed REGN_NO, M_TAX_FROM, M_TAX58_AMT, M_TAX59_AMT, ORDER_NO,
    // ORDER_BY, REMARKS, DEAL_CD, OP_DT: "success" or "Error".
    QString UpdateManualTax(const QMap<QString, QString> &colManualTax);
    QString UpdateStopManualTax(const QString &strRegn_no, const QString &strStopDealCd);
    db::Recordset GetAuditPara(const QString &strVchNo);
    // The receipt number, "Error: NoBook" or "Error".
    QString UpdateWelfareTax(const QString &strRegnNo, qint64 intWelfareAmt, const QString &strDraftCash,
                             const QString &strUser, const QString &strDraftNo, const QString &strDraftDate,
                             const QString &strBank, const QString &strBranch);

    // --- Exemptions ---------------------------------------------------------
    // 1 saved, -1 refused (updateTaxExemp: also when no open exemption matched).
    // A refused exemption says why in *refusal when given. strTaxState is the
    // vehicle's tax as the screen's look-up read it (tax::ledger::taxState):
    // an exemption from a screen filled before the tax changed is refused.
    int insertTaxExemp(const QString &strRegNo, const QString &strExemFr, const QString &strExemTo,
                       const QString &strExemBy, const QString &strPermNo, const QString &strPermDt,
                       const QString &strRemark, const QString &strUser, const QString &strExemOn,
                       QString *refusal = nullptr, const QString &strTaxState = {});
    // Why the vehicle may not be exempted now: an exemption still open, or a
    // life-time or one-time tax (its option in the register, or in the
    // particulars kept for its tax); empty when it may. The screen's look-up
    // and the writer ask it alike. Days before the approval that started a
    // life-time or one-time tax were taxed in the mode the vehicle had then:
    // an exemption that ends (lastDay) before that tax's first day is not
    // refused for it, and the look-up (no last day) takes such a vehicle, its
    // save then judging the end typed.
    static QString exemptionRefusal(const QString &strRegNo, const QDate &lastDay = {});
    // A receipt a refusal names, and whether the Receipt Cancellation screen
    // takes it now, by the cancellation's own rules: another office's
    // payment under its key on any day (typed as that office's number), any
    // other receipt on the day it was taken only, and then only where none
    // of its refusals holds it (cancellationJudged); the road names what
    // goes first (a later period's receipt, a closed counter opened again).
    struct ReceiptCancellation
    {
        QString named;            // as named to the user, with the other office where recorded
        QString road;             // where and when it is cancelled now; empty when it cannot be
        bool otherOffice = false; // another office's payment (recorded again, not collected)
        QString held;             // what refuses it even on its day; else ""
        // The plain text where the road is closed (otherwise: another road
        // was offered before it).
        QString closedText(bool otherwise = false) const;
    };
    static ReceiptCancellation receiptCancellation(const QString &receipt);
    // What the Receipt Cancellation screen refuses of a receipt its day lets
    // it take (another office's payment, or this office's receipt of
    // today), asked by the cancellation's own rules without writing, as for
    // whoever holds the cancellation, whoever asks: a service or an
    // approval that used or relied on it or a receipt paid with the same
    // Draft/Cheque, such a receipt of an earlier day, a later period of
    // their tax on a receipt the screen would not take; else the receipts
    // of later periods of each of them it takes first (as stored, the
    // latest first) and the cashiers whose closed counters hold them. What
    // holds the person asking (his right, his own counter) is left to him.
    struct CancellationJudged
    {
        QString refusal;            // what refuses it even after the roads below; else ""
        QStringList first;          // receipts of later periods cancelled before it
        QStringList closedCounters; // the cashiers whose counters must be opened again
    };
    static CancellationJudged cancellationJudged(const QString &receipt);
    // Tax paid at another office that an earlier program recorded under the
    // number of this office's receipt, and the upgrade could not tell apart,
    // is neither cancelled with the receipt nor for it, on any day: the
    // refusal, else "". The cancellation and every road that names it ask it.
    static QString mergedNumberRefusal(const QString &receipt);
    // The exemption of strRegNo that begins on strExemFr, and no other, is cleared.
    // An end that leaves days neither exempted nor paid before a period of
    // tax already paid is refused (exemptionEndRefusal), said in *refusal.
    // Days the end frees that an approval which started the vehicle's tax
    // afresh (a conversion, an alteration of what its tax is judged by)
    // read exempted, up to the day before it, are owed: the writer works
    // out each head's tax of them as the vehicle was taxed then (its row
    // before the approval, the mode and criteria of its payment before those
    // days, its own periods) with the fine the engine gives to the day of
    // the clearance, and writes them as open balances (TAX_BALANCE), which
    // the road tax counter asks; *notice tells the officer the amounts
    // (empty where none is owed).
    int updateTaxExemp(const QString &strRegNo, const QString &strExemFr, const QString &strExemTo,
                       const QString &strClearPermDate, const QString &strClearBy,
                       const QString &strClearDate, const QString &strCUser, QString *refusal = nullptr,
                       QString *notice = nullptr);
    // Why the open exemption of strRegNo that begins on exemptedFrom may not
    // end on newEnd: a day it covers after newEnd, covered by no other
    // exemption, lies in a period of a head it covers (road or additional
    // tax) that a payment still standing paid while it stood, so that the
    // payment reckoned it exempted; names the receipt, the head and the
    // roads that lift it. Empty when it may. Days an approval settled
    // (its own, and those of the receipts whose clearances it moved) hold
    // nothing: the clearance makes them owed.
    static QString exemptionEndRefusal(const QString &strRegNo, const QDate &exemptedFrom,
                                       const QDate &newEnd);
    db::Recordset GetExemNotClrd(const QString &strRegNo);

    // --- The freed days ------------------------------------------------------
    // Days an approval that started the tax afresh read exempted, which the
    // clearance of an exemption to an earlier end made owed, are arrears
    // like any other: an open balance naming the approval's fee receipt
    // (TAX_BALANCE.FREED_BY) holds each head's run of them, and their tax and
    // fine are reckoned, whenever asked, as the road tax counter charges
    // arrears on that day to the vehicle as it was taxed before the approval.
    struct FreedDaysTax
    {
        qint64 tax = 0, fine = 0;
        // False: the counter did not charge the vehicle as it then was that
        // head (nothing is owed).
        bool charged = true;
        // Why the days cannot be priced (nothing priced): what is missing;
        // empty when they are. road: the screen that records it, empty
        // where none does (the Tax Mode of an earlier release's change).
        QString untold;
        QString road;
        // The slabs price the periods, but the share of the days freed rounds
        // to nothing (a day or two of a small tax).
        bool roundsToNothing = false;
        // The first of the days that no rule prices (the engine's report):
        // the tax is then that of the days before it only. Invalid when
        // every day is priced.
        QDate unpricedFrom{};
    };
    // A head's days from `from` to `upto` before the approval of the service
    // paid under receipt on the day approved: the vehicle's register row as
    // it stood before it (every change recorded since undone, then the
    // approval's own), its periods and mode those of its payment of the head
    // before those days (else the tax option it was taxed by then, else the
    // one mode the old class's slabs price it in), the days of its periods
    // outside them and those its exemptions cover taken off as an
    // exemption's share is, each period fined by the engine's penalty rule
    // from its first day owed to fineDay. Throws tax::TaxError or
    // db::DbError where the engine cannot compute it.
    FreedDaysTax freedDaysTax(const QString &regNo, const QString &receipt, const QDate &approved, int purCd,
                              const QDate &from, const QDate &upto, const QDate &fineDay);
    // The same of a balance of freed days, its approval named by its fee
    // receipt (freedBy). Throws tax::TaxError where that approval is gone.
    FreedDaysTax freedBalanceDue(const QString &regNo, const QString &freedBy, int purCd, const QDate &from,
                                 const QDate &upto, const QDate &day);
    // What a TAX_BALANCE row (its columns) is due on the day: a balance of
    // freed days reckoned so (the figure last reckoned where its days can no
    // longer be priced), any other its stored tax and fine. The road tax
    // counter asks it and the collection books it, each by this one rule.
    FreedDaysTax freedBalanceDue(const db::Recordset &balance, const QDate &day);
    // Inside the writer's transaction of an exemption (entered or cleared):
    // each open balance of the vehicle's freed days reckoned anew on the
    // day and stored, so that days exempted again owe nothing and every
    // judge of tax paid, which reads the stored rows, agrees with the
    // counter. Throws db::DbError.
    void repriceFreedBalances(const QString &regNo, const QDate &day);
    // Inside the caller's transaction, when the program opens the office:
    // the days an earlier release's clearance of an exemption to an earlier
    // end freed and no balance asks (an approval that started the tax
    // afresh had read them exempted) priced as those a clearance frees now
    // and written as open balances, fined to the day. What the office is
    // told (the balances written, and the days that cannot be priced yet,
    // each with what is missing and the screen that records it, named once);
    // empty where there is nothing to tell. Throws db::DbError.
    QString priceFreedDaysLeft(const QDate &today);

    // --- Tax receipt cancellation and correction ----------------------------
    // The cancellation status text ("S*'R1'*,12,**success", the "M" form, or
    // four empty fields and why nothing is to be cancelled).
    QString CancelTaxReceipt(const QString &strRecptNo, const QString &strReason, const QString &strDate,
                             const QString &strUser);
    QString CancelARDTaxReceipt(const QString &strRecptNo, const QString &strReason, const QString &strDate,
                                const QString &strUser);
    // Moves the listed receipts ("'R1', 'R2'") and their instruments to the
    // cancel tables: "success" or why it refused. Joined to a caller's
    // transaction a database error is thrown to the caller (db::DbError).
    QString DeleteTaxReceipt(const QString &strRecptNo, const QString &strDraftCD, const QString &strReason,
                             const QString &strDate, const QString &strUser, bool blnNeedBeginTrans);
    QString CorrectTaxReceipt(const QString &strRecptNo, const QString &strNewRegNo, const QString &strReason,
                              const QString &strDate, const QString &strUser);
    db::Recordset GetTaxReceipt(const QString &strRcptNo);
    // What the cancellation of a receipt of that day takes with it: every
    // other tax receipt paid with the same instruments (an instrument is never
    // half cancelled), in receipt order, with the message that names them and
    // the receipt together; or why one of them may not be cancelled (refused).
    struct CancelledWith
    {
        QStringList receipts; // besides the receipt itself
        QString message;      // empty when no other receipt goes with it
        QString refused;
    };
    CancelledWith receiptsCancelledWith(const QString &strRecptNo, const QString &strDate,
                                        const QString &strUser, const QString &strReason);
    // Installs the tax pass of the register's receipt cancellation (once, at start-up).
    static void installReceiptCancellation();
    // What holds the cancellation of another office's tax payment recorded
    // here (its key) on a later day: a refusal, or the receipts of later
    // periods the screen can cancel first (today), the latest first.
    static OtherOfficeReceipt::CancellationHold otherOfficeCancellationRefusal(const QString &key);
    // Installs the class parameters the register's number allotment reads (once, at start-up).
    static void installClassParameters();
    // Installs the judge of whether a change of a vehicle's register row
    // changes what its road tax is judged by (once, at start-up).
    static void installTaxJudgedAlike();

    // --- Instrument and collection summaries --------------------------------
    db::Recordset GetAllPrintedTaxRcptNo(const QString &strUserName, const QString &strRcptDt);
    qint64 GetTotOtherThanCashAmt(const QString &strUserName, const QString &strRcvdFromDt,
                                  const QString &strRcvdUptoDt, const QString &strType);
    db::Recordset GetDraftDetails(const QString &strDraftCD);
    db::Recordset getAllDrafts(const QString &strType, const QString &strFromDate, const QString &strToDate,
                               const QString &strUserName);
    db::Recordset GetOthOffDetails(const QString &strRcptNo, int intPur_Cd);

private:
    QString cancelCheck(bool roadTax, const QString &strRecptNo, const QString &strDate,
                        const QString &strUser);
    db::Recordset parameterRows(int vchClass, const QString &effDate, const QString &betweenExact);
    db::Recordset classListRow(const QString &table, qint64 vchClass);
    db::Recordset classList(const QString &filter, bool codeFirst);
    int nextCode(const QString &sql, const QVariantList &params);
    clsPenalty &penalty();

    std::unique_ptr<clsPenalty> m_penalty;
};
