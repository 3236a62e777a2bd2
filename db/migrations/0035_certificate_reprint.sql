-- Certificate reprints an administrator allowed: one row per print record
-- released (the print as it was recorded, who ordered the reprint, when and why).
CREATE TABLE IF NOT EXISTS ZEB_RC_REPRINT (
    REGN_NO VARCHAR(10), DEAL_CD VARCHAR(20), PRN_DATE DATE, RECP_NO VARCHAR(17), PUR_CD INTEGER,
    REPRINT_ORDER_BY VARCHAR(20), REPRINT_ORDER_DT DATE, REMARKS VARCHAR(500)
);
CREATE INDEX IF NOT EXISTS ZEB_RC_REPRINT_REGN_NO ON ZEB_RC_REPRINT (REGN_NO);
