-- A vehicle kept in a cashier's buffer for the next vehicle paid by the same
-- instruments keeps the state of its tax as the counter looked it up (its
-- clearances, exemptions and balances, as a short digest): the collection
-- that pays it refuses it when its tax has changed since. Entries kept
-- before have none and are paid as before. Running it again changes nothing.
ALTER TABLE RD_TAX_TMP ADD COLUMN TAX_STATE VARCHAR(40);
