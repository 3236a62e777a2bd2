/*
 * Fills the history list of the owner screen with the past records of one registration, for the
 * kind of history picked in CboHistory. A static table ties each kind's code to its title and
 * columns, and the code travels as the last three characters of the combo entry. CboHistory_Click
 * reads it back, sets up the columns and calls the tax, fee or general loader, which queries by
 * strRegnNo and adds rows through addHistoryRow. The loaders give their cells in the table's
 * column order, so a column changed in one place must be changed in the other. Loading replaces
 * what the member rsWork held.
 */
#include "regentry/forms/frmOwnDet.h"

#include "common/CodedItems.h"
#include "common/globals.h"
#include "permits/clsPermit.h"
#include "regentry/forms/OwnDetReads.h"

#include "platform/runtime/Numbers.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/ColumnFit.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

using ownDet::checked;
using ownDet::dateText;

// Nothing but its position links a column to its data: the loaders pass plain lists of cells, so
// the order here is the order there.
struct Column
{
    const char *header;
    // A twip is 1/1440 of an inch, so 1500 is a little over an inch; CboHistory_Click converts it
    // to pixels before setting the width.
    int twips;
    // A long text (a name, an address, a reason) that wraps within the room
    // the other columns leave, so that the list never scrolls across.
    bool wraps = false;
};

// The "Sl. No" column is not part of the list, so columns[0] here stands at column 1 of the tree.
struct HistoryKind
{
    // Must be unique and between 0 and 999: the lookup stops at the first match, and the combo
    // text has room for three digits. Codes 58 and 0 have loaders of their own; another code needs
    // a case in both switches of loadOtherHistory.
    int code;
    const char *description;
    QList<Column> columns;
};

// The kinds of history the list offers after its tax line, with their columns
// after "Sl. No".
const QList<HistoryKind> &historyKinds()
{
    // Built on the first call and then shared. Returning a reference matters to CboHistory_Click,
    // which takes begin() and end() from separate calls and needs both to belong to the same list.
    static const QList<HistoryKind> kinds{
        {58,
         "History of Paid Road Tax",
         {{"Tax From", 1200},
          {"Tax Upto", 1900},
          {"Tax Type", 1800},
          {"Challan No", 1500},
          {"Challan Date", 1200},
          {"Tax Amount", 1300},
          {"Fine/Penalty", 1300}}},
        {0,
         "History of Paid Fees",
         {{"Fee Particulars", 4000, true},
          {"Challan No", 1500},
          {"Challan Date", 1500},
          {"Fee Amount", 1500},
          {"Fine", 1500}}},
        {54,
         "History of Change of Address",
         {{"From Date", 1500}, {"To Date", 1500}, {"Address", 5500, true}, {"Challan No", 1500}}},
        {55,
         "History of Alteration of Vehicle",
         {{"Vehicle Class", 2500, true},
          {"Chassis No", 2500},
          {"Engine No", 2500},
          {"Body Type", 2000, true},
          {"Seating Capacity", 1500},
          {"Standing Capacity", 1500},
          {"Unladen Weight", 1500},
          {"Registered Laden Weight", 2000},
          {"Fule Type", 1500},
          {"Color", 1500},
          {"Horse Power", 1500},
          {"No of Cylinders", 1500},
          {"Challan No", 1500}}},
        {39,
         "History of Transfer of Ownership",
         {{"Ownership Serial", 1500},
          {"Owner From", 1500},
          {"Owner Upto", 1500},
          {"Owner Name", 2500, true},
          {"Father/Husband Name", 2500, true},
          {"Present Address", 5500, true},
          {"Permanent Address", 5500, true},
          {"Owner Type", 2000},
          {"Sale/Succession/Auction Date", 2500},
          {"Sale Amount", 1500},
          {"PAN No", 1500},
          {"Reason", 2500, true},
          {"Challan No", 1500}}},
        {20,
         "History of Renewal of Registration",
         {{"Old Fitness Validity", 2000},
          {"New Fitness Validity", 2000},
          {"Inspected By", 2500, true},
          {"Inspection Date", 1500},
          {"Challan No", 1500}}},
        {51,
         "History of Hypothecation of Vehicle",
         {{"Hypothecation Type", 2000},
          {"Financer Name", 2000, true},
          {"Financer Address", 5500, true},
          {"From Date", 1500},
          {"Upto Date", 1500},
          {"Termination Date", 1500},
          {"Challan No", 1500}}},
        {999,
         "History of Insurance of Vehicle",
         {{"Insurance Company", 3000, true},
          {"Insurance Type", 2500, true},
          {"Insurance From", 1500},
          {"Insurance Upto", 1500},
          {"Covernote No", 2000}}},
        {888,
         "History of Re-Assignment of Registration Mark",
         {{"Old Regn No", 1500},
          {"New Regn No Given", 2000},
          {"Reason", 3500, true},
          {"Dated", 1500},
          {"Challan No", 1500}}},
        {777,
         "History of Duplicate Registration Certificate Taken",
         {{"Reason", 3500, true},
          {"FIR/Diary No", 2000},
          {"FIR/Diary Dated", 1500},
          {"Police Station", 3500, true},
          {"Challan No", 1500}}},
        {444,
         "History of Black List",
         {{"Complain", 5000, true},
          {"Complain Dt", 1500},
          {"Complain Entered By", 1700},
          {"Action Taken", 3500, true},
          {"Action Dt", 1500},
          {"Action Enter By", 1500}}},
    };
    return kinds;
}

// Address lines joined with ", " (no doubled comma), then " - " and the pin code.
QString joinAddress(const QStringList &parts, const QString &pin)
{
    // value(0) yields an empty string for an empty list, where parts[0] would be out of range.
    QString joined = parts.value(0);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // A missing middle line is skipped whole, so "12 Park Road", "" and "Pune" give "12 Park
        // Road, Pune" with no second comma.
        if (parts[i].isEmpty())
            continue;
        // Trimming comes before the comma test so that a comma followed by spaces is still seen.
        // "12 Park Road, " and "Pune" with pin 411001 become "12 Park Road, Pune - 411001".
        joined = joined.trimmed();
        if (!joined.endsWith(QLatin1Char(',')))
            joined += QLatin1Char(',');
        joined += QLatin1Char(' ') + parts[i];
    }
    // Callers without a pin code, such as the financer's address, pass an empty string and get no
    // dash.
    if (!pin.isEmpty())
        joined = joined.trimmed() + QStringLiteral(" - ") + pin;
    return joined;
}

// Wraps the stored text without reformatting it: "250" becomes "Rs.250/-". An empty column stays
// empty, so that no bare "Rs./-" appears in the list.
QString amountText(const db::Recordset &row, const char *column)
{
    const QString value = row.text(QLatin1String(column));
    return value.isEmpty() ? QString() : QStringLiteral("Rs.") + value + QStringLiteral("/-");
}

// The first item of a list whose code part matches.
QString itemForCode(const QComboBox *list, const std::function<bool(const QString &)> &matches)
{
    for (int i = 0; i < list->count(); ++i)
        if (matches(list->itemText(i)))
            return list->itemText(i);
    // An empty result means no match, and the callers treat it differently: hypothecation falls
    // back to the stored code, insurance leaves the cell blank.
    return QString();
}

} // namespace

// Appends to whatever the combo already holds. Each entry is the title, 100 spaces, a colon and
// the code padded to three digits, so the fee history ends in ":000" and the road tax history in
// ":058". CboHistory_Click depends on this exact layout.
void frmOwnDet::fillHistoryKinds()
{
    for (const HistoryKind &kind : historyKinds())
        CboHistory->addItem(QLatin1String(kind.description) + QString(100, QLatin1Char(' ')) +
                            QLatin1Char(':') + QStringLiteral("%1").arg(kind.code, 3, 10, QLatin1Char('0')));
}

void frmOwnDet::CboHistory_Click()
{
    // Held until the method returns, so the early returns below release it as well.
    ui::BusyGuard busy(this);
    // The old rows go before anything is decided, so that the first entry or an unknown code
    // leaves an empty list and not the previous history.
    HistoryListView->clear();
    // setHeaderLabels can raise the column count but does not lower it. Without this reset, a
    // five-column kind shown after the transfer history would keep the surplus columns.
    HistoryListView->setColumnCount(0);
    QGroupBox *frame = FrameOwner(4);
    const int index = CboHistory->currentIndex();
    // The first entry, or no entry at all, stands for no history and also clears the frame's
    // title.
    if (index <= 0) {
        frame->setTitle(QString());
        return;
    }
    const QString item = CboHistory->currentText();
    const int code = ownDet::codeAtEnd(item, 3);
    // Four characters are cut, the colon and the three digits; trimming then removes the 100
    // spaces of padding. An entry ending in ":058" leaves "History of Paid Road Tax" as the title
    // and 58 as the code.
    frame->setTitle(item.left(item.size() - 4).trimmed());
    const auto kind = std::find_if(historyKinds().begin(), historyKinds().end(),
                                   [code](const HistoryKind &k) { return k.code == code; });
    // An entry whose code is not in the table still gives the frame its title, but the list stays
    // without columns or rows.
    if (kind == historyKinds().end())
        return;
    QStringList headers{QStringLiteral("Sl. No")};
    for (const Column &column : kind->columns)
        headers << QLatin1String(column.header);
    HistoryListView->setHeaderLabels(headers);
    // Widths are set after the labels because the columns do not exist until setHeaderLabels has
    // created them.
    HistoryListView->setColumnWidth(0, ui::twipsToPixels(700));
    for (int i = 0; i < kind->columns.size(); ++i)
        HistoryListView->setColumnWidth(i + 1, ui::twipsToPixels(kind->columns[i].twips));

    // The loaders clear the list again, which removes rows but leaves the headers and widths set
    // above.
    switch (code) {
    case 58:
        loadTaxHistory();
        break;
    case 0:
        loadFeeHistory();
        break;
    default:
        loadOtherHistory(code);
        break;
    }
    // Every column in view at once: the long texts wrap.
    QList<int> wrapped;
    // Shifted by one for "Sl. No": in the address history the wrapping "Address" is columns[2] in
    // the table and column 3 in the tree.
    for (int i = 0; i < kind->columns.size(); ++i)
        if (kind->columns[i].wraps)
            wrapped << i + 1;
    ui::fitColumnsWrapping(HistoryListView, wrapped, true);
}

// Adds one row from cells that start at the column after the serial number. A list shorter than
// the headers leaves the remaining columns blank.
void frmOwnDet::addHistoryRow(const QStringList &cells)
{
    auto *row = new QTreeWidgetItem(HistoryListView);
    // The item joined the list in its constructor, so the count already includes it and the first
    // row is numbered 1.
    row->setText(0, QString::number(HistoryListView->topLevelItemCount()));
    for (int i = 0; i < cells.size(); ++i)
        if (!cells[i].isEmpty())
            row->setText(i + 1, cells[i]);
}

// Lists the fees paid for the registration. The name of a fee is searched for in steps, each tried
// when the one before gave nothing but blanks; a row without a purpose code keeps an empty name.
void frmOwnDet::loadFeeHistory()
{
    HistoryListView->clear();
    rsWork = checked(objRegistration.getAllFeeDetail(strRegnNo));
    for (db::Recordset row = rsWork; !row.eof(); row.moveNext()) {
        QString particulars;
        const QString purpose = row.text(QStringLiteral("PUR_CD"));
        const int purCd = int(rt::val(purpose));
        // This purpose has a fixed name and skips the lookups below.
        if (purCd == 11) {
            particulars = QStringLiteral("FITNESS FEE");
        } else if (!purpose.isEmpty()) {
            // The description for this vehicle's own class is tried first, then the one stored
            // under class 0.
            particulars = Main::textBeside(objRegistration.getFeeDesp(purCd, QStringLiteral("R"), intVhClass),
                                           QStringLiteral("F"));
            if (particulars.trimmed().isEmpty())
                particulars = Main::textBeside(objRegistration.getFeeDesp(purCd, QStringLiteral("R"), 0),
                                               QStringLiteral("F"));
            // With no description under either class, the row's PACTION code is turned into a name
            // by the permit class.
            if (particulars.trimmed().isEmpty())
                particulars = clsPermit().getAction(int(rt::val(row.text(QStringLiteral("PACTION")))));
        }
        // A fine of zero is left blank, whereas a fee of zero is shown as an amount.
        addHistoryRow({particulars.trimmed(), row.text(QStringLiteral("RECP_NO")),
                       dateText(row, QStringLiteral("RECP_DT")), amountText(row, "FEES"),
                       rt::val(row.text(QStringLiteral("FINE"))) > 0 ? amountText(row, "FINE") : QString()});
    }
}

// Turns a stored tax mode into its label. An empty mode comes back empty, which loadTaxHistory
// uses to leave out the brackets.
QString frmOwnDet::taxModeName(const QString &mode)
{
    static const QHash<QString, QString> names{{QStringLiteral("L"), QStringLiteral("Life Time")},
                                               {QStringLiteral("O"), QStringLiteral("One Time")},
                                               {QStringLiteral("Q"), QStringLiteral("Quarterly")},
                                               {QStringLiteral("Y"), QStringLiteral("Yearly")},
                                               {QStringLiteral("M"), QStringLiteral("Monthly")},
                                               {QStringLiteral("E"), QStringLiteral("Exempted")}};
    // A mode without a name shows its own code, never another row's name.
    return names.value(mode, mode);
}

// Lists the tax payments that GetPaymentAfter returns for the registration number and the text now
// in the registration date box, so that box must be filled before this runs.
void frmOwnDet::loadTaxHistory()
{
    HistoryListView->clear();
    rsWork = checked(objTaxSlab.GetPaymentAfter(strRegnNo, box(QStringLiteral("txtRegDt"))->text(), 0));
    for (db::Recordset row = rsWork; !row.eof(); row.moveNext()) {
        QString upto;
        // A payment without TAX_UPTO gets an empty "Tax Upto" cell, even when it has a mode or a
        // term end. Otherwise life time and exempted rows show the mode's name alone, and the rest
        // show a date with the name after it: mode "Q" adds " (Quarterly)". TERM_END is preferred
        // to TAX_UPTO unless it is null.
        if (!row.text(QStringLiteral("TAX_UPTO")).isEmpty()) {
            const QString mode = row.text(QStringLiteral("TAX_MODE"));
            const QString name = taxModeName(mode);
            // A one-time tax shows the end of its term, not the thirty days
            // it is stored with.
            if (mode == QLatin1String("L") || mode == QLatin1String("E"))
                upto = name;
            else
                upto = dateText(row, row.field(QStringLiteral("TERM_END")).isNull()
                                         ? QStringLiteral("TAX_UPTO")
                                         : QStringLiteral("TERM_END")) +
                       (name.isEmpty() ? QString() : QStringLiteral(" (") + name + QLatin1Char(')'));
        }
        addHistoryRow({dateText(row, QStringLiteral("TAX_FROM")), upto, row.text(QStringLiteral("PUR_CD")),
                       row.text(QStringLiteral("RECP_NO")), dateText(row, QStringLiteral("RECP_DT")),
                       amountText(row, "TAX_AMT"),
                       rt::val(row.text(QStringLiteral("FINE"))) > 0 ? amountText(row, "FINE") : QString()});
    }
}

// Serves the kinds that need no special preparation. One switch picks the query and a second, run
// for each row, puts its fields into column order; a code must appear in both to produce rows.
void frmOwnDet::loadOtherHistory(int code)
{
    HistoryListView->clear();
    // Without a registration in hand there is no history to show: the
    // black-list getter would otherwise list every vehicle's complaints.
    if (strRegnNo.trimmed().isEmpty())
        return;
    // These two shorten the row building below: t gives a column as stored, d gives it as date
    // text.
    const auto t = [](const db::Recordset &row, const char *column) {
        return row.text(QLatin1String(column));
    };
    const auto d = [](const db::Recordset &row, const char *column) {
        return dateText(row, QLatin1String(column));
    };
    switch (code) {
    case 54:
        rsWork = checked(objRegistration.getSingleDetails(QStringLiteral("PADD"), 0, strRegnNo, QString()));
        break;
    case 55:
        rsWork = checked(objRegistration.getPrevAlterDet(strRegnNo, QString()));
        break;
    case 39:
        rsWork = checked(objRegistration.getAllPrevOwnerDetails(strRegnNo, QString()));
        break;
    case 20:
        rsWork = checked(objRegistration.getReRegnDtls(strRegnNo, QString()));
        break;
    case 51:
        rsWork = checked(objHypth.getHypthDelDtls(strRegnNo, QString()));
        break;
    case 999:
        rsWork = checked(objRegistration.getPastInsuranceDetails(strRegnNo));
        break;
    case 888:
        rsWork = checked(objRegistration.getReAssignNo(strRegnNo, QString()));
        break;
    case 777:
        rsWork = checked(objRegistration.getDuplicateCertificateDtl(QString(), 29, strRegnNo));
        break;
    case 444:
        rsWork = checked(objRegistration.getBlackListedVch(false, strRegnNo));
        break;
    // Returning here keeps rsWork from an earlier query from being listed under the wrong headers.
    default:
        return;
    }
    // The insurance and hypothecation records carry codes, and the names come from the edit
    // screen's own lists. Those combos must be filled before this history is opened.
    const QComboBox *companies = combo(QStringLiteral("cboInsuranceCmpny(0)"));
    const QComboBox *types = combo(QStringLiteral("cboInsuranceType(0)"));
    const QComboBox *hpTypes = combo(QStringLiteral("cboHPType"));
    for (db::Recordset row = rsWork; !row.eof(); row.moveNext()) {
        switch (code) {
        case 54:
            addHistoryRow({d(row, "FROM_DT"), d(row, "TO_DT"),
                           joinAddress({t(row, "ADD1"), t(row, "ADD2"), t(row, "CITY")}, t(row, "PINCODE")),
                           t(row, "RCPT_NO")});
            break;
        // Class, body type and fuel are stored as codes and looked up anew for each row; the other
        // cells show the stored text.
        case 55: {
            const QString vhClass = objRegistration.getVhClass(int(rt::val(t(row, "VH_CLASS"))));
            addHistoryRow({Main::textBeside(vhClass, QStringLiteral("R")), t(row, "CHASI_NO"),
                           t(row, "ENG_NO"), objRegistration.getBdType(t(row, "BODY_TP")), t(row, "SEAT_CAP"),
                           t(row, "STAND_CAP"), t(row, "UNLD_WT"), t(row, "LD_WT"),
                           objRegistration.getFuel(int(rt::val(t(row, "FUEL")))), t(row, "COLOR"),
                           t(row, "HP"), t(row, "NO_CYL"), t(row, "RCPT_NO")});
            break;
        }
        case 39: {
            // "Wrong Code" is the text for an unknown owner code. It has no code part to split
            // off, so it bypasses textBeside and is shown as it is.
            const QString ownerType = objRegistration.getOwnerCode(int(rt::val(t(row, "OWNER_CD"))));
            addHistoryRow(
                {t(row, "OWNER_SR"), d(row, "OWN_FROM"), d(row, "OWN_UPTO"), t(row, "O_NAME"),
                 t(row, "F_NAME"),
                 joinAddress({t(row, "ADD1"), t(row, "ADD2"), t(row, "CITY")}, t(row, "PINCODE")),
                 joinAddress({t(row, "PADD1"), t(row, "PADD2"), t(row, "PCITY")}, t(row, "PPINCODE")),
                 ownerType == QLatin1String("Wrong Code") ? ownerType
                                                          : Main::textBeside(ownerType, QStringLiteral("F")),
                 d(row, "SALE_DT"), t(row, "SALE_AMT"), t(row, "PAN_NO"), t(row, "REASON"),
                 t(row, "RCPT_NO")});
            break;
        }
        case 20:
            addHistoryRow({d(row, "OLD_FIT_DT"), d(row, "NEW_FIT_DT"), t(row, "INSPECTED_BY"),
                           d(row, "INSPECTED_DT"), t(row, "RECP_NO")});
            break;
        case 51: {
            // The stored type is compared with the first two characters of the list entries, and
            // the matching entry is shown whole. An unmatched type shows its own code.
            const QString type = t(row, "HP_TYPE");
            const QString item =
                itemForCode(hpTypes, [&type](const QString &text) { return text.left(2) == type; });
            addHistoryRow({item.isEmpty() ? type : item, t(row, "FNCR_NM"),
                           joinAddress({t(row, "FN_AD1"), t(row, "FN_AD2"), t(row, "FN_AD3")}, QString()),
                           d(row, "H_FRDT"), d(row, "H_TODT"), d(row, "TER_DT"), t(row, "RCPT_NO")});
            break;
        }
        case 999: {
            // The company code is compared as trimmed text, the insurance type by its numeric
            // value. The difference matters when codes are padded differently in the record and
            // the list.
            const QString company = t(row, "CO_CD").trimmed();
            const double type = rt::val(t(row, "INS_TY"));
            addHistoryRow(
                {itemForCode(companies,
                             [&company](const QString &text) { return Main::frontCode(text) == company; }),
                 itemForCode(types,
                             [type](const QString &text) { return rt::val(Main::frontCode(text)) == type; }),
                 d(row, "INS_FR"), d(row, "INS_TO"), t(row, "CN_NO")});
            break;
        }
        case 888:
            addHistoryRow({t(row, "OLD_REGN_NO"), t(row, "NEW_REGN_NO"), t(row, "REASON"), d(row, "OP_DT"),
                           t(row, "RCPT_NO")});
            break;
        case 777:
            addHistoryRow({t(row, "REASON"), t(row, "FIR_NO"), d(row, "FIR_DT"), t(row, "POLICE_STATION"),
                           t(row, "RCPT_NO")});
            break;
        case 444:
            addHistoryRow({t(row, "COMPLAIN"), d(row, "COMPLAIN_DT"), t(row, "DEAL_CD"),
                           t(row, "ACTION_TAKEN"), d(row, "ACTION_DT"), t(row, "ACTION_DEAL_CD")});
            break;
        default:
            break;
        }
    }
}
