#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>

// The earlier road-tax scheme: its parameter master (TAX_PARA_MAST, every
// vehicle kind) and one slab master per kind, "PV" PV_TAX_MAST, "PS"
// PS_TAX_MAST, "PG" PG_TAX_MAST, "GD" GOODS_TAX_MAST; the owner, class,
// permit and body-type look-ups a tax entry needs; the tax an exemption
// covers; exemption records; and one road-tax payment booked into the
// ledger of the live tax engine. Every value is bound; the operator of a
// row written here is the logged-in user (gstrUserId).
class clsTax
{
public:
    // A road-tax payment of one period. RegType 1 also enters the vehicle in
    // the register with the particulars from strOName on; any other value does not.
    struct RoadTaxPayment
    {
        QString strVehNo;
        QString strTaxMode;
        double dblTaxAmt = 0;
        double dblFine = 0;
        double dblTaxExem = 0;
        double dblTaxRebate = 0;
        int intRebatePercent = 0;
        double dblTotalTax = 0;
        QString RecpDt;
        QString DateFm;
        QString DateTo;
        double dblSurchargeRate = 0;
        double dblSurchargeTax = 0;
        QString strOName;
        int intVhClass = 0;
        QString strHorsePower;
        int intSeatCap = 0;
        int intStandCap = 0;
        double dblUnLdWt = 0;
        double dblLdWt = 0;
        QString strPvtCom;
        double dblSaleAmt = 0;
        int RegType = 0;
        QString strRegDt;
        QString strChasiNo;
    };

    // One slab row of a kind's slab master, the fields in the table's column order.
    struct TaxSlab
    {
        QString strEffFm;
        QString strEffTo;
        int intLSeat = 0;
        int intUSeat = 0;
        double dblFStaxRate = 0;
        double dblUStaxRate = 0;
        double dblMStaxRate = 0;
        double intLWt = 0;
        double intUWt = 0;
        double dblFWtaxRate = 0;
        double dblUWtaxRate = 0;
        double dblMWtaxRate = 0;
        double intLHP = 0;
        double intUHP = 0;
        double dblFHPrate = 0;
        double dblUHPrate = 0;
        double dblMHPrate = 0;
        int intLVclass = 0;
        int intUVclass = 0;
        double dblVclassRate = 0;
        int intPmtType = 0; // not kept for "PV"
        double dblSalePercent = 0;
        QString strTaxMode;
        QString strSeatAdlTax;
        QString strWtUnit;
        double dblWtUnitVal = 0;
        QString strWtAdlTax;
        double dblHpUnitVal = 0;
        QString strHpAdlTax;
        double dblLowSaleAmt = 0;
        double dblUpSaleAmt = 0;
        double dblMaxSaleRate = 0;
    };

    // The slab master of a kind; empty for a text that is none of the four (exact case).
    static QString slabTable(const QString &strVhcat);

    // --- Look-ups (a failed query answers the closed record set) ----------
    db::Recordset getOwnerDetail(const QString &strRegNo);
    // VehicleClass "code: description" in code order: "GD" above 100, "PS" 51-100, any other kind all.
    db::Recordset getVhClasses(const QString &strVhcat);
    // "type: description" of the vehicle's first permit; empty for none.
    QString getPermitType(const QString &strRegNo);
    // The vehicle's latest cleared-up-to date (every purpose); empty for none.
    QString getFromDate(const QString &strRegNo);
    // PermitType "code: description": "GD" the goods types, "PS" the passenger
    // types; another kind answers an empty list.
    db::Recordset getPermit(const QString &strVhcat);
    // BodyDesc "code: description"; an empty list when there are no body types.
    db::Recordset getBodyType();
    // VehicleClass "code: description" of the classes above 50.
    db::Recordset getAllVehicleClass();
    // "FOUND" or "NOTFOUND"; throws db::DbError when the check cannot be made.
    QString getChasiNo(const QString &strChasiNo);

    // --- Slabs and parameters ---------------------------------------------
    // The kind's slabs in force on a day; every bound inclusive. An unknown
    // kind answers an empty list, a day or horsepower that is no value the
    // closed record set.
    db::Recordset getTaxSlab(int intSeat, double intWeight, int intVhClass, int intPmtType,
                             const QString &dtEffDate, const QString &strVhcat, const QString &strHP = {});
    // The kind's slabs in force on any day of a period ("PV": on its first day).
    db::Recordset getXTaxSlab(int intSeat, int intWeight, int intVhClass, int intPmtType,
                              const QString &dtEffDate, const QString &dtEffUpto, const QString &strVhcat,
                              const QString &strHP = {});
    db::Recordset getTaxParameters(const QString &strVhCategory, const QString &dtEffDate);
    // Every parameter row of the kind in force on any day of the period.
    db::Recordset getXTaxParameters(const QString &strVhCategory, const QString &strEffDate,
                                    const QString &strEffupto);
    // The latest EFF_FM of the kind's parameters; empty for none.
    QString getSlabFromDate(const QString &strVhcat);
    // "Y" when a parameter row of the kind starts on the day, else "N";
    // throws db::DbError when the check cannot be made.
    QString chkTaxPara(const QString &strEffFm, const QString &strVhcat);

    // --- Masters: "Success" or "Failed", all or nothing ---------------------
    // Parameters and their closing are the tax slab parameters screen's to
    // write, slabs the tax slab screen's: a user without the item changes
    // nothing ("Failed", the reason in the log).
    QString UpdateTaxParameters(const QString &strEffFm, const QString &strEffTo, const QString &strVhcat,
                                const QString &strSeatCap, const QString &strStandCap,
                                const QString &strLadenWt, const QString &strUnladenWt,
                                const QString &strVhClass, const QString &strPmtType, const QString &strFuel,
                                const QString &strSaleAmt, const QString &strHP);
    QString UpdateTaxSlabs(const TaxSlab &slab, const QString &strVhcat);
    // Closes the kind's current parameter row and its slab table's current
    // schedule on the day; "Failed", with nothing closed, unless both exist.
    QString UpdateToDate(const QString &strToDate, const QString &strVhcat);

    // --- Exemptions ---------------------------------------------------------
    // The tax of the exemption periods that begin inside the range, per day
    // of the year, dblRoadTax being the tax of one period of the mode.
    double getExempTax(const QString &strRegNo, const QString &EffDate, const QString &UptoDate,
                       double dblRoadTax, const QString &strTaxMode);
    // "Road Tax exempted from  dd-mmm-yyyy To dd-mmm-yyyy" of the latest exemption; empty for none.
    QString getExempPeriod(const QString &strRegNo);
    // The open exemptions of the vehicle.
    db::Recordset getExemDetail(const QString &strRegNo);
    // Clears the open exemption of the vehicle (the earliest, should it hold
    // two; none open: nothing happens) through the one clearance writer
    // (ClsTaxSlab::updateTaxExemp), by its rule; throws db::DbError when the
    // clearance is refused. *notice is what the writer tells the officer of
    // days an approval read exempted that the end makes owed (empty where
    // none).
    void updateTaxExemp(const QString &strRegNo, const QString &strExemTo, const QString &strClearPermDate,
                        const QString &strClearBy, const QString &strClearDate, QString *notice = nullptr);
    // Throws db::DbError when the exemption is refused.
    void insertTaxExemp(const QString &strRegNo, const QString &strExemFr, const QString &strExemTo,
                        const QString &strExemBy, const QString &strPermNo, const QString &strPermDt,
                        const QString &strRemark, const QString &strExemOn);

    // --- Payment ------------------------------------------------------------
    // Books the payment under the cashier's next receipt number (handed out
    // in strRecpNo): "Success", or "Failed" with nothing written. A total tax
    // other than tax - exempted - rebate + surcharge is refused, and so is a
    // user without a road-tax collection item or at a closed counter.
    QString UpdateRoadTax(const RoadTaxPayment &payment, QString *strRecpNo = nullptr);

private:
    // Opens a query; its text stays in strSql as the last statement built.
    db::Recordset open(const QString &sql, const QVariantList &params = {});

    QString strSql;
};
