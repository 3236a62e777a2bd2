-- A new transport vehicle's fitness fee paid with its registration (a
-- fitness line, purpose 11, of the receipt that holds its new registration,
-- 19) is used by the fitness test approved under that receipt. An office
-- upgraded while such a test stood disapproved kept the line unused, and an
-- approval given afterwards by the previous program left it so: every later
-- fee of the vehicle that checks its pending receipts was refused. Such a
-- line is marked used, however an earlier program stored its flag. Any
-- other line stays as it is. Run again, the step finds no such line unused.
UPDATE ACCOUNT SET FLAG = 1
 WHERE PUR_CD = 11 AND (FLAG IS NULL OR FLAG <> 1)
   AND EXISTS (SELECT R.RECP_NO FROM ACCOUNT R
                WHERE R.RECP_NO = ACCOUNT.RECP_NO AND R.PUR_CD = 19
                  AND RTRIM(LTRIM(R.A_REG_NO)) = RTRIM(LTRIM(ACCOUNT.A_REG_NO)))
   AND EXISTS (SELECT V.RCPT_NO FROM VERIFY_DTLS V
                WHERE V.RCPT_NO = ACCOUNT.RECP_NO AND V.PUR_CD = 11
                  AND RTRIM(LTRIM(V.REGN_NO)) = RTRIM(LTRIM(ACCOUNT.A_REG_NO))
                  AND V.VERIFIED_FLAG = 'Y');
