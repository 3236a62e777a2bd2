-- The step 0086 restores the clearances an earlier release moved to history
-- on an alteration that changed nothing the tax is judged by (its colour
-- alone), and removes the start it gave the vehicle, only where the vehicle
-- has paid nothing since. A vehicle the earlier release then charged again
-- (a car on life-time tax, its colour altered, charged its life-time tax a
-- second time from the day of the alteration) kept the start and its moved
-- clearances, and the notes named nothing. This lists each such start of an
-- alteration that is still its vehicle's latest conversion or alteration, the
-- vehicle having paid since (a clearance beside the start), as 0086 lists
-- those that have not. The program judges each as 0086's are judged; where
-- nothing taxed changed, it restores the moved clearances beside what was
-- paid since and removes the start, and names the vehicle in the office's
-- notes (quorvel-initdb --notes); the step that follows names what the
-- vehicle was charged twice. A start restored is gone, so running the step
-- again changes nothing.
CREATE TEMP TABLE IF NOT EXISTS UNTAXED_ALTERATIONS (START_ID INTEGER, REGN_NO VARCHAR(20), DAY DATE,
                                                     RCPT_NO VARCHAR(50), HIST_ID INTEGER);
DELETE FROM temp.UNTAXED_ALTERATIONS;
INSERT INTO temp.UNTAXED_ALTERATIONS (START_ID, REGN_NO, DAY, RCPT_NO, HIST_ID)
SELECT C.rowid, C.REGN_NO, date(A.OP_DT), C.TCR_NO, A.rowid
  FROM TAX_CLEAR C, VEH_ALTER_HIST A
 WHERE C.REMARK LIKE 'Road tax starts afresh: alteration, %' AND C.ISS_DT IS NULL AND C.TAX_OPT IS NULL
   AND C.PUR_CD = 58 AND A.REGN_NO = C.REGN_NO AND A.RCPT_NO = C.TCR_NO AND A.OP_DT IS NOT NULL
   AND EXISTS (SELECT 1 FROM OWNER O WHERE O.REGN_NO = C.REGN_NO)
   AND EXISTS (SELECT 1 FROM TAX_CLEAR T WHERE T.REGN_NO = C.REGN_NO AND T.rowid <> C.rowid)
   AND NOT EXISTS (SELECT 1 FROM VEH_ALTER_HIST L WHERE L.REGN_NO = A.REGN_NO AND L.rowid <> A.rowid
                      AND date(L.OP_DT) >= date(A.OP_DT))
   AND NOT EXISTS (SELECT 1 FROM VEH_CONV V WHERE V.NEW_REGN_NO = A.REGN_NO AND date(V.OP_DT) >= date(A.OP_DT));
