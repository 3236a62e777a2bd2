-- The days an exemption's clearance frees before an approval that started
-- the tax afresh are priced as the vehicle was taxed before it: the register
-- row as it stood, each conversion and alteration recorded since undone.
-- An alteration's history kept no Tax Mode, and a conversion's no
-- Additional Tax Mode, so an alteration that left the vehicle in another
-- mode (a class taxed only life-time) had its freed days priced in the mode
-- it gave. Both now keep the modes the vehicle had before them.
ALTER TABLE VEH_ALTER_HIST ADD COLUMN TAX_OPT VARCHAR(1);
ALTER TABLE VEH_ALTER_HIST ADD COLUMN ATAX_OPT VARCHAR(1);
ALTER TABLE VEH_CONV ADD COLUMN OLD_ATAX_OPT VARCHAR(1);

-- The Tax Mode of a history row that keeps none, where its rows tell it:
-- the mode of the vehicle's road tax paid before the change (its last line
-- that pays a period, taken on or before the change's day for days before
-- it, with no other conversion or alteration of the vehicle between them);
-- else the one mode the slabs of the class it had name on the change's day
-- (a periodic mode with the class's one-time tax years names two). A row
-- whose rows tell neither keeps none; the program names those of vehicles
-- ever exempted in the office's notes. Rows that keep a mode are left as
-- they are, so running the step again changes nothing.
UPDATE VEH_ALTER_HIST
   SET TAX_OPT = (SELECT RTRIM(t.TAX_MODE) FROM RD_TAX t
                   WHERE t.R_REG_NO = VEH_ALTER_HIST.REGN_NO AND COALESCE(t.PUR_CD, 58) = 58
                     AND COALESCE(RTRIM(t.TAX_MODE), '') NOT IN ('', 'B', 'I')
                     AND date(t.RECP_DT) <= date(VEH_ALTER_HIST.OP_DT)
                     AND date(t.TAX_FROM) < date(VEH_ALTER_HIST.OP_DT)
                     AND NOT EXISTS (SELECT 1 FROM VEH_CONV c
                                      WHERE c.NEW_REGN_NO = VEH_ALTER_HIST.REGN_NO
                                        AND date(c.OP_DT) > date(t.RECP_DT)
                                        AND date(c.OP_DT) < date(VEH_ALTER_HIST.OP_DT))
                     AND NOT EXISTS (SELECT 1 FROM VEH_ALTER_HIST l
                                      WHERE l.REGN_NO = VEH_ALTER_HIST.REGN_NO AND l.rowid <> VEH_ALTER_HIST.rowid
                                        AND date(l.OP_DT) > date(t.RECP_DT)
                                        AND date(l.OP_DT) < date(VEH_ALTER_HIST.OP_DT))
                   ORDER BY t.TAX_UPTO DESC, t.RECP_DT DESC LIMIT 1)
 WHERE TAX_OPT IS NULL AND OP_DT IS NOT NULL;
UPDATE VEH_CONV
   SET OLD_TAX_OPT = (SELECT RTRIM(t.TAX_MODE) FROM RD_TAX t
                       WHERE t.R_REG_NO = VEH_CONV.NEW_REGN_NO AND COALESCE(t.PUR_CD, 58) = 58
                         AND COALESCE(RTRIM(t.TAX_MODE), '') NOT IN ('', 'B', 'I')
                         AND date(t.RECP_DT) <= date(VEH_CONV.OP_DT)
                         AND date(t.TAX_FROM) < date(VEH_CONV.OP_DT)
                         AND NOT EXISTS (SELECT 1 FROM VEH_CONV c
                                          WHERE c.NEW_REGN_NO = VEH_CONV.NEW_REGN_NO AND c.rowid <> VEH_CONV.rowid
                                            AND date(c.OP_DT) > date(t.RECP_DT)
                                            AND date(c.OP_DT) < date(VEH_CONV.OP_DT))
                         AND NOT EXISTS (SELECT 1 FROM VEH_ALTER_HIST l
                                          WHERE l.REGN_NO = VEH_CONV.NEW_REGN_NO
                                            AND date(l.OP_DT) > date(t.RECP_DT)
                                            AND date(l.OP_DT) < date(VEH_CONV.OP_DT))
                       ORDER BY t.TAX_UPTO DESC, t.RECP_DT DESC LIMIT 1)
 WHERE (OLD_TAX_OPT IS NULL OR RTRIM(OLD_TAX_OPT) = '') AND OP_DT IS NOT NULL;
UPDATE VEH_ALTER_HIST
   SET TAX_OPT = (SELECT CASE WHEN COUNT(DISTINCT RTRIM(s.TAX_MODE)) = 1
                               AND NOT (MAX(CASE WHEN RTRIM(s.TAX_MODE) IN ('Y', 'H', 'Q', 'M') THEN 1 ELSE 0 END) = 1
                                        AND EXISTS (SELECT 1 FROM TAX_SLAB_VCH_PARM p
                                                     WHERE p.VCH_CLASS = VEH_ALTER_HIST.VH_CLASS
                                                       AND date(VEH_ALTER_HIST.OP_DT) BETWEEN date(p.EFF_FM) AND date(p.EFF_UPTO)
                                                       AND p.ONETIMETAXYR > 0))
                              THEN MIN(RTRIM(s.TAX_MODE)) END
                    FROM TAX_SLAB s
                   WHERE s.TAX_TYPE = 58 AND s.TAX_ON_VCH LIKE '%,' || VEH_ALTER_HIST.VH_CLASS || ',%'
                     AND s.VCH_TYPE = CASE WHEN (SELECT k.CLASS_TYPE FROM VHCLASS_CD k
                                                  WHERE k.CLASS_CD = VEH_ALTER_HIST.VH_CLASS) = 1
                                           THEN ' 1' ELSE ' 2' END
                     AND date(VEH_ALTER_HIST.OP_DT) BETWEEN date(s.DATE_FROM) AND date(s.DATE_TO))
 WHERE TAX_OPT IS NULL AND OP_DT IS NOT NULL AND VH_CLASS IS NOT NULL;
UPDATE VEH_CONV
   SET OLD_TAX_OPT = (SELECT CASE WHEN COUNT(DISTINCT RTRIM(s.TAX_MODE)) = 1
                                   AND NOT (MAX(CASE WHEN RTRIM(s.TAX_MODE) IN ('Y', 'H', 'Q', 'M') THEN 1 ELSE 0 END) = 1
                                            AND EXISTS (SELECT 1 FROM TAX_SLAB_VCH_PARM p
                                                         WHERE p.VCH_CLASS = VEH_CONV.OLD_VH_CLASS
                                                           AND date(VEH_CONV.OP_DT) BETWEEN date(p.EFF_FM) AND date(p.EFF_UPTO)
                                                           AND p.ONETIMETAXYR > 0))
                                  THEN MIN(RTRIM(s.TAX_MODE)) END
                        FROM TAX_SLAB s
                       WHERE s.TAX_TYPE = 58 AND s.TAX_ON_VCH LIKE '%,' || VEH_CONV.OLD_VH_CLASS || ',%'
                         AND s.VCH_TYPE = CASE WHEN (SELECT k.CLASS_TYPE FROM VHCLASS_CD k
                                                      WHERE k.CLASS_CD = VEH_CONV.OLD_VH_CLASS) = 1
                                               THEN ' 1' ELSE ' 2' END
                         AND date(VEH_CONV.OP_DT) BETWEEN date(s.DATE_FROM) AND date(s.DATE_TO))
 WHERE (OLD_TAX_OPT IS NULL OR RTRIM(OLD_TAX_OPT) = '') AND OP_DT IS NOT NULL AND OLD_VH_CLASS IS NOT NULL;

-- The Additional Tax Mode before a change: no conversion or alteration
-- writes it, so it is the one the vehicle held after the change, as the
-- first correction of the vehicle's register after the change's day kept
-- it (OWNER_ADMIN holds the row a correction found), or, where none has
-- been made since that day, as the register holds it now.
UPDATE VEH_ALTER_HIST
   SET ATAX_OPT = COALESCE((SELECT a.ATAX_OPT FROM OWNER_ADMIN a
                             WHERE a.REGN_NO = VEH_ALTER_HIST.REGN_NO
                               AND date(a.ADMIN_DT) > date(VEH_ALTER_HIST.OP_DT)
                             ORDER BY date(a.ADMIN_DT), a.rowid LIMIT 1),
                           (SELECT o.ATAX_OPT FROM OWNER o
                             WHERE o.REGN_NO = VEH_ALTER_HIST.REGN_NO
                               AND NOT EXISTS (SELECT 1 FROM OWNER_ADMIN a
                                                WHERE a.REGN_NO = o.REGN_NO
                                                  AND date(a.ADMIN_DT) >= date(VEH_ALTER_HIST.OP_DT))))
 WHERE ATAX_OPT IS NULL AND OP_DT IS NOT NULL;
UPDATE VEH_CONV
   SET OLD_ATAX_OPT = COALESCE((SELECT a.ATAX_OPT FROM OWNER_ADMIN a
                                 WHERE a.REGN_NO = VEH_CONV.NEW_REGN_NO
                                   AND date(a.ADMIN_DT) > date(VEH_CONV.OP_DT)
                                 ORDER BY date(a.ADMIN_DT), a.rowid LIMIT 1),
                               (SELECT o.ATAX_OPT FROM OWNER o
                                 WHERE o.REGN_NO = VEH_CONV.NEW_REGN_NO
                                   AND NOT EXISTS (SELECT 1 FROM OWNER_ADMIN a
                                                    WHERE a.REGN_NO = o.REGN_NO
                                                      AND date(a.ADMIN_DT) >= date(VEH_CONV.OP_DT))))
 WHERE OLD_ATAX_OPT IS NULL AND OP_DT IS NOT NULL;

-- The history rows whose Tax Mode no row tells, of vehicles ever exempted
-- (only their freed days are priced by it), for the program to name.
CREATE TEMP TABLE IF NOT EXISTS TAX_MODES_UNTOLD (REGN_NO VARCHAR(20), RCPT_NO VARCHAR(50), OP_DT DATE,
                                                  KIND VARCHAR(20));
DELETE FROM temp.TAX_MODES_UNTOLD;
INSERT INTO temp.TAX_MODES_UNTOLD (REGN_NO, RCPT_NO, OP_DT, KIND)
SELECT c.NEW_REGN_NO, TRIM(c.RCPT_NO), date(c.OP_DT), 'conversion' FROM VEH_CONV c
 WHERE (c.OLD_TAX_OPT IS NULL OR RTRIM(c.OLD_TAX_OPT) = '')
   AND EXISTS (SELECT 1 FROM TAX_EXEM e WHERE e.REGN_NO = c.NEW_REGN_NO)
UNION ALL
SELECT l.REGN_NO, TRIM(l.RCPT_NO), date(l.OP_DT), 'alteration' FROM VEH_ALTER_HIST l
 WHERE l.TAX_OPT IS NULL AND EXISTS (SELECT 1 FROM TAX_EXEM e WHERE e.REGN_NO = l.REGN_NO);
