#pragma once

#include "taxengine/ClsTaxSlab.h"
#include "TestDatabase.h"
#include "common/globals.h"

#include "platform/runtime/Dates.h"

#include <QDate>

// Rule-base rows for the tax engine's tests, written through the engine's own
// writers where it has them.
namespace taxfixture {

inline QDate d(const char *text)
{
    return *rt::parseDate(QString::fromLatin1(text));
}

// A class parameter row in force from 01-Apr-2000 for fifty years, with the
// given switches on.
inline void classParameters(int vchClass, const QStringList &switchesOn = {},
                            const char *from = "01-Apr-2000", const char *to = "31-Mar-2050")
{
    VchTaxParameters p;
    for (const QString &s : switchesOn)
        p.setFlag(s, true);
    ClsTaxSlab slab;
    const QString answer = slab.InsertParameters(QString::fromLatin1(from), QString::fromLatin1(to), p,
                                                 vchClass, QString::fromLatin1(from), QString());
    if (answer != QLatin1String("success"))
        throw std::runtime_error(answer.toStdString());
}

// A flat-rate slab of purpose 58 for one class, valid over the given dates.
inline TaxSlabRecord flatSlab(int slabCode, int vchClass, const char *mode, double rate,
                              const char *from = "01-Apr-2000", const char *to = "31-Mar-2050")
{
    TaxSlabRecord s;
    s.strVchType = QStringLiteral(" 1");
    s.intSlab_Code = slabCode;
    s.strTax_Mode = QString::fromLatin1(mode);
    s.dblFLAT_RATE = rate;
    s.strTax_on_Vch = QStringLiteral(",%1,").arg(vchClass);
    s.strDateFrom = QString::fromLatin1(from);
    s.strDateTo = QString::fromLatin1(to);
    s.strPvtComm = QStringLiteral("CM");
    return s;
}

// Inserts the slab; the fixtures insert a type's slabs in code order, so the
// code the writer raises is the one the record names.
inline void insertSlab(TaxSlabRecord s)
{
    ClsTaxSlab slab;
    const int wanted = s.intSlab_Code;
    if (slab.InsertTaxSlab(s) != 1 || s.intSlab_Code != wanted)
        throw std::runtime_error("slab not inserted under its code");
}

// A vehicle of the class on slab type " 1", registered on the date.
inline tax::VehicleTaxData vehicle(int vchClass, const QString &regNo = QStringLiteral("KA01A1"))
{
    tax::VehicleTaxData v;
    v.regNo = regNo;
    v.pvtComm = QStringLiteral(" 1");
    v.vchCode = vchClass;
    v.taxType = 58;
    return v;
}

} // namespace taxfixture
