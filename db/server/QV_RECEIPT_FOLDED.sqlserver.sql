-- The folded form of a receipt number, as the program compares numbers that
-- people write differently: its groups of letters and of digits, split at
-- every blank or sign and where letters and digits meet, each letter group
-- in capitals, each digit group without its leading zeros, joined by one
-- blank ('mys/055' and 'MYS 55' are 'MYS 55'; 'MYS/1/23' is 'MYS 1 23'). It
-- knows the letters and digits the boxes take (A-Z, a-z, 0-9): a character
-- beyond them, which only a number an earlier release stored can hold,
-- parts groups here where the program reads a letter or a digit.
-- A server's administrator creates it in the office's schema (dbo) once,
-- beside the scripts of db/migrations; the program refuses to start on an
-- office that lacks it or answers otherwise; run again, it replaces it. The
-- embedded database needs nothing: the program gives it the function itself.
CREATE OR ALTER FUNCTION dbo.QV_RECEIPT_FOLDED (@number NVARCHAR(4000))
RETURNS NVARCHAR(4000)
AS
BEGIN
    IF @number IS NULL
        RETURN NULL;
    DECLARE @out NVARCHAR(4000) = N'';
    DECLARE @grp NVARCHAR(4000) = N'';
    DECLARE @digits BIT = 0;
    -- LEN leaves trailing blanks out; DATALENGTH counts every character.
    DECLARE @n INT = DATALENGTH(@number) / 2;
    DECLARE @i INT = 1;
    DECLARE @code INT;
    DECLARE @kind INT;
    -- One step past the end closes the last group.
    WHILE @i <= @n + 1
    BEGIN
        SET @code = CASE WHEN @i <= @n THEN UNICODE(SUBSTRING(@number, @i, 1)) ELSE 32 END;
        SET @kind = CASE WHEN @code BETWEEN 48 AND 57 THEN 2
                         WHEN @code BETWEEN 65 AND 90 OR @code BETWEEN 97 AND 122 THEN 1
                         ELSE 0 END;
        IF @kind = 0 OR (@kind = 2 AND @digits = 0) OR (@kind = 1 AND @digits = 1)
        BEGIN
            IF DATALENGTH(@grp) > 0
            BEGIN
                IF @digits = 1
                    WHILE DATALENGTH(@grp) > 2 AND LEFT(@grp, 1) = N'0'
                        SET @grp = SUBSTRING(@grp, 2, 4000);
                SET @out = CASE WHEN DATALENGTH(@out) = 0 THEN @grp ELSE @out + N' ' + @grp END;
                SET @grp = N'';
            END;
        END;
        IF @kind = 2
        BEGIN
            SET @digits = 1;
            SET @grp = @grp + NCHAR(@code);
        END
        ELSE IF @kind = 1
        BEGIN
            SET @digits = 0;
            SET @grp = @grp + NCHAR(CASE WHEN @code BETWEEN 97 AND 122 THEN @code - 32 ELSE @code END);
        END;
        SET @i = @i + 1;
    END;
    RETURN @out;
END;
