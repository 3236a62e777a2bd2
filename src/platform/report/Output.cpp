/*
 * Sends a filled report to the default printer or into a PDF file. printDirect picks the way: a
 * capture in force comes first, then a PDF when no printer is there, then the printer itself. Both
 * ways set a QPrinter up with setUpPrinter before printOn paints on it. The folder for PDFs and
 * the active capture are variables shared by the whole file, which an OutputCapture swaps in on
 * construction and puts back on destruction.
 */
#include "platform/report/Output.h"

#include "platform/report/PrinterDefaults.h"
#include "platform/report/ReportError.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <future>

namespace report {

namespace {
QString gPrintoutFolder;
OutputCapture *gCapture = nullptr;

std::shared_future<void> &printerDiscovery()
{
    static std::shared_future<void> discovery;
    return discovery;
}

} // namespace

void discoverPrinters()
{
    // A second call finds a valid future and asks nothing. The future has to be kept: one returned
    // by std::async waits in its destructor, so dropping it here would hold up the caller until
    // the print system has answered.
    if (!printerDiscovery().valid())
        printerDiscovery() = std::async(std::launch::async, [] {
                                 static_cast<void>(QPrinterInfo::defaultPrinterName());
                             }).share();
}

void waitForPrinters()
{
    // Without an earlier discoverPrinters() there is no question to wait for, and this returns at
    // once.
    if (printerDiscovery().valid())
        printerDiscovery().wait();
}

void printOn(QPrinter &printer, const Report &report)
{
    report.paint(printer);
    if (printer.printerState() == QPrinter::Error)
        throw ReportError(QStringLiteral("The printer failed while printing %1.").arg(report.title()));
}

void writePdf(const Report &report, const QString &path)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        throw ReportError(QStringLiteral("The folder of %1 cannot be made.").arg(path));
    waitForPrinters();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPrinter(printer, report);
    printOn(printer, report);
    if (!QFileInfo(path).isFile())
        throw ReportError(QStringLiteral("The file %1 could not be written.").arg(path));
}

void setUpPrinter(QPrinter &printer, const Report &report)
{
    const PageSetup &page = report.layout().page;
    printer.setDocName(report.title());
    // Full page puts the origin at the paper's corner instead of that of the printable area, which
    // Report::paint counts on, since the layout's margins are already in its positions.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QSizeF(page.width / 20.0, page.height / 20.0), QPageSize::Point, QString(),
                                  QPageSize::FuzzyOrientationMatch));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // The program's defaults first: a layout designed for one orientation keeps it.
    applyPrinterDefaults(printer);
    // Orientation::Printer matches neither branch, which leaves the orientation as it stands after
    // the defaults.
    if (page.orientation == Orientation::Portrait)
        printer.setPageOrientation(QPageLayout::Portrait);
    else if (page.orientation == Orientation::Landscape)
        printer.setPageOrientation(QPageLayout::Landscape);
}

bool printerAvailable()
{
    if (gCapture)
        return false;
    waitForPrinters();
    return !QPrinterInfo::defaultPrinter().isNull();
}

PrintResult printDirect(const Report &report, const QString &number)
{
    if (gCapture)
        return {true, gCapture->capture(OutputCapture::Kind::Print, report, number)};
    if (!printerAvailable()) {
        const QString path = printoutFileName(report, number);
        writePdf(report, path);
        return {true, path};
    }
    waitForPrinters();
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    if (!printer.isValid())
        throw ReportError(
            QStringLiteral("The default printer %1 cannot be used.").arg(printer.printerName()));
    setUpPrinter(printer, report);
    printOn(printer, report);
    return {};
}

QString printoutFolder()
{
    if (!gPrintoutFolder.isEmpty())
        return gPrintoutFolder;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(QStringLiteral("Quorvel/Printouts"));
}

void setPrintoutFolder(const QString &path)
{
    gPrintoutFolder = path;
}

QString printoutFileName(const Report &report, const QString &number)
{
    // Only letters, digits, blanks and a few signs, so that a receipt number
    // such as "A/12" can never name another folder.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9 ._()-]"));
    QString base = report.title().isEmpty() ? report.name() : report.title();
    if (!number.trimmed().isEmpty())
        base += QLatin1Char(' ') + number.trimmed();
    base.replace(unsafe, QStringLiteral("_"));
    // A leading dot would hide the file on Unix-like systems, so ".x" becomes "Printout.x".
    if (base.isEmpty() || base.startsWith(QLatin1Char('.')))
        base.prepend(QStringLiteral("Printout"));
    const QDir folder(printoutFolder());
    QString name = base + QStringLiteral(".pdf");
    // The name is looked up, not reserved: two calls with no file written between them give the
    // same one.
    for (int copy = 2; folder.exists(name); ++copy)
        name = QStringLiteral("%1 (%2).pdf").arg(base).arg(copy);
    return folder.filePath(name);
}

OutputCapture::OutputCapture(const QString &folder)
    : m_folder(folder), m_previousFolder(gPrintoutFolder), m_previous(gCapture)
{
    // The state before is already saved in the initialiser list, so captures can nest as long as
    // they end in reverse order.
    gCapture = this;
    gPrintoutFolder = folder;
}

OutputCapture::~OutputCapture()
{
    gCapture = m_previous;
    gPrintoutFolder = m_previousFolder;
}

OutputCapture *OutputCapture::active()
{
    return gCapture;
}

QString OutputCapture::capture(Kind kind, const Report &report, const QString &number)
{
    const QString path = printoutFileName(report, number);
    writePdf(report, path);
    // Recorded after the PDF is written, so a job that throws leaves no entry. The report is
    // copied, and later changes through the caller's setters do not reach the record.
    m_jobs.append({kind, path, report});
    return path;
}

} // namespace report
