-- A correction of a vehicle's Tax Mode or Additional Tax Mode at "Change
-- Registration Data" is taken only while nothing is owed: it relies on the
-- payments that left nothing owed. A receipt cancelled (or moved to another
-- vehicle) after it left a head owed that its mode no longer lets the counter
-- ask: a car corrected to "Exempted" kept its exemption with its quarter's
-- money handed back. Each correction of the modes is now kept with its place
-- in the office's order of entry, and a cancellation of a receipt that such
-- a correction, entered after it, relied on is refused naming it.
-- Held where: TAX_OPT_CHANGE.ENTRY_SEQ; index TAX_OPT_CHANGE_REGN_NO
CREATE TABLE IF NOT EXISTS TAX_OPT_CHANGE (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL, OLD_TAX_OPT VARCHAR(1),
    OLD_ATAX_OPT VARCHAR(1), TAX_OPT VARCHAR(1), ATAX_OPT VARCHAR(1), DEAL_CD VARCHAR(20), OP_DT DATE,
    ENTRY_SEQ INTEGER
);
CREATE INDEX IF NOT EXISTS TAX_OPT_CHANGE_REGN_NO ON TAX_OPT_CHANGE (REGN_NO);
-- The corrections an earlier release made, read from the row each kept
-- (OWNER_ADMIN, whose change text names the modes it changed) and the row
-- that followed it (the vehicle's next kept row, or the register now). They
-- carry no place in the order: each came before every numbered entry, told
-- by its day.
INSERT INTO TAX_OPT_CHANGE (STATE_CD, RTO_CD, REGN_NO, OLD_TAX_OPT, OLD_ATAX_OPT, TAX_OPT, ATAX_OPT, DEAL_CD,
                            OP_DT, ENTRY_SEQ)
SELECT a.STATE_CD, a.RTO_CD, a.REGN_NO, a.TAX_OPT, a.ATAX_OPT,
       COALESCE((SELECT n.TAX_OPT FROM OWNER_ADMIN n WHERE n.REGN_NO = a.REGN_NO AND n.rowid > a.rowid
                  ORDER BY n.rowid LIMIT 1), (SELECT o.TAX_OPT FROM OWNER o WHERE o.REGN_NO = a.REGN_NO)),
       COALESCE((SELECT n.ATAX_OPT FROM OWNER_ADMIN n WHERE n.REGN_NO = a.REGN_NO AND n.rowid > a.rowid
                  ORDER BY n.rowid LIMIT 1), (SELECT o.ATAX_OPT FROM OWNER o WHERE o.REGN_NO = a.REGN_NO)),
       a.ADMIN_BY, a.ADMIN_DT, NULL
  FROM OWNER_ADMIN a
 WHERE (a.CHANGED_DATA LIKE '%[Tax_Mode:%' OR a.CHANGED_DATA LIKE '%[Adl_Tax_Mode:%')
   AND NOT EXISTS (SELECT 1 FROM TAX_OPT_CHANGE c WHERE c.REGN_NO = a.REGN_NO AND c.ENTRY_SEQ IS NULL
                      AND c.OP_DT IS a.ADMIN_DT AND c.OLD_TAX_OPT IS a.TAX_OPT
                      AND c.OLD_ATAX_OPT IS a.ATAX_OPT);
