// The new-vehicle fee screen: the fee lines, their tick boxes and the month-charged fees.
#include "fees/forms/frmFee1.h"

#include "common/Main.h"
#include "common/PurposeCodes.h"
#include "common/forms/KeyFilters.h"
#include "fees/forms/frmFee2.h"
#include "postreg/forms/PostregControls.h"
#include "register/fees/FitnessFees.h"

#include "platform/runtime/Dates.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

using namespace PostregControls;

// Lays out row 0 as headings, so line i sits in grid row i + 1, then the service fee and grand
// total below the lines. Choosing a head runs feeChosen, and leaving a list or box runs feeLeft,
// amountLeft, fineLeft or periodLeft with the line's own number, captured by value.
void frmFee1::buildFeeLines(QGroupBox *frame)
{
    auto *grid = new QGridLayout(frame);
    int column = 0;
    // The three empty headings hold the places of the head list, the period box and its label, so
    // that Amount, Fine and Total stand over columns 3 to 5.
    for (const char *head : {"", "", "", "Amount:", "Fine:", "Total:"})
        grid->addWidget(new QLabel(QLatin1String(head), frame), 0, column++);
    for (int i = 0; i < kLines; ++i) {
        const auto n = size_t(i);
        cboFee1[n] = listBox(frame, "cboFee1");
        // Items carry their code far to the right: show the head's name, not the padding.
        cboFee1[n]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboFee1[n]->setMinimumContentsLength(30);
        ui::showCodesAtRight(cboFee1[n]);
        txtPeriod[n] = textBox(frame, "txtPeriod", 2);
        // A fee charged by the month is charged for one month at this counter.
        txtPeriod[n]->setReadOnly(true);
        lblPeriod[n] = new QLabel(QStringLiteral("Year"), frame);
        lblPeriod[n]->setObjectName(QStringLiteral("lblPeriod"));
        txtFeeAmt1[n] = textBox(frame, "txtFeeAmt1", 6);
        txtFeeAmt1[n]->setAlignment(Qt::AlignRight);
        txtFeeAmt1[n]->setEnabled(false);
        txtFine1[n] = textBox(frame, "txtFine1", 6);
        txtTot1[n] = textBox(frame, "txtTot1");
        txtTot1[n]->setEnabled(false);
        for (QLineEdit *box : {txtFeeAmt1[n], txtFine1[n]})
            ui::fitToLength(box, 6);
        ui::fitToLength(txtTot1[n], 7);
        // The period shows only on a line whose rate has a charging mode; calcFeePeriod makes both
        // widgets visible when it finds one.
        for (QWidget *w : {static_cast<QWidget *>(txtPeriod[n]), static_cast<QWidget *>(lblPeriod[n])})
            w->setVisible(false);
        grid->addWidget(cboFee1[n], i + 1, 0);
        grid->addWidget(txtPeriod[n], i + 1, 1);
        grid->addWidget(lblPeriod[n], i + 1, 2);
        grid->addWidget(txtFeeAmt1[n], i + 1, 3);
        grid->addWidget(txtFine1[n], i + 1, 4);
        grid->addWidget(txtTot1[n], i + 1, 5);

        on(cboFee1[n], &QComboBox::currentIndexChanged, [this, i] { feeChosen(i); });
        setValidateHandler(cboFee1[n], [this, i] { return feeLeft(i); });
        // A chosen line goes on to the box the cashier fills next.
        setLostFocusHandler(cboFee1[n], [this, n] {
            if (cboFee1[n]->currentIndex() < 0)
                return;
            // The amount box is normally closed, so the focus goes to the fine; feeChosen opens
            // the amount for code 21 alone and closes the fine there.
            if (txtFeeAmt1[n]->isEnabled())
                txtFeeAmt1[n]->setFocus();
            else if (txtFine1[n]->isEnabled())
                txtFine1[n]->setFocus();
        });
        for (QLineEdit *box : {txtFeeAmt1[n], txtFine1[n], txtPeriod[n]})
            setKeyFilter(box, [](int &keyAscii) { Main::keyNumeric(keyAscii, false); });
        Main::markMoneyBox(txtFeeAmt1[n]);
        Main::markMoneyBox(txtFine1[n]);
        txtFeeAmt1[n]->setAccessibleName(QStringLiteral("Fee Amount"));
        txtFine1[n]->setAccessibleName(QStringLiteral("Fine Amount"));
        setValidateHandler(txtFeeAmt1[n], [this, i] { return amountLeft(i); });
        setValidateHandler(txtFine1[n], [this, i] { return fineLeft(i); });
        setValidateHandler(txtPeriod[n], [this, i] { return periodLeft(i); });
    }
    // Before a class is chosen the lines offer nothing: the owner's name comes first.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // A list that fillFee has filled holds at least its blank item, so a count of zero means
        // no heads were loaded. The move to the owner's name is queued because the focus change
        // that raised this signal is still under way.
        for (QComboBox *list : cboFee1)
            if (now == list && list->count() == 0 && txtOName->text().isEmpty())
                QMetaObject::invokeMethod(
                    this, [this] { txtOName->setFocus(); }, Qt::QueuedConnection);
    });
    grid->setColumnStretch(0, 4);
    for (int c : {3, 4, 5})
        grid->setColumnStretch(c, 1);
    // Never shown: it keeps the full set of heads offered for the class, from which removeFeeLine
    // refills the last line.
    cboVchFee = listBox(frame, "cboVchFee");
    cboVchFee->setVisible(false);
    txtServiceFee = textBox(frame, "txtServiceFee");
    txtGrTot = textBox(frame, "txtGrTot");
    txtServiceFee->setEnabled(false);
    txtGrTot->setEnabled(false);
    ui::fitToLength(txtServiceFee, 6);
    ui::fitToLength(txtGrTot, 8);
    grid->addWidget(new QLabel(QStringLiteral("Service Fee:"), frame), kLines + 1, 4);
    grid->addWidget(txtServiceFee, kLines + 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("Grand Total:"), frame), kLines + 2, 4);
    grid->addWidget(txtGrTot, kLines + 2, 5);
}

// The code is kept nowhere but in the item's text, where fillFee writes it at the end as three
// digits, so it has to be read back from there.
int frmFee1::linePurpose(int line) const
{
    return frmFee2::purposeOf(cboFee1[size_t(line)]->currentText());
}

// The index and text are tested first, so a line without a choice, or with the blank item chosen,
// matches no code whatever linePurpose makes of an empty text.
bool frmFee1::lineHasCode(int line, int code) const
{
    const QComboBox *list = cboFee1[size_t(line)];
    return list->currentIndex() >= 0 && !list->currentText().isEmpty() && linePurpose(line) == code;
}

// Loads the class's fee heads into the seven lists and sets the money boxes to zero. When the
// register gives no heads it returns before touching anything, so the lists keep what they held.
void frmFee1::fillFee()
{
    const int type = int(rt::val(cboVehType->currentText().left(1)));
    db::Recordset rsFeeCodes = objReg.getAllFeeCodes(intVhClass, QStringLiteral("N"), type);
    if (!rsFeeCodes.isOpen() || rsFeeCodes.eof())
        return;
    for (int i = 0; i < kLines; ++i) {
        QComboBox *list = cboFee1[size_t(i)];
        // Clearing and filling would otherwise raise currentIndexChanged and run feeChosen on a
        // half-filled list.
        const QSignalBlocker quiet(list);
        list->clear();
        list->setEnabled(true);
        // The blank item lets the cashier empty a line again. It stays at position 0, and fixLine
        // relies on that by starting its search at item 1.
        list->addItem(QString());
        // Qt selects the first item added to an empty list by itself; going back to -1 leaves the
        // line unused, which is the state toggleFee looks for when it needs a free line.
        list->setCurrentIndex(-1);
        for (QLineEdit *box : {txtFeeAmt1[size_t(i)], txtFine1[size_t(i)], txtTot1[size_t(i)]})
            box->setText(QStringLiteral("00"));
    }
    cboVchFee->clear();
    cboVchFee->addItem(QString());
    for (; !rsFeeCodes.eof(); rsFeeCodes.moveNext()) {
        const int code = rsFeeCodes.field(QStringLiteral("A_CODE")).toInt();
        // A fitness fee is taken for the passed test that waits for it, which
        // its inspection then uses; without one no test would ever use it.
        if (FitnessFees::isFitnessHead(code) && (type != 1 || !blnTestWaits))
            continue;
        // The hundred spaces push the code out of the visible name, and the padding to three
        // digits gives each code below 1000 the same width: code 19 ends the text as " :019".
        const QString item = rsFeeCodes.text(QStringLiteral("A_DESC")) + QString(100, QLatin1Char(' ')) +
                             QStringLiteral(" :") + rt::zeroPad(code, 3);
        cboVchFee->addItem(item);
        // The registration fee is offered on the first line alone.
        for (int i = 0; i < kLines; ++i)
            if (i == 0 || code != 19) {
                const QSignalBlocker quiet(cboFee1[size_t(i)]);
                cboFee1[size_t(i)]->addItem(item);
            }
    }
}

// Puts the registration fee, code 19, on the first line and locks its list, so the cashier cannot
// change it to another head. The lists must have been filled by fillFee before this, as the head
// is searched among their items.
void frmFee1::getNewFee()
{
    QComboBox *list = cboFee1[0];
    for (int i = 0; i < list->count(); ++i) {
        if (!list->itemText(i).isEmpty() && frmFee2::purposeOf(list->itemText(i)) == 19) {
            {
                // Blocked so that feeChosen runs once, through the call below, even when the index
                // is already the right one and Qt would send no signal.
                const QSignalBlocker quiet(list);
                list->setCurrentIndex(i);
            }
            // This has to come before the list is disabled, since feeChosen prices nothing on a
            // disabled list and only works out the totals.
            feeChosen(0);
            list->setEnabled(false);
            break;
        }
    }
    txtFeeAmt1[0]->setText(amountText(objReg.getOneFee(intVhClass, 19)));
    txtPeriod[0]->setText(QStringLiteral("00"));
    txtPeriod[0]->setVisible(false);
    lblPeriod[0]->setVisible(false);
    calcFeePeriod(19, 0);
    // The exemption is applied after calcFeePeriod, which would take a zero amount as a request to
    // look up the category's rate.
    if (blnFeeExempt)
        txtFeeAmt1[0]->setText(QStringLiteral("00"));
    txtFeeAmt1[0]->setEnabled(false);
    txtTot1[0]->setText(txtFeeAmt1[0]->text());
    txtGrTot->setText(txtFeeAmt1[0]->text());
}

// Prices a line by the vehicle's category, but only when the amount is still zero: a fixed class
// amount already in the box wins. The period dates are cleared first in either case, so a fixed
// fee carries none. Callers therefore write the class amount before calling.
void frmFee1::calcFeePeriod(int code, int line)
{
    const auto i = size_t(line);
    strFeeFromDt[i].clear();
    strFeeUptoDt[i].clear();
    if (rt::val(txtFeeAmt1[i]->text()) != 0)
        return;
    const QString fee = objReg.getVchCatgFee(code, cboCatg->currentText(), intVhClass);
    // The text holds the mode in its first character and the rate from its third on, so "M-50"
    // would give mode M and rate 50.
    const double rate = rt::val(fee.mid(2));
    if (rate <= 0) {
        txtFeeAmt1[i]->setText(QStringLiteral("00"));
        return;
    }
    const QString mode = fee.left(1);
    // The empty mode needs its own test because contains() answers true for an empty string. A
    // mode outside the four letters means a flat charge: the rate is taken once and no dates are
    // set.
    if (mode.trimmed().isEmpty() || !QStringLiteral("YHQM").contains(mode)) {
        txtFeeAmt1[i]->setText(amountText(rate));
        return;
    }
    // The callers that choose a head set the period to "00" beforehand, so a newly chosen head
    // starts at one month.
    if (rt::val(txtPeriod[i]->text()) == 0)
        txtPeriod[i]->setText(QStringLiteral("1"));
    txtPeriod[i]->setVisible(true);
    lblPeriod[i]->setVisible(true);
    lblPeriod[i]->setText(QStringLiteral("Month(s)"));
    const QDate start = Main::serverDate();
    const int months = int(rt::val(txtPeriod[i]->text()));
    QDate end = start;
    for (int m = 0; m < months; ++m)
        end = rt::addMonths(end, 1);
    strFeeFromDt[i] = rt::formatDate(start);
    // The period includes its first day, so it ends the day before the same day of the later
    // month: one month from 10 May runs to 9 June.
    strFeeUptoDt[i] = rt::formatDate(end.addDays(-1));
    // A half goes to the even whole number: one month at 62.5 is charged 62, at 63.5 it is charged
    // 64.
    txtFeeAmt1[i]->setText(amountText(double(rt::roundHalfEven(months * rate))));
}

// Prices the line for its new head and sets which boxes may be typed in. An index of -1 is
// ignored, and a disabled list marks a line locked by getNewFee or fixLine, whose amount must
// stay, so only the totals are worked out.
void frmFee1::feeChosen(int line)
{
    const auto i = size_t(line);
    QComboBox *list = cboFee1[i];
    if (list->currentIndex() < 0)
        return;
    if (!list->isEnabled()) {
        calcTotals();
        return;
    }
    // Every choice starts from the usual box states: the amount shown, not
    // typed, and the fine open, whatever head the line held before.
    txtFeeAmt1[i]->setEnabled(false);
    txtFine1[i]->setEnabled(true);
    if (list->currentText().isEmpty()) {
        txtFeeAmt1[i]->setText(QStringLiteral("00"));
        txtFine1[i]->setText(QStringLiteral("00"));
        ui::setLocked(txtFine1[i], true);
    } else {
        ui::setLocked(txtFine1[i], false);
        // An exempt vehicle pays nothing, so no rate is looked up, but the fine stays open.
        if (blnFeeExempt) {
            txtFeeAmt1[i]->setText(QStringLiteral("00"));
        } else {
            const int code = linePurpose(line);
            // The order matters: the class amount comes first, calcFeePeriod fills in only where
            // that is zero, and a fitness head then replaces whatever the two gave.
            txtFeeAmt1[i]->setText(amountText(objReg.getOneFee(intVhClass, code)));
            txtPeriod[i]->setText(QStringLiteral("00"));
            txtPeriod[i]->setVisible(false);
            lblPeriod[i]->setVisible(false);
            calcFeePeriod(code, line);
            if (FitnessFees::isFitnessHead(code))
                priceFitnessLine(line);
            // Code 21 is the one head whose amount the cashier types, and it takes no fine.
            if (code == 21) {
                txtFeeAmt1[i]->setEnabled(true);
                txtFine1[i]->setEnabled(false);
            }
        }
    }
    calcTotals();
}

// Clearing the dates drops any period calcFeePeriod worked out for the head, so the save adds no
// "Upto" date to this line's description.
void frmFee1::priceFitnessLine(int line)
{
    const auto i = size_t(line);
    strFeeFromDt[i].clear();
    strFeeUptoDt[i].clear();
    txtFeeAmt1[i]->setText(
        blnFeeExempt ? QStringLiteral("00")
                     : amountText(double(objFitness.getFitFee(cboCatg->currentText().toUpper(), true))));
}

// Checks the choice when the cashier leaves the list. It returns true in every case, so the focus
// is not held: a refused head is taken off the line instead.
bool frmFee1::feeLeft(int line)
{
    const auto i = size_t(line);
    QComboBox *list = cboFee1[i];
    const auto clearLine = [this, list, i] {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
        txtFeeAmt1[i]->setText(QStringLiteral("00"));
        txtFine1[i]->setText(QStringLiteral("00"));
    };
    // A head chosen on a second line is refused aloud, as at the other fee
    // screens, and the line let go.
    if (list->currentIndex() >= 0 && !list->currentText().isEmpty()) {
        // Lines are compared by code, not by text, and unused or blank lines are passed over, so
        // several lines may stay empty.
        for (int other = 0; other < kLines; ++other) {
            const QComboBox *otherList = cboFee1[size_t(other)];
            if (other != line && otherList->currentIndex() >= 0 && !otherList->currentText().isEmpty() &&
                frmFee2::purposeOf(otherList->currentText()) == frmFee2::purposeOf(list->currentText())) {
                ui::message(QStringLiteral("This Transaction you have already selected."), ui::Icon::None);
                clearLine();
                break;
            }
        }
    }
    // No screen sells a choice number: its fee would buy nothing.
    if (lineHasCode(line, kChoiceNumber)) {
        // The name is read before clearLine, since the list has no current text afterwards and the
        // message needs it.
        const QString head = frmFee2::headOf(list->currentText()).trimmed();
        strFancyNo.clear();
        strApprovAuth.clear();
        strFileNo.clear();
        strAppDt.clear();
        clearLine();
        ui::information(clsRegistration::choiceNumberRefusal(head));
    }
    // Covers a list that was only passed through: without a head the line must not keep an amount
    // that would enter the totals.
    if (list->currentIndex() < 0) {
        txtFeeAmt1[i]->setText(QStringLiteral("00"));
        txtFine1[i]->setText(QStringLiteral("00"));
    }
    calcTotals();
    return true;
}

void frmFee1::removeFeeLine(int code)
{
    int first = -1;
    for (int i = 0; i < kLines && first < 0; ++i)
        if (lineHasCode(i, code))
            first = i;
    if (first >= 0) {
        for (int i = first; i < kLines - 1; ++i) {
            const auto to = size_t(i);
            const auto from = size_t(i + 1);
            QComboBox *target = cboFee1[to];
            // Blocked because feeChosen would otherwise price and total a line that is only half
            // moved.
            const QSignalBlocker quiet(target);
            // The items move along with the choice, since the lists can differ: the first line
            // offers the registration fee and fillFee leaves it out of the others. An index means
            // the same head only in the same list.
            target->clear();
            for (int item = 0; item < cboFee1[from]->count(); ++item)
                target->addItem(cboFee1[from]->itemText(item));
            target->setCurrentIndex(cboFee1[from]->currentIndex());
            target->setEnabled(cboFee1[from]->isEnabled());
            txtPeriod[to]->setText(txtPeriod[from]->text());
            // isVisibleTo asks whether the box is shown within this form; isVisible would answer
            // false for every box while the form itself is hidden.
            txtPeriod[to]->setVisible(txtPeriod[from]->isVisibleTo(this));
            lblPeriod[to]->setText(lblPeriod[from]->text());
            lblPeriod[to]->setVisible(lblPeriod[from]->isVisibleTo(this));
            txtFeeAmt1[to]->setText(txtFeeAmt1[from]->text());
            txtFine1[to]->setText(txtFine1[from]->text());
            txtTot1[to]->setText(txtTot1[from]->text());
            // The dates have to move with their line, because the save pairs them with fees by
            // line number.
            strFeeFromDt[to] = strFeeFromDt[from];
            strFeeUptoDt[to] = strFeeUptoDt[from];
        }
        const auto last = size_t(kLines - 1);
        QComboBox *list = cboFee1[last];
        {
            const QSignalBlocker quiet(list);
            list->clear();
            for (int item = 0; item < cboVchFee->count(); ++item)
                list->addItem(cboVchFee->itemText(item));
            // Undoes the selection Qt makes when items are added to an empty list, leaving the
            // last line free for toggleFee.
            list->setCurrentIndex(-1);
        }
        list->setEnabled(true);
        txtPeriod[last]->setText(QStringLiteral("00"));
        txtPeriod[last]->setVisible(false);
        lblPeriod[last]->setVisible(false);
        for (QLineEdit *box : {txtFeeAmt1[last], txtFine1[last], txtTot1[last]})
            box->setText(QStringLiteral("00"));
        strFeeFromDt[last].clear();
        strFeeUptoDt[last].clear();
    }
    calcTotals();
}

// Ties a tick box to its fee line. The code is removed first even when ticking, so a head the
// cashier had already chosen by hand does not end up on two lines.
void frmFee1::toggleFee(bool on, int code)
{
    removeFeeLine(code);
    if (on)
        fixLine(
            [this] {
                // A line without a choice is taken first.
                for (int i = 0; i < kLines; ++i)
                    if (cboFee1[size_t(i)]->currentIndex() < 0)
                        return i;
                // With no unused line, the first one that is not locked gives up its head; only
                // when all are locked does the last line serve.
                for (int i = 0; i < kLines; ++i)
                    if (cboFee1[size_t(i)]->isEnabled())
                        return i;
                return kLines - 1;
            }(),
            code);
    calcTotals();
}

// Sets a head on a line and locks it against the cashier. The totals are left stale after the last
// changes here, so the caller works them out, as toggleFee does.
void frmFee1::fixLine(int line, int code)
{
    const auto i = size_t(line);
    QComboBox *list = cboFee1[i];
    int found = -1;
    for (int item = 1; item < list->count() && found < 0; ++item)
        if (frmFee2::purposeOf(list->itemText(item)) == code)
            found = item;
    // A line shows an amount only under its fee head: before the class has
    // filled the lists (or for a class without the head) the fee waits, and
    // the class's own filling puts it in with its head.
    if (found < 0)
        return;
    // A line locked earlier must be opened first, or feeChosen would stop at the totals.
    list->setEnabled(true);
    {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(found);
    }
    feeChosen(line);
    list->setEnabled(false);
    txtFeeAmt1[i]->setText(amountText(objReg.getOneFee(intVhClass, code)));
    txtPeriod[i]->setText(QStringLiteral("00"));
    txtPeriod[i]->setVisible(false);
    lblPeriod[i]->setVisible(false);
    calcFeePeriod(code, line);
    // Closes the amount again for code 21, which feeChosen opens for typing.
    txtFeeAmt1[i]->setEnabled(false);
    txtFine1[i]->setText(QStringLiteral("00"));
    if (blnFeeExempt)
        txtFeeAmt1[i]->setText(QStringLiteral("00"));
}

// Returning false keeps the cashier in the box. Text that is not a number stops before the totals;
// an amount refused for its size still enters them.
bool frmFee1::amountLeft(int line)
{
    QLineEdit *box = txtFeeAmt1[size_t(line)];
    if (!Main::chkNumber(box))
        return false;
    bool passes = true;
    const int code = linePurpose(line);
    // With a schedule amount of 500, 1500 passes and 700 is refused for the 200 left over. Zero is
    // tested separately because its remainder is also zero.
    if (code == 50 || code == 55) {
        const double unit = objReg.getOneFee(intVhClass, code);
        const double amount = rt::val(box->text());
        // Without a schedule amount there is nothing to be a multiple of.
        if (unit > 0 && (amount == 0 || std::fmod(amount, unit) != 0)) {
            ui::information(QStringLiteral("Amount should be multiple of ") + amountText(unit));
            passes = false;
        }
    }
    calcTotals();
    return passes;
}

// A line without a head has its fine put back to zero before the number check, so leftover text
// there cannot hold the cashier in the box.
bool frmFee1::fineLeft(int line)
{
    QLineEdit *box = txtFine1[size_t(line)];
    if (cboFee1[size_t(line)]->currentText().isEmpty())
        box->setText(QStringLiteral("00"));
    if (!Main::chkNumber(box))
        return false;
    bool passes = true;
    if (rt::val(box->text()) < 0) {
        ui::information(QStringLiteral("Enter only positive numbers."));
        passes = false;
    }
    calcTotals();
    return passes;
}

// The amount is zeroed first because calcFeePeriod leaves any other amount as it is; an exempt
// vehicle stays at zero.
bool frmFee1::periodLeft(int line)
{
    txtFeeAmt1[size_t(line)]->setText(QStringLiteral("00"));
    if (!blnFeeExempt)
        calcFeePeriod(linePurpose(line), line);
    calcTotals();
    return true;
}
