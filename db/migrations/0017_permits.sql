-- Permits: the permit records and their copies, authorisations, surrenders,
-- the fee masters, the number series and the masters whose codes a permit
-- stores; the action code of a permit action, a permit type's validity and a
-- permit category's type.

ALTER TABLE PACTION ADD COLUMN CODE VARCHAR(10);
ALTER TABLE PMT_MAST ADD COLUMN PMT_VAL INTEGER;
ALTER TABLE PMT_CATEGORY ADD COLUMN PCODE INTEGER;

-- One passenger permit of a vehicle. PMT_STATUS NULL while in force, 'SUR'
-- surrendered, 'SUS' suspended. Its copies (_HIST, _REPLACE, _BACK, _ADMIN)
-- begin with these columns in this order, since whole rows move between them.
CREATE TABLE IF NOT EXISTS PERMIT (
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
CREATE INDEX IF NOT EXISTS PERMIT_REG_NO ON PERMIT (P_REG_NO);
CREATE INDEX IF NOT EXISTS PERMIT_RECT_NO ON PERMIT (RECT_NO);

-- Earlier states of passenger permits: PERMIT's columns in PERMIT's order, then
-- who moved the row, when, and why (the reason is empty for a renewal's copy).
CREATE TABLE IF NOT EXISTS PERMIT_HIST (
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
CREATE INDEX IF NOT EXISTS PERMIT_HIST_PMT_NO ON PERMIT_HIST (PMT_NO);
CREATE INDEX IF NOT EXISTS PERMIT_HIST_REG_NO ON PERMIT_HIST (P_REG_NO);

-- A passenger permit surrendered for the replacement of its vehicle, waiting
-- for the new vehicle: PERMIT's columns in PERMIT's order.
CREATE TABLE IF NOT EXISTS PERMIT_REPLACE (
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
CREATE INDEX IF NOT EXISTS PERMIT_REPLACE_PMT_NO ON PERMIT_REPLACE (PMT_NO);
CREATE INDEX IF NOT EXISTS PERMIT_REPLACE_REG_NO ON PERMIT_REPLACE (P_REG_NO);
CREATE INDEX IF NOT EXISTS PERMIT_REPLACE_RECT_NO ON PERMIT_REPLACE (RECT_NO);

-- A passenger permit entered by the backlog operator, waiting for the check
-- list to move it into PERMIT: PERMIT's columns in PERMIT's order.
CREATE TABLE IF NOT EXISTS PERMIT_BACK (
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
CREATE INDEX IF NOT EXISTS PERMIT_BACK_REG_NO ON PERMIT_BACK (P_REG_NO);
CREATE INDEX IF NOT EXISTS PERMIT_BACK_DEAL ON PERMIT_BACK (DEAL_CODE, OP_DATE);

-- A passenger permit as it stood before an administrator corrected it:
-- PERMIT's columns in PERMIT's order, then the reason, the day and the user.
CREATE TABLE IF NOT EXISTS PERMIT_ADMIN (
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
CREATE INDEX IF NOT EXISTS PERMIT_ADMIN_REG_NO ON PERMIT_ADMIN (P_REG_NO);

-- One goods-carriage permit of a vehicle; type 112 is the national permit,
-- with its authorisations for other states in AUTH. The copies follow the
-- same rule as PERMIT's.
CREATE TABLE IF NOT EXISTS GOODS_PERMIT (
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
CREATE INDEX IF NOT EXISTS GOODS_PERMIT_REG_NO ON GOODS_PERMIT (P_REG_NO);
CREATE INDEX IF NOT EXISTS GOODS_PERMIT_RECT_NO ON GOODS_PERMIT (RECT_NO);

CREATE TABLE IF NOT EXISTS GOODS_PERMIT_HIST (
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
CREATE INDEX IF NOT EXISTS GOODS_PERMIT_HIST_PMT_NO ON GOODS_PERMIT_HIST (PMT_NO);
CREATE INDEX IF NOT EXISTS GOODS_PERMIT_HIST_REG_NO ON GOODS_PERMIT_HIST (P_REG_NO);

CREATE TABLE IF NOT EXISTS GOODS_PERMIT_REPLACE (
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
CREATE INDEX IF NOT EXISTS GOODS_PERMIT_REPLACE_PMT_NO ON GOODS_PERMIT_REPLACE (PMT_NO);
CREATE INDEX IF NOT EXISTS GOODS_PERMIT_REPLACE_REG_NO ON GOODS_PERMIT_REPLACE (P_REG_NO);

CREATE TABLE IF NOT EXISTS GOODS_PERMIT_BACK (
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
CREATE INDEX IF NOT EXISTS GOODS_PERMIT_BACK_REG_NO ON GOODS_PERMIT_BACK (P_REG_NO);
CREATE INDEX IF NOT EXISTS GOODS_PERMIT_BACK_DEAL ON GOODS_PERMIT_BACK (DEAL_CODE, OP_DATE);

CREATE TABLE IF NOT EXISTS GOODS_PERMIT_ADMIN (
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
CREATE INDEX IF NOT EXISTS GOODS_PERMIT_ADMIN_REG_NO ON GOODS_PERMIT_ADMIN (P_REG_NO);

-- Authorisations of a national goods permit for other states, one row per
-- state, each paid by a bank draft; AUTH_HIST keeps replaced and expired rows
-- (AUTH's columns in AUTH's order).
CREATE TABLE IF NOT EXISTS AUTH (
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
CREATE INDEX IF NOT EXISTS AUTH_PERM_NO ON AUTH (PERM_NO);
CREATE INDEX IF NOT EXISTS AUTH_DRAFT ON AUTH (BNK_CD, DR_NO);
CREATE INDEX IF NOT EXISTS AUTH_AUTH_TO ON AUTH (AUTH_TO);
CREATE TABLE IF NOT EXISTS AUTH_HIST (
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
CREATE INDEX IF NOT EXISTS AUTH_HIST_PERM_NO ON AUTH_HIST (PERM_NO);

-- Numbered authorisations of a permit: 'HS' the home-state authorisation of a
-- national permit, 'AI' that of a passenger permit of type 103. The current one
-- is the row with the latest AUTH_TO. P_AUTH_HIST keeps replaced rows.
CREATE TABLE IF NOT EXISTS P_AUTH (
    PMT_NO     VARCHAR(30) NOT NULL,
    AUTH_NO    VARCHAR(30),
    AUTH_FR    DATE,
    AUTH_TO    DATE,
    STATE_CODE VARCHAR(2),
    DEAL_CD    VARCHAR(20),
    OP_DATE    DATE,
    ISS_DT     DATE
);
CREATE INDEX IF NOT EXISTS P_AUTH_PMT_NO ON P_AUTH (PMT_NO);
CREATE TABLE IF NOT EXISTS P_AUTH_HIST (
    PMT_NO     VARCHAR(30) NOT NULL,
    AUTH_NO    VARCHAR(30),
    AUTH_FR    DATE,
    AUTH_TO    DATE,
    STATE_CODE VARCHAR(2),
    DEAL_CD    VARCHAR(20),
    OP_DATE    DATE,
    ISS_DT     DATE
);
CREATE INDEX IF NOT EXISTS P_AUTH_HIST_PMT_NO ON P_AUTH_HIST (PMT_NO);

-- Surrenders of permits and their restoration; a surrender is open while
-- RESTOR_DT is NULL. PURPOS_CD is a code of PMTSUR_PURPOS as entered.
CREATE TABLE IF NOT EXISTS PMT_SURND_DETAIL (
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
CREATE INDEX IF NOT EXISTS PMT_SURND_DETAIL_PMT_NO ON PMT_SURND_DETAIL (PMT_NO, RESTOR_DT);
CREATE INDEX IF NOT EXISTS PMT_SURND_DETAIL_VEH_NO ON PMT_SURND_DETAIL (VEH_NO, PURPOS_CD);
-- Surrender purposes: A, F cancel the permit; B, D surrender it; C sets it
-- aside for a replacement vehicle; E suspends it.
CREATE TABLE IF NOT EXISTS PMTSUR_PURPOS (CODE VARCHAR(1) NOT NULL PRIMARY KEY, PDESC VARCHAR(60));

-- The application fee of a permit paid before the vehicle exists (VEH_NO 'A/F' in PMTFEE).
CREATE TABLE IF NOT EXISTS PMTFEE_ADV (
    RECP_NO   VARCHAR(17) NOT NULL PRIMARY KEY,
    APPL_NAME VARCHAR(100),
    VH_CLASS  INTEGER
);

-- Cancelled goods permit-fee lines: GOODS_PMTFEE's columns in order, then reason and day.
CREATE TABLE IF NOT EXISTS GOODS_PMTFEE_CANCEL (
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
CREATE INDEX IF NOT EXISTS GOODS_PMTFEE_CANCEL_DAY ON GOODS_PMTFEE_CANCEL (CAN_DT);
CREATE INDEX IF NOT EXISTS GOODS_PMTFEE_RECP ON GOODS_PMTFEE (RECP_NO);

-- The permit fee schedule: the fee of a permit type (and category) for a range
-- of vehicle classes and one fee purpose (ACCNT_HEAD: 901 new permit, 912
-- authorisation, ...). The renewal and new-permit readers name the same
-- schedule LVH, UVH, FEEAMT with the validity in VALID_MONTHS; a row fills
-- both names with the same values.
CREATE TABLE IF NOT EXISTS PMTFEE_MAST (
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
CREATE INDEX IF NOT EXISTS PMTFEE_MAST_HEAD ON PMTFEE_MAST (ACCNT_HEAD, PCODE);
-- Goods permit fees by laden weight and vehicle age (years).
CREATE TABLE IF NOT EXISTS GOODS_PMTFEE_MAST (
    PCODE        INTEGER NOT NULL,
    LWT          NUMERIC(12,2),
    UWT          NUMERIC(12,2),
    LAGE         INTEGER,
    UAGE         INTEGER,
    FEEAMT       DECIMAL(14,2),
    VALID_MONTHS INTEGER
);
CREATE INDEX IF NOT EXISTS GOODS_PMTFEE_MAST_PCODE ON GOODS_PMTFEE_MAST (PCODE);
-- Flat permit fees other than the permit fee itself (601 replacement, 602,
-- 605, 606 transfer, 607 duplicate, ...).
CREATE TABLE IF NOT EXISTS PERMIT_OTHER_FEE (PCODE INTEGER NOT NULL PRIMARY KEY, PDESC VARCHAR(100), PAMT DECIMAL(14,2));
-- Weekly fees of a temporary goods permit by laden-weight band (lower bound
-- included, upper excluded).
CREATE TABLE IF NOT EXISTS TMP_GOOD_FEE_MAST (
    L_LDWT     NUMERIC(12,2),
    U_LDWT     NUMERIC(12,2),
    FIRST_WEEK DECIMAL(14,2),
    NEXT_WEEKS DECIMAL(14,2)
);
-- The fee of a temporary permit by permit type and mode.
CREATE TABLE IF NOT EXISTS TEMP_PMTFEE_MAST (PMT_TYPE INTEGER NOT NULL, MODE VARCHAR(10), FEE DECIMAL(14,2));
CREATE INDEX IF NOT EXISTS TEMP_PMTFEE_MAST_TYPE ON TEMP_PMTFEE_MAST (PMT_TYPE);

-- Permit number series: one per permit type, or per type and category (PCAT
-- NULL: the type's series without category). PNO is the last number given; a
-- permit number is PREFIX, PNO and SUFFIX joined.
CREATE TABLE IF NOT EXISTS PMTNO_MAST (
    TYPE   INTEGER NOT NULL,
    PCAT   INTEGER,
    PNO    INTEGER NOT NULL DEFAULT 0,
    PREFIX VARCHAR(20),
    SUFFIX VARCHAR(20)
);
CREATE UNIQUE INDEX IF NOT EXISTS PMTNO_MAST_SERIES ON PMTNO_MAST (TYPE, PCAT);
-- Running numbers of permit transactions, one per purpose: "PNO/PREFIX" and the year.
CREATE TABLE IF NOT EXISTS PMTNO_TRANS_MAST (PUR INTEGER NOT NULL PRIMARY KEY, PNO INTEGER NOT NULL DEFAULT 0, PREFIX VARCHAR(20));

-- Sub-types of a permit type (1 route, 2 domain for contract carriages).
CREATE TABLE IF NOT EXISTS PMT_SUBTYPE (
    PCODE    INTEGER NOT NULL,
    SUBTYPE  INTEGER NOT NULL,
    SUB_DESC VARCHAR(60),
    PRIMARY KEY (PCODE, SUBTYPE)
);
-- Start points of passenger permits (PERMIT.START_POINT).
CREATE TABLE IF NOT EXISTS START_POINT_MAST (CODE INTEGER NOT NULL PRIMARY KEY, DESCP VARCHAR(60));
-- Routes of a permit category and type within an office (ARTO the
-- additional office's code, NULL for the office itself).
CREATE TABLE IF NOT EXISTS ROUTE_MAST (
    PCAT         INTEGER,
    PMT_TYPE     INTEGER,
    ROUT_CATG    VARCHAR(10),
    FLOC         VARCHAR(60),
    TLOC         VARCHAR(60),
    ROUTE_LENGTH INTEGER,
    CODE         INTEGER NOT NULL,
    ARTO         VARCHAR(10)
);
CREATE UNIQUE INDEX IF NOT EXISTS ROUTE_MAST_CODE ON ROUTE_MAST (CODE, ARTO);
CREATE INDEX IF NOT EXISTS ROUTE_MAST_PCAT ON ROUTE_MAST (PCAT, CODE);
-- The additional offices under the office (PERMIT.ARTO).
CREATE TABLE IF NOT EXISTS ARTO (CODE VARCHAR(10) NOT NULL PRIMARY KEY, ARTO VARCHAR(100));
-- The print log of permits.
CREATE TABLE IF NOT EXISTS PMT_PRINT (
    REGN_NO  VARCHAR(17),
    DEAL_CD  VARCHAR(20),
    PRN_DATE DATE,
    RECP_NO  VARCHAR(17),
    PCODE    INTEGER,
    PMT_NO   VARCHAR(30),
    PUR_CD   INTEGER
);
CREATE INDEX IF NOT EXISTS PMT_PRINT_REGN_NO ON PMT_PRINT (REGN_NO, PCODE);
CREATE INDEX IF NOT EXISTS PACTION_CODE ON PACTION (CODE);
