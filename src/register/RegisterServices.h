#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <functional>

// What the register's writers ask of libraries that link the register: the
// fitness records (the move of a new vehicle's pending inspection, the
// approval of a fitness test from the officer's list) and the road tax
// engine (a vehicle class's slab parameters, which name its number series;
// the tax side of a receipt cancellation) and the administration (its one
// guard of a master code in use, which the permit masters' writers ask). The register cannot link
// them without a cycle, so each library installs its service here at start-up
// through Wiring::installServices (src/wiring), which the program,
// quorvel-initdb, the tests and the worker processes call. Keep these few:
// each is a workflow that joins libraries from below.
class RegisterServices
{
public:
    // Moves the pending inspection of a new transport vehicle (its number and
    // the fee receipt it now carries) into the live fitness tables and approves
    // its queue row with the approver and decision date given, inside the
    // caller's transaction. Answers "Verified" or the failure's description.
    using InspectionMove = std::function<QString(const QString &regNo, const QString &rcptNo,
                                                 const QString &approver, const QString &date)>;
    // An officer's approval of the fitness test of a vehicle under a receipt,
    // as his list offers it, inside the caller's transaction: the queue row
    // is decided as every fitness approval decides it, and the test is
    // applied (the pending test becomes the vehicle's fitness, its
    // particulars and validity go into the register). Answers "Verified" or
    // the refusal or failure; nothing of it stays then.
    using InspectionApproval = std::function<QString(const QString &regNo, const QString &rcptNo,
                                                     const QString &approver, const QString &date)>;
    // The slab parameter rows of a vehicle class valid on a day (dd-mmm-yyyy):
    // VCH_SERIES and TEMP_VCH_SERIES name its number series.
    using ClassParameters = std::function<db::Recordset(int vhClass, const QString &day)>;
    // Cancels a receipt's tax lines (and every receipt that shares an
    // instrument with them) inside the caller's transaction. Throws db::DbError.
    struct TaxLinesCancelled
    {
        qint64 lines = 0;     // tax and fee lines moved to the cancel tables
        QString refused;      // not empty: why the cancellation must not go on
        QStringList receipts; // the other receipts cancelled with it, in receipt order
    };
    using TaxCancellation = std::function<TaxLinesCancelled(const QString &rcptNo, const QString &reason,
                                                            const QDate &date, const QString &user)>;
    // Whether a vehicle's road tax is judged alike by its register row
    // before and after a change (OWNER columns by name, upper case): the same
    // class, and the same value of every criterion that class's parameters in
    // force on the day judge its slabs by. Throws db::DbError.
    using TaxJudgedAlike =
        std::function<bool(const QVariantMap &before, const QVariantMap &after, const QDate &day)>;

    // The register's columns (OWNER, by name) the tax engine reads a
    // vehicle's tax from (tax::registerColumnsRead), which the register's
    // gate guards (RegisterGate::columns).
    using TaxedColumns = std::function<QStringList()>;

    // The mode of the slab the tax engine charges head purCd from on `from`
    // (over from..to at the counter's mode), for the vehicle as its register
    // row stands (OWNER columns by name, upper case) in class vhClass,
    // transport or not: empty when the engine finds none, "?" when it finds
    // one it cannot read. Throws db::DbError.
    using HeadSlabMode = std::function<QString(const QVariantMap &row, int vhClass, bool transport, int purCd,
                                               const QString &mode, const QDate &from, const QDate &to)>;

    // The modes the vehicle's road tax is charged in, as its register row
    // stands (OWNER columns by name, upper case) in class vhClass, transport
    // or not, on `day`: the mode of every road-tax slab the engine matches
    // to it that day (its class's parameters, its criteria, the slab's
    // dates), and the one-time mode where the class's parameters give the
    // one-time tax years and a periodic slab matches. Empty where no slab
    // matches (or the class has no parameters that day). Throws db::DbError.
    using ClassTaxModes =
        std::function<QStringList(const QVariantMap &row, int vhClass, bool transport, const QDate &day)>;

    // What an open balance row (TAX_BALANCE, every column) is due on the
    // day, tax and fine together, as the road tax counter asks it then: a
    // balance of days an exemption's clearance freed reckoned anew, with its
    // fine to that day; any other as it stands. Throws db::DbError.
    using BalanceDue = std::function<qint64(const db::Recordset &balance, const QDate &day)>;

    // The refusal of removing the code of a master table (a route, a domain,
    // ...) that a row of the office, an entry waiting for approval or a rule
    // names, naming them: the administration's one in-use guard, read inside
    // the caller's transaction; "" when nothing names it.
    using CodeRemovalRefusal = std::function<QString(const QString &table, const QVariant &code)>;

    // An empty function uninstalls (tests of a missing service).
    static void installInspectionMove(InspectionMove move);
    static void installInspectionApproval(InspectionApproval approval);
    static void installClassParameters(ClassParameters parameters);
    static void installTaxCancellation(TaxCancellation cancellation);
    static void installTaxJudgedAlike(TaxJudgedAlike judgedAlike);
    static void installTaxedColumns(TaxedColumns columns);
    static void installHeadSlabMode(HeadSlabMode headSlabMode);
    static void installClassTaxModes(ClassTaxModes modes);
    static void installBalanceDue(BalanceDue balanceDue);
    static void installCodeRemovalRefusal(CodeRemovalRefusal refusal);

    // The services nothing has installed, by name.
    static QStringList missing();

    // The calls. Each throws db::DbError when its service is missing, so the
    // writer's transaction rolls back instead of committing with the step left out.
    static QString moveInspection(const QString &regNo, const QString &rcptNo, const QString &approver,
                                  const QString &date);
    static QString approveInspection(const QString &regNo, const QString &rcptNo, const QString &approver,
                                     const QString &date);
    static db::Recordset classParameters(int vhClass, const QString &day);
    static TaxLinesCancelled cancelTaxLines(const QString &rcptNo, const QString &reason, const QDate &date,
                                            const QString &user);
    static bool taxJudgedAlike(const QVariantMap &before, const QVariantMap &after, const QDate &day);
    static QStringList taxedColumns();
    static QString headSlabMode(const QVariantMap &row, int vhClass, bool transport, int purCd,
                                const QString &mode, const QDate &from, const QDate &to);
    static QStringList classTaxModes(const QVariantMap &row, int vhClass, bool transport, const QDate &day);
    static qint64 balanceDue(const db::Recordset &balance, const QDate &day);
    static QString codeRemovalRefusal(const QString &table, const QVariant &code);
};
