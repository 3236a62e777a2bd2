-- Cashier account statements.
-- Cashier account statements: the account head of each purpose, the heads a
-- consolidated statement lists, the owners of permit vehicles, and the work
-- table a statement is gathered into. The work table holds every statement
-- being built at once, each under the id of its own run, so that two
-- statements (of one cashier or of all) never touch each other's rows.
ALTER TABLE ACTION_HEAD ADD A_HEAD VARCHAR(20);

CREATE TABLE IF NOT EXISTS ACTION_HEAD_DESC (
    HEAD_CODE INTEGER NOT NULL PRIMARY KEY, HEAD_LAVEL INTEGER, HEAD_DESC VARCHAR(100),
    A_HEAD VARCHAR(20), SEARCH_CODE VARCHAR(20)
);

CREATE TABLE IF NOT EXISTS OWNER_PERMIT (
    STATE_CD VARCHAR(2), RTO_CD INTEGER, REGN_NO VARCHAR(17) NOT NULL, O_NAME VARCHAR(100)
);
CREATE INDEX IF NOT EXISTS OWNER_PERMIT_REGN_NO ON OWNER_PERMIT (REGN_NO);

CREATE TABLE IF NOT EXISTS PRNACCT (
    RUN_ID VARCHAR(40) NOT NULL, slno VARCHAR(7), rcptno VARCHAR(50), regnno VARCHAR(25),
    chasino VARCHAR(55), fee DECIMAL(14,2), fine DECIMAL(14,2), surcharge DECIMAL(14,2) DEFAULT 0,
    oname VARCHAR(100), pur_cd DECIMAL(5,0), transname VARCHAR(100), vhclass VARCHAR(60),
    dd_det VARCHAR(250), fullRcptNo VARCHAR(50), deal_cd VARCHAR(35), draft_cd INTEGER
);
CREATE INDEX IF NOT EXISTS PRNACCT_RUN ON PRNACCT (RUN_ID, fullRcptNo);
-- The cancelled fitness and permit fees of a cashier's days.
CREATE INDEX IF NOT EXISTS FITNESS_FEE_CANCEL_RECP ON FITNESS_FEE_CANCEL (RECP_DT, DEAL_CD);
CREATE INDEX IF NOT EXISTS PMTFEE_CANCEL_RECP ON PMTFEE_CANCEL (RECP_DT, DL_CD);
