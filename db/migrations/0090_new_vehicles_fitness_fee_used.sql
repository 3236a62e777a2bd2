-- A new transport vehicle's fitness fee, paid with its registration under
-- the fitness purpose (11), is used by the inspection that the fee save
-- approves under the same receipt. Earlier programs left that line unused,
-- so every later fee of the vehicle that checks its pending receipts was
-- refused for good. Such a line is marked used: a fitness line of a receipt
-- that also holds the vehicle's new registration (19), whose fitness test
-- the approval queue holds approved under that receipt. Any other unused
-- line stays as it is. Run again, the step finds no such line unused.
UPDATE ACCOUNT SET FLAG = 1
 WHERE PUR_CD = 11 AND FLAG IS NULL
   AND EXISTS (SELECT R.RECP_NO FROM ACCOUNT R
                WHERE R.A_REG_NO = ACCOUNT.A_REG_NO AND R.PUR_CD = 19 AND R.RECP_NO = ACCOUNT.RECP_NO)
   AND EXISTS (SELECT V.RCPT_NO FROM VERIFY_DTLS V
                WHERE V.RCPT_NO = ACCOUNT.RECP_NO AND V.PUR_CD = 11 AND V.REGN_NO = ACCOUNT.A_REG_NO
                  AND V.VERIFIED_FLAG = 'Y');
