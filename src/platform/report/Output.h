#pragma once

#include "platform/report/Report.h"

#include <QList>
#include <QString>

class QPrinter;

// Where a filled report goes: straight to the default printer, into a PDF
// file, or onto a printer a preview dialog hands over. Every job is set up
// the same way (setUpPrinter): the layout's page and orientation, with the
// program's printer defaults applied. Failures throw ReportError; showing
// them is the caller's part.
namespace report {

struct PrintResult
{
    // True when the workstation has no printer and the printout was written
    // as the PDF at pdfPath instead.
    bool savedAsPdf = false;
    QString pdfPath;
};

// Prints at once on the workstation's default printer, without a dialog.
// Without a printer the printout becomes a PDF in printoutFolder(), named by
// the report's title and the number given ("Fee Receipt R0012.pdf").
PrintResult printDirect(const Report &report, const QString &number = {});
// Writes the printout as a PDF file, replacing one of that name.
void writePdf(const Report &report, const QString &path);
// Sets a printer up for a report's job: page size, orientation and document
// name of its layout, the program's printer defaults applied, no margins of
// the printer's own (layouts place everything from the paper's edge).
void setUpPrinter(QPrinter &printer, const Report &report);
// Paints a report on a printer set up for it (what a preview dialog's paint
// request calls).
void printOn(QPrinter &printer, const Report &report);

// Whether the workstation has a printer to print on.
bool printerAvailable();
// The first question to the print system for the workstation's printers
// (which any printer, a preview's too, asks) can take seconds where the
// print service is slow to answer: the program asks it once, in the
// background, as it starts, so that its first printout finds the answer
// waiting. Every use of a printer waits until that question is over.
void discoverPrinters();
void waitForPrinters();
// Where printouts go as PDF files: "Quorvel/Printouts" in the user's documents folder.
QString printoutFolder();
void setPrintoutFolder(const QString &path);
// A file name in printoutFolder() not yet taken, from the report's title and
// a number: "Fee Receipt R0012.pdf", then "Fee Receipt R0012 (2).pdf".
QString printoutFileName(const Report &report, const QString &number);

// Test support, in the manner of ui::ScriptedMessages: while an OutputCapture
// lives, the workstation counts as having no printer, so every direct print
// becomes a PDF in the capture's folder; previews (see the screens' report
// helper) write their PDF there too instead of opening a dialog. Each job is
// recorded with the report as it was filled.
class OutputCapture
{
public:
    enum class Kind { Print, Preview, Pdf };
    struct Job
    {
        Kind kind;
        QString pdfPath;
        Report report;
    };

    explicit OutputCapture(const QString &folder);
    ~OutputCapture();
    OutputCapture(const OutputCapture &) = delete;
    OutputCapture &operator=(const OutputCapture &) = delete;

    // The capture in force, or null.
    static OutputCapture *active();
    // Writes the report's PDF into the folder and records the job; answers the path.
    QString capture(Kind kind, const Report &report, const QString &number);

    const QList<Job> &jobs() const { return m_jobs; }
    const QString &folder() const { return m_folder; }

private:
    QString m_folder;
    QString m_previousFolder;
    QList<Job> m_jobs;
    OutputCapture *m_previous = nullptr;
};

} // namespace report
