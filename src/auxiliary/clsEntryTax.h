#pragma once

#include <QString>
#include <QStringList>

// The entry tax of a vehicle for a stay from its entry date to an end date:
// RT from a road-tax slab (tax type 58, charged only without an agreement)
// and SRT from an additional-tax slab (59); its record, and whether a
// recorded entry tax covers a date.
class clsEntryTax
{
public:
    // The vehicle and its stay, as the slabs are chosen by them.
    struct Stay
    {
        QString strMA; // the agreement answer: RT is charged only for "NO"
        QString strEntryDate;
        QString strUptoDate;
        int intSeats = 0;
        QString strVehCat;
        QString strVehClass;
        QString strPermitType;
        qint32 intRouteLength = 0;
        int intTrips = 0;
        QString strServiceType;
        // A goods vehicle lighter than its slab's unit is charged one unit:
        // the weight is raised to the unit here, for the caller to see.
        double dblWt = 0;
    };

    // "RT:SRT", as 1500:37.5 or 0:420. A stay that ends before it begins is refused.
    QString GetEntryTax(Stay &stay) const;
    // Records a paid entry tax; False when it fails, when a recorded entry
    // tax of the vehicle already covers part of the stay, or when the
    // logged-in user may not take road tax now (no road-tax collection item,
    // the day not begun, the tax counter or his cash counter closed).
    bool InsertEntryTaxDetails(const QString &strOwner, const QString &strRegnNo, const Stay &stay,
                               const QString &strRT, const QString &strSRT, const QString &strReciptNo) const;
    // "NO", or the covering period as "from:upto".
    QString CheckEntryTaxDetails(const QString &strRegNo, const QString &strDate) const;
    // The least whole number not below the value (halves rounded to even, then raised).
    static qint32 Ceiling(double dblValue);
    // "PDESC:PCODE" of the permit types of a vehicle category, or "NORECORDS" alone.
    QStringList getPermit(const QString &strVhcat) const;
    // A workstation's own connection never replaces the shared one: False, nothing changes.
    bool getCnnFromRegn() const { return false; }

private:
    double calcEntryTaxAmount(int intTaxType, Stay &stay, qint64 days) const;
};
