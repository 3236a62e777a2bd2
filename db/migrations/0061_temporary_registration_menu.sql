-- The fee menu's item of the temporary registration (mnuTmpRegFee) is named
-- for what it takes, as the menu shows it. An office that named the item
-- otherwise keeps its own name.
UPDATE MENU_MASTER SET MENU_NAME = 'Fee - Temporary Registration'
 WHERE INTERNAL_NAME = 'mnuTmpRegFee' AND MENU_NAME = 'Fee - Quorvel';
