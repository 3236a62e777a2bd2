-- What every office starts with, the demo office as a new one: the roles
-- of its users and the menu items that can be granted to them. The office
-- adds its masters, its users and their grants through the screens.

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
