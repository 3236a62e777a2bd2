#pragma once

#include "platform/db/ColumnValues.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>

// The rows the slab editor and the parameters screen write, as typed values.
// Each knows its table's columns in order and binds its values in that order.

// One TAX_SLAB row: the 53 columns in the table's order. Dates are date texts;
// a text that is no date is stored as NULL.
struct TaxSlabRecord
{
    QString strVchType;
    int intSlab_Code = 0;
    int intTax_Type = 58;
    QString strRouteClass;
    QString strPermit_Type;
    QString strService_Type;
    QString strDomain;
    QString strTax_Mode;
    QString strOwnership;
    QString strOwnerCatg;
    QString strBody = QStringLiteral(",B,C,");
    QString strFuel;
    QString strPvtComm;
    int intOtherCriteria = 0;
    int intL_Seat = 0;
    int intU_Seat = 999;
    int intSeatDeduct = 0;
    double dblL_HP = 0;
    double dblU_HP = 9999999;
    double dblL_CC = 0;
    double dblU_CC = 9999999;
    qint64 longL_Unldn_wt = 0;
    qint64 longU_Unldn_wt = 9999999;
    qint64 longL_Ldn_wt = 0;
    qint64 longU_Ldn_wt = 9999999;
    qint64 longL_Sale_Amt = 0;
    qint64 longU_Sale_Amt = 9999999;
    double dblL_VchAge = 0;
    double dblU_VchAge = 99;
    double dblL_FloorArea = 0;
    double dblU_FloorArea = 9999;
    qint64 longL_Route = 0;
    qint64 longU_Route = 99999;
    qint64 longL_RouteOneWay = 0;
    qint64 longU_RouteOneWay = 99999;
    double dblSale_Percent = 0;
    qint64 longPercent_Upto = 0;
    double dblFLAT_RATE = 0;
    int intUnitBasis = 0;
    int intUnitNo = 0;
    qint64 longMin_Tax = 0;
    qint64 longMax_Tax = 0;
    double dblSurcharge1 = 0;
    QString strSurType1 = QStringLiteral("%");
    double dblSurcharge2 = 0;
    QString strSurType2 = QStringLiteral("%");
    double dblRebate = 0;
    QString strTax_on_Vch;
    QString strItem_No;
    QString strDeal_CD;
    QString strDateFrom;
    QString strDateTo;
    QString strNew_Old = QStringLiteral("A");

    static const QStringList &columns();
    QVariantList values() const;
    // The row to write; without its key (VCH_TYPE, SLAB_CODE) for an update.
    ColumnValues row(bool withKey) const;
};

// Why a slab with these effective dates could never be chosen ("" when it
// can): the engine takes a slab only for a day between its two dates, so
// both must be dates, the first not after the second.
QString slabValidityRefusal(const QString &dateFrom, const QString &dateTo);

// One TAX_SLAB_ADD row: the 13 columns in the table's order.
struct TaxSlabAddRecord
{
    QString strVchType;
    int intSlab_Code = 0;
    int intAdd_Code = 0;
    int intTax_On = 0;
    double dblL_Range = 0;
    double dblU_Range = 9999999;
    int intNo_of_Unit = 1;
    double dblSale_Percent = 0;
    double dblFLAT_RATE = 0;
    int intUnitOn = 0;
    int intUnitNo = 0;
    qint64 longMin_Tax = 0;
    qint64 longMax_Tax = 0;

    static const QStringList &columns();
    QVariantList values() const;
    // The row to write; without its key (VCH_TYPE, SLAB_CODE, ADD_CODE) for an update.
    ColumnValues row(bool withKey) const;
};

// The settings of a class's parameter row after EFF_UPTO, as the parameters
// screen writes them: the class settings and the 23 "Y"/"N" switches.
struct VchTaxParameters
{
    int oneTimeTaxYr = 0;
    int classType = 1;
    QString vchSeries;
    QString tempVchSeries;
    // ChkCalendarQtr ... Permit, in the order of flagColumns().
    std::array<bool, 23> flags{};

    static const QStringList &flagColumns();
    // The flag of a column by name (false for an unknown name).
    bool flag(const QString &column) const;
    void setFlag(const QString &column, bool on);
};
