-- The folded form of a receipt number, as the program compares numbers that
-- people write differently: its groups of letters and of digits, split at
-- every blank or sign and where letters and digits meet, each letter group
-- in capitals, each digit group without its leading zeros, joined by one
-- blank ('mys/055' and 'MYS 55' are 'MYS 55'; 'MYS/1/23' is 'MYS 1 23'). It
-- knows the letters and digits the boxes take (A-Z, a-z, 0-9): a character
-- beyond them, which only a number an earlier release stored can hold,
-- parts groups here where the program reads a letter or a digit.
-- A server's administrator creates it in the office's schema once, beside
-- the scripts of db/migrations; the program refuses to start on an office
-- that lacks it or answers otherwise; run again, it replaces it. The embedded database needs nothing: the program gives it
-- the function itself.
CREATE OR REPLACE FUNCTION QV_RECEIPT_FOLDED (p_number IN VARCHAR2)
RETURN VARCHAR2 DETERMINISTIC
IS
    v_out VARCHAR2(4000);
    v_grp VARCHAR2(4000);
    v_digits BOOLEAN := FALSE;
    v_code PLS_INTEGER;
    PROCEDURE close_group IS
    BEGIN
        IF v_grp IS NOT NULL THEN
            IF v_digits THEN
                WHILE LENGTH(v_grp) > 1 AND SUBSTR(v_grp, 1, 1) = '0' LOOP
                    v_grp := SUBSTR(v_grp, 2);
                END LOOP;
            END IF;
            IF v_out IS NULL THEN
                v_out := v_grp;
            ELSE
                v_out := v_out || ' ' || v_grp;
            END IF;
            v_grp := NULL;
        END IF;
    END close_group;
BEGIN
    IF p_number IS NULL THEN
        RETURN NULL;
    END IF;
    FOR i IN 1 .. LENGTH(p_number) LOOP
        v_code := ASCII(SUBSTR(p_number, i, 1));
        IF v_code BETWEEN 48 AND 57 THEN
            IF NOT v_digits THEN
                close_group;
            END IF;
            v_digits := TRUE;
            v_grp := v_grp || CHR(v_code);
        ELSIF v_code BETWEEN 65 AND 90 OR v_code BETWEEN 97 AND 122 THEN
            IF v_digits THEN
                close_group;
            END IF;
            v_digits := FALSE;
            v_grp := v_grp || CHR(CASE WHEN v_code >= 97 THEN v_code - 32 ELSE v_code END);
        ELSE
            close_group;
        END IF;
    END LOOP;
    close_group;
    RETURN v_out;
END QV_RECEIPT_FOLDED;
/
