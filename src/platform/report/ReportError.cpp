/*
 * Carries one text twice: as UTF-8 for what(), as QString for description().
 */
#include "platform/report/ReportError.h"

namespace report {

// The base is built first, so the text is read before it is moved.
ReportError::ReportError(QString description)
    : std::runtime_error(description.toStdString()), m_description(std::move(description))
{
}

} // namespace report
