/*
 * Gathers the money column constants of the header into one table and hands it out as a read-only
 * view, so that a check can walk through them without naming each. Writers can go on using the
 * single constants directly; the table holds copies of them, so entries should be compared by
 * table and column name, not by address.
 */
#include "common/MoneyColumns.h"

namespace money {

// The span owns nothing. It stays valid for the rest of the program only because the array behind
// it is static; an ordinary local array would be gone on return.
std::span<const MoneyColumn> columns()
{
    // The length follows from the entries, but the entries are kept by hand: a constant added to
    // the header and not here still compiles, and a walk over this table passes it by. Decimals
    // belong to the column, not its table: in RD_TAXPAID, TAX has 0 and SURCHARGE has 2.
    static const MoneyColumn all[] = {kAccountFees,
                                      kAccountFine,
                                      kFitnessFees,
                                      kFitnessFine,
                                      kReceiptCash,
                                      kInstrumentAmount,
                                      kOtherOfficeAmount,
                                      kOtherOfficeFine,
                                      kPermitFee,
                                      kPermitFine,
                                      kChoiceNumberAmount,
                                      kTradeCertFee,
                                      kTradeCertFine,
                                      kLicenceFee,
                                      kLicenceFine,
                                      kEntryRoadTax,
                                      kEntrySpecialTax,
                                      kInstallmentAmount,
                                      kCompoundingFee,
                                      kCompoundingRoadTax,
                                      kCompoundingSpecialTax,
                                      kCompoundingPenalty,
                                      kFeeMaster,
                                      kPermitFeeMaster,
                                      kPermitFineMaster,
                                      kFitnessFeeMaster,
                                      kModelSaleAmount,
                                      kRequestSaleAmount,
                                      kWelfareAmount,
                                      kTaxLineAmount,
                                      kTaxLineFine,
                                      kTaxAdjustment,
                                      kTax,
                                      kTaxExempted,
                                      kTaxRebate,
                                      kTaxSurcharge,
                                      kTaxPenalty,
                                      kTaxExcess,
                                      kTaxCash,
                                      kTaxArrear,
                                      kTaxCurrent,
                                      kTaxTotal,
                                      kBalanceTax,
                                      kBalanceFine,
                                      kBalanceExcess,
                                      kBalanceRefund,
                                      kManualRoadTax,
                                      kManualAdditionalTax};
    return all;
}

} // namespace money
