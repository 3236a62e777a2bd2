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
