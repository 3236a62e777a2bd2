-- Who cancelled a fee, fitness-fee or permit-fee line (or skipped a receipt
-- number), beside the day and the reason, as the tax lines' cancellations
-- keep it; and the cancelled lines of a receipt found by its number. Lines
-- cancelled before name no one.
ALTER TABLE ACCOUNT_CANCEL ADD COLUMN CANCEL_CD VARCHAR(20);
ALTER TABLE PMTFEE_CANCEL ADD COLUMN CANCEL_CD VARCHAR(20);
ALTER TABLE FITNESS_FEE_CANCEL ADD COLUMN CANCEL_CD VARCHAR(20);
CREATE INDEX IF NOT EXISTS ACCOUNT_CANCEL_RECP_NO ON ACCOUNT_CANCEL (RECP_NO);
CREATE INDEX IF NOT EXISTS FITNESS_FEE_CANCEL_RECP_NO ON FITNESS_FEE_CANCEL (RECP_NO);
CREATE INDEX IF NOT EXISTS PMTFEE_CANCEL_RECP_NO ON PMTFEE_CANCEL (RECP_NO);
