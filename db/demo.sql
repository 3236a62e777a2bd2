-- A demo office: enough rows to log in, begin the day and try every screen.

INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC)
VALUES ('KA', 1, 'RCP', 'REGIONAL TRANSPORT OFFICE', 'DEMO NAGAR', 'DEMO OFFICE RECEIPT');

-- ---------------------------------------------------------------------------
-- Users and roles (the roles and the menu items are every office's, from
-- db/office.sql)
-- ---------------------------------------------------------------------------


-- The office's users, each holding the menu items of its roles with every
-- purpose that can be granted on them: the administrator every item, the
-- cashier the counters (1), the clerk entry, backlog and printing (2, 3, 4),
-- the officer approvals, cancellations and reopening (5) and the printouts
-- and reports (4). A duplicate is entered on its own screen, which enters
-- nothing else: the registration entry is not granted the duplicates, nor
-- the duplicate screen the other purposes of their sections. No password is
-- stored here: quorvel-initdb --demo sets them (and prints them once); until
-- then nobody can log in.
INSERT INTO USERS (STATE_CD, RTO_CD, USER_ID, PASSWORD, COMMENTS, DEAL_CD, OP_DT, APPROVE, CLOSE_CASH,
                   FOLDED_ID) VALUES
    ('KA', 1, 'ADMIN', NULL, 'Demo Administrator', 'ADMIN', '2024-01-01', 'Y', 'N', 'admin'),
    ('KA', 1, 'CASHIER', NULL, 'Demo Cashier', 'ADMIN', '2024-01-01', 'N', 'N', 'cashier'),
    ('KA', 1, 'CLERK', NULL, 'Demo Clerk', 'ADMIN', '2024-01-01', 'N', 'N', 'clerk'),
    ('KA', 1, 'OFFICER', NULL, 'Demo Officer', 'ADMIN', '2024-01-01', 'Y', 'N', 'officer');
INSERT INTO USR_PERMISSIONS (STATE_CD, RTO_CD, USER_ID, INTERNAL_NAME, PUR_CD, DEAL_CD, OP_DT)
SELECT 'KA', 1, U.USER_ID, M.INTERNAL_NAME,
       COALESCE((SELECT group_concat(T.PUR_CD, ',') FROM TRANSACTION_MAST T
                 WHERE ',' || M.SUB_TRANSACTION || ',' LIKE '%,' || CAST(T.SUB_CODE AS TEXT) || ',%'
                   AND CASE M.INTERNAL_NAME WHEN 'mnuDupRC' THEN T.PUR_CD IN (29, 72)
                                            WHEN 'mnuOwnDetails' THEN T.PUR_CD NOT IN (29, 72)
                                            ELSE 1 END), ''),
       'ADMIN', '2024-01-01'
FROM MENU_MASTER M,
     (SELECT 'ADMIN' AS USER_ID, ',1,2,3,4,5,6,' AS ROLES UNION ALL SELECT 'CASHIER', ',1,'
      UNION ALL SELECT 'CLERK', ',2,3,4,' UNION ALL SELECT 'OFFICER', ',4,5,') U
WHERE U.ROLES LIKE '%,' || CAST(M.ROLES AS TEXT) || ',%';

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
-- agricultural tractors (with trailers) and construction equipment by weight,
-- and of a car or jeep on periodic tax (one more than ten years old pays so).
INSERT INTO TAX_SLAB (VCH_TYPE, SLAB_CODE, TAX_TYPE, ROUTE_CLASS, PERMIT_TYPE, SERVICE_TYPE, DOMAIN, TAX_MODE, OWNERSHIP, OWNERCATEGORY, BODY, FUEL, PVT_COMM, OTHER_CRITERIA, L_SEAT, U_SEAT, SEAT_DEDUCT, L_HP, U_HP, L_CC, U_CC, L_WT, U_WT, L_LDN_WT, U_LDN_WT, L_SALE_AMT, U_SALE_AMT, L_VCH_AGE, U_VCH_AGE, L_FLOOR_AREA, U_FLOOR_AREA, L_DISTANCE_DAY, U_DISTANCE_DAY, L_ROUTE_ONEWAY, U_ROUTE_ONEWAY, SALE_PERCENT, PERCENT_UPTO, FLAT_RATE, UNIT_ON, UNIT_NO, MIN_TAX, MAX_TAX, SURCHARGE1, SUR_TYPE1, SURCHARGE2, SUR_TYPE2, REBATE, TAX_ON_VCH, ITEM_NO, DEAL_CD, DATE_FROM, DATE_TO, NEW_OLD)
VALUES (' 2', 1, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'L', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 75, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 1500, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',1,2,', '1(a)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 2, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'L', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 75.01, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 6, 0, 0, 0, 0, 2500, 0, 0, '%', 0, '%', 0, ',1,2,', '1(b)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 3, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'L', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 500000, 0, 99, 0, 9999, 0, 99999, 0, 99999, 13, 0, 0, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',7,12,', '2(a)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 4, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'L', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 500001, 99999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 18, 0, 0, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',7,12,', '2(b)', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 5, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Y', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 500, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',20,', '3', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 6, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Y', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 10, 1, 250, 1000, 0, 0, '%', 0, '%', 0, ',160,', '4', 'ADMIN', '2000-04-01', '2050-03-31', 'A'),
       (' 2', 7, 58, 'ANY', 'ANY', 'ANY', 'ANY', 'Y', 'ANY', 'ANY', ',B,C,', 'ANY', 'PV', 0, 0, 999, 0, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 9999999, 0, 99, 0, 9999, 0, 99999, 0, 99999, 0, 0, 1200, 0, 0, 0, 0, 0, '%', 0, '%', 0, ',7,12,', '2(c)', 'ADMIN', '2000-04-01', '2050-03-31', 'A');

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

-- The receipt books and every receipt of the demo office are taken through
-- the counters' own writers (tools/initdb/DemoReceipts.cpp), after this file.


-- Fees by purpose; class rows (A_VHCD) beside the rows for every class.
-- Screens: N new vehicle, R registered vehicle, T its tax mode; a digit limits
-- the entry to transport (1) or non-transport (2) vehicles.
INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES
    (0, 'FITNESS FEE', 200, NULL, ',R1,'),
    (1, 'NOC', 100, NULL, ',R,'),
    (11, 'FITNESS', 200, NULL, ',N1,'),
    (19, 'NEW REGISTRATION', 600, NULL, ',N,'),
    (19, 'NEW REGISTRATION', 300, 1, ',N,'),
    (20, 'RENEWAL OF REGISTRATION', 400, NULL, ',R2,'),
    (29, 'DUPLICATE RC', 300, NULL, ',R,'),
    (39, 'TRANSFER OF OWNERSHIP', 300, NULL, ',R,'),
    (39, 'TRANSFER OF OWNERSHIP', 150, 1, ',R,'),
    (74, 'TRANSFER OF OWNERSHIP (FINANCIER)', 300, NULL, ',R,'),
    (74, 'TRANSFER OF OWNERSHIP (FINANCIER)', 150, 1, ',R,'),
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
-- A late fitness test's penalty stands under the fitness fee (0), where the
-- counter and the approval read it.
INSERT INTO PENALTY (PUR_CD, DAY_FROM, DAY_UPTO, VCH_CLASS, FLAT_PERCENT, FINE_AMT) VALUES
    (0, 1, 9999, ',51,52,53,54,', '%', 50),
    (0, 1, 9999, 'ALL', NULL, 100),
    (20, 1, 30, 'ALL', NULL, 100),
    (20, 31, 9999, 'ALL', NULL, 300),
    (39, 15, 9999, 'ALL', '%', 50),
    (54, 31, 9999, 'ALL', NULL, 100);

-- Permit actions.
INSERT INTO PACTION (PUR_CD, PDESC, CODE) VALUES
    (901, 'NEW PERMIT', 'NEW'), (902, 'PERMIT RENEWAL', 'REN'), (903, 'TRANSFER OF PERMIT', 'TFR'),
    (904, 'DUPLICATE PERMIT', 'DUP'), (905, 'REPLACEMENT OF VEHICLE', 'REP'), (907, 'VARIATION OF PERMIT', 'VAR'),
    (912, 'AUTHORISATION', 'AUT'), (913, 'RENEWAL OF AUTHORISATION', 'HSA'), (915, 'TEMPORARY PERMIT', 'TMP');

-- ---------------------------------------------------------------------------
-- Vehicle register: masters
-- ---------------------------------------------------------------------------

INSERT INTO REGN_TYPE (CODE, REGDESC) VALUES ('N', 'NEW VEHICLE');
INSERT INTO REGN_TYPE (CODE, REGDESC) VALUES ('A', 'EX-ARMY');
INSERT INTO REGN_TYPE (CODE, REGDESC) VALUES ('I', 'IMPORTED');
INSERT INTO REGN_TYPE (CODE, REGDESC) VALUES ('O', 'OTHER STATE');
INSERT INTO REGN_TYPE (CODE, REGDESC) VALUES ('D', 'OTHER DISTRICT');
INSERT INTO REGN_TYPE (CODE, REGDESC) VALUES ('T', 'TEMPORARY REGISTERED');
INSERT INTO REGN_TYPE (CODE, REGDESC) VALUES ('R', 'REPLACEMENT');

INSERT INTO OWCODE (CODE, ODESC) VALUES (1, 'INDIVIDUAL');
INSERT INTO OWCODE (CODE, ODESC) VALUES (2, 'FIRM');
INSERT INTO OWCODE (CODE, ODESC) VALUES (3, 'COMPANY');
INSERT INTO OWCODE (CODE, ODESC) VALUES (4, 'STATE GOVERNMENT');
INSERT INTO OWCODE (CODE, ODESC) VALUES (5, 'CENTRAL GOVERNMENT');
INSERT INTO OWCODE (CODE, ODESC) VALUES (10, 'EDUCATIONAL INSTITUTION');

INSERT INTO OWCATG (CCODE, CDESC) VALUES ('GEN', 'GENERAL');
INSERT INTO OWCATG (CCODE, CDESC) VALUES ('SC', 'SCHEDULED CASTE');
INSERT INTO OWCATG (CCODE, CDESC) VALUES ('ST', 'SCHEDULED TRIBE');
INSERT INTO OWCATG (CCODE, CDESC) VALUES ('EXS', 'EX-SERVICEMAN');

INSERT INTO QUAL_MAST (QCODE, QDESC) VALUES (1, 'BELOW MATRIC');
INSERT INTO QUAL_MAST (QCODE, QDESC) VALUES (2, 'MATRIC');
INSERT INTO QUAL_MAST (QCODE, QDESC) VALUES (3, 'GRADUATE');
INSERT INTO QUAL_MAST (QCODE, QDESC) VALUES (4, 'POST GRADUATE');

INSERT INTO COUNTRY (CODE, COUNTRY) VALUES (1, 'INDIA');
INSERT INTO COUNTRY (CODE, COUNTRY) VALUES (44, 'UNITED KINGDOM');
INSERT INTO COUNTRY (CODE, COUNTRY) VALUES (49, 'GERMANY');
INSERT INTO COUNTRY (CODE, COUNTRY) VALUES (81, 'JAPAN');
INSERT INTO COUNTRY (CODE, COUNTRY) VALUES (971, 'UNITED ARAB EMIRATES');

INSERT INTO STATE_CD (CODE, STATE) VALUES ('KA', 'KARNATAKA');
INSERT INTO STATE_CD (CODE, STATE) VALUES ('MH', 'MAHARASHTRA');
INSERT INTO STATE_CD (CODE, STATE) VALUES ('TN', 'TAMIL NADU');
INSERT INTO STATE_CD (CODE, STATE) VALUES ('KL', 'KERALA');
INSERT INTO STATE_CD (CODE, STATE) VALUES ('AP', 'ANDHRA PRADESH');
INSERT INTO STATE_CD (CODE, STATE) VALUES ('GA', 'GOA');
INSERT INTO STATE_CD (CODE, STATE) VALUES ('DL', 'DELHI');

INSERT INTO FUEL (CODE, DESCP, FUEL_SMALL_DESC) VALUES (1, 'PETROL', 'PET');
INSERT INTO FUEL (CODE, DESCP, FUEL_SMALL_DESC) VALUES (2, 'DIESEL', 'DSL');
INSERT INTO FUEL (CODE, DESCP, FUEL_SMALL_DESC) VALUES (3, 'CNG', 'CNG');
INSERT INTO FUEL (CODE, DESCP, FUEL_SMALL_DESC) VALUES (4, 'LPG', 'LPG');
INSERT INTO FUEL (CODE, DESCP, FUEL_SMALL_DESC) VALUES (5, 'ELECTRIC', 'ELE');
INSERT INTO FUEL (CODE, DESCP, FUEL_SMALL_DESC) VALUES (12, 'PETROL/CNG', 'P/C');

INSERT INTO VEH_NORMS (CODE, DESCRIPTION) VALUES (1, 'BHARAT STAGE II');
INSERT INTO VEH_NORMS (CODE, DESCRIPTION) VALUES (2, 'BHARAT STAGE III');
INSERT INTO VEH_NORMS (CODE, DESCRIPTION) VALUES (3, 'BHARAT STAGE IV');
INSERT INTO VEH_NORMS (CODE, DESCRIPTION) VALUES (4, 'BHARAT STAGE VI');

-- Insurers by their two-letter company codes (a cover stores the code). The
-- screens read the code "NA" as no insurance: no insurer has it.
INSERT INTO ICCODE (CODE, CNAME) VALUES ('NI', 'NATIONAL INSURANCE CO LTD');
INSERT INTO ICCODE (CODE, CNAME) VALUES ('NW', 'NEW INDIA ASSURANCE CO LTD');
INSERT INTO ICCODE (CODE, CNAME) VALUES ('OI', 'ORIENTAL INSURANCE CO LTD');
INSERT INTO ICCODE (CODE, CNAME) VALUES ('UI', 'UNITED INDIA INSURANCE CO LTD');

INSERT INTO INSTYP (CODE, TDESC) VALUES (1, 'THIRD PARTY');
INSERT INTO INSTYP (CODE, TDESC) VALUES (2, 'COMPREHENSIVE');

-- Vehicle classes: 1-50 private, 51-100 passenger transport, 101-149 goods, 150 and up special.
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (1, 'MOTOR CYCLE WITH GEAR', 'MCWG', 2);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (2, 'MOPED', 'MOPED', 2);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (7, 'MOTOR CAR', 'LMV-CAR', 2);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (12, 'JEEP', 'JEEP', 2);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (20, 'TRACTOR (AGRICULTURE)', 'TRACTOR', 2);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (51, 'AUTO RICKSHAW (PASSENGER)', 'AUTO', 1);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (52, 'MOTOR CAB', 'TAXI', 1);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (60, 'STAGE CARRIAGE', 'BUS', 1);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (61, 'CONTRACT CARRIAGE', 'CC BUS', 1);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (101, 'GOODS CARRIER (LIGHT)', 'LGV', 1);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (102, 'GOODS CARRIER (MEDIUM)', 'MGV', 1);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (103, 'GOODS CARRIER (HEAVY)', 'HGV', 1);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (110, 'TRACTOR-TRAILER (GOODS)', 'TRL', 1);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (150, 'AMBULANCE', 'AMB', 1);
INSERT INTO VHCLASS_CD (CLASS_CD, CL_DESC, CL_SMALL_DESC, CLASS_TYPE) VALUES (160, 'CONSTRUCTION EQUIPMENT VEHICLE', 'CEV', 2);

INSERT INTO BD_TYPE (CODE, BDESC, BODY_SMALL_DESC) VALUES ('SAL', 'SALOON', 'SALOON');
INSERT INTO BD_TYPE (CODE, BDESC, BODY_SMALL_DESC) VALUES ('HAT', 'HATCHBACK', 'HATCH');
INSERT INTO BD_TYPE (CODE, BDESC, BODY_SMALL_DESC) VALUES ('SOL', 'SOLO', 'SOLO');
INSERT INTO BD_TYPE (CODE, BDESC, BODY_SMALL_DESC) VALUES ('BUS', 'BUS BODY', 'BUS');
INSERT INTO BD_TYPE (CODE, BDESC, BODY_SMALL_DESC) VALUES ('OPN', 'OPEN BODY', 'OPEN');
INSERT INTO BD_TYPE (CODE, BDESC, BODY_SMALL_DESC) VALUES ('TIP', 'TIPPER', 'TIPPER');
INSERT INTO BD_TYPE (CODE, BDESC, BODY_SMALL_DESC) VALUES ('TR1', 'TRAILER FLAT BED', 'TRL-FLAT');
INSERT INTO BD_TYPE (CODE, BDESC, BODY_SMALL_DESC) VALUES ('TR2', 'TRAILER TANKER', 'TRL-TANK');

INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES ('KA', 1, 1, 'SOL');
INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES ('KA', 1, 7, 'SAL');
INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES ('KA', 1, 7, 'HAT');
INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES ('KA', 1, 60, 'BUS');
INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES ('KA', 1, 103, 'OPN');
INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES ('KA', 1, 103, 'TIP');
INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES ('KA', 1, 110, 'TR1');
INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES ('KA', 1, 110, 'TR2');

-- The body types of the other classes the office holds, so that every
-- class's vehicles can be entered and inspected with one.
INSERT INTO BD_TYPE_MAP (STATE_CD, RTO_CD, VH_CLASS, BD_CODE) VALUES
    ('KA', 1, 2, 'SOL'),
    ('KA', 1, 12, 'SAL'), ('KA', 1, 12, 'HAT'),
    ('KA', 1, 20, 'OPN'),
    ('KA', 1, 51, 'SAL'),
    ('KA', 1, 52, 'SAL'), ('KA', 1, 52, 'HAT'),
    ('KA', 1, 61, 'BUS'),
    ('KA', 1, 101, 'OPN'), ('KA', 1, 101, 'TIP'),
    ('KA', 1, 102, 'OPN'), ('KA', 1, 102, 'TIP'),
    ('KA', 1, 150, 'BUS'),
    ('KA', 1, 160, 'OPN'), ('KA', 1, 160, 'TIP');

INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (51, 'LMV');
INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (52, 'LMV');
INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (60, 'HMV');
INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (61, 'HMV');
INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (101, 'LGV');
INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (102, 'MGV');
INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (103, 'HGV');
INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (110, 'HGV');
-- The categories of the other classes the office holds, so that a vehicle
-- entered, converted or altered into any class is given its category:
-- two-wheelers, light vehicles, agricultural tractors light or medium,
-- ambulances on a van or a small bus body, construction equipment medium or
-- heavy.
INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES
    (1, '2WN'), (2, '2WN'), (12, 'LMV'), (20, 'LMV'), (20, 'MMV'), (150, 'LMV'), (150, 'MMV'),
    (160, 'MMV'), (160, 'HMV');

INSERT INTO MAKER (STATE_CD, RTO_CD, M_CODE, M_NAME) VALUES ('KA', 1, 100, 'MARUTI SUZUKI');
INSERT INTO MAKER (STATE_CD, RTO_CD, M_CODE, M_NAME) VALUES ('KA', 1, 101, 'TATA MOTORS');
INSERT INTO MAKER (STATE_CD, RTO_CD, M_CODE, M_NAME) VALUES ('KA', 1, 102, 'HERO MOTOCORP');
INSERT INTO MAKER (STATE_CD, RTO_CD, M_CODE, M_NAME) VALUES ('KA', 1, 103, 'ASHOK LEYLAND');
INSERT INTO MAKER (STATE_CD, RTO_CD, M_CODE, M_NAME) VALUES ('KA', 1, 104, 'BAJAJ AUTO');
INSERT INTO MAKER (STATE_CD, RTO_CD, M_CODE, M_NAME) VALUES ('KA', 1, 105, 'MAHINDRA');

INSERT INTO MODELS (STATE_CD, RTO_CD, CODE, MODEL_NAME, SEAT_CAP, STAND_CAP, LD_WT, UL_WT, NO_CYL, FUEL, BODY_TP, HP, WHEELBASE, CUBIC_CAP) VALUES ('KA', 1, 100, 'SWIFT VXI', 5, 0, 1415, 880, 4, 1, 'HAT', 82, '2450', '1197');
INSERT INTO MODELS (STATE_CD, RTO_CD, CODE, MODEL_NAME, SEAT_CAP, STAND_CAP, LD_WT, UL_WT, NO_CYL, FUEL, BODY_TP, HP, WHEELBASE, CUBIC_CAP) VALUES ('KA', 1, 100, 'DZIRE ZDI', 5, 0, 1505, 990, 4, 2, 'SAL', 74, '2450', '1248');
INSERT INTO MODELS (STATE_CD, RTO_CD, CODE, MODEL_NAME, SEAT_CAP, STAND_CAP, LD_WT, UL_WT, NO_CYL, FUEL, BODY_TP, HP, WHEELBASE, CUBIC_CAP) VALUES ('KA', 1, 101, 'LPT 1613', 3, 0, 16200, 5600, 6, 2, 'OPN', 130, '4800', '5675');
INSERT INTO MODELS (STATE_CD, RTO_CD, CODE, MODEL_NAME, SEAT_CAP, STAND_CAP, LD_WT, UL_WT, NO_CYL, FUEL, BODY_TP, HP, WHEELBASE, CUBIC_CAP) VALUES ('KA', 1, 102, 'SPLENDOR PLUS', 2, 0, 242, 112, 1, 1, 'SOL', 8, '1236', '97');
INSERT INTO MODELS (STATE_CD, RTO_CD, CODE, MODEL_NAME, SEAT_CAP, STAND_CAP, LD_WT, UL_WT, NO_CYL, FUEL, BODY_TP, HP, WHEELBASE, CUBIC_CAP) VALUES ('KA', 1, 103, 'VIKING', 52, 10, 16200, 8500, 6, 2, 'BUS', 150, '5500', '5759');
INSERT INTO MODELS (STATE_CD, RTO_CD, CODE, MODEL_NAME, SEAT_CAP, STAND_CAP, LD_WT, UL_WT, NO_CYL, FUEL, BODY_TP, HP, WHEELBASE, CUBIC_CAP) VALUES ('KA', 1, 104, 'RE COMPACT', 4, 0, 670, 360, 1, 3, 'SOL', 10, '2000', '236');

INSERT INTO DEALER (STATE_CD, RTO_CD, DEALER_CD, DEALER_REGNO, DEALER, ADD1, ADD2) VALUES ('KA', 1, 7, 'TC-KA01-007', 'CITY MOTORS', 'MG ROAD', 'DEMO NAGAR');
INSERT INTO DEALER (STATE_CD, RTO_CD, DEALER_CD, DEALER_REGNO, DEALER, ADD1, ADD2) VALUES ('KA', 1, 45, 'TC-KA01-045', 'SUN AUTOMOBILES', 'STATION ROAD', 'DEMO NAGAR');
INSERT INTO DEALER (STATE_CD, RTO_CD, DEALER_CD, DEALER_REGNO, DEALER, ADD1, ADD2) VALUES ('KA', 1, 123, 'TC-KA01-123', 'HIGHWAY TRUCKS', 'NH 48', 'DEMO NAGAR');


-- Number series: "AL" the office's running series, "TM" the temporary numbers
-- (KA01TP, from 4501 on).
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('AL', 'KA01', 'MA', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('TR', 'KA01', 'C', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('GV', 'KA01', 'D', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('TM', 'KA01', 'TP', 4501, 1, 9999);

INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, YEAR_ALPHA, RUNNING_NUM) VALUES ('N', 'NOC', NULL, 1);
INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, YEAR_ALPHA, RUNNING_NUM) VALUES ('A', 'APP', NULL, 1);
INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, YEAR_ALPHA, RUNNING_NUM) VALUES ('T', 'KA01', 'TA', 0);

INSERT INTO BLACK_LIST_CD (COMPLAIN_TYPE, COMPLAIN_DESC) VALUES (1, 'THEFT REPORTED');
INSERT INTO BLACK_LIST_CD (COMPLAIN_TYPE, COMPLAIN_DESC) VALUES (2, 'COURT ORDER');
INSERT INTO BLACK_LIST_CD (COMPLAIN_TYPE, COMPLAIN_DESC) VALUES (3, 'TAX DUES');
INSERT INTO BLACK_LIST_CD (COMPLAIN_TYPE, COMPLAIN_DESC) VALUES (4, 'FINANCIER OBJECTION');

-- Choice-number bands: a number within 100 of the running number costs 1000;
-- further away, 500 for every full 100.
INSERT INTO FANCY_FEE (L_REGN_NO, U_REGN_NO, L_DIFF_REGN_NO, U_DIFF_REGN_NO, NO_OF_DIFF_REGN_UNIT, RATE) VALUES (1, 9999, 1, 100, 0, 1000);
INSERT INTO FANCY_FEE (L_REGN_NO, U_REGN_NO, L_DIFF_REGN_NO, U_DIFF_REGN_NO, NO_OF_DIFF_REGN_UNIT, RATE) VALUES (1, 9999, 101, 20000, 100, 500);


-- ---------------------------------------------------------------------------
-- Permits and banks: masters the lists show
-- ---------------------------------------------------------------------------

-- Permit types with the classes they serve and their validity in months:
-- 101 runs on a route, 102, 106 and 107 within a domain, 105 is temporary,
-- 110 and above are goods permits, 112 the national permit.
INSERT INTO PMT_MAST (PCODE, PDESC, LVH_CLASS, UVH_CLASS, PMT_VAL) VALUES
    (101, 'STAGE CARRIAGE PERMIT', 60, 60, 60),
    (102, 'CONTRACT CARRIAGE PERMIT', 52, 61, 60),
    (103, 'ALL INDIA TOURIST PERMIT', 52, 61, 60),
    (105, 'TEMPORARY PERMIT', 51, 150, 4),
    (106, 'AUTO RICKSHAW PERMIT', 51, 51, 60),
    (107, 'MOTOR CAB PERMIT', 52, 52, 60),
    (110, 'TRACTOR-TRAILER GOODS PERMIT', 110, 110, 60),
    (111, 'GOODS CARRIAGE PERMIT', 101, 103, 60),
    (112, 'NATIONAL PERMIT', 101, 110, 60);
INSERT INTO DOMAIN (CODE, DOMAIN) VALUES (1, 'CITY');
INSERT INTO DOMAIN (CODE, DOMAIN) VALUES (2, 'DISTRICT');
INSERT INTO DOMAIN (CODE, DOMAIN) VALUES (3, 'STATE');
INSERT INTO PMT_CATEGORY (CODE, CDESC, PCODE) VALUES (1, 'ORDINARY', 101);
INSERT INTO PMT_CATEGORY (CODE, CDESC, PCODE) VALUES (2, 'EXPRESS', 101);
INSERT INTO SERVICE_TYPE (SCODE, SDESC) VALUES ('O', 'ORDINARY');
INSERT INTO SERVICE_TYPE (SCODE, SDESC) VALUES ('E', 'EXPRESS');
INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SBI', 'STATE BANK OF INDIA');
INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('CNB', 'CANARA BANK');
INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('PNB', 'PUNJAB NATIONAL BANK');

-- ---------------------------------------------------------------------------
-- Permits: sub-types, regions, fee schedule, number series, surrender
-- purposes, routes and a few permits with their fees
-- ---------------------------------------------------------------------------

INSERT INTO PMT_SUBTYPE (PCODE, SUBTYPE, SUB_DESC) VALUES (101, 1, 'ROUTE'), (102, 1, 'ROUTE'), (102, 2, 'DOMAIN');
INSERT INTO GD_PMT_REGION (CODE, REGION) VALUES (1, 'KARNATAKA STATE'), (2, 'SOUTHERN STATES'), (3, 'ALL INDIA');
INSERT INTO START_POINT_MAST (CODE, DESCP) VALUES (1, 'CITY BUS STAND'), (2, 'RAILWAY STATION');
INSERT INTO ARTO (CODE, ARTO) VALUES ('11', 'ARTO HUNSUR');
INSERT INTO PMTSUR_PURPOS (CODE, PDESC) VALUES
    ('A', 'CANCELLED BY ORDER'), ('B', 'SURRENDERED BY THE HOLDER'), ('C', 'REPLACEMENT OF VEHICLE'),
    ('D', 'VEHICLE OFF THE ROAD'), ('E', 'SUSPENDED BY ORDER'), ('F', 'VEHICLE SCRAPPED');
INSERT INTO ROUTE_MAST (PCAT, PMT_TYPE, ROUT_CATG, FLOC, TLOC, ROUTE_LENGTH, CODE, ARTO) VALUES
    (1, 101, 'O', 'MYSURU', 'MANDYA', 45, 1, NULL),
    (2, 101, 'E', 'MYSURU', 'BENGALURU', 145, 2, NULL);
INSERT INTO BANK (BNK_CD, BNK_DSCP) VALUES ('SYN', 'SYNDICATE BANK'), ('VJB', 'VIJAYA BANK');

-- The fee schedule: new permit (901), renewal (902) and the national permit's
-- authorisation (912). The class-wide row of type 110 answers a goods class
-- whose own type has no row.
INSERT INTO PMTFEE_MAST (PCODE, PCATG, LVHCLASS, UVHCLASS, ACCNT_HEAD, FEE, FINE, PACTION, LVH, UVH, FEEAMT, VALID_MONTHS) VALUES
    (101, 1, 60, 60, 901, 5000, 0, 'NEW', 60, 60, 5000, 60),
    (101, 2, 60, 60, 901, 7500, 0, 'NEW', 60, 60, 7500, 60),
    (101, 1, 60, 60, 902, 2500, 100, 'REN', 60, 60, 2500, 60),
    (102, NULL, 52, 61, 901, 3000, 0, 'NEW', 52, 61, 3000, 60),
    (102, NULL, 52, 61, 902, 1500, 100, 'REN', 52, 61, 1500, 60),
    (106, NULL, 51, 51, 901, 500, 0, 'NEW', 51, 51, 500, 60),
    (107, NULL, 52, 52, 901, 1000, 0, 'NEW', 52, 52, 1000, 60),
    (110, NULL, 101, 110, 901, 2000, 0, 'NEW', 101, 110, 2000, 60),
    (111, NULL, 101, 103, 901, 2500, 0, 'NEW', 101, 103, 2500, 60),
    (112, NULL, 101, 110, 901, 5000, 0, 'NEW', 101, 110, 5000, 60),
    (112, NULL, 101, 110, 912, 15000, 0, 'AUT', 101, 110, 15000, 12);
INSERT INTO GOODS_PMTFEE_MAST (PCODE, LWT, UWT, LAGE, UAGE, FEEAMT, VALID_MONTHS) VALUES
    (111, 0, 7500, 0, 15, 2500, 60), (111, 7500.01, 99999, 0, 15, 3500, 60), (112, 0, 99999, 0, 15, 5000, 60);
INSERT INTO PERMIT_OTHER_FEE (PCODE, PDESC, PAMT) VALUES
    (601, 'REPLACEMENT OF VEHICLE', 500), (602, 'TRANSFER OF STAGE CARRIAGE PERMIT', 1000),
    (604, 'COUNTERSIGNATURE', 300), (605, 'TRANSFER OF CONTRACT CARRIAGE PERMIT (DOMAIN)', 750),
    (606, 'TRANSFER OF CONTRACT CARRIAGE PERMIT (ROUTE)', 750), (607, 'DUPLICATE PERMIT', 250),
    (611, 'VARIATION OF CONDITIONS', 400);
INSERT INTO TMP_GOOD_FEE_MAST (L_LDWT, U_LDWT, FIRST_WEEK, NEXT_WEEKS) VALUES
    (0, 7500, 500, 300), (7500, 16200, 800, 500), (16200, 99999, 1200, 800);
INSERT INTO TEMP_PMTFEE_MAST (PMT_TYPE, MODE, FEE) VALUES (105, 'W', 300);

-- Permit number series; PNO is the last number given.
INSERT INTO PMTNO_MAST (TYPE, PCAT, PNO, PREFIX, SUFFIX) VALUES
    (101, 1, 12, 'KA01/SC/', NULL), (101, 2, 3, 'KA01/SCX/', NULL), (102, NULL, 7, 'KA01/CC/', NULL),
    (103, NULL, 0, 'KA01/AITP/', NULL), (105, NULL, 0, 'KA01/TP/', NULL), (106, NULL, 41, 'KA01/AR/', NULL),
    (107, NULL, 18, 'KA01/MC/', NULL), (111, NULL, 9, 'KA01/GC/', NULL), (112, NULL, 5, 'KA01/NP/', NULL);
INSERT INTO PMTNO_TRANS_MAST (PUR, PNO, PREFIX) VALUES (902, 0, 'REN/'), (903, 0, 'TFR/'), (907, 0, 'VAR/');
-- The series of authorisation numbers that approved national and all-India
-- tourist permits take (purpose 912).
INSERT INTO PMTNO_TRANS_MAST (PUR, PNO, PREFIX) VALUES (912, 0, 'KA01/AUTH/');
-- The permit authority's heading on permits and certificates; permits are
-- issued at once ('N'), not held for approval.
INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC)
VALUES ('KA', 1, 'PER', NULL, 'REGIONAL TRANSPORT AUTHORITY, DEMO NAGAR', 'N');
-- The authorisation fee each state asks of a national permit, and the stages
-- of the demo routes.
UPDATE STATE_CD SET AMOUNT = 5000 WHERE CODE IN ('MH', 'TN', 'KL', 'AP', 'GA', 'DL');
INSERT INTO ROUTE_STAGE (S_NO, PCAT, PMT_TYPE, ROUT_CATG, CODE, STAGE, ARTO) VALUES
    (1, 1, 101, 'O', 1, 'MYSURU', NULL), (2, 1, 101, 'O', 1, 'SRIRANGAPATNA', NULL), (3, 1, 101, 'O', 1, 'MANDYA', NULL),
    (1, 2, 101, 'E', 2, 'MYSURU', NULL), (2, 2, 101, 'E', 2, 'MANDYA', NULL), (3, 2, 101, 'E', 2, 'BENGALURU', NULL);

-- A stage carriage on the Mysuru-Mandya route, a contract carriage and a
-- national-permit truck authorised for two states, with the fee lines that paid them.
INSERT INTO PERMIT (PMT_NO, P_REG_NO, ISS_DT, VAL_FR, VAL_TO, TYPE, SUBTYPE, ROUT_CTG, PMT_ACTION, RECT_NO, PMT_CATG, START_POINT, DOMAIN_CODE, ROUT_CODE, ROUT_LENGTH, NUMBER_OF_TRIPS, SERVICE_TYPE, DEAL_CODE, OP_DATE) VALUES
    ('KA01/SC/12', 'KA01F4321', '2024-04-10', '2024-04-10', '2029-04-09', 101, 1, 'O', 'NEW', 'PR101', 1, 1, NULL, '1', 45, 6, 'O', 'ADMIN', '2024-04-10'),
    ('KA01/CC/7', 'KA01C2222', '2024-05-06', '2024-05-06', '2029-05-05', 102, 2, NULL, 'NEW', 'PR102', NULL, 2, 3, NULL, NULL, NULL, 'O', 'ADMIN', '2024-05-06');
INSERT INTO GOODS_PERMIT (PMT_NO, P_REG_NO, ISS_DT, VAL_FR, VAL_TO, RECT_NO, TYPE, REGION_CODE, GOODS_TO_CARRY, PMT_ACTION, DEAL_CODE, OP_DATE) VALUES
    ('KA01/NP/5', 'KA01G5555', '2024-05-20', '2024-05-20', '2029-05-19', 'PR103', 112, 3, 'GENERAL GOODS', 'NEW', 'ADMIN', '2024-05-20');
INSERT INTO AUTH (PERM_NO, A_STATE, DR_NO, DCR_DT, AMONT, BNK_CD, BNK_STN, AUTH_FR, AUTH_TO, ISS_DATE, AUTH_DLCD, OP_DT) VALUES
    ('KA01/NP/5', 'MH', '704512', '2024-05-15', 5000, 'SBI', 'MYSURU MAIN', '2024-05-20', '2025-05-19', '2024-05-20', 'ADMIN', '2024-05-20'),
    ('KA01/NP/5', 'TN', '704513', '2024-05-15', 5000, 'SBI', 'MYSURU MAIN', '2024-05-20', '2025-05-19', '2024-05-20', 'ADMIN', '2024-05-20');
INSERT INTO P_AUTH (PMT_NO, AUTH_NO, AUTH_FR, AUTH_TO, STATE_CODE, DEAL_CD, OP_DATE) VALUES
    ('KA01/NP/5', 'KA01/NP/5', '2024-05-20', '2025-05-19', 'HS', 'ADMIN', '2024-05-20');
INSERT INTO PMTFEE (VEH_NO, RECP_DT, RECP_NO, DL_CD, PCODE, RCODE, AMOUNT, FINE, FEE_PUR, PMT_VAL, PACTION, USED, STATE_CD, RTO_CD) VALUES
    ('KA01F4321', '2024-04-08', 'PR101', 'ADMIN', 101, 1, 5000, 0, 901, 60, 'NEW', 1, 'KA', 1),
    ('KA01C2222', '2024-05-03', 'PR102', 'ADMIN', 102, NULL, 3000, 0, 901, 60, 'NEW', 1, 'KA', 1),
    ('KA01G5555', '2024-05-17', 'PR103', 'ADMIN', 112, NULL, 5000, 0, 901, 60, 'NEW', 1, 'KA', 1),
    ('KA01G5555', '2024-05-17', 'PR103', 'ADMIN', 112, NULL, 15000, 0, 912, 12, 'AUT', 1, 'KA', 1);

-- Fitness records: the office's fitness officers and the fees of each fitness
-- category (the categories of the classes are mapped with the masters above).
INSERT INTO FIT_OFFICER (STATE_CD, RTO_CD, CODE, ODESC, ACTIVE) VALUES ('KA', 1, 1, 'S KUMAR', 'Y');
INSERT INTO FIT_OFFICER (STATE_CD, RTO_CD, CODE, ODESC, ACTIVE) VALUES ('KA', 1, 2, 'R NAIK', 'Y');
INSERT INTO FIT_OFFICER (STATE_CD, RTO_CD, CODE, ODESC, ACTIVE) VALUES ('KA', 1, 3, 'M GOWDA', 'N');

INSERT INTO FITFEE_MAST (CATG, FEE, CERTIFICATE_FEE) VALUES ('LMV', 400, 200);
INSERT INTO FITFEE_MAST (CATG, FEE, CERTIFICATE_FEE) VALUES ('MMV', 600, 200);
INSERT INTO FITFEE_MAST (CATG, FEE, CERTIFICATE_FEE) VALUES ('HMV', 800, 200);
INSERT INTO FITFEE_MAST (CATG, FEE, CERTIFICATE_FEE) VALUES ('LGV', 400, 200);
INSERT INTO FITFEE_MAST (CATG, FEE, CERTIFICATE_FEE) VALUES ('MGV', 600, 200);
INSERT INTO FITFEE_MAST (CATG, FEE, CERTIFICATE_FEE) VALUES ('HGV', 800, 200);
-- The categories' names, as the Parameters screen lists them.
UPDATE FITFEE_MAST SET CATG_DESC = CASE CATG
    WHEN 'LMV' THEN 'LIGHT MOTOR VEHICLE' WHEN 'MMV' THEN 'MEDIUM MOTOR VEHICLE'
    WHEN 'HMV' THEN 'HEAVY MOTOR VEHICLE' WHEN 'LGV' THEN 'LIGHT GOODS VEHICLE'
    WHEN 'MGV' THEN 'MEDIUM GOODS VEHICLE' WHEN 'HGV' THEN 'HEAVY GOODS VEHICLE' END;

-- ---------------------------------------------------------------------------
-- Vehicle register: number series of the demo classes, withheld numbers,
-- choice numbers, temporary numbers and trade certificates
-- ---------------------------------------------------------------------------

-- The series each class's parameters name; an approved new registration takes
-- its number from the class's own series.
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('A', 'KA01', 'EA', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('B', 'KA01', 'MB', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('C', 'KA01', 'A', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('D', 'KA01', 'B', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('E', 'KA01', 'E', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('F', 'KA01', 'F', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('G', 'KA01', 'G', 1, 1, 9999);
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('T', 'KA01', 'TR', 1, 1, 9999);
UPDATE TAX_SLAB_VCH_PARM SET TEMP_VCH_SERIES = VCH_SERIES WHERE TEMP_VCH_SERIES IS NULL OR TEMP_VCH_SERIES = '';

-- Numbers withheld in every series (four digits) and in one series.
INSERT INTO BLOCK_VEH VALUES ('KA', 1, '0001', 'ADMIN', '2024-04-01');
INSERT INTO BLOCK_VEH VALUES ('KA', 1, '0786', 'ADMIN', '2024-04-01');
INSERT INTO BLOCK_VEH VALUES ('KA', 1, '9999', 'ADMIN', '2024-04-01');
INSERT INTO BLOCK_VEH VALUES ('KA', 1, 'KA01MB0007', 'ADMIN', '2024-04-01');

-- A choice number booked in advance.
INSERT INTO FANCY_REGISTER (STATE_CD, RTO_CD, REGN_NO, APP_AUTH, DT_OF_APP, FILE_NO, RECP_NO, RECP_DT, NAME, AMOUNT, USED, DEAL_CD, OP_DT)
VALUES ('KA', 1, 'KA01MB0005', 'RTO', '2024-05-02', 'F/12/2024', 'ADV1', '2024-05-02', 'ANITA RAO', 1000, NULL, 'ADMIN', '2024-05-02');

INSERT INTO TEMP_MAST (NUM, STATE_CD, TEMPALPHA, RTO_CD, COMBINATION) VALUES (0, 'KA', 'T', 1, 'X');
INSERT INTO TRADE_CERT_MAST (SERIES, RUN_NO) VALUES ('KA01TC', 0);

-- ---------------------------------------------------------------------------
-- Post-registration services: their purposes and fees, and three registered
-- cars with receipts waiting for a duplicate, a re-assignment and a surrender
-- (dates relative to the day the demo office is made)
-- ---------------------------------------------------------------------------

INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES
    (9, 'RE-ASSIGNMENT OF REGISTRATION NO', 1000, NULL, ',R,'),
    (65, 'SURRENDER OF RC', 100, NULL, ',R,'),
    (66, 'RELEASE OF RC', 100, NULL, ',R,'),
    (72, 'DUPLICATE TAX CARD', 100, NULL, ',R,');


-- The three cars themselves are entered from the backlog by
-- tools/initdb/DemoVehicles.cpp.
-- Receipts paid today (duplicates of a certificate and a tax card, a
-- duplicate for the hypothecated car, a re-assignment and a surrender) are
-- taken by tools/initdb/DemoReceipts.cpp.

-- ---------------------------------------------------------------------------
-- The fee counter: the cars' category, so that their fees can be priced, and
-- a registered taxi whose fitness falls due within the month (fitness fee
-- with its late fee, renewal not yet due; entered from the backlog by
-- tools/initdb/DemoVehicles.cpp)
-- ---------------------------------------------------------------------------

INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (7, 'LMV');
-- Master data administration: the fitness categories' descriptions, the
-- catalogue of the simple master tables and a complaint.
UPDATE FITFEE_MAST SET CATG_DESC = 'LIGHT MOTOR VEHICLE' WHERE CATG = 'LMV';
UPDATE FITFEE_MAST SET CATG_DESC = 'MEDIUM MOTOR VEHICLE' WHERE CATG = 'MMV';
UPDATE FITFEE_MAST SET CATG_DESC = 'HEAVY MOTOR VEHICLE' WHERE CATG = 'HMV';
UPDATE FITFEE_MAST SET CATG_DESC = 'LIGHT GOODS VEHICLE' WHERE CATG = 'LGV';
UPDATE FITFEE_MAST SET CATG_DESC = 'MEDIUM GOODS VEHICLE' WHERE CATG = 'MGV';
UPDATE FITFEE_MAST SET CATG_DESC = 'HEAVY GOODS VEHICLE' WHERE CATG = 'HGV';
INSERT INTO VEH_BLACK_LIST (REGN_NO, CHASI_NO, COMPLAIN_TYPE, COMPLAIN, COMPLAIN_DT, DEAL_CD) VALUES
    ('KA01  0099', 'MA3EWDE1S00234567', 1, 'STOLEN FROM MARKET PARKING', date('now', '-3 days'), 'ADMIN');
-- Reports: vehicles with fittings, makers and models for the dynamic query,
-- and decisions of the approval queue for the date-wise report status (all
-- made through the writers by tools/initdb/DemoReceipts.cpp)
-- ---------------------------------------------------------------------------
-- Registration entry: offices a vehicle may report to, a new vehicle whose
-- inspection passed and whose registration fee is paid (receipt N1001 under
-- its provisional number), and a receipt of a change of address, a transfer
-- and an addition of hypothecation for the registered cars (E1001, E1002);
-- the vehicle and the receipts come from tools/initdb/DemoReceipts.cpp
-- ---------------------------------------------------------------------------

INSERT INTO ARTO (CODE, ARTO, PRESENT) VALUES ('01', 'RTO BENGALURU', 'Y'), ('99', 'OTHERS', 'Y');
UPDATE ARTO SET PRESENT = 'Y' WHERE CODE = '11';
-- The permit fees, of every permit action, stand under a head of their own.
INSERT OR IGNORE INTO ACTION_HEAD (PUR_CD, ACCT_TYPE, A_HEAD) SELECT PUR_CD, 'P', 'PMT' FROM PACTION;
-- The fee heads that receipts print by their description.
INSERT OR IGNORE INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES
    (15, 'PROVISIONAL REGISTRATION', 150, NULL, NULL),
    (17, 'PROVISIONAL REGISTRATION TAX', 0, NULL, NULL),
    (53, 'PARTICULAR OF RC', 200, NULL, ',R,'),
    (73, 'PARTICULAR OF RC (CERTIFIED)', 300, NULL, ',R,'),
    (93, 'PARTICULAR OF RC FOR GOVT DEPTT', 0, NULL, ',R,');
-- Road tax counter: one vehicle in each situation the look-up tells apart
-- (dates relative to the day the demo office is made)
-- ---------------------------------------------------------------------------
-- KA01TX2001 auto rickshaw, quarterly tax paid up to the end of this quarter;
-- KA01TX2002 light goods carrier, quarterly tax in arrears (penalty due);
-- KA01TX2003 motor cab that paid this year's tax today by a draft and a cheque
-- (receipt DT1001), with an open balance of last year of 1500 and a penalty of 300;
-- KA01TX2004 bus whose tax is exempted; KA01TX2005 a goods carrier whose
-- new registration fee (receipt N2005) was paid today and whose road tax
-- is collected against that receipt. The vehicles come from
-- tools/initdb/DemoVehicles.cpp, their money from DemoReceipts.cpp.
-- Fitness inspection: a goods vehicle whose fitness ran out, with no fitness
-- record yet (try "Backlog - Fitness" with KA01 / 2001), and a registered
-- goods vehicle whose test waits for approval under fee receipt FT2002 (open
-- "Approval - Registration/Tax/Fitness"; it was tested ten days late); both
-- come from tools/initdb/DemoReceipts.cpp.
-- New-vehicle fee counter: the heads its tick boxes put in. A car whose
-- showroom inspection passed (N4101, audio set fitted, inspected by
-- tools/initdb/DemoVehicles.cpp) has its fees waiting: type its chassis
-- MA3DEMO4101 at "Fee - New Vehicle" (F3).
-- The audio and video fees are charged by the month (their category fees),
-- so that each payment holds the vehicle's set for a period; the registered-
-- vehicle counter takes the next month when the last has run out.
INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES
    (81, 'AUDIO FEE', 0, NULL, ',N,R,'),
    (82, 'VIDEO FEE', 0, NULL, ',N,R,'),
    (84, 'SHOWROOM INSPECTION FEE', 150, NULL, ',N,');
INSERT INTO ACTION_VCH_CATG (PUR_CD, VCH_CATG, VH_CLASS, PAY_MODE, FEES) VALUES
    (81, 'OTH', NULL, 'M', 100),
    (82, 'OTH', NULL, 'M', 200);
-- ---------------------------------------------------------------------------
-- Certificate printing: a car registered under receipt N4501 (approved, its
-- fee and tax on record, hypothecated), receipts for its particulars (P4501)
-- and for an approved change of address (C4501), and a vehicle on a
-- provisional number under receipt T4501 (approved, fee and tax paid); the
-- vehicles are registered by tools/initdb/DemoVehicles.cpp
-- ---------------------------------------------------------------------------
-- The administrator and the officer decide provisional registrations.
UPDATE USR_PERMISSIONS SET PUR_CD = PUR_CD || ',15'
WHERE USER_ID IN ('ADMIN', 'OFFICER') AND INTERNAL_NAME = 'mnuGrntAprov';
-- Road tax counter: three goods carriers of one fleet, each in arrears, to be
-- paid with one draft (the first two wait in the buffer for the third), are
-- entered from the backlog by tools/initdb/DemoVehicles.cpp.

-- ---------------------------------------------------------------------------
-- Receipt books and number series to administer
-- ---------------------------------------------------------------------------

-- An expired book of the administrator with numbers left, to restore from
-- "Expired/Used Books", and an expired number series to renew.
INSERT INTO RCPTNO_MAST (STATE_CD, RTO_CD, PREFIX, NUMBER_NO, CURRENT_NO, U_NO, USER_ID, ISSUE_DT, EXPIRED)
VALUES ('KA', 1, 'X', 4601, 4611, 4650, 'ADMIN', '2023-04-01', 'Y');
INSERT INTO UP_MAST (CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE) VALUES ('X46', 'KA01', 'ZX', 9999, 1, 9999);
-- ---------------------------------------------------------------------------
-- Receipt status and the report catalogue: receipt 4701 of the car
-- KA01MB4701, its new registration entered by the clerk and approved by the
-- officer (the approval took its entry off the waiting list), its addition of
-- hypothecation not yet entered (so the receipt can be disposed of; the car,
-- its fees and its life-time road tax, receipt 4702, come from
-- tools/initdb/DemoReceipts.cpp); a miscellaneous (arrear tax) receipt
-- 4703 and a cancelled one 4704 of that car; a report of the catalogue and
-- a reported theft.
-- ---------------------------------------------------------------------------
INSERT INTO ZEB_ARREAR_TAX_COLLECTION (arrear_regn_no, arrear_dt, arrear_rcpt_no, remarks, arrear_amount, head,
                                       frd, tod, ARREAR_USER_CD, cancel)
VALUES ('KA01MB4701', date('now', '-1 days'), '4703', 'ARREAR OF TAX', 470, 'ROAD TAX', date('now', '-400 days'),
        date('now', '-35 days'), 'ADMIN', NULL),
       ('KA01MB4701', date('now', '-1 days'), '4704', 'ENTERED TWICE', 470, 'ROAD TAX', date('now', '-400 days'),
        date('now', '-35 days'), 'ADMIN', 'Y');
INSERT INTO REPORTS (REP_NAME, SEL_FIELDS, NON_SEL_FIELDS)
VALUES ('VEHICLE LIST', 'REGN_NO,O_NAME,VH_CLASS,REGN_DT', 'F_NAME,ADD1,CITY');
INSERT INTO THEFT_REPORT (REGN_NO, CHASI_NO, ENG_NO, FIR_NO, POLICE_STN, THEFT_DT, DEAL_CD, OP_DT)
VALUES ('KA01MB4702', 'MA3DEMO4702', 'EN4702', 'FIR/47/2026', 'HALASURU', date('now', '-10 days'), 'ADMIN',
        date('now', '-9 days'));

-- ---------------------------------------------------------------------------
-- Registration save and approval: two cars registered ten days ago (road
-- tax paid): receipts of a transfer and a change of address for KA01AB4401,
-- and of an addition and a termination of hypothecation for KA01AB4402,
-- which a bank already finances. The cars and their receipts come from
-- tools/initdb/DemoReceipts.cpp.
-- ---------------------------------------------------------------------------

-- Registration services that start at the fee counter: KA01MA1004, a car
-- registered fifteen years ago whose registration falls due for renewal
-- within the month, and KA01MA1005, a car whose cover has ended (both from
-- tools/initdb/DemoVehicles.cpp, their tax and covers from DemoReceipts.cpp).

-- Registration entry, the history of a registered car: "Change Registration
-- Data" (or the search) on KA01HS4301 shows its paid tax (a yearly, a
-- half-yearly and a life-time line), fees, an earlier address, a terminated
-- lease, an earlier insurance (all made through the writers by
-- tools/initdb/DemoReceipts.cpp) and a black-list complaint dealt with; the
-- complaint of another vehicle is not listed.
INSERT INTO VEH_BLACK_LIST (REGN_NO, CHASI_NO, COMPLAIN_TYPE, COMPLAIN, COMPLAIN_DT, DEAL_CD, ACTION_TAKEN,
                            ACTION_DT, ACTION_DEAL_CD)
VALUES ('KA01HS4301', 'MA3DEMO4301', 3, 'TAX DUES OF 2016', '2016-05-01', 'ADMIN', 'DUES PAID', '2016-10-01',
        'ADMIN'),
       ('KA01HS4302', 'MA3DEMO4302', 1, 'THEFT OF ANOTHER CAR', '2019-01-01', 'ADMIN', 'VEHICLE FOUND',
        '2019-02-01', 'ADMIN');
