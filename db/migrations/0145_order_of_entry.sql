-- Which of two things done on one day came first was told by their days
-- alone: an exemption entered after a conversion approved the same day was
-- taken for one the approval had read, and an alteration approved after a
-- conversion the same day for a change made before it. Every exemption
-- entered, every start an approval writes and every conversion or
-- alteration it records now carries the order it was entered in
-- (ENTRY_SEQ), raised from one counter of the office (TPT_SEQUENCE.ENTRY_SEQ)
-- inside the writer's transaction; a start keeps its number when it moves
-- to history. Rows written before this step carry none: they came before
-- every row that carries one, and among themselves are ordered by their
-- days, as before.
ALTER TABLE TPT_SEQUENCE ADD COLUMN ENTRY_SEQ INTEGER NOT NULL DEFAULT 0;
ALTER TABLE TAX_EXEM ADD COLUMN ENTRY_SEQ INTEGER;
ALTER TABLE TAX_CLEAR ADD COLUMN ENTRY_SEQ INTEGER;
ALTER TABLE ATAX_CLEAR ADD COLUMN ENTRY_SEQ INTEGER;
ALTER TABLE TAX_CLEAR_HIST ADD COLUMN ENTRY_SEQ INTEGER;
ALTER TABLE VEH_CONV ADD COLUMN ENTRY_SEQ INTEGER;
ALTER TABLE VEH_ALTER_HIST ADD COLUMN ENTRY_SEQ INTEGER;
