-- The moment each certificate print was recorded, beside its day: the
-- reprint permission finds the vehicle's latest print by it when several
-- were printed on one day. Prints recorded before have none and count as
-- earlier than any print of their day that has one.
ALTER TABLE RC_PRINT ADD COLUMN PRN_TIME TIMESTAMP;
