-- Another office's receipt is found by the folded form of its number
-- (OFF_RCPT_FOLDED: its groups of letters and of digits), which the program
-- writes with every row and no built-in function of the database can give.
-- A number changed by other means (the sqlite3 shell, a script run by hand)
-- while its folded form is left as it was is now marked by the office
-- itself: these triggers clear the folded number (NULL) of a row whose
-- OFF_RCPT_NO changes while its folded number does not, and a row inserted
-- without one holds NULL. The start of every workstation then looks only
-- for rows whose folded number is NULL, along the folded number's index,
-- and folds those. The program's own writers never change a stored number.
-- After this script the program folds, once, every row whose folded number
-- is not that of its number (changed before these triggers stood), and names
-- the payments that makes one receipt. Running it again changes nothing.
CREATE TRIGGER IF NOT EXISTS OTH_OFF_PAYMENT_NUMBER_CHANGED AFTER UPDATE OF OFF_RCPT_NO ON OTH_OFF_PAYMENT
WHEN NEW.OFF_RCPT_NO IS NOT OLD.OFF_RCPT_NO AND NEW.OFF_RCPT_FOLDED IS OLD.OFF_RCPT_FOLDED
BEGIN
    UPDATE OTH_OFF_PAYMENT SET OFF_RCPT_FOLDED = NULL WHERE rowid = NEW.rowid;
END;
CREATE TRIGGER IF NOT EXISTS OTH_OFF_PAYMENT_CANCEL_NUMBER_CHANGED AFTER UPDATE OF OFF_RCPT_NO ON OTH_OFF_PAYMENT_CANCEL
WHEN NEW.OFF_RCPT_NO IS NOT OLD.OFF_RCPT_NO AND NEW.OFF_RCPT_FOLDED IS OLD.OFF_RCPT_FOLDED
BEGIN
    UPDATE OTH_OFF_PAYMENT_CANCEL SET OFF_RCPT_FOLDED = NULL WHERE rowid = NEW.rowid;
END;
