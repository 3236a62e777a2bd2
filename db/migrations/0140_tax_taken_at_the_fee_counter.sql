-- An earlier release let "Fee - Tax Related" take a head of tax (road tax
-- 58, additional tax 59, special tax 97, dealer's tax 98) as a fee line
-- (ACCOUNT, with the period it named in ACCOUNT_FEE_PERIOD), priced from the
-- fee masters (ACTION, ACTION_VCH_CATG), not as the road tax counter prices
-- the tax. Such a line cleared no period: no judge of tax paid reads it (the
-- road tax counter, the checks, the approvals, the certificates and the
-- lists read the tax ledger and its clearances), so the road tax counter asks
-- the tax of its days as though it had not been taken, and of a vehicle that
-- owes no such tax it took money for nothing. The program now takes every
-- head of tax at the road tax counter only. This lists each such line
-- standing (a cancelled receipt's lines are gone from ACCOUNT), whatever
-- release wrote it; the program names each in the office's notes
-- (quorvel-initdb --notes) with its receipt, day, amount and period, so that
-- the office settles its money with the owner. Nothing is changed, so running
-- the step again changes nothing.
CREATE TEMP TABLE IF NOT EXISTS TAX_TAKEN_AS_FEE (REGN_NO VARCHAR(20), PUR_CD INTEGER, RECP_NO VARCHAR(50),
                                                  RECP_DT DATE, FEES DECIMAL(14,2), FINE DECIMAL(14,2),
                                                  FROM_DAY DATE, TO_DAY DATE);
DELETE FROM temp.TAX_TAKEN_AS_FEE;
INSERT INTO temp.TAX_TAKEN_AS_FEE (REGN_NO, PUR_CD, RECP_NO, RECP_DT, FEES, FINE, FROM_DAY, TO_DAY)
SELECT A.A_REG_NO, A.PUR_CD, A.RECP_NO, date(A.RECP_DT), COALESCE(A.FEES, 0), COALESCE(A.FINE, 0),
       date(P.FROM_DATE), date(P.TO_DATE)
  FROM ACCOUNT A
  LEFT JOIN ACCOUNT_FEE_PERIOD P ON P.RECP_NO = A.RECP_NO AND P.PUR_CD = A.PUR_CD
 WHERE A.PUR_CD IN (58, 59, 97, 98) AND (COALESCE(A.FEES, 0) <> 0 OR COALESCE(A.FINE, 0) <> 0);
