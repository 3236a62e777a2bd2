-- A conversion or an alteration starts its vehicle's road tax afresh on the
-- day of its approval. An approval moved the vehicle's clearances
-- (TAX_CLEAR) to history (TAX_CLEAR_HIST) and left none, so the road tax
-- counter read the vehicle as never cleared and charged the new tax, with a
-- fine, from its registration. An approval now writes a clearance up to the
-- day before it, keyed to its receipt (TCR_NO), dated the day of the approval
-- (OP_DT), with no issue date and no tax option; and it waits while the
-- vehicle's tax is in arrears, so that the new start never settles them.
--
-- A vehicle converted or altered before, with no clearance since, is given
-- that clearance here, from its latest conversion or alteration, where what
-- it had paid reached the day before it: its moved clearances, and its tax
-- lines that no clearance of their receipt stands beside, each read for its
-- term (a life-time payment for life, a one-time payment for the years of
-- the class the vehicle had then), or exemptions covering every day from
-- there. A vehicle whose history shows it in arrears reads paid up to the
-- last day it shows (a clearance of that day), and one that never cleared its
-- road tax stays so, owing from its first tax day as the counter reckons it
-- (a week's grace after its purchase: the office's holidays are not known
-- here; one registered in another state from the day it came into this
-- state; one whose first tax day the register does not tell owes until it
-- is told); the program names each in the office's notes (quorvel-initdb
-- --notes). A vehicle exempted by its tax option owes nothing. A vehicle
-- that has a clearance (its tax paid since, or never moved aside) is left as
-- it is. Running it again changes nothing: the vehicle then has its
-- clearance, and one in arrears that never cleared is found so again and
-- named once more only in a note of its own run.
CREATE TEMP VIEW IF NOT EXISTS TAX_RESTARTS AS
SELECT C.STATE_CD, C.RTO_CD, C.NEW_REGN_NO AS REGN_NO, date(C.OP_DT) AS DAY, C.RCPT_NO, 49 AS PUR_CD,
       'conversion' AS WHAT, C.OLD_VH_CLASS AS OLD_CLASS
  FROM VEH_CONV C WHERE C.OP_DT IS NOT NULL AND C.NEW_REGN_NO IS NOT NULL
UNION ALL
SELECT A.STATE_CD, A.RTO_CD, A.REGN_NO, date(A.OP_DT), A.RCPT_NO, 55, 'alteration', A.VH_CLASS
  FROM VEH_ALTER_HIST A WHERE A.OP_DT IS NOT NULL AND A.REGN_NO IS NOT NULL;
-- The latest conversion or alteration of each vehicle in the register
-- that has no clearance. A vehicle converted or altered before, with no new
-- start written then, is judged on what stood after the earlier one by the
-- step 0087.
CREATE TEMP VIEW IF NOT EXISTS TAX_RESTARTS_TO_START AS
SELECT R.* FROM TAX_RESTARTS R
 WHERE EXISTS (SELECT 1 FROM OWNER O WHERE O.REGN_NO = R.REGN_NO)
   AND NOT EXISTS (SELECT 1 FROM TAX_RESTARTS E WHERE E.REGN_NO = R.REGN_NO AND E.DAY < R.DAY
                      AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR_HIST H WHERE H.REGN_NO = R.REGN_NO
                                         AND H.TCR_NO = E.RCPT_NO AND H.REMARK LIKE 'Road tax starts afresh: %'))
   AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR T WHERE T.REGN_NO = R.REGN_NO)
   AND NOT EXISTS (SELECT 1 FROM TAX_RESTARTS L WHERE L.REGN_NO = R.REGN_NO
                      AND (L.DAY > R.DAY OR (L.DAY = R.DAY AND (L.PUR_CD > R.PUR_CD
                           OR (L.PUR_CD = R.PUR_CD AND COALESCE(L.RCPT_NO, '') > COALESCE(R.RCPT_NO, ''))))));
-- The last day each of them had paid up to (SHOWN), by its moved clearances
-- and its tax lines that no standing clearance backs, each for its term;
-- never cleared, its first tax day (FIRST_TAX_DAY).
CREATE TEMP VIEW IF NOT EXISTS TAX_RESTARTS_READ AS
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
       (SELECT O.TAX_OPT FROM OWNER O WHERE O.REGN_NO = R.REGN_NO) AS OPTION_NOW
  FROM TAX_RESTARTS_TO_START R;
-- The first day owed before the approval (none when what was paid reaches
-- the day before it, or the vehicle owes only from the day of the approval).
CREATE TEMP VIEW IF NOT EXISTS TAX_RESTARTS_OWED AS
SELECT S.*, CASE WHEN COALESCE(S.OPTION_NOW, '') = 'E' THEN NULL
                 WHEN S.SHOWN IS NOT NULL THEN (CASE WHEN S.SHOWN < date(S.DAY, '-1 day')
                                                     THEN date(S.SHOWN, '+1 day') END)
                 WHEN S.FIRST_TAX_DAY < S.DAY THEN S.FIRST_TAX_DAY END AS FIRST_OWED
  FROM TAX_RESTARTS_READ S;
-- In arrears: some day from the first day owed to the day before the
-- approval is exempted by none of the vehicle's exemptions (the first day
-- owed, or the day after an exemption's end).
CREATE TEMP VIEW IF NOT EXISTS TAX_RESTARTS_JUDGED AS
SELECT W.*, CASE WHEN W.FIRST_OWED IS NULL
                 THEN (CASE WHEN W.SHOWN IS NULL AND W.FIRST_TAX_DAY IS NULL AND COALESCE(W.OPTION_NOW, '') <> 'E' THEN 1 ELSE 0 END)
                 WHEN NOT EXISTS (SELECT 1 FROM TAX_EXEM Y WHERE Y.REGN_NO = W.REGN_NO
                                     AND date(Y.EXEM_FR) <= W.FIRST_OWED
                                     AND (COALESCE(Y.EXEM_TO, Y.CLEAR_DT) IS NULL
                                          OR date(COALESCE(Y.EXEM_TO, Y.CLEAR_DT)) >= W.FIRST_OWED)) THEN 1
                 WHEN EXISTS (SELECT 1 FROM TAX_EXEM X WHERE X.REGN_NO = W.REGN_NO
                                 AND COALESCE(X.EXEM_TO, X.CLEAR_DT) IS NOT NULL
                                 AND date(COALESCE(X.EXEM_TO, X.CLEAR_DT), '+1 day') >= W.FIRST_OWED
                                 AND date(COALESCE(X.EXEM_TO, X.CLEAR_DT)) < date(W.DAY, '-1 day')
                                 AND NOT EXISTS (SELECT 1 FROM TAX_EXEM Y WHERE Y.REGN_NO = W.REGN_NO
                                     AND date(Y.EXEM_FR) <= date(COALESCE(X.EXEM_TO, X.CLEAR_DT), '+1 day')
                                     AND (COALESCE(Y.EXEM_TO, Y.CLEAR_DT) IS NULL
                                          OR date(COALESCE(Y.EXEM_TO, Y.CLEAR_DT))
                                             >= date(COALESCE(X.EXEM_TO, X.CLEAR_DT), '+1 day')))) THEN 1
                 ELSE 0 END AS IN_ARREARS
  FROM TAX_RESTARTS_OWED W;
-- What the program names in the office's notes once this script has run.
CREATE TEMP TABLE IF NOT EXISTS TAX_RESTART_NOTES (
    REGN_NO VARCHAR(20), DAY DATE, WHAT VARCHAR(20), RCPT_NO VARCHAR(50), SHOWN DATE, FIRST_OWED DATE,
    DONE VARCHAR(10)
);
DELETE FROM temp.TAX_RESTART_NOTES;
INSERT INTO temp.TAX_RESTART_NOTES (REGN_NO, DAY, WHAT, RCPT_NO, SHOWN, FIRST_OWED, DONE)
SELECT J.REGN_NO, J.DAY, J.WHAT, J.RCPT_NO, J.SHOWN, J.FIRST_OWED, 'read'
  FROM TAX_RESTARTS_JUDGED J WHERE J.IN_ARREARS = 1;
INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, ISS_DT, TAX_OPT, OP_DT, DEAL_CD,
                       PUR_CD, USED, ISS_AUTH, REMARK)
SELECT J.STATE_CD, J.RTO_CD, J.REGN_NO,
       CASE WHEN J.IN_ARREARS = 1 THEN J.SHOWN ELSE date(J.DAY, '-1 day') END,
       CASE WHEN J.IN_ARREARS = 1 THEN J.SHOWN ELSE date(J.DAY, '-1 day') END, J.RCPT_NO, NULL, NULL,
       J.DAY,
       (SELECT MAX(V.VERIFIED_BY) FROM VERIFY_DTLS V
         WHERE V.RCPT_NO = J.RCPT_NO AND V.PUR_CD = J.PUR_CD AND V.VERIFIED_FLAG = 'Y'),
       58, NULL, NULL,
       'Road tax starts afresh: ' || J.WHAT || ', receipt ' || COALESCE(J.RCPT_NO, '') ||
       CASE WHEN J.IN_ARREARS = 1 THEN '; in arrears before it' ELSE '' END
  FROM TAX_RESTARTS_JUDGED J
 WHERE J.IN_ARREARS = 0 OR J.SHOWN IS NOT NULL;
DROP VIEW IF EXISTS temp.TAX_RESTARTS_JUDGED;
DROP VIEW IF EXISTS temp.TAX_RESTARTS_OWED;
DROP VIEW IF EXISTS temp.TAX_RESTARTS_READ;
DROP VIEW IF EXISTS temp.TAX_RESTARTS_TO_START;
DROP VIEW IF EXISTS temp.TAX_RESTARTS;
