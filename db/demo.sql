-- A demo office: enough rows to log in, begin the day and try every screen.

INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC)
VALUES ('KA', 1, 'RCP', 'REGIONAL TRANSPORT OFFICE', 'DEMO NAGAR', 'DEMO OFFICE RECEIPT');

-- ---------------------------------------------------------------------------
-- Road tax engine: the demo office's rule base
-- ---------------------------------------------------------------------------

-- Class parameters: which criteria pick a slab, calendar quarters, series.
INSERT INTO TAX_SLAB_VCH_PARM (EFF_FM, EFF_UPTO, VCH_CLASS, ONETIMETAXYR, SLABLOCKED, CLASS_TYPE, VCH_SERIES, TEMP_VCH_SERIES, CHKCALENDARQTR, CHKOWNERSHIP, CHKOWNERCATEGORY, CHKFUEL, CHKSEAT, CHKSTANDING, CHKUNLADENWT, CHKLADENWT, CHKHP, CHKCC, CHKSALEAMT, CHKVCHAGE, CHKBODYCHASSIS, CHKPERMITTYPE, CHKDOMAIN, CHKROUTECLASS, CHKDISTANCEDAY, CHKROUTEONEWAY, CHKFLOORAREA, CHKOTHERCRITERIA, CHKSRT, FITNESS, PERMIT, CHKCALENDARMONTH)
VALUES ('2000-04-01', '2050-03-31', 1, 15, 'N', 2, 'A', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
       ('2000-04-01', '2050-03-31', 2, 15, 'N', 2, 'A', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
       ('2000-04-01', '2050-03-31', 7, 15, 'N', 2, 'B', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
       ('2000-04-01', '2050-03-31', 12, 15, 'N', 2, 'B', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
       ('2000-04-01', '2050-03-31', 20, 0, 'N', 2, 'T', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N'),
       ('2000-04-01', '2050-03-31', 51, 0, 'N', 1, 'C', '', 'Y', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'Y', 'N'),
       ('2000-04-01', '2050-03-31', 52, 15, 'N', 1, 'C', '', 'Y', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'Y', 'N'),
       ('2000-04-01', '2050-03-31', 60, 0, 'N', 1, 'F', '', 'Y', 'N', 'N', 'N', 'Y', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'Y', 'N'),
       ('2000-04-01', '2050-03-31', 61, 0, 'N', 1, 'F', '', 'Y', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'Y', 'N'),
       ('2000-04-01', '2050-03-31', 101, 0, 'N', 1, 'D', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'Y', 'Y', 'N'),
       ('2000-04-01', '2050-03-31', 102, 0, 'N', 1, 'D', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'Y', 'Y', 'N'),
       ('2000-04-01', '2050-03-31', 103, 0, 'N', 1, 'D', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'Y', 'Y', 'N'),
       ('2000-04-01', '2050-03-31', 110, 0, 'N', 1, 'D', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'Y', 'N'),
       ('2000-04-01', '2050-03-31', 150, 0, 'N', 1, 'G', '', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'Y', 'N', 'N'),
       ('2000-04-01', '2050-03-31', 160, 0, 'N', 2, 'E', '', 'Y', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N');

-- Slabs of non-transport vehicles (" 2"): life-time tax of two-wheelers by
-- engine size, of cars and jeeps as a share of the sale amount; yearly tax of
-- agricultural tractors (with trailers) and construction equipment by weight.
INSERT INTO TAX_SLAB (VCH_TYPE, SLAB_CODE, TAX_TYPE, ROUTE_CLASS, PERMIT_TYPE, SERVICE_TYPE, DOMAIN, TAX_MODE, OWNERSHIP, OWNERCATEGORY, BODY, FUEL, PVT_COMM, OTHER_CRITERIA, L_SEAT, U_SEAT, SEAT_DEDUCT, L_HP, U_HP, L_CC, U_CC, L_WT, U_WT, L_LDN_WT, U_LDN_WT, L_SALE_AMT, U_SALE_AMT, L_VCH_AGE, U_VCH_AGE, L_FLOOR_AREA, U_FLOOR_AREA, L_DISTANCE_DAY, U_DISTANCE_DAY, L_ROUTE_ONEWAY, U_ROUTE_ONEWAY, SALE_PERCENT, PERCENT_UPTO, FLAT_RATE, UNIT_ON, UNIT_NO, MIN_TAX, MAX_TAX, SURCHARGE1, SUR_TYPE1, SURCHARGE2, SUR_TYPE2, REBATE, TAX_ON_VCH, ITEM_NO, DEAL_CD, DATE_FROM, DATE_TO, NEW_OLD)
VALUES (' 2', 1, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'L', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 75, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 1500, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',1,2,', '1(a)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 2, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'L', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 75.01, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 6, 0, 0, 0, 0, 2500, 0, 0, '%', 0, '%', 0, ',1,2,', '1(b)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 3, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'L', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 500000, 0, 99, 0, 9999, 0, 99999, 0, 99999, 13, 0, 0, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',7,12,', '2(a)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 4, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'L', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 500001, 99999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 18, 0, 0, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',7,12,', '2(b)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 5, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Y', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 500, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',20,', '3', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 6, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Y', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 10, 1, 250, 1000, 0, 0, '%', 0, '%', 0, ',160,', '4', 'ADMIN', '2000-04-01', '2050-03-31', 'A');

-- Slabs of transport vehicles (" 1"): quarterly tax of autos, buses and
-- goods vehicles (per seat, per standee, by laden weight and per tonne above
-- twelve), yearly tax of cabs per seat with a 10 % cess, tractor-trailers
-- per trailer tonne, ambulances at half rate, and the additional tax of
-- goods vehicles.
INSERT INTO TAX_SLAB (VCH_TYPE, SLAB_CODE, TAX_TYPE, ROUTE_CLASS, PERMIT_TYPE, SERVICE_TYPE, DOMAIN, TAX_MODE, OWNERSHIP, OWNERCATEGORY, BODY, FUEL, PVT_COMM, OTHER_CRITERIA, L_SEAT, U_SEAT, SEAT_DEDUCT, L_HP, U_HP, L_CC, U_CC, L_WT, U_WT, L_LDN_WT, U_LDN_WT, L_SALE_AMT, U_SALE_AMT, L_VCH_AGE, U_VCH_AGE, L_FLOOR_AREA, U_FLOOR_AREA, L_DISTANCE_DAY, U_DISTANCE_DAY, L_ROUTE_ONEWAY, U_ROUTE_ONEWAY, SALE_PERCENT, PERCENT_UPTO, FLAT_RATE, UNIT_ON, UNIT_NO, MIN_TAX, MAX_TAX, SURCHARGE1, SUR_TYPE1, SURCHARGE2, SUR_TYPE2, REBATE, TAX_ON_VCH, ITEM_NO, DEAL_CD, DATE_FROM, DATE_TO, NEW_OLD)
VALUES (' 1', 1, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Q', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 6, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 300, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',51,', '5', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 1', 2, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Y', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 12, 1, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 500, 0, 1, 0, 0, 10, '%', 0, '%', 0, ',52,', '6', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 1', 3, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Q', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 999, 2, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 250, 0, 1, 0, 0, 0, '%', 0, '%', 0, ',60,', '7(a)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 1', 4, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Q', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 999, 2, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 600, 0, 1, 0, 0, 0, '%', 0, '%', 0, ',61,', '7(b)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 1', 5, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Q', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 7500, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 1200, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',101,102,103,', '8(a)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 1', 6, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Q', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 7501, 12000, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 2500, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',101,102,103,', '8(b)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 1', 7, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Q', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 12001, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 2500, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',101,102,103,', '8(c)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 1', 8, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Q', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 1500, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',110,', '9', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 1', 9, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Y', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 1000, 0, 0, 0, 0, 0, '%', 0, '%', 50, ',150,', '10', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 1', 10, 59, 'ANY', 'ANY', 'ANY', 'ANY', 'Y', 'ANY', 'ANY', ',B,C,', 'ANY', 'CM', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 200, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',101,102,103,', '11', 'ADMIN', '2000-04-01', '2050-03-31', 'A');

-- Additional slabs: trailers of agricultural tractors, standees of buses,
-- tonnes above twelve of heavy goods vehicles, the trailers of tractor-trailers.
INSERT INTO TAX_SLAB_ADD (VCH_TYPE, SLAB_CODE, ADD_CODE, TAX_ON, L_RANGE, U_RANGE, NO_OF_UNIT, SALE_PERCENT, FLAT_RATE, UNIT_ON, UNIT_NO, MIN_TAX, MAX_TAX)
VALUES (' 2', 5, 1, -1, 1, 9999999, 1, 0, 250, 0, 0, 0, 0),
       (' 1', 3, 1, 8, 1, 999, 1, 0, 100, 0, 0, 0, 0),
       (' 1', 7, 1, 2, 12001, 9999999, 1000, 0, 300, 0, 0, 0, 0),
       (' 1', 8, 1, -3, 0, 99999, 1000, 0, 200, 0, 0, 0, 0);

-- Age bands: a car or jeep registered before pays a share of the life-time
-- tax by its age.
INSERT INTO TAX_SLAB_AGE (VCH_TYPE, SLAB_CODE, AGE_FROM, AGE_TO, AMT_TYPE, AMOUNT, TR_AMT_TYPE, TR_AMOUNT)
VALUES (' 2', 3, 0.1, 5, '%', 93, '%', 0),
       (' 2', 3, 5.1, 10, '%', 75, '%', 0),
       (' 2', 3, 10.1, 99, '%', 50, '%', 0),
       (' 2', 4, 0.1, 5, '%', 93, '%', 0),
       (' 2', 4, 5.1, 10, '%', 75, '%', 0),
       (' 2', 4, 10.1, 99, '%', 50, '%', 0);

INSERT INTO TAX_SLAB_CRITERIA (VCH_CLASS, CRITERIA_CD, CRITERIA_DESC)
VALUES ('PS', 1, 'EDUCATIONAL INSTITUTION BUS'), (NULL, 2, 'VEHICLE OF A PHYSICALLY CHALLENGED OWNER');

-- One-time tax: fifteen years of yearly tax for a new cab, ten for one
-- registered before; the penalty on a year's tax.
INSERT INTO TAX_OTT (CLASS_CD, TAXMODE, STARTFROM, MINTAXMODEFORNEW, MINTAXMODEFOROLD, TAXMODEDEDUCTNEW, MINTAXMODEFORPENALTY)
VALUES (',52,', 'Y', 1, 15, 10, 2, 1), ('OTHER', 'Y', 1, 15, 10, 0, 1);
INSERT INTO TAX_MIN (CLASS_CD, TAX_MODE, MIN_MODE) VALUES (',52,', 'Y', 1), ('OTHER', 'Q', 1);

-- Penalty rules for every mode, for vehicles new to road tax and the others:
-- 15 days for a month, 30 for a longer period; lateness in months after the
-- allowed period: 2 % a month up to three months, then 3 % a month up to a
-- year (at most half the tax), then half the tax. No penalty from 25 Dec to
-- 1 Jan while the office is closed for the year end.
INSERT INTO PENALTY_SLAB_PARAM (PENALTY_CODE, TAX_MODE, NEW_OLD, SLAB_FROM_DATE, SLAB_TO_DATE, MONTH_LIMIT_PAY, QUARTER_LIMIT_PAY, HALFYR_LIMIT_PAY, YEAR_LIMIT_PAY, ONETIME_LIMIT_PAY, EXEMPTION_FROM, EXEMPTION_TO, PENALTY_FROM, RATE_MODE, VH_CLASS, PERMIT_TYPE)
VALUES (1, 'R', 'O', '2000-04-01', '2050-03-31', 15, 30, 30, 30, 30, '25-Dec', '01-Jan', 'A', 'M', 'ANY', 'ANY'),
       (2, 'R', 'N', '2000-04-01', '2050-03-31', 15, 30, 30, 30, 30, '25-Dec', '01-Jan', 'A', 'M', 'ANY', 'ANY');
INSERT INTO PENALTY_SLAB (PENALTY_CODE, PENALTY_SUB_CODE, PERIOD_FROM, PERIOD_TO, PERCENT_RATE, FLAT_RATE, PERCENT_CEIL, FLAT_CEIL, UNIT_VALUE)
VALUES (1, 1, 1, 3, 2, 0, 0, 0, 1),
       (1, 2, 4, 12, 3, 0, 50, 0, 1),
       (1, 3, 13, 9999, 50, 0, 0, 0, 0),
       (2, 1, 1, 3, 2, 0, 0, 0, 1),
       (2, 2, 4, 12, 3, 0, 50, 0, 1),
       (2, 3, 13, 9999, 50, 0, 0, 0, 0);

-- A 5 % rebate when a whole year of periodic tax is paid at once.
UPDATE TAX_PARAMETER SET AMT_TYPE = '%', AMOUNT = 5 WHERE PARAM_CD = 4;

-- ---------------------------------------------------------------------------
-- Receipt books and fee records
-- ---------------------------------------------------------------------------

-- A book every cashier draws from, and the administrator's own book (issued
-- earlier, so the administrator uses it first).
INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, ISSUE_DT, EXPIRED)
VALUES ('KA', 1, 'A', 1, 1, 99999, '-All-', '2024-01-02', NULL),
       ('KA', 1, 'AD', 1, 1, 9999, 'ADMIN', '2024-01-01', NULL);

-- The purposes the counters take fees for. The master may already hold them.
INSERT OR IGNORE INTO TRANSACTION_MAST (PUR_CD, A_DESC, SHORT_DESC) VALUES
    (1, 'NOC', 'NOC'), (11, 'Fitness', 'FIT'), (15, 'Provisional Registration', 'PROV'),
    (19, 'New Registration', 'NEW REGN'), (20, 'Renewal of Registration', 'RENEWAL'),
    (29, 'Duplicate RC', 'DUP RC'), (39, 'Transfer of Ownership', 'TO'), (49, 'Conversion of Vehicle', 'CONV'),
    (50, 'Hypothecation Addition', 'HPA'), (51, 'Hypothecation Termination', 'HPT'),
    (54, 'Change of Address', 'COA'), (55, 'Alteration of Vehicle', 'ALT'), (58, 'Road Tax', 'TAX'),
    (59, 'Additional Tax', 'ATAX'), (60, 'Choice Number', 'CHOICE'), (88, 'Smart Card Conversion', 'SMART'),
    (93, 'Fee Exempted', 'EXEMPT'), (99, 'Service Fee', 'SERVICE');

-- Fees by purpose; class rows (A_VHCD) beside the rows for every class.
-- Screens: N new vehicle, R registered vehicle, T its tax mode; a digit limits
-- the entry to transport (1) or non-transport (2) vehicles.
INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES
    (0, 'FITNESS FEE', 200, NULL, ',R1,'),
    (1, 'NOC', 100, NULL, ',R,'),
    (11, 'FITNESS', 200, NULL, ',N1,R1,'),
    (19, 'NEW REGISTRATION', 600, NULL, ',N,'),
    (19, 'NEW REGISTRATION', 300, 1, ',N,'),
    (20, 'RENEWAL OF REGISTRATION', 400, NULL, ',R2,'),
    (29, 'DUPLICATE RC', 300, NULL, ',R,'),
    (39, 'TRANSFER OF OWNERSHIP', 300, NULL, ',R,'),
    (39, 'TRANSFER OF OWNERSHIP', 150, 1, ',R,'),
    (49, 'CONVERSION OF VEHICLE', 500, NULL, ',R,'),
    (50, 'HYPOTHECATION ADDITION', 500, NULL, ',N,R,'),
    (51, 'HYPOTHECATION TERMINATION', 500, NULL, ',R,'),
    (54, 'CHANGE OF ADDRESS', 200, NULL, ',R,'),
    (55, 'ALTERATION OF VEHICLE', 500, NULL, ',R,'),
    (58, 'ROAD TAX', 0, NULL, ',T,'),
    (59, 'ADDITIONAL TAX', 0, NULL, ',T1,'),
    (60, 'CHOICE NUMBER', 5000, NULL, ',N,'),
    (88, 'SMART CARD CONVERSION', 200, NULL, ',R,'),
    (99, 'SERVICE FEE', 50, NULL, ',N,R,T,');

-- Periodic fees by vehicle category.
INSERT INTO ACTION_VCH_CATG (PUR_CD, VCH_CATG, VH_CLASS, PAY_MODE, FEES) VALUES
    (88, 'OTH', NULL, NULL, 200),
    (59, 'PS', NULL, 'Y', 1200),
    (59, 'OTH', NULL, 'Q', 300);

-- Late fees: a percentage of the fee for transport classes, a fixed amount otherwise.
INSERT INTO PENALTY (PUR_CD, DAY_FROM, DAY_UPTO, VCH_CLASS, FLAT_PERCENT, FINE_AMT) VALUES
    (11, 1, 9999, ',51,52,53,54,', '%', 50),
    (11, 1, 9999, 'ALL', NULL, 100),
    (20, 1, 30, 'ALL', NULL, 100),
    (20, 31, 9999, 'ALL', NULL, 300),
    (39, 15, 9999, 'ALL', '%', 50),
    (54, 31, 9999, 'ALL', NULL, 100);

-- Permit actions.
INSERT INTO PACTION (PUR_CD, PDESC) VALUES
    (901, 'NEW PERMIT'), (902, 'PERMIT RENEWAL'), (912, 'AUTHORISATION');
