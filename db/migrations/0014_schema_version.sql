-- The office database records its schema version: one row for the version it
-- was created at and one for each version it was brought forward to. The
-- highest is the version of its tables; an office database without this table
-- was created before versions were recorded and is at version 1.
CREATE TABLE IF NOT EXISTS SCHEMA_VERSION (
    VERSION     INTEGER NOT NULL PRIMARY KEY,
    APPLIED_ON  VARCHAR(19) NOT NULL
);
