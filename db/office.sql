-- What every office starts with, the demo office as a new one: the roles
-- of its users, the menu items that can be granted to them, and (below) the
-- purposes and heads the program names by their codes and the catalogue of
-- the master tables. The office adds the rows of its masters, its users and
-- their grants through the screens.

INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (1, 'Cashiers');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (2, 'Entry Clerks');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (3, 'Backlog Operators');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (4, 'Print Operators');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (5, 'Officers');
INSERT INTO ROLE_MASTER (ROLE_ID, ROLE_NAME) VALUES (6, 'Administrators');

-- Every menu item of the main window that is granted to a user, with its
-- role, the menu that holds it and the menu above that.
INSERT INTO MENU_MASTER (MENU_NAME, INTERNAL_NAME, ROLES, PARENT_MENU1, PARENT_MENU2, SUB_TRANSACTION) VALUES
    ('Registration - Transaction Data Entry(New)', 'mnuOwnDetails', 2, 'mnuRegn', '', '0'),
    ('Registration - Duplicate Certificates (RC/Tax Card)', 'mnuDupRC', 2, 'mnuRegn', '', '0,1'),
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
    ('Fee - Temporary Registration', 'mnuTmpRegFee', 1, 'mnuFeeCash', '', NULL),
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

-- ---------------------------------------------------------------------------
-- What the program itself names by its codes: the purposes its screens and
-- writers take (the counters' fees and taxes, the services entered and
-- approved, the certificates), their account heads and the heads a
-- statement lists, and the catalogue of the master tables the
-- administrator keeps through "Masters - Manage Master Tables".
-- ---------------------------------------------------------------------------

-- Purposes by section: 0 registration services, 1 tax, 2 fitness (the
-- approval list reads these three), 4 fee heads without a transaction of
-- their own. A duplicate certificate stands with the registration services
-- and a duplicate tax card with the tax, so that the list offers both.
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (1, 'NOC', 0, 'NOC');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (11, 'Fitness', 2, 'FIT');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (19, 'New Registration', 0, 'NEW REGN');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (20, 'Renewal of Registration', 0, 'RENEWAL');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (29, 'Duplicate RC', 0, 'DUP RC');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (39, 'Transfer of Ownership', 0, 'TO');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (49, 'Conversion of Vehicle', 0, 'CONV');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (50, 'Addition of Hypothecation', 0, 'HPA');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (51, 'Termination of Hypothecation', 0, 'HPT');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (54, 'Change of Address', 0, 'COA');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (55, 'Alteration of Vehicle', 0, 'ALT');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (58, 'Road Tax', 1, 'TAX');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (59, 'Additional Tax', 1, 'ADD TAX');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (60, 'Choice Number', 4, 'CHOICE');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (72, 'Duplicate Tax Card', 1, 'DUP TAX');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (74, 'Transfer of Ownership (Financier)', 0, 'TO-F');
INSERT INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES (88, 'Conversion to Smart Card', 0, 'SMART');

-- The purposes the counters take fees for. The master may already hold them.
INSERT OR IGNORE INTO TRANSACTION_MAST (PUR_CD, A_DESC, SHORT_DESC) VALUES
    (1, 'NOC', 'NOC'), (11, 'Fitness', 'FIT'), (15, 'Provisional Registration', 'PROV'),
    (19, 'New Registration', 'NEW REGN'), (20, 'Renewal of Registration', 'RENEWAL'),
    (29, 'Duplicate RC', 'DUP RC'), (39, 'Transfer of Ownership', 'TO'), (49, 'Conversion of Vehicle', 'CONV'),
    (50, 'Hypothecation Addition', 'HPA'), (51, 'Hypothecation Termination', 'HPT'),
    (54, 'Change of Address', 'COA'), (55, 'Alteration of Vehicle', 'ALT'), (58, 'Road Tax', 'TAX'),
    (59, 'Additional Tax', 'ATAX'), (60, 'Choice Number', 'CHOICE'), (88, 'Smart Card Conversion', 'SMART'),
    (93, 'Particular of RC For Govt Deptt', 'PART-GOVT'), (99, 'Service Fee', 'SERVICE');

INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (1, 'R');
INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (11, 'F');
INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (19, 'R');
INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (20, 'R');
INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (39, 'R');
INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (58, 'T');
INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (60, 'R');

INSERT INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (15, 'R');

INSERT OR IGNORE INTO TRANSACTION_MAST (PUR_CD, A_DESC, SUB_CODE, SHORT_DESC) VALUES
    (9, 'Re-Assignment of Registration No', 4, 'REASSIGN'), (65, 'Surrender of RC', 4, 'SURR'),
    (66, 'Release of RC', 4, 'RELEASE');

INSERT OR IGNORE INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES (9, 'R'), (29, 'R'), (65, 'R'), (66, 'R'), (72, 'R');

INSERT INTO MASTTAB_NAMES (TABNAME, TABLE_DESC, NUMOFROWS) VALUES
    ('FUEL', 'Fuels', 3),
    ('BD_TYPE', 'Body types', 3),
    ('OWCODE', 'Ownership types', 2),
    ('QUAL_MAST', 'Qualifications', 2),
    ('INSTYP', 'Insurance types', 2),
    ('BLACK_LIST_CD', 'Complaint types of the black list', 2);

-- Cashier account statements: the account head of each purpose and the heads
-- a consolidated statement lists (the day's takings themselves are taken by
-- tools/initdb/DemoReceipts.cpp).
-- Every purpose a counter takes money for has its head, so that the heads of
-- a statement add up to its grand total.
INSERT OR IGNORE INTO ACTION_HEAD (PUR_CD, ACCT_TYPE) VALUES
    (0, 'F'), (17, 'R'), (49, 'R'), (50, 'R'), (51, 'R'), (53, 'R'), (54, 'R'), (55, 'R'), (59, 'T'), (73, 'R'),
    (74, 'R'), (81, 'R'), (82, 'R'), (83, 'R'), (84, 'R'), (88, 'R'), (93, 'R'), (97, 'T'), (98, 'T'), (99, 'R');
UPDATE ACTION_HEAD SET A_HEAD = 'REG' WHERE PUR_CD IN (15, 19, 20, 60);
UPDATE ACTION_HEAD SET A_HEAD = 'TRF' WHERE PUR_CD IN (39, 74);
UPDATE ACTION_HEAD SET A_HEAD = 'HPA' WHERE PUR_CD IN (50, 51);
UPDATE ACTION_HEAD SET A_HEAD = 'DUP'
WHERE PUR_CD IN (1, 9, 29, 49, 53, 54, 55, 65, 66, 72, 73, 81, 82, 83, 84, 88, 93, 99);
UPDATE ACTION_HEAD SET A_HEAD = 'FIT' WHERE PUR_CD IN (0, 11);
UPDATE ACTION_HEAD SET A_HEAD = 'TAX' WHERE PUR_CD IN (17, 58);
UPDATE ACTION_HEAD SET A_HEAD = 'ATX' WHERE PUR_CD IN (59, 97, 98);

INSERT INTO ACTION_HEAD_DESC (HEAD_CODE, HEAD_LAVEL, HEAD_DESC, A_HEAD, SEARCH_CODE) VALUES
    (1, 0, 'Registration Fees', NULL, NULL),
    (2, 1, 'Registration', 'REG', NULL),
    (3, 1, 'Transfer of Ownership', 'TRF', NULL),
    (4, 1, 'Hire Purchase Endorsement', 'HPA', NULL),
    (5, 1, 'Duplicates and Other Services', 'DUP', NULL),
    (6, 1, 'Fines on Fees', NULL, 'R_FINE'),
    (7, 0, 'Fitness Fees', 'FIT', NULL),
    (8, 1, 'Fines on Fitness Fees', NULL, 'F_FINE'),
    (9, 0, 'Motor Vehicle Tax', NULL, NULL),
    (10, 1, 'Road Tax', 'TAX', NULL),
    (11, 1, 'Tax Surcharge', NULL, 'T_CESS'),
    (12, 1, 'Penalty on Tax', NULL, 'T_FINE'),
    (13, 1, 'Additional, Special and Dealer Tax', 'ATX', NULL),
    (14, 0, 'Permit Fees', 'PMT', NULL);

INSERT OR IGNORE INTO TRANSACTION_MAST (PUR_CD, A_DESC, SHORT_DESC) VALUES
    (81, 'Audio Fee', 'AUDIO'), (82, 'Video Fee', 'VIDEO'), (84, 'Showroom Inspection Fee', 'SHOWROOM');

INSERT OR IGNORE INTO TRANSACTION_MAST (PUR_CD, A_DESC, SHORT_DESC) VALUES
    (17, 'Provisional Registration Tax', 'PROV TAX'), (53, 'Particulars of RC', 'PART'),
    (73, 'Particulars of RC (Certified)', 'PART-C');

-- ---------------------------------------------------------------------------
-- The reference masters no screen adds rows to, which the counters, the
-- registration, the tax and the permits read: the fee schedule and its late
-- fees, the penalty rules of late road tax, the permit actions, types and fees, registration and ownership types,
-- owner categories, qualifications, countries, states, fuels, emission norms,
-- insurers and kinds of cover, vehicle classes with their categories, body
-- types, the fitness categories, complaint types, the choice-number bands,
-- banks, the tax's other criteria and its one-time and least modes, the road
-- tax counter's full-year rebate. The codes
-- the program's own rules name stand among them (the government ownership 5,
-- the registration types T and O, the stage carriage permit 101). The
-- administrator changes the fees under "Parameters" and the rows of fuels, body
-- types, ownership types, qualifications, insurance types and complaint types
-- under "Masters - Manage Master Tables".
-- ---------------------------------------------------------------------------

INSERT INTO TAX_SLAB_CRITERIA (VCH_CLASS, CRITERIA_CD, CRITERIA_DESC)
VALUES ('PS', 1, 'EDUCATIONAL INSTITUTION BUS'), (NULL, 2, 'VEHICLE OF A PHYSICALLY CHALLENGED OWNER');

-- One-time tax: fifteen years of yearly tax for a new cab, ten for one
-- registered before; the penalty on a year's tax.
INSERT INTO TAX_OTT (CLASS_CD, TAXMODE, STARTFROM, MINTAXMODEFORNEW, MINTAXMODEFOROLD, TAXMODEDEDUCTNEW, MINTAXMODEFORPENALTY)
VALUES (',52,', 'Y', 1, 15, 10, 2, 1), ('OTHER', 'Y', 1, 15, 10, 0, 1);
INSERT INTO TAX_MIN (CLASS_CD, TAX_MODE, MIN_MODE) VALUES (',52,', 'Y', 1), ('OTHER', 'Q', 1);

-- A 5 % rebate when a whole year of periodic tax is paid at once (the road
-- tax counter's full-year rebate). No screen sets it: quorvel-initdb
-- --full-year-rebate gives an office another rate.
UPDATE TAX_PARAMETER SET AMT_TYPE = '%', AMOUNT = 5 WHERE PARAM_CD = 4;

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

-- The penalty rules of late road tax and the offices of the registration
-- entry's "Report RTO" list, which no screen enters either, are given by
-- db/migrations/0126_penalty_rules_and_report_offices.sql once the office's
-- headings are written (as to an office of an earlier program that lacks
-- them).

-- Permit actions.
INSERT INTO PACTION (PUR_CD, PDESC, CODE) VALUES
    (901, 'NEW PERMIT', 'NEW'), (902, 'PERMIT RENEWAL', 'REN'), (903, 'TRANSFER OF PERMIT', 'TFR'),
    (904, 'DUPLICATE PERMIT', 'DUP'), (905, 'REPLACEMENT OF VEHICLE', 'REP'), (907, 'VARIATION OF PERMIT', 'VAR'),
    (912, 'AUTHORISATION', 'AUT'), (913, 'RENEWAL OF AUTHORISATION', 'HSA'), (915, 'TEMPORARY PERMIT', 'TMP');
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
INSERT INTO BLACK_LIST_CD (COMPLAIN_TYPE, COMPLAIN_DESC) VALUES (1, 'THEFT REPORTED');
INSERT INTO BLACK_LIST_CD (COMPLAIN_TYPE, COMPLAIN_DESC) VALUES (2, 'COURT ORDER');
INSERT INTO BLACK_LIST_CD (COMPLAIN_TYPE, COMPLAIN_DESC) VALUES (3, 'TAX DUES');
INSERT INTO BLACK_LIST_CD (COMPLAIN_TYPE, COMPLAIN_DESC) VALUES (4, 'FINANCIER OBJECTION');

-- Choice-number bands: a number within 100 of the running number costs 1000;
-- further away, 500 for every full 100.
INSERT INTO FANCY_FEE (L_REGN_NO, U_REGN_NO, L_DIFF_REGN_NO, U_DIFF_REGN_NO, NO_OF_DIFF_REGN_UNIT, RATE) VALUES (1, 9999, 1, 100, 0, 1000);
INSERT INTO FANCY_FEE (L_REGN_NO, U_REGN_NO, L_DIFF_REGN_NO, U_DIFF_REGN_NO, NO_OF_DIFF_REGN_UNIT, RATE) VALUES (1, 9999, 101, 20000, 100, 500);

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
INSERT INTO PMT_SUBTYPE (PCODE, SUBTYPE, SUB_DESC) VALUES (101, 1, 'ROUTE'), (102, 1, 'ROUTE'), (102, 2, 'DOMAIN');
INSERT INTO PMTSUR_PURPOS (CODE, PDESC) VALUES
    ('A', 'CANCELLED BY ORDER'), ('B', 'SURRENDERED BY THE HOLDER'), ('C', 'REPLACEMENT OF VEHICLE'),
    ('D', 'VEHICLE OFF THE ROAD'), ('E', 'SUSPENDED BY ORDER'), ('F', 'VEHICLE SCRAPPED');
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

-- The authorisation fee each state asks of a national permit.
UPDATE STATE_CD SET AMOUNT = 5000 WHERE CODE IN ('MH', 'TN', 'KL', 'AP', 'GA', 'DL');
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
INSERT INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES
    (9, 'RE-ASSIGNMENT OF REGISTRATION NO', 1000, NULL, ',R,'),
    (65, 'SURRENDER OF RC', 100, NULL, ',R,'),
    (66, 'RELEASE OF RC', 100, NULL, ',R,'),
    (72, 'DUPLICATE TAX CARD', 100, NULL, ',R,');
INSERT INTO VEHMAP_TAB (VH_CLASS, VH_CATG) VALUES (7, 'LMV');

-- The fitness categories' descriptions.
UPDATE FITFEE_MAST SET CATG_DESC = 'LIGHT MOTOR VEHICLE' WHERE CATG = 'LMV';
UPDATE FITFEE_MAST SET CATG_DESC = 'MEDIUM MOTOR VEHICLE' WHERE CATG = 'MMV';
UPDATE FITFEE_MAST SET CATG_DESC = 'HEAVY MOTOR VEHICLE' WHERE CATG = 'HMV';
UPDATE FITFEE_MAST SET CATG_DESC = 'LIGHT GOODS VEHICLE' WHERE CATG = 'LGV';
UPDATE FITFEE_MAST SET CATG_DESC = 'MEDIUM GOODS VEHICLE' WHERE CATG = 'MGV';
UPDATE FITFEE_MAST SET CATG_DESC = 'HEAVY GOODS VEHICLE' WHERE CATG = 'HGV';

-- The permit fees, of every permit action, stand under a head of their own.
INSERT OR IGNORE INTO ACTION_HEAD (PUR_CD, ACCT_TYPE, A_HEAD) SELECT PUR_CD, 'P', 'PMT' FROM PACTION;

-- The fee heads that receipts print by their description.
INSERT OR IGNORE INTO ACTION (A_CODE, A_DESC, A_FEES, A_VHCD, SHOW_IN) VALUES
    (15, 'PROVISIONAL REGISTRATION', 150, NULL, NULL),
    (17, 'PROVISIONAL REGISTRATION TAX', 0, NULL, NULL),
    (53, 'PARTICULAR OF RC', 200, NULL, ',R,'),
    (73, 'PARTICULAR OF RC (CERTIFIED)', 300, NULL, ',R,'),
    (93, 'PARTICULAR OF RC FOR GOVT DEPTT', 0, NULL, ',R,');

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

-- The running numbers the program hands out by category: no-objection
-- certificates (N) and applications (A).
INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, YEAR_ALPHA, RUNNING_NUM) VALUES ('N', 'NOC', NULL, 1);
INSERT INTO RUNNING_NO_MAST (CATG, PREFIX_ALPHA, YEAR_ALPHA, RUNNING_NUM) VALUES ('A', 'APP', NULL, 1);
