-- A clearance moved to history names the step that moved it (MOVED_BY): the
-- fee receipt of the conversion or alteration whose approval started the
-- vehicle's tax afresh, or the number of the officer's clearance order. An
-- approval so records which payments it judged, in the order things
-- happened: a payment whose clearance it moved was taken before it. Rows an
-- earlier release moved hold no such name and only the day of their
-- payment; they are read as judged by every new start of their head
-- approved on or after that day. A cancellation takes its receipt's moved
-- clearances out of history by their receipt number. Running it again
-- changes nothing.
ALTER TABLE TAX_CLEAR ADD COLUMN MOVED_BY VARCHAR(50);
ALTER TABLE ATAX_CLEAR ADD COLUMN MOVED_BY VARCHAR(50);
ALTER TABLE TAX_CLEAR_HIST ADD COLUMN MOVED_BY VARCHAR(50);
CREATE INDEX IF NOT EXISTS TAX_CLEAR_HIST_TCR ON TAX_CLEAR_HIST (TCR_NO);
