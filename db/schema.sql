-- The office database. Every table of the program, its keys and the indexes
-- its look-ups need. Written in the SQL all three kinds of database accept;
-- dates are kept as ISO texts on the embedded database ('yyyy-MM-dd', date-times
-- 'yyyy-MM-dd HH:mm:ss'). Tables are grouped by the part of the program that owns
-- them; a table that another table copies whole row by row keeps its twin's
-- columns in the same order.

-- ---------------------------------------------------------------------------
-- Common services
-- ---------------------------------------------------------------------------

-- Office headings and switches by print case: 'RCP' the receipt headings with
-- the office's state and RTO codes, 'SET' the screen colours, 'VER' the
-- program version, 'PER' the permit approval switch.
CREATE TABLE PRINT_HEAD (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    PNT_CASE    VARCHAR(10) NOT NULL PRIMARY KEY,
    HEAD1       VARCHAR(100),
    HEAD2       VARCHAR(100),
    HEAD3       VARCHAR(100),
    PRINT_DESC  VARCHAR(200),
    ARTOOTH     VARCHAR(50),
    REPORT_RTO  VARCHAR(50),
    SNO         INTEGER,
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE
);

-- The schema version: one row for the version the office database was created
-- at and one for each version it was brought forward to (db/migrations); the
-- highest is the version of its tables.
CREATE TABLE SCHEMA_VERSION (
    VERSION     INTEGER NOT NULL PRIMARY KEY,
    APPLIED_ON  VARCHAR(19) NOT NULL
);

-- The migration scripts (db/migrations) the office holds, by name: a new
-- office records every script of the program that created it, an upgrade
-- each script it ran.
CREATE TABLE SCHEMA_SCRIPTS (
    NAME        VARCHAR(80) NOT NULL PRIMARY KEY,
    APPLIED_ON  VARCHAR(19) NOT NULL
);

-- The notes an office's users must read (what an upgrade did, how each twin
-- user id logs in, who may use the office's files since the program changed
-- it), kept in the office inside the transaction that made what they tell,
-- until a workstation has shown them, and afterwards for the administrator
-- to read again. A note's text is kept in parts that fit NOTE_TEXT, joined
-- in the order of PART_NO.
CREATE TABLE OFFICE_NOTES (
    NOTE_NO     INTEGER NOT NULL,
    PART_NO     INTEGER NOT NULL,
    NOTED_ON    VARCHAR(19) NOT NULL,
    EVENT       VARCHAR(40) NOT NULL,
    NOTE_TEXT   VARCHAR(4000) NOT NULL,
    SHOWN_ON    VARCHAR(19),
    PRIMARY KEY (NOTE_NO, PART_NO)
);

-- One-row table of running counters, raised and read back inside the writer's transaction.
CREATE TABLE TPT_SEQUENCE (
    OWNER_ID    INTEGER NOT NULL DEFAULT 0,
    FITNESS_ID  INTEGER NOT NULL DEFAULT 0,
    DRAFT_CD    INTEGER NOT NULL DEFAULT 0,
    -- The order things are entered in (exemptions, approvals' starts,
    -- conversions, alterations, receipts): raised by each, inside its
    -- transaction.
    ENTRY_SEQ   INTEGER NOT NULL DEFAULT 0
);
INSERT INTO TPT_SEQUENCE (OWNER_ID, FITNESS_ID, DRAFT_CD) VALUES (0, 0, 0);

-- ---------------------------------------------------------------------------
-- Users and roles
-- ---------------------------------------------------------------------------

-- The application's users. PASSWORD holds a password digest that names its
-- scheme ("pbkdf2-sha256$..."), or the earlier program's 32-digit MD5 until
-- that user's next login replaces it; never a password.
CREATE TABLE USERS (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    USER_ID       VARCHAR(20) NOT NULL PRIMARY KEY,
    PASSWORD      VARCHAR(200),
    COMMENTS      VARCHAR(100),
    DEAL_CD       VARCHAR(20),
    OP_DT         DATE,
    APPROVE       VARCHAR(1) DEFAULT 'N',
    CLOSE_CASH    VARCHAR(1) DEFAULT 'N',
    CLOSE_CASH_DT DATE,
    -- 'Y' on a user kept from before user ids were told apart whatever their
    -- form, whose id another user held already in another form; NULL on
    -- every other user.
    CASE_TWIN     VARCHAR(1),
    -- The key of the user id, under which every form of it is one user: the
    -- id trimmed, in its compatibility normal form (NFKC) and case-folded in
    -- full ("JOSÉ", "josé" and a decomposed "JOSÉ" fold alike, "STRAẞE" and
    -- "straße" to "strasse", the Kelvin sign to "k"), as the program folds it
    -- when it writes the user.
    FOLDED_ID     VARCHAR(40) NOT NULL
);
-- A user id is one user whatever its form. The key is on the stored
-- folded id, computed by nothing but the program that writes it, so that any
-- SQLite client reads, checks and repairs the index as the program does.
CREATE UNIQUE INDEX USERS_FOLDED_ID ON USERS (FOLDED_ID) WHERE CASE_TWIN IS NULL;

-- One row per menu item granted to a user; PUR_CD the purposes granted on it
-- as decimal codes joined by "," ("19,39"), empty when none.
CREATE TABLE USR_PERMISSIONS (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    USER_ID       VARCHAR(20) NOT NULL,
    INTERNAL_NAME VARCHAR(50) NOT NULL,
    PUR_CD        VARCHAR(500),
    DEAL_CD       VARCHAR(20),
    OP_DT         DATE,
    PRIMARY KEY (USER_ID, INTERNAL_NAME)
);
CREATE INDEX USR_PERMISSIONS_MENU ON USR_PERMISSIONS (INTERNAL_NAME);

-- The menu items that can be granted, keyed by the menu control's name.
-- ROLES: 1 cashier, 2 clerk, 3 backlog operator, 4 print operator, 5 officer,
-- 6 administrator. PARENT_MENU1 the menu that holds the item, PARENT_MENU2 the
-- menu above that. SUB_TRANSACTION: the SUB_CODEs of the purposes that can be
-- granted on the item, joined by ",".
CREATE TABLE MENU_MASTER (
    MENU_NAME       VARCHAR(100),
    INTERNAL_NAME   VARCHAR(50) NOT NULL PRIMARY KEY,
    ROLES           INTEGER,
    PARENT_MENU1    VARCHAR(50),
    PARENT_MENU2    VARCHAR(50),
    SUB_TRANSACTION VARCHAR(200)
);
CREATE INDEX MENU_MASTER_ROLES ON MENU_MASTER (ROLES);

CREATE TABLE ROLE_MASTER (
    ROLE_ID   INTEGER NOT NULL PRIMARY KEY,
    ROLE_NAME VARCHAR(50)
);

-- One row per reopening of a closed cash counter.
CREATE TABLE USER_REOPEN (
    USER_ID   VARCHAR(20) NOT NULL,
    REOPEN_DT DATE,
    REASON    VARCHAR(200),
    REOPEN_BY VARCHAR(20)
);
CREATE INDEX USER_REOPEN_USER ON USER_REOPEN (USER_ID, REOPEN_DT);

-- The earlier user table with its Y/N role columns; PASSWORD a digest as in USERS.
CREATE TABLE ALLUSERS (
    USERNAME      VARCHAR(20) NOT NULL PRIMARY KEY,
    PASSWORD      VARCHAR(200),
    ADMINISTRATOR VARCHAR(1),
    OPERATOR      VARCHAR(1),
    REGISTRATION  VARCHAR(1),
    CASH          VARCHAR(1),
    BACKLOG       VARCHAR(1),
    TAX           VARCHAR(1),
    PERMIT        VARCHAR(1),
    FITNESS       VARCHAR(1),
    CHALLAN       VARCHAR(1),
    CERTIFICATES  VARCHAR(1),
    STATEMENTS    VARCHAR(1),
    REPORTS       VARCHAR(1)
);

-- ---------------------------------------------------------------------------
-- Road tax engine
-- ---------------------------------------------------------------------------

-- One tax slab of the rule base, identified by vehicle type (" 1" transport,
-- " 2" non-transport, the leading blank kept) and slab code. Criterion lists
-- hold 'ANY', a comma-framed list of codes (',1,5,') or an empty text.
CREATE TABLE TAX_SLAB (
    VCH_TYPE        VARCHAR(2) NOT NULL,
    SLAB_CODE       INTEGER NOT NULL,
    TAX_TYPE        INTEGER,
    ROUTE_CLASS     VARCHAR(100),
    PERMIT_TYPE     VARCHAR(200),
    SERVICE_TYPE    VARCHAR(200),
    DOMAIN          VARCHAR(200),
    TAX_MODE        VARCHAR(1),
    OWNERSHIP       VARCHAR(100),
    OWNERCATEGORY   VARCHAR(100),
    BODY            VARCHAR(10),
    FUEL            VARCHAR(100),
    PVT_COMM        VARCHAR(2),
    OTHER_CRITERIA  INTEGER,
    L_SEAT          INTEGER,
    U_SEAT          INTEGER,
    SEAT_DEDUCT     INTEGER,
    L_HP            DOUBLE PRECISION,
    U_HP            DOUBLE PRECISION,
    L_CC            DOUBLE PRECISION,
    U_CC            DOUBLE PRECISION,
    L_WT            INTEGER,
    U_WT            INTEGER,
    L_LDN_WT        INTEGER,
    U_LDN_WT        INTEGER,
    L_SALE_AMT      INTEGER,
    U_SALE_AMT      INTEGER,
    L_VCH_AGE       DOUBLE PRECISION,
    U_VCH_AGE       DOUBLE PRECISION,
    L_FLOOR_AREA    DOUBLE PRECISION,
    U_FLOOR_AREA    DOUBLE PRECISION,
    L_DISTANCE_DAY  INTEGER,
    U_DISTANCE_DAY  INTEGER,
    L_ROUTE_ONEWAY  INTEGER,
    U_ROUTE_ONEWAY  INTEGER,
    SALE_PERCENT    DOUBLE PRECISION,
    PERCENT_UPTO    INTEGER,
    FLAT_RATE       DOUBLE PRECISION,
    UNIT_ON         INTEGER,
    UNIT_NO         INTEGER,
    MIN_TAX         INTEGER,
    MAX_TAX         INTEGER,
    SURCHARGE1      DOUBLE PRECISION,
    SUR_TYPE1       VARCHAR(5),
    SURCHARGE2      DOUBLE PRECISION,
    SUR_TYPE2       VARCHAR(5),
    REBATE          DOUBLE PRECISION,
    TAX_ON_VCH      VARCHAR(1000),
    ITEM_NO         VARCHAR(50),
    DEAL_CD         VARCHAR(20),
    DATE_FROM       DATE,
    DATE_TO         DATE,
    NEW_OLD         VARCHAR(1),
    PRIMARY KEY (VCH_TYPE, SLAB_CODE)
);
CREATE INDEX TAX_SLAB_PICK ON TAX_SLAB (VCH_TYPE, TAX_TYPE, DATE_FROM);

-- Additional sub-slabs of a slab. FLAT_RATE -1 and -3 are markers: a percentage
-- of the trailer's sale amount, and a rebate added to the slab's rebate.
CREATE TABLE TAX_SLAB_ADD (
    VCH_TYPE        VARCHAR(2) NOT NULL,
    SLAB_CODE       INTEGER NOT NULL,
    ADD_CODE        INTEGER NOT NULL,
    TAX_ON          INTEGER,
    L_RANGE         DOUBLE PRECISION,
    U_RANGE         DOUBLE PRECISION,
    NO_OF_UNIT      INTEGER,
    SALE_PERCENT    DOUBLE PRECISION,
    FLAT_RATE       DOUBLE PRECISION,
    UNIT_ON         INTEGER,
    UNIT_NO         INTEGER,
    MIN_TAX         INTEGER,
    MAX_TAX         INTEGER,
    PRIMARY KEY (VCH_TYPE, SLAB_CODE, ADD_CODE)
);

-- Age bands of a slab: the amount by the vehicle's age replaces the slab amount.
CREATE TABLE TAX_SLAB_AGE (
    VCH_TYPE        VARCHAR(2) NOT NULL,
    SLAB_CODE       INTEGER NOT NULL,
    AGE_FROM        DOUBLE PRECISION NOT NULL,
    AGE_TO          DOUBLE PRECISION,
    AMT_TYPE        VARCHAR(5),
    AMOUNT          DOUBLE PRECISION,
    TR_AMT_TYPE     VARCHAR(5),
    TR_AMOUNT       DOUBLE PRECISION,
    PRIMARY KEY (VCH_TYPE, SLAB_CODE, AGE_FROM)
);

-- Other criteria a slab can require; VCH_CLASS NULL applies to every group.
CREATE TABLE TAX_SLAB_CRITERIA (
    VCH_CLASS       VARCHAR(5),
    CRITERIA_CD     INTEGER NOT NULL,
    CRITERIA_DESC   VARCHAR(100)
);

-- Switches of a vehicle class per effective period: which criteria take part
-- in the slab pick, calendar quarters, and the class's settings.
CREATE TABLE TAX_SLAB_VCH_PARM (
    EFF_FM            DATE NOT NULL,
    EFF_UPTO          DATE,
    VCH_CLASS         INTEGER NOT NULL,
    ONETIMETAXYR      INTEGER,
    SLABLOCKED        VARCHAR(1),
    CLASS_TYPE        INTEGER,
    VCH_SERIES        VARCHAR(2),
    TEMP_VCH_SERIES   VARCHAR(2),
    CHKCALENDARQTR    VARCHAR(1),
    CHKOWNERSHIP      VARCHAR(1),
    CHKOWNERCATEGORY  VARCHAR(1),
    CHKFUEL           VARCHAR(1),
    CHKSEAT           VARCHAR(1),
    CHKSTANDING       VARCHAR(1),
    CHKUNLADENWT      VARCHAR(1),
    CHKLADENWT        VARCHAR(1),
    CHKHP             VARCHAR(1),
    CHKCC             VARCHAR(1),
    CHKSALEAMT        VARCHAR(1),
    CHKVCHAGE         VARCHAR(1),
    CHKBODYCHASSIS    VARCHAR(1),
    CHKPERMITTYPE     VARCHAR(1),
    CHKDOMAIN         VARCHAR(1),
    CHKROUTECLASS     VARCHAR(1),
    CHKDISTANCEDAY    VARCHAR(1),
    CHKROUTEONEWAY    VARCHAR(1),
    CHKFLOORAREA      VARCHAR(1),
    CHKOTHERCRITERIA  VARCHAR(1),
    CHKSRT            VARCHAR(1),
    FITNESS           VARCHAR(1),
    PERMIT            VARCHAR(1),
    CHKCALENDARMONTH  VARCHAR(1),
    PRIMARY KEY (VCH_CLASS, EFF_FM)
);

-- Numbered slab parameter sets (locked once in force).
CREATE TABLE TAX_SLAB_PARM (
    PARM_CD     INTEGER NOT NULL PRIMARY KEY,
    EFF_FM      DATE,
    SLABLOCKED  VARCHAR(1),
    VCH_TYPE    VARCHAR(2)
);

-- One-time tax rules per comma-framed class list, with an 'OTHER' row.
CREATE TABLE TAX_OTT (
    CLASS_CD              VARCHAR(500) NOT NULL,
    TAXMODE               VARCHAR(1),
    STARTFROM             INTEGER,
    MINTAXMODEFORNEW      INTEGER,
    MINTAXMODEFOROLD      INTEGER,
    TAXMODEDEDUCTNEW      INTEGER,
    MINTAXMODEFORPENALTY  INTEGER
);

-- Minimum tax mode and number of periods per class list, with an 'OTHER' row.
CREATE TABLE TAX_MIN (
    CLASS_CD  VARCHAR(500) NOT NULL,
    TAX_MODE  VARCHAR(1),
    MIN_MODE  INTEGER
);

-- Late-payment penalty rules. EXEMPTION_FROM / EXEMPTION_TO hold a day and
-- month ("15-Dec"): the window repeats every year.
CREATE TABLE PENALTY_SLAB_PARAM (
    PENALTY_CODE       INTEGER NOT NULL PRIMARY KEY,
    TAX_MODE           VARCHAR(1),
    NEW_OLD            VARCHAR(1),
    SLAB_FROM_DATE     DATE,
    SLAB_TO_DATE       DATE,
    MONTH_LIMIT_PAY    INTEGER,
    QUARTER_LIMIT_PAY  INTEGER,
    HALFYR_LIMIT_PAY   INTEGER,
    YEAR_LIMIT_PAY     INTEGER,
    ONETIME_LIMIT_PAY  INTEGER,
    EXEMPTION_FROM     VARCHAR(6),
    EXEMPTION_TO       VARCHAR(6),
    PENALTY_FROM       VARCHAR(1),
    RATE_MODE          VARCHAR(1),
    VH_CLASS           VARCHAR(500),
    PERMIT_TYPE        VARCHAR(500)
);
CREATE INDEX PENALTY_SLAB_PARAM_PICK ON PENALTY_SLAB_PARAM (TAX_MODE, NEW_OLD, SLAB_FROM_DATE);

-- Rate bands of a penalty rule by length of lateness. The band's own dates
-- and rate mode serve the older cut-off computation.
CREATE TABLE PENALTY_SLAB (
    PENALTY_CODE      INTEGER NOT NULL,
    PENALTY_SUB_CODE  INTEGER NOT NULL,
    PERIOD_FROM       INTEGER,
    PERIOD_TO         INTEGER,
    PERCENT_RATE      DOUBLE PRECISION,
    FLAT_RATE         DOUBLE PRECISION,
    PERCENT_CEIL      DOUBLE PRECISION,
    FLAT_CEIL         DOUBLE PRECISION,
    UNIT_VALUE        INTEGER,
    SLAB_FROM_DATE    DATE,
    SLAB_TO_DATE      DATE,
    RATE_MODE         VARCHAR(1),
    PRIMARY KEY (PENALTY_CODE, PENALTY_SUB_CODE)
);

-- Additional tax information by vehicle category (filled outside the program).
CREATE TABLE TAX_ADDL_INFO (
    VEHICLE_TYPE     VARCHAR(5),
    INFO_EFF_DATE    DATE,
    LOWER_VEH_CLASS  INTEGER,
    UPPER_VEH_CLASS  INTEGER
);

-- Numbered parameters: tax settings and the office day's state.
CREATE TABLE TAX_PARAMETER (
    PARAM_CD  INTEGER NOT NULL PRIMARY KEY,
    AMT_TYPE  VARCHAR(20),
    AMOUNT    DOUBLE PRECISION
);
-- Every office has these rows; the program only updates them.
--   1 extra amount on the tax, 3 hypothecation lock, 4 rebate on a whole
--   year paid, 6666 day-begin date, 7777 tax counter, 8888 fee counter,
--   9999 holidays before the begun day, 10000 particulars editable.
INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (1, '%', 0);
INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (3, 'N', 0);
INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (4, '%', 0);
INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (6666, '', 0);
INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (7777, 'N', 0);
INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (8888, 'N', 0);
INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (9999, '', 0);
INSERT INTO TAX_PARAMETER (PARAM_CD, AMT_TYPE, AMOUNT) VALUES (10000, 'N', 0);

-- Manual tax orders: a fixed road / additional tax from M_TAX_FROM while
-- STOP_DATE is NULL, or up to STOP_DATE once stopped.
CREATE TABLE TAX_MANUAL (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    REGN_NO       VARCHAR(20) NOT NULL,
    M_TAX_FROM    DATE,
    M_TAX58_AMT   INTEGER,
    M_TAX59_AMT   INTEGER,
    ORDER_NO      VARCHAR(50),
    ORDER_BY      VARCHAR(100),
    REMARKS       VARCHAR(200),
    DEAL_CD       VARCHAR(20),
    OP_DT         DATE,
    STOP_DEAL_CD  VARCHAR(20),
    STOP_DATE     DATE
);
CREATE INDEX TAX_MANUAL_REGN ON TAX_MANUAL (REGN_NO);

-- Tax lines of receipts (road tax); looked up by vehicle and by receipt. One
-- receipt may carry several lines of one purpose (a balance and a period) and an
-- other office's receipt several vehicles: the key holds the vehicle and the period.
CREATE TABLE RD_TAX (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    R_REG_NO    VARCHAR(20),
    ZNCD        VARCHAR(10),
    TAX_MODE    VARCHAR(1),
    DRAFT_CASH  VARCHAR(1),
    TAX_AMT     DOUBLE PRECISION,
    FINE        INTEGER,
    RECP_NO     VARCHAR(20) NOT NULL,
    RECP_DT     DATE,
    TAX_FROM    DATE,
    TAX_UPTO    DATE,
    DEAL_CD     VARCHAR(20),
    PUR_CD      INTEGER NOT NULL,
    USED        VARCHAR(1),
    PRIMARY KEY (RECP_NO, PUR_CD, R_REG_NO, TAX_FROM)
);
CREATE INDEX RD_TAX_REGN ON RD_TAX (R_REG_NO, PUR_CD);

-- Tax lines of the other tax purposes (59, 97, 98): RD_TAX's columns in RD_TAX's order.
CREATE TABLE ARD_TAX (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    R_REG_NO    VARCHAR(20),
    ZNCD        VARCHAR(10),
    TAX_MODE    VARCHAR(1),
    DRAFT_CASH  VARCHAR(1),
    TAX_AMT     DOUBLE PRECISION,
    FINE        INTEGER,
    RECP_NO     VARCHAR(20) NOT NULL,
    RECP_DT     DATE,
    TAX_FROM    DATE,
    TAX_UPTO    DATE,
    DEAL_CD     VARCHAR(20),
    PUR_CD      INTEGER NOT NULL,
    USED        VARCHAR(1),
    PRIMARY KEY (RECP_NO, PUR_CD, R_REG_NO, TAX_FROM)
);
CREATE INDEX ARD_TAX_REGN ON ARD_TAX (R_REG_NO, PUR_CD);
CREATE INDEX ARD_TAX_DAY ON ARD_TAX (RECP_DT, DEAL_CD);

-- Cancelled tax lines of both tables, and the lines as they stood before a
-- correction moved them to another vehicle: RD_TAX's columns in order, then
-- the reason, the day and the operator of the cancellation or correction.
CREATE TABLE RD_TAX_CANCEL (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    R_REG_NO    VARCHAR(20),
    ZNCD        VARCHAR(10),
    TAX_MODE    VARCHAR(1),
    DRAFT_CASH  VARCHAR(1),
    TAX_AMT     DOUBLE PRECISION,
    FINE        INTEGER,
    RECP_NO     VARCHAR(20) NOT NULL,
    RECP_DT     DATE,
    TAX_FROM    DATE,
    TAX_UPTO    DATE,
    DEAL_CD     VARCHAR(20),
    PUR_CD      INTEGER NOT NULL,
    USED        VARCHAR(1),
    REASON      VARCHAR(200),
    CANCEL_DT   DATE,
    CANCEL_CD   VARCHAR(20),
    -- The order of the step that wrote the row: the rows one correction or
    -- cancellation writes share a number, higher than every earlier step's.
    CANCEL_SEQ  INTEGER,
    -- The vehicle a correction moved the lines to; NULL where the lines
    -- were cancelled.
    MOVED_TO    VARCHAR(20)
);
CREATE INDEX RD_TAX_CANCEL_RECP ON RD_TAX_CANCEL (RECP_NO);
CREATE INDEX RD_TAX_CANCEL_DAY ON RD_TAX_CANCEL (RECP_DT, DEAL_CD);
-- The next step's number is read from the highest along it.
CREATE INDEX RD_TAX_CANCEL_SEQ ON RD_TAX_CANCEL (CANCEL_SEQ);

-- Periods for which the road tax of a vehicle is cleared.
CREATE TABLE TAX_CLEAR (
    STATE_CD  VARCHAR(2),
    RTO_CD    INTEGER,
    REGN_NO   VARCHAR(20),
    CLEAR_FR  DATE,
    CLEAR_TO  DATE,
    TCR_NO    VARCHAR(50),
    ISS_DT    DATE,
    TAX_OPT   VARCHAR(1),
    OP_DT     DATE,
    DEAL_CD   VARCHAR(20),
    PUR_CD    INTEGER,
    USED      VARCHAR(1),
    ISS_AUTH  VARCHAR(100),
    REMARK    VARCHAR(200),
    -- The step that moved the row to TAX_CLEAR_HIST (the receipt of the
    -- conversion or alteration that started the tax afresh, or the number of
    -- the clearance order); NULL while it stands, and on rows an earlier
    -- release moved.
    MOVED_BY  VARCHAR(50),
    -- The order it was entered in (TPT_SEQUENCE.ENTRY_SEQ); NULL on rows
    -- written before the office kept it, and on a payment's clearance.
    ENTRY_SEQ   INTEGER
);
CREATE INDEX TAX_CLEAR_REGN ON TAX_CLEAR (REGN_NO, PUR_CD);
CREATE INDEX TAX_CLEAR_TCR ON TAX_CLEAR (TCR_NO);

-- Cleared periods of the other tax purposes: TAX_CLEAR's columns in TAX_CLEAR's order.
CREATE TABLE ATAX_CLEAR (
    STATE_CD  VARCHAR(2),
    RTO_CD    INTEGER,
    REGN_NO   VARCHAR(20),
    CLEAR_FR  DATE,
    CLEAR_TO  DATE,
    TCR_NO    VARCHAR(50),
    ISS_DT    DATE,
    TAX_OPT   VARCHAR(1),
    OP_DT     DATE,
    DEAL_CD   VARCHAR(20),
    PUR_CD    INTEGER,
    USED      VARCHAR(1),
    ISS_AUTH  VARCHAR(100),
    REMARK    VARCHAR(200),
    -- As in TAX_CLEAR.
    MOVED_BY  VARCHAR(50),
    -- The order it was entered in (TPT_SEQUENCE.ENTRY_SEQ); NULL on rows
    -- written before the office kept it, and on a payment's clearance.
    ENTRY_SEQ   INTEGER
);
CREATE INDEX ATAX_CLEAR_REGN ON ATAX_CLEAR (REGN_NO, PUR_CD);
CREATE INDEX ATAX_CLEAR_TCR ON ATAX_CLEAR (TCR_NO);

-- Earlier clearance rows, copied whole from TAX_CLEAR before they are deleted.
CREATE TABLE TAX_CLEAR_HIST (
    STATE_CD  VARCHAR(2),
    RTO_CD    INTEGER,
    REGN_NO   VARCHAR(20),
    CLEAR_FR  DATE,
    CLEAR_TO  DATE,
    TCR_NO    VARCHAR(50),
    ISS_DT    DATE,
    TAX_OPT   VARCHAR(1),
    OP_DT     DATE,
    DEAL_CD   VARCHAR(20),
    PUR_CD    INTEGER,
    USED      VARCHAR(1),
    ISS_AUTH  VARCHAR(100),
    REMARK    VARCHAR(200),
    -- As in TAX_CLEAR.
    MOVED_BY  VARCHAR(50),
    -- The order it was entered in (TPT_SEQUENCE.ENTRY_SEQ); NULL on rows
    -- written before the office kept it, and on a payment's clearance.
    ENTRY_SEQ   INTEGER
);
CREATE INDEX TAX_CLEAR_HIST_REGN_NO ON TAX_CLEAR_HIST (REGN_NO);
CREATE INDEX TAX_CLEAR_HIST_TCR ON TAX_CLEAR_HIST (TCR_NO);

-- Tax exemptions of a vehicle; open while CLEAR_DT is NULL.
CREATE TABLE TAX_EXEM (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REGN_NO     VARCHAR(20) NOT NULL,
    EXEM_FR     DATE NOT NULL,
    EXEM_TO     DATE,
    EXEM_BY     VARCHAR(100),
    PERM_NO     VARCHAR(50),
    PERM_DT     DATE,
    REMARK      VARCHAR(200),
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE,
    CL_PERM_DT  DATE,
    CLEAR_BY    VARCHAR(100),
    CLEAR_DT    DATE,
    C_DEAL_CD   VARCHAR(20),
    -- The order it was entered in (TPT_SEQUENCE.ENTRY_SEQ); NULL on rows
    -- written before the office kept it.
    ENTRY_SEQ   INTEGER,
    PRIMARY KEY (REGN_NO, EXEM_FR)
);

-- The days of each exemption (named by its vehicle and first day) that a tax
-- payment took off: for each line of heads 58, 59 and 97 whose amount
-- exempted is above 0, one row for each exemption the tax computation read
-- that covers days of the line's period (DAYS_FR..DAYS_TO). Written with the
-- line, in the collection's transaction; the receipt's rows go with its
-- lines when it is cancelled. A payment of an earlier release has none.
CREATE TABLE TAX_EXEM_PAID (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    RECP_NO     VARCHAR(20) NOT NULL,
    PUR_CD      INTEGER NOT NULL,
    REGN_NO     VARCHAR(20) NOT NULL,
    EXEM_FR     DATE NOT NULL,
    DAYS_FR     DATE NOT NULL,
    DAYS_TO     DATE NOT NULL
);
CREATE INDEX TAX_EXEM_PAID_RECP ON TAX_EXEM_PAID (RECP_NO, PUR_CD);
CREATE INDEX TAX_EXEM_PAID_EXEM ON TAX_EXEM_PAID (REGN_NO, EXEM_FR);


-- The amount break-up of the other tax purposes' lines: RD_TAXPAID's columns in RD_TAXPAID's order.
CREATE TABLE ARD_TAXPAID (
    STATE_CD       VARCHAR(2),
    RTO_CD         INTEGER,
    RECP_NO        VARCHAR(20) NOT NULL,
    PRV_ADJUSTMENT DECIMAL(14,2),
    TAX            DECIMAL(14,2),
    EXEMPTED       DECIMAL(14,2),
    REBATE         DECIMAL(14,2),
    SURCHARGE      DECIMAL(14,2),
    PENALTY        DECIMAL(14,2),
    EXCESS_AMT     DECIMAL(14,2),
    DRAFT_CD       VARCHAR(200),
    CASH_AMT       DECIMAL(14,2),
    OTHER_CRITERIA VARCHAR(200),
    PUR_CD         INTEGER NOT NULL,
    REGN_NO        VARCHAR(17),
    TAX_ARREAR     DECIMAL(14,2),
    TAX_CURRENT    DECIMAL(14,2),
    EXMT_ARREAR    DECIMAL(14,2),
    EXMT_CURRENT   DECIMAL(14,2),
    FINE           DECIMAL(14,2),
    TAX_TOTAL      DECIMAL(14,2),
    PERMIT_TYPE    INTEGER,
    DOMAIN_CODE    INTEGER,
    ROUTE_LENGTH   INTEGER,
    NO_OF_TRIPS    INTEGER,
    ROUTE_CLASS    INTEGER
);
CREATE INDEX ARD_TAXPAID_RECP ON ARD_TAXPAID (RECP_NO, PUR_CD);

-- Tax or fine still due, an excess paid or a refund, of a vehicle and purpose.
-- Open while RECP_NO is NULL; a collection sets RECP_NO and CASHIER_CD.
CREATE TABLE TAX_BALANCE (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REGN_NO     VARCHAR(20) NOT NULL,
    PUR_CD      INTEGER NOT NULL,
    TAX_FROM    DATE,
    TAX_UPTO    DATE,
    BAL_TAX     INTEGER DEFAULT 0,
    BAL_FINE    INTEGER DEFAULT 0,
    EXCESS_AMT  INTEGER DEFAULT 0,
    REFUND_AMT  INTEGER DEFAULT 0,
    ENTRY_DT    DATE,
    DEAL_CD     VARCHAR(20),
    RECP_NO     VARCHAR(20),
    CASHIER_CD  VARCHAR(20),
    -- The fee receipt of the approval (a conversion, an alteration that
    -- started the tax afresh) that had read the row's days exempted, where
    -- the clearance of an exemption to an earlier end made them owed: such a
    -- row is the freed days' tax, reckoned anew with its fine on the day it
    -- is collected; NULL for a balance an officer's order left.
    FREED_BY    VARCHAR(20)
);
CREATE INDEX TAX_BALANCE_REGN ON TAX_BALANCE (REGN_NO, PUR_CD);
CREATE INDEX TAX_BALANCE_RECP ON TAX_BALANCE (RECP_NO);

-- A cashier's buffered entries for one instrument paying several vehicles.
CREATE TABLE RD_TAX_TMP (
    STATE_CD       VARCHAR(2),
    RTO_CD         INTEGER,
    SRNO           INTEGER NOT NULL,
    TAX_STRING     VARCHAR(2000),
    DRAFT1_STRING  VARCHAR(400),
    DRAFT2_STRING  VARCHAR(400),
    DRAFT3_STRING  VARCHAR(400),
    DEAL_CD        VARCHAR(20) NOT NULL,
    REGN_NO        VARCHAR(20),
    ASSESS_STRING  VARCHAR(2000),
    TAX_STATE      VARCHAR(40),
    PRIMARY KEY (DEAL_CD, SRNO)
);
-- A vehicle waits for an instrument once in the whole office.
CREATE UNIQUE INDEX RD_TAX_TMP_REGN ON RD_TAX_TMP (REGN_NO);

-- Particulars of a vehicle registered elsewhere that pays its tax here.
CREATE TABLE TAX_OWNER (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REGN_NO     VARCHAR(20) NOT NULL PRIMARY KEY,
    CHASI_NO    VARCHAR(30),
    REGN_DT     DATE,
    O_NAME      VARCHAR(100),
    VH_CLASS    INTEGER,
    PVT_COM     VARCHAR(2),
    HP          VARCHAR(10),
    CUBIC_CAP   VARCHAR(10),
    SEAT_CAP    INTEGER,
    STAND_CAP   INTEGER,
    UNLD_WT     INTEGER,
    LD_WT       INTEGER,
    SALE_AMT    INTEGER,
    FLOOR_AREA  DOUBLE PRECISION,
    OWNER_CD    INTEGER,
    FUEL        INTEGER,
    TAX_OPT     VARCHAR(1)
);
CREATE INDEX TAX_OWNER_CHASI ON TAX_OWNER (CHASI_NO);

-- Welfare-fund collections, each with a receipt number of its own.
CREATE TABLE TAX_WELFARE (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REGN_NO     VARCHAR(20) NOT NULL,
    RCPT_NO     VARCHAR(20) NOT NULL PRIMARY KEY,
    RCPT_DT     DATE,
    WELFARE_AMT INTEGER,
    DRAFT_CD    INTEGER,
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE
);
CREATE INDEX TAX_WELFARE_REGN ON TAX_WELFARE (REGN_NO);

-- Audit-recovery particulars of a vehicle (filled outside the program).
CREATE TABLE AUDIT_RECOVERY (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    REGN_NO       VARCHAR(20) NOT NULL,
    AUDIT_PARA    VARCHAR(50),
    RECOVERY_AMT  INTEGER,
    REMARKS       VARCHAR(200)
);
CREATE INDEX AUDIT_RECOVERY_REGN ON AUDIT_RECOVERY (REGN_NO);

-- ---------------------------------------------------------------------------
-- Vehicle register
-- ---------------------------------------------------------------------------

-- The vehicle register, one row per vehicle; its copies keep this column order.
CREATE TABLE OWNER (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    REGN_NO      VARCHAR(10) NOT NULL PRIMARY KEY,
    REGN_DT      DATE,
    O_NAME       VARCHAR(100),
    F_NAME       VARCHAR(100),
    ADD1         VARCHAR(100),
    ADD2         VARCHAR(100),
    CITY         VARCHAR(50),
    PINCODE      VARCHAR(10),
    PADD1        VARCHAR(100),
    PADD2        VARCHAR(100),
    PCITY        VARCHAR(50),
    PPINCODE     VARCHAR(10),
    OWNER_CD     INTEGER,
    OWNER_SR     INTEGER,
    REGN_TYPE    VARCHAR(1),
    VH_CLASS     INTEGER,
    MAKER        INTEGER,
    MAKER_MODEL  VARCHAR(50),
    NO_CYL       INTEGER,
    HP           VARCHAR(10),
    SEAT_CAP     INTEGER,
    STAND_CAP    INTEGER,
    UNLD_WT      NUMERIC(12, 2),
    LD_WT        NUMERIC(12, 2),
    FUEL         INTEGER,
    CHASI_NO     VARCHAR(30),
    ENG_NO       VARCHAR(30),
    BODY_TP      VARCHAR(3),
    COLOR        VARCHAR(30),
    MANU_MON     INTEGER,
    MANU_YR      INTEGER,
    FIT_DT       DATE,
    DEALER_CD    INTEGER,
    HYPO_CD      VARCHAR(1),
    TAX_OPT      VARCHAR(1),
    ATAX_OPT     VARCHAR(1),
    PVT_COM      VARCHAR(2),
    PAN_NO       VARCHAR(20),
    SALE_AMT     NUMERIC(14, 2),
    LASER_CODE   VARCHAR(30),
    DEAL_CD      VARCHAR(20),
    OP_DT        DATE,
    ARTO         INTEGER,
    PURCHASE_DT  DATE,
    WHEELBASE    VARCHAR(10),
    CUBIC_CAP    VARCHAR(10),
    RCPT_NO      VARCHAR(17),
    FLOOR_AREA   NUMERIC(10, 2),
    HEIGHT       INTEGER,
    LENGTH       INTEGER,
    WIDTH        INTEGER,
    AC_FITTED    VARCHAR(1),
    AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1),
    VCH_CATG     VARCHAR(10),
    GARAGE_ADD   VARCHAR(200),
    NORMS        INTEGER,
    REPORT_RTO   VARCHAR(100),
    ARTOOTH      VARCHAR(100)
);

CREATE INDEX OWNER_CHASI ON OWNER (CHASI_NO);

-- Audit copies of register rows: OWNER's columns in OWNER's order, then the audit values.
CREATE TABLE OWNER_ADMIN (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL, REGN_DT DATE,
    O_NAME VARCHAR(100), F_NAME VARCHAR(100), ADD1 VARCHAR(100), ADD2 VARCHAR(100), CITY VARCHAR(50),
    PINCODE VARCHAR(10), PADD1 VARCHAR(100), PADD2 VARCHAR(100), PCITY VARCHAR(50), PPINCODE VARCHAR(10),
    OWNER_CD INTEGER, OWNER_SR INTEGER, REGN_TYPE VARCHAR(1), VH_CLASS INTEGER, MAKER INTEGER,
    MAKER_MODEL VARCHAR(50), NO_CYL INTEGER, HP VARCHAR(10), SEAT_CAP INTEGER, STAND_CAP INTEGER,
    UNLD_WT NUMERIC(12, 2), LD_WT NUMERIC(12, 2), FUEL INTEGER, CHASI_NO VARCHAR(30), ENG_NO VARCHAR(30),
    BODY_TP VARCHAR(3), COLOR VARCHAR(30), MANU_MON INTEGER, MANU_YR INTEGER, FIT_DT DATE, DEALER_CD INTEGER,
    HYPO_CD VARCHAR(1), TAX_OPT VARCHAR(1), ATAX_OPT VARCHAR(1), PVT_COM VARCHAR(2), PAN_NO VARCHAR(20),
    SALE_AMT NUMERIC(14, 2), LASER_CODE VARCHAR(30), DEAL_CD VARCHAR(20), OP_DT DATE, ARTO INTEGER,
    PURCHASE_DT DATE, WHEELBASE VARCHAR(10), CUBIC_CAP VARCHAR(10), RCPT_NO VARCHAR(17), FLOOR_AREA NUMERIC(10, 2),
    HEIGHT INTEGER, LENGTH INTEGER, WIDTH INTEGER, AC_FITTED VARCHAR(1), AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1), VCH_CATG VARCHAR(10), GARAGE_ADD VARCHAR(200), NORMS INTEGER, REPORT_RTO VARCHAR(100),
    ARTOOTH VARCHAR(100),
    ADMIN_REASON VARCHAR(200),
    ADMIN_BY     VARCHAR(20),
    ADMIN_DT     DATE,
    CHANGED_DATA VARCHAR(4000)
);

CREATE INDEX OWNER_ADMIN_REGN ON OWNER_ADMIN (REGN_NO);

-- Vehicle class master: CLASS_TYPE 1 transport, 2 non-transport.
CREATE TABLE VHCLASS_CD (
    CLASS_CD      INTEGER NOT NULL PRIMARY KEY,
    CL_DESC       VARCHAR(60),
    CL_SMALL_DESC VARCHAR(20),
    CLASS_TYPE    INTEGER
);

-- Purpose codes and their descriptions (no writer in the program).
CREATE TABLE TRANSACTION_MAST (
    PUR_CD      INTEGER NOT NULL PRIMARY KEY,
    A_DESC      VARCHAR(100),
    SHORT_DESC  VARCHAR(30),
    SUB_CODE    INTEGER
);

-- Earlier registration of a vehicle in another state.
CREATE TABLE OTHER_STAT_VEH (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, NEW_REGN_NO VARCHAR(10) NOT NULL PRIMARY KEY,
    ENTRY_DT DATE, OLD_REGN_NO VARCHAR(15), OLD_RGST_AUTH VARCHAR(50), OLD_STATE VARCHAR(2),
    NCRB_REF VARCHAR(30), CONFIRM_REF VARCHAR(30), DEAL_CD VARCHAR(20), OP_DT DATE, NOC_NO VARCHAR(30), NOC_DT DATE
);

-- Choice registration numbers paid for.
CREATE TABLE FANCY_REGISTER (
    STATE_CD  VARCHAR(2),
    RTO_CD    INTEGER,
    REGN_NO   VARCHAR(10) NOT NULL,
    APP_AUTH  VARCHAR(50),
    DT_OF_APP DATE,
    FILE_NO   VARCHAR(30),
    RECP_NO   VARCHAR(17),
    RECP_DT   DATE,
    NAME      VARCHAR(100),
    AMOUNT    NUMERIC(14, 2),
    USED      INTEGER,
    DEAL_CD   VARCHAR(20),
    OP_DT     DATE
);
CREATE INDEX FANCY_REGISTER_REGN ON FANCY_REGISTER (REGN_NO, RECP_NO);

-- Vehicles on a provisional (temporary) number.
CREATE TABLE TEMP_OWNER (
    TMP_REGN_NO VARCHAR(10) NOT NULL PRIMARY KEY,
    RCPT_NO     VARCHAR(17),
    O_NAME      VARCHAR(100),
    ADD1        VARCHAR(100),
    ADD2        VARCHAR(100),
    ADD3        VARCHAR(100),
    VH_CLASS    INTEGER,
    MAKER       INTEGER,
    MAKER_MODEL VARCHAR(50),
    DEALER_CD   INTEGER,
    CHASI_NO    VARCHAR(30),
    ENG_NO      VARCHAR(30),
    STATE_CD    VARCHAR(2),
    RTO_TO      VARCHAR(50),
    PURPOSE     VARCHAR(100),
    MANU_YR     INTEGER,
    MANU_MON    INTEGER,
    PUR_DT      DATE,
    VAL_UPTO    DATE,
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE
);

-- Axle particulars; the pending and history twins keep the same columns.
CREATE TABLE AXLE (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    ATYRE_FAXLE VARCHAR(15), ATYRE_RAXLE VARCHAR(15), ATYRE_OAXLE VARCHAR(15), ATYRE_TAXLE VARCHAR(15),
    WEIGHT_FAXLE NUMERIC(10, 2), WEIGHT_RAXLE NUMERIC(10, 2), WEIGHT_OAXLE NUMERIC(10, 2), WEIGHT_TAXLE NUMERIC(10, 2)
);
CREATE UNIQUE INDEX AXLE_REGN ON AXLE (REGN_NO);
CREATE TABLE AXLE_HIST (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    ATYRE_FAXLE VARCHAR(15), ATYRE_RAXLE VARCHAR(15), ATYRE_OAXLE VARCHAR(15), ATYRE_TAXLE VARCHAR(15),
    WEIGHT_FAXLE NUMERIC(10, 2), WEIGHT_RAXLE NUMERIC(10, 2), WEIGHT_OAXLE NUMERIC(10, 2), WEIGHT_TAXLE NUMERIC(10, 2)
);
CREATE TABLE TEMP_APROVE_AXLE (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    ATYRE_FAXLE VARCHAR(15), ATYRE_RAXLE VARCHAR(15), ATYRE_OAXLE VARCHAR(15), ATYRE_TAXLE VARCHAR(15),
    WEIGHT_FAXLE NUMERIC(10, 2), WEIGHT_RAXLE NUMERIC(10, 2), WEIGHT_OAXLE NUMERIC(10, 2), WEIGHT_TAXLE NUMERIC(10, 2)
);

-- Trailers drawn under the vehicle's own number; the pending twin keeps the same columns.
CREATE TABLE TRAILER (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    UL_WT VARCHAR(10), LD_WT VARCHAR(10), BD_TYPE VARCHAR(3), CHASI_NO VARCHAR(30),
    ATYRE_FAXLE VARCHAR(15), ATYRE_RAXLE VARCHAR(15), ATYRE_OAXLE VARCHAR(15), ATYRE_TAXLE VARCHAR(15),
    WEIGHT_FAXLE NUMERIC(10, 2), WEIGHT_RAXLE NUMERIC(10, 2), WEIGHT_OAXLE NUMERIC(10, 2), WEIGHT_TAXLE NUMERIC(10, 2)
);
CREATE INDEX TRAILER_REGN ON TRAILER (REGN_NO);
CREATE TABLE TEMP_APROVE_TRAILER (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    UL_WT VARCHAR(10), LD_WT VARCHAR(10), BD_TYPE VARCHAR(3), CHASI_NO VARCHAR(30),
    ATYRE_FAXLE VARCHAR(15), ATYRE_RAXLE VARCHAR(15), ATYRE_OAXLE VARCHAR(15), ATYRE_TAXLE VARCHAR(15),
    WEIGHT_FAXLE NUMERIC(10, 2), WEIGHT_RAXLE NUMERIC(10, 2), WEIGHT_OAXLE NUMERIC(10, 2), WEIGHT_TAXLE NUMERIC(10, 2)
);

-- Gas kit fitted to a vehicle; the pending and history twins keep the same columns.
CREATE TABLE RETROFITTING_DTL (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    KIT_SRNO VARCHAR(30), KIT_TYPE VARCHAR(30), KIT_MANUF VARCHAR(50), WORKSHOP VARCHAR(50), CYL_SRNO VARCHAR(30),
    INSTALL_DT DATE, APPROVAL_NO VARCHAR(30), APPROVAL_DT DATE, LIC_NO VARCHAR(30), PUCC_NORMS VARCHAR(30),
    DEAL_CD VARCHAR(20), OP_DT DATE
);
CREATE UNIQUE INDEX RETROFITTING_DTL_REGN ON RETROFITTING_DTL (REGN_NO);
CREATE TABLE RETROFITTING_DTL_HIST (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    KIT_SRNO VARCHAR(30), KIT_TYPE VARCHAR(30), KIT_MANUF VARCHAR(50), WORKSHOP VARCHAR(50), CYL_SRNO VARCHAR(30),
    INSTALL_DT DATE, APPROVAL_NO VARCHAR(30), APPROVAL_DT DATE, LIC_NO VARCHAR(30), PUCC_NORMS VARCHAR(30),
    DEAL_CD VARCHAR(20), OP_DT DATE
);
CREATE TABLE TEMP_APROVE_RETROFITTING_DTL (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    KIT_SRNO VARCHAR(30), KIT_TYPE VARCHAR(30), KIT_MANUF VARCHAR(50), WORKSHOP VARCHAR(50), CYL_SRNO VARCHAR(30),
    INSTALL_DT DATE, APPROVAL_NO VARCHAR(30), APPROVAL_DT DATE, LIC_NO VARCHAR(30), PUCC_NORMS VARCHAR(30),
    DEAL_CD VARCHAR(20), OP_DT DATE
);

-- ---------------------------------------------------------------------------
-- Receipt books and fee records
-- ---------------------------------------------------------------------------

-- Receipt books: a range of numbers with an optional prefix, issued to one
-- cashier or to all ('-All-'). CURRENT_NO is the next number to issue; the
-- book is used up once it passes U_NO, expired once EXPIRED is 'Y'.
CREATE TABLE RCPTNO_MAST (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    PREFIX      VARCHAR(10),
    NUMBER_NO   INTEGER NOT NULL,
    CURRENT_NO  INTEGER NOT NULL,
    U_NO        INTEGER NOT NULL,
    USER_ID     VARCHAR(20) NOT NULL,
    ISSUE_DT    DATE,
    EXPIRED     VARCHAR(1)
);
CREATE INDEX RCPTNO_MAST_USER ON RCPTNO_MAST (USER_ID, ISSUE_DT);

-- The order receipts were taken in: each number a receipt book gave and each
-- key another office's payment was recorded under, with its number from the
-- office's counter (TPT_SEQUENCE.ENTRY_SEQ), written in the transaction that
-- took it. Receipts of an earlier release have none.
CREATE TABLE RECEIPT_ENTRY (
    RECP_NO     VARCHAR(20) NOT NULL PRIMARY KEY,
    ENTRY_SEQ   INTEGER NOT NULL
);

-- Fee of each purpose, for one vehicle class (A_VHCD) or for every class
-- (A_VHCD NULL); SHOW_IN lists the fee screens that offer it (,N1,R,T2,).
CREATE TABLE ACTION (
    A_CODE      INTEGER NOT NULL,
    A_DESC      VARCHAR(100),
    A_FEES      DECIMAL(14,2),
    A_VHCD      INTEGER,
    SHOW_IN     VARCHAR(50)
);
CREATE INDEX ACTION_CODE ON ACTION (A_CODE, A_VHCD);

-- Periodic fees by vehicle category ('OTH' the catch-all) and pay mode.
CREATE TABLE ACTION_VCH_CATG (
    PUR_CD      INTEGER NOT NULL,
    VCH_CATG    VARCHAR(10) NOT NULL,
    VH_CLASS    INTEGER,
    PAY_MODE    VARCHAR(2),
    FEES        DECIMAL(14,2)
);
CREATE INDEX ACTION_VCH_CATG_PUR ON ACTION_VCH_CATG (PUR_CD, VCH_CATG, VH_CLASS);

-- Late fees by days of delay; VCH_CLASS a comma-framed class list or 'ALL';
-- FLAT_PERCENT '%' makes FINE_AMT a percentage of the fee.
CREATE TABLE PENALTY (
    PUR_CD       INTEGER NOT NULL,
    DAY_FROM     INTEGER NOT NULL,
    DAY_UPTO     INTEGER NOT NULL,
    VCH_CLASS    VARCHAR(200),
    FLAT_PERCENT VARCHAR(1),
    FINE_AMT     DECIMAL(14,2)
);
CREATE INDEX PENALTY_PUR ON PENALTY (PUR_CD, DAY_FROM, DAY_UPTO);

-- Permit actions: the fee purpose, its description and the action code ('REN').
CREATE TABLE PACTION (
    PUR_CD      INTEGER NOT NULL PRIMARY KEY,
    PDESC       VARCHAR(100),
    CODE        VARCHAR(10)
);

-- Payment instruments (draft D, cheque Q, challan L); receipts name them by a
-- comma-framed list of DRAFT_CD codes. DRAFT_CD comes from TPT_SEQUENCE.
CREATE TABLE TAX_DRAFT (
    STATE_CD         VARCHAR(2),
    RTO_CD           INTEGER,
    DRAFT_CD         INTEGER NOT NULL PRIMARY KEY,
    FLAG             VARCHAR(1),
    DRAFT_NUM        VARCHAR(30),
    DATED            DATE,
    AMOUNT           DECIMAL(14,2),
    BANK_CODE        VARCHAR(10),
    BRANCH_NAME      VARCHAR(100),
    RECEIVED_DT      DATE,
    STATUS           VARCHAR(1),
    DEAL_CD          VARCHAR(20),
    REMARKS          VARCHAR(200),
    BANK_RESPONSE_DT DATE,
    STATUS_CD        VARCHAR(10)
);
CREATE INDEX TAX_DRAFT_NUM ON TAX_DRAFT (BANK_CODE, DRAFT_NUM);
-- A receipt paid without a registration draft row is looked up as a challan number.
CREATE INDEX TAX_DRAFT_DRAFT_NUM ON TAX_DRAFT (DRAFT_NUM);

-- An instrument pays once: one key row per bank and instrument number, gone
-- with its TAX_DRAFT row when a cancellation removes the instrument.
CREATE TABLE TAX_DRAFT_KEY (
    BANK_CODE  VARCHAR(10) NOT NULL,
    DRAFT_NUM  VARCHAR(30) NOT NULL,
    DRAFT_CD   INTEGER NOT NULL REFERENCES TAX_DRAFT (DRAFT_CD) ON DELETE CASCADE,
    PRIMARY KEY (BANK_CODE, DRAFT_NUM)
);
CREATE INDEX TAX_DRAFT_KEY_CD ON TAX_DRAFT_KEY (DRAFT_CD);

-- The instruments that paid a fee receipt (DRAFT_CD the code list ,12,13,).
CREATE TABLE REG_DRAFT (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    VEH_NO       VARCHAR(17),
    RCPT_NO      VARCHAR(17) NOT NULL PRIMARY KEY,
    PAYMENT_MODE VARCHAR(1),
    DRAFT_CD     VARCHAR(200),
    CASH_AMT     DECIMAL(14,2)
);

-- One fee line of a receipt. FLAG NULL: paid and not yet used; 1: used.
CREATE TABLE ACCOUNT (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    A_REG_NO    VARCHAR(17),
    ZNCD        INTEGER,
    FEES        DECIMAL(14,2),
    FINE        DECIMAL(14,2),
    RECP_NO     VARCHAR(17) NOT NULL,
    RECP_DT     DATE,
    PUR_CD      INTEGER NOT NULL,
    DEAL_CD     VARCHAR(20),
    FLAG        INTEGER,
    PRIMARY KEY (RECP_NO, PUR_CD)
);
CREATE INDEX ACCOUNT_REGN ON ACCOUNT (A_REG_NO, PUR_CD);
CREATE INDEX ACCOUNT_DAY ON ACCOUNT (RECP_DT, DEAL_CD);

-- The period a periodic fee line pays for.
CREATE TABLE ACCOUNT_FEE_PERIOD (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    RECP_NO     VARCHAR(17) NOT NULL,
    PUR_CD      INTEGER NOT NULL,
    FROM_DATE   DATE,
    TO_DATE     DATE,
    REGN_NO     VARCHAR(17),
    PRIMARY KEY (RECP_NO, PUR_CD)
);
CREATE INDEX ACCOUNT_FEE_PERIOD_REGN ON ACCOUNT_FEE_PERIOD (REGN_NO, PUR_CD);

-- The day a fee line's late fee was worked from (a transfer's sale date, a
-- change of address's date of entry into the state), as the counter priced
-- it; a line that pays only the rest of a waiting transfer's late fee names
-- that transfer's receipt and whose payment it was (OF_ELSEWHERE 0: this
-- office's receipt; 1: another office's payment recorded here, OF_OFF_NAME
-- its office as recorded; none on lines of earlier releases).
CREATE TABLE ACCOUNT_LATE_FEE (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    RECP_NO     VARCHAR(17) NOT NULL,
    PUR_CD      INTEGER NOT NULL,
    LATE_FROM   DATE NOT NULL,
    OF_RCPT_NO  VARCHAR(17),
    OF_ELSEWHERE INTEGER,
    OF_OFF_NAME VARCHAR(100),
    PRIMARY KEY (RECP_NO, PUR_CD)
);
CREATE INDEX ACCOUNT_LATE_FEE_OF ON ACCOUNT_LATE_FEE (OF_RCPT_NO);

-- A remark (challan number) attached to a receipt.
CREATE TABLE CRR_REMARKS (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    RECP_NO     VARCHAR(17) NOT NULL PRIMARY KEY,
    CRR_REMARK  VARCHAR(200)
);

-- The applicant of a fee paid for a vehicle not in the office's register.
CREATE TABLE TEMP_OWNER_FEE (
    RCPT_NO         VARCHAR(17) NOT NULL PRIMARY KEY,
    REGN_NO         VARCHAR(17),
    REGN_DT         DATE,
    VH_CLASS        INTEGER,
    VCH_CATG        VARCHAR(10),
    APPL_NAME       VARCHAR(100),
    HYPOTHECATED    VARCHAR(1),
    OTHER_STATE_VCH VARCHAR(1),
    FIT_VAL         DATE,
    CHASI_NO        VARCHAR(30)
);
CREATE INDEX TEMP_OWNER_FEE_REGN ON TEMP_OWNER_FEE (REGN_NO);

-- Fees paid at another office (or entered from a manual receipt), and tax
-- paid there (purpose 58): its lines stand in the tax ledger under RECP_NO,
-- the key of that office's receipt number OFF_RCPT_NO (the number, of at
-- most 17 characters, followed by "/O", or by "/OB" to "/OZ" for the number
-- recorded again), never under a number of this office's books.
CREATE TABLE OTH_OFF_PAYMENT (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    VEH_NO        VARCHAR(17),
    RECP_NO       VARCHAR(20),
    OFF_NAME      VARCHAR(100),
    OFF_RCPT_NO   VARCHAR(30) NOT NULL,
    OFF_RCPT_DT   DATE,
    OFF_RCPT_AMT  DECIMAL(14,2),
    OFF_RCPT_FINE DECIMAL(14,2),
    PUR_CD        INTEGER NOT NULL,
    DEAL_CD       VARCHAR(20),
    OP_DT         DATE,
    FLAG          INTEGER,
    -- OFF_RCPT_NO as people mean it (ReceiptNumber::folded: its groups of
    -- letters and of digits, "MYS/055": "MYS 55"), written by the program.
    OFF_RCPT_FOLDED VARCHAR(60)
);
CREATE INDEX OTH_OFF_PAYMENT_VEH ON OTH_OFF_PAYMENT (VEH_NO, PUR_CD);
-- Another office's receipt by the number that office gave it.
CREATE INDEX OTH_OFF_PAYMENT_NUMBER ON OTH_OFF_PAYMENT (OFF_RCPT_NO, PUR_CD);
-- A payment recorded at the tax counter, one to its key ("R6/O", "R6/OB":
-- two other offices may give one number) and purpose; a fee entered from
-- another office's manual receipt (no key), one to its number and purpose.
CREATE UNIQUE INDEX OTH_OFF_PAYMENT_FEE ON OTH_OFF_PAYMENT (OFF_RCPT_NO, PUR_CD) WHERE RECP_NO IS NULL;
-- Another office's receipt by its number as people mean it: its groups of
-- letters and of digits in order, letters in one case, digits by value
-- ("MYS/055", "mys 55" and "MYS55" are one number, "MYS/1/23" and
-- "MYS/12/3" two), as the program folds it into OFF_RCPT_FOLDED.
CREATE INDEX OTH_OFF_PAYMENT_FOLDED ON OTH_OFF_PAYMENT (OFF_RCPT_FOLDED, PUR_CD);
-- A cancelled payment of another office: OTH_OFF_PAYMENT's columns in
-- order, then the cancellation's reason, day and user. Its key is never
-- given to another payment, and receipt status finds it under that key.
CREATE TABLE OTH_OFF_PAYMENT_CANCEL (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    VEH_NO        VARCHAR(17),
    RECP_NO       VARCHAR(20),
    OFF_NAME      VARCHAR(100),
    OFF_RCPT_NO   VARCHAR(30) NOT NULL,
    OFF_RCPT_DT   DATE,
    OFF_RCPT_AMT  DECIMAL(14,2),
    OFF_RCPT_FINE DECIMAL(14,2),
    PUR_CD        INTEGER NOT NULL,
    DEAL_CD       VARCHAR(20),
    OP_DT         DATE,
    FLAG          INTEGER,
    OFF_RCPT_FOLDED VARCHAR(60),
    REASON        VARCHAR(200),
    CANCEL_DT     DATE,
    CANCEL_CD     VARCHAR(20)
);
CREATE INDEX OTH_OFF_PAYMENT_CANCEL_RECP ON OTH_OFF_PAYMENT_CANCEL (RECP_NO);
CREATE INDEX OTH_OFF_PAYMENT_CANCEL_FOLDED ON OTH_OFF_PAYMENT_CANCEL (OFF_RCPT_FOLDED, PUR_CD);
-- A number changed by other means than this program (the sqlite3 shell, a
-- script run by hand) while its folded form is left as it was loses its
-- folded number, as a row inserted without one holds none: the start of
-- every workstation folds the rows whose folded number is NULL, found along
-- its index. The program's writers never change a stored number.
CREATE TRIGGER OTH_OFF_PAYMENT_NUMBER_CHANGED AFTER UPDATE OF OFF_RCPT_NO ON OTH_OFF_PAYMENT
WHEN NEW.OFF_RCPT_NO IS NOT OLD.OFF_RCPT_NO AND NEW.OFF_RCPT_FOLDED IS OLD.OFF_RCPT_FOLDED
BEGIN
    UPDATE OTH_OFF_PAYMENT SET OFF_RCPT_FOLDED = NULL WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER OTH_OFF_PAYMENT_CANCEL_NUMBER_CHANGED AFTER UPDATE OF OFF_RCPT_NO ON OTH_OFF_PAYMENT_CANCEL
WHEN NEW.OFF_RCPT_NO IS NOT OLD.OFF_RCPT_NO AND NEW.OFF_RCPT_FOLDED IS OLD.OFF_RCPT_FOLDED
BEGIN
    UPDATE OTH_OFF_PAYMENT_CANCEL SET OFF_RCPT_FOLDED = NULL WHERE rowid = NEW.rowid;
END;
-- The receipt of this counter's own book that holds the fees taken for
-- recording tax paid at another office (OFF_RCPT_NO: the key its tax stands
-- under here): cancelled with that tax, never alone.
CREATE TABLE OTH_OFF_TAX_FEE (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    OFF_RCPT_NO VARCHAR(30) NOT NULL,
    RECP_NO     VARCHAR(17) NOT NULL PRIMARY KEY
);
CREATE INDEX OTH_OFF_TAX_FEE_OFF ON OTH_OFF_TAX_FEE (OFF_RCPT_NO);

-- Cancelled fee lines (and numbers skipped by a book reset): ACCOUNT's
-- columns in ACCOUNT's order, then the reason, the cancellation day and the
-- user who cancelled (or skipped) them.
CREATE TABLE ACCOUNT_CANCEL (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    A_REG_NO    VARCHAR(17),
    ZNCD        INTEGER,
    FEES        DECIMAL(14,2),
    FINE        DECIMAL(14,2),
    RECP_NO     VARCHAR(17),
    RECP_DT     DATE,
    PUR_CD      INTEGER,
    DEAL_CD     VARCHAR(20),
    FLAG        INTEGER,
    REASON      VARCHAR(200),
    CAN_DT      DATE,
    CANCEL_CD   VARCHAR(20)
);
CREATE INDEX ACCOUNT_CANCEL_DAY ON ACCOUNT_CANCEL (CAN_DT);
CREATE INDEX ACCOUNT_CANCEL_RECP ON ACCOUNT_CANCEL (RECP_DT, DEAL_CD);

-- Cancelled permit-fee lines: PMTFEE's columns in order, then reason, day and user.
CREATE TABLE PMTFEE_CANCEL (
    VEH_NO      VARCHAR(17),
    RECP_DT     DATE,
    RECP_NO     VARCHAR(17),
    DL_CD       VARCHAR(20),
    PCODE       INTEGER,
    RCODE       INTEGER,
    AMOUNT      DECIMAL(14,2),
    FINE        DECIMAL(14,2),
    FEE_PUR     INTEGER,
    PMT_VAL     INTEGER,
    PACTION     VARCHAR(10),
    USED        INTEGER,
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REASON      VARCHAR(200),
    CAN_DT      DATE,
    CANCEL_CD   VARCHAR(20)
);
CREATE INDEX PMTFEE_CANCEL_DAY ON PMTFEE_CANCEL (CAN_DT);

-- Cancelled fitness-fee lines: FITNESS_FEE's columns in order, then reason, day and user.
CREATE TABLE FITNESS_FEE_CANCEL (
    STATE_CD       VARCHAR(2),
    RTO_CD         INTEGER,
    F_REG_NO       VARCHAR(17),
    CHASI_NO       VARCHAR(30),
    VH_CLASS       INTEGER,
    FEES           DECIMAL(14,2),
    FINE           DECIMAL(14,2),
    RECP_NO        VARCHAR(17),
    RECP_DT        DATE,
    DEAL_CD        VARCHAR(20),
    FLAG           INTEGER,
    FEE_VALID_UPTO DATE,
    ENG_NO         VARCHAR(30),
    APPL_NAME      VARCHAR(100),
    CATG           VARCHAR(10),
    REASON         VARCHAR(200),
    CAN_DT         DATE,
    CANCEL_CD      VARCHAR(20)
);
CREATE INDEX FITNESS_FEE_CANCEL_DAY ON FITNESS_FEE_CANCEL (CAN_DT);

-- Cancelled instruments: TAX_DRAFT's columns in order, then the day and the user.
CREATE TABLE TAX_DRAFT_CANCEL (
    STATE_CD         VARCHAR(2),
    RTO_CD           INTEGER,
    DRAFT_CD         INTEGER,
    FLAG             VARCHAR(1),
    DRAFT_NUM        VARCHAR(30),
    DATED            DATE,
    AMOUNT           DECIMAL(14,2),
    BANK_CODE        VARCHAR(10),
    BRANCH_NAME      VARCHAR(100),
    RECEIVED_DT      DATE,
    STATUS           VARCHAR(1),
    DEAL_CD          VARCHAR(20),
    REMARKS          VARCHAR(200),
    BANK_RESPONSE_DT DATE,
    STATUS_CD        VARCHAR(10),
    CANCEL_DT        DATE,
    CANCEL_CD        VARCHAR(20)
);

-- ---------------------------------------------------------------------------
-- Post-registration services
-- ---------------------------------------------------------------------------

-- The approval queue: one row per receipt and purpose. VERIFIED_FLAG NULL
-- waiting, 'N' not approved, 'Y' approved, 'R' disposed of or rejected.
CREATE TABLE VERIFY_DTLS (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    RCPT_NO       VARCHAR(17) NOT NULL,
    REGN_NO       VARCHAR(17),
    PUR_CD        INTEGER NOT NULL,
    VERIFIED_FLAG VARCHAR(1),
    REASON_VERIFY VARCHAR(200),
    VERIFIED_BY   VARCHAR(20),
    VERIFIED_ON   DATE,
    -- A late fitness test's penalty as answered ("Paid Penalty Rs 50/- "),
    -- kept apart from the reason of the decision.
    PENALTY_REMARK VARCHAR(200),
    -- An approval's place in the order of entry (TPT_SEQUENCE.ENTRY_SEQ);
    -- NULL on rows of an earlier release and on other decisions.
    ENTRY_SEQ     INTEGER
);
CREATE INDEX VERIFY_DTLS_RCPT ON VERIFY_DTLS (RCPT_NO, PUR_CD);
CREATE INDEX VERIFY_DTLS_REGN ON VERIFY_DTLS (REGN_NO, PUR_CD);

-- Entered values of a transaction that wait for approval.
CREATE TABLE TEMP_APROVE (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    RECP_NO     VARCHAR(17) NOT NULL,
    PUR_CD      INTEGER NOT NULL,
    DESP        VARCHAR(4000),
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE,
    -- The register's values the entry was made on ("COLUMN=value" lines).
    REGN_SEEN   VARCHAR(4000)
);
CREATE INDEX TEMP_APROVE_RECP ON TEMP_APROVE (RECP_NO, PUR_CD);

-- Current hypothecation agreements of a vehicle.
CREATE TABLE HYPTH (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, H_REG_NO VARCHAR(10) NOT NULL, HP_TYPE VARCHAR(20), FNCR_NM VARCHAR(100),
    FN_AD1 VARCHAR(100), FN_AD2 VARCHAR(100), FN_AD3 VARCHAR(100), H_FRDT DATE, DEAL_CD VARCHAR(20), OP_DT DATE,
    RCPT_NO VARCHAR(17)
);
CREATE INDEX HYPTH_REGN ON HYPTH (H_REG_NO);

-- ---------------------------------------------------------------------------
-- Fitness records
-- ---------------------------------------------------------------------------

-- One fitness-fee line of a receipt. FLAG NULL: not yet used; 1: used.
CREATE TABLE FITNESS_FEE (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, F_REG_NO VARCHAR(17), CHASI_NO VARCHAR(30), VH_CLASS INTEGER,
    FEES NUMERIC(14, 2), FINE NUMERIC(14, 2), RECP_NO VARCHAR(17), RECP_DT DATE, DEAL_CD VARCHAR(20),
    FLAG INTEGER, FEE_VALID_UPTO DATE, ENG_NO VARCHAR(30), APPL_NAME VARCHAR(100), CATG VARCHAR(10)
);
CREATE INDEX FITNESS_FEE_RECP ON FITNESS_FEE (RECP_NO);
CREATE INDEX FITNESS_FEE_REGN ON FITNESS_FEE (F_REG_NO);

-- A late fitness test's penalty taken at the fee counter: the receipt whose
-- fitness-fee line (no fee, the penalty as its fine) paid it, and the fee
-- receipt of the test it was paid on. No test uses such a line.
CREATE TABLE FITNESS_PENALTY (
    RECP_NO      VARCHAR(17) NOT NULL,
    TEST_RCPT_NO VARCHAR(17) NOT NULL
);
CREATE UNIQUE INDEX FITNESS_PENALTY_RECP ON FITNESS_PENALTY (RECP_NO);
CREATE INDEX FITNESS_PENALTY_TEST ON FITNESS_PENALTY (TEST_RCPT_NO);

-- The approved inspection of a vehicle and the pending one: one 64-column layout.
CREATE TABLE FITNESS_INFO (
    STATE_CD VARCHAR(2),
    RTO_CD INTEGER,
    F_REG_NO VARCHAR(17),
    F_CHASI_NO VARCHAR(30),
    FIT_CHK_DT DATE,
    FIT_RESULT VARCHAR(1),
    FIT_VALID_TO DATE,
    OFF1_CD INTEGER,
    REMARK VARCHAR(100),
    FEE_RCPT_NO VARCHAR(17),
    BRAKE VARCHAR(1),
    STEER VARCHAR(1),
    SUSP VARCHAR(1),
    ENGIN VARCHAR(1),
    TYRE VARCHAR(1),
    HORN VARCHAR(1),
    LAMP VARCHAR(1),
    EMBO VARCHAR(1),
    SPEED VARCHAR(1),
    PAINT VARCHAR(1),
    WIPER VARCHAR(1),
    DIMEN VARCHAR(1),
    BODY VARCHAR(1),
    FARE VARCHAR(1),
    ELEC VARCHAR(1),
    FINIS VARCHAR(1),
    ROAD VARCHAR(1),
    POLL VARCHAR(1),
    TRANSM VARCHAR(1),
    GLAS VARCHAR(1),
    EMIS VARCHAR(1),
    REAR VARCHAR(1),
    OTHERS VARCHAR(1),
    FARE_MTR_NO VARCHAR(25),
    FIT_CHK_TM VARCHAR(11),
    PUCC_NO VARCHAR(25),
    PUCC_VAL DATE,
    VH_CLASS INTEGER,
    NOCYLS INTEGER,
    HP VARCHAR(10),
    SEAT_CAP INTEGER,
    STAND_CAP INTEGER,
    UNLD_WT DECIMAL(12,2),
    LD_WT DECIMAL(12,2),
    FUEL INTEGER,
    ENG_NO VARCHAR(30),
    BODY_TP VARCHAR(3),
    COLOUR VARCHAR(30),
    MANU_MON INTEGER,
    MANU_YR INTEGER,
    WHEELBASE VARCHAR(10),
    CUBIC_CAP VARCHAR(10),
    FLOOR_AREA DECIMAL(10,2),
    HEIGHT INTEGER,
    LENGTH INTEGER,
    WIDTH INTEGER,
    FOHANG DECIMAL(10,2),
    ROHANG DECIMAL(10,2),
    AC_FITTED VARCHAR(1),
    AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1),
    DEAL_CD VARCHAR(20),
    OP_DT DATE,
    NORMS INTEGER
);

CREATE TABLE TEMP_APROVE_FITNESS (
    STATE_CD VARCHAR(2),
    RTO_CD INTEGER,
    F_REG_NO VARCHAR(17),
    F_CHASI_NO VARCHAR(30),
    FIT_CHK_DT DATE,
    FIT_RESULT VARCHAR(1),
    FIT_VALID_TO DATE,
    OFF1_CD INTEGER,
    REMARK VARCHAR(100),
    FEE_RCPT_NO VARCHAR(17),
    BRAKE VARCHAR(1),
    STEER VARCHAR(1),
    SUSP VARCHAR(1),
    ENGIN VARCHAR(1),
    TYRE VARCHAR(1),
    HORN VARCHAR(1),
    LAMP VARCHAR(1),
    EMBO VARCHAR(1),
    SPEED VARCHAR(1),
    PAINT VARCHAR(1),
    WIPER VARCHAR(1),
    DIMEN VARCHAR(1),
    BODY VARCHAR(1),
    FARE VARCHAR(1),
    ELEC VARCHAR(1),
    FINIS VARCHAR(1),
    ROAD VARCHAR(1),
    POLL VARCHAR(1),
    TRANSM VARCHAR(1),
    GLAS VARCHAR(1),
    EMIS VARCHAR(1),
    REAR VARCHAR(1),
    OTHERS VARCHAR(1),
    FARE_MTR_NO VARCHAR(25),
    FIT_CHK_TM VARCHAR(11),
    PUCC_NO VARCHAR(25),
    PUCC_VAL DATE,
    VH_CLASS INTEGER,
    NOCYLS INTEGER,
    HP VARCHAR(10),
    SEAT_CAP INTEGER,
    STAND_CAP INTEGER,
    UNLD_WT DECIMAL(12,2),
    LD_WT DECIMAL(12,2),
    FUEL INTEGER,
    ENG_NO VARCHAR(30),
    BODY_TP VARCHAR(3),
    COLOUR VARCHAR(30),
    MANU_MON INTEGER,
    MANU_YR INTEGER,
    WHEELBASE VARCHAR(10),
    CUBIC_CAP VARCHAR(10),
    FLOOR_AREA DECIMAL(10,2),
    HEIGHT INTEGER,
    LENGTH INTEGER,
    WIDTH INTEGER,
    FOHANG DECIMAL(10,2),
    ROHANG DECIMAL(10,2),
    AC_FITTED VARCHAR(1),
    AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1),
    DEAL_CD VARCHAR(20),
    OP_DT DATE,
    NORMS INTEGER
);

-- Superseded inspections: whole FITNESS_INFO rows as they stood before being
-- replaced, or the register's validity of a vehicle that had no live row.
CREATE TABLE FITNESS_PAST (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    F_REG_NO     VARCHAR(17),
    F_CHASI_NO   VARCHAR(30),
    FIT_CHK_DT   DATE,
    FIT_RESULT   VARCHAR(1),
    FIT_VALID_TO DATE,
    OFF1_CD      INTEGER,
    REMARK       VARCHAR(100),
    FEE_RCPT_NO  VARCHAR(17),
    BRAKE        VARCHAR(1),
    STEER        VARCHAR(1),
    SUSP         VARCHAR(1),
    ENGIN        VARCHAR(1),
    TYRE         VARCHAR(1),
    HORN         VARCHAR(1),
    LAMP         VARCHAR(1),
    EMBO         VARCHAR(1),
    SPEED        VARCHAR(1),
    PAINT        VARCHAR(1),
    WIPER        VARCHAR(1),
    DIMEN        VARCHAR(1),
    BODY         VARCHAR(1),
    FARE         VARCHAR(1),
    ELEC         VARCHAR(1),
    FINIS        VARCHAR(1),
    ROAD         VARCHAR(1),
    POLL         VARCHAR(1),
    TRANSM       VARCHAR(1),
    GLAS         VARCHAR(1),
    EMIS         VARCHAR(1),
    REAR         VARCHAR(1),
    OTHERS       VARCHAR(1),
    FARE_MTR_NO  VARCHAR(25),
    FIT_CHK_TM   VARCHAR(11),
    PUCC_NO      VARCHAR(25),
    PUCC_VAL     DATE,
    VH_CLASS     INTEGER,
    NOCYLS       INTEGER,
    HP           VARCHAR(10),
    SEAT_CAP     INTEGER,
    STAND_CAP    INTEGER,
    UNLD_WT      DECIMAL(12,2),
    LD_WT        DECIMAL(12,2),
    FUEL         INTEGER,
    ENG_NO       VARCHAR(30),
    BODY_TP      VARCHAR(3),
    COLOUR       VARCHAR(30),
    MANU_MON     INTEGER,
    MANU_YR      INTEGER,
    WHEELBASE    VARCHAR(10),
    CUBIC_CAP    VARCHAR(10),
    FLOOR_AREA   DECIMAL(10,2),
    HEIGHT       INTEGER,
    LENGTH       INTEGER,
    WIDTH        INTEGER,
    FOHANG       DECIMAL(10,2),
    ROHANG       DECIMAL(10,2),
    AC_FITTED    VARCHAR(1),
    AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1),
    DEAL_CD      VARCHAR(20),
    OP_DT        DATE,
    NORMS        INTEGER
);
CREATE INDEX FITNESS_PAST_REG ON FITNESS_PAST (F_REG_NO);
CREATE INDEX FITNESS_PAST_CHASI ON FITNESS_PAST (F_CHASI_NO);

-- The live inspection as it stood under a decision, kept when the decided
-- inspection is entered again: the 64 columns, then purpose 11 and the decision.
CREATE TABLE VERIFY_FITNESS_INFO (
    STATE_CD      VARCHAR(2),
    RTO_CD        INTEGER,
    F_REG_NO      VARCHAR(17),
    F_CHASI_NO    VARCHAR(30),
    FIT_CHK_DT    DATE,
    FIT_RESULT    VARCHAR(1),
    FIT_VALID_TO  DATE,
    OFF1_CD       INTEGER,
    REMARK        VARCHAR(100),
    FEE_RCPT_NO   VARCHAR(17),
    BRAKE         VARCHAR(1),
    STEER         VARCHAR(1),
    SUSP          VARCHAR(1),
    ENGIN         VARCHAR(1),
    TYRE          VARCHAR(1),
    HORN          VARCHAR(1),
    LAMP          VARCHAR(1),
    EMBO          VARCHAR(1),
    SPEED         VARCHAR(1),
    PAINT         VARCHAR(1),
    WIPER         VARCHAR(1),
    DIMEN         VARCHAR(1),
    BODY          VARCHAR(1),
    FARE          VARCHAR(1),
    ELEC          VARCHAR(1),
    FINIS         VARCHAR(1),
    ROAD          VARCHAR(1),
    POLL          VARCHAR(1),
    TRANSM        VARCHAR(1),
    GLAS          VARCHAR(1),
    EMIS          VARCHAR(1),
    REAR          VARCHAR(1),
    OTHERS        VARCHAR(1),
    FARE_MTR_NO   VARCHAR(25),
    FIT_CHK_TM    VARCHAR(11),
    PUCC_NO       VARCHAR(25),
    PUCC_VAL      DATE,
    VH_CLASS      INTEGER,
    NOCYLS        INTEGER,
    HP            VARCHAR(10),
    SEAT_CAP      INTEGER,
    STAND_CAP     INTEGER,
    UNLD_WT       DECIMAL(12,2),
    LD_WT         DECIMAL(12,2),
    FUEL          INTEGER,
    ENG_NO        VARCHAR(30),
    BODY_TP       VARCHAR(3),
    COLOUR        VARCHAR(30),
    MANU_MON      INTEGER,
    MANU_YR       INTEGER,
    WHEELBASE     VARCHAR(10),
    CUBIC_CAP     VARCHAR(10),
    FLOOR_AREA    DECIMAL(10,2),
    HEIGHT        INTEGER,
    LENGTH        INTEGER,
    WIDTH         INTEGER,
    FOHANG        DECIMAL(10,2),
    ROHANG        DECIMAL(10,2),
    AC_FITTED     VARCHAR(1),
    AUDIO_FITTED  VARCHAR(1),
    VIDEO_FITTED  VARCHAR(1),
    DEAL_CD       VARCHAR(20),
    OP_DT         DATE,
    NORMS         INTEGER,
    PUR_CD        INTEGER,
    VERIFIED_BY   VARCHAR(20),
    VERIFIED_ON   DATE,
    REASON_VERIFY VARCHAR(100)
);
CREATE INDEX VERIFY_FITNESS_INFO_REG ON VERIFY_FITNESS_INFO (F_REG_NO, VERIFIED_ON);

-- The inspection result of a new non-transport vehicle (PASSED 'Y' or 'N').
CREATE TABLE PVT_MVI_CHK (
    STATE_CD VARCHAR(2),
    RTO_CD   INTEGER,
    REGN_NO  VARCHAR(17),
    CHASI_NO VARCHAR(35),
    ENG_NO   VARCHAR(35),
    DEAL_CD  VARCHAR(20),
    OP_DT    DATE,
    PASSED   VARCHAR(1),
    REASON   VARCHAR(100),
    OFF1_CD  VARCHAR(10)
);
CREATE UNIQUE INDEX PVT_MVI_CHK_REGN_NO ON PVT_MVI_CHK (REGN_NO);

-- A vehicle's particulars before an approved alteration (the first 25 columns
-- as in OWNER), with the alteration receipt, its entering clerk and the approval date.
CREATE TABLE VEH_ALTER_HIST (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    REGN_NO      VARCHAR(10),
    VH_CLASS     INTEGER,
    VCH_CATG     VARCHAR(10),
    NO_CYL       INTEGER,
    HP           VARCHAR(10),
    SEAT_CAP     INTEGER,
    STAND_CAP    INTEGER,
    UNLD_WT      DECIMAL(12,2),
    LD_WT        DECIMAL(12,2),
    FUEL         INTEGER,
    CHASI_NO     VARCHAR(35),
    ENG_NO       VARCHAR(35),
    BODY_TP      VARCHAR(3),
    COLOR        VARCHAR(15),
    WHEELBASE    VARCHAR(10),
    CUBIC_CAP    VARCHAR(10),
    FLOOR_AREA   DECIMAL(10,2),
    HEIGHT       INTEGER,
    LENGTH       INTEGER,
    WIDTH        INTEGER,
    AC_FITTED    VARCHAR(1),
    AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1),
    RCPT_NO      VARCHAR(17),
    DEAL_CD      VARCHAR(20),
    OP_DT        DATE,
    -- The order it was entered in (TPT_SEQUENCE.ENTRY_SEQ); NULL on rows
    -- written before the office kept it.
    ENTRY_SEQ   INTEGER,
    -- The Tax Mode and the Additional Tax Mode the vehicle had before it;
    -- NULL where an earlier release kept none and no row tells them.
    TAX_OPT     VARCHAR(1),
    ATAX_OPT    VARCHAR(1)
);
CREATE INDEX VEH_ALTER_HIST_REGN_NO ON VEH_ALTER_HIST (REGN_NO, RCPT_NO);
CREATE INDEX VEH_ALTER_HIST_RCPT ON VEH_ALTER_HIST (RCPT_NO);

-- The order that cancelled a vehicle's inspection; a new inspection removes it.
CREATE TABLE FIT_CANCEL (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REGN_NO     VARCHAR(17),
    CANCEL_AUTH VARCHAR(35),
    REF_NO      VARCHAR(15),
    REF_DT      DATE,
    CANCEL_DT   DATE,
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE,
    PREV_FIT_DT DATE,
    REASON      VARCHAR(50)
);
CREATE INDEX FIT_CANCEL_REGN_NO ON FIT_CANCEL (REGN_NO);

-- The fitness (inspecting) officers; ACTIVE 'Y' or 'N'. "Manage Fitness Officer" writes the
-- officers it added and changed, one row each, and leaves the others as they stand.
CREATE TABLE FIT_OFFICER (
    STATE_CD VARCHAR(2),
    RTO_CD   INTEGER,
    CODE     INTEGER NOT NULL PRIMARY KEY,
    ODESC    VARCHAR(50),
    ACTIVE   VARCHAR(1)
);

-- The fitness test fee and the certificate fee of a fitness category.
CREATE TABLE FITFEE_MAST (
    CATG            VARCHAR(10) NOT NULL PRIMARY KEY,
    FEE             INTEGER,
    CERTIFICATE_FEE INTEGER,
    CATG_DESC       VARCHAR(50)
);

CREATE UNIQUE INDEX FITNESS_INFO_REGN ON FITNESS_INFO (F_REG_NO);
CREATE UNIQUE INDEX TEMP_APROVE_FITNESS_REGN ON TEMP_APROVE_FITNESS (F_REG_NO);
CREATE INDEX TEMP_APROVE_FITNESS_CHASI ON TEMP_APROVE_FITNESS (F_CHASI_NO);

-- ---------------------------------------------------------------------------
-- Permits
-- ---------------------------------------------------------------------------

-- One permit-fee line of a receipt. USED NULL: not yet used; 1: used.
CREATE TABLE PMTFEE (
    VEH_NO      VARCHAR(17),
    RECP_DT     DATE,
    RECP_NO     VARCHAR(17),
    DL_CD       VARCHAR(20),
    PCODE       INTEGER,
    RCODE       INTEGER,
    AMOUNT      DECIMAL(14,2),
    FINE        DECIMAL(14,2),
    FEE_PUR     INTEGER,
    PMT_VAL     INTEGER,
    PACTION     VARCHAR(10),
    USED        INTEGER,
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER
);
CREATE INDEX PMTFEE_RECP ON PMTFEE (RECP_NO);
CREATE INDEX PMTFEE_VEH ON PMTFEE (VEH_NO);

-- Goods permit fee lines: PMTFEE's columns without the permit type.
CREATE TABLE GOODS_PMTFEE (
    VEH_NO      VARCHAR(17),
    RECP_DT     DATE,
    RECP_NO     VARCHAR(17),
    DL_CD       VARCHAR(20),
    RCODE       INTEGER,
    AMOUNT      DECIMAL(14,2),
    FINE        DECIMAL(14,2),
    FEE_PUR     INTEGER,
    PMT_VAL     INTEGER,
    PACTION     VARCHAR(10),
    USED        INTEGER,
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER
);
CREATE INDEX GOODS_PMTFEE_VEH ON GOODS_PMTFEE (VEH_NO);
CREATE INDEX GOODS_PMTFEE_DAY ON GOODS_PMTFEE (RECP_DT, DL_CD);
CREATE INDEX RD_TAX_DAY ON RD_TAX (RECP_DT, DEAL_CD);

-- The amount break-up of a tax line, then the particulars the new-vehicle save fills.
CREATE TABLE RD_TAXPAID (
    STATE_CD       VARCHAR(2),
    RTO_CD         INTEGER,
    RECP_NO        VARCHAR(20) NOT NULL,
    PRV_ADJUSTMENT DECIMAL(14,2),
    TAX            DECIMAL(14,2),
    EXEMPTED       DECIMAL(14,2),
    REBATE         DECIMAL(14,2),
    SURCHARGE      DECIMAL(14,2),
    PENALTY        DECIMAL(14,2),
    EXCESS_AMT     DECIMAL(14,2),
    DRAFT_CD       VARCHAR(200),
    CASH_AMT       DECIMAL(14,2),
    OTHER_CRITERIA VARCHAR(200),
    PUR_CD         INTEGER NOT NULL,
    REGN_NO        VARCHAR(17),
    TAX_ARREAR     DECIMAL(14,2),
    TAX_CURRENT    DECIMAL(14,2),
    EXMT_ARREAR    DECIMAL(14,2),
    EXMT_CURRENT   DECIMAL(14,2),
    FINE           DECIMAL(14,2),
    TAX_TOTAL      DECIMAL(14,2),
    PERMIT_TYPE    INTEGER,
    DOMAIN_CODE    INTEGER,
    ROUTE_LENGTH   INTEGER,
    NO_OF_TRIPS    INTEGER,
    ROUTE_CLASS    INTEGER
);
CREATE INDEX RD_TAXPAID_RECP ON RD_TAXPAID (RECP_NO, PUR_CD);

-- ---------------------------------------------------------------------------
-- Permits: permit records and their copies, authorisations, surrenders, the
-- fee masters, the number series and the masters whose codes a permit stores
-- ---------------------------------------------------------------------------

-- One passenger permit of a vehicle. PMT_STATUS NULL while in force, 'SUR'
-- surrendered, 'SUS' suspended. Its copies (_HIST, _REPLACE, _BACK, _ADMIN)
-- begin with these columns in this order, since whole rows move between them.
CREATE TABLE PERMIT (
    PMT_NO            VARCHAR(30) NOT NULL,
    P_REG_NO          VARCHAR(17) NOT NULL,
    ISS_DT            DATE,
    VAL_FR            DATE,
    VAL_TO            DATE,
    TYPE              INTEGER,
    SUBTYPE           INTEGER,
    ROUT_CTG          VARCHAR(10),
    PMT_ACTION        VARCHAR(10),
    RECT_NO           VARCHAR(17),
    PMT_CATG          INTEGER,
    START_POINT       INTEGER,
    DOMAIN_CODE       INTEGER,
    ROUT_CODE         VARCHAR(10),
    ROUT_LENGTH       INTEGER,
    NUMBER_OF_TRIPS   INTEGER,
    SERVICE_TYPE      VARCHAR(10),
    GOODS_TO_CARRY    VARCHAR(100),
    JORNEY_PURPOSE    VARCHAR(100),
    PARKING           VARCHAR(100),
    OTHER_REGION      VARCHAR(100),
    OTHER_REGION_ROUT VARCHAR(200),
    APPL_NO           VARCHAR(30),
    REPLACE_DATE      DATE,
    PMT_STATUS        VARCHAR(3),
    DEAL_CODE         VARCHAR(20),
    OP_DATE           DATE,
    ARTO              VARCHAR(10),
    PRIMARY KEY (PMT_NO, P_REG_NO)
);
CREATE INDEX PERMIT_REG_NO ON PERMIT (P_REG_NO);
CREATE INDEX PERMIT_RECT_NO ON PERMIT (RECT_NO);

-- Earlier states of passenger permits: PERMIT's columns in PERMIT's order, then
-- who moved the row, when, and why (the reason is empty for a renewal's copy).
CREATE TABLE PERMIT_HIST (
    PMT_NO            VARCHAR(30) NOT NULL,
    P_REG_NO          VARCHAR(17) NOT NULL,
    ISS_DT            DATE,
    VAL_FR            DATE,
    VAL_TO            DATE,
    TYPE              INTEGER,
    SUBTYPE           INTEGER,
    ROUT_CTG          VARCHAR(10),
    PMT_ACTION        VARCHAR(10),
    RECT_NO           VARCHAR(17),
    PMT_CATG          INTEGER,
    START_POINT       INTEGER,
    DOMAIN_CODE       INTEGER,
    ROUT_CODE         VARCHAR(10),
    ROUT_LENGTH       INTEGER,
    NUMBER_OF_TRIPS   INTEGER,
    SERVICE_TYPE      VARCHAR(10),
    GOODS_TO_CARRY    VARCHAR(100),
    JORNEY_PURPOSE    VARCHAR(100),
    PARKING           VARCHAR(100),
    OTHER_REGION      VARCHAR(100),
    OTHER_REGION_ROUT VARCHAR(200),
    APPL_NO           VARCHAR(30),
    REPLACE_DATE      DATE,
    PMT_STATUS        VARCHAR(3),
    DEAL_CODE         VARCHAR(20),
    OP_DATE           DATE,
    ARTO              VARCHAR(10),
    MOVED_BY          VARCHAR(20),
    MOVED_DT          DATE,
    MOVE_REASON       VARCHAR(100)
);
CREATE INDEX PERMIT_HIST_PMT_NO ON PERMIT_HIST (PMT_NO);
CREATE INDEX PERMIT_HIST_REG_NO ON PERMIT_HIST (P_REG_NO);

-- A passenger permit surrendered for the replacement of its vehicle, waiting
-- for the new vehicle: PERMIT's columns in PERMIT's order.
CREATE TABLE PERMIT_REPLACE (
    PMT_NO            VARCHAR(30) NOT NULL,
    P_REG_NO          VARCHAR(17) NOT NULL,
    ISS_DT            DATE,
    VAL_FR            DATE,
    VAL_TO            DATE,
    TYPE              INTEGER,
    SUBTYPE           INTEGER,
    ROUT_CTG          VARCHAR(10),
    PMT_ACTION        VARCHAR(10),
    RECT_NO           VARCHAR(17),
    PMT_CATG          INTEGER,
    START_POINT       INTEGER,
    DOMAIN_CODE       INTEGER,
    ROUT_CODE         VARCHAR(10),
    ROUT_LENGTH       INTEGER,
    NUMBER_OF_TRIPS   INTEGER,
    SERVICE_TYPE      VARCHAR(10),
    GOODS_TO_CARRY    VARCHAR(100),
    JORNEY_PURPOSE    VARCHAR(100),
    PARKING           VARCHAR(100),
    OTHER_REGION      VARCHAR(100),
    OTHER_REGION_ROUT VARCHAR(200),
    APPL_NO           VARCHAR(30),
    REPLACE_DATE      DATE,
    PMT_STATUS        VARCHAR(3),
    DEAL_CODE         VARCHAR(20),
    OP_DATE           DATE,
    ARTO              VARCHAR(10)
);
CREATE INDEX PERMIT_REPLACE_PMT_NO ON PERMIT_REPLACE (PMT_NO);
CREATE INDEX PERMIT_REPLACE_REG_NO ON PERMIT_REPLACE (P_REG_NO);
CREATE INDEX PERMIT_REPLACE_RECT_NO ON PERMIT_REPLACE (RECT_NO);

-- A passenger permit entered by the backlog operator, waiting for the check
-- list to move it into PERMIT: PERMIT's columns in PERMIT's order.
CREATE TABLE PERMIT_BACK (
    PMT_NO            VARCHAR(30) NOT NULL,
    P_REG_NO          VARCHAR(17) NOT NULL,
    ISS_DT            DATE,
    VAL_FR            DATE,
    VAL_TO            DATE,
    TYPE              INTEGER,
    SUBTYPE           INTEGER,
    ROUT_CTG          VARCHAR(10),
    PMT_ACTION        VARCHAR(10),
    RECT_NO           VARCHAR(17),
    PMT_CATG          INTEGER,
    START_POINT       INTEGER,
    DOMAIN_CODE       INTEGER,
    ROUT_CODE         VARCHAR(10),
    ROUT_LENGTH       INTEGER,
    NUMBER_OF_TRIPS   INTEGER,
    SERVICE_TYPE      VARCHAR(10),
    GOODS_TO_CARRY    VARCHAR(100),
    JORNEY_PURPOSE    VARCHAR(100),
    PARKING           VARCHAR(100),
    OTHER_REGION      VARCHAR(100),
    OTHER_REGION_ROUT VARCHAR(200),
    APPL_NO           VARCHAR(30),
    REPLACE_DATE      DATE,
    PMT_STATUS        VARCHAR(3),
    DEAL_CODE         VARCHAR(20),
    OP_DATE           DATE,
    ARTO              VARCHAR(10)
);
CREATE INDEX PERMIT_BACK_REG_NO ON PERMIT_BACK (P_REG_NO);
CREATE INDEX PERMIT_BACK_DEAL ON PERMIT_BACK (DEAL_CODE, OP_DATE);

-- A passenger permit as it stood before an administrator corrected it:
-- PERMIT's columns in PERMIT's order, then the reason, the day and the user.
CREATE TABLE PERMIT_ADMIN (
    PMT_NO            VARCHAR(30) NOT NULL,
    P_REG_NO          VARCHAR(17) NOT NULL,
    ISS_DT            DATE,
    VAL_FR            DATE,
    VAL_TO            DATE,
    TYPE              INTEGER,
    SUBTYPE           INTEGER,
    ROUT_CTG          VARCHAR(10),
    PMT_ACTION        VARCHAR(10),
    RECT_NO           VARCHAR(17),
    PMT_CATG          INTEGER,
    START_POINT       INTEGER,
    DOMAIN_CODE       INTEGER,
    ROUT_CODE         VARCHAR(10),
    ROUT_LENGTH       INTEGER,
    NUMBER_OF_TRIPS   INTEGER,
    SERVICE_TYPE      VARCHAR(10),
    GOODS_TO_CARRY    VARCHAR(100),
    JORNEY_PURPOSE    VARCHAR(100),
    PARKING           VARCHAR(100),
    OTHER_REGION      VARCHAR(100),
    OTHER_REGION_ROUT VARCHAR(200),
    APPL_NO           VARCHAR(30),
    REPLACE_DATE      DATE,
    PMT_STATUS        VARCHAR(3),
    DEAL_CODE         VARCHAR(20),
    OP_DATE           DATE,
    ARTO              VARCHAR(10),
    REASON            VARCHAR(200),
    CORRECTED_DT      DATE,
    CORRECTED_BY      VARCHAR(20)
);
CREATE INDEX PERMIT_ADMIN_REG_NO ON PERMIT_ADMIN (P_REG_NO);

-- One goods-carriage permit of a vehicle; type 112 is the national permit,
-- with its authorisations for other states in AUTH. The copies follow the
-- same rule as PERMIT's.
CREATE TABLE GOODS_PERMIT (
    PMT_NO         VARCHAR(30) NOT NULL,
    P_REG_NO       VARCHAR(17) NOT NULL,
    ISS_DT         DATE,
    VAL_FR         DATE,
    VAL_TO         DATE,
    RECT_NO        VARCHAR(17),
    TYPE           INTEGER,
    REGION_CODE    INTEGER,
    GOODS_TO_CARRY VARCHAR(100),
    PMT_ACTION     VARCHAR(10),
    DEAL_CODE      VARCHAR(20),
    OP_DATE        DATE,
    PMT_STATUS     VARCHAR(3),
    VEH_REPLACE_ON DATE,
    ARTO           VARCHAR(10),
    PRIMARY KEY (PMT_NO, P_REG_NO)
);
CREATE INDEX GOODS_PERMIT_REG_NO ON GOODS_PERMIT (P_REG_NO);
CREATE INDEX GOODS_PERMIT_RECT_NO ON GOODS_PERMIT (RECT_NO);

CREATE TABLE GOODS_PERMIT_HIST (
    PMT_NO         VARCHAR(30) NOT NULL,
    P_REG_NO       VARCHAR(17) NOT NULL,
    ISS_DT         DATE,
    VAL_FR         DATE,
    VAL_TO         DATE,
    RECT_NO        VARCHAR(17),
    TYPE           INTEGER,
    REGION_CODE    INTEGER,
    GOODS_TO_CARRY VARCHAR(100),
    PMT_ACTION     VARCHAR(10),
    DEAL_CODE      VARCHAR(20),
    OP_DATE        DATE,
    PMT_STATUS     VARCHAR(3),
    VEH_REPLACE_ON DATE,
    ARTO           VARCHAR(10),
    MOVED_BY       VARCHAR(20),
    MOVED_DT       DATE,
    MOVE_REASON    VARCHAR(100)
);
CREATE INDEX GOODS_PERMIT_HIST_PMT_NO ON GOODS_PERMIT_HIST (PMT_NO);
CREATE INDEX GOODS_PERMIT_HIST_REG_NO ON GOODS_PERMIT_HIST (P_REG_NO);

CREATE TABLE GOODS_PERMIT_REPLACE (
    PMT_NO         VARCHAR(30) NOT NULL,
    P_REG_NO       VARCHAR(17) NOT NULL,
    ISS_DT         DATE,
    VAL_FR         DATE,
    VAL_TO         DATE,
    RECT_NO        VARCHAR(17),
    TYPE           INTEGER,
    REGION_CODE    INTEGER,
    GOODS_TO_CARRY VARCHAR(100),
    PMT_ACTION     VARCHAR(10),
    DEAL_CODE      VARCHAR(20),
    OP_DATE        DATE,
    PMT_STATUS     VARCHAR(3),
    VEH_REPLACE_ON DATE,
    ARTO           VARCHAR(10)
);
CREATE INDEX GOODS_PERMIT_REPLACE_PMT_NO ON GOODS_PERMIT_REPLACE (PMT_NO);
CREATE INDEX GOODS_PERMIT_REPLACE_REG_NO ON GOODS_PERMIT_REPLACE (P_REG_NO);

CREATE TABLE GOODS_PERMIT_BACK (
    PMT_NO         VARCHAR(30) NOT NULL,
    P_REG_NO       VARCHAR(17) NOT NULL,
    ISS_DT         DATE,
    VAL_FR         DATE,
    VAL_TO         DATE,
    RECT_NO        VARCHAR(17),
    TYPE           INTEGER,
    REGION_CODE    INTEGER,
    GOODS_TO_CARRY VARCHAR(100),
    PMT_ACTION     VARCHAR(10),
    DEAL_CODE      VARCHAR(20),
    OP_DATE        DATE,
    PMT_STATUS     VARCHAR(3),
    VEH_REPLACE_ON DATE,
    ARTO           VARCHAR(10)
);
CREATE INDEX GOODS_PERMIT_BACK_REG_NO ON GOODS_PERMIT_BACK (P_REG_NO);
CREATE INDEX GOODS_PERMIT_BACK_DEAL ON GOODS_PERMIT_BACK (DEAL_CODE, OP_DATE);

CREATE TABLE GOODS_PERMIT_ADMIN (
    PMT_NO         VARCHAR(30) NOT NULL,
    P_REG_NO       VARCHAR(17) NOT NULL,
    ISS_DT         DATE,
    VAL_FR         DATE,
    VAL_TO         DATE,
    RECT_NO        VARCHAR(17),
    TYPE           INTEGER,
    REGION_CODE    INTEGER,
    GOODS_TO_CARRY VARCHAR(100),
    PMT_ACTION     VARCHAR(10),
    DEAL_CODE      VARCHAR(20),
    OP_DATE        DATE,
    PMT_STATUS     VARCHAR(3),
    VEH_REPLACE_ON DATE,
    ARTO           VARCHAR(10),
    REASON         VARCHAR(200),
    CORRECTED_DT   DATE,
    CORRECTED_BY   VARCHAR(20)
);
CREATE INDEX GOODS_PERMIT_ADMIN_REG_NO ON GOODS_PERMIT_ADMIN (P_REG_NO);

-- Authorisations of a national goods permit for other states, one row per
-- state, each paid by a bank draft; AUTH_HIST keeps replaced and expired rows
-- (AUTH's columns in AUTH's order).
CREATE TABLE AUTH (
    PERM_NO   VARCHAR(30) NOT NULL,
    A_STATE   VARCHAR(2),
    DR_NO     VARCHAR(30),
    DCR_DT    DATE,
    AMONT     DECIMAL(14,2),
    BNK_CD    VARCHAR(10),
    BNK_STN   VARCHAR(100),
    AUTH_FR   DATE,
    AUTH_TO   DATE,
    ISS_DATE  DATE,
    AUTH_DLCD VARCHAR(20),
    OP_DT     DATE
);
CREATE INDEX AUTH_PERM_NO ON AUTH (PERM_NO);
CREATE INDEX AUTH_DRAFT ON AUTH (BNK_CD, DR_NO);
CREATE INDEX AUTH_AUTH_TO ON AUTH (AUTH_TO);
CREATE TABLE AUTH_HIST (
    PERM_NO   VARCHAR(30) NOT NULL,
    A_STATE   VARCHAR(2),
    DR_NO     VARCHAR(30),
    DCR_DT    DATE,
    AMONT     DECIMAL(14,2),
    BNK_CD    VARCHAR(10),
    BNK_STN   VARCHAR(100),
    AUTH_FR   DATE,
    AUTH_TO   DATE,
    ISS_DATE  DATE,
    AUTH_DLCD VARCHAR(20),
    OP_DT     DATE
);
CREATE INDEX AUTH_HIST_PERM_NO ON AUTH_HIST (PERM_NO);

-- Numbered authorisations of a permit: 'HS' the home-state authorisation of a
-- national permit, 'AI' that of a passenger permit of type 103. The current one
-- is the row with the latest AUTH_TO. P_AUTH_HIST keeps replaced rows.
CREATE TABLE P_AUTH (
    PMT_NO     VARCHAR(30) NOT NULL,
    AUTH_NO    VARCHAR(30),
    AUTH_FR    DATE,
    AUTH_TO    DATE,
    STATE_CODE VARCHAR(2),
    DEAL_CD    VARCHAR(20),
    OP_DATE    DATE,
    ISS_DT     DATE
);
CREATE INDEX P_AUTH_PMT_NO ON P_AUTH (PMT_NO);
CREATE TABLE P_AUTH_HIST (
    PMT_NO     VARCHAR(30) NOT NULL,
    AUTH_NO    VARCHAR(30),
    AUTH_FR    DATE,
    AUTH_TO    DATE,
    STATE_CODE VARCHAR(2),
    DEAL_CD    VARCHAR(20),
    OP_DATE    DATE,
    ISS_DT     DATE
);
CREATE INDEX P_AUTH_HIST_PMT_NO ON P_AUTH_HIST (PMT_NO);

-- Surrenders of permits and their restoration; a surrender is open while
-- RESTOR_DT is NULL. PURPOS_CD is a code of PMTSUR_PURPOS as entered.
CREATE TABLE PMT_SURND_DETAIL (
    STATE_CD        VARCHAR(2),
    RTO_CD          INTEGER,
    VEH_NO          VARCHAR(17),
    PMT_NO          VARCHAR(30) NOT NULL,
    PURPOS_CD       VARCHAR(1),
    SURND_DT        DATE,
    ORDER_REFNO     VARCHAR(30),
    ORDER_DT        DATE,
    ORDER_BY        VARCHAR(50),
    ENTER_BY        VARCHAR(20),
    ENTRY_DT        DATE,
    REMARK          VARCHAR(200),
    RESTOR_DT       DATE,
    RESTORE_BY      VARCHAR(20),
    RES_ORDER_REFNO VARCHAR(30),
    RES_ORDER_DT    DATE,
    RES_ORDER_BY    VARCHAR(50),
    NEW_VEH_NO      VARCHAR(17)
);
CREATE INDEX PMT_SURND_DETAIL_PMT_NO ON PMT_SURND_DETAIL (PMT_NO, RESTOR_DT);
CREATE INDEX PMT_SURND_DETAIL_VEH_NO ON PMT_SURND_DETAIL (VEH_NO, PURPOS_CD);
-- Surrender purposes: A, F cancel the permit; B, D surrender it; C sets it
-- aside for a replacement vehicle; E suspends it.
CREATE TABLE PMTSUR_PURPOS (CODE VARCHAR(1) NOT NULL PRIMARY KEY, PDESC VARCHAR(60));

-- The application fee of a permit paid before the vehicle exists (VEH_NO 'A/F' in PMTFEE).
CREATE TABLE PMTFEE_ADV (
    RECP_NO   VARCHAR(17) NOT NULL PRIMARY KEY,
    APPL_NAME VARCHAR(100),
    VH_CLASS  INTEGER
);

-- Cancelled goods permit-fee lines: GOODS_PMTFEE's columns in order, then reason and day.
CREATE TABLE GOODS_PMTFEE_CANCEL (
    VEH_NO      VARCHAR(17),
    RECP_DT     DATE,
    RECP_NO     VARCHAR(17),
    DL_CD       VARCHAR(20),
    RCODE       INTEGER,
    AMOUNT      DECIMAL(14,2),
    FINE        DECIMAL(14,2),
    FEE_PUR     INTEGER,
    PMT_VAL     INTEGER,
    PACTION     VARCHAR(10),
    USED        INTEGER,
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REASON      VARCHAR(200),
    CAN_DT      DATE
);
CREATE INDEX GOODS_PMTFEE_CANCEL_DAY ON GOODS_PMTFEE_CANCEL (CAN_DT);
CREATE INDEX GOODS_PMTFEE_RECP ON GOODS_PMTFEE (RECP_NO);

-- The permit fee schedule: the fee of a permit type (and category) for a range
-- of vehicle classes and one fee purpose (ACCNT_HEAD: 901 new permit, 912
-- authorisation, ...). The renewal and new-permit readers name the same
-- schedule LVH, UVH, FEEAMT with the validity in VALID_MONTHS; a row fills
-- both names with the same values.
CREATE TABLE PMTFEE_MAST (
    PCODE        INTEGER NOT NULL,
    PCATG        INTEGER,
    LVHCLASS     INTEGER,
    UVHCLASS     INTEGER,
    ACCNT_HEAD   INTEGER NOT NULL,
    FEE          DECIMAL(14,2),
    FINE         DECIMAL(14,2),
    PACTION      VARCHAR(10),
    LVH          INTEGER,
    UVH          INTEGER,
    FEEAMT       DECIMAL(14,2),
    VALID_MONTHS INTEGER
);
CREATE INDEX PMTFEE_MAST_HEAD ON PMTFEE_MAST (ACCNT_HEAD, PCODE);
-- Goods permit fees by laden weight and vehicle age (years).
CREATE TABLE GOODS_PMTFEE_MAST (
    PCODE        INTEGER NOT NULL,
    LWT          NUMERIC(12,2),
    UWT          NUMERIC(12,2),
    LAGE         INTEGER,
    UAGE         INTEGER,
    FEEAMT       DECIMAL(14,2),
    VALID_MONTHS INTEGER
);
CREATE INDEX GOODS_PMTFEE_MAST_PCODE ON GOODS_PMTFEE_MAST (PCODE);
-- Flat permit fees other than the permit fee itself (601 replacement, 602,
-- 605, 606 transfer, 607 duplicate, ...).
CREATE TABLE PERMIT_OTHER_FEE (PCODE INTEGER NOT NULL PRIMARY KEY, PDESC VARCHAR(100), PAMT DECIMAL(14,2));
-- Weekly fees of a temporary goods permit by laden-weight band (lower bound
-- included, upper excluded).
CREATE TABLE TMP_GOOD_FEE_MAST (
    L_LDWT     NUMERIC(12,2),
    U_LDWT     NUMERIC(12,2),
    FIRST_WEEK DECIMAL(14,2),
    NEXT_WEEKS DECIMAL(14,2)
);
-- The fee of a temporary permit by permit type and mode.
CREATE TABLE TEMP_PMTFEE_MAST (PMT_TYPE INTEGER NOT NULL, MODE VARCHAR(10), FEE DECIMAL(14,2));
CREATE INDEX TEMP_PMTFEE_MAST_TYPE ON TEMP_PMTFEE_MAST (PMT_TYPE);

-- Permit number series: one per permit type, or per type and category (PCAT
-- NULL: the type's series without category). PNO is the last number given; a
-- permit number is PREFIX, PNO and SUFFIX joined.
CREATE TABLE PMTNO_MAST (
    TYPE   INTEGER NOT NULL,
    PCAT   INTEGER,
    PNO    INTEGER NOT NULL DEFAULT 0,
    PREFIX VARCHAR(20),
    SUFFIX VARCHAR(20)
);
CREATE UNIQUE INDEX PMTNO_MAST_SERIES ON PMTNO_MAST (TYPE, PCAT);
-- Running numbers of permit transactions, one per purpose: "PNO/PREFIX" and the year.
CREATE TABLE PMTNO_TRANS_MAST (PUR INTEGER NOT NULL PRIMARY KEY, PNO INTEGER NOT NULL DEFAULT 0, PREFIX VARCHAR(20));

-- Sub-types of a permit type (1 route, 2 domain for contract carriages).
CREATE TABLE PMT_SUBTYPE (
    PCODE    INTEGER NOT NULL,
    SUBTYPE  INTEGER NOT NULL,
    SUB_DESC VARCHAR(60),
    PRIMARY KEY (PCODE, SUBTYPE)
);
-- Start points of passenger permits (PERMIT.START_POINT).
CREATE TABLE START_POINT_MAST (CODE INTEGER NOT NULL PRIMARY KEY, DESCP VARCHAR(60));
-- Routes of a permit category and type within an office (ARTO the
-- additional office's code, NULL for the office itself).
CREATE TABLE ROUTE_MAST (
    PCAT         INTEGER,
    PMT_TYPE     INTEGER,
    ROUT_CATG    VARCHAR(10),
    FLOC         VARCHAR(60),
    TLOC         VARCHAR(60),
    ROUTE_LENGTH INTEGER,
    CODE         INTEGER NOT NULL,
    ARTO         VARCHAR(10)
);
CREATE UNIQUE INDEX ROUTE_MAST_CODE ON ROUTE_MAST (CODE, ARTO);
CREATE INDEX ROUTE_MAST_PCAT ON ROUTE_MAST (PCAT, CODE);
-- The additional offices under the office (PERMIT.ARTO).
-- PRESENT 'Y': an office to which a vehicle may report, offered on the
-- registration entry screen.
CREATE TABLE ARTO (CODE VARCHAR(10) NOT NULL PRIMARY KEY, ARTO VARCHAR(100), PRESENT VARCHAR(1));
-- The print log of permits.
CREATE TABLE PMT_PRINT (
    REGN_NO  VARCHAR(17),
    DEAL_CD  VARCHAR(20),
    PRN_DATE DATE,
    RECP_NO  VARCHAR(17),
    PCODE    INTEGER,
    PMT_NO   VARCHAR(30),
    PUR_CD   INTEGER
);
CREATE INDEX PMT_PRINT_REGN_NO ON PMT_PRINT (REGN_NO, PCODE);
CREATE INDEX PACTION_CODE ON PACTION (CODE);

-- ---------------------------------------------------------------------------
-- Permits: temporary permits, the transactions on permits and their records,
-- the progress of a permit transaction, duplicate permits and route stages
-- ---------------------------------------------------------------------------

-- A temporary permit (type 105), numbered from its series, or under its fee
-- receipt number while it waits for approval.
CREATE TABLE PERMIT_TEMP (
    PMT_NO   VARCHAR(30) NOT NULL,
    REGN_NO  VARCHAR(17) NOT NULL,
    PMT_TYPE INTEGER,
    VAL_FR   DATE,
    VAL_TO   DATE,
    PURPOSE  VARCHAR(100),
    ROUTE_FR VARCHAR(60),
    ROUTE_TO VARCHAR(60),
    OP_DT    DATE,
    DEAL_CD  VARCHAR(20),
    RECP_NO  VARCHAR(17)
);
CREATE INDEX PERMIT_TEMP_PMT_NO ON PERMIT_TEMP (PMT_NO);
CREATE INDEX PERMIT_TEMP_REGN_NO ON PERMIT_TEMP (REGN_NO, RECP_NO);

-- Renewals of permits: the validity recorded, one row per fee receipt.
CREATE TABLE PERMIT_RENEW (
    PMT_NO   VARCHAR(30) NOT NULL,
    REGN_NO  VARCHAR(17),
    PMT_TYPE INTEGER,
    VAL_FR   DATE,
    VAL_TO   DATE,
    DEAL_CD  VARCHAR(20),
    OP_DT    DATE,
    RECP_NO  VARCHAR(17)
);
CREATE INDEX PERMIT_RENEW_RECP_NO ON PERMIT_RENEW (RECP_NO);
CREATE INDEX PERMIT_RENEW_PMT_NO ON PERMIT_RENEW (PMT_NO);

-- Transfers of permits (purposes 903 and 906), one row per fee receipt.
CREATE TABLE PERMIT_TFR (
    PMT_NO   VARCHAR(30) NOT NULL,
    REGN_NO  VARCHAR(17),
    TFR_DATE DATE,
    RECP_NO  VARCHAR(17),
    DEAL_CD  VARCHAR(20),
    OP_DT    DATE
);
CREATE INDEX PERMIT_TFR_RECP_NO ON PERMIT_TFR (RECP_NO);

-- Duplicate permits (purpose 904) with the police report of a lost one, one
-- row per fee receipt.
CREATE TABLE PERMIT_DUP (
    PMT_NO         VARCHAR(30) NOT NULL,
    REGN_NO        VARCHAR(17),
    REASON         VARCHAR(100),
    REASON_DESP    VARCHAR(200),
    FIR_DT         DATE,
    FIR_NO         VARCHAR(30),
    POLICE_STATION VARCHAR(100),
    DEAL_CD        VARCHAR(20),
    OP_DT          DATE,
    RECP_NO        VARCHAR(17)
);
CREATE INDEX PERMIT_DUP_RECP_NO ON PERMIT_DUP (RECP_NO);

-- Permits moved to a replacing vehicle (purpose 905).
CREATE TABLE PERMIT_REP (
    PMT_NO      VARCHAR(30) NOT NULL,
    REGN_NO     VARCHAR(17),
    NEW_REGN_NO VARCHAR(17),
    REP_DATE    DATE,
    RECP_NO     VARCHAR(17),
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE
);
CREATE INDEX PERMIT_REP_REGN_NO ON PERMIT_REP (REGN_NO, RECP_NO);

-- New numbers of permits (purpose 909): the date recorded, one row per fee receipt.
CREATE TABLE PERMIT_PER (
    PMT_NO   VARCHAR(30) NOT NULL,
    REGN_NO  VARCHAR(17),
    PER_DATE DATE,
    RECP_NO  VARCHAR(17),
    DEAL_CD  VARCHAR(20),
    OP_DT    DATE
);
CREATE INDEX PERMIT_PER_RECP_NO ON PERMIT_PER (RECP_NO);

-- Variations of permits (purpose 907): the values a permit had before, of
-- its route (sub-type 1), its domain (sub-type 2) or its goods region.
CREATE TABLE PERMIT_VAR (
    PMT_NO          VARCHAR(30) NOT NULL,
    REGN_NO         VARCHAR(17),
    VAR_DATE        DATE,
    ROUT_CODE       VARCHAR(10),
    ROUT_LENGTH     INTEGER,
    NUMBER_OF_TRIPS INTEGER,
    ROUT_CTG        VARCHAR(10),
    SERVICE_TYPE    VARCHAR(10),
    DOMAIN_CODE     INTEGER,
    START_POINT     INTEGER,
    REGION_CODE     INTEGER,
    GOODS_TO_CARRY  VARCHAR(100),
    RECP_NO         VARCHAR(17),
    DEAL_CD         VARCHAR(20),
    OP_DT           DATE
);
CREATE INDEX PERMIT_VAR_PMT_NO ON PERMIT_VAR (PMT_NO, REGN_NO);
CREATE INDEX PERMIT_VAR_RECP_NO ON PERMIT_VAR (RECP_NO);

-- Progress of a permit transaction, by vehicle, receipt and purpose: STATUS 1
-- a renewal to wait for approval, 2 entered, 3 printed. The program never
-- inserts these rows; the office's counter does.
CREATE TABLE TRANS_STATUS (
    REGN_NO VARCHAR(17),
    PUR_CD  INTEGER,
    RECP_NO VARCHAR(17),
    STATUS  INTEGER
);
CREATE INDEX TRANS_STATUS_RECP_NO ON TRANS_STATUS (RECP_NO, PUR_CD);
-- A renumbered vehicle's permit transactions follow it by these.
CREATE INDEX PERMIT_DUP_REGN_NO ON PERMIT_DUP (REGN_NO);
CREATE INDEX PERMIT_PER_REGN_NO ON PERMIT_PER (REGN_NO);
CREATE INDEX PERMIT_RENEW_REGN_NO ON PERMIT_RENEW (REGN_NO);
CREATE INDEX PERMIT_TFR_REGN_NO ON PERMIT_TFR (REGN_NO);
CREATE INDEX PERMIT_REP_NEW_REGN_NO ON PERMIT_REP (NEW_REGN_NO);
CREATE INDEX TRANS_STATUS_REGN_NO ON TRANS_STATUS (REGN_NO);
CREATE INDEX PERMIT_VAR_REGN_NO ON PERMIT_VAR (REGN_NO);

-- Duplicate and replacement permits issued, with the police report of a lost one.
CREATE TABLE DUP_PMT (
    REGN_NO        VARCHAR(17),
    PERMIT_NO      VARCHAR(30),
    REASON         VARCHAR(100),
    FIR_NO         VARCHAR(30),
    FIR_DT         DATE,
    POLICE_STATION VARCHAR(100),
    REPORTED_BY    VARCHAR(100),
    DEAL_CD        VARCHAR(20),
    DEAL_DT        DATE,
    RECP_NO        VARCHAR(17)
);
CREATE INDEX DUP_PMT_REGN_NO ON DUP_PMT (REGN_NO);
CREATE INDEX DUP_PMT_RECP_NO ON DUP_PMT (RECP_NO);

-- The stages of a route of ROUTE_MAST, numbered 1 to n in their order.
CREATE TABLE ROUTE_STAGE (
    S_NO      INTEGER NOT NULL,
    PCAT      INTEGER,
    PMT_TYPE  INTEGER,
    ROUT_CATG VARCHAR(10),
    CODE      INTEGER NOT NULL,
    STAGE     VARCHAR(60),
    ARTO      VARCHAR(10)
);
CREATE INDEX ROUTE_STAGE_CODE ON ROUTE_STAGE (CODE, ARTO, S_NO);

-- ---------------------------------------------------------------------------
-- Auxiliary data classes
-- ---------------------------------------------------------------------------

-- One fee line of a driving-licence fee receipt.
CREATE TABLE DL_FEE_DATA (
    TR_CD       INTEGER,
    CL_CODE     INTEGER,
    LIC_NO      VARCHAR(30),
    AMOUNT      DECIMAL(14,2),
    FINE        DECIMAL(14,2),
    RECP_NO     VARCHAR(17),
    RECP_DT     DATE,
    DEAL_CD     VARCHAR(20)
);
CREATE INDEX DL_FEE_DATA_DAY ON DL_FEE_DATA (RECP_DT, DEAL_CD);

-- Collections taken at camps, entered outside the program.
CREATE TABLE CAMP_COLL (
    CAMP_DATE   DATE NOT NULL,
    CAMP_PLACE  VARCHAR(100),
    AMOUNT      DECIMAL(14,2),
    FINE        DECIMAL(14,2)
);
CREATE INDEX OWNER_RCPT_NO ON OWNER (RCPT_NO);
CREATE INDEX OWNER_DEAL_OP ON OWNER (DEAL_CD, OP_DT);

-- The OWNER row of a vehicle that left the office with a NOC.
CREATE TABLE OWNER_NOC (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL, REGN_DT DATE,
    O_NAME VARCHAR(100), F_NAME VARCHAR(100), ADD1 VARCHAR(100), ADD2 VARCHAR(100), CITY VARCHAR(50),
    PINCODE VARCHAR(10), PADD1 VARCHAR(100), PADD2 VARCHAR(100), PCITY VARCHAR(50), PPINCODE VARCHAR(10),
    OWNER_CD INTEGER, OWNER_SR INTEGER, REGN_TYPE VARCHAR(1), VH_CLASS INTEGER, MAKER INTEGER,
    MAKER_MODEL VARCHAR(50), NO_CYL INTEGER, HP VARCHAR(10), SEAT_CAP INTEGER, STAND_CAP INTEGER,
    UNLD_WT NUMERIC(12, 2), LD_WT NUMERIC(12, 2), FUEL INTEGER, CHASI_NO VARCHAR(30), ENG_NO VARCHAR(30),
    BODY_TP VARCHAR(3), COLOR VARCHAR(30), MANU_MON INTEGER, MANU_YR INTEGER, FIT_DT DATE, DEALER_CD INTEGER,
    HYPO_CD VARCHAR(1), TAX_OPT VARCHAR(1), ATAX_OPT VARCHAR(1), PVT_COM VARCHAR(2), PAN_NO VARCHAR(20),
    SALE_AMT NUMERIC(14, 2), LASER_CODE VARCHAR(30), DEAL_CD VARCHAR(20), OP_DT DATE, ARTO INTEGER,
    PURCHASE_DT DATE, WHEELBASE VARCHAR(10), CUBIC_CAP VARCHAR(10), RCPT_NO VARCHAR(17), FLOOR_AREA NUMERIC(10, 2),
    HEIGHT INTEGER, LENGTH INTEGER, WIDTH INTEGER, AC_FITTED VARCHAR(1), AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1), VCH_CATG VARCHAR(10), GARAGE_ADD VARCHAR(200), NORMS INTEGER, REPORT_RTO VARCHAR(100),
    ARTOOTH VARCHAR(100)
);
CREATE INDEX OWNER_NOC_REGN_NO ON OWNER_NOC (REGN_NO);
CREATE INDEX OWNER_NOC_CHASI_NO ON OWNER_NOC (CHASI_NO);

-- The OWNER row of a decided new registration as it stood when entered again.
CREATE TABLE VERIFY_OWNER (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL, REGN_DT DATE,
    O_NAME VARCHAR(100), F_NAME VARCHAR(100), ADD1 VARCHAR(100), ADD2 VARCHAR(100), CITY VARCHAR(50),
    PINCODE VARCHAR(10), PADD1 VARCHAR(100), PADD2 VARCHAR(100), PCITY VARCHAR(50), PPINCODE VARCHAR(10),
    OWNER_CD INTEGER, OWNER_SR INTEGER, REGN_TYPE VARCHAR(1), VH_CLASS INTEGER, MAKER INTEGER,
    MAKER_MODEL VARCHAR(50), NO_CYL INTEGER, HP VARCHAR(10), SEAT_CAP INTEGER, STAND_CAP INTEGER,
    UNLD_WT NUMERIC(12, 2), LD_WT NUMERIC(12, 2), FUEL INTEGER, CHASI_NO VARCHAR(30), ENG_NO VARCHAR(30),
    BODY_TP VARCHAR(3), COLOR VARCHAR(30), MANU_MON INTEGER, MANU_YR INTEGER, FIT_DT DATE, DEALER_CD INTEGER,
    HYPO_CD VARCHAR(1), TAX_OPT VARCHAR(1), ATAX_OPT VARCHAR(1), PVT_COM VARCHAR(2), PAN_NO VARCHAR(20),
    SALE_AMT NUMERIC(14, 2), LASER_CODE VARCHAR(30), DEAL_CD VARCHAR(20), OP_DT DATE, ARTO INTEGER,
    PURCHASE_DT DATE, WHEELBASE VARCHAR(10), CUBIC_CAP VARCHAR(10), RCPT_NO VARCHAR(17), FLOOR_AREA NUMERIC(10, 2),
    HEIGHT INTEGER, LENGTH INTEGER, WIDTH INTEGER, AC_FITTED VARCHAR(1), AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1), VCH_CATG VARCHAR(10), GARAGE_ADD VARCHAR(200), NORMS INTEGER, REPORT_RTO VARCHAR(100),
    ARTOOTH VARCHAR(100),
    PUR_CD        INTEGER,
    VERIFIED_BY   VARCHAR(20),
    VERIFIED_ON   DATE,
    REASON_VERIFY VARCHAR(200),
    PRIMARY KEY (REGN_NO, VERIFIED_ON)
);

CREATE TABLE OWNER_CONTACT (
    STATE_CD  VARCHAR(2),
    RTO_CD    INTEGER,
    REGN_NO   VARCHAR(10) NOT NULL PRIMARY KEY,
    MOBILE_NO VARCHAR(15),
    E_MAIL    VARCHAR(60),
    TELE_NO   VARCHAR(20)
);

-- Current insurance; VEHINS_HIST keeps the covers it replaced.
CREATE TABLE VEHINS (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    CO_CD VARCHAR(5), INS_TY INTEGER, INS_FR DATE, INS_TO DATE, CN_NO VARCHAR(30)
);
CREATE UNIQUE INDEX VEHINS_REGN_NO ON VEHINS (REGN_NO);
CREATE TABLE VEHINS_HIST (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL,
    CO_CD VARCHAR(5), INS_TY INTEGER, INS_FR DATE, INS_TO DATE, CN_NO VARCHAR(30)
);
CREATE INDEX VEHINS_HIST_REGN_NO ON VEHINS_HIST (REGN_NO);

CREATE TABLE EX_ARMY_VEH (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL PRIMARY KEY,
    VOUCHER_NO VARCHAR(30), VOUCH_DT DATE, PLACE VARCHAR(50)
);

CREATE TABLE IMPORT_VEH (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL PRIMARY KEY,
    CONTRY_CODE INTEGER, DEALER VARCHAR(50), PLACE VARCHAR(50), FOREIGN_REGNO VARCHAR(20), MANU_YEAR INTEGER
);

CREATE TABLE TMP_REGN_DTL (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL PRIMARY KEY,
    REGN_AUTH VARCHAR(50), ADD1 VARCHAR(100), ADD2 VARCHAR(50), ADD3 VARCHAR(10), STCODE VARCHAR(2),
    TMP_REGN_DT DATE, TMP_REGN_NO VARCHAR(20), DEALER VARCHAR(50), DADD1 VARCHAR(100), DADD2 VARCHAR(50),
    DADD3 VARCHAR(10), TMP_REGN_VALID DATE
);
CREATE INDEX OTHER_STAT_VEH_OLD ON OTHER_STAT_VEH (OLD_REGN_NO);
CREATE INDEX AXLE_HIST_REGN_NO ON AXLE_HIST (REGN_NO);
CREATE UNIQUE INDEX TEMP_APROVE_AXLE_REGN_NO ON TEMP_APROVE_AXLE (REGN_NO);
CREATE INDEX RETROFITTING_DTL_HIST_REGN_NO ON RETROFITTING_DTL_HIST (REGN_NO);
CREATE UNIQUE INDEX TEMP_APROVE_RETROFITTING_DTL_REGN_NO ON TEMP_APROVE_RETROFITTING_DTL (REGN_NO);
CREATE INDEX TEMP_APROVE_TRAILER_REGN_NO ON TEMP_APROVE_TRAILER (REGN_NO);

-- A trailer with a number of its own, linked to the vehicle that draws it.
CREATE TABLE SIDE_TRAILER (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL PRIMARY KEY,
    REGN_DT DATE, LINK_REGN_NO VARCHAR(10), CHASI_NO VARCHAR(30), MANU_MON INTEGER, MANU_YR INTEGER,
    VH_CLASS INTEGER, UNLD_WT NUMERIC(12, 2), LD_WT NUMERIC(12, 2), FIT_DT DATE, MAKER INTEGER,
    BODY_TP VARCHAR(3), HYPO_CD VARCHAR(1), PVT_COM VARCHAR(2), REGN_TYPE VARCHAR(1), DEAL_CD VARCHAR(20), OP_DATE DATE
);
CREATE INDEX SIDE_TRAILER_LINK ON SIDE_TRAILER (LINK_REGN_NO);

CREATE TABLE COMVEH (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL PRIMARY KEY,
    OWNER_CTG VARCHAR(10), INCOME INTEGER, TELE_NO VARCHAR(20), QUALF INTEGER, AXLE VARCHAR(20), TRAIL VARCHAR(20)
);

-- Link of a vehicle to the vehicle it replaces.
CREATE TABLE VEH_CONVERSION (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, NEW_REGN_NO VARCHAR(10) NOT NULL PRIMARY KEY,
    OLD_REGN_NO VARCHAR(10), CONV_DT DATE, PERM_REF_NO VARCHAR(30), PERM_DT DATE, PERM_BY VARCHAR(50),
    DEAL_CD VARCHAR(20), OP_DT DATE
);
CREATE INDEX VEH_CONVERSION_OLD ON VEH_CONVERSION (OLD_REGN_NO);
CREATE INDEX TEMP_OWNER_CHASI_NO ON TEMP_OWNER (CHASI_NO);
CREATE INDEX TEMP_OWNER_RCPT_NO ON TEMP_OWNER (RCPT_NO);

-- Withheld numbers (inserted without a column list: the order is the contract).
CREATE TABLE BLOCK_VEH (
    STATE_CD   VARCHAR(2),
    RTO_CD     INTEGER,
    REGN_NO    VARCHAR(10) NOT NULL,
    BLOCKED_BY VARCHAR(20),
    BLOCK_DT   DATE
);
CREATE INDEX BLOCK_VEH_REGN_NO ON BLOCK_VEH (REGN_NO);

-- Complaint types and complaints against vehicles; a complaint is open while ACTION_DT is NULL.
CREATE TABLE BLACK_LIST_CD (
    COMPLAIN_TYPE INTEGER NOT NULL PRIMARY KEY,
    COMPLAIN_DESC VARCHAR(100)
);
CREATE TABLE VEH_BLACK_LIST (
    REGN_NO        VARCHAR(10) NOT NULL,
    CHASI_NO       VARCHAR(30),
    COMPLAIN_TYPE  INTEGER,
    COMPLAIN       VARCHAR(300),
    COMPLAIN_DT    DATE,
    DEAL_CD        VARCHAR(20),
    ACTION_TAKEN   VARCHAR(100),
    ACTION_DT      DATE,
    ACTION_DEAL_CD VARCHAR(20)
);
CREATE INDEX VEH_BLACK_LIST_REGN_NO ON VEH_BLACK_LIST (REGN_NO);
CREATE INDEX VEH_BLACK_LIST_CHASI_NO ON VEH_BLACK_LIST (CHASI_NO);
CREATE INDEX FANCY_REGISTER_RECP_NO ON FANCY_REGISTER (RECP_NO);

-- Fee bands of choice numbers: running-number range, distance range, unit and rate.
CREATE TABLE FANCY_FEE (
    L_REGN_NO            INTEGER,
    U_REGN_NO            INTEGER,
    L_DIFF_REGN_NO       INTEGER,
    U_DIFF_REGN_NO       INTEGER,
    NO_OF_DIFF_REGN_UNIT INTEGER,
    RATE                 NUMERIC(14, 2)
);

-- Print-once log of certificates, one row per receipt, purpose and document.
CREATE TABLE RC_PRINT (
    STATE_CD VARCHAR(2),
    RTO_CD   INTEGER,
    REGN_NO  VARCHAR(10),
    DEAL_CD  VARCHAR(20),
    PRN_DATE DATE,
    RECP_NO  VARCHAR(17),
    PUR_CD   INTEGER,
    -- the moment the print was recorded (PRN_DATE is its day)
    PRN_TIME TIMESTAMP
);
CREATE INDEX RC_PRINT_RECP_NO ON RC_PRINT (RECP_NO, PUR_CD);
CREATE INDEX RC_PRINT_REGN_NO ON RC_PRINT (REGN_NO, PUR_CD);

-- Running numbers by category (application numbers, NOC numbers, temporary numbers).
CREATE TABLE RUNNING_NO_MAST (
    CATG         VARCHAR(5) NOT NULL PRIMARY KEY,
    PREFIX_ALPHA VARCHAR(10),
    YEAR_ALPHA   VARCHAR(10),
    RUNNING_NUM  INTEGER NOT NULL DEFAULT 1
);

-- Requests for a new registration.
CREATE TABLE REC_REQ_OWNER (
    REGN_NO VARCHAR(10), REGN_DT DATE, O_NAME VARCHAR(100), OWNER_CD INTEGER, REGN_TYPE VARCHAR(1),
    VH_CLASS INTEGER, HP VARCHAR(10), SEAT_CAP INTEGER, STAND_CAP INTEGER, UNLD_WT NUMERIC(12, 2),
    LD_WT NUMERIC(12, 2), CHASI_NO VARCHAR(30), BODY_TP VARCHAR(3), MANU_MON INTEGER, MANU_YR INTEGER,
    FIT_DT DATE, HYPO_CD VARCHAR(1), TAX_OPT VARCHAR(1), PVT_COM VARCHAR(2), PURCHASE_DT DATE,
    SALE_AMT NUMERIC(14, 2), MAKER INTEGER, MAKER_MODEL VARCHAR(50), WHEELBASE VARCHAR(10), CUBIC_CAP VARCHAR(10),
    FUEL INTEGER
);

-- Account head of a purpose code: 'R' registration, 'F' fitness, 'P' permit, others for tax and licences.
CREATE TABLE ACTION_HEAD (
    PUR_CD    INTEGER NOT NULL PRIMARY KEY,
    ACCT_TYPE VARCHAR(1)
);

-- Old tax tables, read whole.
CREATE TABLE P1_TAX (VH_CLASS INTEGER NOT NULL PRIMARY KEY, TAMT NUMERIC(14, 2));
CREATE TABLE PS_TAX (LSEAT INTEGER, USEAT INTEGER, TAMT NUMERIC(14, 2));
CREATE TABLE GD_TAX (LWT NUMERIC(12, 2), UWT NUMERIC(12, 2), TAMT NUMERIC(14, 2));

-- Registration number series by category.
CREATE TABLE UP_MAST (
    CAT     VARCHAR(5) NOT NULL PRIMARY KEY,
    SERI    VARCHAR(6),
    ALPHA   VARCHAR(2),
    NUM     INTEGER,
    L_RANGE INTEGER,
    U_RANGE INTEGER
);
CREATE INDEX UP_MAST_SERI ON UP_MAST (SERI);

-- Masters of the register.
CREATE TABLE REGN_TYPE (CODE VARCHAR(1) NOT NULL PRIMARY KEY, REGDESC VARCHAR(50));
CREATE TABLE OWCODE (CODE INTEGER NOT NULL PRIMARY KEY, ODESC VARCHAR(50));
CREATE TABLE OWCATG (CCODE VARCHAR(5) NOT NULL PRIMARY KEY, CDESC VARCHAR(50));
CREATE TABLE QUAL_MAST (QCODE INTEGER NOT NULL PRIMARY KEY, QDESC VARCHAR(50));
CREATE TABLE COUNTRY (CODE INTEGER NOT NULL PRIMARY KEY, COUNTRY VARCHAR(50));
CREATE TABLE STATE_CD (CODE VARCHAR(2) NOT NULL PRIMARY KEY, STATE VARCHAR(50), AMOUNT DECIMAL(14,2));
CREATE TABLE FUEL (CODE INTEGER NOT NULL PRIMARY KEY, DESCP VARCHAR(30), FUEL_SMALL_DESC VARCHAR(10));
CREATE TABLE VEH_NORMS (CODE INTEGER NOT NULL PRIMARY KEY, DESCRIPTION VARCHAR(50));
CREATE TABLE ICCODE (CODE VARCHAR(5) NOT NULL PRIMARY KEY, CNAME VARCHAR(100));
CREATE TABLE INSTYP (CODE INTEGER NOT NULL PRIMARY KEY, TDESC VARCHAR(50));
CREATE TABLE BD_TYPE (CODE VARCHAR(3) NOT NULL PRIMARY KEY, BDESC VARCHAR(50), BODY_SMALL_DESC VARCHAR(20));
-- Body types and fitness categories allowed for a vehicle class.
CREATE TABLE BD_TYPE_MAP (
    STATE_CD VARCHAR(2),
    RTO_CD   INTEGER,
    VH_CLASS INTEGER NOT NULL,
    BD_CODE  VARCHAR(3) NOT NULL
);
CREATE INDEX BD_TYPE_MAP_CLASS ON BD_TYPE_MAP (VH_CLASS);
CREATE TABLE VEHMAP_TAB (
    VH_CLASS INTEGER NOT NULL,
    VH_CATG  VARCHAR(10)
);
CREATE INDEX VEHMAP_TAB_CLASS ON VEHMAP_TAB (VH_CLASS);
CREATE TABLE MAKER (
    STATE_CD VARCHAR(2),
    RTO_CD   INTEGER,
    M_CODE   INTEGER NOT NULL PRIMARY KEY,
    M_NAME   VARCHAR(50)
);
CREATE TABLE MODELS (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, CODE INTEGER NOT NULL, MODEL_NAME VARCHAR(50) NOT NULL,
    SEAT_CAP INTEGER, STAND_CAP INTEGER, LD_WT NUMERIC(12, 2), UL_WT NUMERIC(12, 2), SALE_AMT NUMERIC(14, 2),
    NO_CYL INTEGER, FUEL INTEGER, BODY_TP VARCHAR(3), HP NUMERIC(10, 2), WHEELBASE VARCHAR(10), CUBIC_CAP VARCHAR(10),
    LENGTH INTEGER, WIDTH INTEGER, HEIGHT INTEGER, FAXLE VARCHAR(30), RAXLE VARCHAR(30), TAXLE VARCHAR(30),
    OAXLE VARCHAR(30), FAX_WT NUMERIC(10, 2), RAX_WT NUMERIC(10, 2), TAX_WT NUMERIC(10, 2), OAX_WT NUMERIC(10, 2),
    DEAL_CD VARCHAR(20), OP_DT VARCHAR(11), FLOOR_AREA NUMERIC(10, 2),
    PRIMARY KEY (CODE, MODEL_NAME)
);
CREATE TABLE DEALER (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    DEALER_CD    INTEGER NOT NULL PRIMARY KEY,
    DEALER_REGNO VARCHAR(20),
    DEALER       VARCHAR(30),
    ADD1         VARCHAR(30),
    ADD2         VARCHAR(30),
    VALID_TO     DATE
);
CREATE INDEX TEMP_OWNER_FEE_CHASI_NO ON TEMP_OWNER_FEE (CHASI_NO);
CREATE TABLE NOC (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10), APPL_NO VARCHAR(17), RTO_TO VARCHAR(50),
    TAX_PAID_UPTO DATE, NOC_NO VARCHAR(30), NCBR_REF VARCHAR(30), DSP_NO VARCHAR(30), NOC_DAT DATE,
    STAT_TO VARCHAR(50), NOC_TYPE INTEGER, DEAL_CD VARCHAR(20), HYPTH_REF_NO VARCHAR(50)
);
CREATE INDEX NOC_REGN_NO ON NOC (REGN_NO);

CREATE TABLE RC_SURR (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10), SURR_DT DATE, FILE_REF_NO VARCHAR(30),
    APPROVED_BY VARCHAR(50), REASON VARCHAR(200), RC VARCHAR(1), RC_SNO VARCHAR(30), PERMIT VARCHAR(1),
    PERMIT_SNO VARCHAR(30), FC VARCHAR(1), FC_SNO VARCHAR(30), TAXEXEM VARCHAR(1), DEAL_CD VARCHAR(20),
    OP_DT DATE, RCPT_NO VARCHAR(17)
);
CREATE INDEX RC_SURR_REGN_NO ON RC_SURR (REGN_NO);

CREATE TABLE RC_CANCEL (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10), CANCEL_DT DATE, FILE_REF_NO VARCHAR(30),
    APPROVED_BY VARCHAR(50), REASON VARCHAR(200), CANCEL_AUTHORITY VARCHAR(50), DEAL_CD VARCHAR(20), OP_DT DATE
);
CREATE INDEX RC_CANCEL_REGN_NO ON RC_CANCEL (REGN_NO);

CREATE TABLE RE_ASSIGN (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, OLD_REGN_NO VARCHAR(10), NEW_REGN_NO VARCHAR(10), DEAL_CD VARCHAR(20),
    OP_DT DATE, REASON VARCHAR(30), RCPT_NO VARCHAR(17), HYPTH_REF_NO VARCHAR(30)
);
CREATE INDEX RE_ASSIGN_NEW ON RE_ASSIGN (NEW_REGN_NO);
CREATE INDEX RE_ASSIGN_OLD ON RE_ASSIGN (OLD_REGN_NO);
CREATE INDEX RE_ASSIGN_RCPT ON RE_ASSIGN (RCPT_NO);

-- Earlier addresses of a vehicle.
CREATE TABLE ADD_HIST (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10), ADD1 VARCHAR(100), ADD2 VARCHAR(100),
    CITY VARCHAR(50), PINCODE VARCHAR(10), GARAGE_ADD VARCHAR(200), O_NAME VARCHAR(100), FROM_DT DATE, TO_DT DATE,
    DEAL_CD VARCHAR(20), OP_DT DATE, RCPT_NO VARCHAR(17), HYPTH_REF_NO VARCHAR(30)
);
CREATE INDEX ADD_HIST_REGN_NO ON ADD_HIST (REGN_NO);

-- Previous owners of a vehicle.
CREATE TABLE P_OWNER (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10), O_NAME VARCHAR(100), F_NAME VARCHAR(100),
    ADD1 VARCHAR(100), ADD2 VARCHAR(100), CITY VARCHAR(50), PINCODE VARCHAR(10), PADD1 VARCHAR(100),
    PADD2 VARCHAR(100), PCITY VARCHAR(50), PPINCODE VARCHAR(10), OWNER_CD INTEGER, OWNER_CTG VARCHAR(10),
    OWNER_SR INTEGER, OWN_FROM DATE, OWN_UPTO DATE, SALE_DT DATE, TRNSF_DT DATE, PAN_NO VARCHAR(20),
    SALE_AMT NUMERIC(14, 2), REASON VARCHAR(200), DEAL_CD VARCHAR(20), OP_DT DATE, RCPT_NO VARCHAR(17),
    GARAGE_ADD VARCHAR(200)
);
CREATE INDEX P_OWNER_REGN_NO ON P_OWNER (REGN_NO);

-- Approved renewals of registration.
CREATE TABLE PVT_RE_REGN (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10), OLD_FIT_DT DATE, NEW_FIT_DT DATE,
    INSPECTED_BY VARCHAR(50), INSPECTED_DT DATE, RECP_NO VARCHAR(17), DEAL_CD VARCHAR(20), OP_DT DATE
);
CREATE INDEX PVT_RE_REGN_REGN_NO ON PVT_RE_REGN (REGN_NO);

-- Smart-card issue and status records (written outside this program).
CREATE TABLE SMART_CARD (VEHREGNO VARCHAR(10), RCPT_NO VARCHAR(17));
CREATE INDEX SMART_CARD_RCPT ON SMART_CARD (RCPT_NO);
CREATE TABLE RC_IA_TO_BE (VEHREGNO VARCHAR(10), STATUS INTEGER, RCPT_NO VARCHAR(17));
CREATE INDEX RC_IA_TO_BE_RCPT ON RC_IA_TO_BE (RCPT_NO);
CREATE INDEX FITNESS_INFO_CHASI_NO ON FITNESS_INFO (F_CHASI_NO);
CREATE INDEX FITNESS_FEE_CHASI_NO ON FITNESS_FEE (CHASI_NO);

-- Pollution-under-control certificates of vehicles.
CREATE TABLE PUCC_VEH (
    REGN_NO VARCHAR(10), CERT_NO VARCHAR(30), VALID_UPTO DATE, TEST_DONE_AT VARCHAR(100), DEAL_CD VARCHAR(20),
    OP_DT DATE
);
CREATE INDEX PUCC_VEH_REGN_NO ON PUCC_VEH (REGN_NO);

-- Permit masters: types (with the class range they serve and the validity),
-- domains, categories (with the type they belong to), service types.
CREATE TABLE PMT_MAST (
    PCODE INTEGER NOT NULL PRIMARY KEY, PDESC VARCHAR(60), LVH_CLASS INTEGER, UVH_CLASS INTEGER, PMT_VAL INTEGER
);
CREATE TABLE DOMAIN (CODE INTEGER NOT NULL PRIMARY KEY, DOMAIN VARCHAR(60));
CREATE TABLE PMT_CATEGORY (CODE INTEGER NOT NULL PRIMARY KEY, CDESC VARCHAR(60), PCODE INTEGER);
CREATE TABLE SERVICE_TYPE (SCODE VARCHAR(5) NOT NULL PRIMARY KEY, SDESC VARCHAR(60));
CREATE TABLE GD_PMT_REGION (CODE INTEGER NOT NULL PRIMARY KEY, REGION VARCHAR(60));
-- Routes and their via points.
CREATE TABLE ROUTE_MASTER (
    CODE VARCHAR(10) NOT NULL, CLASS VARCHAR(10), FLOC VARCHAR(60), TLOC VARCHAR(60), RLENGTH INTEGER,
    STARTTIME INTEGER, PCATG INTEGER
);
CREATE INDEX ROUTE_MASTER_CODE ON ROUTE_MASTER (CODE);
CREATE TABLE VIA_MASTER (CODE VARCHAR(10) NOT NULL, VIA VARCHAR(60), DISTANCE INTEGER, TIME INTEGER);
CREATE INDEX VIA_MASTER_CODE ON VIA_MASTER (CODE);

-- ---------------------------------------------------------------------------
-- Master data administration
-- ---------------------------------------------------------------------------

CREATE TABLE BANK (BNK_CD VARCHAR(5) NOT NULL PRIMARY KEY, BNK_DSCP VARCHAR(60));

-- ---------------------------------------------------------------------------
-- Auxiliary data classes
-- ---------------------------------------------------------------------------

CREATE TABLE CHALLAN (
    ZONE_CD INTEGER, CHAL_NO INTEGER, VEH_NO VARCHAR(10), VH_CLASS INTEGER, STATE_CD VARCHAR(2), CFEE VARCHAR(10),
    ACCU_NAME VARCHAR(100), ACCTG VARCHAR(10), DAT_CH DATE, TIME_CH VARCHAR(11), PLACE_CH VARCHAR(50),
    DO_IMP VARCHAR(1), DATE_HEAR DATE, VEH_IMPD VARCHAR(1), CH_OFF INTEGER, CMP_CASE VARCHAR(1), COURT_CD INTEGER,
    OP_DT DATE, DEAL_CD VARCHAR(20), CHAL_BOOK_NO VARCHAR(20), CONT_TRANS VARCHAR(1)
);
CREATE INDEX CHALLAN_VEH_NO ON CHALLAN (VEH_NO);
CREATE TABLE VEH_CMPND_FEE (
    VEH_NO VARCHAR(10), CHAL_NO INTEGER, TOTAL_AMT NUMERIC(14, 2), RCPT_NO VARCHAR(17), RCPT_DT DATE,
    SPLRD_TAX NUMERIC(14, 2), RD_TAX NUMERIC(14, 2), PENALTY NUMERIC(14, 2)
);
CREATE INDEX VEH_CMPND_FEE_VEH_NO ON VEH_CMPND_FEE (VEH_NO);
CREATE INDEX DL_FEE_DATA_DEAL ON DL_FEE_DATA (DEAL_CD, RECP_DT);
CREATE TABLE DL_TEMP (
    RECP_NO VARCHAR(17) NOT NULL PRIMARY KEY, NAMEFIRST VARCHAR(50), NAMEMID VARCHAR(50), NAMELAST VARCHAR(50),
    DOB DATE, LIC_NO VARCHAR(30), VALIDFROM DATE, VALIDUPTO DATE, L_ACTION VARCHAR(10), L_TYPE VARCHAR(2),
    PINCODE VARCHAR(10), QUAL_CD INTEGER, DEAL_CD VARCHAR(20)
);

-- ---------------------------------------------------------------------------
-- Vehicle register: renumbering, provisional registrations, trade
-- certificates and the smart-card export
-- ---------------------------------------------------------------------------

-- Terminated hypothecation agreements, in the order their writers name the columns.
CREATE TABLE HYPTH_PAST (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, H_REG_NO VARCHAR(10) NOT NULL, HP_TYPE VARCHAR(20), FNCR_NM VARCHAR(100),
    FN_AD1 VARCHAR(100), FN_AD2 VARCHAR(100), FN_AD3 VARCHAR(100), H_FRDT DATE, H_TODT DATE, TER_DT DATE,
    DEAL_CD VARCHAR(20), OP_DT DATE, HPA_DEAL VARCHAR(20), HPA_OPDT DATE, RCPT_NO VARCHAR(17)
);
CREATE INDEX HYPTH_PAST_REG_NO ON HYPTH_PAST (H_REG_NO);
CREATE INDEX HYPTH_PAST_RCPT_NO ON HYPTH_PAST (RCPT_NO);

-- Continuation records of hypothecations (written outside the program).
CREATE TABLE HYPTH_CONT (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, H_REG_NO VARCHAR(10) NOT NULL, FNCR_NM VARCHAR(100), CONT_DATE DATE,
    RECP_NO VARCHAR(17), DEAL_CD VARCHAR(20), OP_DT DATE
);
CREATE INDEX HYPTH_CONT_REG_NO ON HYPTH_CONT (H_REG_NO);
CREATE INDEX HYPTH_CONT_RECP_NO ON HYPTH_CONT (RECP_NO);

-- Cancelled NOCs.
CREATE TABLE NOC_CANCEL (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL, NOC_NO VARCHAR(30), NOC_DATE DATE,
    CANCEL_DT DATE, FILE_REF_NO VARCHAR(30), APPROVED_BY VARCHAR(50), REASON VARCHAR(200),
    CANCEL_AUTHORITY VARCHAR(50), DEAL_CD VARCHAR(20), OP_DT DATE, HYPTH_REF_NO VARCHAR(30)
);
CREATE INDEX NOC_CANCEL_REGN_NO ON NOC_CANCEL (REGN_NO);

-- Look-ups of the renumbering that no other index serves.
CREATE INDEX RD_TAXPAID_REGN_NO ON RD_TAXPAID (REGN_NO);
CREATE INDEX REG_DRAFT_VEH_NO ON REG_DRAFT (VEH_NO);
CREATE INDEX ARD_TAXPAID_REGN_NO ON ARD_TAXPAID (REGN_NO);

-- The counter of the office's temporary numbers (one row).
CREATE TABLE TEMP_MAST (
    NUM         INTEGER NOT NULL DEFAULT 0,
    STATE_CD    VARCHAR(2),
    TEMPALPHA   VARCHAR(3),
    RTO_CD      INTEGER,
    COMBINATION VARCHAR(3)
);

-- Trade certificates; the history keeps the same columns in the same order.
CREATE TABLE TRADE_CERT (
    TRADE_CERT_FOR VARCHAR(50),
    ISSUE_DT       DATE,
    CERT_VALID_TO  DATE,
    CERT_NO        VARCHAR(20) NOT NULL PRIMARY KEY,
    VH_CLASS       INTEGER,
    DEALER_NAME    VARCHAR(100),
    DEALER_ADD1    VARCHAR(100),
    DEALER_ADD2    VARCHAR(100),
    DEALER_CITY    VARCHAR(50),
    DEALER_PIN     VARCHAR(10),
    NUM_OF_VEH     INTEGER,
    OP_DT          DATE,
    DEAL_CD        VARCHAR(20)
);
CREATE TABLE TRADE_CERT_HIST (
    TRADE_CERT_FOR VARCHAR(50),
    ISSUE_DT       DATE,
    CERT_VALID_TO  DATE,
    CERT_NO        VARCHAR(20) NOT NULL,
    VH_CLASS       INTEGER,
    DEALER_NAME    VARCHAR(100),
    DEALER_ADD1    VARCHAR(100),
    DEALER_ADD2    VARCHAR(100),
    DEALER_CITY    VARCHAR(50),
    DEALER_PIN     VARCHAR(10),
    NUM_OF_VEH     INTEGER,
    OP_DT          DATE,
    DEAL_CD        VARCHAR(20)
);
CREATE INDEX TRADE_CERT_HIST_CERT_NO ON TRADE_CERT_HIST (CERT_NO);
CREATE TABLE TRADE_CERT_FEE (
    CERT_NO  VARCHAR(20) NOT NULL,
    RCPT_NO  VARCHAR(17),
    FEE_AMT  NUMERIC(14, 2),
    FINE_AMT NUMERIC(14, 2),
    DEAL_CD  VARCHAR(20),
    OP_DT    DATE
);
CREATE INDEX TRADE_CERT_FEE_CERT_NO ON TRADE_CERT_FEE (CERT_NO);
-- The counter of certificate numbers (one row): SERIES then the last number given.
CREATE TABLE TRADE_CERT_MAST (
    SERIES VARCHAR(10),
    RUN_NO INTEGER NOT NULL DEFAULT 0
);

-- The smart-card export record of a registration: 56 texts, then the receipt
-- of the approved registration, by which the checks find it.
CREATE TABLE RC_BE_TO_BO (
    VehRegNo VARCHAR(10), RegDate VARCHAR(20), OwnerName VARCHAR(100), Fname VARCHAR(100), CAddress VARCHAR(300),
    Manufacturer VARCHAR(50), ModelNo VARCHAR(50), Colour VARCHAR(30), Fuel VARCHAR(30), VehClass VARCHAR(50),
    BodyType VARCHAR(50), SeatCap VARCHAR(10), StandCap VARCHAR(10), ManufDate VARCHAR(20), UnladenWt VARCHAR(20),
    CubicCap VARCHAR(20), WheelBase VARCHAR(20), NoofCylin VARCHAR(10), OwnerSerial VARCHAR(10),
    ChasisNo VARCHAR(30), EngineNo VARCHAR(30), TaxPaidUpto VARCHAR(20), RegnValidity VARCHAR(20),
    ApprovingAuth VARCHAR(50), FinName VARCHAR(100), FinAddress VARCHAR(300), HypoFrom VARCHAR(20),
    HypoTo VARCHAR(20), NOCNo VARCHAR(30), StateTo VARCHAR(50), RTOTo VARCHAR(50), NCRBClearNo VARCHAR(30),
    NOCIssueDt VARCHAR(20), InsCompName VARCHAR(100), CoverPolicyNo VARCHAR(30), InsType VARCHAR(30),
    InsValidUpto VARCHAR(20), PUCCenterCode VARCHAR(30), PUCValidUpto VARCHAR(20), TaxAmount VARCHAR(20),
    Fine VARCHAR(20), ExemptRecptNo VARCHAR(30), PaymentDt VARCHAR(20), TaxValidFrom VARCHAR(20),
    TaxValidTo VARCHAR(20), Exemption VARCHAR(20), DRTOCode VARCHAR(10), BUFlag VARCHAR(5),
    FitValidUpto VARCHAR(20), FitInsOfficer VARCHAR(50), FitLocation VARCHAR(50), GrossVehWt VARCHAR(20),
    SemiTrailers VARCHAR(100), TyreInfo VARCHAR(200), AxleInfo VARCHAR(200), Status VARCHAR(5),
    RCPT_NO VARCHAR(17)
);
CREATE INDEX RC_BE_TO_BO_VEHREGNO ON RC_BE_TO_BO (VehRegNo);
CREATE INDEX RC_BE_TO_BO_RCPT_NO ON RC_BE_TO_BO (RCPT_NO);
CREATE INDEX RC_IA_TO_BE_VEHREGNO ON RC_IA_TO_BE (VEHREGNO);

-- ---------------------------------------------------------------------------
-- Post-registration services
-- ---------------------------------------------------------------------------

-- Conversions of a vehicle: its class data as they stood before the approved
-- conversion (the first eleven columns in this order, as the register's row
-- is copied into them).
CREATE TABLE VEH_CONV (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, OLD_REGN_NO VARCHAR(10), NEW_REGN_NO VARCHAR(10),
    OLD_REGN_TYPE VARCHAR(1), OLD_VH_CLASS INTEGER, OLD_VCH_CATG VARCHAR(10), OLD_FIT_DT DATE,
    DEAL_CD VARCHAR(20), OP_DT DATE, RCPT_NO VARCHAR(17),
    -- The tax option the vehicle was taxed by before the conversion.
    OLD_TAX_OPT VARCHAR(1),
    -- The order it was entered in (TPT_SEQUENCE.ENTRY_SEQ).
    ENTRY_SEQ INTEGER,
    -- The Additional Tax Mode the vehicle had before the conversion.
    OLD_ATAX_OPT VARCHAR(1)
);
CREATE INDEX VEH_CONV_OLD_REGN_NO ON VEH_CONV (OLD_REGN_NO);

-- Each correction of a vehicle's Tax Mode or Additional Tax Mode ("Change
-- Registration Data"): the modes before and after it, and the order it was
-- entered in (TPT_SEQUENCE.ENTRY_SEQ; NULL on a correction an earlier
-- release made, read from OWNER_ADMIN).
CREATE TABLE TAX_OPT_CHANGE (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10) NOT NULL, OLD_TAX_OPT VARCHAR(1),
    OLD_ATAX_OPT VARCHAR(1), TAX_OPT VARCHAR(1), ATAX_OPT VARCHAR(1), DEAL_CD VARCHAR(20), OP_DT DATE,
    ENTRY_SEQ INTEGER
);
CREATE INDEX TAX_OPT_CHANGE_REGN_NO ON TAX_OPT_CHANGE (REGN_NO);
CREATE INDEX VEH_CONV_NEW_REGN_NO ON VEH_CONV (NEW_REGN_NO);
CREATE INDEX VEH_CONV_RCPT_NO ON VEH_CONV (RCPT_NO);

-- Granted duplicates of a registration certificate (29) or tax card (72), one
-- row per receipt and purpose.
CREATE TABLE DUP_CERTIFICATE (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, RCPT_NO VARCHAR(17) NOT NULL, PUR_CD INTEGER NOT NULL,
    REGN_NO VARCHAR(10), REASON VARCHAR(25), FIR_NO VARCHAR(25), FIR_DT DATE, POLICE_STATION VARCHAR(35),
    DEAL_CD VARCHAR(20), DEAL_DT DATE, HYPTH_REF_NO VARCHAR(50)
);
CREATE INDEX DUP_CERTIFICATE_RCPT ON DUP_CERTIFICATE (RCPT_NO, PUR_CD);
CREATE INDEX DUP_CERTIFICATE_REGN ON DUP_CERTIFICATE (REGN_NO, PUR_CD);

-- Released surrenders: the surrender's columns (SURR_ where a name recurs),
-- then the release.
CREATE TABLE RC_SURR_HIST (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(10), SURR_DT DATE, SURR_FILE_REF_NO VARCHAR(30),
    SURR_APPROVED_BY VARCHAR(50), SURR_REASON VARCHAR(200), RC VARCHAR(1), RC_SNO VARCHAR(30),
    PERMIT VARCHAR(1), PERMIT_SNO VARCHAR(30), FC VARCHAR(1), FC_SNO VARCHAR(30), TAXEXEM VARCHAR(1),
    SURR_DEAL_CD VARCHAR(20), SURR_OP_DT DATE, RELEASE_DT DATE, REL_FILE_REF_NO VARCHAR(30),
    REL_APPROVED_BY VARCHAR(50), DEAL_CD VARCHAR(20), OP_DT DATE, SURR_RCPT_NO VARCHAR(17),
    REL_RCPT_NO VARCHAR(17)
);
CREATE INDEX RC_SURR_HIST_REGN_NO ON RC_SURR_HIST (REGN_NO);

-- Look-ups of the services by receipt and by policy.
CREATE INDEX NOC_APPL_NO ON NOC (APPL_NO);
CREATE INDEX ADD_HIST_RCPT_NO ON ADD_HIST (RCPT_NO);
CREATE INDEX PVT_RE_REGN_RECP_NO ON PVT_RE_REGN (RECP_NO);
CREATE INDEX VEHINS_POLICY ON VEHINS (CO_CD, CN_NO);
-- Look-ups of a large office
-- ---------------------------------------------------------------------------

-- The instruments each receipt's stored code list names (RD_TAXPAID,
-- ARD_TAXPAID and REG_DRAFT keep ",12,13," in DRAFT_CD): one row per code,
-- written and deleted together with the list, so that the receipts one
-- instrument paid are found by index and not by a pattern over every list.
-- SRC_TABLE names the table that holds the list.
CREATE TABLE DRAFT_RECEIPT (
    DRAFT_CD  INTEGER NOT NULL,
    SRC_TABLE VARCHAR(20) NOT NULL,
    RECP_NO   VARCHAR(17) NOT NULL,
    PRIMARY KEY (DRAFT_CD, SRC_TABLE, RECP_NO)
);
CREATE INDEX DRAFT_RECEIPT_RECP ON DRAFT_RECEIPT (RECP_NO);

-- The approval queue lists the transactions that wait or were not approved,
-- and the pending-receipts lists the fee lines not yet used (here and paid
-- elsewhere). These are partial indexes, holding only the rows the lists want:
-- almost every row carries the other value of the flag, and once the office
-- is analysed the planner, which sees only the average rows per value, would
-- pass over an index on the flag itself. (The servers keep their own schema.)
CREATE INDEX VERIFY_DTLS_UNDECIDED ON VERIFY_DTLS (PUR_CD) WHERE VERIFIED_FLAG = 'N' OR VERIFIED_FLAG IS NULL;
-- A transaction waits in the queue once: one row of a receipt and purpose
-- that is not decided for good.
CREATE UNIQUE INDEX VERIFY_DTLS_ONE_WAITING ON VERIFY_DTLS (RCPT_NO, PUR_CD) WHERE VERIFIED_FLAG = 'N' OR VERIFIED_FLAG IS NULL;
CREATE INDEX ACCOUNT_UNUSED ON ACCOUNT (PUR_CD) WHERE FLAG IS NULL;
CREATE INDEX OTH_OFF_PAYMENT_UNUSED ON OTH_OFF_PAYMENT (PUR_CD) WHERE FLAG IS NULL;
-- A tax paid at another office, by the receipt number it is booked under.
CREATE UNIQUE INDEX OTH_OFF_PAYMENT_RECP ON OTH_OFF_PAYMENT (RECP_NO, PUR_CD) WHERE RECP_NO IS NOT NULL;
-- A cashier's day: the collections and instruments of one day and cashier.
CREATE INDEX OTH_OFF_PAYMENT_DAY ON OTH_OFF_PAYMENT (OFF_RCPT_DT, DEAL_CD);
CREATE INDEX FITNESS_FEE_DAY ON FITNESS_FEE (RECP_DT, DEAL_CD);
CREATE INDEX PMTFEE_DAY ON PMTFEE (RECP_DT, DL_CD);
CREATE INDEX TAX_DRAFT_DAY ON TAX_DRAFT (RECEIVED_DT, FLAG, DEAL_CD);
-- Inspections, financiers and earlier owners by the receipt that paid for them.
CREATE INDEX FITNESS_INFO_RCPT ON FITNESS_INFO (FEE_RCPT_NO);
CREATE INDEX HYPTH_RCPT ON HYPTH (RCPT_NO);
CREATE INDEX P_OWNER_RCPT ON P_OWNER (RCPT_NO);

-- ---------------------------------------------------------------------------
-- Offence challans
-- ---------------------------------------------------------------------------

-- The offences, documents and vehicle booked under a challan, found by
-- vehicle, challan number and the accused's category, and by the challan's
-- book: two books may hold the same number for the same vehicle and category.
CREATE TABLE VEH_OFFENCE (
    VEH_NO VARCHAR(10), CHAL_NO INTEGER, OFFENCE_CD VARCHAR(20), ACCTG VARCHAR(10), CHAL_BOOK_NO VARCHAR(20)
);
CREATE INDEX VEH_OFFENCE_VEH_NO ON VEH_OFFENCE (VEH_NO, CHAL_NO);
CREATE TABLE DOC_IMPND (
    VEH_NO VARCHAR(10), CHAL_NO INTEGER, DOC_NO INTEGER, VALIDITY DATE, ISS_AUTH VARCHAR(50), ACCTG VARCHAR(10),
    CHAL_BOOK_NO VARCHAR(20)
);
CREATE INDEX DOC_IMPND_VEH_NO ON DOC_IMPND (VEH_NO, CHAL_NO);
CREATE TABLE VEH_IMPND (
    VEH_NO VARCHAR(10), CHAL_NO INTEGER, IMPND_PLACE VARCHAR(50), CONTACT_OFF VARCHAR(50), IMP_DT DATE,
    ACCTG VARCHAR(10), CHAL_BOOK_NO VARCHAR(20)
);
CREATE INDEX VEH_IMPND_VEH_NO ON VEH_IMPND (VEH_NO, CHAL_NO);

-- Released and disposed rows, copied whole.
CREATE TABLE VEH_OFFENCE_HIST (
    VEH_NO VARCHAR(10), CHAL_NO INTEGER, OFFENCE_CD VARCHAR(20), ACCTG VARCHAR(10), CHAL_BOOK_NO VARCHAR(20)
);
CREATE INDEX VEH_OFFENCE_HIST_VEH_NO ON VEH_OFFENCE_HIST (VEH_NO);
CREATE TABLE DOC_IMPND_HIST (
    VEH_NO VARCHAR(10), CHAL_NO INTEGER, DOC_NO INTEGER, VALIDITY DATE, ISS_AUTH VARCHAR(50), ACCTG VARCHAR(10),
    CHAL_BOOK_NO VARCHAR(20)
);
CREATE INDEX DOC_IMPND_HIST_VEH_NO ON DOC_IMPND_HIST (VEH_NO);
CREATE TABLE VEH_IMPND_HIST (
    VEH_NO VARCHAR(10), CHAL_NO INTEGER, IMPND_PLACE VARCHAR(50), CONTACT_OFF VARCHAR(50), IMP_DT DATE,
    ACCTG VARCHAR(10), CHAL_BOOK_NO VARCHAR(20)
);
CREATE INDEX VEH_IMPND_HIST_VEH_NO ON VEH_IMPND_HIST (VEH_NO);

-- A closed challan: its values (without the book number) and how it was disposed of.
CREATE TABLE CHALLAN_HIST (
    CHAL_NO INTEGER, VEH_NO VARCHAR(10), VH_CLASS INTEGER, ZONE_CD INTEGER, STATE_CD VARCHAR(2), CFEE VARCHAR(10),
    CMP_CASE VARCHAR(1), ACCTG VARCHAR(10), ACCU_NAME VARCHAR(100), DAT_CH DATE, TIME_CH VARCHAR(11),
    PLACE_CH VARCHAR(50), DO_IMP VARCHAR(1), VEH_IMPD VARCHAR(1), CH_OFF INTEGER, DATE_HEAR DATE, COURT_CD INTEGER,
    OP_DT DATE, DEAL_CD VARCHAR(20), COURT_DECISION VARCHAR(200), DECISION_DT DATE, CONT_TRANS VARCHAR(1),
    DISPOS_BY VARCHAR(20), DISPOS_DT DATE
);
CREATE INDEX CHALLAN_HIST_VEH_NO ON CHALLAN_HIST (VEH_NO);
CREATE INDEX CHALLAN_NO ON CHALLAN (CHAL_NO);

-- The masters of a challan entry.
CREATE TABLE CHALLAN_OFFICER (CODE INTEGER NOT NULL PRIMARY KEY, ODESC VARCHAR(50));
CREATE TABLE COURT_MASTER (COURT_CD INTEGER NOT NULL PRIMARY KEY, COURT_NAME VARCHAR(100), MAGISTRATE VARCHAR(50));
CREATE TABLE OFFENCES (OFFENCE_CD VARCHAR(10) NOT NULL, SUB_CODE VARCHAR(10), DSC VARCHAR(200));
CREATE INDEX OFFENCES_CD ON OFFENCES (OFFENCE_CD);
CREATE TABLE OFFENCE_RECO (OFFENCE_CD VARCHAR(10) NOT NULL, RECOM_CD VARCHAR(10) NOT NULL);
CREATE INDEX OFFENCE_RECO_CD ON OFFENCE_RECO (OFFENCE_CD);
CREATE TABLE DOC_CD (CODE INTEGER NOT NULL PRIMARY KEY, DSC VARCHAR(50));

-- ---------------------------------------------------------------------------
-- Road-tax installments
-- ---------------------------------------------------------------------------

-- An order letting the tax of one period be paid in parts ("DATE": the day it was entered).
CREATE TABLE TAX_INSTALLMENT (
    REGN_NO VARCHAR(10) NOT NULL, ORDER_NO VARCHAR(30) NOT NULL, ORDER_DATE DATE, FILE_NO VARCHAR(30),
    ORDER_BY VARCHAR(50), TAX_FROM DATE, TAX_TO DATE, LOGIN_ID VARCHAR(20), "DATE" DATE,
    PRIMARY KEY (REGN_NO, ORDER_NO)
);
-- One installment of an order: unpaid while PAY_TYPE is NULL, withdrawn when DELETE_FLAG is 'Y'.
CREATE TABLE TAX_INSTALLMENT_BRKUP (
    REGN_NO VARCHAR(10) NOT NULL, ORDER_NO VARCHAR(30) NOT NULL, SERIAL_NO INTEGER NOT NULL,
    TAX_AMOUNT NUMERIC(14, 2), PAY_DUE_DATE DATE, DELETE_FLAG VARCHAR(1), PAY_TYPE VARCHAR(1), PAY_DATE DATE,
    RECEIPT_NO VARCHAR(17), FINE_AMOUNT NUMERIC(14, 2), DRAFT_CD VARCHAR(10),
    PRIMARY KEY (REGN_NO, ORDER_NO, SERIAL_NO)
);
CREATE INDEX TAX_INSTALLMENT_BRKUP_RCPT ON TAX_INSTALLMENT_BRKUP (RECEIPT_NO);

-- ---------------------------------------------------------------------------
-- Driving-licence fees
-- ---------------------------------------------------------------------------

-- The licence fee schedule and masters.
CREATE TABLE DL_VHCLASS_MAST (CL_CODE INTEGER NOT NULL PRIMARY KEY, CL_DESC VARCHAR(50), CL_ABBRV VARCHAR(20));
CREATE TABLE DLACTION (ACTION_CD VARCHAR(10) NOT NULL PRIMARY KEY, ACTION_DESC VARCHAR(50));
CREATE TABLE DL_FEE_MAST (
    TR_CD INTEGER NOT NULL, PUR_CD VARCHAR(10), L_VHCLASS INTEGER, U_VHCLASS INTEGER, FEE NUMERIC(14, 2),
    TR_DESC VARCHAR(100)
);
CREATE INDEX DL_FEE_MAST_TR_CD ON DL_FEE_MAST (TR_CD);
-- The holders of the four licence types, kept by the licensing office.
CREATE TABLE LLICENSE (
    LLLINO VARCHAR(30) NOT NULL PRIMARY KEY, LLNAME VARCHAR(50), LLNAMEMID VARCHAR(50), LLNAMELAST VARCHAR(50),
    LLDOB DATE, LLPPIN VARCHAR(10), LLVECLCD INTEGER, LLVLDFRDT DATE, LLVLDTODT DATE, LLQUALI INTEGER
);
CREATE TABLE DDLICENSE (
    DLNO VARCHAR(30) NOT NULL PRIMARY KEY, DLNAME VARCHAR(50), DLNAMEMID VARCHAR(50), DLNAMELAST VARCHAR(50),
    DLDOB DATE, DLPPINCD VARCHAR(10), DLNTVLDFRDT DATE, DLNTVLDTODT DATE, DLQUALI INTEGER, DLTVLDFRDT DATE,
    DLTVLDTODT DATE
);
CREATE TABLE CLICENCE (
    CLNO VARCHAR(30) NOT NULL PRIMARY KEY, CLNAME VARCHAR(50), CLNAMEMID VARCHAR(50), CLNAMELAST VARCHAR(50),
    CLDOB DATE, CLPPINCD VARCHAR(10), CLVLDFRDT DATE, CLVLDTODT DATE, CLQUALI INTEGER
);
CREATE TABLE DSCHOOL (
    DSLICNO VARCHAR(30) NOT NULL PRIMARY KEY, DSNAME VARCHAR(50), DSNAMEMID VARCHAR(50), DSNAMELAST VARCHAR(50),
    DSPINCD VARCHAR(10), DSLICVALFR DATE, DSLICVALTO DATE
);
CREATE TABLE DDVEHICLE (DVDLNO VARCHAR(30) NOT NULL, DVCLCD INTEGER);
CREATE INDEX DDVEHICLE_DVDLNO ON DDVEHICLE (DVDLNO);

-- ---------------------------------------------------------------------------
-- Entry tax
-- ---------------------------------------------------------------------------

-- The entry tax slabs (58 road tax, 59 additional tax), kept outside the program.
CREATE TABLE ENTRY_TAX_SLAB (
    EFF_FROM DATE, EFF_UPTO DATE, TAX_TYPE INTEGER, DEDUCT_SEAT INTEGER, LOWER_SEAT INTEGER, UPPER_SEAT INTEGER,
    VEH_CATEGORY VARCHAR(2), VEH_CLASS VARCHAR(200), PERMIT_TYPE VARCHAR(200), LOWER_DISTANCE_DAY INTEGER,
    UPPER_DISTANCE_DAY INTEGER, SERVICE_TYPE VARCHAR(100), LOWER_WT NUMERIC(14, 2), UPPER_WT NUMERIC(14, 2),
    UNIT_VALUE NUMERIC(14, 2), RATE_VALUE NUMERIC(14, 2)
);
CREATE INDEX ENTRY_TAX_SLAB_TYPE ON ENTRY_TAX_SLAB (TAX_TYPE, VEH_CATEGORY);
-- A paid entry tax for a stay ("DATE": the day it was recorded).
CREATE TABLE ENTRY_TAX_PAYMENT (
    OWNER_NAME VARCHAR(100), REGN_NO VARCHAR(10) NOT NULL, VEH_CATEGORY VARCHAR(2), VEH_CLASS VARCHAR(50),
    PERMIT_TYPE VARCHAR(50), NO_SEATS INTEGER, WEIGHT NUMERIC(14, 2), ROUTE_LENGTH INTEGER, NO_TRIPS INTEGER,
    M_AGREEMENT VARCHAR(3), SERVICE VARCHAR(50), FROM_DATE DATE, UPTO_DATE DATE, RT_TAX NUMERIC(14, 2),
    SRT_TAX NUMERIC(14, 2), "DATE" DATE, RECP_NO NUMERIC(20)
);
CREATE INDEX ENTRY_TAX_PAYMENT_REGN_NO ON ENTRY_TAX_PAYMENT (REGN_NO, FROM_DATE);

-- ---------------------------------------------------------------------------
-- Master data administration (the simple master tables)
-- ---------------------------------------------------------------------------

-- The catalogue of the simple master tables that the master table grid
-- offers; TABLE_DESC holds no ":" (the list item is read back after it).
CREATE TABLE MASTTAB_NAMES (
    TABNAME    VARCHAR(30) NOT NULL PRIMARY KEY,
    TABLE_DESC VARCHAR(100),
    NUMOFROWS  INTEGER
);
-- Reports over the register and the approval queue: registrations by their
-- date (the dynamic query's date range) and decisions by purpose and day
-- (the date-wise report status).
CREATE INDEX OWNER_REGN_DT ON OWNER (REGN_DT);
CREATE INDEX VERIFY_DTLS_PUR_ON ON VERIFY_DTLS (PUR_CD, VERIFIED_ON);
-- Cashier account statements: the account head of each purpose, the heads a
-- consolidated statement lists, the owners of permit vehicles, and the work
-- table a statement is gathered into. The work table holds every statement
-- being built at once, each under the id of its own run, so that two
-- statements (of one cashier or of all) never touch each other's rows. A run
-- id begins with the run's start time: the rows of a run stopped before it
-- removed them are found by age. draft_cash: the payment kind of a tax line.
ALTER TABLE ACTION_HEAD ADD A_HEAD VARCHAR(20);

CREATE TABLE ACTION_HEAD_DESC (
    HEAD_CODE INTEGER NOT NULL PRIMARY KEY, HEAD_LAVEL INTEGER, HEAD_DESC VARCHAR(100),
    A_HEAD VARCHAR(20), SEARCH_CODE VARCHAR(20)
);

CREATE TABLE OWNER_PERMIT (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(17) NOT NULL, O_NAME VARCHAR(100)
);
CREATE INDEX OWNER_PERMIT_REGN_NO ON OWNER_PERMIT (REGN_NO);

CREATE TABLE PRNACCT (
    RUN_ID VARCHAR(40) NOT NULL, slno VARCHAR(7), rcptno VARCHAR(50), regnno VARCHAR(25),
    chasino VARCHAR(55), fee DECIMAL(14,2), fine DECIMAL(14,2), surcharge DECIMAL(14,2) DEFAULT 0,
    oname VARCHAR(100), pur_cd DECIMAL(5,0), transname VARCHAR(100), vhclass VARCHAR(60),
    dd_det VARCHAR(250), fullRcptNo VARCHAR(50), deal_cd VARCHAR(35), draft_cd INTEGER, draft_cash VARCHAR(1)
);
CREATE INDEX PRNACCT_RUN ON PRNACCT (RUN_ID, fullRcptNo);
-- The cancelled fitness and permit fees of a cashier's days.
CREATE INDEX FITNESS_FEE_CANCEL_RECP ON FITNESS_FEE_CANCEL (RECP_DT, DEAL_CD);
CREATE INDEX PMTFEE_CANCEL_RECP ON PMTFEE_CANCEL (RECP_DT, DL_CD);
-- A receipt's cancelled lines, by its number (the receipt status).
CREATE INDEX ACCOUNT_CANCEL_RECP_NO ON ACCOUNT_CANCEL (RECP_NO);
CREATE INDEX FITNESS_FEE_CANCEL_RECP_NO ON FITNESS_FEE_CANCEL (RECP_NO);
CREATE INDEX PMTFEE_CANCEL_RECP_NO ON PMTFEE_CANCEL (RECP_NO);
-- The earlier tax scheme's masters: one parameter row per vehicle kind and
-- period, and one slab table per kind ("PV", "PS", "PG", "GD"). Rows are
-- added and closed (EFF_UPTO), never deleted.
CREATE TABLE TAX_PARA_MAST (
    EFF_FM DATE NOT NULL, EFF_UPTO DATE, VH_CAT VARCHAR(2) NOT NULL, SEAT_CAP VARCHAR(20), STAND_CAP VARCHAR(20),
    LADEN_WT VARCHAR(20), UNLADEN_WT VARCHAR(20), VH_CLASS VARCHAR(20), PMT_TYPE VARCHAR(20), FUEL VARCHAR(20),
    SALE_AMT VARCHAR(20), HP VARCHAR(20), DEAL_CD VARCHAR(20)
);
CREATE INDEX TAX_PARA_MAST_CAT ON TAX_PARA_MAST (VH_CAT, EFF_FM);
CREATE TABLE PV_TAX_MAST (
    EFF_FM DATE NOT NULL, EFF_UPTO DATE, L_SEAT INTEGER, U_SEAT INTEGER, FLAT_STAX_RATE DOUBLE PRECISION,
    UNIT_STAX_RATE DOUBLE PRECISION, MAX_STAX_RATE DOUBLE PRECISION, L_WT DOUBLE PRECISION, U_WT DOUBLE PRECISION,
    FLAT_WTAX_RATE DOUBLE PRECISION, UNIT_WTAX_RATE DOUBLE PRECISION, MAX_WTAX_RATE DOUBLE PRECISION,
    L_HP DOUBLE PRECISION, U_HP DOUBLE PRECISION, FLAT_HPTAX_RATE DOUBLE PRECISION, UNIT_HPTAX_RATE DOUBLE PRECISION,
    MAX_HPTAX_RATE DOUBLE PRECISION, L_VCLASS INTEGER, U_VCLASS INTEGER, VCLASS_RATE DOUBLE PRECISION,
    SALE_PERCENT DOUBLE PRECISION, TAX_MODE VARCHAR(1), DEAL_CD VARCHAR(20), SEAT_ADL_TAX VARCHAR(50),
    TAX_UNIT VARCHAR(20), WT_UNIT_VALUE DOUBLE PRECISION, WT_ADL_TAX VARCHAR(50), HP_UNIT_VALUE DOUBLE PRECISION,
    HP_ADL_TAX VARCHAR(50), L_SALE_AMT DOUBLE PRECISION, U_SALE_AMT DOUBLE PRECISION,
    MAX_SALETAX_RATE DOUBLE PRECISION
);
CREATE INDEX PV_TAX_MAST_EFF_FM ON PV_TAX_MAST (EFF_FM);
CREATE TABLE PS_TAX_MAST (
    EFF_FM DATE NOT NULL, EFF_UPTO DATE, L_SEAT INTEGER, U_SEAT INTEGER, FLAT_STAX_RATE DOUBLE PRECISION,
    UNIT_STAX_RATE DOUBLE PRECISION, MAX_STAX_RATE DOUBLE PRECISION, L_WT DOUBLE PRECISION, U_WT DOUBLE PRECISION,
    FLAT_WTAX_RATE DOUBLE PRECISION, UNIT_WTAX_RATE DOUBLE PRECISION, MAX_WTAX_RATE DOUBLE PRECISION,
    L_HP DOUBLE PRECISION, U_HP DOUBLE PRECISION, FLAT_HPTAX_RATE DOUBLE PRECISION, UNIT_HPTAX_RATE DOUBLE PRECISION,
    MAX_HPTAX_RATE DOUBLE PRECISION, L_VCLASS INTEGER, U_VCLASS INTEGER, VCLASS_RATE DOUBLE PRECISION,
    PMT_TYPE INTEGER, SALE_PERCENT DOUBLE PRECISION, TAX_MODE VARCHAR(1), DEAL_CD VARCHAR(20),
    SEAT_ADL_TAX VARCHAR(50), TAX_UNIT VARCHAR(20), WT_UNIT_VALUE DOUBLE PRECISION, WT_ADL_TAX VARCHAR(50),
    HP_UNIT_VALUE DOUBLE PRECISION, HP_ADL_TAX VARCHAR(50), L_SALE_AMT DOUBLE PRECISION,
    U_SALE_AMT DOUBLE PRECISION, MAX_SALETAX_RATE DOUBLE PRECISION
);
CREATE INDEX PS_TAX_MAST_EFF_FM ON PS_TAX_MAST (EFF_FM);
CREATE TABLE PG_TAX_MAST (
    EFF_FM DATE NOT NULL, EFF_UPTO DATE, L_SEAT INTEGER, U_SEAT INTEGER, FLAT_STAX_RATE DOUBLE PRECISION,
    UNIT_STAX_RATE DOUBLE PRECISION, MAX_STAX_RATE DOUBLE PRECISION, L_WT DOUBLE PRECISION, U_WT DOUBLE PRECISION,
    FLAT_WTAX_RATE DOUBLE PRECISION, UNIT_WTAX_RATE DOUBLE PRECISION, MAX_WTAX_RATE DOUBLE PRECISION,
    L_HP DOUBLE PRECISION, U_HP DOUBLE PRECISION, FLAT_HPTAX_RATE DOUBLE PRECISION, UNIT_HPTAX_RATE DOUBLE PRECISION,
    MAX_HPTAX_RATE DOUBLE PRECISION, L_VCLASS INTEGER, U_VCLASS INTEGER, VCLASS_RATE DOUBLE PRECISION,
    PMT_TYPE INTEGER, SALE_PERCENT DOUBLE PRECISION, TAX_MODE VARCHAR(1), DEAL_CD VARCHAR(20),
    SEAT_ADL_TAX VARCHAR(50), TAX_UNIT VARCHAR(20), WT_UNIT_VALUE DOUBLE PRECISION, WT_ADL_TAX VARCHAR(50),
    HP_UNIT_VALUE DOUBLE PRECISION, HP_ADL_TAX VARCHAR(50), L_SALE_AMT DOUBLE PRECISION,
    U_SALE_AMT DOUBLE PRECISION, MAX_SALETAX_RATE DOUBLE PRECISION
);
CREATE INDEX PG_TAX_MAST_EFF_FM ON PG_TAX_MAST (EFF_FM);
CREATE TABLE GOODS_TAX_MAST (
    EFF_FM DATE NOT NULL, EFF_UPTO DATE, L_SEAT INTEGER, U_SEAT INTEGER, FLAT_STAX_RATE DOUBLE PRECISION,
    UNIT_STAX_RATE DOUBLE PRECISION, MAX_STAX_RATE DOUBLE PRECISION, L_WT DOUBLE PRECISION, U_WT DOUBLE PRECISION,
    FLAT_WTAX_RATE DOUBLE PRECISION, UNIT_WTAX_RATE DOUBLE PRECISION, MAX_WTAX_RATE DOUBLE PRECISION,
    L_HP DOUBLE PRECISION, U_HP DOUBLE PRECISION, FLAT_HPTAX_RATE DOUBLE PRECISION, UNIT_HPTAX_RATE DOUBLE PRECISION,
    MAX_HPTAX_RATE DOUBLE PRECISION, L_VCLASS INTEGER, U_VCLASS INTEGER, VCLASS_RATE DOUBLE PRECISION,
    PMT_TYPE INTEGER, SALE_PERCENT DOUBLE PRECISION, TAX_MODE VARCHAR(1), DEAL_CD VARCHAR(20),
    SEAT_ADL_TAX VARCHAR(50), TAX_UNIT VARCHAR(20), WT_UNIT_VALUE DOUBLE PRECISION, WT_ADL_TAX VARCHAR(50),
    HP_UNIT_VALUE DOUBLE PRECISION, HP_ADL_TAX VARCHAR(50), L_SALE_AMT DOUBLE PRECISION,
    U_SALE_AMT DOUBLE PRECISION, MAX_SALETAX_RATE DOUBLE PRECISION
);
CREATE INDEX GOODS_TAX_MAST_EFF_FM ON GOODS_TAX_MAST (EFF_FM);
-- Certificate reprints an administrator allowed: one row per print record
-- released (the print as it was recorded, who ordered the reprint, when and why).
CREATE TABLE ZEB_RC_REPRINT (
    REGN_NO VARCHAR(10), DEAL_CD VARCHAR(20), PRN_DATE DATE, RECP_NO VARCHAR(17), PUR_CD INTEGER,
    REPRINT_ORDER_BY VARCHAR(20), REPRINT_ORDER_DT DATE, REMARKS VARCHAR(500)
);
CREATE INDEX ZEB_RC_REPRINT_REGN_NO ON ZEB_RC_REPRINT (REGN_NO);

-- ---------------------------------------------------------------------------
-- Licence transactions named on statements
-- ---------------------------------------------------------------------------

-- The licence transaction codes (the TR_CD of the licence fee schedule) with
-- the abbreviation a statement shows for each.
CREATE TABLE TRANS (TRCD INTEGER NOT NULL PRIMARY KEY, TRABBRV VARCHAR(20));
-- Receipt status and the report catalogue: who generated a smart card's flat
-- file and when the card was activated; the catalogue of reports, the theft
-- register, and the miscellaneous (arrear tax) collection receipts.
ALTER TABLE SMART_CARD ADD DEAL_CD VARCHAR(20);
ALTER TABLE SMART_CARD ADD OP_DT DATE;
ALTER TABLE SMART_CARD ADD FLAT_FILE VARCHAR(100);
ALTER TABLE RC_IA_TO_BE ADD RCISSUEDATE DATE;
ALTER TABLE RC_IA_TO_BE ADD DRTO1NAME VARCHAR(50);
ALTER TABLE RC_IA_TO_BE ADD DRTO2NAME VARCHAR(50);
ALTER TABLE RC_IA_TO_BE ADD RCCARDCHIPNO VARCHAR(30);

CREATE TABLE REPORTS (REP_NAME VARCHAR(50), SEL_FIELDS VARCHAR(2000), NON_SEL_FIELDS VARCHAR(2000));
CREATE INDEX REPORTS_REP_NAME ON REPORTS (REP_NAME);
CREATE TABLE REPORT_MAP (FIELD_NAME VARCHAR(50), FIELD_DESC VARCHAR(100), TABLE_NAME VARCHAR(50));
CREATE TABLE THEFT_REPORT (
    REGN_NO VARCHAR(10), CHASI_NO VARCHAR(35), ENG_NO VARCHAR(35), FIR_NO VARCHAR(30), POLICE_STN VARCHAR(50),
    THEFT_DT DATE, DEAL_CD VARCHAR(20), OP_DT DATE
);
CREATE INDEX THEFT_REPORT_REGN_NO ON THEFT_REPORT (REGN_NO);
CREATE INDEX THEFT_REPORT_OP_DT ON THEFT_REPORT (OP_DT);
CREATE TABLE ZEB_ARREAR_TAX_COLLECTION (
    arrear_regn_no VARCHAR(10), arrear_dt DATE, arrear_rcpt_no VARCHAR(17), remarks VARCHAR(100),
    arrear_amount DECIMAL(12,2), head VARCHAR(30), frd DATE, tod DATE, ARREAR_USER_CD VARCHAR(20),
    cancel VARCHAR(1)
);
CREATE INDEX ZEB_ARREAR_REGN_NO ON ZEB_ARREAR_TAX_COLLECTION (arrear_regn_no);
CREATE INDEX ZEB_ARREAR_RCPT_NO ON ZEB_ARREAR_TAX_COLLECTION (arrear_rcpt_no);
