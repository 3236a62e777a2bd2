-- A new vehicle's road tax, taken with its registration fees, was cleared
-- without the number of the receipt that paid it, so cancelling that receipt
-- left the period cleared: the vehicle read as paid and was refused when it
-- paid again. The save now writes the receipt's number into TCR_NO, as the
-- tax counter does, and a cancellation takes the clearances of its receipt's
-- lines. Clearances written before are brought forward here where the rows
-- tell them apart; any other clearance stays as it was. Running it again
-- changes nothing: a clearance tied has its number, one left by a
-- cancellation is gone.
--
-- Each clearance without a number, with the road-tax lines that name its
-- vehicle, purpose, period, cashier and day: live lines (L) under their
-- receipt, and lines since cancelled (X).
DROP TABLE IF EXISTS temp.UNTIED_CLEARANCE_LINES;
CREATE TEMP TABLE UNTIED_CLEARANCE_LINES AS
SELECT C.ROWID AS CLEAR_ROW, C.REGN_NO AS REGN_NO, C.PUR_CD AS PUR_CD, L.RECP_NO AS RECP_NO, 'L' AS KIND
  FROM TAX_CLEAR C, RD_TAX L
 WHERE (C.TCR_NO IS NULL OR C.TCR_NO = '')
   AND L.R_REG_NO = C.REGN_NO AND L.PUR_CD = C.PUR_CD AND L.TAX_FROM = C.CLEAR_FR
   AND L.TAX_UPTO = C.CLEAR_TO AND L.DEAL_CD = C.DEAL_CD AND L.RECP_DT = C.OP_DT
   AND L.RECP_NO IS NOT NULL AND L.RECP_NO <> ''
UNION ALL
SELECT C.ROWID, C.REGN_NO, C.PUR_CD, L.RECP_NO, 'X'
  FROM TAX_CLEAR C, RD_TAX_CANCEL L
 WHERE (C.TCR_NO IS NULL OR C.TCR_NO = '')
   AND L.R_REG_NO = C.REGN_NO AND L.PUR_CD = C.PUR_CD AND L.TAX_FROM = C.CLEAR_FR
   AND L.TAX_UPTO = C.CLEAR_TO AND L.DEAL_CD = C.DEAL_CD AND L.RECP_DT = C.OP_DT;
CREATE INDEX temp.UNTIED_CLEARANCE_ROW ON UNTIED_CLEARANCE_LINES (CLEAR_ROW);
CREATE INDEX temp.UNTIED_CLEARANCE_RECP ON UNTIED_CLEARANCE_LINES (RECP_NO);
-- Tied: exactly one live line matches the clearance, that line matches no
-- other clearance without a number, and no clearance of its vehicle and
-- purpose names its receipt yet.
DROP TABLE IF EXISTS temp.CLEARANCE_TIES;
CREATE TEMP TABLE CLEARANCE_TIES AS
SELECT U.CLEAR_ROW AS CLEAR_ROW, U.RECP_NO AS RECP_NO
  FROM UNTIED_CLEARANCE_LINES U
 WHERE U.KIND = 'L'
   AND NOT EXISTS (SELECT 1 FROM UNTIED_CLEARANCE_LINES O
                    WHERE O.CLEAR_ROW = U.CLEAR_ROW AND O.KIND = 'L' AND O.RECP_NO <> U.RECP_NO)
   AND NOT EXISTS (SELECT 1 FROM UNTIED_CLEARANCE_LINES V
                    WHERE V.RECP_NO = U.RECP_NO AND V.KIND = 'L' AND V.CLEAR_ROW <> U.CLEAR_ROW)
   AND NOT EXISTS (SELECT 1 FROM TAX_CLEAR N
                    WHERE N.TCR_NO = U.RECP_NO AND N.REGN_NO = U.REGN_NO AND N.PUR_CD = U.PUR_CD);
CREATE INDEX temp.CLEARANCE_TIES_ROW ON CLEARANCE_TIES (CLEAR_ROW);
UPDATE TAX_CLEAR
   SET TCR_NO = (SELECT T.RECP_NO FROM CLEARANCE_TIES T WHERE T.CLEAR_ROW = TAX_CLEAR.ROWID)
 WHERE ROWID IN (SELECT T.CLEAR_ROW FROM CLEARANCE_TIES T);
-- Left behind: no live line matches the clearance and exactly one cancelled
-- line does; the receipt that paid it is cancelled, and so is what it cleared.
DELETE FROM TAX_CLEAR
 WHERE ROWID IN (SELECT U.CLEAR_ROW FROM UNTIED_CLEARANCE_LINES U
                  GROUP BY U.CLEAR_ROW
                 HAVING SUM(CASE WHEN U.KIND = 'L' THEN 1 ELSE 0 END) = 0 AND COUNT(*) = 1);
DROP TABLE IF EXISTS temp.CLEARANCE_TIES;
DROP TABLE IF EXISTS temp.UNTIED_CLEARANCE_LINES;
