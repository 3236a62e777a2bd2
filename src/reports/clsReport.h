#pragma once

#include "platform/db/Recordset.h"

#include <QString>

// The report catalogue and the ready-made lists of registered vehicles, for
// report screens to come. Every method only reads.
class clsReport
{
public:
    db::Recordset getReportNames();
    // The selected fields of a report (an empty getNonSelField), else its
    // fields not selected; empty when the catalogue has no such report.
    QString getFields(const QString &strRepName, const QString &getNonSelField);
    db::Recordset getAllReportMap();
    db::Recordset getPrivateVeh();
    db::Recordset getCommercialVeh();
    db::Recordset getGoodsVeh();
    db::Recordset getHypoVeh();
    db::Recordset getTaxExemVeh();
    db::Recordset getImportVeh();
    db::Recordset getOtherStateVeh();
    db::Recordset getExArmyVeh();
    // Vehicles whose fitness, passenger permit or goods permit ended before today.
    db::Recordset getUnfitVeh();
    db::Recordset getExpPSVeh();
    db::Recordset getExpGDVeh();
    db::Recordset getVhClassVeh(int intVhClass);
    // Thefts entered in the period (either end may be empty: an open range).
    // A date text that is no date raises a qv::Error naming it.
    db::Recordset getTheftReport(const QString &strFromDate, const QString &strToDate);

private:
    QString mstrSql;
};

// The catalogue's report names, the rows of a name pattern and the report map.
class clsReports
{
public:
    db::Recordset getRepNames();
    // strRepName is a LIKE pattern ("%" matches several reports), bound as a value.
    db::Recordset getRepDetails(const QString &strRepName);
    db::Recordset getRepMap();

private:
    QString mstrSql;
};
