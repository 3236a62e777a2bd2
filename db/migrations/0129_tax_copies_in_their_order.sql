-- The copies of tax lines in RD_TAX_CANCEL record the order of the step that
-- wrote them (CANCEL_SEQ) and, for a correction, the vehicle it moved the
-- lines to (MOVED_TO): what stood at the end of a day is read from the order
-- of the steps, and a correction's copy is never read as a cancellation,
-- whatever reason was typed. The rows of an earlier release are numbered by
-- the step that wrote them: one cancellation or correction wrote the lines
-- of a receipt (both heads, every period) one after the other, with one day,
-- user and reason, from one vehicle, so each such run of a receipt's rows, in
-- the order they were written, is one step, numbered by its first row; a
-- later step on the receipt starts a run of its own even where it repeats an
-- earlier one's reason (moved there, back and there again). Their
-- corrections are told, as that release told them, by the reason the
-- correction wrote ("... (Reg.No Change <vehicle>)"). The step numbers are
-- read by an index, so that the next step's number is found without reading
-- every copy. Running it again changes nothing.
-- Held where: RD_TAX_CANCEL.CANCEL_SEQ INTEGER; RD_TAX_CANCEL.MOVED_TO VARCHAR(20); index RD_TAX_CANCEL_SEQ
ALTER TABLE RD_TAX_CANCEL ADD COLUMN CANCEL_SEQ INTEGER;
ALTER TABLE RD_TAX_CANCEL ADD COLUMN MOVED_TO VARCHAR(20);
UPDATE RD_TAX_CANCEL
   SET CANCEL_SEQ = RUNS.FIRST_ROW
  FROM (SELECT ROW_ID,
               MAX(CASE WHEN STARTS = 1 THEN ROW_ID END)
                   OVER (PARTITION BY RECP_NO ORDER BY ROW_ID ROWS UNBOUNDED PRECEDING) AS FIRST_ROW
          FROM (SELECT rowid AS ROW_ID, RECP_NO,
                       CASE WHEN LAG(rowid) OVER STEPS IS NULL
                              OR LAG(CANCEL_DT) OVER STEPS IS NOT CANCEL_DT
                              OR LAG(CANCEL_CD) OVER STEPS IS NOT CANCEL_CD
                              OR LAG(REASON) OVER STEPS IS NOT REASON
                              OR LAG(R_REG_NO) OVER STEPS IS NOT R_REG_NO
                            THEN 1 ELSE 0 END AS STARTS
                  FROM RD_TAX_CANCEL
                 WHERE CANCEL_SEQ IS NULL
                WINDOW STEPS AS (PARTITION BY RECP_NO ORDER BY rowid))) AS RUNS
 WHERE RUNS.ROW_ID = RD_TAX_CANCEL.rowid AND RD_TAX_CANCEL.CANCEL_SEQ IS NULL;
UPDATE RD_TAX_CANCEL
   SET MOVED_TO = rtrim(substr(REASON, instr(REASON, ' (Reg.No Change ') + 16), ')')
 WHERE MOVED_TO IS NULL AND REASON LIKE '% (Reg.No Change %)';
CREATE INDEX IF NOT EXISTS RD_TAX_CANCEL_SEQ ON RD_TAX_CANCEL (CANCEL_SEQ);
