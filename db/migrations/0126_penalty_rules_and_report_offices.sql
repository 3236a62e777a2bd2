-- The rows an office starts with that no screen enters: the penalty rules of
-- late road tax (the tax engine reads them; "Penalty Slab" opens no screen)
-- and the offices of the registration entry's "Report RTO" list (a box the
-- entry requires). An office made by an earlier quorvel-initdb held neither,
-- so it charged no penalty on late tax and its entry could not be saved. A
-- new office is given them by this same script once its headings are
-- written; an office brought forward, where it lacks them.
--
-- An office (one that names itself: its receipt heading, PRINT_HEAD 'RCP')
-- that holds no penalty rule is given the rules a new office starts with,
-- for every tax mode, for vehicles new to road tax and the others: 15 days
-- for a month, 30 for a longer period; lateness in months after the allowed
-- period: 2 % a month up to three months, then 3 % a month up to a year (at
-- most half the tax), then half the tax. No penalty from 25 Dec to 1 Jan
-- while the office is closed for the year end. The rules are numbered above
-- every band the office holds, so that no band of a rule removed joins them.
-- An office that holds a rule keeps its rules untouched.
--
-- An office with no row in ARTO is given itself (its code, two digits, and
-- its name, the second line of its receipt heading) and "OTHERS", under
-- which the clerk types another office's name.
--
-- The program names what was added in the office's notes (quorvel-initdb
-- --notes), and the day from which the counters charge the penalty. Running
-- the script again changes nothing.
CREATE TEMP TABLE IF NOT EXISTS OFFICE_STARTING_ROWS (WHAT VARCHAR(20) NOT NULL, CODES_ABOVE INTEGER);
DELETE FROM temp.OFFICE_STARTING_ROWS;
INSERT INTO temp.OFFICE_STARTING_ROWS (WHAT, CODES_ABOVE)
SELECT 'PENALTY RULES', (SELECT COALESCE(MAX(PENALTY_CODE), 0) FROM PENALTY_SLAB)
 WHERE EXISTS (SELECT 1 FROM PRINT_HEAD WHERE PNT_CASE = 'RCP')
   AND NOT EXISTS (SELECT 1 FROM PENALTY_SLAB_PARAM);
INSERT INTO temp.OFFICE_STARTING_ROWS (WHAT)
SELECT 'REPORT RTO'
 WHERE EXISTS (SELECT 1 FROM PRINT_HEAD WHERE PNT_CASE = 'RCP')
   AND NOT EXISTS (SELECT 1 FROM ARTO);

INSERT INTO PENALTY_SLAB_PARAM (PENALTY_CODE, TAX_MODE, NEW_OLD, SLAB_FROM_DATE, SLAB_TO_DATE, MONTH_LIMIT_PAY,
                                QUARTER_LIMIT_PAY, HALFYR_LIMIT_PAY, YEAR_LIMIT_PAY, ONETIME_LIMIT_PAY,
                                EXEMPTION_FROM, EXEMPTION_TO, PENALTY_FROM, RATE_MODE, VH_CLASS, PERMIT_TYPE)
SELECT S.CODES_ABOVE + R.column1, R.column2, R.column3, R.column4, R.column5, R.column6, R.column7, R.column8,
       R.column9, R.column10, R.column11, R.column12, R.column13, R.column14, R.column15, R.column16
  FROM temp.OFFICE_STARTING_ROWS S,
       (VALUES (1, 'R', 'O', '2000-04-01', '2050-03-31', 15, 30, 30, 30, 30, '25-Dec', '01-Jan', 'A', 'M', 'ANY',
                'ANY'),
               (2, 'R', 'N', '2000-04-01', '2050-03-31', 15, 30, 30, 30, 30, '25-Dec', '01-Jan', 'A', 'M', 'ANY',
                'ANY')) R
 WHERE S.WHAT = 'PENALTY RULES';
INSERT INTO PENALTY_SLAB (PENALTY_CODE, PENALTY_SUB_CODE, PERIOD_FROM, PERIOD_TO, PERCENT_RATE, FLAT_RATE,
                          PERCENT_CEIL, FLAT_CEIL, UNIT_VALUE)
SELECT S.CODES_ABOVE + R.column1, R.column2, R.column3, R.column4, R.column5, R.column6, R.column7, R.column8,
       R.column9
  FROM temp.OFFICE_STARTING_ROWS S,
       (VALUES (1, 1, 1, 3, 2, 0, 0, 0, 1),
               (1, 2, 4, 12, 3, 0, 50, 0, 1),
               (1, 3, 13, 9999, 50, 0, 0, 0, 0),
               (2, 1, 1, 3, 2, 0, 0, 0, 1),
               (2, 2, 4, 12, 3, 0, 50, 0, 1),
               (2, 3, 13, 9999, 50, 0, 0, 0, 0)) R
 WHERE S.WHAT = 'PENALTY RULES';

INSERT INTO ARTO (CODE, ARTO, PRESENT)
SELECT printf('%02d', P.RTO_CD), TRIM(P.HEAD2), 'Y'
  FROM PRINT_HEAD P
 WHERE P.PNT_CASE = 'RCP' AND P.RTO_CD IS NOT NULL AND TRIM(COALESCE(P.HEAD2, '')) <> ''
   AND EXISTS (SELECT 1 FROM temp.OFFICE_STARTING_ROWS S WHERE S.WHAT = 'REPORT RTO');
INSERT INTO ARTO (CODE, ARTO, PRESENT)
SELECT 'OTH', 'OTHERS', 'Y'
 WHERE EXISTS (SELECT 1 FROM temp.OFFICE_STARTING_ROWS S WHERE S.WHAT = 'REPORT RTO');
