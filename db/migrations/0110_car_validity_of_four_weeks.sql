-- An earlier release stored a car's registration validity (OWNER.FIT_DT) as
-- a transport vehicle's fitness: four weeks from the day of its fee or of its
-- approval (its registration date plus 29 days), so that the counter asked
-- its renewal of registration at once. This lists each vehicle of a class
-- that is no transport class, past its inspection (its fee taken), never
-- renewed, whose validity is its registration date plus 29 days; the program
-- gives each the validity of its registration (fifteen years less a day, an
-- ex-army vehicle's five) and names it in the office's notes (quorvel-initdb
-- --notes). A vehicle repaired no longer matches, so running the step again
-- changes nothing.
CREATE TEMP TABLE IF NOT EXISTS CAR_VALIDITY (REGN_NO VARCHAR(20), REGN_DT DATE, REGN_TYPE VARCHAR(1),
                                              VH_CLASS INTEGER, FIT_DT DATE);
DELETE FROM temp.CAR_VALIDITY;
INSERT INTO temp.CAR_VALIDITY (REGN_NO, REGN_DT, REGN_TYPE, VH_CLASS, FIT_DT)
SELECT O.REGN_NO, date(O.REGN_DT), O.REGN_TYPE, O.VH_CLASS, date(O.FIT_DT)
  FROM OWNER O, VHCLASS_CD C
 WHERE C.CLASS_CD = O.VH_CLASS AND COALESCE(C.CLASS_TYPE, 0) <> 1
   AND O.REGN_DT IS NOT NULL AND date(O.FIT_DT) = date(O.REGN_DT, '+29 days')
   AND O.RCPT_NO IS NOT NULL AND O.RCPT_NO <> O.REGN_NO
   AND NOT EXISTS (SELECT 1 FROM PVT_RE_REGN R WHERE R.REGN_NO = O.REGN_NO);
