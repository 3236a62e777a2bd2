-- A late fitness test's penalty as answered is kept in a column of its own,
-- apart from the reason of the decision: a decision stores only its own
-- reason. Remarks stored in front of a reason ("Paid Penalty Rs 50/- WRONG
-- PLATE", "Pending Penalty of Rs 50/- Not Paid  ") move to the new column,
-- the reason after them staying; a row holding a remark alone keeps no reason.
ALTER TABLE VERIFY_DTLS ADD COLUMN PENALTY_REMARK VARCHAR(200);
UPDATE VERIFY_DTLS
   SET PENALTY_REMARK = SUBSTR(REASON_VERIFY, 1, INSTR(REASON_VERIFY, '/-') + 1) || ' ',
       REASON_VERIFY = NULLIF(TRIM(SUBSTR(REASON_VERIFY, INSTR(REASON_VERIFY, '/-') + 2)), '')
 WHERE PUR_CD = 11 AND PENALTY_REMARK IS NULL AND REASON_VERIFY LIKE 'Paid Penalty Rs %/-%';
UPDATE VERIFY_DTLS
   SET PENALTY_REMARK = SUBSTR(REASON_VERIFY, 1, INSTR(REASON_VERIFY, '/- Not Paid') + 10) || '  ',
       REASON_VERIFY = NULLIF(TRIM(SUBSTR(REASON_VERIFY, INSTR(REASON_VERIFY, '/- Not Paid') + 11)), '')
 WHERE PUR_CD = 11 AND PENALTY_REMARK IS NULL AND REASON_VERIFY LIKE 'Pending Penalty of Rs %/- Not Paid%';
