-- The approval list offers the purposes of the sections 0 (registration), 1
-- (tax) and 2 (fitness) only. A duplicate certificate (29) or tax card (72)
-- kept in a section of its own was never offered, so its case could never be
-- decided: each moves to its section, the certificate to the registration
-- services and the tax card to the tax. A purpose already in one of the three
-- sections keeps it.
UPDATE TRANSACTION_MAST SET SUB_CODE = 0
 WHERE PUR_CD = 29 AND (SUB_CODE IS NULL OR SUB_CODE NOT IN (0, 1, 2));
UPDATE TRANSACTION_MAST SET SUB_CODE = 1
 WHERE PUR_CD = 72 AND (SUB_CODE IS NULL OR SUB_CODE NOT IN (0, 1, 2));

-- The duplicate screen's menu item offers the duplicates to grant from their
-- new sections, where its list of sections names none that a purpose still
-- has (as the users' screen matches it). The grants already made stay.
UPDATE MENU_MASTER SET SUB_TRANSACTION = '0,1'
 WHERE INTERNAL_NAME = 'mnuDupRC'
   AND NOT EXISTS (SELECT 1 FROM TRANSACTION_MAST T
                    WHERE ',' || COALESCE(MENU_MASTER.SUB_TRANSACTION, '') || ','
                          LIKE '%,' || CAST(T.SUB_CODE AS TEXT) || ',%');
