-- An instrument pays once: one key row per bank and instrument number, gone
-- with its TAX_DRAFT row when a cancellation removes the instrument. Where an
-- instrument was recorded twice before the key existed, both rows stay and
-- the first takes the key. The keys are made once, while the table is empty:
-- the writers keep them from then on.
CREATE TABLE IF NOT EXISTS TAX_DRAFT_KEY (
    BANK_CODE  VARCHAR(10) NOT NULL,
    DRAFT_NUM  VARCHAR(30) NOT NULL,
    DRAFT_CD   INTEGER NOT NULL REFERENCES TAX_DRAFT (DRAFT_CD) ON DELETE CASCADE,
    PRIMARY KEY (BANK_CODE, DRAFT_NUM)
);
CREATE INDEX IF NOT EXISTS TAX_DRAFT_KEY_CD ON TAX_DRAFT_KEY (DRAFT_CD);
INSERT INTO TAX_DRAFT_KEY (BANK_CODE, DRAFT_NUM, DRAFT_CD)
SELECT BANK_CODE, DRAFT_NUM, MIN(DRAFT_CD) FROM TAX_DRAFT
WHERE BANK_CODE IS NOT NULL AND BANK_CODE <> '' AND DRAFT_NUM IS NOT NULL AND DRAFT_NUM <> ''
  AND NOT EXISTS (SELECT 1 FROM TAX_DRAFT_KEY)
GROUP BY BANK_CODE, DRAFT_NUM;

-- A vehicle waits for an instrument once in the whole office: the buffer
-- names its vehicle, and keeps what the vehicle was assessed with so that the
-- final save can tell whether its dues changed. An entry kept twice before
-- (the same vehicle at two counters) leaves the later ones unnamed; an
-- entry is named only while no entry of its vehicle is.
ALTER TABLE RD_TAX_TMP ADD COLUMN REGN_NO VARCHAR(20);
ALTER TABLE RD_TAX_TMP ADD COLUMN ASSESS_STRING VARCHAR(2000);
UPDATE RD_TAX_TMP SET REGN_NO = TRIM(SUBSTR(TAX_STRING, 1, INSTR(TAX_STRING, '=>') - 1))
WHERE REGN_NO IS NULL AND INSTR(TAX_STRING, '=>') > 1
  AND NOT EXISTS (SELECT 1 FROM RD_TAX_TMP n
                  WHERE n.REGN_NO = TRIM(SUBSTR(RD_TAX_TMP.TAX_STRING, 1, INSTR(RD_TAX_TMP.TAX_STRING, '=>') - 1)))
  AND ROWID = (SELECT MIN(t.ROWID) FROM RD_TAX_TMP t
               WHERE t.REGN_NO IS NULL AND INSTR(t.TAX_STRING, '=>') > 1
                 AND TRIM(SUBSTR(t.TAX_STRING, 1, INSTR(t.TAX_STRING, '=>') - 1)) =
                     TRIM(SUBSTR(RD_TAX_TMP.TAX_STRING, 1, INSTR(RD_TAX_TMP.TAX_STRING, '=>') - 1)));
CREATE UNIQUE INDEX IF NOT EXISTS RD_TAX_TMP_REGN ON RD_TAX_TMP (REGN_NO);
