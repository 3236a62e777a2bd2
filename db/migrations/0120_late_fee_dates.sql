-- The day a fee line's late fee was worked from: a transfer's sale (or
-- succession, or auction) date and a change of address's date of entry into
-- the state, as the counter priced them, by receipt and purpose. A line that
-- pays only the rest of the late fee of a transfer still waiting for its
-- entry names that transfer's receipt (OF_RCPT_NO). The entry compares the
-- sale date it stores with the dates priced. Lines taken before this step
-- hold no date: their transfers are judged by the late fee they paid.
-- Running it again changes nothing.
CREATE TABLE IF NOT EXISTS ACCOUNT_LATE_FEE (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    RECP_NO     VARCHAR(17) NOT NULL,
    PUR_CD      INTEGER NOT NULL,
    LATE_FROM   DATE NOT NULL,
    OF_RCPT_NO  VARCHAR(17),
    PRIMARY KEY (RECP_NO, PUR_CD)
);
CREATE INDEX IF NOT EXISTS ACCOUNT_LATE_FEE_OF ON ACCOUNT_LATE_FEE (OF_RCPT_NO);
