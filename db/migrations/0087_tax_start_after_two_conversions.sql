-- A vehicle converted (or altered) twice by an earlier release, the earlier
-- time with no new start written (that release wrote none), is judged at its
-- latest conversion on what stood after the earlier one only: the earlier
-- conversion ended every payment made before it. Its start is read from
-- what the vehicle had paid before it (up to the day before it, or the last
-- day paid when that came first); the latest conversion then judges the
-- moved clearances and the tax lines no standing clearance backs that were
-- paid on or after the earlier one's day and start after its start, each for
-- its term under the class the vehicle had then, or its exemptions covering
-- every day from there. The step 0078 read every payment up to the latest
-- conversion, so a payment the earlier conversion had ended (a life-time tax,
-- a year paid ahead) settled the years between.
--
-- Such a vehicle whose tax since the earlier conversion was not paid up to
-- the day before the latest reads paid up to the last day it was (the start
-- of the earlier conversion where nothing was paid since), and the office's
-- notes name it (quorvel-initdb --notes). Only a vehicle with no clearance,
-- or whose one clearance is the new start of its latest conversion written
-- by the upgrade, is read; one that paid since is left as it is. A start
-- that already reads so is left alone: running the step again changes
-- nothing.
CREATE TEMP VIEW IF NOT EXISTS TWICE_RESTARTS AS
SELECT C.STATE_CD, C.RTO_CD, C.NEW_REGN_NO AS REGN_NO, date(C.OP_DT) AS DAY, C.RCPT_NO, 49 AS PUR_CD,
       'conversion' AS WHAT, C.OLD_VH_CLASS AS OLD_CLASS
  FROM VEH_CONV C WHERE C.OP_DT IS NOT NULL AND C.NEW_REGN_NO IS NOT NULL
UNION ALL
SELECT A.STATE_CD, A.RTO_CD, A.REGN_NO, date(A.OP_DT), A.RCPT_NO, 55, 'alteration', A.VH_CLASS
  FROM VEH_ALTER_HIST A WHERE A.OP_DT IS NOT NULL AND A.REGN_NO IS NOT NULL;
-- Each restart with the one before it (EARLIER_*), of vehicles in the register.
CREATE TEMP VIEW IF NOT EXISTS TWICE_RESTARTS_PAIRED AS
SELECT R.*, P.DAY AS EARLIER_DAY, P.RCPT_NO AS EARLIER_RCPT, P.OLD_CLASS AS EARLIER_CLASS
  FROM TWICE_RESTARTS R, TWICE_RESTARTS P
 WHERE P.REGN_NO = R.REGN_NO AND P.DAY < R.DAY
   AND EXISTS (SELECT 1 FROM OWNER O WHERE O.REGN_NO = R.REGN_NO)
   AND NOT EXISTS (SELECT 1 FROM TWICE_RESTARTS L WHERE L.REGN_NO = R.REGN_NO
                      AND (L.DAY > R.DAY OR (L.DAY = R.DAY AND (L.PUR_CD > R.PUR_CD
                           OR (L.PUR_CD = R.PUR_CD AND COALESCE(L.RCPT_NO, '') > COALESCE(R.RCPT_NO, ''))))))
   AND NOT EXISTS (SELECT 1 FROM TWICE_RESTARTS Q WHERE Q.REGN_NO = R.REGN_NO AND Q.DAY < R.DAY
                      AND (Q.DAY > P.DAY OR (Q.DAY = P.DAY AND (Q.PUR_CD > P.PUR_CD
                           OR (Q.PUR_CD = P.PUR_CD AND COALESCE(Q.RCPT_NO, '') > COALESCE(P.RCPT_NO, ''))))))
   -- The earlier one wrote no start (an earlier release's).
   AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR_HIST H WHERE H.REGN_NO = R.REGN_NO AND H.TCR_NO = P.RCPT_NO
                      AND H.REMARK LIKE 'Road tax starts afresh: %')
   -- No clearance but the latest one's start written by the upgrade.
   AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR T WHERE T.REGN_NO = R.REGN_NO
                      AND NOT (T.TCR_NO = R.RCPT_NO AND T.ISS_DT IS NULL AND T.TAX_OPT IS NULL
                               AND T.REMARK LIKE 'Road tax starts afresh: %'));
-- What the vehicle paid, each payment with its term's last day under a class.
CREATE TEMP VIEW IF NOT EXISTS TWICE_RESTARTS_PAID AS
SELECT H.REGN_NO, H.TAX_OPT AS MODE, date(H.CLEAR_FR) AS FROM_DAY, date(H.CLEAR_TO) AS TO_DAY,
       date(COALESCE(H.ISS_DT, H.OP_DT, H.CLEAR_FR)) AS PAID_ON
  FROM TAX_CLEAR_HIST H WHERE H.PUR_CD = 58 AND COALESCE(H.REMARK, '') NOT LIKE 'Road tax starts afresh: %'
UNION ALL
SELECT T.R_REG_NO, T.TAX_MODE, date(T.TAX_FROM), date(T.TAX_UPTO), date(COALESCE(T.RECP_DT, T.TAX_FROM))
  FROM RD_TAX T WHERE T.PUR_CD = 58 AND COALESCE(RTRIM(T.TAX_MODE), '') NOT IN ('B', 'I')
   AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR C WHERE C.REGN_NO = T.R_REG_NO AND C.TCR_NO = T.RECP_NO);
-- The earlier conversion's start (EARLIER_START): the day before it, or the
-- last day paid before it when that came first; none when nothing was paid.
CREATE TEMP VIEW IF NOT EXISTS TWICE_RESTARTS_EARLIER AS
SELECT R.*,
       (SELECT MIN(date(R.EARLIER_DAY, '-1 day'), MAX(CASE WHEN P.MODE = 'L' THEN '9999-12-31'
                        WHEN P.MODE = 'O' AND P.YEARS > 0
                        THEN date(P.FROM_DAY, '+' || P.YEARS || ' years', '-1 day')
                        ELSE P.TO_DAY END))
          FROM (SELECT Q.*, (SELECT MAX(V.ONETIMETAXYR) FROM TAX_SLAB_VCH_PARM V
                              WHERE V.VCH_CLASS = R.EARLIER_CLASS AND date(V.EFF_FM) <= Q.FROM_DAY
                                AND (V.EFF_UPTO IS NULL OR date(V.EFF_UPTO) >= Q.FROM_DAY)) AS YEARS
                  FROM TWICE_RESTARTS_PAID Q WHERE Q.REGN_NO = R.REGN_NO AND Q.FROM_DAY < R.EARLIER_DAY) P
        HAVING COUNT(*) > 0) AS EARLIER_START
  FROM TWICE_RESTARTS_PAIRED R;
-- The last day paid at the latest conversion (SHOWN): what was paid since
-- the earlier one, else the earlier one's start.
CREATE TEMP VIEW IF NOT EXISTS TWICE_RESTARTS_READ AS
SELECT R.*,
       COALESCE((SELECT MAX(CASE WHEN P.MODE = 'L' THEN '9999-12-31'
                                 WHEN P.MODE = 'O' AND P.YEARS > 0
                                 THEN date(P.FROM_DAY, '+' || P.YEARS || ' years', '-1 day')
                                 ELSE P.TO_DAY END)
                   FROM (SELECT Q.*, (SELECT MAX(V.ONETIMETAXYR) FROM TAX_SLAB_VCH_PARM V
                                       WHERE V.VCH_CLASS = R.OLD_CLASS AND date(V.EFF_FM) <= Q.FROM_DAY
                                         AND (V.EFF_UPTO IS NULL OR date(V.EFF_UPTO) >= Q.FROM_DAY)) AS YEARS
                           FROM TWICE_RESTARTS_PAID Q WHERE Q.REGN_NO = R.REGN_NO AND Q.PAID_ON >= R.EARLIER_DAY
                            AND (R.EARLIER_START IS NULL OR Q.FROM_DAY > R.EARLIER_START)) P),
                R.EARLIER_START) AS SHOWN,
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
  FROM TWICE_RESTARTS_EARLIER R;
CREATE TEMP VIEW IF NOT EXISTS TWICE_RESTARTS_OWED AS
SELECT S.*, CASE WHEN COALESCE(S.OPTION_NOW, '') = 'E' THEN NULL
                 WHEN S.SHOWN IS NOT NULL THEN (CASE WHEN S.SHOWN < date(S.DAY, '-1 day')
                                                     THEN date(S.SHOWN, '+1 day') END)
                 WHEN S.FIRST_TAX_DAY < S.DAY THEN S.FIRST_TAX_DAY END AS FIRST_OWED
  FROM TWICE_RESTARTS_READ S;
-- In arrears as the step 0078 judges it: a day owed no exemption covers.
CREATE TEMP VIEW IF NOT EXISTS TWICE_RESTARTS_JUDGED AS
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
                 ELSE 0 END AS IN_ARREARS,
       (SELECT MAX(date(T.CLEAR_TO)) FROM TAX_CLEAR T WHERE T.REGN_NO = W.REGN_NO) AS STANDS
  FROM TWICE_RESTARTS_OWED W;
-- The starts to write: the day the vehicle reads paid up to (none: never
-- cleared), where it differs from the start that stands.
CREATE TEMP TABLE IF NOT EXISTS TWICE_RESTART_STARTS (REGN_NO VARCHAR(20), SETTLED DATE);
DELETE FROM temp.TWICE_RESTART_STARTS;
INSERT INTO temp.TWICE_RESTART_STARTS (REGN_NO, SETTLED)
SELECT J.REGN_NO, CASE WHEN J.IN_ARREARS = 1 THEN J.SHOWN ELSE date(J.DAY, '-1 day') END
  FROM TWICE_RESTARTS_JUDGED J
 WHERE J.STANDS IS NULL OR J.STANDS <> COALESCE(CASE WHEN J.IN_ARREARS = 1 THEN J.SHOWN
                                                     ELSE date(J.DAY, '-1 day') END, '');
CREATE TEMP TABLE IF NOT EXISTS TAX_RESTART_NOTES (
    REGN_NO VARCHAR(20), DAY DATE, WHAT VARCHAR(20), RCPT_NO VARCHAR(50), SHOWN DATE, FIRST_OWED DATE,
    DONE VARCHAR(10)
);
DELETE FROM temp.TAX_RESTART_NOTES;
INSERT INTO temp.TAX_RESTART_NOTES (REGN_NO, DAY, WHAT, RCPT_NO, SHOWN, FIRST_OWED, DONE)
SELECT J.REGN_NO, J.DAY, J.WHAT, J.RCPT_NO, J.SHOWN, J.FIRST_OWED,
       CASE WHEN J.STANDS IS NULL THEN 'read' WHEN J.SHOWN IS NULL THEN 'removed' ELSE 'mended' END
  FROM TWICE_RESTARTS_JUDGED J
 WHERE J.IN_ARREARS = 1 AND J.REGN_NO IN (SELECT S.REGN_NO FROM temp.TWICE_RESTART_STARTS S);
DELETE FROM TAX_CLEAR WHERE REGN_NO IN (SELECT S.REGN_NO FROM temp.TWICE_RESTART_STARTS S);
INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, ISS_DT, TAX_OPT, OP_DT, DEAL_CD,
                       PUR_CD, USED, ISS_AUTH, REMARK)
SELECT J.STATE_CD, J.RTO_CD, J.REGN_NO, S.SETTLED, S.SETTLED, J.RCPT_NO, NULL, NULL, J.DAY,
       (SELECT MAX(V.VERIFIED_BY) FROM VERIFY_DTLS V
         WHERE V.RCPT_NO = J.RCPT_NO AND V.PUR_CD = J.PUR_CD AND V.VERIFIED_FLAG = 'Y'),
       58, NULL, NULL,
       'Road tax starts afresh: ' || J.WHAT || ', receipt ' || COALESCE(J.RCPT_NO, '') ||
       CASE WHEN J.IN_ARREARS = 1 THEN '; in arrears before it' ELSE '' END
  FROM TWICE_RESTARTS_JUDGED J, temp.TWICE_RESTART_STARTS S
 WHERE S.REGN_NO = J.REGN_NO AND S.SETTLED IS NOT NULL;
DROP TABLE IF EXISTS temp.TWICE_RESTART_STARTS;
DROP VIEW IF EXISTS temp.TWICE_RESTARTS_JUDGED;
DROP VIEW IF EXISTS temp.TWICE_RESTARTS_OWED;
DROP VIEW IF EXISTS temp.TWICE_RESTARTS_READ;
DROP VIEW IF EXISTS temp.TWICE_RESTARTS_EARLIER;
DROP VIEW IF EXISTS temp.TWICE_RESTARTS_PAID;
DROP VIEW IF EXISTS temp.TWICE_RESTARTS_PAIRED;
DROP VIEW IF EXISTS temp.TWICE_RESTARTS;
