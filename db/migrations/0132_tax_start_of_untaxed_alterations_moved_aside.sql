-- The steps 0086 and 0105 restore the clearances an earlier release moved to
-- history on an alteration that changed nothing the tax is judged by (its
-- colour alone) only where that alteration is its vehicle's latest. A
-- vehicle altered so twice under that release (a car on life-time tax, its
-- colour altered, charged its life-time tax again, its colour altered once
-- more) had every clearance moved again by the second alteration, the first
-- one's start among them: the steps gave back what the second moved (the
-- second payment) and the first payment stayed in history, so the notes
-- named no double charge. This lists each start of an alteration standing in
-- history, its vehicle not converted since. The program judges each, latest
-- first, once no later start of its vehicle stands; where nothing taxed
-- changed, it restores the clearances the alteration moved and removes its
-- start, then names in the office's notes (quorvel-initdb --notes) each such
-- vehicle and what it was charged twice (the pairs of 0106). A start restored
-- is gone, so running the step again changes nothing.
CREATE TEMP TABLE IF NOT EXISTS UNTAXED_ALTERATIONS_MOVED (START_ID INTEGER, REGN_NO VARCHAR(20), DAY DATE,
                                                           RCPT_NO VARCHAR(50), HIST_ID INTEGER);
DELETE FROM temp.UNTAXED_ALTERATIONS_MOVED;
INSERT INTO temp.UNTAXED_ALTERATIONS_MOVED (START_ID, REGN_NO, DAY, RCPT_NO, HIST_ID)
SELECT C.rowid, C.REGN_NO, date(A.OP_DT), C.TCR_NO, A.rowid
  FROM TAX_CLEAR_HIST C, VEH_ALTER_HIST A
 WHERE C.REMARK LIKE 'Road tax starts afresh: alteration, %' AND C.ISS_DT IS NULL AND C.TAX_OPT IS NULL
   AND C.PUR_CD = 58 AND A.REGN_NO = C.REGN_NO AND A.RCPT_NO = C.TCR_NO AND A.OP_DT IS NOT NULL
   AND EXISTS (SELECT 1 FROM OWNER O WHERE O.REGN_NO = C.REGN_NO)
   AND NOT EXISTS (SELECT 1 FROM VEH_CONV V WHERE V.NEW_REGN_NO = A.REGN_NO AND date(V.OP_DT) >= date(A.OP_DT));
