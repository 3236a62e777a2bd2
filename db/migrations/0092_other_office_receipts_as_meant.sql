-- Another office's receipt number is compared as people mean it. This step
-- once built an index over the number folded by the database's own
-- functions; that folding was not the rule (it dropped every sign and kept
-- leading zeros), and 0125_other_office_numbers_by_their_groups.sql looks
-- numbers up by a folded column the program writes instead, so the step
-- builds no such index now (and 0125 drops one built before).
-- A cancelled payment of another office keeps its row, with its key, its
-- office and the cancellation's reason, day and user: the key is never given
-- to another payment, and receipt status finds the payment under it.
CREATE TABLE IF NOT EXISTS OTH_OFF_PAYMENT_CANCEL (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    VEH_NO        VARCHAR(17),
    RECP_NO       VARCHAR(17),
    OFF_NAME      VARCHAR(100),
    OFF_RCPT_NO   VARCHAR(30) NOT NULL,
    OFF_RCPT_DT   DATE,
    OFF_RCPT_AMT  DECIMAL(14,2),
    OFF_RCPT_FINE DECIMAL(14,2),
    PUR_CD        INTEGER NOT NULL,
    DEAL_CD       VARCHAR(20),
    OP_DT         DATE,
    FLAG          INTEGER,
    REASON        VARCHAR(200),
    CANCEL_DT     DATE,
    CANCEL_CD     VARCHAR(20)
);
CREATE INDEX IF NOT EXISTS OTH_OFF_PAYMENT_CANCEL_RECP ON OTH_OFF_PAYMENT_CANCEL (RECP_NO);
-- A payment an earlier program cancelled but left standing as held (its
-- lines cancelled, none held under its key): it is cancelled, and moves with
-- the cancellation's reason, day and user, so that its number may be
-- recorded again.
INSERT INTO OTH_OFF_PAYMENT_CANCEL
SELECT P.*,
       (SELECT MIN(C.REASON) FROM RD_TAX_CANCEL C
         WHERE C.RECP_NO IN (P.RECP_NO, P.OFF_RCPT_NO) AND C.DRAFT_CASH = 'O' AND C.R_REG_NO = P.VEH_NO),
       (SELECT MIN(C.CANCEL_DT) FROM RD_TAX_CANCEL C
         WHERE C.RECP_NO IN (P.RECP_NO, P.OFF_RCPT_NO) AND C.DRAFT_CASH = 'O' AND C.R_REG_NO = P.VEH_NO),
       (SELECT MIN(C.CANCEL_CD) FROM RD_TAX_CANCEL C
         WHERE C.RECP_NO IN (P.RECP_NO, P.OFF_RCPT_NO) AND C.DRAFT_CASH = 'O' AND C.R_REG_NO = P.VEH_NO)
  FROM OTH_OFF_PAYMENT P
 WHERE P.PUR_CD = 58 AND (P.RECP_NO GLOB '*/O' OR P.RECP_NO GLOB '*/O[B-Z]')
   AND NOT EXISTS (SELECT 1 FROM RD_TAX T WHERE T.RECP_NO = P.RECP_NO)
   AND NOT EXISTS (SELECT 1 FROM ARD_TAX T WHERE T.RECP_NO = P.RECP_NO)
   AND EXISTS (SELECT 1 FROM RD_TAX_CANCEL C WHERE C.RECP_NO IN (P.RECP_NO, P.OFF_RCPT_NO)
                  AND C.DRAFT_CASH = 'O' AND C.R_REG_NO = P.VEH_NO)
   AND NOT EXISTS (SELECT 1 FROM OTH_OFF_PAYMENT_CANCEL X WHERE X.RECP_NO = P.RECP_NO AND X.PUR_CD = 58);
DELETE FROM OTH_OFF_PAYMENT
 WHERE PUR_CD = 58
   AND EXISTS (SELECT 1 FROM OTH_OFF_PAYMENT_CANCEL X WHERE X.RECP_NO = OTH_OFF_PAYMENT.RECP_NO AND X.PUR_CD = 58)
   AND NOT EXISTS (SELECT 1 FROM RD_TAX T WHERE T.RECP_NO = OTH_OFF_PAYMENT.RECP_NO)
   AND NOT EXISTS (SELECT 1 FROM ARD_TAX T WHERE T.RECP_NO = OTH_OFF_PAYMENT.RECP_NO);
-- A payment an earlier program cancelled kept nothing but its cancelled
-- lines under its key: it is recorded as cancelled under that key (its
-- office's name and amount were not kept), so that the key is never given again and
-- receipt status names it.
INSERT INTO OTH_OFF_PAYMENT_CANCEL (STATE_CD, RTO_CD, VEH_NO, RECP_NO, OFF_NAME, OFF_RCPT_NO, OFF_RCPT_DT,
                                    OFF_RCPT_AMT, OFF_RCPT_FINE, PUR_CD, DEAL_CD, OP_DT, FLAG, REASON,
                                    CANCEL_DT, CANCEL_CD)
SELECT MIN(C.STATE_CD), MIN(C.RTO_CD), MIN(C.R_REG_NO), C.RECP_NO, NULL,
       CASE WHEN C.RECP_NO GLOB '*/O' THEN SUBSTR(C.RECP_NO, 1, LENGTH(C.RECP_NO) - 2)
            ELSE SUBSTR(C.RECP_NO, 1, LENGTH(C.RECP_NO) - 3) END,
       NULL, NULL, NULL, 58, MIN(C.DEAL_CD), MIN(C.RECP_DT), NULL,
       MIN(C.REASON), MIN(C.CANCEL_DT), MIN(C.CANCEL_CD)
  FROM RD_TAX_CANCEL C
 WHERE C.DRAFT_CASH = 'O' AND (C.RECP_NO GLOB '*/O' OR C.RECP_NO GLOB '*/O[B-Z]')
   AND NOT EXISTS (SELECT 1 FROM OTH_OFF_PAYMENT P WHERE P.RECP_NO = C.RECP_NO AND P.PUR_CD = 58)
   AND NOT EXISTS (SELECT 1 FROM OTH_OFF_PAYMENT_CANCEL P WHERE P.RECP_NO = C.RECP_NO AND P.PUR_CD = 58)
 GROUP BY C.RECP_NO;
-- Tax paid at another office that an earlier cancellation of this office's
-- receipt of the same number took with it is named, after this script, in
-- the office's notes (the program reads the cancelled lines), so that the
-- office records it again.
