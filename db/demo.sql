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
