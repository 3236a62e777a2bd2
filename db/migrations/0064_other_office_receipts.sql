-- Tax paid at another office stands here under a receipt key of its own:
-- that office's receipt number followed by "/O" (OTH_OFF_PAYMENT keeps the
-- number in OFF_RCPT_NO and the key in RECP_NO). A receipt of this office's
-- books ends in a digit, so the lines, break-ups, clearances and settled
-- balances of a payment taken elsewhere never share a receipt number with
-- this office's receipts.
--
-- Payments recorded before stood under the other office's number itself;
-- they are brought forward here, every row of theirs in one pass. A payment
-- whose number this office's own tax lines also stand under stays as it was:
-- the break-ups of the two cannot be told apart. Running it again changes
-- nothing: a payment brought forward has its key.
--
-- The numbers to bring forward: payments of tax (purpose 58) still under
-- their number, under which no line of this office's own stands.
CREATE TEMP VIEW IF NOT EXISTS OTHER_OFFICE_NUMBERS AS
SELECT P.RECP_NO FROM OTH_OFF_PAYMENT P
 WHERE P.PUR_CD = 58 AND P.RECP_NO IS NOT NULL AND P.RECP_NO NOT LIKE '%/O'
   AND NOT EXISTS (SELECT 1 FROM RD_TAX W WHERE W.RECP_NO = P.RECP_NO AND COALESCE(W.DRAFT_CASH, '') <> 'O')
   AND NOT EXISTS (SELECT 1 FROM ARD_TAX W WHERE W.RECP_NO = P.RECP_NO AND COALESCE(W.DRAFT_CASH, '') <> 'O');
UPDATE RD_TAXPAID SET RECP_NO = RECP_NO || '/O'
 WHERE RECP_NO IN (SELECT RECP_NO FROM OTHER_OFFICE_NUMBERS);
UPDATE ARD_TAXPAID SET RECP_NO = RECP_NO || '/O'
 WHERE RECP_NO IN (SELECT RECP_NO FROM OTHER_OFFICE_NUMBERS);
-- The balances the payment settled, of its own vehicles.
UPDATE TAX_BALANCE SET RECP_NO = RECP_NO || '/O'
 WHERE RECP_NO IN (SELECT RECP_NO FROM OTHER_OFFICE_NUMBERS)
   AND (EXISTS (SELECT 1 FROM RD_TAX T WHERE T.RECP_NO = TAX_BALANCE.RECP_NO AND T.DRAFT_CASH = 'O'
                   AND T.R_REG_NO = TAX_BALANCE.REGN_NO)
        OR EXISTS (SELECT 1 FROM ARD_TAX T WHERE T.RECP_NO = TAX_BALANCE.RECP_NO AND T.DRAFT_CASH = 'O'
                      AND T.R_REG_NO = TAX_BALANCE.REGN_NO));
-- The periods its lines cleared (a clearance order of the same number for
-- another vehicle or period stays).
UPDATE TAX_CLEAR SET TCR_NO = TCR_NO || '/O'
 WHERE TCR_NO IN (SELECT RECP_NO FROM OTHER_OFFICE_NUMBERS)
   AND EXISTS (SELECT 1 FROM RD_TAX T WHERE T.RECP_NO = TAX_CLEAR.TCR_NO AND T.DRAFT_CASH = 'O'
                  AND T.R_REG_NO = TAX_CLEAR.REGN_NO AND T.PUR_CD = TAX_CLEAR.PUR_CD
                  AND T.TAX_FROM IS TAX_CLEAR.CLEAR_FR);
UPDATE ATAX_CLEAR SET TCR_NO = TCR_NO || '/O'
 WHERE TCR_NO IN (SELECT RECP_NO FROM OTHER_OFFICE_NUMBERS)
   AND EXISTS (SELECT 1 FROM ARD_TAX T WHERE T.RECP_NO = ATAX_CLEAR.TCR_NO AND T.DRAFT_CASH = 'O'
                  AND T.R_REG_NO = ATAX_CLEAR.REGN_NO AND T.PUR_CD = ATAX_CLEAR.PUR_CD
                  AND T.TAX_FROM IS ATAX_CLEAR.CLEAR_FR);
-- The receipt of this office's book that holds the fees taken for it.
UPDATE OTH_OFF_TAX_FEE SET OFF_RCPT_NO = OFF_RCPT_NO || '/O'
 WHERE OFF_RCPT_NO IN (SELECT RECP_NO FROM OTHER_OFFICE_NUMBERS);
-- The tax lines themselves, then the payment's own row.
UPDATE RD_TAX SET RECP_NO = RECP_NO || '/O'
 WHERE DRAFT_CASH = 'O'
   AND RECP_NO IN (SELECT RECP_NO FROM OTHER_OFFICE_NUMBERS);
UPDATE ARD_TAX SET RECP_NO = RECP_NO || '/O'
 WHERE DRAFT_CASH = 'O'
   AND RECP_NO IN (SELECT RECP_NO FROM OTHER_OFFICE_NUMBERS);
UPDATE OTH_OFF_PAYMENT SET RECP_NO = RECP_NO || '/O'
 WHERE PUR_CD = 58 AND RECP_NO IN (SELECT RECP_NO FROM OTHER_OFFICE_NUMBERS);
DROP VIEW IF EXISTS temp.OTHER_OFFICE_NUMBERS;
