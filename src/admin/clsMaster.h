#pragma once

#include "platform/db/Recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The technical data of one model, as the makers and models screen hands it
// to the save (the long positional list of the save, one field per argument).
struct ModelValues
{
    int intMaker = 0;
    QString strModel;
    int intSeat = 0;
    int intStand = 0;
    double dblLdWt = 0;
    double dblUlWt = 0;
    double dblSaleAmt = 0;
    int intNoCyl = 0;
    int intFuel = 0;
    QString strBodyTp;
    double dblHrsePower = 0;
    double dblWheelBase = 0;
    double dblCubicCap = 0;
    double dblHeight = 0;
    double dblWidht = 0;
    double dblLength = 0;
    double dblFWt = 0;
    double dblRwt = 0;
    double dblOwt = 0;
    double dblTwt = 0;
    QString strFTyre;
    QString strRTyre;
    QString strOTyre;
    QString strTTyre;
    double dblOldSaleAmt = 0; // the floor area (FLOOR_AREA)
};

// The data class of the master data administration: the maker and model
// masters, the two-column master tables of the catalogue and the fitness fee
// categories. Writers answer "success" (or the texts given below) or the
// database's description of the error, having rolled back what they began.
class clsMaster
{
public:
    // The catalogue rows of two-column tables (NUMOFROWS 2), in TABNAME order.
    db::Recordset getALLTabNames2() const;
    // Every row of a table of the catalogue; an unlisted name reads nothing.
    db::Recordset selAllFrom2(const QString &strTabName) const;
    // Inserts ("inserted"/"exists"), updates ("updated") or deletes
    // ("deleted") one row of a two-column table of the catalogue; the fields
    // must be columns of that table and every value is bound.
    QString update2(const QString &strTabName, const QString &strField1, const QString &strField2,
                    const QVariant &strNewValue1, bool blnInsert, const QVariant &strNewValue2,
                    const QVariant &strOldvalue1, const QVariant &strOldvalue2, bool blnDelete) const;

    db::Recordset getModelDetails(int intMaker, const QString &strModel) const;
    // True when a maker of this name exists, whatever its blanks and letter case.
    bool chkMaker(const QString &strMaker) const;
    // The maker (or the maker's model) of the same name whatever its blanks
    // and letter case, as "NAME (code N)" / "NAME"; "" when there is none.
    QString sameMaker(const QString &strMaker) const;
    QString sameModel(int intMaker, const QString &strModel) const;
    // The dealer other than intOwnCode holding the registration number
    // (trimmed, in any letter case), as "NAME (code N)"; "" when none does.
    QString dealerWithRegNo(const QString &strRegNo, int intOwnCode) const;

    // A new maker (code highest + 1, 100 for the first), a new model, or the
    // technical data of an existing model (blnUpdate). The user and the date
    // written are the logged-in user and the server's date.
    QString updateMaker(const ModelValues &values, bool blnUpdate, bool blnNewMaker,
                        const QString &strNewMaker) const;
    QString addMaker(const QString &strNewMaker) const;

    // The dealer master: the next code (highest + 1, 1 for the first dealer)
    // and the save of a new dealer or of the details of an existing one; a
    // modify that matches no dealer is refused, not reported as done.
    static int nextDealerCode();
    QString saveDealer(bool blnNew, int intCode, const QString &strRegNo, const QString &strName,
                       const QString &strAdd1, const QString &strAdd2, const QDate &validTo) const;

    // ACTION fee rows (A_CODE, A_DESC, A_FEES, A_VHCD): those of every class
    // (A_VHCD empty) or those of one class.
    db::Recordset getAllRegFees(int intVhClass, bool blnAllVhCLass) const;
    // The fee of a purpose code, for one class or (class 0) for every row of the code.
    QString updateRegFeeMast(int intFee, int intCode, int intVhClass) const;
    // The classes (VH_CLASS/CLASS_CD, CL_DESC) of a fitness category; with an
    // empty category the classes above 50 that belong to no category yet.
    db::Recordset getAllFitCatg(const QString &strCatg) const;
    // Permit fee rows of a permit type (and category unless 0): PCODE, PCATG,
    // FEE, FINE and PACTION as "code: description".
    db::Recordset getPermitFeeMast(int intPmtType, int intPmtcatg) const;
    QString updatePermitFeeMast(int intFee, int intFine, int intPmtType, const QString &strAction,
                                int intPmtcatg) const;
    // Every permit type.
    db::Recordset FillPermitType() const;
    // FITFEE_MAST: every row in category order, or the passenger or the goods categories.
    db::Recordset FitPassgFee(bool blnPassenger, bool blnAllFitFee = false) const;
    QString updateFitFeeMast(int intFee, const QString &strCatg) const;
    // Rewrites the class lists of the chosen fitness categories (passenger
    // LMV/MMV/HMV or goods LGV/MGV/HGV) in one transaction.
    QString updateFitMapTab(const QList<int> &intLVhClass, const QList<int> &intMVhClass,
                            const QList<int> &intHVhClass, bool blnLMV, bool blnMMV, bool blnHMV,
                            bool blnPasGd) const;

    // The registration number series (UP_MAST): the current ones (running
    // number below the top of the range) or the expired ones (at the top).
    db::Recordset getSeries(bool blnExpired) const;
    // True when a series already has these code and letters (trimmed, in any
    // letter case), in any category, the expired one to be renewed included.
    bool seriesExists(const QString &strSeries, const QString &strAlpha) const;
    // The refusal of a renewal before an expired series was clicked.
    static QString noSeriesChosenText();
    // Renews an expired series (its running number at the top of its range):
    // new code, letters and running number of the category. A current series
    // is refused: numbers are being allotted from it.
    QString renewSeries(const QString &strCat, const QString &strSeries, const QString &strAlpha,
                        qint64 lngRunningNo) const;
    // "" when no number of the series' letters is held anywhere; otherwise the
    // note that the letters were used before, how many numbers are held and
    // the highest (the allotment passes over them).
    static QString seriesUsedBefore(const QString &strSeries, const QString &strAlpha);

    // The simple master tables the catalogue lists and the schema holds, in
    // capitals; the grid and update2 edit nothing else.
    static QStringList listedTables();
    // The columns of a table as the database reports them (empty for an unknown table).
    static QStringList tableColumns(const QString &table);
    // A catalogue name that is a plain identifier naming a table the database holds.
    static bool isCatalogueTable(db::Connection &connection, const QString &name);

private:
    static void rewriteVehMap(const QString &category, const QList<int> &classes);
};

namespace admin {

// True when the logged-in user is granted the menu item: every administration
// writer asks it itself, whatever screen or path calls it.
bool userMayUse(const QString &menuItem);
// The refusal text of a writer whose user lacks the right.
QString notAllowedText();

} // namespace admin
