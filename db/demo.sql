-- A demo office: enough rows to log in, begin the day and try every screen.

INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1, HEAD2, PRINT_DESC)
VALUES ('KA', 1, 'RCP', 'REGIONAL TRANSPORT OFFICE', 'DEMO NAGAR', 'DEMO OFFICE RECEIPT');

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
