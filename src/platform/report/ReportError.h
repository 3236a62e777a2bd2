#pragma once

#include <QString>
#include <stdexcept>

namespace report {

// A printout that cannot be made: a layout that cannot be read, a control or
// field that a printout names but the layout lacks, a printer or file that
// refuses the job. The description is what the operator is shown.
class ReportError : public std::runtime_error
{
public:
    explicit ReportError(QString description);

    const QString &description() const { return m_description; }

private:
    QString m_description;
};

} // namespace report
