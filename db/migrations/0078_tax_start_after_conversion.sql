-- A conversion or an alteration starts its vehicle's road tax afresh on the
-- day of its approval. An approval moved the vehicle's clearances
-- (TAX_CLEAR) to history and left none, so the road tax counter read the
-- vehicle as never cleared and charged the new tax, with a fine, from its
-- registration. An approval now writes a clearance up to the day before
-- it, keyed to its receipt (TCR_NO), dated the day of the approval (OP_DT),
-- with no issue date and no tax option.
--
-- A vehicle converted or altered before, with no clearance since, is given
-- that clearance here, from its latest conversion or alteration. A vehicle
-- that has a clearance (its tax paid since, or never moved aside) is left as
-- it is. Running it again changes nothing: the vehicle then has its
-- clearance.
CREATE TEMP VIEW IF NOT EXISTS TAX_RESTARTS AS
SELECT C.STATE_CD, C.RTO_CD, C.NEW_REGN_NO AS REGN_NO, date(C.OP_DT) AS DAY, C.RCPT_NO, 49 AS PUR_CD,
       'conversion' AS WHAT
  FROM VEH_CONV C WHERE C.OP_DT IS NOT NULL AND C.NEW_REGN_NO IS NOT NULL
UNION ALL
SELECT A.STATE_CD, A.RTO_CD, A.REGN_NO, date(A.OP_DT), A.RCPT_NO, 55, 'alteration'
  FROM VEH_ALTER_HIST A WHERE A.OP_DT IS NOT NULL AND A.REGN_NO IS NOT NULL;
INSERT INTO TAX_CLEAR (STATE_CD, RTO_CD, REGN_NO, CLEAR_FR, CLEAR_TO, TCR_NO, ISS_DT, TAX_OPT, OP_DT, DEAL_CD,
                       PUR_CD, USED, ISS_AUTH, REMARK)
SELECT R.STATE_CD, R.RTO_CD, R.REGN_NO, date(R.DAY, '-1 day'), date(R.DAY, '-1 day'), R.RCPT_NO, NULL, NULL,
       R.DAY,
       (SELECT MAX(V.VERIFIED_BY) FROM VERIFY_DTLS V
         WHERE V.RCPT_NO = R.RCPT_NO AND V.PUR_CD = R.PUR_CD AND V.VERIFIED_FLAG = 'Y'),
       58, NULL, NULL, 'Road tax starts afresh: ' || R.WHAT || ', receipt ' || COALESCE(R.RCPT_NO, '')
  FROM TAX_RESTARTS R
 WHERE EXISTS (SELECT 1 FROM OWNER O WHERE O.REGN_NO = R.REGN_NO)
   AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR T WHERE T.REGN_NO = R.REGN_NO)
   AND NOT EXISTS (SELECT 1 FROM TAX_RESTARTS L WHERE L.REGN_NO = R.REGN_NO
                      AND (L.DAY > R.DAY OR (L.DAY = R.DAY AND (L.PUR_CD > R.PUR_CD
                           OR (L.PUR_CD = R.PUR_CD AND COALESCE(L.RCPT_NO, '') > COALESCE(R.RCPT_NO, ''))))));
DROP VIEW IF EXISTS temp.TAX_RESTARTS;
