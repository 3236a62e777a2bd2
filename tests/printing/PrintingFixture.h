#pragma once

#include "PdfText.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "printing/Printouts.h"

#include "platform/report/Output.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <optional>

// An office (state KA, RTO 1) whose printouts land as PDF files in a
// temporary folder, with every message answered by script, and a main
// window whose status bar names the cashier "RAMA" and whose focus timer
// the printouts switch.
class PrintingTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gstrUserId = QStringLiteral("CASHIER");
        capture.emplace(printouts.path());
        Print::setMainWindowHooks(
            {[] { return QStringLiteral("RAMA"); }, [this](bool on) { timerSwitches.append(on); }});
    }
    void TearDown() override
    {
        Print::setMainWindowHooks({});
        capture.reset();
        gstrUserId.clear();
        gblnTaxRcptUnverified = false;
        gstrTaxRcptChasiNo.clear();
        DatabaseTest::TearDown();
    }

    const QList<report::OutputCapture::Job> &jobs() const { return capture->jobs(); }
    const report::Report &lastPrintout() const { return capture->jobs().constLast().report; }
    QString lastPdfText(bool layout = false) const
    {
        return pdfText(capture->jobs().constLast().pdfPath, layout);
    }
    QString caption(const char *control) const { return lastPrintout().caption(QLatin1String(control)); }
    void exec(const QString &sql, const QVariantList &params = {}) { database->exec(sql, params); }
    QVariant scalar(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }
    // The day a receipt of the demo office was taken, as its papers print
    // it: the day the office was made, which need not be the day the test
    // runs (the office is built once per build, perhaps before midnight).
    QString paidOn(const QString &receipt)
    {
        return rt::formatDate(
            scalar(QStringLiteral("SELECT MIN(RECP_DT) FROM ACCOUNT WHERE RECP_NO = ?"), {receipt}).toDate());
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    ui::ScriptedMessages messages;
    QList<bool> timerSwitches;
};
