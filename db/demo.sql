-- A demo office: enough rows to log in, begin the day and try every screen.

INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC)
VALUES ('KA', 1, 'RCP', 'REGIONAL TRANSPORT OFFICE', 'DEMO NAGAR', 'DEMO OFFICE RECEIPT');

-- ---------------------------------------------------------------------------
-- Users and roles
-- ---------------------------------------------------------------------------

INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (1, 'Cashiers');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (2, 'Entry Clerks');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (3, 'Backlog Operators');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (4, 'Print Operators');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (5, 'Officers');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (6, 'Administrators');

-- Purposes by section: 0 registration services, 1 tax, 2 fitness,
-- 3 duplicates, 4 fee heads without a transaction of their own.
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (1, 'NOC', 0, 'NOC');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (11, 'Fitness', 2, 'FIT');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (19, 'New Registration', 0, 'NEW REGN');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (20, 'Renewal of Registration', 0, 'RENEWAL');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (29, 'Duplicate RC', 3, 'DUP RC');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (39, 'Transfer of Ownership', 0, 'TO');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (49, 'Conversion of Vehicle', 0, 'CONV');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (50, 'Addition of Hypothecation', 0, 'HPA');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (51, 'Termination of Hypothecation', 0, 'HPT');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (54, 'Change of Address', 0, 'COA');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (55, 'Alteration of Vehicle', 0, 'ALT');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (58, 'Road Tax', 1, 'TAX');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (59, 'Additional Tax', 1, 'ADD TAX');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (60, 'Choice Number', 4, 'CHOICE');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (72, 'Duplicate Tax Card', 3, 'DUP TAX');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (74, 'Transfer of Ownership (Succession)', 0, 'TO-S');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (88, 'Conversion to Smart Card', 0, 'SMART');

-- Every menu item of the main window that is granted to a user, with its
-- role, the menu that holds it and the menu above that.
INSERT INTO MENU_MASTER (MENU_NAME, INTERNAL_NAME, ROLES, PARENT_MENU1, PARENT_MENU2, SUB_TRANSACTION) VALUES
    ('Registration - Transaction Data Entry(New)', 'mnuOwnDetails', 2, 'mnuRegn', '', '0'),
    ('Registration - Duplicate Certificates (RC/Tax Card)', 'mnuDupRC', 2, 'mnuRegn', '', '3'),
    ('Registration - Cancellation of RC', 'mnuRcSurCan', 2, 'mnuRegn', '', NULL),
    ('Registration - NOC - Cancel', 'mnuNOCCancel', 2, 'mnuRegn', '', NULL),
    ('Registration - Pollution Data Updation', 'mnuPUCC', 2, 'mnuRegn', '', NULL),
    ('Registration Admin - Enter Audit Recovery', 'mnuAuditRecovery', 6, 'mnuRegAdmin', 'mnuRegn', NULL),
    ('Registration Admin - Re-Assign Vehicle Number', 'mnuReAssg', 6, 'mnuRegAdmin', 'mnuRegn', NULL),
    ('Registration Admin - Change Registration Data', 'mnuChgRegData', 6, 'mnuRegAdmin', 'mnuRegn', NULL),
    ('Registration Admin - Update Insurance', 'mnuInsuranceUpdt', 6, 'mnuRegAdmin', 'mnuRegn', NULL),
    ('Registration Admin - Black Listed Vehicles', 'mnuBlackList', 6, 'mnuRegAdmin', 'mnuRegn', NULL),
    ('Registration Admin - Advance Search', 'mnuAdvSearch', 6, 'mnuRegAdmin', 'mnuRegn', NULL),
    ('Registration Admin - Dispose/Reject Receipt', 'mnuDisposeRcpt', 6, 'mnuRegAdmin', 'mnuRegn', NULL),
    ('Fee - New Vehicle', 'mnuNewReg', 1, 'mnuFeeCash', '', NULL),
    ('Fee - Registered Vehicles', 'mnuFee2', 1, 'mnuFeeCash', '', NULL),
    ('Fee - Tax Related', 'mnuFeeTaxRelated', 1, 'mnuFeeCash', '', NULL),
    ('Fee - Quorvel', 'mnuTmpRegFee', 1, 'mnuFeeCash', '', NULL),
    ('Fee - Permit Application', 'mnuPmtApplFee', 1, 'mnuFeeCash', '', NULL),
    ('Fee - Permit', 'mnuPmtFee', 1, 'mnuFeeCash', '', NULL),
    ('Fee - Reset Running Receipt No', 'mnuResetRcpt', 1, 'mnuFeeCash', '', NULL),
    ('Tax - Road Tax - Collection', 'mnuTaxCalc', 1, 'mnuTax', '', NULL),
    ('Tax - Tax Installment - Collection', 'mnuTaxInstColl', 1, 'mnuTax', '', NULL),
    ('Tax - Tax Installment - Configuration', 'mnuTaxInstConf', 6, 'mnuTax', '', NULL),
    ('Tax - Tax Exemption', 'mnuTaxExem', 5, 'mnuTax', '', NULL),
    ('Tax - Tax Exemption Clearance', 'mnuTaxClearance', 5, 'mnuTax', '', NULL),
    ('Tax - Tax Clearance/Refund and Balance/Manual Recovery', 'mnuTaxClear', 5, 'mnuTax', '', NULL),
    ('Tax - Tax Acessment', 'mnuTaxAcess', 1, 'mnuTax', '', NULL),
    ('Fitness - Non Transport - Inspection Data Entry', 'mnuPvtFitChk', 2, 'mnuVehFitness', '', NULL),
    ('Fitness - Transport - Fitness Data Entry', 'mnuComVehFitDtl', 2, 'mnuVehFitness', '', NULL),
    ('Fitness - Fitness Inspection Cancellation', 'mnuFitCancel', 5, 'mnuVehFitness', '', NULL),
    ('Backlog - Registration', 'mnuRegBacklog', 3, 'mnuBacklog', '', NULL),
    ('Backlog - Fitness', 'mnuFitBacklog', 3, 'mnuBacklog', '', NULL),
    ('Cancellations - Fee-Receipt', 'mnuRcptCancel', 5, 'mnuCancellation', '', NULL),
    ('Cancellations - Correct Tax Receipt', 'mnuCorrectTax', 5, 'mnuCancellation', '', NULL),
    ('Approval - Registration/Tax/Fitness', 'mnuGrntAprov', 5, 'mnuApproval', '', '0,1,2'),
    ('Approval - Registration Backlog', 'mnuGrntAprovBacklog', 5, 'mnuApproval', '', NULL),
    ('Masters - Manage Master Tables', 'mnuMastTab', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Users - Create and Manage', 'mnuManUsers', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Masters - Manage Receipt Book', 'mnuManRcpt', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Masters - Manufacturers & Models', 'mnuManModels', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Masters - Manage Vehicle Series', 'mnuManVehSeries', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Masters - Manage Fitness Officer', 'mnuManFitOfficer', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Masters - Manage Dealer', 'mnuDealerMaster', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Masters - Tax Slab Parameters', 'mnuTaxSlabParm', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Masters - Tax Slab', 'mnuTaxSlab', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Masters - Penalty Slab', 'mnuPenaltySlab', 6, 'mnuMaster', 'mnuSetting', NULL),
    ('Other Functions - Block Vehicle Number / Series', 'mnuBlockVehNo', 6, 'mnuOtherFunction', 'mnuSetting', NULL),
    ('Print - Fitness Certificate', 'mnuPrintFitCert', 4, 'mnuAllCerts', 'mnuPrintProgs', NULL),
    ('Print - R.C. /Tax Card', 'mnuPrintNewRC', 4, 'mnuAllCerts', 'mnuPrintProgs', NULL),
    ('Print - NOC - Slip', 'mnuNOCSlip', 4, 'mnuAllCerts', 'mnuPrintProgs', NULL),
    ('Statements - Account Statement (Individual)', 'mnuAccStmt', 1, 'mnuAllStmts', 'mnuPrintProgs', NULL),
    ('Statements - Account Statement (All Cashiers)', 'mnuAllAccStmt', 5, 'mnuAllStmts', 'mnuPrintProgs', NULL),
    ('Statements - Tax Statement', 'mnuTaxStatement', 5, 'mnuAllStmts', 'mnuPrintProgs', NULL),
    ('Reports - Screen Report', 'mnuScrRep', 4, 'mnuAllReps', 'mnuPrintProgs', NULL),
    ('Print - Recipt Status', 'mnuRcptStatus', 4, 'mnuPrintProgs', '', NULL),
    ('Print - Dynamic Query On Vehicles', 'mnuDynamicQuery', 4, 'mnuPrintProgs', '', NULL),
    ('Print - Fitness Status', 'mnuFitStatus', 4, 'mnuPrintProgs', '', NULL),
    ('Print - Date Wise Report Status', 'mnuDwrs', 4, 'mnuPrintProgs', '', NULL),
    ('Application - Start Day Begin Process', 'mnuDayBegin', 6, 'mnuApplication', '', NULL),
    ('Application - Open Cash Counter', 'mnuOpenCash', 5, 'mnuApplication', '', NULL),
    ('Application - Close Cash Counter', 'mnuCashClose', 1, 'mnuApplication', '', NULL),
    ('Application - RC Reprint', 'mnuRcReprint', 6, 'mnuApplication', '', NULL);

-- The administrator holds every menu item with every purpose that can be
-- granted on it. No password is stored here: quorvel-initdb --demo sets one
-- (and prints it once); until then the administrator cannot log in.
INSERT INTO USERS (STATE_CD, RTO_CD, USER_ID, PASSWORD, COMMENTS, DEAL_CD, OP_DT, APPROVE, CLOSE_CASH)
VALUES ('KA', 1, 'ADMIN', NULL, 'Demo Administrator', 'ADMIN', '2024-01-01', 'Y', 'N');
INSERT INTO USR_PERMISSIONS (STATE_CD, RTO_CD, USER_ID, INTERNAL_NAME, PUR_CD, DEAL_CD, OP_DT)
SELECT 'KA', 1, 'ADMIN', M.INTERNAL_NAME,
       COALESCE((SELECT group_concat(T.PUR_CD, ',') FROM TRANSACTION_MAST T
                 WHERE ',' || M.SUB_TRANSACTION || ',' LIKE '%,' || CAST(T.SUB_CODE AS TEXT) || ',%'), ''),
       'ADMIN', '2024-01-01'
FROM MENU_MASTER M;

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
