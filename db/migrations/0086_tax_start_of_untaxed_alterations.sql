-- An earlier release started a vehicle's road tax afresh on every
-- alteration, one that changed nothing the tax is judged by (the colour
-- alone) as well: the vehicle's clearances moved to history, a life-time tax
-- among them, and the steps 0078 and 0085 gave it the alteration's new start,
-- so it read paid only up to the day before the alteration. This lists each
-- such start of an alteration that is still its vehicle's latest conversion
-- or alteration, the vehicle having paid nothing since (the start is its
-- only clearance), with the register row the alteration left
-- (VEH_ALTER_HIST keeps the row before it). The program judges each as an
-- approval judges an alteration now (the class and the criteria its
-- parameters judge the slabs by): where nothing taxed changed, it restores
-- the clearances the alteration moved, removes the start, and names the
-- vehicle in the office's notes (quorvel-initdb --notes). A start restored
-- is gone, so running the step again changes nothing.
CREATE TEMP TABLE IF NOT EXISTS UNTAXED_ALTERATIONS (START_ID INTEGER, REGN_NO VARCHAR(20), DAY DATE,
                                                     RCPT_NO VARCHAR(50), HIST_ID INTEGER);
DELETE FROM temp.UNTAXED_ALTERATIONS;
INSERT INTO temp.UNTAXED_ALTERATIONS (START_ID, REGN_NO, DAY, RCPT_NO, HIST_ID)
SELECT C.rowid, C.REGN_NO, date(A.OP_DT), C.TCR_NO, A.rowid
  FROM TAX_CLEAR C, VEH_ALTER_HIST A
 WHERE C.REMARK LIKE 'Road tax starts afresh: alteration, %' AND C.ISS_DT IS NULL AND C.TAX_OPT IS NULL
   AND C.PUR_CD = 58 AND A.REGN_NO = C.REGN_NO AND A.RCPT_NO = C.TCR_NO AND A.OP_DT IS NOT NULL
   AND EXISTS (SELECT 1 FROM OWNER O WHERE O.REGN_NO = C.REGN_NO)
   AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR T WHERE T.REGN_NO = C.REGN_NO AND T.rowid <> C.rowid)
   AND NOT EXISTS (SELECT 1 FROM VEH_ALTER_HIST L WHERE L.REGN_NO = A.REGN_NO AND L.rowid <> A.rowid
                      AND date(L.OP_DT) >= date(A.OP_DT))
   AND NOT EXISTS (SELECT 1 FROM VEH_CONV V WHERE V.NEW_REGN_NO = A.REGN_NO AND date(V.OP_DT) >= date(A.OP_DT));
