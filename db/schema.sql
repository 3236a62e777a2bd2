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
-- Vehicle register
-- ---------------------------------------------------------------------------

-- The vehicle register: one row per vehicle. A row whose REGN_NO equals its
-- RCPT_NO is an inspected, not yet registered non-transport vehicle. Copies of
-- a row (OWNER_NOC, OWNER_ADMIN, VERIFY_OWNER, VEH_ALTER_HIST) rely on this
-- column order.
CREATE TABLE OWNER (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    REGN_NO      VARCHAR(10) NOT NULL PRIMARY KEY,
    REGN_DT      DATE,
    O_NAME       VARCHAR(50),
    F_NAME       VARCHAR(50),
    ADD1         VARCHAR(50),
    ADD2         VARCHAR(50),
    CITY         VARCHAR(30),
    PINCODE      VARCHAR(10),
    PADD1        VARCHAR(50),
    PADD2        VARCHAR(50),
    PCITY        VARCHAR(30),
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
    UNLD_WT      DECIMAL(12,2),
    LD_WT        DECIMAL(12,2),
    FUEL         INTEGER,
    CHASI_NO     VARCHAR(35),
    ENG_NO       VARCHAR(35),
    BODY_TP      VARCHAR(3),
    COLOR        VARCHAR(15),
    MANU_MON     INTEGER,
    MANU_YR      INTEGER,
    FIT_DT       DATE,
    DEALER_CD    INTEGER,
    HYPO_CD      VARCHAR(1),
    TAX_OPT      VARCHAR(1),
    ATAX_OPT     VARCHAR(1),
    PVT_COM      VARCHAR(2),
    PAN_NO       VARCHAR(20),
    SALE_AMT     DECIMAL(14,2),
    LASER_CODE   VARCHAR(20),
    DEAL_CD      VARCHAR(20),
    OP_DT        DATE,
    ARTO         INTEGER,
    PURCHASE_DT  DATE,
    WHEELBASE    VARCHAR(10),
    CUBIC_CAP    VARCHAR(10),
    RCPT_NO      VARCHAR(17),
    FLOOR_AREA   DECIMAL(10,2),
    HEIGHT       INTEGER,
    LENGTH       INTEGER,
    WIDTH        INTEGER,
    AC_FITTED    VARCHAR(1),
    AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1),
    VCH_CATG     VARCHAR(10),
    GARAGE_ADD   VARCHAR(100),
    NORMS        INTEGER,
    REPORT_RTO   VARCHAR(50),
    ARTOOTH      VARCHAR(50)
);
CREATE INDEX OWNER_CHASI_NO ON OWNER (CHASI_NO);
CREATE INDEX OWNER_RCPT_NO ON OWNER (RCPT_NO);

-- The vehicle classes; CLASS_TYPE 1 is a transport vehicle.
CREATE TABLE VHCLASS_CD (
    CLASS_CD      INTEGER NOT NULL PRIMARY KEY,
    CL_DESC       VARCHAR(60),
    CL_SMALL_DESC VARCHAR(20),
    CLASS_TYPE    INTEGER
);

-- ---------------------------------------------------------------------------
-- Receipt books and fee records
-- ---------------------------------------------------------------------------

-- One fee line of an own-office receipt; FLAG is NULL until the fee is used.
CREATE TABLE ACCOUNT (
    STATE_CD  VARCHAR(2),
    RTO_CD    INTEGER,
    A_REG_NO  VARCHAR(17),
    ZNCD      INTEGER,
    FEES      DECIMAL(12,2),
    FINE      DECIMAL(12,2),
    RECP_NO   VARCHAR(17) NOT NULL,
    RECP_DT   DATE,
    PUR_CD    INTEGER NOT NULL,
    DEAL_CD   VARCHAR(20),
    FLAG      INTEGER,
    PRIMARY KEY (RECP_NO, PUR_CD)
);
CREATE INDEX ACCOUNT_A_REG_NO ON ACCOUNT (A_REG_NO);

-- A fee or tax paid at another office (PUR_CD 0: a fitness fee), found by the
-- other office's receipt number.
CREATE TABLE OTH_OFF_PAYMENT (
    STATE_CD       VARCHAR(2),
    RTO_CD         INTEGER,
    VEH_NO         VARCHAR(17),
    RECP_NO        VARCHAR(17),
    OFF_NAME       VARCHAR(50),
    OFF_RCPT_NO    VARCHAR(17),
    OFF_RCPT_DT    DATE,
    OFF_RCPT_AMT   DECIMAL(12,2),
    OFF_RCPT_FINE  DECIMAL(12,2),
    PUR_CD         INTEGER,
    DEAL_CD        VARCHAR(20),
    OP_DT          DATE,
    FLAG           INTEGER
);
CREATE INDEX OTH_OFF_PAYMENT_RCPT ON OTH_OFF_PAYMENT (OFF_RCPT_NO);
CREATE INDEX OTH_OFF_PAYMENT_VEH ON OTH_OFF_PAYMENT (VEH_NO);

-- A fitness fee line (purpose 11); FLAG is NULL until an inspection uses it.
CREATE TABLE FITNESS_FEE (
    STATE_CD        VARCHAR(2),
    RTO_CD          INTEGER,
    F_REG_NO        VARCHAR(17),
    CHASI_NO        VARCHAR(35),
    VH_CLASS        INTEGER,
    FEES            DECIMAL(12,2),
    FINE            DECIMAL(12,2),
    RECP_NO         VARCHAR(17) NOT NULL PRIMARY KEY,
    RECP_DT         DATE,
    DEAL_CD         VARCHAR(20),
    FLAG            INTEGER,
    FEE_VALID_UPTO  DATE,
    ENG_NO          VARCHAR(35),
    APPL_NAME       VARCHAR(50),
    CATG            VARCHAR(10)
);
CREATE INDEX FITNESS_FEE_F_REG_NO ON FITNESS_FEE (F_REG_NO);

-- Cancelled fitness fee lines: the FITNESS_FEE columns, then the reason and the date.
CREATE TABLE FITNESS_FEE_CANCEL (
    STATE_CD        VARCHAR(2),
    RTO_CD          INTEGER,
    F_REG_NO        VARCHAR(17),
    CHASI_NO        VARCHAR(35),
    VH_CLASS        INTEGER,
    FEES            DECIMAL(12,2),
    FINE            DECIMAL(12,2),
    RECP_NO         VARCHAR(17),
    RECP_DT         DATE,
    DEAL_CD         VARCHAR(20),
    FLAG            INTEGER,
    FEE_VALID_UPTO  DATE,
    ENG_NO          VARCHAR(35),
    APPL_NAME       VARCHAR(50),
    CATG            VARCHAR(10),
    REASON          VARCHAR(100),
    CAN_DT          DATE
);
CREATE INDEX FITNESS_FEE_CANCEL_CAN_DT ON FITNESS_FEE_CANCEL (CAN_DT);

-- ---------------------------------------------------------------------------
-- Road tax engine
-- ---------------------------------------------------------------------------

-- A period for which the road tax of a vehicle is cleared.
CREATE TABLE TAX_CLEAR (
    STATE_CD  VARCHAR(2),
    RTO_CD    INTEGER,
    REGN_NO   VARCHAR(10),
    CLEAR_FR  DATE,
    CLEAR_TO  DATE,
    TCR_NO    VARCHAR(17),
    ISS_DT    DATE,
    TAX_OPT   VARCHAR(1),
    OP_DT     DATE,
    DEAL_CD   VARCHAR(20),
    PUR_CD    INTEGER,
    USED      VARCHAR(1),
    ISS_AUTH  VARCHAR(50),
    REMARK    VARCHAR(100)
);
CREATE INDEX TAX_CLEAR_REGN_NO ON TAX_CLEAR (REGN_NO);

-- Earlier clearance rows, copied whole from TAX_CLEAR before they are deleted.
CREATE TABLE TAX_CLEAR_HIST (
    STATE_CD  VARCHAR(2),
    RTO_CD    INTEGER,
    REGN_NO   VARCHAR(10),
    CLEAR_FR  DATE,
    CLEAR_TO  DATE,
    TCR_NO    VARCHAR(17),
    ISS_DT    DATE,
    TAX_OPT   VARCHAR(1),
    OP_DT     DATE,
    DEAL_CD   VARCHAR(20),
    PUR_CD    INTEGER,
    USED      VARCHAR(1),
    ISS_AUTH  VARCHAR(50),
    REMARK    VARCHAR(100)
);
CREATE INDEX TAX_CLEAR_HIST_REGN_NO ON TAX_CLEAR_HIST (REGN_NO);

-- ---------------------------------------------------------------------------
-- Users and roles
-- ---------------------------------------------------------------------------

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

-- The purposes (transactions and fee heads); SUB_CODE the section a purpose
-- belongs to. No writer in the program.
CREATE TABLE TRANSACTION_MAST (
    PUR_CD     INTEGER NOT NULL PRIMARY KEY,
    A_DESC     VARCHAR(100),
    SUB_CODE   INTEGER,
    SHORT_DESC VARCHAR(50)
);
CREATE INDEX TRANSACTION_MAST_SUB_CODE ON TRANSACTION_MAST (SUB_CODE);

-- ---------------------------------------------------------------------------
-- Approval queue
-- ---------------------------------------------------------------------------

-- One row per transaction waiting for or past its decision: VERIFIED_FLAG NULL
-- waiting, 'N' disapproved, 'Y' approved, 'R' disposed of or rejected. No
-- unique key: a transaction may carry identical rows. Whole rows are inserted
-- by the disposal of a receipt, so the column order is fixed.
CREATE TABLE VERIFY_DTLS (
    STATE_CD       VARCHAR(2),
    RTO_CD         INTEGER,
    RCPT_NO        VARCHAR(17),
    REGN_NO        VARCHAR(17),
    PUR_CD         INTEGER,
    VERIFIED_FLAG  VARCHAR(1),
    REASON_VERIFY  VARCHAR(100),
    VERIFIED_BY    VARCHAR(20),
    VERIFIED_ON    DATE
);
CREATE INDEX VERIFY_DTLS_RCPT ON VERIFY_DTLS (RCPT_NO, PUR_CD);
CREATE INDEX VERIFY_DTLS_REGN ON VERIFY_DTLS (REGN_NO);

-- The entered values of a transaction awaiting approval, "#@#"-joined in DESP.
CREATE TABLE TEMP_APROVE (
    STATE_CD  VARCHAR(2),
    RTO_CD    INTEGER,
    RECP_NO   VARCHAR(17) NOT NULL,
    PUR_CD    INTEGER NOT NULL,
    DESP      VARCHAR(4000),
    DEAL_CD   VARCHAR(20),
    OP_DT     DATE,
    PRIMARY KEY (RECP_NO, PUR_CD)
);

-- ---------------------------------------------------------------------------
-- Fitness records
-- ---------------------------------------------------------------------------

-- The inspection record of a transport vehicle. FITNESS_INFO (approved, current),
-- TEMP_APROVE_FITNESS (pending approval), FITNESS_PAST (superseded) and the first
-- 64 columns of VERIFY_FITNESS_INFO share this column order: rows move between
-- them by whole-row copies. Check items hold '1' passed or '0' failed.
CREATE TABLE FITNESS_INFO (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    F_REG_NO     VARCHAR(17),
    F_CHASI_NO   VARCHAR(35),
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
    ENG_NO       VARCHAR(35),
    BODY_TP      VARCHAR(3),
    COLOUR       VARCHAR(15),
    MANU_MON     INTEGER,
    MANU_YR      INTEGER,
    WHEELBASE    VARCHAR(10),
    CUBIC_CAP    VARCHAR(10),
    FLOOR_AREA   DECIMAL(10,2),
    HEIGHT       INTEGER,
    LENGTH       INTEGER,
    WIDTH        INTEGER,
    FOHANG       VARCHAR(10),
    ROHANG       VARCHAR(10),
    AC_FITTED    VARCHAR(1),
    AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1),
    DEAL_CD      VARCHAR(20),
    OP_DT        DATE,
    NORMS        INTEGER
);
CREATE INDEX FITNESS_INFO_REG ON FITNESS_INFO (F_REG_NO);
CREATE INDEX FITNESS_INFO_CHASI ON FITNESS_INFO (F_CHASI_NO);
CREATE INDEX FITNESS_INFO_RCPT ON FITNESS_INFO (FEE_RCPT_NO);

CREATE TABLE TEMP_APROVE_FITNESS (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    F_REG_NO     VARCHAR(17),
    F_CHASI_NO   VARCHAR(35),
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
    ENG_NO       VARCHAR(35),
    BODY_TP      VARCHAR(3),
    COLOUR       VARCHAR(15),
    MANU_MON     INTEGER,
    MANU_YR      INTEGER,
    WHEELBASE    VARCHAR(10),
    CUBIC_CAP    VARCHAR(10),
    FLOOR_AREA   DECIMAL(10,2),
    HEIGHT       INTEGER,
    LENGTH       INTEGER,
    WIDTH        INTEGER,
    FOHANG       VARCHAR(10),
    ROHANG       VARCHAR(10),
    AC_FITTED    VARCHAR(1),
    AUDIO_FITTED VARCHAR(1),
    VIDEO_FITTED VARCHAR(1),
    DEAL_CD      VARCHAR(20),
    OP_DT        DATE,
    NORMS        INTEGER
);
CREATE INDEX TEMP_APROVE_FITNESS_REG ON TEMP_APROVE_FITNESS (F_REG_NO);
CREATE INDEX TEMP_APROVE_FITNESS_CHASI ON TEMP_APROVE_FITNESS (F_CHASI_NO);

CREATE TABLE FITNESS_PAST (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    F_REG_NO     VARCHAR(17),
    F_CHASI_NO   VARCHAR(35),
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
    ENG_NO       VARCHAR(35),
    BODY_TP      VARCHAR(3),
    COLOUR       VARCHAR(15),
    MANU_MON     INTEGER,
    MANU_YR      INTEGER,
    WHEELBASE    VARCHAR(10),
    CUBIC_CAP    VARCHAR(10),
    FLOOR_AREA   DECIMAL(10,2),
    HEIGHT       INTEGER,
    LENGTH       INTEGER,
    WIDTH        INTEGER,
    FOHANG       VARCHAR(10),
    ROHANG       VARCHAR(10),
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
    F_CHASI_NO    VARCHAR(35),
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
    ENG_NO        VARCHAR(35),
    BODY_TP       VARCHAR(3),
    COLOUR        VARCHAR(15),
    MANU_MON      INTEGER,
    MANU_YR       INTEGER,
    WHEELBASE     VARCHAR(10),
    CUBIC_CAP     VARCHAR(10),
    FLOOR_AREA    DECIMAL(10,2),
    HEIGHT        INTEGER,
    LENGTH        INTEGER,
    WIDTH         INTEGER,
    FOHANG        VARCHAR(10),
    ROHANG        VARCHAR(10),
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

-- Axle tyres and registered axle weights of a vehicle: live, pending and history twins.
CREATE TABLE AXLE (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    REGN_NO      VARCHAR(17),
    ATYRE_FAXLE  VARCHAR(15),
    ATYRE_RAXLE  VARCHAR(15),
    ATYRE_OAXLE  VARCHAR(15),
    ATYRE_TAXLE  VARCHAR(15),
    WEIGHT_FAXLE DECIMAL(10,2),
    WEIGHT_RAXLE DECIMAL(10,2),
    WEIGHT_OAXLE DECIMAL(10,2),
    WEIGHT_TAXLE DECIMAL(10,2)
);
CREATE INDEX AXLE_REGN_NO ON AXLE (REGN_NO);

CREATE TABLE TEMP_APROVE_AXLE (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    REGN_NO      VARCHAR(17),
    ATYRE_FAXLE  VARCHAR(15),
    ATYRE_RAXLE  VARCHAR(15),
    ATYRE_OAXLE  VARCHAR(15),
    ATYRE_TAXLE  VARCHAR(15),
    WEIGHT_FAXLE DECIMAL(10,2),
    WEIGHT_RAXLE DECIMAL(10,2),
    WEIGHT_OAXLE DECIMAL(10,2),
    WEIGHT_TAXLE DECIMAL(10,2)
);
CREATE INDEX TEMP_APROVE_AXLE_REGN_NO ON TEMP_APROVE_AXLE (REGN_NO);

CREATE TABLE AXLE_HIST (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    REGN_NO      VARCHAR(17),
    ATYRE_FAXLE  VARCHAR(15),
    ATYRE_RAXLE  VARCHAR(15),
    ATYRE_OAXLE  VARCHAR(15),
    ATYRE_TAXLE  VARCHAR(15),
    WEIGHT_FAXLE DECIMAL(10,2),
    WEIGHT_RAXLE DECIMAL(10,2),
    WEIGHT_OAXLE DECIMAL(10,2),
    WEIGHT_TAXLE DECIMAL(10,2)
);
CREATE INDEX AXLE_HIST_REGN_NO ON AXLE_HIST (REGN_NO);

-- Trailers attached under the towing vehicle's number: live and pending twins.
CREATE TABLE TRAILER (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    REGN_NO      VARCHAR(17),
    UL_WT        VARCHAR(10),
    LD_WT        VARCHAR(10),
    BD_TYPE      VARCHAR(3),
    CHASI_NO     VARCHAR(35),
    ATYRE_FAXLE  VARCHAR(15),
    ATYRE_RAXLE  VARCHAR(15),
    ATYRE_OAXLE  VARCHAR(15),
    ATYRE_TAXLE  VARCHAR(15),
    WEIGHT_FAXLE DECIMAL(10,2),
    WEIGHT_RAXLE DECIMAL(10,2),
    WEIGHT_OAXLE DECIMAL(10,2),
    WEIGHT_TAXLE DECIMAL(10,2)
);
CREATE INDEX TRAILER_REGN_NO ON TRAILER (REGN_NO);

CREATE TABLE TEMP_APROVE_TRAILER (
    STATE_CD     VARCHAR(2),
    RTO_CD       INTEGER,
    REGN_NO      VARCHAR(17),
    UL_WT        VARCHAR(10),
    LD_WT        VARCHAR(10),
    BD_TYPE      VARCHAR(3),
    CHASI_NO     VARCHAR(35),
    ATYRE_FAXLE  VARCHAR(15),
    ATYRE_RAXLE  VARCHAR(15),
    ATYRE_OAXLE  VARCHAR(15),
    ATYRE_TAXLE  VARCHAR(15),
    WEIGHT_FAXLE DECIMAL(10,2),
    WEIGHT_RAXLE DECIMAL(10,2),
    WEIGHT_OAXLE DECIMAL(10,2),
    WEIGHT_TAXLE DECIMAL(10,2)
);
CREATE INDEX TEMP_APROVE_TRAILER_REGN_NO ON TEMP_APROVE_TRAILER (REGN_NO);

-- The gas retro-fitting kit of a vehicle: live, pending and history twins.
CREATE TABLE RETROFITTING_DTL (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REGN_NO     VARCHAR(17),
    KIT_SRNO    VARCHAR(30),
    KIT_TYPE    VARCHAR(30),
    KIT_MANUF   VARCHAR(50),
    WORKSHOP    VARCHAR(50),
    CYL_SRNO    VARCHAR(30),
    INSTALL_DT  DATE,
    APPROVAL_NO VARCHAR(30),
    APPROVAL_DT DATE,
    LIC_NO      VARCHAR(30),
    PUCC_NORMS  VARCHAR(30),
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE
);
CREATE INDEX RETROFITTING_DTL_REGN_NO ON RETROFITTING_DTL (REGN_NO);

CREATE TABLE TEMP_APROVE_RETROFITTING_DTL (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REGN_NO     VARCHAR(17),
    KIT_SRNO    VARCHAR(30),
    KIT_TYPE    VARCHAR(30),
    KIT_MANUF   VARCHAR(50),
    WORKSHOP    VARCHAR(50),
    CYL_SRNO    VARCHAR(30),
    INSTALL_DT  DATE,
    APPROVAL_NO VARCHAR(30),
    APPROVAL_DT DATE,
    LIC_NO      VARCHAR(30),
    PUCC_NORMS  VARCHAR(30),
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE
);
CREATE INDEX TEMP_APROVE_RETROFITTING_DTL_REGN_NO ON TEMP_APROVE_RETROFITTING_DTL (REGN_NO);

CREATE TABLE RETROFITTING_DTL_HIST (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    REGN_NO     VARCHAR(17),
    KIT_SRNO    VARCHAR(30),
    KIT_TYPE    VARCHAR(30),
    KIT_MANUF   VARCHAR(50),
    WORKSHOP    VARCHAR(50),
    CYL_SRNO    VARCHAR(30),
    INSTALL_DT  DATE,
    APPROVAL_NO VARCHAR(30),
    APPROVAL_DT DATE,
    LIC_NO      VARCHAR(30),
    PUCC_NORMS  VARCHAR(30),
    DEAL_CD     VARCHAR(20),
    OP_DT       DATE
);
CREATE INDEX RETROFITTING_DTL_HIST_REGN_NO ON RETROFITTING_DTL_HIST (REGN_NO);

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
CREATE INDEX PVT_MVI_CHK_REGN_NO ON PVT_MVI_CHK (REGN_NO);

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
    OP_DT        DATE
);
CREATE INDEX VEH_ALTER_HIST_REGN_NO ON VEH_ALTER_HIST (REGN_NO, RCPT_NO);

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

-- The fitness (inspecting) officers; ACTIVE 'Y' or 'N'. Rewritten whole on save.
CREATE TABLE FIT_OFFICER (
    STATE_CD VARCHAR(2),
    RTO_CD   INTEGER,
    CODE     INTEGER NOT NULL PRIMARY KEY,
    ODESC    VARCHAR(50),
    ACTIVE   VARCHAR(1)
);

-- The fitness categories of a vehicle class.
CREATE TABLE VEHMAP_TAB (
    VH_CLASS INTEGER,
    VH_CATG  VARCHAR(10)
);
CREATE INDEX VEHMAP_TAB_CLASS ON VEHMAP_TAB (VH_CLASS);

-- The fitness test fee and the certificate fee of a fitness category.
CREATE TABLE FITFEE_MAST (
    CATG            VARCHAR(10) NOT NULL PRIMARY KEY,
    FEE             INTEGER,
    CERTIFICATE_FEE INTEGER
);
