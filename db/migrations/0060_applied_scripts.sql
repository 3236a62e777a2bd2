-- The office records each migration script it holds, by name. The upgrade
-- runs every script of the program that the office does not record, whatever
-- its number: a script numbered at or below the office's version (one that
-- joined the program after a newer one) is never passed over again. An office
-- without this table counts as applied the scripts numbered up to its
-- version, except those the program checks by what they made (see
-- OfficeSchema.cpp); the upgrade that creates the table records every script.
CREATE TABLE SCHEMA_SCRIPTS (
    NAME        VARCHAR(80) NOT NULL PRIMARY KEY,
    APPLIED_ON  VARCHAR(19) NOT NULL
);
