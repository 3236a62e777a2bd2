#pragma once

#include "PdfText.h"
#include "TaxOrders.h"
#include "TestDatabase.h"
#include "common/globals.h"
#include "permits/clsPermit.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/TaxLedgerRecords.h"

#include "platform/report/Output.h"
#include "platform/runtime/Dates.h"
#include "platform/ui/MessageBox.h"

#include <QTemporaryDir>
#include <optional>

// An office whose cashier CASHIER (and OTHER) take money through the
// counters' own writers on 15-Jun-2024, "today" of the tests, so that every
// statement figure is checked against what the writers store: its masters,
// its counters opened, and the writers' helpers.
class StatementOffice : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        capture.emplace(printouts.path());
        exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC) VALUES (7, 'MOTOR CAR')");
        exec("INSERT INTO ACTION (A_CODE, A_DESC) VALUES (1, 'NEW REGISTRATION'), (20, 'HYPOTHECATION'), "
             "(39, 'TRANSFER'), (58, 'Road Tax'), (59, 'Additional Tax')");
        for (const char *vehicle :
             {"KA01A1", "KA03C3", "KA04D1", "KA04D2", "KA04D3", "KA05E5", "KA06F6", "KA07G7"})
            exec("INSERT INTO OWNER (REGN_NO, O_NAME, CHASI_NO, VH_CLASS) VALUES (?, ?, ?, 7)",
                 {QLatin1String(vehicle), QStringLiteral("OWNER ") + QLatin1String(vehicle).right(2),
                  QStringLiteral("CH") + QLatin1String(vehicle).right(2)});
        exec("UPDATE OWNER SET O_NAME = 'ASHA RAO' WHERE REGN_NO = 'KA01A1'");
        exec("INSERT INTO TAX_OWNER (REGN_NO, O_NAME, CHASI_NO, VH_CLASS) VALUES ('KA02B2', 'B KUMAR', "
             "'CH2', 7)");
        exec("INSERT INTO USERS (USER_ID, COMMENTS, CLOSE_CASH, FOLDED_ID) VALUES ('CASHIER', 'Rama', 'N', "
             "'cashier'), ('OTHER', 'Sita', 'Y', 'other')");
        exec("INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SBI', 'STATE BANK OF INDIA')");
        exec("INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, "
             "ISSUE_DT) VALUES ('KA', 1, 'R', 1, 1, 100, 'CASHIER', '2024-03-01'), "
             "('KA', 1, 'S', 1, 1, 100, 'OTHER', '2024-03-01')");
        exec("UPDATE ACTION_HEAD SET A_HEAD = NULL");
        exec("INSERT OR REPLACE INTO ACTION_HEAD (PUR_CD, ACCT_TYPE, A_HEAD) VALUES (1, 'R', 'REG'), "
             "(20, 'R', 'REG'), (39, 'R', 'TRF'), (58, 'T', 'TAX'), (59, 'T', 'ATX'), (0, 'F', 'FIT')");
        exec("INSERT INTO ACTION_HEAD_DESC (HEAD_CODE, HEAD_LAVEL, HEAD_DESC, A_HEAD, SEARCH_CODE) VALUES "
             "(1, 0, 'Registration Fees', NULL, NULL), (2, 1, 'New Registration', 'REG', NULL), "
             "(3, 1, 'Transfer', 'TRF', NULL), (4, 0, 'Road Tax', 'TAX', NULL), "
             "(5, 1, 'Tax Surcharge', NULL, 'T_CESS'), (6, 1, 'Additional Tax', 'ATX', NULL), "
             "(7, 0, 'Fines', NULL, 'R_FINE'), (8, 0, 'Fitness', 'FIT', NULL)");
        // The cashier takes the day's money at counters opened for it.
        TestDatabase::openCounters(
            QStringLiteral("CASHIER"),
            {QStringLiteral("mnuRcptCancel"), QStringLiteral("mnuFee2"), QStringLiteral("mnuTaxCalc")});
        TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuTaxClear")); // its balance orders
    }
    void TearDown() override
    {
        capture.reset();
        gstrUserId.clear();
        DatabaseTest::TearDown();
    }
    void exec(const QString &sql, const QVariantList &params = {}) { database->exec(sql, params); }
    QVariant scalar(const QString &sql, const QVariantList &params = {})
    {
        return database->scalar(sql, params);
    }
    // The last printout's text, its ligatures (the "ffi" of "Office") written out as letters.
    QString lastPdfText() const
    {
        return pdfText(capture->jobs().constLast().pdfPath).normalized(QString::NormalizationForm_KC);
    }

    // A fee receipt: purposes with their fees and fines, in cash or by one
    // instrument ("D" draft, "Q" cheque) of the whole amount.
    struct FeeLine
    {
        int purpose;
        double fee, fine;
    };
    // cash: the part paid in cash beside the instrument.
    QString postFees(const QString &vehicle, const QList<FeeLine> &lines, const QString &instrumentKind = {},
                     const QString &instrumentNo = {}, const QString &day = QStringLiteral("15-Jun-2024"),
                     const QString &cashier = QStringLiteral("CASHIER"), double cash = 0)
    {
        clsRegistrationFees::AccountPosting posting;
        posting.strVehNo = vehicle;
        posting.strRcptDt = day;
        posting.strUserName = cashier;
        double total = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            posting.lines.intFeeCodes[size_t(i)] = lines[i].purpose;
            posting.lines.dblFees[size_t(i)] = lines[i].fee;
            posting.lines.dblFines[size_t(i)] = lines[i].fine;
            total += lines[i].fee + lines[i].fine;
        }
        posting.dblCashAmt = cash;
        if (!instrumentKind.isEmpty())
            posting.strDraftDtls = {QString::number(total - cash), instrumentNo,
                                    QStringLiteral("SBI"),         QStringLiteral("10-Jun-2024"),
                                    QStringLiteral("MG ROAD"),     instrumentKind};
        // Taken at that cashier's counter on that day.
        const TestDatabase::AtCounter counter(cashier, {QStringLiteral("mnuFee2")}, *rt::parseDate(day));
        const QString receipt = clsRegistrationFees().updateAccount(posting);
        EXPECT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
        return receipt;
    }
    // A permit fee of purpose 901 taken at CASHIER's counter: its receipt.
    static QString postPermitFee(const QString &vehicle, double fee, double fine)
    {
        TestDatabase::grant(QStringLiteral("CASHIER"), QStringLiteral("mnuPmtFee"));
        // The permit type and class it is taken for, as the office's masters hold them.
        TestDatabase::holdCodes(QStringLiteral("PMT_MAST"), {101});
        TestDatabase::holdCodes(QStringLiteral("VHCLASS_CD"), {7});
        clsPermit::PmtFeePosting p;
        p.strVehNo = vehicle;
        p.intPmtType = 101;
        p.intPmtValidity = 60;
        p.intVhClass = 7;
        p.strApplName = QStringLiteral("MEERA DAS");
        p.intPur_Cd = {901, 0, 0, 0};
        p.dblFees = {fee, 0, 0, 0};
        p.dblFines = {fine, 0, 0, 0};
        p.dblCashAmt = fee + fine;
        const QString receipt = clsPermit().updatePmtFee(p);
        EXPECT_FALSE(receipt.startsWith(QLatin1String("Error"))) << receipt.toStdString();
        return receipt;
    }
    static tax::CollectionLine taxLine(const QString &vehicle, int purpose, double amount, double fine = 0,
                                       const QString &mode = QStringLiteral("Y"))
    {
        tax::CollectionLine line;
        line.regNo = vehicle;
        line.purCd = purpose;
        line.taxMode = mode;
        line.fromDate = QStringLiteral("01-Apr-2024");
        line.uptoDate = QStringLiteral("31-Mar-2025");
        line.tax = amount;
        line.fine = fine;
        return line;
    }
    static QString instrument(const QString &kind, const QString &number, double amount)
    {
        return tax::formatDraftItem({kind, number, QStringLiteral("10-Jun-2024"), amount,
                                     QStringLiteral("SBI"), QStringLiteral("MAIN")});
    }
    // A tax collection saved as the road-tax counter saves it: its receipts.
    QStringList collect(const QList<tax::CollectionLine> &lines, const QString &kind = QStringLiteral("C"),
                        const QStringList &instruments = {}, const QString &otherOffice = {})
    {
        QStringList texts;
        for (const tax::CollectionLine &line : lines)
            texts << tax::formatCollectionLine(line);
        QString day = QStringLiteral("15-Jun-2024");
        const QString result =
            ClsTaxSlab().UpdateRoadTax(texts, day, QStringLiteral("CASHIER"), kind, instruments, otherOffice);
        EXPECT_FALSE(result.startsWith(QLatin1String("Error"))) << result.toStdString();
        return tax::parseReceiptList(result);
    }

    // A balance of the vehicle's road tax left open by an order, as the
    // clearance writer records it; the collection line that settles it.
    tax::CollectionLine openBalance(const QString &vehicle, const QString &from, const QString &to,
                                    qint64 tax, qint64 fine)
    {
        EXPECT_EQ(ClsTaxSlab().UpdateTaxClear(balanceOrder(vehicle, from, to, tax, fine)),
                  QStringLiteral("success"));
        tax::CollectionLine settled = taxLine(vehicle, 58, double(tax), double(fine), QStringLiteral("B"));
        settled.fromDate = from;
        settled.uptoDate = to;
        return settled;
    }
    // The receipt cancelled by the user (the logged-in user), for the reason.
    void cancel(const QString &receipt, const QString &vehicle,
                const QString &reason = QStringLiteral("Wrong receipt"),
                const QString &user = QStringLiteral("CASHIER"))
    {
        EXPECT_EQ(clsRegistrationFees().cancelReceipt(receipt, vehicle, reason, false, false,
                                                      QStringLiteral("15-Jun-2024"), user),
                  QStringLiteral("success"))
            << receipt.toStdString();
    }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    ui::ScriptedMessages messages;
};

// A cashier's day posted through the counters' own writers. CASHIER's
// receipts, in the order taken:
// - R1: fees of KA01A1 in cash, 500 with a fine of 50 and 300;
// - R2: a fee of 600 by draft 111; R3: a fee of 400 of KA03C3 by cheque 222;
// - R4: a fitness fee of 200 in cash;
// - R5: road tax of 5000 with a surcharge of 250, and additional tax of 100;
// - R6: road tax of 400 with a penalty of 100 of KA02B2, a vehicle only the
//   tax owners know;
// - R7 to R9: road tax of the carriers KA04D1 (1000), KA04D2 (1200) and
//   KA04D3 (800) paid by drafts 333 (2000) and 334 (1100), the excess of 100
//   booked on the last;
// - R10: road tax of 700 of KA05E5 by challan CH55;
// - MYS77: road tax of 900 of KA06F6 paid at another office;
// - R11: the open balance of KA07G7 (600 and a fine of 60) in cash;
// - R12: a fee of 150 in cash and R13: road tax of 300 of KA03C3 by cheque
//   555, both cancelled;
// - R14 the day before: a fee of 999.
// OTHER took fee receipt S1: the transfer fee of KA05E5, 800. Heads: REG (purposes 1 and 20), TRF (39),
// TAX (58, a 'T' purpose), ATX (59, one too, under the road tax), FIT (0).
class StatementTest : public StatementOffice
{
protected:
    void SetUp() override
    {
        StatementOffice::SetUp();
        postTheDay();
    }

    void postTheDay()
    {
        postFees(QStringLiteral("KA01A1"), {{1, 500, 50}, {20, 300, 0}});
        postFees(QStringLiteral("KA01A1"), {{39, 600, 0}}, QStringLiteral("D"), QStringLiteral("111"));
        postFees(QStringLiteral("KA03C3"), {{39, 400, 0}}, QStringLiteral("Q"), QStringLiteral("222"));
        postFees(QStringLiteral("KA01A1"), {{0, 200, 0}});
        tax::CollectionLine surcharged = taxLine(QStringLiteral("KA01A1"), 58, 5000);
        surcharged.surcharge = 250;
        collect({surcharged, taxLine(QStringLiteral("KA01A1"), 59, 100)});
        collect({taxLine(QStringLiteral("KA02B2"), 58, 400, 100)});
        tax::CollectionLine last = taxLine(QStringLiteral("KA04D3"), 58, 800);
        last.excessAmt = 100;
        collect(
            {taxLine(QStringLiteral("KA04D1"), 58, 1000), taxLine(QStringLiteral("KA04D2"), 58, 1200), last},
            QStringLiteral("D"),
            {instrument(QStringLiteral("D"), QStringLiteral("333"), 2000),
             instrument(QStringLiteral("D"), QStringLiteral("334"), 1100)});
        collect({taxLine(QStringLiteral("KA05E5"), 58, 700)}, QStringLiteral("L"),
                {instrument(QStringLiteral("L"), QStringLiteral("CH55"), 700)});
        collect({taxLine(QStringLiteral("KA06F6"), 58, 900)}, QStringLiteral("O"), {},
                tax::formatOtherOfficePayment({QStringLiteral("MYSORE RTO"), QStringLiteral("MYS77"),
                                               QStringLiteral("15-Jun-2024"), 900}));
        collect({openBalance(QStringLiteral("KA07G7"), QStringLiteral("01-Apr-2023"),
                             QStringLiteral("31-Mar-2024"), 600, 60)});
        cancel(postFees(QStringLiteral("KA01A1"), {{1, 150, 0}}), QStringLiteral("KA01A1"));
        cancel(collect({taxLine(QStringLiteral("KA03C3"), 58, 300)}, QStringLiteral("Q"),
                       {instrument(QStringLiteral("Q"), QStringLiteral("555"), 300)})
                   .value(0),
               QStringLiteral("KA03C3"));
        postFees(QStringLiteral("KA01A1"), {{1, 999, 0}}, {}, {}, QStringLiteral("14-Jun-2024"));
        postFees(QStringLiteral("KA05E5"), {{39, 800, 0}}, {}, {}, QStringLiteral("15-Jun-2024"),
                 QStringLiteral("OTHER"));
    }
};
