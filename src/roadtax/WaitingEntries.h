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

// The one rule of the dues (tax::ledger::DuesRule), which the collection's
// writer asks inside its transaction of every vehicle a look-up priced and
// of every balance it collects. duesNow: the look-up and the assessment run
// again for the vehicle as of `day` (today, or the day another office's
// receipt bears), from the assessment request its lines were priced by (a
// text, formatAssessmentRequest): the period it would start after the
// vehicle's last clearance, with its amounts, the days a rule prices,
// penalty and excess, and the lines it would give. None when the counter
// would not ask that period at all: an open balance now comes first, the
// period no longer starts where the vehicle's tax is cleared to, or the
// request cannot be read. The lines carry the service fee and the criteria
// text given; the register's class and sale amount decide the classes taxed
// on the sale amount.
std::optional<QList<tax::CollectionLine>> duesNow(ClsTaxSlab &engine, const QString &regNo,
                                                  const QString &pricedBy, const QDate &day,
                                                  double serviceFee = 0, const QString &otherCriteria = {});
// The rule's answer: "" when every balance line pays what its open rows are
// due on the day (ClsTaxSlab::freedBalanceDue) and, where a request priced
// the lines, they are duesNow's (the cash and the instruments' excess
// aside); else the refusal naming both figures (tax::ledger::
// repricedRefusal). kept: a vehicle waiting for the instruments.
QString duesRefusal(const QList<tax::CollectionLine> &lines, const QString &pricedBy, const QDate &day,
                    bool kept);

} // namespace roadtax
