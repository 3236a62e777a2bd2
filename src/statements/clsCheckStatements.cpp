// The cashier account statement members of clsCheck: the work table of a
// statement run and its look-ups.
#include "register/vehicle/clsCheck.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/Paise.h"
#include "common/TaxLinesStanding.h"
#include "common/globals.h"
#include "permits/clsPermit.h"
#include "register/clsRegistration.h"
#include "register/vehicle/TaxPaidUpTo.h"
#include "taxengine/ClsTaxSlab.h"

#include "platform/db/Connection.h"
#include "platform/db/RegisterSql.h"
#include "platform/db/RowReader.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Error.h"

#include <QHash>
#include <QLocale>
#include <QUuid>
#include <algorithm>

using RegisterSql::dateValue;
using RegisterSql::hasRow;

namespace {

// One row of the work table; a null value stays NULL. draft_cash is the
// payment kind of a tax line ("O": paid at another office).
struct WorkRow
{
    QVariant slno, rcptno, regnno, chasino, fee, fine, surcharge, oname, pur_cd, transname, vhclass, dd_det,
        fullRcptNo, deal_cd, draft_cd, draft_cash;
};

// The values of a work row in the column order of kInsertRow.
QVariantList values(const QString &runId, const WorkRow &r)
{
    return {runId,       r.slno,       r.rcptno,    r.regnno,
            r.chasino,   r.fee,        r.fine,      r.surcharge.isNull() ? QVariant(0) : r.surcharge,
            r.oname,     r.pur_cd,     r.transname, r.vhclass,
            r.dd_det,    r.fullRcptNo, r.deal_cd,   r.draft_cd,
            r.draft_cash};
}
const QString kInsertRow = QStringLiteral(
    "INSERT INTO PRNACCT (RUN_ID, slno, rcptno, regnno, chasino, fee, fine, surcharge, oname, pur_cd, "
    "transname, vhclass, dd_det, fullRcptNo, deal_cd, draft_cd, draft_cash) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// The start of a run id: the run's start time, so that ids sort by age.
const QString kRunTimeFormat = QStringLiteral("yyyyMMddHHmmss");
// A run whose rows are older than this was stopped before it removed them:
// a statement reads its rows back within seconds of writing them.
constexpr qint64 kStaleRunSeconds = 3600;
// The rows of a run are written this many to a transaction, each transaction
// holding the office's write lock for a few milliseconds only.
constexpr qsizetype kRowsPerTransaction = 200;
// The progress is told every so many source rows read, and rows written.
constexpr qint64 kRowsPerProgress = 100;
constexpr qsizetype kRowsPerProgressStep = 1000;

// A build stopped by its progress callback.
struct Stopped
{
};

template <class Row> QVariant orNull(const Row &rs, const QString &column)
{
    const QVariant v = rs.value(column);
    return v.isNull() ? QVariant() : v;
}

// The register's row of a line's vehicle, read with the line.
const QString kOwnerColumns = QStringLiteral(
    ", O.REGN_NO AS OWNER_REGN_NO, O.O_NAME AS OWNER_O_NAME, O.CHASI_NO AS OWNER_CHASI_NO, O.VH_CLASS AS "
    "OWNER_VH_CLASS");

// The statement's texts that repeat within a build (names, purposes and
// classes) are read once per build.
class Build
{
public:
    Build(QString user, QVariant from, QVariant to, const clsCheck::StatementProgress &progress)
        : m_user(std::move(user)), m_from(std::move(from)), m_to(std::move(to)), m_progress(progress)
    {
    }

    const QList<WorkRow> &rows() const { return m_rows; }
    // Tells the progress how far the build is; throws Stopped when it answers false.
    void tell() const
    {
        if (m_progress && !m_progress(m_read))
            throw Stopped{};
    }

    void fees();
    void fitnessFees();
    void permitFees();
    void taxLines(const QString &lines, const QString &paid);
    // The cash parts of the tax receipts paid by instruments, once both tax ledgers are read.
    void cashParts();
    void cancelled(const QString &table, const char *cashier);

private:
    // "Other Office:- " and the office where a line was paid.
    QString otherOffice(const QString &receipt, int purCd, const QString &regnNo);

    // The rows of one source of the range, of the cashier when one is named.
    // leading: the bound values of the select itself.
    db::RowReader read(const QString &select, const QString &dateColumn, const QString &cashierColumn,
                       const QString &tail = {}, QVariantList params = {}) const
    {
        QString sql = select + QStringLiteral(" WHERE ") + dateColumn + QStringLiteral(" BETWEEN ? AND ?");
        params << m_from << m_to;
        if (!m_user.isEmpty()) {
            sql += QStringLiteral(" AND ") + cashierColumn + QStringLiteral(" = ?");
            params << m_user;
        }
        return gCnn.readRows(sql + tail, params);
    }
    // The vehicle's name, chassis and class, read once per build: a vehicle
    // has many lines in a month. The source's read brings the register's row
    // along (kOwnerColumns); only a vehicle missing from the register is
    // looked for in the other sources of getOwnerParticulars.
    clsCheck::OwnerParticulars owner(const QString &regnNo, const db::RowReader &line)
    {
        auto it = m_owners.constFind(regnNo);
        if (it != m_owners.cend())
            return *it;
        if (!line.field(QStringLiteral("OWNER_REGN_NO")).isNull())
            return *m_owners.insert(regnNo, {line.text(QStringLiteral("OWNER_O_NAME")),
                                             line.text(QStringLiteral("OWNER_CHASI_NO")),
                                             line.text(QStringLiteral("OWNER_VH_CLASS"))});
        return *m_owners.insert(regnNo, m_check.getOwnerParticulars(regnNo));
    }
    QString purpose(int code)
    {
        auto it = m_purposes.constFind(code);
        if (it == m_purposes.cend())
            it = m_purposes.insert(code, m_registration.getFeeDesp(code, QStringLiteral("R"), 0));
        return *it;
    }
    // The class text without its code: "MOTOR CAR: 007" reads MOTOR CAR, and
    // "3 WHEELER: 052" 3 WHEELER (a name may begin with a digit); a text with
    // its code in front ("007: MOTOR CAR") loses that code, whatever its
    // width; "XXXXXX" for a class not on record.
    QString vehicleClass(qint64 code, bool dropLeadingCode)
    {
        auto it = m_classes.constFind(code);
        if (it == m_classes.cend())
            it = m_classes.insert(code, m_registration.getVhClass(int(code)));
        QString text = *it;
        if (dropLeadingCode) {
            bool number = false;
            Main::frontCode(text).toLongLong(&number);
            if (number)
                text = Main::textBeside(text, QStringLiteral("F"));
        }
        if (!text.isEmpty() && text.at(text.size() - 1).isDigit())
            text = Main::textBeside(text, QStringLiteral("R"));
        return text;
    }
    QString sortKey(const QString &receipt) const
    {
        QString r = receipt;
        return m_check.getFullRcptNo(r);
    }
    QVariant slno() const { return QString::number(m_slno); }
    // One source row handled: the running number moves on whatever was written.
    void next()
    {
        ++m_slno;
        if (++m_read % kRowsPerProgress == 0)
            tell();
    }
    void add(WorkRow row) { m_rows.append(std::move(row)); }
    // One source row read that writes nothing of its own.
    void counted()
    {
        if (++m_read % kRowsPerProgress == 0)
            tell();
    }

    QString m_user;
    QVariant m_from, m_to;
    const clsCheck::StatementProgress &m_progress;
    QList<WorkRow> m_rows;
    qint64 m_read = 0;
    int m_slno = 1;
    qint64 m_lastFeeClass = 0;
    QString m_lastClassText;
    clsCheck m_check;
    clsRegistration m_registration;
    clsPermit m_permit;
    ClsTaxSlab m_taxSlab;
    QHash<QString, clsCheck::OwnerParticulars> m_owners;
    QHash<int, QString> m_purposes;
    QHash<qint64, QString> m_classes;
    QHash<QString, QList<std::pair<QVariant, QString>>> m_instruments;
    struct CashPart
    {
        QVariant rcptno, fullRcptNo, deal_cd;
        double cash = 0;
    };
    QHash<QString, CashPart> m_cashParts;
    // The break-ups of one receipt and purpose, added up; the first of its
    // lines read takes them.
    struct PaidTogether
    {
        QString drafts;
        double cash = 0, surcharge = 0;
        bool lineSeen = false;
    };
    static QString groupKey(const QString &receipt, int purCd)
    {
        return receipt + QLatin1Char('\n') + QString::number(purCd);
    }
    QStringList m_cashOrder;

    // The instruments of a list of codes with their texts, read once per
    // build: the lines of one collection share their instruments.
    QList<std::pair<QVariant, QString>> instrumentsOf(const QString &codes)
    {
        auto it = m_instruments.constFind(codes);
        if (it != m_instruments.cend())
            return *it;
        QList<std::pair<QVariant, QString>> instruments;
        for (db::Recordset drafts = m_taxSlab.GetDraftDetails(codes); !drafts.eof(); drafts.moveNext())
            instruments.append({drafts.value(QStringLiteral("DRAFT_CD")), clsCheck::instrumentText(drafts)});
        return *m_instruments.insert(codes, instruments);
    }
};

void Build::fees()
{
    for (db::RowReader rs =
             read(QStringLiteral("SELECT A.A_REG_NO, A.RECP_NO, A.FEES, A.FINE, A.PUR_CD, A.DEAL_CD") +
                      kOwnerColumns +
                      QStringLiteral(" FROM ACCOUNT A LEFT JOIN OWNER O ON O.REGN_NO = A.A_REG_NO"),
                  QStringLiteral("A.RECP_DT"), QStringLiteral("A.DEAL_CD"));
         rs.next(); next()) {
        const QString regnNo = rs.text(QStringLiteral("A_REG_NO"));
        const clsCheck::OwnerParticulars particulars = owner(regnNo, rs);
        const QString &classCode = particulars.vhClass;
        // A vehicle with no class on record repeats the class of the previous fee line.
        if (!classCode.trimmed().isEmpty())
            m_lastFeeClass = classCode.trimmed().toLongLong();
        const int purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
        m_lastClassText = vehicleClass(m_lastFeeClass, false);
        const QString receipt = rs.text(QStringLiteral("RECP_NO"));
        add({slno(),
             receipt,
             regnNo.left(10),
             particulars.chassisNo.left(34),
             orNull(rs, QStringLiteral("FEES")),
             orNull(rs, QStringLiteral("FINE")),
             {},
             particulars.name,
             purCd,
             Main::textBeside(purpose(purCd), QStringLiteral("F")),
             m_lastClassText,
             {},
             sortKey(receipt),
             rs.value(QStringLiteral("DEAL_CD")),
             {},
             {}});
    }
}

void Build::fitnessFees()
{
    for (db::RowReader rs =
             read(QStringLiteral("SELECT F_REG_NO, RECP_NO, CHASI_NO, FEES, FINE, APPL_NAME, VH_CLASS, "
                                 "DEAL_CD FROM FITNESS_FEE"),
                  QStringLiteral("RECP_DT"), QStringLiteral("DEAL_CD"));
         rs.next(); next()) {
        const QString receipt = rs.text(QStringLiteral("RECP_NO"));
        m_lastClassText = vehicleClass(rs.field(QStringLiteral("VH_CLASS")).toLongLong(), false);
        add({slno(),
             receipt,
             rs.text(QStringLiteral("F_REG_NO")).left(10),
             orNull(rs, QStringLiteral("CHASI_NO")),
             orNull(rs, QStringLiteral("FEES")),
             orNull(rs, QStringLiteral("FINE")),
             {},
             orNull(rs, QStringLiteral("APPL_NAME")),
             0,
             QStringLiteral("Fitness Fee"),
             m_lastClassText,
             {},
             sortKey(receipt),
             rs.value(QStringLiteral("DEAL_CD")),
             {},
             {}});
    }
}

void Build::permitFees()
{
    // Every permit fee line once, as the day's total counts it, whoever
    // holds the vehicle by then: the permit holder's name from the permit
    // owners, else the advance applicant's (the advance receipt stored as the
    // vehicle number, or an application's fee taken under "A/F" on its own
    // receipt), else the register's; the class the application names, else
    // the register's (a permit fee line keeps none). Read as joins on the
    // permit owners and the applications alone, a fee paid before the permit
    // was issued or for an application left the statement short of money the
    // cashier holds, and a vehicle whose permit names two holders was listed
    // twice.
    const QString source = QStringLiteral(
        "SELECT PMTFEE.*, COALESCE((SELECT MIN(OP.O_NAME) FROM OWNER_PERMIT OP WHERE OP.REGN_NO = "
        "PMTFEE.VEH_NO), ADV.APPL_NAME, O.O_NAME) AS HOLDER, COALESCE(ADV.VH_CLASS, O.VH_CLASS) AS "
        "HOLDER_CLASS FROM PMTFEE LEFT JOIN PMTFEE_ADV ADV ON ADV.RECP_NO = CASE WHEN "
        "RTRIM(LTRIM(PMTFEE.VEH_NO)) = 'A/F' THEN PMTFEE.RECP_NO ELSE PMTFEE.VEH_NO END LEFT JOIN OWNER O ON "
        "O.REGN_NO = PMTFEE.VEH_NO");
    for (db::RowReader rs = read(source, QStringLiteral("PMTFEE.RECP_DT"), QStringLiteral("PMTFEE.DL_CD"));
         rs.next(); next()) {
        const QString receipt = rs.text(QStringLiteral("RECP_NO"));
        const int purCd = rs.field(QStringLiteral("FEE_PUR")).toInt();
        m_lastClassText = vehicleClass(rs.field(QStringLiteral("HOLDER_CLASS")).toLongLong(), true);
        add({slno(),
             receipt,
             rs.text(QStringLiteral("VEH_NO")),
             {},
             orNull(rs, QStringLiteral("AMOUNT")),
             orNull(rs, QStringLiteral("FINE")),
             {},
             orNull(rs, QStringLiteral("HOLDER")),
             purCd,
             m_permit.getAction(purCd),
             m_lastClassText,
             {},
             sortKey(receipt),
             rs.value(QStringLiteral("DL_CD")),
             {},
             {}});
    }
}

void Build::taxLines(const QString &lines, const QString &paid)
{
    // A break-up row names no line of its own (no period, and the collection
    // leaves its vehicle empty): a receipt of an open balance and the year's
    // tax of one purpose has two lines and two break-ups that no column pairs.
    // So the lines are read alone, each once, and the break-ups of the range's
    // receipts added up by receipt and purpose, each once: joined on the
    // receipt and purpose, n lines of a purpose were listed n times over and
    // their cash counted n times.
    QHash<QString, PaidTogether> paidOf;
    {
        QString sql =
            QStringLiteral("SELECT P.RECP_NO, P.PUR_CD, P.DRAFT_CD, P.CASH_AMT, P.SURCHARGE FROM %1 P "
                           "WHERE P.RECP_NO IN (SELECT T.RECP_NO FROM %2 T WHERE T.RECP_DT BETWEEN "
                           "? AND ?")
                .arg(paid, lines);
        QVariantList params{m_from, m_to};
        if (!m_user.isEmpty()) {
            sql += QStringLiteral(" AND T.DEAL_CD = ?");
            params << m_user;
        }
        for (db::RowReader rs = gCnn.readRows(sql + QLatin1Char(')'), params); rs.next(); counted()) {
            PaidTogether &together = paidOf[groupKey(rs.text(QStringLiteral("RECP_NO")),
                                                     rs.field(QStringLiteral("PUR_CD")).toInt())];
            if (together.drafts.isEmpty())
                together.drafts = rs.text(QStringLiteral("DRAFT_CD")).trimmed();
            together.cash += rs.field(QStringLiteral("CASH_AMT")).toDouble();
            together.surcharge += rs.field(QStringLiteral("SURCHARGE")).toDouble();
        }
    }
    // Each line keeps its own purpose, so that the additional, special and
    // dealer taxes count under their own account head, not under the road
    // tax's.
    // A one-time or life-time tax is stored with thirty days from its start:
    // the line prints the end of its term (TERM_END), as the receipt does.
    // The lines as they stood at the end of the range: another office's
    // payment cancelled on a later day is still that day's.
    QVariantList standingAt;
    const QString select =
        QStringLiteral("SELECT T.R_REG_NO, T.DRAFT_CASH, T.RECP_NO, T.PUR_CD, T.TAX_FROM, %3 AS TERM_END, "
                       "T.TAX_AMT, T.FINE, T.DEAL_CD%2 FROM %1 T LEFT JOIN OWNER O ON O.REGN_NO = T.R_REG_NO")
            .arg(TaxLinesStanding::source(lines, m_to, standingAt), kOwnerColumns,
                 TaxPaidUpTo::termEnd(
                     QStringLiteral("T"),
                     QStringLiteral("COALESCE(O.VH_CLASS, (SELECT x.VH_CLASS FROM TAX_OWNER x "
                                    "WHERE x.REGN_NO = T.R_REG_NO))")));
    for (db::RowReader rs =
             read(select, QStringLiteral("T.RECP_DT"), QStringLiteral("T.DEAL_CD"), {}, standingAt);
         rs.next(); next()) {
        const QString regnNo = rs.text(QStringLiteral("R_REG_NO"));
        const QString receipt = rs.text(QStringLiteral("RECP_NO"));
        const clsCheck::OwnerParticulars particulars = owner(regnNo, rs);
        QString name = particulars.name;
        if (!name.isEmpty()) {
            const QString &classCode = particulars.vhClass;
            if (!classCode.trimmed().isEmpty())
                m_lastClassText = vehicleClass(classCode.trimmed().toLongLong(), true);
        } else {
            name = m_check.getTaxOName(regnNo, QString());
            const QString classCode = m_check.getTaxOName(regnNo, QStringLiteral("V"));
            // A vehicle with no class on record repeats the class of the line before.
            if (!classCode.trimmed().isEmpty())
                m_lastClassText = vehicleClass(classCode.trimmed().toLongLong(), true);
        }
        const int purCd = rs.field(QStringLiteral("PUR_CD")).toInt();
        const QDate term = rs.field(QStringLiteral("TERM_END")).toDate();
        const QString period =
            Main::textBeside(purpose(purCd), QStringLiteral("F")).toUpper() + QLatin1Char(' ') +
            rs.field(QStringLiteral("TAX_FROM")).toDate().toString(QStringLiteral("dd-MM-yy")) +
            QStringLiteral(" To ") +
            (term == TaxPaidUpTo::lifeTime() ? QStringLiteral("Life Time")
                                             : term.toString(QStringLiteral("dd-MM-yy")));
        const QVariant chassis = particulars.chassisNo;
        const QVariant sort = sortKey(receipt);
        const QVariant cashier = rs.value(QStringLiteral("DEAL_CD"));
        const QString kind = rs.text(QStringLiteral("DRAFT_CASH")).trimmed().toUpper();
        // The break-ups of the line's receipt and purpose: the first of its
        // lines takes what they hold together (the surcharge, the cash).
        const auto together = paidOf.find(groupKey(receipt, purCd));
        const bool firstOfPurpose = together != paidOf.end() && !together->lineSeen;
        if (together != paidOf.end())
            together->lineSeen = true;
        // Every line is written, cash or not: a line whose instruments are not
        // found still carries its money, with no instrument text.
        // The instruments' codes go with their texts, so that the statement's
        // cash figure can subtract exactly the instruments it lists.
        const QList<std::pair<QVariant, QString>> instruments =
            kind != QLatin1String("C") && kind != QLatin1String("O") && together != paidOf.end()
                ? instrumentsOf(together->drafts)
                : QList<std::pair<QVariant, QString>>();
        const bool paidByInstrument = !instruments.isEmpty();
        QVariant detail = paidByInstrument ? QVariant(instruments.first().second) : QVariant();
        // Tax paid at another office came into no drawer here: the line names where it was paid.
        if (kind == QLatin1String("O"))
            detail = otherOffice(receipt, purCd, regnNo);
        // The ledger's TAX_AMT holds the surcharge: it stands apart, under
        // its own head, and the line's fee and surcharge add up to TAX_AMT.
        const double surcharge = firstOfPurpose ? together->surcharge : 0.0;
        QVariant fee = orNull(rs, QStringLiteral("TAX_AMT"));
        if (!fee.isNull() && surcharge != 0)
            fee = fee.toDouble() - surcharge;
        add({slno(), receipt, paidByInstrument ? regnNo : regnNo.left(25), chassis, fee,
             orNull(rs, QStringLiteral("FINE")), surcharge, name, purCd, period, m_lastClassText, detail,
             sort, cashier, paidByInstrument ? instruments.first().first : QVariant(), kind});
        for (qsizetype i = 1; i < instruments.size(); ++i) {
            WorkRow further;
            further.rcptno = receipt;
            further.dd_det = instruments.at(i).second;
            further.fullRcptNo = sort;
            further.deal_cd = cashier;
            further.draft_cd = instruments.at(i).first;
            add(further);
        }
        // The cash taken beside the instruments, as the collection stored it:
        // each break-up's cash once, whichever of the receipt's lines it was booked on.
        if (paidByInstrument) {
            auto part = m_cashParts.find(receipt);
            if (part == m_cashParts.end()) {
                part = m_cashParts.insert(receipt, {receipt, sort, cashier});
                m_cashOrder << receipt;
            }
            if (firstOfPurpose)
                part->cash += together->cash;
        }
    }
}

void Build::cashParts()
{
    // One row for each receipt paid partly by instruments and partly in cash,
    // whichever of its lines took the cash.
    for (const QString &receipt : std::as_const(m_cashOrder)) {
        const CashPart &part = m_cashParts.value(receipt);
        if (part.cash <= 0)
            continue;
        WorkRow row;
        row.rcptno = part.rcptno;
        row.dd_det = clsCheck::cashPartText(part.cash);
        row.fullRcptNo = part.fullRcptNo;
        row.deal_cd = part.deal_cd;
        row.draft_cash = clsCheck::kCashPart;
        add(row);
    }
}

QString Build::otherOffice(const QString &receipt, int purCd, const QString &regnNo)
{
    // The collection stores its other-office row under the road-tax purpose
    // and the first vehicle it paid: the line's own vehicle and purpose
    // first. A payment cancelled after the range keeps its row with its
    // cancellation.
    const db::Recordset rs = gCnn.query(
        QStringLiteral("SELECT OFF_NAME FROM (SELECT OFF_NAME, VEH_NO, PUR_CD FROM OTH_OFF_PAYMENT WHERE "
                       "RECP_NO = ? AND PUR_CD IN (58, ?) UNION ALL SELECT OFF_NAME, VEH_NO, PUR_CD FROM "
                       "OTH_OFF_PAYMENT_CANCEL WHERE RECP_NO = ? AND PUR_CD = 58) ORDER BY "
                       "CASE WHEN VEH_NO = ? THEN 0 ELSE 1 END, CASE WHEN PUR_CD = ? THEN 0 ELSE 1 END"),
        {receipt, purCd, receipt, regnNo, purCd});
    const QString office = rs.eof() ? QString() : rs.text(QStringLiteral("OFF_NAME")).trimmed();
    return clsCheck::getInstrumentType(QStringLiteral("O")) +
           (office.isEmpty() ? QString() : QStringLiteral(":- ") + office);
}

void Build::cancelled(const QString &table, const char *cashier)
{
    // A tax line is listed cancelled on the day it was cancelled: another
    // office's payment recorded on an earlier day stood until then.
    QVariantList taxParams;
    const QString onDay = table == QLatin1String("RD_TAX_CANCEL")
                              ? TaxLinesStanding::cancelledOn({}, m_from, m_to, taxParams)
                              : QStringLiteral("RECP_DT BETWEEN ? AND ?");
    QVariantList params = taxParams.isEmpty() ? QVariantList{m_from, m_to} : taxParams;
    QString sql = QStringLiteral("SELECT RECP_NO, ") + QLatin1String(cashier) + QStringLiteral(" FROM ") +
                  table + QStringLiteral(" WHERE ") + onDay;
    if (!m_user.isEmpty()) {
        sql += QStringLiteral(" AND ") + QLatin1String(cashier) + QStringLiteral(" = ?");
        params << m_user;
    }
    for (db::RowReader rs = gCnn.readRows(sql, params); rs.next(); next()) {
        const QString receipt = rs.text(QStringLiteral("RECP_NO"));
        WorkRow row;
        row.slno = slno();
        row.rcptno = receipt;
        row.oname = row.dd_det = QStringLiteral("Cancelled");
        row.fullRcptNo = sortKey(receipt);
        row.deal_cd = rs.value(QLatin1String(cashier));
        add(row);
    }
}

// The order in which a run's rows are read back: by receipt, within a
// receipt its lines, then its further instruments, then its cancelled lines.
const QString kReadBackOrder = QStringLiteral("fullRcptNo, CASE WHEN oname = 'Cancelled' THEN 2 WHEN slno IS "
                                              "NULL THEN 1 ELSE 0 END, CAST(slno AS INTEGER)");
// The work table's index: a run's rows in the order they are read back, so
// that the reading walks the index instead of sorting (the head totals read
// the whole run anyway).
const QStringList kWorkIndexes = {QStringLiteral("RUN_ID, ") + kReadBackOrder};

// Writes a run's rows, after removing the rows of runs that were stopped
// before they removed their own. Where the connection has a work table of its
// own (the embedded database), the rows go there and no other workstation
// ever waits for them; into the shared table they go a few hundred to a
// transaction, each holding the office's write lock for a few milliseconds.
void writeRun(const QString &runId, const Build &build)
{
    const QList<WorkRow> &rows = build.rows();
    const QStringList ownTable = gCnn.dialect().ownWorkTable(QStringLiteral("PRNACCT"), kWorkIndexes);
    for (const QString &sql : ownTable)
        gCnn.execute(sql);
    const bool shared = ownTable.isEmpty();
    const db::Writes writes = shared ? db::Writes::Office : db::Writes::OwnTablesOnly;
    {
        const QString staleBefore =
            Main::serverDateTime().addSecs(-kStaleRunSeconds).toString(kRunTimeFormat);
        db::Transaction transaction(gCnn, writes);
        gCnn.execute(QStringLiteral("DELETE FROM PRNACCT WHERE RUN_ID < ?"), {staleBefore});
        // A run id used again starts from nothing.
        gCnn.execute(QStringLiteral("DELETE FROM PRNACCT WHERE RUN_ID = ?"), {runId});
        transaction.commit();
    }
    const qsizetype perStep = shared ? kRowsPerTransaction : kRowsPerProgressStep;
    for (qsizetype first = 0; first < rows.size(); first += perStep) {
        {
            QList<QVariantList> batch;
            for (qsizetype i = first; i < std::min(rows.size(), first + perStep); ++i)
                batch << values(runId, rows.at(i));
            db::Transaction transaction(gCnn, writes);
            gCnn.executeEach(kInsertRow, batch);
            transaction.commit();
        }
        build.tell();
    }
}

} // namespace

QString clsCheck::newStatementRun()
{
    return Main::serverDateTime().toString(kRunTimeFormat) + QLatin1Char('-') +
           QUuid::createUuid().toString(QUuid::Id128).left(16);
}

QString clsCheck::setAcctStmt(const QString &strRunId, const QString &strUser, const QString &strFromDate,
                              const QString &strToDate, bool blnReg, bool blnTax, bool blnPermit,
                              bool blnFitness, bool /*blnLicence: no licence fee is gathered*/,
                              const StatementProgress &progress) const
{
    QString failure;
    try {
        // Everything is read before anything is written, outside any
        // transaction: a statement never holds the office's write lock while
        // it reads.
        Build build(strUser, dateValue(strFromDate), dateValue(strToDate), progress);
        if (blnReg)
            build.fees();
        if (blnFitness)
            build.fitnessFees();
        if (blnPermit)
            build.permitFees();
        if (blnTax) {
            build.taxLines(QStringLiteral("RD_TAX"), QStringLiteral("RD_TAXPAID"));
            build.taxLines(QStringLiteral("ARD_TAX"), QStringLiteral("ARD_TAXPAID"));
            build.cashParts();
        }
        if (blnReg)
            build.cancelled(QStringLiteral("ACCOUNT_CANCEL"), "DEAL_CD");
        if (blnTax)
            build.cancelled(QStringLiteral("RD_TAX_CANCEL"), "DEAL_CD");
        if (blnFitness)
            build.cancelled(QStringLiteral("FITNESS_FEE_CANCEL"), "DEAL_CD");
        if (blnPermit)
            build.cancelled(QStringLiteral("PMTFEE_CANCEL"), "DL_CD");
        build.tell();
        writeRun(strRunId, build);
        return QStringLiteral("success");
    } catch (const Stopped &) {
        failure = QStringLiteral("The statement was stopped.");
    } catch (...) {
        failure = qv::describeCurrentException();
    }
    // What a failed or stopped run wrote goes with it.
    try {
        DropTmpTable(strRunId);
    } catch (...) {
        qv::logError(QStringLiteral("clsCheck::setAcctStmt"), qv::describeCurrentException());
    }
    return QStringLiteral("Error : ") + failure;
}

void clsCheck::DropTmpTable(const QString &strRunId) const
{
    gCnn.execute(QStringLiteral("DELETE FROM PRNACCT WHERE RUN_ID = ?"), {strRunId});
}

QString clsCheck::cashPartText(double amount)
{
    return getInstrumentType(QStringLiteral("C")) + QStringLiteral(":- Rs. ") +
           QString::number(amount, 'f', QLocale::FloatingPointShortest);
}

QString clsCheck::getInstrumentType(const QString &strInstrumentCode)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("C"), QStringLiteral("Cash")},
        {QStringLiteral("D"), QStringLiteral("Draft")},
        {QStringLiteral("B"), QStringLiteral("Bank Challan")},
        {QStringLiteral("Q"), QStringLiteral("Cheque")},
        {QStringLiteral("O"), QStringLiteral("Other Office")},
    };
    return names.value(strInstrumentCode);
}

QString clsCheck::instrumentText(const db::Recordset &instrument)
{
    const auto text = [&instrument](const char *column) {
        const db::Field f = instrument.field(QLatin1String(column));
        if (f.isNull())
            return QString();
        if (f.value().metaType().id() == QMetaType::QDate || QLatin1String(column) == QLatin1String("DATED"))
            return rt::formatDate(f.toDate());
        if (QLatin1String(column) == QLatin1String("AMOUNT"))
            return QString::number(f.toDouble(), 'f', QLocale::FloatingPointShortest);
        return f.toString();
    };
    return getInstrumentType(text("FLAG")) + QStringLiteral(":- ") + text("DRAFT_NUM") + QLatin1Char('-') +
           text("DATED") + QLatin1Char('-') + text("BANK_CODE") + QLatin1Char('/') + text("BRANCH_NAME") +
           QStringLiteral("/ Rs. ") + text("AMOUNT");
}

db::Recordset clsCheck::getAcctStmt(const QString &strRunId, const QString & /*strDate*/) const
{
    return Main::openRecordset(
        QStringLiteral(
            "SELECT slno, rcptno, regnno, chasino, fee, fine, surcharge, oname, pur_cd, transname, "
            "vhclass, dd_det, fullRcptNo, deal_cd, draft_cd, draft_cash FROM PRNACCT WHERE RUN_ID = ? "
            "ORDER BY ") +
            kReadBackOrder,
        {strRunId});
}

db::Recordset clsCheck::getCashiers(const QString &strRunId) const
{
    return Main::openRecordset(
        QStringLiteral("SELECT DISTINCT DEAL_CD FROM PRNACCT WHERE RUN_ID = ? ORDER BY DEAL_CD"), {strRunId});
}

db::Recordset clsCheck::getHeadAcctStmtDesc() const
{
    return Main::openRecordset(QStringLiteral("SELECT * FROM ACTION_HEAD_DESC ORDER BY HEAD_CODE"));
}

double clsCheck::getHeadTotalAmt(const QString &strRunId, const QString &strUser,
                                 const QString &strAcHead) const
{
    return getHeadTotals(strRunId).total(strUser, strAcHead);
}

clsCheck::HeadTotals clsCheck::getHeadTotals(const QString &strRunId) const
{
    HeadTotals totals;
    // Each sum to the paisa: the rows' amounts with paise add up in binary
    // fractions (258.58 + 717.81 + 123.61 to 1099.9999999999998).
    const auto amount = [](const db::Recordset &rs, int column) {
        return paise::rupees(paise::of(rs.field(column).value()));
    };
    // Every line of the run, also one whose purpose has no account head: its
    // money is in the statement's total and must stand under some head.
    for (db::Recordset rs = gCnn.query(
             QStringLiteral("SELECT W.deal_cd, W.pur_cd, H.A_HEAD, H.ACCT_TYPE, SUM(W.fee), SUM(W.fine), "
                            "SUM(W.surcharge) FROM PRNACCT W LEFT JOIN ACTION_HEAD H ON H.PUR_CD = W.pur_cd "
                            "WHERE W.RUN_ID = ? AND W.slno IS NOT NULL "
                            "GROUP BY W.deal_cd, W.pur_cd, H.A_HEAD, H.ACCT_TYPE"),
             {strRunId});
         !rs.eof(); rs.moveNext())
        totals.m_sums.append({rs.field(0).value(), rs.field(1).value(), rs.field(2).value(),
                              rs.field(3).value(), amount(rs, 4), amount(rs, 5), amount(rs, 6)});
    // The fitness fines stand apart where a listed head is keyed by F_FINE,
    // the tax surcharges where one is keyed by T_CESS.
    for (db::Recordset heads = getHeadAcctStmtDesc(); !heads.eof(); heads.moveNext()) {
        const QString search = heads.text(QStringLiteral("SEARCH_CODE"));
        const QString key =
            HeadTotals::keyOf(search.isEmpty() ? heads.text(QStringLiteral("A_HEAD")) : search);
        if (key == HeadTotals::keyOf(QStringLiteral("F_FINE")))
            totals.m_fitnessFinesApart = true;
        if (key == HeadTotals::keyOf(QStringLiteral("T_CESS")))
            totals.m_surchargeApart = true;
    }
    return totals;
}

namespace {

// The special names of the head totals: each sums the fines or the cess of
// an account type.
bool isSpecialHead(const QString &upper)
{
    for (const char *name : {"R_FINE", "L_FINE", "T_FINE", "F_FINE", "T_CESS"})
        if (upper == QLatin1String(name))
            return true;
    return false;
}

} // namespace

QString clsCheck::HeadTotals::keyOf(const QString &strAcHead)
{
    const QString upper = strAcHead.toUpper();
    // A special name and an account head of the same letters are told apart.
    return isSpecialHead(upper) ? QStringLiteral("*") + upper : strAcHead.trimmed();
}

clsCheck::HeadTotals::Parts clsCheck::HeadTotals::partsOf(const Sum &s, const QString &strAcHead) const
{
    // The special names count the fines or the cess of an account type; any
    // other name is an account head, whose fees it counts. A NULL matches
    // nothing, as in SQL. The fines of the fitness fees ("F") stand under
    // their own head where the office lists one (F_FINE), else with the
    // fines on fees (R_FINE): never under both.
    const QString head = strAcHead.toUpper();
    const auto is = [](const QVariant &v, const QString &text) {
        return !v.isNull() && v.toString() == text;
    };
    if (head == QLatin1String("R_FINE"))
        return !s.acctType.isNull() && !is(s.acctType, QStringLiteral("T")) &&
                       !is(s.acctType, QStringLiteral("L")) &&
                       !(m_fitnessFinesApart && is(s.acctType, QStringLiteral("F")))
                   ? Fine
                   : None;
    if (head == QLatin1String("L_FINE") || head == QLatin1String("T_FINE") || head == QLatin1String("F_FINE"))
        return is(s.acctType, head.left(1)) ? Fine : None;
    if (head == QLatin1String("T_CESS"))
        return is(s.acctType, QStringLiteral("T")) ? Cess : None;
    if (!is(s.aHead, strAcHead.trimmed()))
        return None;
    return m_surchargeApart || !is(s.acctType, QStringLiteral("T")) ? Fee : Parts(Fee | Cess);
}

double clsCheck::HeadTotals::amountOf(const Sum &s, int parts)
{
    return ((parts & Fee) ? s.fee : 0.0) + ((parts & Fine) ? s.fine : 0.0) +
           ((parts & Cess) ? s.surcharge : 0.0);
}

bool clsCheck::HeadTotals::isOf(const Sum &s, const QString &strUser)
{
    return !s.dealCd.isNull() && s.dealCd.toString() == strUser;
}

double clsCheck::HeadTotals::total(const QString &strUser, const QString &strAcHead) const
{
    qint64 sum = 0; // in paise
    for (const Sum &s : m_sums)
        if (isOf(s, strUser))
            sum += paise::of(amountOf(s, partsOf(s, strAcHead)));
    return paise::rupees(sum);
}

double clsCheck::HeadTotals::unlisted(const QString &strUser, const QStringList &keys,
                                      QList<int> *purposes) const
{
    qint64 sum = 0; // in paise
    for (const Sum &s : m_sums) {
        if (!isOf(s, strUser))
            continue;
        int counted = None;
        for (const QString &key : keys)
            counted |= partsOf(s, key);
        const double rest = amountOf(s, (Fee | Fine | Cess) & ~counted);
        if (rest == 0)
            continue;
        sum += paise::of(rest);
        if (purposes && !s.purCd.isNull() && !purposes->contains(s.purCd.toInt()))
            purposes->append(s.purCd.toInt());
    }
    if (purposes)
        std::sort(purposes->begin(), purposes->end());
    return paise::rupees(sum);
}

QString clsCheck::getTaxOName(const QString &strRegnNo, const QString &strOpt) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT * FROM TAX_OWNER WHERE REGN_NO = ?"), {strRegnNo});
    if (!hasRow(rs))
        return {};
    if (strOpt == QLatin1String("C"))
        return rs.text(QStringLiteral("CHASI_NO"));
    if (strOpt == QLatin1String("V"))
        return rs.text(QStringLiteral("VH_CLASS"));
    return rs.text(QStringLiteral("O_NAME"));
}

double clsCheck::getTaxSurcharge(const QString &strRecpNo) const
{
    // Every break-up of the receipt: its first alone gave a part of a receipt of several lines.
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT SUM(SURCHARGE) FROM RD_TAXPAID WHERE RECP_NO = ?"), {strRecpNo});
    return hasRow(rs) && !rs.field(0).isNull() ? rs.field(0).toDouble() : 0.0;
}

QString clsCheck::getDlFeeDesc(int intTRCd) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT TRABBRV FROM TRANS WHERE TRCD = ?"), {intTRCd});
    return hasRow(rs) ? rs.text(QStringLiteral("TRABBRV")) : QString();
}

QString clsCheck::getDlVhClDesc(int intClCd) const
{
    const db::Recordset rs =
        gCnn.query(QStringLiteral("SELECT CL_ABBRV FROM DL_VHCLASS_MAST WHERE CL_CODE = ?"), {intClCd});
    return hasRow(rs) ? rs.text(QStringLiteral("CL_ABBRV")) : QString();
}
