// clsRegistration: conversion of a vehicle (purpose 49).
#include "common/PurposeCodes.h"
#include "register/clsRegistration.h"

#include "common/EntryOrder.h"
#include "common/Main.h"
#include "common/MasterTables.h"
#include "common/globals.h"
#include "platform/db/ColumnValues.h"
#include "platform/db/DbError.h"
#include "platform/db/RegisterSql.h"
#include "platform/runtime/Numbers.h"
#include "register/postreg/ConversionCriteria.h"
#include "register/postreg/ServiceTexts.h"
#include "register/postreg/ServiceWriter.h"
#include "register/postreg/TaxStartsAfresh.h"
#include "register/vehicle/RegisterGate.h"
#include "register/vehicle/TaxHeads.h"

using RegisterSql::dateValue;

namespace {
} // namespace

QString clsRegistration::UpdateConversion(const QString &strRecpNo, const QString &strRegNo,
                                          const QString &strUsrName, const QString &strOpDt,
                                          int intNewVhClass, const QString &strNewVhCatg,
                                          const QString &strNewFitDt, const QString &strNewTaxMode,
                                          bool blnForVerification, const QString &strVerifyFlag,
                                          const QString &strVerifyComments, bool blnFirstEntry,
                                          const QStringList &strNewCriteria) const
{
    // The register never takes a category the class the vehicle is left with does not list.
    const auto unlisted = [&] {
        return categoryRefusal(classAfter(intNewVhClass, strRegNo), strNewVhCatg,
                               QStringLiteral("Converted Vehicle Category"), true);
    };
    // The particulars follow the four fields; an entry without any keeps the
    // four fields alone, as the entries stored before them.
    const QList<ConversionCriteria::Criterion> &criteria = ConversionCriteria::all();
    QStringList entered;
    for (qsizetype i = 0; i < criteria.size(); ++i)
        entered << strNewCriteria.value(i).trimmed();
    QStringList values{ServiceTexts::classField(intNewVhClass), strNewVhCatg, strNewFitDt, strNewTaxMode};
    values << entered;
    while (values.size() > ServiceTexts::kConversionFields && values.last().isEmpty())
        values.removeLast();
    const auto untaxable = [&] {
        for (const QString &value : entered)
            if (!value.isEmpty() && rt::val(value) <= 0)
                return QStringLiteral(
                    "Error: A particular of the converted vehicle must be a number above 0.");
        return ConversionCriteria::missingRefusal(classAfter(intNewVhClass, strRegNo), strRegNo, entered);
    };
    // The validity the conversion leaves the vehicle (the date entered, or
    // where none, the register's) is the one rule's for the class it is
    // converted into, on the day: a car's registration from its registration
    // date, a transport vehicle's its fitness, and a car made a transport
    // vehicle the date the inspection of its conversion gave (entered; a
    // test passed that day gives it at the latest).
    const auto invalid = [&] {
        const Validity rule =
            conversionValidity(strRegNo, classAfter(intNewVhClass, strRegNo), Main::serverDate());
        QDate left = dateValue(strNewFitDt).toDate();
        if (!left.isValid() && rule.day.isValid())
            left = gCnn.query(QStringLiteral("SELECT FIT_DT FROM OWNER WHERE REGN_NO = ?"), {strRegNo})
                       .field(0)
                       .toDate();
        return rule.refusal(strRegNo, left,
                            QStringLiteral("the conversion panel proposes it as New Fitness Validity Date"));
    };
    // The Tax Mode it leaves the vehicle in (conversionModeAfter).
    const auto modeAfter = [&] {
        return conversionModeAfter(strRegNo, intNewVhClass, strNewVhCatg, entered, strNewTaxMode,
                                   Main::serverDate());
    };
    if (!blnForVerification) {
        if (const QString refusal = unlisted(); !refusal.isEmpty())
            return refusal;
        try {
            if (const QString refusal = untaxable(); !refusal.isEmpty())
                return refusal;
            if (const QString refusal = invalid(); !refusal.isEmpty())
                return refusal;
            if (const QString refusal = modeAfter().refusal; !refusal.isEmpty())
                return refusal;
        } catch (const db::DbError &error) {
            return error.description();
        }
        return ServiceWriter::enter(strRecpNo, strRegNo, kConversion, values, strUsrName, strOpDt,
                                    blnFirstEntry);
    }

    // What the approval tells the officer besides (a clearance it moved that
    // was given after he opened the case).
    QString notice;
    const QString answer = ServiceWriter::decide(
        strRecpNo, strRegNo, kConversion, values, strVerifyFlag, strVerifyComments, strUsrName, strOpDt,
        [&](const QString &clerk) -> QString {
            if (const QString refusal = unlisted(); !refusal.isEmpty())
                return refusal;
            if (const QString refusal = untaxable(); !refusal.isEmpty())
                return refusal;
            if (const QString refusal = invalid(); !refusal.isEmpty())
                return refusal;
            const TaxStartsAfresh::ModeAfter mode = modeAfter();
            if (!mode.refusal.isEmpty())
                return mode.refusal;
            // The tax of the new class starts afresh, on the day of the approval.
            if (const QString arrears = RegisterGate::startService(strRegNo, strRecpNo, Main::serverDate(),
                                                                   QStringLiteral("conversion"), kConversion,
                                                                   &notice, {TaxHeads::kRoadTax});
                !arrears.isEmpty())
                return arrears;
            if (gCnn.execute(
                    QStringLiteral(
                        "INSERT INTO VEH_CONV (STATE_CD, RTO_CD, OLD_REGN_NO, NEW_REGN_NO, "
                        "OLD_REGN_TYPE, OLD_VH_CLASS, OLD_VCH_CATG, OLD_FIT_DT, DEAL_CD, "
                        "OP_DT, RCPT_NO, OLD_TAX_OPT, ENTRY_SEQ, OLD_ATAX_OPT) SELECT STATE_CD, RTO_CD, "
                        "REGN_NO, ?, REGN_TYPE, VH_CLASS, VCH_CATG, FIT_DT, ?, ?, ?, TAX_OPT, ?, ATAX_OPT "
                        "FROM OWNER "
                        "WHERE REGN_NO = ?"),
                    {strRegNo, clerk, dateValue(strOpDt), strRecpNo, EntryOrder::next(), strRegNo}) < 1)
                return ServiceWriter::notRegistered(strRegNo);
            // A value the conversion left empty (no class, no date) keeps the register's.
            const QVariant fitDate = dateValue(strNewFitDt);
            ColumnValues converted;
            converted
                .addEntered(QStringLiteral("VH_CLASS"), intNewVhClass > 0 ? values[0] : QString(),
                            intNewVhClass)
                .addEntered(QStringLiteral("VCH_CATG"), strNewVhCatg)
                .addEntered(QStringLiteral("FIT_DT"), fitDate.isNull() ? QString() : strNewFitDt, fitDate);
            // Its commercial mark follows the class it is converted to.
            if (intNewVhClass > 0)
                converted.add(QStringLiteral("PVT_COM"), ConversionCriteria::classMark(intNewVhClass));
            for (qsizetype i = 0; i < criteria.size(); ++i)
                converted.addEntered(QLatin1String(criteria[i].column), entered[i], entered[i]);
            RegisterGate::writeService(strRegNo, converted, mode.mode, MasterTables::requireRowCodes);
            return {};
        });
    return TaxStartsAfresh::withNotice(answer, notice);
}

TaxStartsAfresh::ModeAfter clsRegistration::conversionModeAfter(const QString &strRegNo, int intNewVhClass,
                                                                const QString &strNewVhCatg,
                                                                const QStringList &strNewCriteria,
                                                                const QString &strNewTaxMode,
                                                                const QDate &day)
{
    QStringList columns;
    QVariantList changed;
    if (intNewVhClass > 0) {
        columns << QStringLiteral("VH_CLASS") << QStringLiteral("PVT_COM");
        changed << intNewVhClass << ConversionCriteria::classMark(intNewVhClass);
    }
    if (!strNewVhCatg.trimmed().isEmpty()) {
        columns << QStringLiteral("VCH_CATG");
        changed << strNewVhCatg;
    }
    const QList<ConversionCriteria::Criterion> &criteria = ConversionCriteria::all();
    for (qsizetype i = 0; i < criteria.size(); ++i)
        if (const QString value = strNewCriteria.value(i).trimmed(); !value.isEmpty()) {
            columns << QLatin1String(criteria[i].column);
            changed << value;
        }
    return TaxStartsAfresh::modeAfter(strRegNo, columns, changed, day, strNewTaxMode,
                                      QStringLiteral("conversion"));
}

db::Recordset clsRegistration::getPrevConvDet(const QString &strOldRegnNo, const QString &strRcptNo) const
{
    if (!strRcptNo.isEmpty())
        return Main::openRecordset(QStringLiteral("SELECT * FROM VEH_CONV WHERE RCPT_NO = ?"), {strRcptNo});
    return Main::openRecordset(QStringLiteral("SELECT * FROM VEH_CONV WHERE OLD_REGN_NO = ?"),
                               {strOldRegnNo});
}
