-- An earlier release could charge a vehicle a tax it had paid already: a car
-- on life-time tax whose colour alone was altered was charged its life-time
-- tax again from the day of the alteration (the step before this one stands
-- its first payment again), and a period could be booked over one paid at
-- another workstation or another office. This lists every two payments of
-- one tax (road tax in TAX_CLEAR, the additional and special tax in
-- ATAX_CLEAR) of one vehicle that stand on receipts of their own and pay for
-- a day in common, each for its term as every judge of tax paid reads it (a
-- life-time payment of a vehicle still on life-time tax for its life, a
-- one-time payment for the years of its class's one-time tax, any other to
-- the end it is stored with). A clearance no tax line of its receipt backs
-- (a new start, an officer's order) is no payment. The program names each
-- pair in the office's notes (quorvel-initdb --notes) with its receipts and
-- amounts; nothing is changed, so running the step again changes nothing.
CREATE TEMP TABLE IF NOT EXISTS TAX_PAID_STANDING (REGN_NO VARCHAR(20), PUR_CD INTEGER, RCPT_NO VARCHAR(50),
                                                   MODE VARCHAR(1), FROM_DAY DATE, END_DAY DATE);
DELETE FROM temp.TAX_PAID_STANDING;
-- The payments of the vehicles that hold more than one clearance of a tax.
INSERT INTO temp.TAX_PAID_STANDING (REGN_NO, PUR_CD, RCPT_NO, MODE, FROM_DAY, END_DAY)
SELECT P.REGN_NO, P.PUR_CD, P.RCPT_NO, P.MODE, P.FROM_DAY,
       CASE WHEN P.MODE = 'L' AND P.OPTION_NOW = 'L' THEN '9999-12-31'
            WHEN P.MODE = 'O' AND P.YEARS > 0 AND P.FROM_DAY IS NOT NULL
            THEN date(P.FROM_DAY, '+' || P.YEARS || ' years', '-1 day')
            ELSE date(P.TO_DAY) END
  FROM (SELECT C.REGN_NO, C.PUR_CD, C.TCR_NO AS RCPT_NO, C.TAX_OPT AS MODE, date(C.CLEAR_FR) AS FROM_DAY,
               C.CLEAR_TO AS TO_DAY,
               COALESCE((SELECT O.TAX_OPT FROM OWNER O WHERE O.REGN_NO = C.REGN_NO),
                        (SELECT X.TAX_OPT FROM TAX_OWNER X WHERE X.REGN_NO = C.REGN_NO)) AS OPTION_NOW,
               (SELECT MAX(V.ONETIMETAXYR) FROM TAX_SLAB_VCH_PARM V
                 WHERE V.VCH_CLASS = COALESCE((SELECT O.VH_CLASS FROM OWNER O WHERE O.REGN_NO = C.REGN_NO),
                                              (SELECT X.VH_CLASS FROM TAX_OWNER X WHERE X.REGN_NO = C.REGN_NO))
                   AND date(V.EFF_FM) <= date(C.CLEAR_FR)
                   AND (V.EFF_UPTO IS NULL OR date(V.EFF_UPTO) >= date(C.CLEAR_FR))) AS YEARS
          FROM (SELECT T.REGN_NO, COALESCE(T.PUR_CD, 58) AS PUR_CD, T.TCR_NO, T.TAX_OPT, T.CLEAR_FR, T.CLEAR_TO
                  FROM TAX_CLEAR T
                 WHERE EXISTS (SELECT 1 FROM TAX_CLEAR S WHERE S.REGN_NO = T.REGN_NO AND S.rowid <> T.rowid)
                   AND EXISTS (SELECT 1 FROM RD_TAX L WHERE L.R_REG_NO = T.REGN_NO
                                  AND L.PUR_CD = COALESCE(T.PUR_CD, 58) AND L.RECP_NO = T.TCR_NO)
                UNION ALL
                SELECT T.REGN_NO, T.PUR_CD, T.TCR_NO, T.TAX_OPT, T.CLEAR_FR, T.CLEAR_TO
                  FROM ATAX_CLEAR T
                 WHERE EXISTS (SELECT 1 FROM ATAX_CLEAR S WHERE S.REGN_NO = T.REGN_NO AND S.rowid <> T.rowid)
                   AND EXISTS (SELECT 1 FROM ARD_TAX L WHERE L.R_REG_NO = T.REGN_NO AND L.PUR_CD = T.PUR_CD
                                  AND L.RECP_NO = T.TCR_NO)) C
         WHERE C.CLEAR_FR IS NOT NULL) P;
CREATE INDEX IF NOT EXISTS temp.TAX_PAID_STANDING_REGN ON TAX_PAID_STANDING (REGN_NO, PUR_CD);
CREATE TEMP TABLE IF NOT EXISTS TAX_CHARGED_TWICE (REGN_NO VARCHAR(20), PUR_CD INTEGER,
                                                   FIRST_RCPT VARCHAR(50), FIRST_MODE VARCHAR(1),
                                                   FIRST_FROM DATE, FIRST_END DATE,
                                                   SECOND_RCPT VARCHAR(50), SECOND_MODE VARCHAR(1),
                                                   SECOND_FROM DATE, SECOND_END DATE,
                                                   BOTH_FROM DATE, BOTH_TO DATE);
DELETE FROM temp.TAX_CHARGED_TWICE;
INSERT INTO temp.TAX_CHARGED_TWICE
SELECT A.REGN_NO, A.PUR_CD, A.RCPT_NO, A.MODE, A.FROM_DAY, A.END_DAY, B.RCPT_NO, B.MODE, B.FROM_DAY, B.END_DAY,
       max(A.FROM_DAY, B.FROM_DAY), min(A.END_DAY, B.END_DAY)
  FROM temp.TAX_PAID_STANDING A, temp.TAX_PAID_STANDING B
 WHERE B.REGN_NO = A.REGN_NO AND B.PUR_CD = A.PUR_CD AND B.RCPT_NO <> A.RCPT_NO
   AND (A.FROM_DAY < B.FROM_DAY OR (A.FROM_DAY = B.FROM_DAY AND A.RCPT_NO < B.RCPT_NO))
   AND B.FROM_DAY <= A.END_DAY AND A.FROM_DAY <= B.END_DAY;
DROP TABLE IF EXISTS temp.TAX_PAID_STANDING;
