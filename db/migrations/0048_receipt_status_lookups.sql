-- The receipt status finds who entered an alteration by its receipt, and
-- looks a receipt paid without a registration draft row up as a challan
-- number: both by index, not by reading the table through.
CREATE INDEX IF NOT EXISTS VEH_ALTER_HIST_RCPT ON VEH_ALTER_HIST (RCPT_NO);
CREATE INDEX IF NOT EXISTS TAX_DRAFT_DRAFT_NUM ON TAX_DRAFT (DRAFT_NUM);
