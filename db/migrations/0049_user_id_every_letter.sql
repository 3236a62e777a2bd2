-- A user id is one user whatever the case of any of its letters: "josé"
-- beside "JOSÉ" is refused as "clerk1" beside "CLERK1" is. The program's
-- UPPER now folds every letter (as the servers' does), so the key on the
-- folded id is built again with it. Twins that only the wider folding finds
-- are kept and marked as the earlier script marked the others: each still
-- logs in with its own id, and the key refuses any further id of the group.
-- A user is marked where an earlier user that keeps the key folds alike, so
-- that an office holding the key has none to mark. The key of 0050 on a
-- stored column replaces this one: an office holding it holds what this
-- script made.
-- Held where: USERS.FOLDED_ID
DROP INDEX IF EXISTS USERS_FOLDED_ID;

UPDATE USERS SET CASE_TWIN = 'Y'
WHERE CASE_TWIN IS NULL
  AND EXISTS (SELECT 1 FROM USERS EARLIER
              WHERE UPPER(EARLIER.USER_ID) = UPPER(USERS.USER_ID) AND EARLIER.CASE_TWIN IS NULL
                AND EARLIER.USER_ID < USERS.USER_ID);

CREATE UNIQUE INDEX USERS_FOLDED_ID ON USERS (UPPER(USER_ID)) WHERE CASE_TWIN IS NULL;
