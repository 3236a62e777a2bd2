/*
 * Checks the text records of the tax ledger without a database: each is built from a struct or
 * list, and most are parsed again and compared. Fields are found by position between separators,
 * => in a collection line, >?< in drafts and other offices' payments, * in a cancel status. A
 * field containing its separator would shift those after it, so building such a record throws
 * TaxError.
 */
#include "taxengine/TaxLedgerRecords.h"

#include <gtest/gtest.h>

using namespace tax;

TEST(LedgerRecordsTest, RecordsReadBackWhatWasBuilt)
{
    CollectionLine line;
    line.regNo = "KA01A1";
    line.purCd = 98;
    line.taxMode = "Y";
    line.fromDate = "01-Apr-2024";
    line.adjustment = -40;
    line.tax = 1200;
    line.surcharge = 12.75;
    line.excessSetOff = true;
    line.otherCriteria = ",O=1,P=2";
    const QString text = formatCollectionLine(line);
    // The purpose is padded to three digits and the mode to two characters; parsing gives back 98
    // and Y. The missing end date keeps its empty place.
    EXPECT_TRUE(text.startsWith("KA01A1=>098=> Y=>01-Apr-2024=>=>-40=>1200=>"));
    const CollectionLine back = parseCollectionLine(text);
    EXPECT_EQ(back.purCd, 98);
    EXPECT_EQ(back.taxMode, "Y");
    EXPECT_EQ(back.uptoDate, "");
    EXPECT_EQ(back.adjustment, -40);
    EXPECT_EQ(back.surcharge, 12.75);
    EXPECT_TRUE(back.excessSetOff);
    EXPECT_EQ(back.otherCriteria, ",O=1,P=2");

    const DraftItem item =
        parseDraftItem(formatDraftItem({"Q", "000123", "10-Jun-2024", 1500, "SBI", "MG ROAD"}));
    // The number is text, so its leading zeros survive.
    EXPECT_EQ(item.number, "000123");
    EXPECT_EQ(item.amount, 1500);
    const OtherOfficePayment paid =
        parseOtherOfficePayment(formatOtherOfficePayment({"MYS", "M/1", "01-Jun-2024", 9}));
    EXPECT_EQ(paid.receiptNo, "M/1");

    CancelStatus status;
    status.kind = "M";
    status.receipts = {"R1", "R2"};
    status.drafts = ",12,";
    status.message = "Draft";
    status.outcome = "success";
    EXPECT_EQ(formatCancelStatus(status), "M*'R1', 'R2'*,12,*Draft*success");
    EXPECT_EQ(parseCancelStatus(formatCancelStatus(status)).receipts, status.receipts);
    // Seventeen digits would lose precision as a double, so receipt numbers stay text.
    EXPECT_EQ(parseReceiptList(formatReceiptList({"T1", "12345678901234567"})),
              (QStringList{"T1", "12345678901234567"}));
    EXPECT_EQ(formatReceiptList({}), "");
}

TEST(LedgerRecordsTest, AFieldHoldingItsSeparatorIsRefused)
{
    CollectionLine line;
    line.regNo = "KA=>01";
    line.purCd = 58;
    EXPECT_THROW(formatCollectionLine(line), TaxError);
    EXPECT_THROW(formatDraftItem({"D", "12>?<3", "", 1, "", ""}), TaxError);
    EXPECT_THROW(formatOtherOfficePayment({"A>?<B", "1", "", 1}), TaxError);
    // A quote inside a number would end the quoted text early.
    EXPECT_THROW(formatQuotedReceipts({"R'1"}), TaxError);
}
