-- One row per key where the data keeps one: a vehicle's current fitness,
-- its pending inspection, its non-transport inspection result, its current
-- insurance, its axle particulars and its gas kit (live and pending). The
-- writers replace such rows inside their transaction; these indexes refuse
-- a second row that a save racing another workstation would otherwise add.
-- A database already holding such duplicates stops here with the
-- database's message naming the index: merge the rows and upgrade again.
-- Held where: unique index AXLE_REGN; unique index RETROFITTING_DTL_REGN; unique index PVT_MVI_CHK_REGN_NO; unique index FITNESS_INFO_REGN; unique index TEMP_APROVE_FITNESS_REGN; unique index VEHINS_REGN_NO; unique index TEMP_APROVE_AXLE_REGN_NO; unique index TEMP_APROVE_RETROFITTING_DTL_REGN_NO

DROP INDEX IF EXISTS AXLE_REGN;
CREATE UNIQUE INDEX AXLE_REGN ON AXLE (REGN_NO);

DROP INDEX IF EXISTS RETROFITTING_DTL_REGN;
CREATE UNIQUE INDEX RETROFITTING_DTL_REGN ON RETROFITTING_DTL (REGN_NO);

DROP INDEX IF EXISTS PVT_MVI_CHK_REGN_NO;
CREATE UNIQUE INDEX PVT_MVI_CHK_REGN_NO ON PVT_MVI_CHK (REGN_NO);

DROP INDEX IF EXISTS FITNESS_INFO_REGN;
CREATE UNIQUE INDEX FITNESS_INFO_REGN ON FITNESS_INFO (F_REG_NO);

DROP INDEX IF EXISTS TEMP_APROVE_FITNESS_REGN;
CREATE UNIQUE INDEX TEMP_APROVE_FITNESS_REGN ON TEMP_APROVE_FITNESS (F_REG_NO);

DROP INDEX IF EXISTS VEHINS_REGN_NO;
CREATE UNIQUE INDEX VEHINS_REGN_NO ON VEHINS (REGN_NO);

DROP INDEX IF EXISTS TEMP_APROVE_AXLE_REGN_NO;
CREATE UNIQUE INDEX TEMP_APROVE_AXLE_REGN_NO ON TEMP_APROVE_AXLE (REGN_NO);

DROP INDEX IF EXISTS TEMP_APROVE_RETROFITTING_DTL_REGN_NO;
CREATE UNIQUE INDEX TEMP_APROVE_RETROFITTING_DTL_REGN_NO ON TEMP_APROVE_RETROFITTING_DTL (REGN_NO);
