#pragma once

#include "TestDatabase.h"
#include "register/clsRegistration.h"
#include "register/queue/RegisterSeen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// What the registration screens hand the register's writers, filled as a
// clerk or cashier would, for the tests that take a vehicle through them.

// The codes an owner record below names (its registration type, class,
// maker, fuel and norms), held by the office's masters as the demo office
// holds them: the screen's lists offer only those.
inline void holdOwnerDetailsCodes()
{
    TestDatabase::holdCodes(QStringLiteral("REGN_TYPE"), {"N"});
    TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {52});
    TestDatabase::holdCodes(QStringLiteral("MAKER"), {100});
    TestDatabase::holdCodes(QStringLiteral("FUEL"), {2});
    TestDatabase::holdCodes(QStringLiteral("VEH_NORMS"), {4});
}

// An owner record of vehicle number as the registration screen packs it in
// the given mode: a class-52 car of SUNIL, entered by CLERK on 15-Jun-2024.
inline clsRegistration::OwnerDetails ownerDetails(const QString &number, const QString &mode)
{
    clsRegistration::OwnerDetails d;
    d.strRegnNo = number;
    d.strRegnDt = "15-Jun-2024";
    d.strOwnerDtl = QStringList(65, QString());
    const QList<std::pair<int, QString>> values = {
        {0, "SUNIL"}, {1, "RAVI"},         {2, "MG ROAD"}, {4, "MYSURU"}, {10, "0"},   {11, "1"},
        {12, "N"},    {13, "52"},          {14, "100"},    {16, "4"},     {17, "75"},  {18, "4"},
        {19, "0"},    {20, "1100"},        {21, "1600"},   {22, "2"},     {23, "CH7"}, {27, "5"},
        {28, "2024"}, {29, "13-Jul-2024"}, {30, "0"},      {31, "N"},     {32, "Q"},   {36, "0.5"},
        {38, "0"},    {42, "0"},           {43, "0"},      {44, "0"},     {45, "0"},   {51, "4"},
        {49, "LMV"},  {61, "RA-'MYSURU'"}, {62, "99000"}};
    for (const auto &[i, text] : values)
        d.strOwnerDtl[i] = text;
    d.strRetrofittingDtl = QStringList(10, QString());
    d.strDealCd = "CLERK";
    d.strOpDt = "15-Jun-2024";
    d.strExArmyData = QStringList(3, QString());
    d.strImpVehData = QStringList(5, QString());
    d.strRplData = QStringList(5, QString());
    d.strTmpRgnData = QStringList(12, QString());
    d.strOtherStateData = QStringList(16, QString());
    d.strAxleTyre = QStringList(4, QString());
    d.strAxleWt = QStringList(4, QString());
    d.strComVehOtherData = QStringList(6, QString());
    d.strInsData = QStringList(5, QString());
    d.strFromForm = mode;
    d.strRtoOth = "RA-MYSURU";
    // A correction acts on the register's row as its screen showed it: as it stands now.
    if (mode == QLatin1String("Owner Admin"))
        d.strShownRegister = RegisterSeen::take(number, RegisterSeen::shownColumns());
    return d;
}

// The values of a transfer of a car to ASHA of Mysore as its panel hands
// them: sold on 20-Feb-2024, transferred on 01-Mar-2024, the outgoing owner's
// from 15-Jan-2020, the new owner of the ownership type given.
inline QStringList transferTo(const QString &ownership)
{
    QStringList values(19, QString());
    values[0] = QStringLiteral("ASHA");
    values[2] = QStringLiteral("1 NEW ST");
    values[4] = QStringLiteral("MYSORE");
    values[11] = QStringLiteral("2");
    values[12] = QStringLiteral("01-Mar-2024");
    values[13] = QStringLiteral("20-Feb-2024");
    values[15] = QStringLiteral("SALE");
    values[16] = QStringLiteral("15-Jan-2020");
    values[18] = ownership;
    return values;
}

// The values of a change of address to a street of Bengaluru as its panel
// hands them: new from 01-Jun-2024, the previous address from 01-Jan-2020.
inline QStringList addressChangedTo(const QString &street)
{
    return {street,
            QString(),
            QStringLiteral("BENGALURU"),
            QStringLiteral("560001"),
            QStringLiteral("01-Jun-2024"),
            QStringLiteral("01-Jan-2020"),
            QString(),
            QString()};
}

// The fees of a new private car (class 7, category LMV) at the new-vehicle
// counter, in cash, by the logged-in cashier: its registration fee of 600
// and the service fee of 50, its temporary validity up to validUpto.
inline clsRegistration::NewVehicle newCarFees(const QString &provisional, const QString &chassis,
                                              const QString &owner, const QString &day,
                                              const QString &validUpto, const QString &cashier)
{
    clsRegistration::NewVehicle v;
    v.strVehNo = provisional;
    v.strRcptDt = day;
    v.strChasiNo = chassis;
    v.strRegnType = QStringLiteral("N");
    v.strRegDate = day;
    v.strFitnessValid = validUpto;
    v.strFitCatg = QStringLiteral("LMV");
    v.intVhClass = 7;
    v.strOName = owner;
    v.strHypoCd = QStringLiteral("N");
    v.strUserName = cashier;
    v.intFeeCodes = {19, 99};
    v.dblFees = {600, 50};
    v.dblFine = {0, 0};
    v.strFeeFromDt = {QString(), QString()};
    v.strFeeUptoDt = {QString(), QString()};
    v.strPvtCommercial = QStringLiteral("PV");
    v.strPayMode = QStringLiteral("C");
    return v;
}
