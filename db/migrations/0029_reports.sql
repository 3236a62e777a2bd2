-- Reports over the register and the approval queue: registrations by their
-- date (the dynamic query's date range) and decisions by purpose and day
-- (the date-wise report status).
CREATE INDEX IF NOT EXISTS OWNER_REGN_DT ON OWNER (REGN_DT);
CREATE INDEX IF NOT EXISTS VERIFY_DTLS_PUR_ON ON VERIFY_DTLS (PUR_CD, VERIFIED_ON);
