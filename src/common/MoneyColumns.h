#pragma once

#include <QString>
#include <span>

// A column money is booked in, with the number of decimals the ledger keeps
// there: 2 where it keeps paise, 0 where it keeps whole rupees. The amount
// check of every money writer names the column its amount goes to, so that
// an amount the column cannot hold exactly is refused instead of rounded.
struct MoneyColumn
{
    const char *table;
    const char *column;
    int decimals;

    QString name() const { return QLatin1String(table) + QLatin1Char('.') + QLatin1String(column); }
};

namespace money {

// The fee ledger and what stands beside it keep paise: a fee line, whichever
// counter took it (the road-tax counter's own fees, 83 and 99, too).
inline constexpr MoneyColumn kAccountFees{"ACCOUNT", "FEES", 2};
inline constexpr MoneyColumn kAccountFine{"ACCOUNT", "FINE", 2};
inline constexpr MoneyColumn kFitnessFees{"FITNESS_FEE", "FEES", 2};
inline constexpr MoneyColumn kFitnessFine{"FITNESS_FEE", "FINE", 2};
inline constexpr MoneyColumn kReceiptCash{"REG_DRAFT", "CASH_AMT", 2};
inline constexpr MoneyColumn kInstrumentAmount{"TAX_DRAFT", "AMOUNT", 2};
inline constexpr MoneyColumn kOtherOfficeAmount{"OTH_OFF_PAYMENT", "OFF_RCPT_AMT", 2};
inline constexpr MoneyColumn kOtherOfficeFine{"OTH_OFF_PAYMENT", "OFF_RCPT_FINE", 2};
inline constexpr MoneyColumn kPermitFee{"PMTFEE", "AMOUNT", 2};
inline constexpr MoneyColumn kPermitFine{"PMTFEE", "FINE", 2};
inline constexpr MoneyColumn kChoiceNumberAmount{"FANCY_REGISTER", "AMOUNT", 2};
inline constexpr MoneyColumn kTradeCertFee{"TRADE_CERT_FEE", "FEE_AMT", 2};
inline constexpr MoneyColumn kTradeCertFine{"TRADE_CERT_FEE", "FINE_AMT", 2};
inline constexpr MoneyColumn kLicenceFee{"DL_FEE_DATA", "AMOUNT", 2};
inline constexpr MoneyColumn kLicenceFine{"DL_FEE_DATA", "FINE", 2};
inline constexpr MoneyColumn kEntryRoadTax{"ENTRY_TAX_PAYMENT", "RT_TAX", 2};
inline constexpr MoneyColumn kEntrySpecialTax{"ENTRY_TAX_PAYMENT", "SRT_TAX", 2};
inline constexpr MoneyColumn kInstallmentAmount{"TAX_INSTALLMENT_BRKUP", "TAX_AMOUNT", 2};
// A challan compounded: its fee and its parts.
inline constexpr MoneyColumn kCompoundingFee{"VEH_CMPND_FEE", "TOTAL_AMT", 2};
inline constexpr MoneyColumn kCompoundingRoadTax{"VEH_CMPND_FEE", "RD_TAX", 2};
inline constexpr MoneyColumn kCompoundingSpecialTax{"VEH_CMPND_FEE", "SPLRD_TAX", 2};
inline constexpr MoneyColumn kCompoundingPenalty{"VEH_CMPND_FEE", "PENALTY", 2};
// The masters' amounts: the fees a counter charges, a model's sale amount.
inline constexpr MoneyColumn kFeeMaster{"ACTION", "A_FEES", 2};
inline constexpr MoneyColumn kPermitFeeMaster{"PMTFEE_MAST", "FEE", 2};
inline constexpr MoneyColumn kPermitFineMaster{"PMTFEE_MAST", "FINE", 2};
inline constexpr MoneyColumn kFitnessFeeMaster{"FITFEE_MAST", "FEE", 0};
inline constexpr MoneyColumn kModelSaleAmount{"MODELS", "SALE_AMT", 2};
// The sale amount of a request for a new registration.
inline constexpr MoneyColumn kRequestSaleAmount{"REC_REQ_OWNER", "SALE_AMT", 2};
// The welfare fund is kept in whole rupees.
inline constexpr MoneyColumn kWelfareAmount{"TAX_WELFARE", "WELFARE_AMT", 0};

// The tax ledger: a tax line's amount carries the surcharge's paise; its
// fine is a whole number, and its break-up keeps whole rupees in every part
// but the surcharge and the total that carries it.
inline constexpr MoneyColumn kTaxLineAmount{"RD_TAX", "TAX_AMT", 2};
inline constexpr MoneyColumn kTaxLineFine{"RD_TAX", "FINE", 0};
inline constexpr MoneyColumn kTaxAdjustment{"RD_TAXPAID", "PRV_ADJUSTMENT", 0};
inline constexpr MoneyColumn kTax{"RD_TAXPAID", "TAX", 0};
inline constexpr MoneyColumn kTaxExempted{"RD_TAXPAID", "EXEMPTED", 0};
inline constexpr MoneyColumn kTaxRebate{"RD_TAXPAID", "REBATE", 0};
inline constexpr MoneyColumn kTaxSurcharge{"RD_TAXPAID", "SURCHARGE", 2};
inline constexpr MoneyColumn kTaxPenalty{"RD_TAXPAID", "PENALTY", 0};
inline constexpr MoneyColumn kTaxExcess{"RD_TAXPAID", "EXCESS_AMT", 0};
inline constexpr MoneyColumn kTaxCash{"RD_TAXPAID", "CASH_AMT", 0};
inline constexpr MoneyColumn kTaxArrear{"RD_TAXPAID", "TAX_ARREAR", 0};
inline constexpr MoneyColumn kTaxCurrent{"RD_TAXPAID", "TAX_CURRENT", 0};
inline constexpr MoneyColumn kTaxTotal{"RD_TAXPAID", "TAX_TOTAL", 2};
// The balances, excess and refunds an officer's order enters, in whole rupees.
inline constexpr MoneyColumn kBalanceTax{"TAX_BALANCE", "BAL_TAX", 0};
inline constexpr MoneyColumn kBalanceFine{"TAX_BALANCE", "BAL_FINE", 0};
inline constexpr MoneyColumn kBalanceExcess{"TAX_BALANCE", "EXCESS_AMT", 0};
inline constexpr MoneyColumn kBalanceRefund{"TAX_BALANCE", "REFUND_AMT", 0};
// An officer's manual order of the taxes, in whole rupees.
inline constexpr MoneyColumn kManualRoadTax{"TAX_MANUAL", "M_TAX58_AMT", 0};
inline constexpr MoneyColumn kManualAdditionalTax{"TAX_MANUAL", "M_TAX59_AMT", 0};

// Every column above, for the check that each stands in the schema with room
// for its decimals.
std::span<const MoneyColumn> columns();

} // namespace money
