-- Tax slab administration: the fitness categories carry their names, which
-- the Parameters screen lists beside their codes.

ALTER TABLE FITFEE_MAST ADD CATG_DESC VARCHAR(50);
