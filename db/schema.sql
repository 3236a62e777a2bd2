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
