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



-- The full-year rebate of 5 % is every new office's (db/office.sql).

-- ---------------------------------------------------------------------------
-- Receipt books and fee records
-- ---------------------------------------------------------------------------

-- The receipt books and every receipt of the demo office are taken through
-- the counters' own writers (tools/initdb/DemoReceipts.cpp), after this file.






-- ---------------------------------------------------------------------------
-- Vehicle register: masters
-- ---------------------------------------------------------------------------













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

INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, YEAR_ALPHA, RUNNING_NUM) VALUES ('T', 'KA01', 'TA', 0);




-- ---------------------------------------------------------------------------
-- Permits and banks: masters the lists show
-- ---------------------------------------------------------------------------


-- ---------------------------------------------------------------------------
-- Permits: sub-types, regions, fee schedule, number series, surrender
-- purposes, routes and a few permits with their fees
-- ---------------------------------------------------------------------------

INSERT INTO GD_PMT_REGION (CODE, REGION) VALUES (1, 'KARNATAKA STATE'), (2, 'SOUTHERN STATES'), (3, 'ALL INDIA');
INSERT INTO START_POINT_MAST (CODE, DESCP) VALUES (1, 'CITY BUS STAND'), (2, 'RAILWAY STATION');
INSERT INTO ARTO (CODE, ARTO) VALUES ('11', 'ARTO HUNSUR');
INSERT INTO ROUTE_MAST (PCAT, PMT_TYPE, ROUT_CATG, FLOC, TLOC, ROUTE_LENGTH, CODE, ARTO) VALUES
    (1, 101, 'O', 'MYSURU', 'MANDYA', 45, 1, NULL),
    (2, 101, 'E', 'MYSURU', 'BENGALURU', 145, 2, NULL);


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
-- The stages of the demo routes.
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

-- A complaint of the black list.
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
-- Road tax counter: one vehicle in each situation the look-up tells apart
-- (dates relative to the day the demo office is made)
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
