-- The copies of tax lines in RD_TAX_CANCEL record the order of the step that
-- wrote them (CANCEL_SEQ) and, for a correction, the vehicle it moved the
-- lines to (MOVED_TO): what stood at the end of a day is read from the order
-- of the steps, and a correction's copy is never read as a cancellation,
-- whatever reason was typed. The rows of an earlier release are numbered in
-- the order they were written, and their corrections are told, as that
-- release told them, by the reason the correction wrote
-- ("... (Reg.No Change <vehicle>)"). Running it again changes nothing.
-- Held where: RD_TAX_CANCEL.CANCEL_SEQ INTEGER; RD_TAX_CANCEL.MOVED_TO VARCHAR(20)
ALTER TABLE RD_TAX_CANCEL ADD COLUMN CANCEL_SEQ INTEGER;
ALTER TABLE RD_TAX_CANCEL ADD COLUMN MOVED_TO VARCHAR(20);
UPDATE RD_TAX_CANCEL SET CANCEL_SEQ = rowid WHERE CANCEL_SEQ IS NULL;
UPDATE RD_TAX_CANCEL
   SET MOVED_TO = rtrim(substr(REASON, instr(REASON, ' (Reg.No Change ') + 16), ')')
 WHERE MOVED_TO IS NULL AND REASON LIKE '% (Reg.No Change %)';
