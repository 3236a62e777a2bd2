-- The office records each migration script it holds, by name. The upgrade
-- runs every script of the program that the office does not record, whatever
-- its number: a script numbered at or below the office's version (one that
-- joined the program after a newer one) is never passed over again. The
-- records are kept true from 0063_scripts_held_by_what_they_made.sql on.
CREATE TABLE IF NOT EXISTS SCHEMA_SCRIPTS (
    NAME        VARCHAR(80) NOT NULL PRIMARY KEY,
    APPLIED_ON  VARCHAR(19) NOT NULL
);
