#pragma once

#include "roadtax/RoadTaxAssessment.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class ClsTaxSlab;

// The vehicles that wait in a cashier's buffer for the next vehicle paid by
// the same instruments. An entry keeps its collection lines and what the
// vehicle was assessed with, so that the final save can tell whether the
// vehicle's dues are still what it waits with.
namespace roadtax {

// What the assessment was asked, kept with a waiting entry (RD_TAX_TMP.
// ASSESS_STRING) as one JSON object; the empty text for a balance, which
// needs none. parseAssessmentRequest answers nothing for a text it cannot
// read.
QString formatAssessmentRequest(const AssessmentRequest &request);
std::optional<AssessmentRequest> parseAssessmentRequest(const QString &text);

// The look-up and the assessment run again for the waiting vehicle as of
// today: the open balance it would collect, or the period it would start
// after the vehicle's last clearance, with its amounts, penalty and excess.
// True when the lines it would give are the lines the vehicle waits with (the
// cash and excess parts aside). saleAmount and vhClass are the register's,
// for the classes that pay on the sale amount.
bool duesUnchanged(ClsTaxSlab &engine, const QList<tax::CollectionLine> &waiting, const QString &assessment,
                   const QDate &today, int vhClass, qint64 saleAmount);

} // namespace roadtax
