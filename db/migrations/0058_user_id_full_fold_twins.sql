-- Numbered 0056 until migration numbers were made unique. Running it again
-- changes nothing.
--
-- Twins that the new key finds are kept, as the earlier scripts kept theirs:
-- each stays a user of its own and keeps its permissions, and the rows that
-- name it keep meaning it. The upgrade then tells, user by user, the id each
-- logs in by, or what the administrator must do for one that cannot log in
-- (the login takes no blank, so " CASHIER" cannot be typed). Every twin marked before stays marked. Of a
-- group whose users now share a key, all but one are marked CASE_TWIN 'Y'
-- and left out of the unique key: the one kept is the first in USER_ID
-- order, an id without blanks at its ends coming before one with them (so a
-- look-alike " CASHIER" never takes the key from "CASHIER"). The key then
-- refuses any further id of the group, and the upgrade never stops on such
-- an office.
UPDATE USERS SET CASE_TWIN = 'Y'
WHERE CASE_TWIN IS NULL
  AND EXISTS (SELECT 1 FROM USERS EARLIER
              WHERE EARLIER.FOLDED_ID = USERS.FOLDED_ID AND EARLIER.CASE_TWIN IS NULL
                AND EARLIER.USER_ID <> USERS.USER_ID
                AND ((EARLIER.USER_ID = TRIM(EARLIER.USER_ID)) > (USERS.USER_ID = TRIM(USERS.USER_ID))
                     OR ((EARLIER.USER_ID = TRIM(EARLIER.USER_ID)) = (USERS.USER_ID = TRIM(USERS.USER_ID))
                         AND EARLIER.USER_ID < USERS.USER_ID)));

CREATE UNIQUE INDEX IF NOT EXISTS USERS_FOLDED_ID ON USERS (FOLDED_ID) WHERE CASE_TWIN IS NULL;
