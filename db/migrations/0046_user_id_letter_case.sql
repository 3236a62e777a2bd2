-- A user id is one user whatever its letter case: "CLERK1" beside "clerk1"
-- is refused by a unique key on the folded id.
--
-- An office may already hold such twins, let in before. They are kept as
-- they are: each still logs in with its own id and keeps its permissions,
-- and the rows that name it (receipts, approvals, logs) keep meaning it.
-- All but the first of each group (in USER_ID order) are marked CASE_TWIN
-- 'Y' and left out of the key, so that the key covers one user of every
-- group and refuses any further id of that group, whatever its case. The
-- upgrade therefore never stops on such an office.
-- Held where: USERS.CASE_TWIN
ALTER TABLE USERS ADD COLUMN CASE_TWIN VARCHAR(1);

UPDATE USERS SET CASE_TWIN = 'Y'
WHERE EXISTS (SELECT 1 FROM USERS EARLIER
              WHERE UPPER(EARLIER.USER_ID) = UPPER(USERS.USER_ID) AND EARLIER.USER_ID < USERS.USER_ID);

CREATE UNIQUE INDEX IF NOT EXISTS USERS_FOLDED_ID ON USERS (UPPER(USER_ID)) WHERE CASE_TWIN IS NULL;
