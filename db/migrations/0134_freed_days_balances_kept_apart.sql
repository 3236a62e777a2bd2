-- The clearance of an exemption to an earlier end makes owed the days an
-- approval that started the tax afresh (a conversion, an alteration of what
-- the tax is judged by) had read exempted, and writes them as open balances.
-- Such a balance is the freed days' tax, not an officer's order: it names
-- the approval's fee receipt (FREED_BY), so that an order replaces only the
-- balances orders left, an exemption entered or cleared later reckons its
-- days anew, and the counter reckons its fine to the day it is collected, as
-- any arrears. A conversion now keeps the tax option the vehicle was taxed
-- by before it (OLD_TAX_OPT), by which the freed days are priced; a
-- conversion recorded earlier keeps none, and the clearance tells that
-- option from the payments and the old class's slabs.
ALTER TABLE TAX_BALANCE ADD COLUMN FREED_BY VARCHAR(20);
ALTER TABLE VEH_CONV ADD COLUMN OLD_TAX_OPT VARCHAR(1);

-- A balance the last release wrote for freed days is told by its shape and
-- by the program that wrote it. Its shape: a balance (open, or settled by
-- a receipt that may yet be cancelled) entered on the day an exemption of
-- the vehicle was cleared to an end before its first day, whose days lie
-- before an approval's start row (the day before the approval) and end on
-- that day or on the exemption's old end before it. Its program: the office
-- ran the release whose clearance wrote such balances (schema version 140
-- or later, recorded no later than the balance's day). An office of an
-- earlier version wrote none: a balance of that shape there is an officer's
-- order recording the freed days, his amount, which his next order
-- replaces. The balance is given the receipt of the first approval whose
-- start covers its days; any other balance is left as an order's. Running
-- the step again changes nothing.
UPDATE TAX_BALANCE
   SET FREED_BY = (SELECT TRIM(s.TCR_NO)
                     FROM (SELECT REGN_NO, CLEAR_TO, TCR_NO, REMARK FROM TAX_CLEAR
                           UNION ALL SELECT REGN_NO, CLEAR_TO, TCR_NO, REMARK FROM ATAX_CLEAR
                           UNION ALL SELECT REGN_NO, CLEAR_TO, TCR_NO, REMARK FROM TAX_CLEAR_HIST) s
                    WHERE s.REGN_NO = TAX_BALANCE.REGN_NO AND s.CLEAR_TO >= TAX_BALANCE.TAX_UPTO
                      AND s.REMARK LIKE 'Road tax starts afresh: %'
                    ORDER BY s.CLEAR_TO, TRIM(s.TCR_NO) LIMIT 1)
 WHERE FREED_BY IS NULL AND BAL_TAX + BAL_FINE > 0 AND TAX_FROM IS NOT NULL AND TAX_UPTO IS NOT NULL
   AND EXISTS (SELECT 1 FROM SCHEMA_VERSION v
                WHERE v.VERSION >= 140 AND substr(v.APPLIED_ON, 1, 10) <= TAX_BALANCE.ENTRY_DT)
   AND EXISTS (SELECT 1 FROM TAX_EXEM e
                WHERE e.REGN_NO = TAX_BALANCE.REGN_NO AND e.CLEAR_DT = TAX_BALANCE.ENTRY_DT
                  AND e.EXEM_TO IS NOT NULL AND e.EXEM_TO < TAX_BALANCE.TAX_FROM)
   AND EXISTS (SELECT 1
                 FROM (SELECT REGN_NO, CLEAR_TO, REMARK FROM TAX_CLEAR
                       UNION ALL SELECT REGN_NO, CLEAR_TO, REMARK FROM ATAX_CLEAR
                       UNION ALL SELECT REGN_NO, CLEAR_TO, REMARK FROM TAX_CLEAR_HIST) s
                WHERE s.REGN_NO = TAX_BALANCE.REGN_NO AND s.CLEAR_TO >= TAX_BALANCE.TAX_UPTO
                  AND s.REMARK LIKE 'Road tax starts afresh: %');
