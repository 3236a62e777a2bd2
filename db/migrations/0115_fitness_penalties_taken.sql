-- A late fitness test's penalty that its approval asked and recorded not
-- paid is taken at the fee counter under the vehicle's test: a line of the
-- fitness fee (FITNESS_FEE) with no fee and the penalty as its fine, which no
-- test uses. Each such receipt names here the test, by its fee receipt,
-- whose penalty it paid; what the vehicle paid on a test is read from these
-- rows, and only a receipt here makes a penalty paid.
CREATE TABLE IF NOT EXISTS FITNESS_PENALTY (
    RECP_NO      VARCHAR(17) NOT NULL,
    TEST_RCPT_NO VARCHAR(17) NOT NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS FITNESS_PENALTY_RECP ON FITNESS_PENALTY (RECP_NO);
CREATE INDEX IF NOT EXISTS FITNESS_PENALTY_TEST ON FITNESS_PENALTY (TEST_RCPT_NO);
