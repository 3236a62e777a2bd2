-- Permits, part two: temporary permits, the transactions on permits and
-- their records, the progress of a permit transaction, duplicate permits,
-- route stages, and a state's authorisation amount.

ALTER TABLE STATE_CD ADD COLUMN AMOUNT DECIMAL(14,2);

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
