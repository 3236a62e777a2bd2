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
