-- Cashier statements: each work row of a tax line keeps its payment kind, so
-- that tax paid at another office is shown apart from the drawer's cash. A
-- run id now begins with the run's start time, by which the rows of a run
-- stopped before it removed them are found; rows of earlier runs (ids of the
-- old form) are removed here, once.
-- Held where: PRNACCT.draft_cash
ALTER TABLE PRNACCT ADD draft_cash VARCHAR(1);
DELETE FROM PRNACCT;
