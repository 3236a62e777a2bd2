-- The notes an office's users must read (what an upgrade did, how each twin
-- user id logs in, who may use the office's files since the program changed
-- it), kept in the office inside the transaction that made what they tell,
-- until a workstation has shown them, and afterwards for the administrator
-- to read again. A note's text is kept in parts that fit NOTE_TEXT, joined
-- in the order of PART_NO.
CREATE TABLE IF NOT EXISTS OFFICE_NOTES (
    NOTE_NO     INTEGER NOT NULL,
    PART_NO     INTEGER NOT NULL,
    NOTED_ON    VARCHAR(19) NOT NULL,
    EVENT       VARCHAR(40) NOT NULL,
    NOTE_TEXT   VARCHAR(4000) NOT NULL,
    SHOWN_ON    VARCHAR(19),
    PRIMARY KEY (NOTE_NO, PART_NO)
);
