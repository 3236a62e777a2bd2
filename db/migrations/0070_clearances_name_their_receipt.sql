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
-- A clearance without a number, each with the road-tax lines that name its
-- vehicle, purpose, period, cashier and day: live lines under their receipt,
-- and lines since cancelled.
CREATE TEMP VIEW IF NOT EXISTS UNTIED_CLEARANCE_LINES AS
SELECT C.ROWID AS CLEAR_ROW, L.RECP_NO, 'L' AS KIND
  FROM TAX_CLEAR C, RD_TAX L
 WHERE (C.TCR_NO IS NULL OR C.TCR_NO = '')
   AND L.R_REG_NO = C.REGN_NO AND L.PUR_CD = C.PUR_CD AND L.TAX_FROM = C.CLEAR_FR
   AND L.TAX_UPTO = C.CLEAR_TO AND L.DEAL_CD = C.DEAL_CD AND L.RECP_DT = C.OP_DT
   AND L.RECP_NO IS NOT NULL AND L.RECP_NO <> ''
UNION ALL
SELECT C.ROWID, L.RECP_NO, 'X'
  FROM TAX_CLEAR C, RD_TAX_CANCEL L
 WHERE (C.TCR_NO IS NULL OR C.TCR_NO = '')
   AND L.R_REG_NO = C.REGN_NO AND L.PUR_CD = C.PUR_CD AND L.TAX_FROM = C.CLEAR_FR
   AND L.TAX_UPTO = C.CLEAR_TO AND L.DEAL_CD = C.DEAL_CD AND L.RECP_DT = C.OP_DT;
-- Tied: exactly one live line matches the clearance, that line matches no
-- other clearance without a number, and no clearance names its receipt yet.
UPDATE TAX_CLEAR
   SET TCR_NO = (SELECT U.RECP_NO FROM UNTIED_CLEARANCE_LINES U
                  WHERE U.CLEAR_ROW = TAX_CLEAR.ROWID AND U.KIND = 'L')
 WHERE ROWID IN (SELECT U.CLEAR_ROW FROM UNTIED_CLEARANCE_LINES U WHERE U.KIND = 'L'
                  GROUP BY U.CLEAR_ROW HAVING COUNT(*) = 1)
   AND NOT EXISTS (SELECT 1 FROM UNTIED_CLEARANCE_LINES U, UNTIED_CLEARANCE_LINES V
                    WHERE U.CLEAR_ROW = TAX_CLEAR.ROWID AND U.KIND = 'L' AND V.KIND = 'L'
                      AND V.RECP_NO = U.RECP_NO AND V.CLEAR_ROW <> U.CLEAR_ROW)
   AND NOT EXISTS (SELECT 1 FROM UNTIED_CLEARANCE_LINES U, TAX_CLEAR N
                    WHERE U.CLEAR_ROW = TAX_CLEAR.ROWID AND U.KIND = 'L' AND N.TCR_NO = U.RECP_NO
                      AND N.REGN_NO = TAX_CLEAR.REGN_NO AND N.PUR_CD = TAX_CLEAR.PUR_CD);
-- Left behind: no live line matches the clearance and exactly one cancelled
-- line does; the receipt that paid it is cancelled, and so is what it cleared.
DELETE FROM TAX_CLEAR
 WHERE ROWID IN (SELECT U.CLEAR_ROW FROM UNTIED_CLEARANCE_LINES U
                  GROUP BY U.CLEAR_ROW
                 HAVING SUM(CASE WHEN U.KIND = 'L' THEN 1 ELSE 0 END) = 0 AND COUNT(*) = 1);
DROP VIEW IF EXISTS temp.UNTIED_CLEARANCE_LINES;
