-- A late fitness test's penalty is read under the fitness fee's purpose (0):
-- the fee counter charges it, and the approval and the certificate ask it,
-- from the PENALTY rows of purpose 0. Offices made as the demo office of
-- earlier programs held their fitness penalties under the fitness purpose
-- (11), which nothing reads, so a late test paid the flat late fee alone.
-- Where an office holds no penalty row of purpose 0, its rows of purpose 11
-- move there; an office that holds rows of purpose 0 keeps every row as it
-- stands. Fees and fines already taken are not touched. Run again, the step
-- finds rows of purpose 0 and moves nothing.
--
-- A fitness test waiting for its approval is asked its penalty from these
-- rows: the rows moved are listed for the program, which names after this
-- script, in the office's notes, each waiting test whose penalty changes,
-- with both amounts.
CREATE TEMP TABLE IF NOT EXISTS FITNESS_PENALTIES_MOVED (ROW_ID INTEGER);
DELETE FROM temp.FITNESS_PENALTIES_MOVED;
INSERT INTO temp.FITNESS_PENALTIES_MOVED (ROW_ID)
SELECT rowid FROM PENALTY
 WHERE PUR_CD = 11
   AND (SELECT COUNT(*) FROM PENALTY WHERE PUR_CD = 0) = 0;
UPDATE PENALTY SET PUR_CD = 0
 WHERE PUR_CD = 11
   AND (SELECT COUNT(*) FROM PENALTY WHERE PUR_CD = 0) = 0;
