-- The key on user ids is moved from the folded id computed by the program's
-- own UPPER to a stored column that the program writes. An index on a
-- function that only the program installs reads as damaged to every other
-- SQLite client (the standard shell's integrity check, a REINDEX or VACUUM
-- there rebuilds it with the built-in UPPER, which folds A to Z only), so
-- the office file could not be checked or repaired with the standard tools.
--
-- This script runs through the program (quorvel-initdb --upgrade or the
-- start-up's upgrade), whose UPPER folds every letter: the stored folded ids
-- are the ones the program writes for new users. USERS is built anew with
-- the column (NOT NULL, as a new office has it), keeping every user and the
-- twins the earlier scripts marked; a group that only now folds alike is
-- marked the same way, so the key can never stop the upgrade.
-- Held where: USERS.FOLDED_ID
DROP INDEX IF EXISTS USERS_FOLDED_ID;

CREATE TABLE USERS_FOLDED (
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
    CASE_TWIN     VARCHAR(1),
    FOLDED_ID     VARCHAR(40) NOT NULL
);

INSERT INTO USERS_FOLDED (STATE_CD, RTO_CD, USER_ID, PASSWORD, COMMENTS, DEAL_CD, OP_DT, APPROVE, CLOSE_CASH,
                          CLOSE_CASH_DT, CASE_TWIN, FOLDED_ID)
SELECT STATE_CD, RTO_CD, USER_ID, PASSWORD, COMMENTS, DEAL_CD, OP_DT, APPROVE, CLOSE_CASH, CLOSE_CASH_DT,
       CASE_TWIN, UPPER(USER_ID)
FROM USERS;

DROP TABLE USERS;

ALTER TABLE USERS_FOLDED RENAME TO USERS;

UPDATE USERS SET CASE_TWIN = 'Y'
WHERE CASE_TWIN IS NULL
  AND EXISTS (SELECT 1 FROM USERS EARLIER
              WHERE EARLIER.FOLDED_ID = USERS.FOLDED_ID AND EARLIER.CASE_TWIN IS NULL
                AND EARLIER.USER_ID < USERS.USER_ID);

CREATE UNIQUE INDEX USERS_FOLDED_ID ON USERS (FOLDED_ID) WHERE CASE_TWIN IS NULL;
