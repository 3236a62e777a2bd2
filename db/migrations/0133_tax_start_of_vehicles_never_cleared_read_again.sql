-- The steps 0078, 0085 and 0087 of an earlier release read the first tax day
-- of a vehicle that never cleared its road tax by the rule that came before
-- the day of entry into this state: a vehicle registered in another state was
-- read from its purchase there, and one whose first tax day the register does
-- not tell (no purchase date; registered in another state with no day of
-- entry recorded) was read as owing nothing before its conversion or
-- alteration, so that the start written for it (up to the day before the
-- approval) settled years it never paid. Every judge of the program reads
-- such a vehicle as owing from the day it came into this state, or, where
-- that day or its purchase date is not recorded, as owing until a payment or
-- the register tells where its tax starts.
--
-- Each start row of that shape (its remark "Road tax starts afresh: ...", no
-- issue date, no tax option, one day from the day before its OP_DT, or from
-- the last day an older reading read paid, "in arrears before it") of a
-- vehicle that never cleared its road tax before it (no moved clearance, no
-- tax line that no standing clearance backs; a balance or instalment line
-- pays no period), where the older reading judged it otherwise (registered
-- in another state, its first tax day not told, or a balance line read as
-- paying up to the day before the start), is read again with the rule of
-- the judges: a vehicle in arrears before the approval, or whose first tax
-- day cannot be told, loses the row and reads never cleared. A vehicle
-- exempted by its tax option owes nothing. The program names each vehicle
-- in the office's notes (quorvel-initdb --notes). A row removed is gone, so
-- running the step again changes nothing.
CREATE TEMP VIEW IF NOT EXISTS TAX_UNTOLD_ROWS AS
SELECT C.rowid AS ROW_ID, C.REGN_NO, date(C.OP_DT) AS DAY, C.TCR_NO AS RCPT_NO, date(C.CLEAR_TO) AS SETTLED,
       CASE WHEN instr(C.REMARK, ', receipt') > 25 THEN substr(C.REMARK, 25, instr(C.REMARK, ', receipt') - 25)
            ELSE 'service' END AS WHAT,
       COALESCE((SELECT MAX(V.OLD_VH_CLASS) FROM VEH_CONV V WHERE V.RCPT_NO = C.TCR_NO
                    AND V.NEW_REGN_NO = C.REGN_NO),
                (SELECT MAX(A.VH_CLASS) FROM VEH_ALTER_HIST A WHERE A.RCPT_NO = C.TCR_NO
                    AND A.REGN_NO = C.REGN_NO),
                (SELECT O.VH_CLASS FROM OWNER O WHERE O.REGN_NO = C.REGN_NO)) AS OLD_CLASS
  FROM TAX_CLEAR C
 WHERE C.REMARK LIKE 'Road tax starts afresh: %' AND C.ISS_DT IS NULL AND C.TAX_OPT IS NULL
   AND C.PUR_CD = 58 AND C.OP_DT IS NOT NULL AND date(C.CLEAR_FR) = date(C.CLEAR_TO)
   AND (date(C.CLEAR_TO) = date(C.OP_DT, '-1 day') OR C.REMARK LIKE '%; in arrears before it');
-- The last day each vehicle had paid up to (SHOWN), by its moved clearances
-- and its tax lines that no standing clearance backs, each for its term;
-- never cleared, its first tax day (FIRST_TAX_DAY).
CREATE TEMP VIEW IF NOT EXISTS TAX_UNTOLD_ROWS_READ AS
SELECT R.*,
       (SELECT MAX(CASE WHEN P.MODE = 'L' THEN '9999-12-31'
                        WHEN P.MODE = 'O' AND P.YEARS > 0
                        THEN date(P.FROM_DAY, '+' || P.YEARS || ' years', '-1 day')
                        ELSE date(P.TO_DAY) END)
          FROM (SELECT Q.*, (SELECT MAX(V.ONETIMETAXYR) FROM TAX_SLAB_VCH_PARM V
                              WHERE V.VCH_CLASS = R.OLD_CLASS AND date(V.EFF_FM) <= date(Q.FROM_DAY)
                                AND (V.EFF_UPTO IS NULL OR date(V.EFF_UPTO) >= date(Q.FROM_DAY))) AS YEARS
                  FROM (SELECT H.TAX_OPT AS MODE, H.CLEAR_FR AS FROM_DAY, H.CLEAR_TO AS TO_DAY
                          FROM TAX_CLEAR_HIST H WHERE H.REGN_NO = R.REGN_NO
                        UNION ALL
                        SELECT T.TAX_MODE, T.TAX_FROM, T.TAX_UPTO
                          FROM RD_TAX T WHERE T.R_REG_NO = R.REGN_NO AND T.PUR_CD = 58
                           AND COALESCE(RTRIM(T.TAX_MODE), '') NOT IN ('B', 'I')
                           AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR C WHERE C.REGN_NO = T.R_REG_NO
                                              AND C.TCR_NO = T.RECP_NO)) Q) P) AS SHOWN,
       (SELECT CASE WHEN F.REGN_TYPE = 'T' AND M.TMP_REGN_VALID IS NOT NULL
                    THEN (CASE WHEN date(M.TMP_REGN_VALID) < date(F.REGN_DT) THEN date(M.TMP_REGN_VALID, '+1 day')
                               ELSE date(F.REGN_DT) END)
                    WHEN F.REGN_TYPE = 'O'
                    THEN (CASE WHEN date(E.ENTRY_DT) <= date(sysdate()) THEN date(E.ENTRY_DT) END)
                    WHEN F.PURCHASE_DT IS NOT NULL AND F.REGN_DT IS NOT NULL
                    THEN (CASE WHEN date(F.REGN_DT) <= date(F.PURCHASE_DT, '+7 days') THEN date(F.REGN_DT)
                               ELSE date(F.PURCHASE_DT) END) END
          FROM OWNER F LEFT OUTER JOIN TMP_REGN_DTL M ON M.REGN_NO = F.REGN_NO
               LEFT OUTER JOIN OTHER_STAT_VEH E ON E.NEW_REGN_NO = F.REGN_NO
         WHERE F.REGN_NO = R.REGN_NO) AS FIRST_TAX_DAY,
       COALESCE((SELECT O.TAX_OPT FROM OWNER O WHERE O.REGN_NO = R.REGN_NO),
                (SELECT X.TAX_OPT FROM TAX_OWNER X WHERE X.REGN_NO = R.REGN_NO)) AS OPTION_NOW,
       -- What the older reading judged otherwise: a vehicle registered in
       -- another state, one whose first tax day is not told, one whose
       -- balance or instalment line it read as paying the day before the
       -- start, taken before the approval (one taken since is no such line).
       (SELECT CASE WHEN F.REGN_TYPE = 'O' THEN 1 ELSE 0 END FROM OWNER F WHERE F.REGN_NO = R.REGN_NO)
       + (SELECT COUNT(*) FROM RD_TAX B WHERE B.R_REG_NO = R.REGN_NO AND B.PUR_CD = 58
             AND COALESCE(RTRIM(B.TAX_MODE), '') IN ('B', 'I')
             AND date(B.TAX_FROM) <= R.SETTLED AND date(B.TAX_UPTO) >= R.SETTLED
             AND COALESCE(date(B.RECP_DT), date(B.TAX_FROM)) < R.DAY)
         AS READ_OTHERWISE
  FROM TAX_UNTOLD_ROWS R;
-- The first day it owed before the approval (none when what it had paid
-- reaches the day before it, or it owes only from the day of the approval).
CREATE TEMP VIEW IF NOT EXISTS TAX_UNTOLD_ROWS_OWED AS
SELECT S.*, CASE WHEN COALESCE(S.OPTION_NOW, '') = 'E' THEN NULL
                 WHEN S.SHOWN IS NOT NULL THEN (CASE WHEN S.SHOWN < S.SETTLED THEN date(S.SHOWN, '+1 day') END)
                 WHEN S.FIRST_TAX_DAY < S.DAY THEN S.FIRST_TAX_DAY END AS FIRST_OWED
  FROM TAX_UNTOLD_ROWS_READ S;
-- In arrears: some day from the first day owed to the day before the
-- approval is exempted by none of the vehicle's exemptions (the first day
-- owed, or the day after an exemption's end).
CREATE TEMP VIEW IF NOT EXISTS TAX_UNTOLD_ROWS_IN_ARREARS AS
SELECT W.* FROM TAX_UNTOLD_ROWS_OWED W
 WHERE W.SHOWN IS NULL AND (W.FIRST_TAX_DAY IS NULL OR W.READ_OTHERWISE > 0)
   AND ((W.FIRST_OWED IS NULL AND W.FIRST_TAX_DAY IS NULL AND COALESCE(W.OPTION_NOW, '') <> 'E')
    OR (W.FIRST_OWED IS NOT NULL
   AND (NOT EXISTS (SELECT 1 FROM TAX_EXEM Y WHERE Y.REGN_NO = W.REGN_NO
                       AND date(Y.EXEM_FR) <= W.FIRST_OWED
                       AND (COALESCE(Y.EXEM_TO, Y.CLEAR_DT) IS NULL
                            OR date(COALESCE(Y.EXEM_TO, Y.CLEAR_DT)) >= W.FIRST_OWED))
        OR EXISTS (SELECT 1 FROM TAX_EXEM X WHERE X.REGN_NO = W.REGN_NO
                      AND COALESCE(X.EXEM_TO, X.CLEAR_DT) IS NOT NULL
                      AND date(COALESCE(X.EXEM_TO, X.CLEAR_DT), '+1 day') >= W.FIRST_OWED
                      AND date(COALESCE(X.EXEM_TO, X.CLEAR_DT)) < date(W.DAY, '-1 day')
                      AND NOT EXISTS (SELECT 1 FROM TAX_EXEM Y WHERE Y.REGN_NO = W.REGN_NO
                          AND date(Y.EXEM_FR) <= date(COALESCE(X.EXEM_TO, X.CLEAR_DT), '+1 day')
                          AND (COALESCE(Y.EXEM_TO, Y.CLEAR_DT) IS NULL
                               OR date(COALESCE(Y.EXEM_TO, Y.CLEAR_DT))
                                  >= date(COALESCE(X.EXEM_TO, X.CLEAR_DT), '+1 day')))))));
-- What the program names in the office's notes once this script has run.
CREATE TEMP TABLE IF NOT EXISTS TAX_RESTART_NOTES (
    REGN_NO VARCHAR(20), DAY DATE, WHAT VARCHAR(20), RCPT_NO VARCHAR(50), SHOWN DATE, FIRST_OWED DATE,
    DONE VARCHAR(10)
);
DELETE FROM temp.TAX_RESTART_NOTES;
CREATE TEMP TABLE IF NOT EXISTS TAX_UNTOLD_REMOVED (ROW_ID INTEGER);
DELETE FROM temp.TAX_UNTOLD_REMOVED;
INSERT INTO temp.TAX_UNTOLD_REMOVED (ROW_ID) SELECT A.ROW_ID FROM TAX_UNTOLD_ROWS_IN_ARREARS A;
INSERT INTO temp.TAX_RESTART_NOTES (REGN_NO, DAY, WHAT, RCPT_NO, SHOWN, FIRST_OWED, DONE)
SELECT A.REGN_NO, A.DAY, A.WHAT, A.RCPT_NO, NULL, A.FIRST_OWED, 'removed' FROM TAX_UNTOLD_ROWS_IN_ARREARS A;
DELETE FROM TAX_CLEAR WHERE rowid IN (SELECT M.ROW_ID FROM temp.TAX_UNTOLD_REMOVED M);
DROP TABLE IF EXISTS temp.TAX_UNTOLD_REMOVED;
DROP VIEW IF EXISTS temp.TAX_UNTOLD_ROWS_IN_ARREARS;
DROP VIEW IF EXISTS temp.TAX_UNTOLD_ROWS_OWED;
DROP VIEW IF EXISTS temp.TAX_UNTOLD_ROWS_READ;
DROP VIEW IF EXISTS temp.TAX_UNTOLD_ROWS;
