/*
 * Builds the entry screen for registration transactions, sets it up for the current mode and ties
 * its controls to their handlers. The frames and most boxes come from the tables of OwnDetLayout;
 * the rest of the code finds them again by name in m_controls, by index in m_frames and by tab in
 * m_pages. The constructor runs the steps in a fixed order: controls, handlers, tabs, lists, mode
 * layout, then size. The globals gstrScreenMode and gblnApprovalMode decide which tabs, frames and
 * buttons can be seen and used. clearForm brings the screen back to an empty state between cases.
 */
#include "regentry/forms/frmOwnDet.h"
#include "common/CodeRules.h"

#include "common/CodedItems.h"
#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ListFill.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "regentry/forms/OwnDetLayout.h"
#include "register/forms/MasterLists.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/BusyGuard.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// Defined outside the unnamed namespace, so the name has external linkage and other sources can
// share this one flag.
bool gblnTransBlocked = false;

namespace {

const QString kEntryCaption =
    QStringLiteral("E N T R Y     O F     R E G I S T R A T I O N     T R A N S A C T I O N "
                   "    D A T A ");

// Combo boxes the user may type into; the others only offer their items.
const QStringList kTypedCombos{QStringLiteral("cboModel"), QStringLiteral("cboReportRTO")};

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QTreeWidget *makeList(QWidget *parent, const char *name, const QStringList &columns)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setRootIsDecorated(false);
    list->setHeaderLabels(columns);
    // One row at a time, since the frames under the loan and trailer lists show the values of a
    // single row.
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

} // namespace

frmOwnDet::frmOwnDet(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmOwnDet"));
    setWindowTitle(kEntryCaption);
    // Lives until the constructor returns, so it spans the building of the controls and the
    // filling of the lists as well as the final sizing.
    ui::BusyGuard busy(this);
    buildControls();
    // Has to follow buildControls, because it looks up the controls it binds by name and uses many
    // of the pointers without a check.
    bindHandlers();

    // Loading, in the order the screen has always set itself up.
    hideExtraTabs();
    fillFixedLists();
    fillMasterLists();
    fillReportRtoList();
    // Must come after hideExtraTabs: the backlog entry shows tab 11 here, and the opposite order
    // would hide it again. It also enables or locks controls that have to exist by then.
    applyModeLayout();
    CboHistory->addItem(QStringLiteral("Tax is Cleared Up To : "));
    fillHistoryKinds();
    Main::placeForm(this, true, false);
    // Comes last because it starts from the size and position the form has after placeForm and
    // only enlarges, trims or shifts them to suit the display.
    fitToScreen();
}

// The largest screen of the program takes the height of the display and as
// much of its width as its fields ask for, and never more than the display:
// the tabs scroll instead.
void frmOwnDet::fitToScreen()
{
    const QScreen *display = screen();
    // Without a screen there is nothing to measure against, so the form keeps the size it has.
    if (display == nullptr)
        return;
    const QRect room = display->availableGeometry();
    setMaximumSize(room.size());
    // What the fullest tab asks for, with the tab bar, scroll bars and frame around it.
    QSize page;
    // Width and height are raised separately, so one tab may give the width and another the
    // height. The pages are asked directly because each stands in a scroll area, whose own hint
    // need not show all that the page wants.
    for (const QWidget *tab : std::as_const(m_pages))
        page = page.expandedTo(tab->sizeHint());
    // Takes the tabs' own hint out of the form's hint, leaving what surrounds them. With a form
    // hint of 900 by 700 and a tab hint of 800 by 500, 140 by 240 is left, margin included; a page
    // of 1000 by 900 then asks for 1140 by 1140, which a display 1040 high cuts to 1140 by 1040.
    const QSize around = sizeHint() - SSTab1->sizeHint() + QSize(40, 40);
    const int wide = std::min(room.width(), std::max(width(), around.width() + page.width()));
    const int high = std::min(room.height(), std::max(height(), around.height() + page.height()));
    resize(wide, high);
    // QRect's right() is left plus width less one, hence the added 1. On a display from 0 to 1919
    // a form 1140 wide may start at 780 at most. The upper bound cannot fall below the lower one,
    // as std::clamp demands, because wide and high were already limited to the room.
    move(std::clamp(x(), room.left(), room.right() + 1 - wide),
         std::clamp(y(), room.top(), room.bottom() + 1 - high));
}

// ---- Controls ----------------------------------------------------------------

QLineEdit *frmOwnDet::box(const QString &name) const
{
    // Null both for an unknown name and for a control of another kind, so asking for a combo box
    // here gives null too. Names must match exactly, capitals included.
    return qobject_cast<QLineEdit *>(m_controls.value(name));
}

QComboBox *frmOwnDet::combo(const QString &name) const
{
    // The counterpart of box() for lists, with the same null result when the name is unknown or
    // belongs to something other than a combo box.
    return qobject_cast<QComboBox *>(m_controls.value(name));
}

QWidget *frmOwnDet::FrameTAB(int index) const
{
    // An index outside the tabs gives null instead of failing, but callers such as showTab use the
    // result unchecked and have to pass a real tab.
    return m_pages.value(index);
}

// Works from the outside in: the top line, one page per tab, the frames, the fields inside them,
// then the lists and their buttons. Each stage looks up what the one before it stored, so the
// stages cannot change places. The hiding and disabling at the end needs all the controls to be
// there.
void frmOwnDet::buildControls()
{
    auto *outer = new QVBoxLayout(this);
    auto *top = new QWidget(this);
    outer->addWidget(top);
    buildTopFrames(top);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    outer->addWidget(SSTab1, 1);
    const QStringList &captions = OwnDetLayout::tabCaptions();
    for (int tab = 0; tab < captions.size(); ++tab) {
        // Made without a parent: the scroll area takes the page over and the tab widget takes the
        // scroll area. Pages are appended in caption order, so a place in m_pages is also the
        // tab's number.
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("FrameTAB(%1)").arg(tab));
        new QVBoxLayout(page);
        auto *scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        SSTab1->addTab(scroll, captions[tab]);
        m_pages.append(page);
    }
    // Frames in their table's order, each inside its tab page or its outer frame.
    QHash<QWidget *, int> pairsOf;
    // A nested frame looks its parent up in m_frames, so the table must list a parent before its
    // children.
    for (const OwnDetLayout::FrameInfo &info : OwnDetLayout::frames()) {
        QWidget *holder =
            info.parent >= 0 ? static_cast<QWidget *>(m_frames.value(info.parent)) : m_pages[info.tab];
        auto *frame = new QGroupBox(QString::fromLatin1(info.caption), holder);
        frame->setObjectName(QStringLiteral("FrameOwner(%1)").arg(info.index));
        new QGridLayout(frame);
        // Nested frames go far down the parent's grid, below the rows of its fields and the button
        // rows at 80: a frame of index 5 takes row 105. The span of eight columns covers four
        // label-and-box pairs.
        if (info.parent >= 0)
            static_cast<QGridLayout *>(holder->layout())->addWidget(frame, 100 + info.index, 0, 1, 8);
        else
            holder->layout()->addWidget(frame);
        m_frames.insert(info.index, frame);
        pairsOf.insert(frame, info.pairs);
    }
    // Input controls in reading order, three label-and-box pairs to a row
    // unless the frame says otherwise; the Tab key follows the order they are
    // made in.
    QHash<QWidget *, int> placed;
    // Both hashes are keyed by holder, so the count of places and the open tick row of one frame
    // are untouched when the table moves on to another frame.
    QHash<QWidget *, QHBoxLayout *> tickRow; // where the tick boxes just placed stand
    for (const OwnDetLayout::FieldRule &rule : OwnDetLayout::fieldRules()) {
        QWidget *holder =
            rule.frame >= 0 ? static_cast<QWidget *>(m_frames.value(rule.frame)) : m_pages[rule.tab];
        const QString name = QLatin1String(rule.name);
        // Null when the field stands directly on a tab page, whose layout is a vertical box; the
        // code below then gives the field a line of its own. Frames have a grid.
        auto *grid = qobject_cast<QGridLayout *>(holder->layout());
        const int pairs = pairsOf.value(holder, 3);
        // An entry without a name ends the current row. The next free place is rounded up to a
        // multiple of pairs: with three pairs, place 4 becomes 6, the start of the third row,
        // while place 3 already starts a row and stays.
        if (name.isEmpty()) {
            int &next = placed[holder];
            next = (next + pairs - 1) / pairs * pairs;
            tickRow.remove(holder);
            continue;
        }
        // A tick box needs a frame as its holder, because it is placed through grid, which is null
        // on a bare page.
        if (name.startsWith(QLatin1String("chk"))) {
            // A tick box takes a box's place, its caption beside it; the
            // tick boxes that follow it stand in the same place.
            auto *check = new QCheckBox(QString::fromLatin1(rule.label), holder);
            check->setObjectName(name);
            // A reference into the hash, so the layout assigned below is remembered for the tick
            // boxes that follow. A holder met for the first time starts with a null pointer, which
            // is the sign to make a new row.
            QHBoxLayout *&ticks = tickRow[holder];
            if (!ticks) {
                ticks = new QHBoxLayout;
                ticks->setContentsMargins(0, 0, 0, 0);
                const int n = placed[holder]++;
                // Only the box column of the pair is used. Place 4 with three pairs gives row 1,
                // column 3, and the label column 2 stays empty.
                grid->addLayout(ticks, n / pairs, (n % pairs) * 2 + 1);
            }
            ticks->addWidget(check);
            // The condition captures nothing and reads gstrScreenMode whenever it is called, so it
            // goes by the mode at that time and not by the one at building.
            ui::lockWhileUnreachable(check, [] { return gstrScreenMode != QLatin1String("Owner Screen"); });
            m_controls.insert(name, check);
            continue;
        }
        // Another kind of control closes the run of tick boxes, so a later tick box takes a new
        // place after it.
        tickRow.remove(holder);
        QWidget *control = nullptr;
        // The prefix is compared without regard to case because some lists, such as
        // CboHypothecated and CboBackNOC_State, start with a capital. Built as a text box, they
        // would make combo() return null.
        if (name.startsWith(QLatin1String("cbo"), Qt::CaseInsensitive)) {
            auto *list = new QComboBox(holder);
            list->setEditable(kTypedCombos.contains(name));
            // A list that takes typing takes what its column holds.
            if (list->isEditable() && rule.maxLength > 0)
                list->lineEdit()->setMaxLength(rule.maxLength);
            // Items carry their code after a hundred blanks: each list is as
            // wide as the longest item it shows, the code kept out of sight,
            // up to the longest a class, a maker or an insurer's name runs
            // to, so that four fields still stand in a row on the monitor.
            list->setMinimumContentsLength(14);
            ui::fitWidthToItems(list, 40);
            control = list;
        } else if (rule.lines) {
            // One value a line, a few lines in view (more scroll); Tab
            // moves on, as from every box.
            auto *text = new QPlainTextEdit(holder);
            text->setTabChangesFocus(true);
            text->setLineWrapMode(QPlainTextEdit::NoWrap);
            // Four lines of text plus the frame and the document margin, each counted at top and
            // bottom. With a line spacing of 16, a frame of 1 and a margin of 4 this gives 64 + 2
            // + 8 = 74 pixels.
            text->setFixedHeight(4 * text->fontMetrics().lineSpacing() + 2 * text->frameWidth() +
                                 2 * int(text->document()->documentMargin()));
            control = text;
        } else {
            auto *text = new QLineEdit(holder);
            if (rule.maxLength > 0)
                text->setMaxLength(rule.maxLength);
            control = text;
        }
        control->setObjectName(name);
        // Tests the first character, so a table entry without a rule must hold an empty string and
        // not a null pointer. Such a control is left without a tag.
        if (*rule.rule)
            ui::setTag(control, QLatin1String(rule.rule));
        if (OwnDetLayout::holdsMoney(name))
            Main::markMoneyBox(control);
        // Without a label of its own, a field is captioned with the first part of its rule:
        // "Purchase Date;D;Y" gives "Purchase Date:".
        const QString caption =
            *rule.label ? QString::fromLatin1(rule.label)
                        : QString::fromLatin1(rule.rule).section(QLatin1Char(';'), 0, 0) + QLatin1Char(':');
        auto *label = new QLabel(caption, holder);
        label->setBuddy(control);
        ui::captionFollows(label, control);
        if (grid) {
            // Each pair takes two columns, label first. With three pairs to a row, place 4 is the
            // second pair of the second row: label in column 2, box in column 3.
            const int n = placed[holder]++;
            grid->addWidget(label, n / pairs, (n % pairs) * 2);
            grid->addWidget(control, n / pairs, (n % pairs) * 2 + 1);
        } else {
            auto *row = new QHBoxLayout;
            row->addWidget(label);
            row->addWidget(control, 1);
            static_cast<QBoxLayout *>(holder->layout())->addLayout(row);
        }
        // A box the program fills (the linked trailers' numbers) is only read,
        // so the field rules pass over it.
        if (rule.locked)
            ui::setLocked(control, true);
        // A box on a frame the screen has disabled (the tabs a transaction does
        // not change, every tab an officer only reads) cannot be filled, so the
        // field rules never ask for it. The view-only mode locks every box
        // itself and keeps them so.
        ui::lockWhileUnreachable(control, [] { return gstrScreenMode != QLatin1String("Owner Screen"); });
        // From here on the control is found by its table name. A name used twice would leave only
        // the later control reachable, though both would stand on the screen.
        m_controls.insert(name, control);
    }
    const auto tick = [this](const char *name) {
        return qobject_cast<QCheckBox *>(m_controls.value(QLatin1String(name)));
    };
    // Members for the tick boxes used directly; each stays null if the table has no box of that
    // name.
    chkAC = tick("chkAC");
    chkAudio = tick("chkAudio");
    chkVideo = tick("chkVideo");
    chkSameAdd = tick("chkSameAdd");
    // Needs the frames of the table to be there already, since it adds rows to frames 16 and 19
    // and puts the history list into frame 4.
    buildListTabs();

    // Hidden at design, to be shown by the transaction that needs it.
    for (int frame : {16, 19, 21, 22, 23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 1})
        if (m_frames.value(frame))
            m_frames.value(frame)->setVisible(false);
    // Unlike the loop above, this does not check the lookups, so the table has to contain frames 1
    // and 34. They are disabled as well as hidden, and showing them alone does not make them
    // usable.
    m_frames.value(1)->setEnabled(false);
    m_frames.value(34)->setEnabled(false);
    // A name missing from m_controls is passed over without a message, so a misspelt one leaves
    // its box showing.
    for (const char *name :
         {"cboAddlTaxOpt",    "txtOTHrtoName",    "txtGarageAdd",     "txtLaserCode1",     "txtlaserCode2",
          "txtFloor_Area",    "txtImp(3)",        "txtBackNoc(6)",    "txtHP(5)",          "txtHP(6)",
          "txtRenewal(0)",    "txtRenewal(1)",    "txtRenewal(2)",    "txtNOC(2)",         "txtNOC(5)",
          "txtTransfer(14)",  "txtTransfer(15)",  "txtTransfer(16)",  "txtAlteration(11)", "txtChgAdd(5)",
          "txtConversion(1)", "txtConversion(2)", "txtConversion(3)", "txtConversion(4)",  "txtConversion(5)",
          "txtConversion(6)", "txtConversion(7)", "txtConversion(8)"})
        if (QWidget *control = m_controls.value(QLatin1String(name)))
            control->setVisible(false);
    // These are not to be typed into until some step enables them, as applyModeLayout does with
    // txtRegDt for a backlog entry. Boxes also named in the list above, such as txtChgAdd(5), have
    // to be both shown and enabled before use.
    for (const char *name : {"txtRegDt",
                             "txtFitInspDate",
                             "txtCatg",
                             "cboInsuranceType(0)",
                             "txtInsuranceFrom(0)",
                             "txtInsuranceDtUpto(0)",
                             "txtCoverNoteNo(0)",
                             "cboInsuranceType(1)",
                             "txtInsuranceFrom(1)",
                             "txtInsuranceDtUpto(1)",
                             "txtCoverNoteNo(1)",
                             "txtNOCIssue(1)",
                             "txtNOC(1)",
                             "txtLinkVeh(1)",
                             "txtLinkVeh(2)",
                             "txtTransfer(11)",
                             "txtTransfer(12)",
                             "txtTransfer(16)",
                             "txtChgAdd(5)",
                             "txtBackNoc(1)",
                             "txtBackNoc(2)",
                             "CboBackNOC_State"})
        if (QWidget *control = m_controls.value(QLatin1String(name)))
            control->setEnabled(false);
}

// Makes the controls above the tabs by hand, but stores them in the same m_frames and m_controls
// as those from the tables. Frames 3 and 20 and the names registered at the end therefore must not
// occur in the tables as well, or the later entry would replace these.
void frmOwnDet::buildTopFrames(QWidget *top)
{
    // One line above the tabs, so that the tabs have the height of the
    // display: what is looked up, the reason for a change of data and the
    // buttons (each mode shows only some of them); under it, while an
    // officer decides, the decision with a reason box as wide as a reason of
    // a hundred characters.
    auto *lines = new QVBoxLayout(top);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(2);
    auto *row = new QHBoxLayout;
    auto *below = new QHBoxLayout;
    lines->addLayout(row);
    lines->addLayout(below);

    FrameQuery0 = new QGroupBox(top);
    FrameQuery0->setObjectName(QStringLiteral("FrameQuery(0)"));
    auto *query = new QHBoxLayout(FrameQuery0);
    cboRcptNo = new QComboBox(FrameQuery0);
    cboRcptNo->setObjectName(QStringLiteral("cboRcptNo"));
    cboRcptNo->setEditable(true);
    ui::setTag(cboRcptNo, ReceiptNumber::tag(QStringLiteral("Receipt No")));
    cboRcptNo->lineEdit()->setMaxLength(17);
    cboTransaction = new QComboBox(FrameQuery0);
    cboTransaction->setObjectName(QStringLiteral("cboTransaction"));
    ui::setTag(cboTransaction, QStringLiteral("Transaction Type;X;N"));
    cboTransaction->setMinimumContentsLength(30);
    ui::fitWidthToItems(cboTransaction);
    query->addWidget(new QLabel(QStringLiteral("Receipt No:"), FrameQuery0));
    query->addWidget(cboRcptNo);
    query->addWidget(cboTransaction, 1);
    row->addWidget(FrameQuery0, 2);

    FrameQuery1 = new QGroupBox(top);
    FrameQuery1->setObjectName(QStringLiteral("FrameQuery(1)"));
    auto *number = new QHBoxLayout(FrameQuery1);
    txtRegNoPrefix = new QLineEdit(FrameQuery1);
    txtRegNoPrefix->setObjectName(QStringLiteral("txtRegNoPrefix"));
    txtRegNoPrefix->setMaxLength(6);
    ui::setTag(txtRegNoPrefix, QStringLiteral("Registration No Series;X;N"));
    txtRegNo = new QLineEdit(FrameQuery1);
    txtRegNo->setObjectName(QStringLiteral("txtRegNo"));
    txtRegNo->setMaxLength(4);
    ui::setTag(txtRegNo, QStringLiteral("Registration No Sequence;N;N"));
    ui::fitToLength(txtRegNoPrefix, 0, QLatin1Char('W')); // letters and digits
    ui::fitToLength(txtRegNo);
    number->addWidget(new QLabel(QStringLiteral("Registration No:"), FrameQuery1));
    number->addWidget(txtRegNoPrefix);
    number->addWidget(txtRegNo);
    row->addWidget(FrameQuery1);

    // Its caption stands beside the decision: a frame's title line would make
    // the whole line taller.
    fmVerify = new QGroupBox(top);
    fmVerify->setObjectName(QStringLiteral("fmVerify"));
    auto *verify = new QHBoxLayout(fmVerify);
    verify->addWidget(new QLabel(QStringLiteral("Verification:"), fmVerify));
    // Qt lets only one radio button of a parent be checked, and both belong to fmVerify. Neither
    // is checked here, so the screen opens without a decision.
    optVerified = new QRadioButton(QStringLiteral("Approve"), fmVerify);
    optVerified->setObjectName(QStringLiteral("optVerified"));
    optNotVerified = new QRadioButton(QStringLiteral("Disapprove"), fmVerify);
    optNotVerified->setObjectName(QStringLiteral("optNotVerified"));
    txtReason = new QLineEdit(fmVerify);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    txtReason->setMaxLength(100);
    ui::setTag(txtReason, QStringLiteral("Disapprove Reason;S;N"));
    verify->addWidget(optVerified);
    verify->addWidget(optNotVerified);
    verify->addWidget(new QLabel(QStringLiteral("Reason:"), fmVerify));
    ui::fitToLength(txtReason, 100);
    verify->addWidget(txtReason, 1);
    lblDisapprovedBy = new QLabel(fmVerify);
    lblDisapprovedBy->setObjectName(QStringLiteral("lblDisapprovedBy"));
    verify->addWidget(lblDisapprovedBy);
    // Bare: its box, not a frame, is what takes room.
    fmVerify->setFlat(true);
    verify->setContentsMargins(0, 0, 0, 0);
    below->addWidget(fmVerify, 1);

    auto *reasonFrame = new QGroupBox(top);
    reasonFrame->setObjectName(QStringLiteral("FrameOwner(20)"));
    auto *reason = new QHBoxLayout(reasonFrame);
    txtAdminReason = new QLineEdit(reasonFrame);
    txtAdminReason->setObjectName(QStringLiteral("txtAdminReason"));
    txtAdminReason->setMaxLength(100);
    ui::setTag(txtAdminReason, QStringLiteral("Reason for Changing the Data;S;N"));
    reason->addWidget(new QLabel(QStringLiteral("Reason WHY the data was changed:"), reasonFrame));
    reason->addWidget(txtAdminReason, 1);
    row->addWidget(reasonFrame, 2);
    // Stored under its index so that applyModeLayout can show it for the administration mode just
    // like a frame from the table.
    m_frames.insert(20, reasonFrame);

    auto *buttons = new QGroupBox(top);
    buttons->setObjectName(QStringLiteral("FrameOwner(3)"));
    auto *buttonRow = new QHBoxLayout(buttons);
    cmdSave = makeButton(buttons, "cmdSave", QStringLiteral("&Save"));
    cmdClear = makeButton(buttons, "cmdClear", QStringLiteral("&Clear"));
    cmdExit = makeButton(buttons, "cmdExit", QStringLiteral("E&xit"));
    cmdMultOwn = makeButton(buttons, "cmdMultOwn", QStringLiteral("Add more owners."));
    lblCaution = new QLabel(QStringLiteral("Caution"), buttons);
    lblCaution->setObjectName(QStringLiteral("lblCaution"));
    // A long caution (what the register changed since an entry) wraps
    // instead of widening the screen.
    lblCaution->setWordWrap(true);
    for (QWidget *w : std::initializer_list<QWidget *>{cmdSave, cmdClear, cmdExit, cmdMultOwn, lblCaution})
        buttonRow->addWidget(w);
    row->addWidget(buttons);
    m_frames.insert(3, buttons);
    // Clear and Exit are taken out of the checks on leaving a box, so that a value that does not
    // pass cannot keep the user from emptying or closing the screen.
    ui::setCausesValidation(cmdClear, false);
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    // The receipt and the number name what the screen works on: typing them
    // is no entry, and the save acts only on the receipt or vehicle they name.
    setKeyBox(cboTransaction);
    m_receiptKeys = addKeyGroup(
        {cboRcptNo},
        [this] {
            // Its read fails into an error shown here, never into Qt's event
            // handling: the key is then the text as typed.
            QString receipt;
            try {
                receipt = typedReceipt();
            } catch (const db::DbError &error) {
                ui::critical(error.description());
                receipt = cboRcptNo->currentText().trimmed();
            }
            // An empty receipt gives an empty key; otherwise the key is the word and the number,
            // so R12 becomes "receipt R12".
            return receipt.isEmpty() ? receipt : QStringLiteral("receipt ") + receipt;
        },
        cboRcptNo);
    m_vehicleKeys = Main::addVehicleKeys(this, txtRegNoPrefix, txtRegNo);
    // What the maker and model name, and the linked vehicle: the sources a
    // look-up copies into boxes the user may have typed.
    m_modelCopies = addCopyGroup([this] { return shownModelKey(); });
    // The linked vehicle's box does not exist yet at this point, so it is looked up on each call
    // and a missing box counts as no vehicle. Trimming and upper case make " ab12 " and "AB12" the
    // same key.
    m_linkCopies = addCopyGroup([this] {
        QLineEdit *link = box(QStringLiteral("txtLinkVeh(0)"));
        return link != nullptr ? link->text().trimmed().toUpper() : QString();
    });

    // Hidden at first, so that a mode shows just what it needs: applyModeLayout brings up the
    // number frame in all modes, the receipt frame for "New Owner" and the reason frame for "Owner
    // Admin".
    for (QWidget *w : std::initializer_list<QWidget *>{FrameQuery0, FrameQuery1, reasonFrame, cmdMultOwn})
        w->setVisible(false);
    // These were not made from the field table, so they are registered here to be found by name
    // like the others.
    for (QWidget *w : std::initializer_list<QWidget *>{cboRcptNo, cboTransaction, txtRegNoPrefix, txtRegNo,
                                                       txtReason, txtAdminReason})
        m_controls.insert(w->objectName(), w);
}

// Completes the pages of the loans (1), the trailers (9) and the history (2). The pages already
// hold their frames, so the lists and buttons are inserted at fixed places from 0 on to stand
// above them instead of being appended below.
void frmOwnDet::buildListTabs()
{
    // Hypothecation: the list and its edit frame.
    QWidget *hpPage = m_pages[1];
    ListViewHP = makeList(hpPage, "ListViewHP",
                          {QStringLiteral("SrNo"), QStringLiteral("Type"), QStringLiteral("Financer Name"),
                           QStringLiteral("Address"), QStringLiteral("City"), QStringLiteral("Pin Code"),
                           QStringLiteral("From Date"), QStringLiteral("Challan No"),
                           QStringLiteral("Upto Date"), QStringLiteral("Termination Date"),
                           QStringLiteral("Entered By"), QStringLiteral("Entry Date")});
    auto *hpLayout = static_cast<QBoxLayout *>(hpPage->layout());
    hpLayout->insertWidget(0, new QLabel(QStringLiteral("Existing Hypothecation Details:"), hpPage));
    hpLayout->insertWidget(1, ListViewHP, 1);
    cmdAddHP = makeButton(hpPage, "cmdAddHP", QStringLiteral("A&dd New HP"));
    hpLayout->insertWidget(2, cmdAddHP);
    QGroupBox *hpFrame = m_frames.value(19);
    auto *hpGrid = static_cast<QGridLayout *>(hpFrame->layout());
    lblHP7 = new QLabel(QStringLiteral("SrNo"), hpFrame);
    lblHP7->setObjectName(QStringLiteral("lblHP(7)"));
    cmdHP = makeButton(hpFrame, "cmdHP", QStringLiteral("&HP Update"));
    cmdCancelHP = makeButton(hpFrame, "cmdCancelHP", QStringLiteral("Cancel"));
    ui::setCausesValidation(cmdCancelHP, false);
    // Row 80 lies below the rows of the frame's own fields and above nested frames, which start at
    // row 100.
    hpGrid->addWidget(lblHP7, 80, 0);
    hpGrid->addWidget(cmdHP, 80, 1);
    hpGrid->addWidget(cmdCancelHP, 80, 2);

    // Trailers: the list and its edit frame.
    QWidget *trPage = m_pages[9];
    TrailerListView =
        makeList(trPage, "TrailerListView",
                 {QStringLiteral("SrNo"), QStringLiteral("Unladen Wt"), QStringLiteral("Laden Wt"),
                  QStringLiteral("Body Type"), QStringLiteral("Chassis No"), QStringLiteral("Front Tyre"),
                  QStringLiteral("Rear Tyre"), QStringLiteral("Other Tyre"), QStringLiteral("Tandem Tyre"),
                  QStringLiteral("Front Wt"), QStringLiteral("Rear Wt"), QStringLiteral("Other Wt"),
                  QStringLiteral("Tandem Wt")});
    auto *trLayout = static_cast<QBoxLayout *>(trPage->layout());
    trLayout->insertWidget(0, TrailerListView, 1);
    cmdAddNewTrlr =
        makeButton(trPage, "cmdAddNewTrlr", QStringLiteral("&Add New Semi Trailer (Same Regn. No)"));
    trLayout->insertWidget(1, cmdAddNewTrlr);
    QGroupBox *trFrame = m_frames.value(16);
    auto *trGrid = static_cast<QGridLayout *>(trFrame->layout());
    lblTrlr17 = new QLabel(QStringLiteral("SrNo"), trFrame);
    lblTrlr17->setObjectName(QStringLiteral("lblTrlr(17)"));
    cmdUpdateTrlr = makeButton(trFrame, "cmdUpdateTrlr", QStringLiteral("&Update Trailer"));
    cmdCancelTrailer = makeButton(trFrame, "cmdCancelTrailer", QStringLiteral("Cancel"));
    // As with the loans, Cancel must work while a half-typed value would not pass its check.
    ui::setCausesValidation(cmdCancelTrailer, false);
    trGrid->addWidget(lblTrlr17, 80, 0);
    trGrid->addWidget(cmdUpdateTrlr, 80, 1);
    trGrid->addWidget(cmdCancelTrailer, 80, 2);

    // History: the kind list and the view.
    QWidget *historyPage = m_pages[2];
    CboHistory = new QComboBox(historyPage);
    CboHistory->setObjectName(QStringLiteral("CboHistory"));
    static_cast<QBoxLayout *>(historyPage->layout())->insertWidget(0, CboHistory);
    // Which history is looked at is no entry to be kept.
    setKeyBox(CboHistory);
    HistoryListView = makeList(m_frames.value(4), "HistoryListView", {});
    static_cast<QGridLayout *>(m_frames.value(4)->layout())->addWidget(HistoryListView, 0, 0, 1, 8);
    // Has to be last: the stretch pushes the contents to the top, and a widget added afterwards
    // would end up at the bottom of the page. On pages 1 and 9 the list has a stretch of its own
    // and shares the spare height.
    for (QWidget *page : m_pages)
        static_cast<QBoxLayout *>(page->layout())->addStretch(1);
}

void frmOwnDet::fillFixedLists()
{
    QComboBox *hpType = combo(QStringLiteral("cboHPType"));
    hpType->addItems({QStringLiteral("HT: Hypothecation"), QStringLiteral("HP: Hire Purchase"),
                      QStringLiteral("LA: Lease Agreement")});
    // Qt selects the first item when an empty list is filled, so the index is set back to show
    // that no type has been chosen yet.
    hpType->setCurrentIndex(-1);
    QComboBox *hypothecated = combo(QStringLiteral("CboHypothecated"));
    hypothecated->addItems({QStringLiteral("Yes"), QStringLiteral("No")});
    hypothecated->setCurrentIndex(-1);
    QComboBox *addlTax = combo(QStringLiteral("cboAddlTaxOpt"));
    addlTax->addItems({QStringLiteral(" Applicable"), QStringLiteral("Not Applicable")});
    // This list starts on its first item instead of on no choice. That item's text begins with a
    // blank, which an exact comparison has to include.
    addlTax->setCurrentIndex(0);
    // Every tax mode a register row can hold is offered, so that a stored mode
    // is shown as it is and a save never replaces it by "Monthly".
    QComboBox *taxOpt = combo(QStringLiteral("cboTaxOpt"));
    taxOpt->addItems({QStringLiteral("Monthly"), QStringLiteral("Exempted"), QStringLiteral("Life Time"),
                      QStringLiteral("One Time"), QStringLiteral("Yearly"), QStringLiteral("Half Yearly"),
                      QStringLiteral("Quarterly")});
    taxOpt->setCurrentIndex(0);
    ui::setLocked(taxOpt, false);
}

void frmOwnDet::fillMasterLists()
{
    // One recordset serves all the fillers in turn. Nothing is read from it here, so no filler
    // depends on what the one before it left there.
    db::Recordset rs;
    Main::fillRegnType(rs, combo(QStringLiteral("cboRegnType")), objRegistration);
    Main::fillCountry(rs, combo(QStringLiteral("cboCountry")), objRegistration);
    Main::fillMaker(rs, combo(QStringLiteral("cboManufacturer")), objRegistration);
    // The screen has two sets of insurance boxes, numbered 0 and 1, and both offer the same
    // companies and types.
    for (int i : {0, 1}) {
        Main::fillInsuranceCompany(rs, combo(QStringLiteral("cboInsuranceCmpny(%1)").arg(i)),
                                   objRegistration);
        Main::fillInsuranceType(rs, combo(QStringLiteral("cboInsuranceType(%1)").arg(i)), objRegistration);
    }
    Main::fillBodyType(rs, combo(QStringLiteral("cboBodyType")), objRegistration, false, 0);
    Main::fillOwnerType(rs, combo(QStringLiteral("cboOwCode")), objRegistration);
    Main::fillVehClass(rs, combo(QStringLiteral("cboVhClass")), objRegistration, QStringLiteral("ALL"));
    Main::fillFuel(rs, combo(QStringLiteral("cboFuel")), objRegistration);
    Main::fillDealer(rs, combo(QStringLiteral("cboDealer")), objRegistration);
    Main::fillOwnerCategory(rs, combo(QStringLiteral("cboOwnCategory")), objRegistration);
    Main::fillQualification(rs, combo(QStringLiteral("cboQualification")), objRegistration);
    // Five separate lists of states. The last name starts with a capital C and has to be written
    // so, as the lookup is exact.
    for (const char *name :
         {"cboOldState", "cboState", "cboNOCStateTo", "cboNOCStateIssue", "CboBackNOC_State"})
        Main::fillState(rs, combo(QLatin1String(name)), objRegistration);
    // The flag is true for the trailer's body types and false for the vehicle's own list above;
    // otherwise the two calls are alike.
    Main::fillBodyType(rs, combo(QStringLiteral("cboTrlrBodyType")), objRegistration, true, 0);
    Main::fillVehNorms(rs, combo(QStringLiteral("cboNorms")), objRegistration);
}

// Offers the offices marked present, each once even if several rows name it. Nothing is added
// beyond the table's rows, but the list can be typed into, so its text need not be one of the
// items.
void frmOwnDet::fillReportRtoList()
{
    QComboBox *list = combo(QStringLiteral("cboReportRTO"));
    list->clear();
    const db::Recordset rs =
        Main::openRecordset(QStringLiteral("SELECT DISTINCT ARTO FROM ARTO WHERE PRESENT = ? ORDER BY ARTO"),
                            {QStringLiteral("Y")});
    // A failed read is told to the user and leaves the list empty; the rest of the screen is still
    // set up.
    if (const db::DbError *failure = rs.failure()) {
        ui::critical(failure->description());
        return;
    }
    // Walks through a copy because rs is const and moveNext changes the position.
    for (db::Recordset row = rs; !row.eof(); row.moveNext())
        list->addItem(row.text(QStringLiteral("ARTO")));
    list->setCurrentIndex(-1);
}

// Sets up what depends on the mode. The approval part comes first for all modes; modes other than
// "New Owner" then get their own changes and leave at the return, and only "New Owner" goes on to
// the receipt and the hypothecation setting.
void frmOwnDet::applyModeLayout()
{
    // Approval counts only on these two screens. With gblnApprovalMode set in "Owner Admin" or
    // "Owner Screen", the decision controls stay hidden and the first tab stays enabled.
    const bool approval = gblnApprovalMode && (gstrScreenMode == QLatin1String("New Owner") ||
                                               gstrScreenMode == QLatin1String("Owner Backlog"));
    FrameTAB(0)->setEnabled(!approval);
    optVerified->setVisible(approval);
    optNotVerified->setVisible(approval);
    // Outside an approval the reason can be read but neither changed nor reached with the Tab key.
    ui::setLocked(txtReason, !approval);
    txtReason->setFocusPolicy(approval ? Qt::StrongFocus : Qt::NoFocus);
    // A reason already in the box keeps the frame in view without an approval, so that the user
    // can read why a case was turned down.
    fmVerify->setVisible(approval || !txtReason->text().trimmed().isEmpty());
    SSTab1->setCurrentIndex(0);
    m_frames.value(20)->setEnabled(false);
    m_frames.value(20)->setVisible(false);

    if (gstrScreenMode != QLatin1String("New Owner")) {
        FrameQuery1->setVisible(true);
        if (gstrScreenMode == QLatin1String("Owner Screen")) {
            setWindowTitle(QStringLiteral("S C R E E N   R E P O R T"));
            cmdAddHP->setVisible(false);
            cmdAddNewTrlr->setVisible(false);
            cmdSave->setVisible(false);
            // Locks everything first and then frees the history list and the number boxes, which
            // are needed to look up a vehicle. In the opposite order they would end up locked too.
            Main::lockControls(this, true);
            for (QWidget *w : std::initializer_list<QWidget *>{CboHistory, txtRegNoPrefix, txtRegNo})
                ui::setLocked(w, false);
        } else if (gstrScreenMode == QLatin1String("Owner Admin")) {
            setWindowTitle(
                QStringLiteral("A D M I N I S T R A T I O N   F O R   R E G I S T R A T I O N   D A T A"));
            m_frames.value(20)->setEnabled(true);
            m_frames.value(20)->setVisible(true);
        } else if (gstrScreenMode == QLatin1String("Owner Backlog") && !gblnApprovalMode) {
            setWindowTitle(QStringLiteral("B A C K L O G   O F   R E G I S T R A T I O N   D A T A"));
            // Reverses what hideExtraTabs did to this tab, but leaves the first tab in front.
            showTab(11, false);
            blnFirstEntry = true;
            setBacklogTags();
            // The clerk types the date the vehicle was registered on.
            box(QStringLiteral("txtRegDt"))->setEnabled(true);
        }
        return;
    }
    FrameQuery0->setVisible(true);
    FrameQuery1->setVisible(true);
    // The number is shown for a receipt's transaction but cannot be typed there, as the receipt
    // decides which vehicle is worked on.
    FrameQuery1->setEnabled(false);
    // A parameter row whose AMT_TYPE is "Y" closes the Yes/No choice; without a row, or with
    // another value, it stays as it was.
    rsWork = objTaxSlab.GetTaxParameter(3);
    if (!rsWork.eof() && rsWork.text(QStringLiteral("AMT_TYPE")).trimmed() == QLatin1String("Y"))
        combo(QStringLiteral("CboHypothecated"))->setEnabled(false);
    // Remembers the outcome from the control itself. isEnabled() is also false while a parent
    // widget is disabled, so the flag covers that case too.
    blnHypthLocked = !combo(QStringLiteral("CboHypothecated"))->isEnabled();
}

// Replaces the tags these fields got from the table. The captions were made once in buildControls
// and are not made again, so changing the first part of a rule here does not change the label on
// the screen.
void frmOwnDet::setBacklogTags()
{
    const std::pair<const char *, const char *> rules[]{{"cboInsuranceCmpny(0)", "Insurance Company;C;Y"},
                                                        {"txtPurchaseDt", "Purchase Date;D;Y"},
                                                        {"cboDealer", "Dealer;C;Y"},
                                                        {"txtColor", "Color;S;Y"},
                                                        {"txtSaleAmt", "Sale Amount;N;Y"},
                                                        {"txtFrontAxleTyre", "Front Axle Tyre;S;Y"},
                                                        {"txtRearAxleTyre", "Rear Axle Tyre;S;Y"},
                                                        {"txtFrontWt", "Front Axle Weight;N;Y"},
                                                        {"txtRearWt", "Rear Axle Weight;N;Y"}};
    for (const auto &[name, rule] : rules)
        ui::setTag(m_controls.value(QLatin1String(name)), QLatin1String(rule));
}

// The page has to be enabled as well as shown, because hideExtraTabs does both the other way
// round; shown alone, its fields could not be filled. With select false the tab in front stays
// there.
void frmOwnDet::showTab(int tab, bool select)
{
    SSTab1->setTabVisible(tab, true);
    FrameTAB(tab)->setEnabled(true);
    if (select)
        SSTab1->setCurrentIndex(tab);
}

// Never answers less than 1, even with no tab visible. On the backlog entry, after hideExtraTabs
// and showTab(11), tabs 0 and 11 are visible and the answer is 2.
int frmOwnDet::visibleTabCount() const
{
    int count = 0;
    for (int tab = 0; tab < SSTab1->count(); ++tab)
        count += SSTab1->isTabVisible(tab) ? 1 : 0;
    return std::max(count, 1);
}

// Tab 0 is never touched. The history tab, 2, is skipped except in "Owner Backlog", where it is
// hidden with the rest; the other tabs wait for showTab.
void frmOwnDet::hideExtraTabs()
{
    for (int tab = 1; tab < SSTab1->count(); ++tab) {
        if (tab == 2 && gstrScreenMode != QLatin1String("Owner Backlog"))
            continue;
        SSTab1->setTabVisible(tab, false);
        FrameTAB(tab)->setEnabled(false);
    }
}

// Empties the boxes first and then resets what the screen remembers about the last case: keys,
// flags, lists and joint owners. A new member that holds something of a case has to be reset here,
// or it would carry over into the next one.
void frmOwnDet::clearForm()
{
    Main::clearControls(this);
    keyCleared(m_receiptKeys);
    keyCleared(m_vehicleKeys);
    lblCaution->clear();
    lblDisapprovedBy->clear();
    hideExtraTabs();
    // A list that takes typing holds its text apart from the chosen item, so the text is emptied
    // explicitly, here and for the model.
    cboRcptNo->setEditText(QString());
    combo(QStringLiteral("cboModel"))->setEditText(QString());
    // Comes after the model has been emptied, since the copy groups build their keys from what the
    // maker, model and linked vehicle boxes show.
    copySourcesLoaded();
    CboHistory->setCurrentIndex(-1);
    blnOtherOffice = blnHypthAddOldVersion = blnHypthRemoveOldVersion = false;
    // What was found in the register for the last case says nothing about the next, so all the
    // flags go back together.
    blnFoundOwner = blnFoundIns = blnFoundHp = blnFoundAxle = blnFoundOthDtl = blnFoundOthST =
        blnFoundExArmy = blnFoundTmpReg = blnFoundRpl = blnFoundImp = blnFoundTrlr = false;
    intHypthAddPaid = 0;
    intHypthAdded = 0;
    m_frames.value(16)->setVisible(false);
    TrailerListView->clear();
    cmdAddHP->setVisible(true);
    m_frames.value(19)->setVisible(false);
    ListViewHP->clear();
    HistoryListView->clear();
    // Falls back to the first company, then prefers the item whose code stands for no insurer. The
    // loop does not stop at a match, so the last such item wins; with an empty list neither step
    // does anything.
    QComboBox *company = combo(QStringLiteral("cboInsuranceCmpny(0)"));
    if (company->count() > 0)
        company->setCurrentIndex(0);
    for (int i = 0; i < company->count(); ++i)
        if (CodeRules::kNoInsurer.names(Main::frontCode(company->itemText(i))))
            company->setCurrentIndex(i);
    // Five columns, as many as frmMultOwner hands over (name, two address lines, city, pin), each
    // with a single blank at place 0 and so without joint owners.
    arrJointOwners = QList<QStringList>(5, QStringList{QString()});
    // Takes the noted items out of their lists again, so that they are not offered for the next
    // case. They are found by their text, and one that is already gone is skipped.
    for (const auto &[list, value] : std::as_const(m_storedOnly))
        if (const int i = list->findText(value); i >= 0)
            list->removeItem(i);
    m_storedOnly.clear();
    m_fillers.forget();
    m_shownRegister.clear();
}

// Runs when the user picks an item and again when the list loses the focus, so a second run with
// the same choice must not undo the first.
void frmOwnDet::cboReportRTO_Click()
{
    QComboBox *list = combo(QStringLiteral("cboReportRTO"));
    QLineEdit *other = box(QStringLiteral("txtOTHrtoName"));
    // The office chosen stands in the box; "OTHERS" opens it for the office
    // typed (one typed before comes back), which stays while the list is
    // left on "OTHERS".
    if (list->currentText() != QLatin1String("OTHERS")) {
        other->setVisible(false);
        m_fillers.putChoice(other, list->currentText());
    } else {
        // Read before the box is shown, so it is true only on the change to "OTHERS" and not on
        // the repeated run. isHidden() is used because isVisible() would also be false while
        // another tab is in front.
        const bool opening = other->isHidden();
        other->setVisible(true);
        m_fillers.openForTyping(other, opening);
    }
}

// Disables the reason without emptying it, so a text typed under Disapprove is there again if the
// officer changes his mind.
void frmOwnDet::optVerified_Click()
{
    txtReason->setEnabled(false);
    // The officer sees the validity his approval of a renewal records; none
    // while the vehicle's tax keeps it waiting (the save says what to collect).
    if (QLineEdit *validity = box(QStringLiteral("txtRenewal(0)")); validity && currentPurCd() == 20) {
        const clsRegistration::RenewalValidity renewal = objRegistration.renewalValidity(strRegnNo);
        // The day counts only when there is no refusal. Otherwise the box is emptied, so that no
        // date from an earlier click stays in view.
        validity->setText(renewal.refusal.isEmpty() ? rt::formatDate(renewal.day) : QString());
    }
}

void frmOwnDet::optNotVerified_Click()
{
    txtReason->setEnabled(true);
}

// Empties the screen and puts the focus back where the next case starts. The receipt is tried
// second and so wins if both can be used; in practice "New Owner" has its number frame disabled,
// and the other modes keep the receipt frame hidden.
void frmOwnDet::cmdClear_Click()
{
    clearForm();
    // The emptied number boxes have nothing to check.
    dropPendingCheck();
    // isVisibleTo asks whether the box would show with the form, so the answer does not depend on
    // the form itself being on the screen.
    if (txtRegNoPrefix->isVisibleTo(this) && txtRegNoPrefix->isEnabled() && FrameQuery1->isEnabled())
        txtRegNoPrefix->setFocus();
    if (cboRcptNo->isVisibleTo(this) && cboRcptNo->isEnabled())
        cboRcptNo->setFocus();
}

void frmOwnDet::keyPress(int &keyAscii)
{
    // Passes the key on by reference, so the check can change it in place.
    Main::validateKey(keyAscii);
}

// Ties each control to its method once, after all the controls exist. The handlers capture this
// and, where several controls share a method, the number of the control by value.
void frmOwnDet::bindHandlers()
{
    onClick(cmdClear, [this] { cmdClear_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
    onClick(cmdSave, [this] { cmdSave_Click(); });
    onClick(optVerified, [this] { optVerified_Click(); });
    onClick(optNotVerified, [this] { optNotVerified_Click(); });
    QComboBox *reportRto = combo(QStringLiteral("cboReportRTO"));
    // Qt sends activated only for a choice made by the user, so filling the list or setting its
    // index does not run the handler. A typed name is caught by the lost focus handler below.
    on(reportRto, &QComboBox::activated, [this] { cboReportRTO_Click(); });
    setLostFocusHandler(reportRto, [this, reportRto] {
        cboReportRTO_Click();
        if (reportRto->currentText() == QLatin1String("OTHERS"))
            box(QStringLiteral("txtOTHrtoName"))->setFocus();
    });
    const auto rtoKeys = [this](int &key) {
        // Codes 33 to 57 run from "!" through "/" to the digits 0 to 9; 64, 94 and 95 are "@", "^"
        // and "_". The blank (32) and control keys such as backspace (8) lie below the range and
        // pass.
        if ((key >= 33 && key <= 57) || key == 64 || key == 94 || key == 95)
            ui::refuseKey(key, ui::boxCaption(ui::keyControl()) +
                                   QStringLiteral(" takes an office's name: no digits and none of the signs "
                                                  "! \" # $ % & ' ( ) * + , - . / @ ^ _"));
    };
    setKeyFilter(reportRto, rtoKeys);
    setKeyFilter(box(QStringLiteral("txtOTHrtoName")), rtoKeys);

    // Another receipt replaces the transaction on the screen only when the
    // user agrees to lose what was typed for it; the receipt on the screen
    // is not looked up again.
    setValidateHandler(cboRcptNo, keyLookUp(m_receiptKeys, [this] { return cboRcptNo_Validate(); }));
    // Qt sends this signal also when the program changes the index, so the question must allow for
    // changes the user did not make.
    on(cboTransaction, &QComboBox::currentIndexChanged, [this] {
        // Another transaction of the receipt replaces the one on the screen
        // only when the user agrees to lose what was typed for it.
        if (mayShowAnotherItem(cboTransaction, m_shownTransaction))
            cboTransaction_Click();
    });
    setValidateHandler(txtRegNoPrefix, [this] { return txtRegNoPrefix_Validate(); });
    setValidateHandler(txtRegNo, [this] { return txtRegNo_Validate(); });
    on(combo(QStringLiteral("cboVhClass")), &QComboBox::currentIndexChanged, [this] { cboVhClass_Click(); });
    on(combo(QStringLiteral("cboManufacturer")), &QComboBox::currentIndexChanged,
       [this] { cboManufacturer_Click(); });
    on(combo(QStringLiteral("CboHypothecated")), &QComboBox::currentIndexChanged,
       [this] { CboHypothecated_Click(); });
    on(combo(QStringLiteral("cboOwCode")), &QComboBox::currentIndexChanged, [this] { cboOwCode_Click(); });
    on(CboHistory, &QComboBox::currentIndexChanged, [this] { CboHistory_Click(); });
    on(combo(QStringLiteral("cboRegnType")), &QComboBox::currentIndexChanged,
       [this] { cboRegnType_Click(); });

    on(combo(QStringLiteral("cboTransfer(0)")), &QComboBox::currentIndexChanged,
       [this] { cboTransfer_Click(0); });
    on(combo(QStringLiteral("cboTransfer(1)")), &QComboBox::currentIndexChanged,
       [this] { cboTransfer_Click(1); });
    setValidateHandler(box(QStringLiteral("txtLinkVeh(0)")), [this] { return txtLinkVeh_Validate(); });
    // The argument of addressBoxes selects the pair of name lists: false for the boxes chkSameAdd
    // works on, true for those of chkTransfer.
    onClick(chkSameAdd,
            [this] { copyAddress(chkSameAdd, addressBoxes(false).first, addressBoxes(false).second); });
    auto *sameTransferAddress = qobject_cast<QCheckBox *>(m_controls.value(QStringLiteral("chkTransfer")));
    onClick(sameTransferAddress, [this, sameTransferAddress] {
        copyAddress(sameTransferAddress, addressBoxes(true).first, addressBoxes(true).second);
    });
    // Follows the boxes on both sides of both pairs. textChanged also fires when the program sets
    // a text, so followSameAddress sees loaded values as well as typed ones and has to cope with
    // being called from a copy.
    for (const bool transfer : {false, true})
        for (const QStringList &boxes : {addressBoxes(transfer).first, addressBoxes(transfer).second})
            for (const QString &name : boxes)
                on(box(name), &QLineEdit::textChanged, [this, transfer] { followSameAddress(transfer); });
    on(combo(QStringLiteral("cboFuel")), &QComboBox::currentIndexChanged, [this] { cboFuel_Click(); });
    on(combo(QStringLiteral("cboAddlTaxOpt")), &QComboBox::currentIndexChanged,
       [this] { cboAddlTaxOpt_Click(); });
    setValidateHandler(combo(QStringLiteral("cboModel")), [this] { return cboModel_Validate(); });
    // The number is captured by value, because the loop is long over when a handler runs; a
    // reference would dangle.
    for (int i = 0; i <= 3; ++i) {
        on(combo(QStringLiteral("cboAlteration(%1)").arg(i)), &QComboBox::currentIndexChanged,
           [this, i] { cboAlteration_Click(i); });
        on(combo(QStringLiteral("cboConversion(%1)").arg(i)), &QComboBox::currentIndexChanged,
           [this, i] { cboConversion_Click(i); });
    }
    for (int i : {0, 1}) {
        on(combo(QStringLiteral("cboInsuranceCmpny(%1)").arg(i)), &QComboBox::currentIndexChanged,
           [this, i] { cboInsuranceCmpny_Click(i); });
        on(combo(QStringLiteral("cboInsuranceType(%1)").arg(i)), &QComboBox::currentIndexChanged,
           [this, i] { cboInsuranceType_Click(i); });
    }
    // What the edit frames of the loans and the trailers show of their row.
    m_hpValues = ui::ShownValues{combo(QStringLiteral("cboHPType")), box(QStringLiteral("txtHP(0)")),
                                 box(QStringLiteral("txtHP(1)")),    box(QStringLiteral("txtHP(2)")),
                                 box(QStringLiteral("txtHP(3)")),    box(QStringLiteral("txtHP(4)")),
                                 box(QStringLiteral("txtHP(5)")),    box(QStringLiteral("txtHP(6)"))};
    // Twelve controls, as many as TrailerListView has columns after the serial number. They are
    // looked up once here, so the boxes must already exist.
    m_trailerValues =
        ui::ShownValues{combo(QStringLiteral("cboTrlrBodyType")), box(QStringLiteral("txtTrlr(0)")),
                        box(QStringLiteral("txtTrlr(1)")),        box(QStringLiteral("txtTrlr(2)")),
                        box(QStringLiteral("txtTrlr(3)")),        box(QStringLiteral("txtTrlr(4)")),
                        box(QStringLiteral("txtTrlr(5)")),        box(QStringLiteral("txtTrlr(6)")),
                        box(QStringLiteral("txtTrlr(7)")),        box(QStringLiteral("txtTrlr(8)")),
                        box(QStringLiteral("txtTrlr(9)")),        box(QStringLiteral("txtTrlr(10)"))};
    onClick(cmdAddHP, [this] { cmdAddHP_Click(); });
    // A click on the row that is already selected counts too, so a cancelled row can be opened
    // again. Filling the list by program does not send this signal.
    on(ListViewHP, &QTreeWidget::itemClicked, [this] { ListViewHP_ItemClick(ListViewHP->currentItem()); });
    onClick(cmdHP, [this] { cmdHP_Click(); });
    onClick(cmdCancelHP, [this] { cmdCancelHP_Click(); });
    onClick(cmdAddNewTrlr, [this] { cmdAddNewTrlr_Click(); });
    on(TrailerListView, &QTreeWidget::itemClicked,
       [this] { TrailerListView_ItemClick(TrailerListView->currentItem()); });
    onClick(cmdUpdateTrlr, [this] { cmdUpdateTrlr_Click(); });
    onClick(cmdCancelTrailer, [this] { cmdCancelTrailer_Click(); });
    bindValidators();
}
