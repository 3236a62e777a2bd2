-- Which exemption's days a tax payment took off was guessed from its amount
-- exempted, which cannot tell them apart where the rates differ or changed
-- since. Every payment now records them (TAX_EXEM_PAID: for each line with an
-- amount exempted, the days of each exemption the computation read that its
-- period covers). A payment taken before this step records none, and the
-- clearance of an exemption judges it as before.
CREATE TABLE IF NOT EXISTS TAX_EXEM_PAID (
    STATE_CD    VARCHAR(2),
    RTO_CD      INTEGER,
    RECP_NO     VARCHAR(20) NOT NULL,
    PUR_CD      INTEGER NOT NULL,
    REGN_NO     VARCHAR(20) NOT NULL,
    EXEM_FR     DATE NOT NULL,
    DAYS_FR     DATE NOT NULL,
    DAYS_TO     DATE NOT NULL
);
CREATE INDEX IF NOT EXISTS TAX_EXEM_PAID_RECP ON TAX_EXEM_PAID (RECP_NO, PUR_CD);
CREATE INDEX IF NOT EXISTS TAX_EXEM_PAID_EXEM ON TAX_EXEM_PAID (REGN_NO, EXEM_FR);
