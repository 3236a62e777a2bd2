-- The offices a vehicle may report to, as the registration entry screen
-- offers them.
ALTER TABLE ARTO ADD COLUMN PRESENT VARCHAR(1);
