#pragma once

#include "PdfText.h"
#include "TestDatabase.h"
#include "common/globals.h"

#include "platform/report/Output.h"
#include "platform/ui/MessageBox.h"

#include <QTemporaryDir>
#include <optional>

// A day of receipts (15-Jun-2024, "today" of the tests) at two counters.
// CASHIER took:
// - fee receipt R1 of KA01A1: 500 + 50 fine, 300 and 200, paid by draft 1 (600);
// - tax receipt T1 of KA01A1: 1000 with a surcharge of 20, paid by cheque 2
//   (700) and draft 3 (320);
// - tax receipt T2 of KA02B2 (a vehicle only the tax owners know): 400 in cash;
// - tax receipt T3 of KA01A1: 100 not in cash, its instrument list empty;
// - fitness fee F1: 200; and cancelled the two lines of receipt R9.
// OTHER took fee receipt R5: 800. Heads: REG (purposes 1 and 20), TRF (39),
// TAX (58, a 'T' purpose), FIT (0).
class StatementTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        gstrStateCd = QStringLiteral("KA");
        gintRtoCd = 1;
        gstrUserId = QStringLiteral("CASHIER");
        capture.emplace(printouts.path());
        exec("INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC) VALUES (7, 'MOTOR CAR')");
        exec("INSERT INTO ACTION (A_CODE, A_DESC) VALUES (1, 'NEW REGISTRATION'), (20, 'HYPOTHECATION'), "
             "(39, 'TRANSFER'), (58, 'Road Tax')");
        exec("INSERT INTO OWNER (REGN_NO, O_NAME, CHASI_NO, VH_CLASS) VALUES ('KA01A1', 'ASHA RAO', 'CH1', "
             "7)");
        exec("INSERT INTO TAX_OWNER (REGN_NO, O_NAME, CHASI_NO, VH_CLASS) VALUES ('KA02B2', 'B KUMAR', "
             "'CH2', 7)");
        exec("INSERT INTO USERS (USER_ID, COMMENTS, CLOSE_CASH) VALUES ('CASHIER', 'Rama', 'N'), "
             "('OTHER', 'Sita', 'Y')");
        exec("INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SBI', 'STATE BANK OF INDIA')");
        exec("INSERT INTO ACCOUNT (A_REG_NO, FEES, FINE, RECP_NO, RECP_DT, PUR_CD, DEAL_CD) VALUES "
             "('KA01A1', 500, 50, 'R1', '2024-06-15', 1, 'CASHIER'), "
             "('KA01A1', 300, 0, 'R1', '2024-06-15', 20, 'CASHIER'), "
             "('KA01A1', 200, 0, 'R1', '2024-06-15', 39, 'CASHIER'), "
             "('KA01A1', 800, 0, 'R5', '2024-06-15', 39, 'OTHER'), "
             "('KA01A1', 999, 0, 'R0', '2024-06-14', 1, 'CASHIER')");
        exec("INSERT INTO REG_DRAFT (VEH_NO, RCPT_NO, PAYMENT_MODE, DRAFT_CD) VALUES ('KA01A1', 'R1', 'D', "
             "',1,')");
        exec("INSERT INTO TAX_DRAFT (DRAFT_CD, FLAG, DRAFT_NUM, DATED, AMOUNT, BANK_CODE, BRANCH_NAME, "
             "RECEIVED_DT, STATUS, DEAL_CD) VALUES "
             "(1, 'D', '111', '2024-06-10', 600, 'SBI', 'MG ROAD', '2024-06-15', 'N', 'CASHIER'), "
             "(2, 'Q', '222', '2024-06-11', 700, 'SBI', 'MG ROAD', '2024-06-15', 'N', 'CASHIER'), "
             "(3, 'D', '333', '2024-06-12', 320, 'SBI', 'MG ROAD', '2024-06-15', 'N', 'CASHIER')");
        exec("INSERT INTO RD_TAX (R_REG_NO, DRAFT_CASH, TAX_AMT, FINE, RECP_NO, RECP_DT, TAX_FROM, TAX_UPTO, "
             "DEAL_CD, PUR_CD, TAX_MODE) VALUES "
             "('KA01A1', 'D', 1000, 0, 'T1', '2024-06-15', '2024-04-01', '2025-03-31', 'CASHIER', 58, 'Y'), "
             "('KA02B2', 'C', 400, 0, 'T2', '2024-06-15', '2024-04-01', '2024-06-30', 'CASHIER', 58, 'Q'), "
             "('KA01A1', 'D', 100, 0, 'T3', '2024-06-15', '2025-04-01', '2025-04-30', 'CASHIER', 58, 'M')");
        exec("INSERT INTO RD_TAXPAID (RECP_NO, PUR_CD, DRAFT_CD, SURCHARGE) VALUES ('T1', 58, ',2,3,', 20), "
             "('T2', 58, NULL, 0), ('T3', 58, '', 0)");
        exec("INSERT INTO FITNESS_FEE (F_REG_NO, CHASI_NO, VH_CLASS, FEES, FINE, RECP_NO, RECP_DT, DEAL_CD, "
             "APPL_NAME) VALUES ('KA01A1', 'CH1', 7, 200, 0, 'F1', '2024-06-15', 'CASHIER', 'ASHA RAO')");
        exec("INSERT INTO ACCOUNT_CANCEL (A_REG_NO, FEES, RECP_NO, RECP_DT, PUR_CD, DEAL_CD) VALUES "
             "('KA01A1', 100, 'R9', '2024-06-15', 1, 'CASHIER'), ('KA01A1', 50, 'R9', '2024-06-15', 20, "
             "'CASHIER')");
        exec("UPDATE ACTION_HEAD SET A_HEAD = NULL");
        exec("INSERT OR REPLACE INTO ACTION_HEAD (PUR_CD, ACCT_TYPE, A_HEAD) VALUES (1, 'R', 'REG'), "
             "(20, 'R', 'REG'), (39, 'R', 'TRF'), (58, 'T', 'TAX'), (0, 'F', 'FIT')");
        exec("INSERT INTO ACTION_HEAD_DESC (HEAD_CODE, HEAD_LAVEL, HEAD_DESC, A_HEAD, SEARCH_CODE) VALUES "
             "(1, 0, 'Registration Fees', NULL, NULL), (2, 1, 'New Registration', 'REG', NULL), "
             "(3, 1, 'Transfer', 'TRF', NULL), (4, 0, 'Road Tax', 'TAX', NULL), "
             "(5, 1, 'Tax Surcharge', NULL, 'T_CESS'), (6, 0, 'Fines', NULL, 'R_FINE'), "
             "(7, 0, 'Fitness', 'FIT', NULL)");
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
    QString lastPdfText() const { return pdfText(capture->jobs().constLast().pdfPath); }

    QTemporaryDir printouts;
    std::optional<report::OutputCapture> capture;
    ui::ScriptedMessages messages;
};
