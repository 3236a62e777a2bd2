-- Numbered 0050 until migration numbers were made unique. Running it again
-- changes nothing.
--
-- A transaction waits in the queue once. A renewal was queued twice (when
-- its fee was taken and again at its first entry); the copies of a waiting
-- row go, the first row of the receipt and purpose stays, and a unique index
-- keeps one row of a receipt and purpose that is not decided for good.
DELETE FROM VERIFY_DTLS
 WHERE (VERIFIED_FLAG = 'N' OR VERIFIED_FLAG IS NULL)
   AND EXISTS (SELECT 1 FROM VERIFY_DTLS FIRST
                WHERE FIRST.RCPT_NO = VERIFY_DTLS.RCPT_NO AND FIRST.PUR_CD = VERIFY_DTLS.PUR_CD
                  AND (FIRST.VERIFIED_FLAG = 'N' OR FIRST.VERIFIED_FLAG IS NULL)
                  AND FIRST.ROWID < VERIFY_DTLS.ROWID);
CREATE UNIQUE INDEX IF NOT EXISTS VERIFY_DTLS_ONE_WAITING ON VERIFY_DTLS (RCPT_NO, PUR_CD) WHERE VERIFIED_FLAG = 'N' OR VERIFIED_FLAG IS NULL;
