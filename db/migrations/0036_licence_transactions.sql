-- Licence transactions named on statements: the abbreviation of each licence
-- transaction code, and the abbreviation of each licence vehicle class.
ALTER TABLE DL_VHCLASS_MAST ADD CL_ABBRV VARCHAR(20);
CREATE TABLE IF NOT EXISTS TRANS (TRCD INTEGER NOT NULL PRIMARY KEY, TRABBRV VARCHAR(20));
