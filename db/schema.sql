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
    PRINT_DESC  VARCHAR(200),
    SNO         INTEGER,
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE
);

-- One-row table of running counters, raised and read back inside the writer's transaction.
CREATE TABLE TPT_SEQUENCE (
    OWNER_ID    INTEGER NOT NULL DEFAULT 0,
    FITNESS_ID  INTEGER NOT NULL DEFAULT 0,
    DRAFT_CD    INTEGER NOT NULL DEFAULT 0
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
    CLOSE_CASH_DT DATE
);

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

-- The purposes (transactions and fee heads); SUB_CODE the section a purpose
-- belongs to. No writer in the program.
CREATE TABLE TRANSACTION_MAST (
    PUR_CD     INTEGER NOT NULL PRIMARY KEY,
    A_DESC     VARCHAR(100),
    SUB_CODE   INTEGER,
    SHORT_DESC VARCHAR(50)
);
CREATE INDEX TRANSACTION_MAST_SUB_CODE ON TRANSACTION_MAST (SUB_CODE);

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

-- Tax lines of receipts (road tax); looked up by vehicle and by receipt.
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
    PRIMARY KEY (RECP_NO, PUR_CD)
);
CREATE INDEX RD_TAX_REGN ON RD_TAX (R_REG_NO, PUR_CD);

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
    REMARK    VARCHAR(200)
);
CREATE INDEX TAX_CLEAR_REGN ON TAX_CLEAR (REGN_NO, PUR_CD);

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
    PRIMARY KEY (REGN_NO, EXEM_FR)
);
