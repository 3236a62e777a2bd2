#pragma once

#include "TaxSlabRecords.h"
#include "TaxTypes.h"

#include "db/Recordset.h"

#include <QDate>
#include <QString>
#include <memory>

class clsPenalty;

// The road tax engine: the slab rule base and the class parameters, period
// arithmetic over the financial year, the slab and tax amount computations,
// and the tax parameters. Every value reaches the database as a bound value.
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

    // 1 after commit, -1 after a failure or when no slab matched (update).
    int InsertTaxSlab(const TaxSlabRecord &slab);
    int UpdateTaxSlab(const TaxSlabRecord &slab);
    int DeleteTaxSlab(const QString &strVchType, int intSlab_Code);
    // "success", or the failure's description.
    QString InsertAddTaxSlab(const TaxSlabAddRecord &addSlab);
    QString UpdateAddTaxSlab(const TaxSlabAddRecord &addSlab);
    QString DeleteAddTaxSlab(const QString &strVchType, int intSlab_Code, int intAdd_Code);

    // --- Class parameters -------------------------------------------------
    // BetweenExact "E": EFF_FM equal to the date; anything else: the row in force on it.
    db::Recordset GetVchTaxParameter(int intVchClass, const QString &EffFromDate,
                                     const QString &BetweenExact);
    db::Recordset GetAllParameter(int intVchClass, const QString &EffFromDate, const QString &BetweenExact);
    db::Recordset GetSlabDate(int intVchClass);
    QString GetLowestTaxSlabDate(qint64 longVchCode);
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

    // --- Tax parameters --------------------------------------------------
    db::Recordset GetTaxParameter(qint64 longParamCD);
    QString UpdateTaxParameter(qint64 longParamCD, const QString &strAmtType, int intAmount);
    db::Recordset GetBankName();

private:
    db::Recordset parameterRows(int vchClass, const QString &effDate, const QString &betweenExact);
    db::Recordset classListRow(const QString &table, qint64 vchClass);
    db::Recordset classList(const QString &filter, bool codeFirst);
    int nextCode(const QString &sql, const QVariantList &params);
    clsPenalty &penalty();

    std::unique_ptr<clsPenalty> m_penalty;
};
