-- Another office's receipt number is compared by its groups of letters and
-- of digits, in order: it is split at every blank or sign and wherever
-- letters and digits meet, its letters compared without their case and its
-- digits by their value. "MYS/055", "MYS 55" and "mys55" are one receipt;
-- "MYS/1/23" and "MYS/12/3" two (the earlier folding dropped every sign and
-- kept leading zeros, joining the second pair and parting the first).
--
-- No built-in function of the database splits a number so, and anything the
-- office file's own SQL depends on is built of those alone: the folded
-- number is a column the program writes with every row (OFF_RCPT_FOLDED,
-- "MYS 55"), indexed plainly, as a user's key is. The cancelled payments'
-- table keeps OTH_OFF_PAYMENT's columns in order (a cancellation copies the
-- whole row), so it is built anew with the column after FLAG.
--
-- After this script the upgrade writes the folded number of every row and
-- names in the office's notes the payments that the rule makes one receipt
-- of one office (recorded before as two numbers), which no row can tell
-- apart: the office checks each against that office's receipt.
-- Held where: OTH_OFF_PAYMENT.OFF_RCPT_FOLDED; OTH_OFF_PAYMENT_CANCEL.OFF_RCPT_FOLDED; index OTH_OFF_PAYMENT_FOLDED; index OTH_OFF_PAYMENT_CANCEL_FOLDED
ALTER TABLE OTH_OFF_PAYMENT ADD COLUMN OFF_RCPT_FOLDED VARCHAR(60);
DROP INDEX IF EXISTS OTH_OFF_PAYMENT_AS_MEANT;
CREATE INDEX IF NOT EXISTS OTH_OFF_PAYMENT_FOLDED ON OTH_OFF_PAYMENT (OFF_RCPT_FOLDED, PUR_CD);

CREATE TABLE OTH_OFF_PAYMENT_CANCEL_0125 (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    VEH_NO        VARCHAR(17),
    RECP_NO       VARCHAR(17),
    OFF_NAME      VARCHAR(100),
    OFF_RCPT_NO   VARCHAR(30) NOT NULL,
    OFF_RCPT_DT   DATE,
    OFF_RCPT_AMT  DECIMAL(14,2),
    OFF_RCPT_FINE DECIMAL(14,2),
    PUR_CD        INTEGER NOT NULL,
    DEAL_CD       VARCHAR(20),
    OP_DT         DATE,
    FLAG          INTEGER,
    OFF_RCPT_FOLDED VARCHAR(60),
    REASON        VARCHAR(200),
    CANCEL_DT     DATE,
    CANCEL_CD     VARCHAR(20)
);
INSERT INTO OTH_OFF_PAYMENT_CANCEL_0125 (STATE_CD, RTO_CD, VEH_NO, RECP_NO, OFF_NAME, OFF_RCPT_NO,
                                           OFF_RCPT_DT, OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, DEAL_CD, OP_DT,
                                           FLAG, REASON, CANCEL_DT, CANCEL_CD)
SELECT STATE_CD, RTO_CD, VEH_NO, RECP_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_DT, OFF_RCPT_AMT, OFF_RCPT_FINE,
       PUR_CD, DEAL_CD, OP_DT, FLAG, REASON, CANCEL_DT, CANCEL_CD
  FROM OTH_OFF_PAYMENT_CANCEL;
DROP TABLE OTH_OFF_PAYMENT_CANCEL;
ALTER TABLE OTH_OFF_PAYMENT_CANCEL_0125 RENAME TO OTH_OFF_PAYMENT_CANCEL;
CREATE INDEX OTH_OFF_PAYMENT_CANCEL_RECP ON OTH_OFF_PAYMENT_CANCEL (RECP_NO);
CREATE INDEX OTH_OFF_PAYMENT_CANCEL_FOLDED ON OTH_OFF_PAYMENT_CANCEL (OFF_RCPT_FOLDED, PUR_CD);
