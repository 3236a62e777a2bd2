-- An earlier release cleared an exemption to an earlier end without a
-- balance for the days it freed: days an approval that started the tax
-- afresh (a conversion, an alteration of what the tax is judged by) had read
-- exempted, up to the day before it. So did the last release where it priced
-- them at nothing (a carrier never paid, converted to a car on life-time
-- tax). Those days are neither exempted nor asked: the approval's start row
-- reads them as paid. The shape is looked for, whatever version the office
-- reached: an exemption cleared after such an approval to an end before the
-- approval's start, that began on or before it and was entered no later
-- than the day of the approval (one entered after it was read by no
-- approval; within that day the order is not on record), whose freed days (from the
-- day after its end to the day the start settles) no balance (open or
-- collected, an order's or the clearance's) and no other exemption covers.
-- Their tax cannot be priced here (the vehicle as it was taxed then, its
-- payments, its slabs): the program names each in the office's notes
-- (quorvel-initdb --notes) with the road that records what they owe.
-- Nothing is changed, so running the step again changes nothing.
CREATE TEMP TABLE IF NOT EXISTS FREED_DAYS_UNASKED (REGN_NO VARCHAR(20), TCR_NO VARCHAR(50), EXEM_FR DATE,
                                                    EXEM_TO DATE, CLEAR_DT DATE, FIRST_DAY DATE,
                                                    LAST_DAY DATE);
DELETE FROM temp.FREED_DAYS_UNASKED;
INSERT INTO temp.FREED_DAYS_UNASKED (REGN_NO, TCR_NO, EXEM_FR, EXEM_TO, CLEAR_DT, FIRST_DAY, LAST_DAY)
SELECT DISTINCT e.REGN_NO, TRIM(s.TCR_NO), date(e.EXEM_FR), date(e.EXEM_TO), date(e.CLEAR_DT),
       date(e.EXEM_TO, '+1 day'), date(s.CLEAR_TO)
  FROM TAX_EXEM e
  JOIN (SELECT REGN_NO, CLEAR_TO, TCR_NO, REMARK, OP_DT FROM TAX_CLEAR
        UNION ALL SELECT REGN_NO, CLEAR_TO, TCR_NO, REMARK, OP_DT FROM ATAX_CLEAR
        UNION ALL SELECT REGN_NO, CLEAR_TO, TCR_NO, REMARK, OP_DT FROM TAX_CLEAR_HIST) s
    ON s.REGN_NO = e.REGN_NO AND s.REMARK LIKE 'Road tax starts afresh: %'
 WHERE e.CLEAR_DT IS NOT NULL AND e.EXEM_TO IS NOT NULL AND s.CLEAR_TO IS NOT NULL
   AND date(e.EXEM_FR) <= date(s.CLEAR_TO) AND date(e.EXEM_TO) < date(s.CLEAR_TO)
   AND date(e.CLEAR_DT) > date(s.CLEAR_TO)
   AND (e.OP_DT IS NULL OR s.OP_DT IS NULL OR date(e.OP_DT) <= date(s.OP_DT))
   AND NOT EXISTS (SELECT 1 FROM TAX_BALANCE b
                    WHERE b.REGN_NO = e.REGN_NO AND b.BAL_TAX + b.BAL_FINE > 0
                      AND date(b.TAX_FROM) <= date(s.CLEAR_TO) AND date(b.TAX_UPTO) > date(e.EXEM_TO))
   AND NOT EXISTS (SELECT 1 FROM TAX_EXEM x
                    WHERE x.REGN_NO = e.REGN_NO AND x.EXEM_FR <> e.EXEM_FR
                      AND date(x.EXEM_FR) <= date(e.EXEM_TO, '+1 day')
                      AND (x.EXEM_TO IS NULL OR date(x.EXEM_TO) >= date(s.CLEAR_TO)));
