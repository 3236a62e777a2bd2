-- A line that pays the rest of a waiting transfer's late fee records whose
-- payment the counter priced it for when it took it: this office's receipt
-- of the number (OF_ELSEWHERE 0) or another office's payment of it recorded
-- here (OF_ELSEWHERE 1, with that office's name as it was recorded,
-- OF_OFF_NAME). The line is credited to that payment alone. Lines taken
-- before this step record none and are judged as before, by the payments
-- that waited on their vehicle under the number when they were taken.
-- Running it again changes nothing.
ALTER TABLE ACCOUNT_LATE_FEE ADD COLUMN OF_ELSEWHERE INTEGER;
ALTER TABLE ACCOUNT_LATE_FEE ADD COLUMN OF_OFF_NAME VARCHAR(100);
