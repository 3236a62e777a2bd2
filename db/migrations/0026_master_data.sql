-- Master data administration: the catalogue of simple master tables and the
-- description of a fitness fee category.

ALTER TABLE FITFEE_MAST ADD CATG_DESC VARCHAR(50);

CREATE TABLE IF NOT EXISTS MASTTAB_NAMES (
    TABNAME    VARCHAR(30) NOT NULL PRIMARY KEY,
    TABLE_DESC VARCHAR(100),
    NUMOFROWS  INTEGER
);
