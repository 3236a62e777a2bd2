-- Tax paid at another office stands under that office's receipt, the fees
-- this counter took for recording it under a receipt of its own book: one
-- row links the two, so that the fee receipt is cancelled with the tax it was
-- taken for, and is not cancelled alone. Collections recorded before keep no
-- link.
CREATE TABLE IF NOT EXISTS OTH_OFF_TAX_FEE (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    OFF_RCPT_NO VARCHAR(30) NOT NULL,
    RECP_NO     VARCHAR(17) NOT NULL PRIMARY KEY
);
CREATE INDEX IF NOT EXISTS OTH_OFF_TAX_FEE_OFF ON OTH_OFF_TAX_FEE (OFF_RCPT_NO);
