// The inspection screen: layout, tags, tab positions, the lists and the modes.
#include "fitness/forms/frmFitCommercial.h"

#include "common/Main.h"
#include "common/ReceiptNumber.h"
#include "common/forms/FieldChecks.h"
#include "common/forms/KeyFilters.h"
#include "common/forms/ListFill.h"
#include "common/forms/ScreenUtilities.h"
#include "common/globals.h"
#include "fitness/forms/FitnessLists.h"
#include "register/clsRegistration.h"
#include "register/forms/MasterLists.h"

#include "platform/runtime/Dates.h"
#include "platform/ui/ColumnFit.h"
#include "platform/ui/Controls.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Lays controls out label-and-field pairs, two a row unless told, in the order made.
class Grid
{
public:
    // Creating the layout with the frame as its parent installs it there, and a widget holds one
    // layout, so each frame gets a single Grid.
    Grid(QWidget *frame, int pairs = 2) : m_frame(frame), m_layout(new QGridLayout(frame)), m_pairs(pairs) {}

    // Each pair takes two grid columns, the caption left of its field. With three pairs a row, the
    // fifth field falls on row 1, pair 1, so its caption stands in column 2 and the field in
    // column 3. The field is returned so that the caller can create, place and store it in one
    // statement.
    template <typename W> W *add(W *field, const QString &label, QLabel **labelOut = nullptr)
    {
        auto *caption = new QLabel(label, m_frame);
        m_layout->addWidget(caption, m_row, m_column * 2);
        m_layout->addWidget(field, m_row, m_column * 2 + 1);
        if (labelOut)
            *labelOut = caption;
        if (++m_column == m_pairs) {
            m_column = 0;
            ++m_row;
        }
        return field;
    }
    // A row already begun is left as it is and the widget starts on the next one, across all
    // columns: six when there are three pairs. The following add then begins a fresh row below it.
    void addWide(QWidget *w)
    {
        if (m_column) {
            m_column = 0;
            ++m_row;
        }
        m_layout->addWidget(w, m_row++, 0, 1, m_pairs * 2);
    }

private:
    QWidget *m_frame;
    QGridLayout *m_layout;
    int m_pairs;
    int m_row = 0;
    int m_column = 0;
};

int g_tab = 0; // the tab position given to the next control made

// Takes the next tab position, so the order of the calls is the order in which Tab visits the
// boxes unless g_tab is set in between. A maxLength of 0 or less keeps Qt's own limit.
QLineEdit *textBox(QWidget *parent, const QString &name, const QString &tag, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    ui::setTag(box, tag);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    ui::setTabIndex(box, g_tab++);
    return box;
}

QComboBox *listBox(QWidget *parent, const QString &name, const QString &tag)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    // Items carry their code after a run of blanks: sized by their content
    // the lists would push the screen off the monitor.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Together with the policy above, this makes the width depend on 18 characters and not on the
    // longest item.
    list->setMinimumContentsLength(18);
    ui::setTag(list, tag);
    ui::setTabIndex(list, g_tab++);
    return list;
}

// Takes its tab position from the caller and leaves g_tab alone, unlike the other makers here, so
// the caller must keep the numbers from colliding.
QCheckBox *checkBox(QWidget *parent, const QString &name, const QString &caption, int tabIndex)
{
    auto *box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    ui::setTabIndex(box, tabIndex);
    return box;
}

QPlainTextEdit *memoBox(QWidget *parent, const QString &name, const QString &tag)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(name);
    ui::setTag(box, tag);
    ui::setMaxLength(box, 100); // a remark or a reason of at most 100 characters
    box->setMaximumHeight(48);
    // Without this the Tab key would type a tab character into the memo and the user could not
    // leave it from the keyboard.
    box->setTabChangesFocus(true);
    ui::setTabIndex(box, g_tab++);
    return box;
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    ui::setTabIndex(b, g_tab++);
    return b;
}

// The 23 check items: box name and caption, in the writers' column order.
struct CheckItem
{
    // Both texts are Latin-1 literals, turned into strings when the boxes are made. The place of
    // an entry in the table becomes its index in checkItems, so entries cannot be reordered
    // without changing what is read by index.
    const char *name;
    const char *caption;
};
constexpr CheckItem kCheckItems[] = {{"chkBrake", "Brake"},
                                     {"chkSteering", "Steering"},
                                     {"chkSuspension", "Suspension"},
                                     {"chkEngine", "Engine"},
                                     {"chkTyre", "Tyre"},
                                     {"chkHorn", "Horn"},
                                     {"chkLamp", "Lamp"},
                                     {"chkEmbossing", "Embossing"},
                                     {"chkSpeedometer", "Speedometer"},
                                     {"chkPaint", "Paint"},
                                     {"chkWiper", "Wiper"},
                                     {"chkDimension", "Dimension"},
                                     {"chkBody", "Body"},
                                     {"chkFaremeter", "Faremeter"},
                                     {"chkElectrical", "Electrical"},
                                     {"chkFinishing", "Finishing"},
                                     {"chkRoadWorthiness", "Road Worthiness"},
                                     {"chkPollution", "Pollution"},
                                     {"chkTransmission", "Transmission"},
                                     {"chkGlass", "Glass"},
                                     {"chkEmission", "Emission"},
                                     {"chkRear", "Rear"},
                                     {"chkOthers", "Others"}};
// Zero-based place of chkSpeedometer in kCheckItems; it must follow the entry if the table
// changes, as this box alone takes a tab position outside the run.
constexpr int kSpeedometer = 8;

} // namespace

// The order of the steps matters. The layout must come first because the later steps use its
// controls, the lists are filled before the handlers are connected, and applyMode comes after both
// because it sets, hides and locks what has been built.
frmFitCommercial::frmFitCommercial(QWidget *parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("frmFitCommercial"));
    setWindowTitle(QStringLiteral("Fitness/Inspection of Vehicle"));
    buildLayout();
    // A box on a tab the screen has disabled (every tab an officer only reads,
    // a registered vehicle's axles and kit) cannot be filled, so the field
    // rules never ask for it.
    for (QWidget *frame : fmFit)
        for (QWidget *control : ui::controls(frame))
            if (ui::isTextBox(control) || qobject_cast<QComboBox *>(control))
                ui::lockWhileUnreachable(control);
    fillLists();
    // The choices' handlers start once the lists are filled, as choosing
    // from them (by hand or by code) is what they answer.
    on(cboVhClass, &QComboBox::currentIndexChanged, [this] { classChosen(); });
    on(cboFuel, &QComboBox::currentIndexChanged, [this] { fuelChosen(); });
    on(cboBodyType, &QComboBox::currentIndexChanged, [this] { bodyTypeChosen(); });
    on(cboResult, &QComboBox::currentIndexChanged, [this] { resultChosen(); });
    on(chkFaremeter, &QCheckBox::stateChanged, [this] { faremeterTicked(); });
    // Runs with the handlers already connected, so a choice it made in one of the lists would be
    // answered like the user's own.
    applyMode();
    Main::placeForm(this, true, false);
}

// Covers a form destroyed without passing through done. Once done has run, the mode may already
// belong to another screen, so it is not touched a second time.
frmFitCommercial::~frmFitCommercial()
{
    if (!m_unloaded)
        gintFitnessMode = 0;
}

// Builds every control once, for all modes, and leaves it to applyMode to show, hide or lock what
// the current mode needs. Controls are made in reading order, as each maker takes the next number
// from g_tab; where the visiting order differs, g_tab is set by hand. The ranges must not overlap:
// the query strip and vehicle start at 0, the checks at 38, the axles at 64, the kit at 72, the
// trailers at 82, the verification at 100 and the hidden boxes at 110.
void frmFitCommercial::buildLayout()
{
    // The counter outlives the form, so without this a second opening would go on from the last
    // number of the first.
    g_tab = 0;
    auto *outer = new QVBoxLayout(this);

    // Query strip.
    auto *strip = new QHBoxLayout;
    FrameQuery0 = new QFrame(this);
    FrameQuery0->setObjectName(QStringLiteral("FrameQuery(0)"));
    {
        auto *row = new QHBoxLayout(FrameQuery0);
        lblRcptNo = new QLabel(QStringLiteral("Receipt No:"), FrameQuery0);
        txtRcptNo = textBox(FrameQuery0, QStringLiteral("txtRcptNo"),
                            ReceiptNumber::tag(QStringLiteral("Receipt No")), 17);
        row->addWidget(lblRcptNo);
        row->addWidget(txtRcptNo);
        lblLastFitness = new QLabel(QStringLiteral("Last Fitness Validity:"), FrameQuery0);
        txtLastFitness = textBox(FrameQuery0, QStringLiteral("txtLastFitness"),
                                 QStringLiteral("Fitness Validity Date;D;N"), 11);
        // Display only: the box is disabled, so the earlier validity cannot be typed over.
        txtLastFitness->setEnabled(false);
        row->addWidget(lblLastFitness);
        row->addWidget(txtLastFitness);
        // The officer sees which receipt and which vehicle he decides.
        const auto caseValue = [this](const char *name, const QString &caption, QHBoxLayout *into) {
            auto *captionLabel = new QLabel(caption, FrameQuery0);
            auto *value = new QLabel(FrameQuery0);
            value->setObjectName(QLatin1String(name));
            value->setTextInteractionFlags(Qt::TextSelectableByMouse);
            captionLabel->setBuddy(value);
            // The caption's visibility is tied to the value's, so hiding or showing the value is
            // enough, here and in applyMode.
            ui::captionFollows(captionLabel, value);
            // Inserts before the last two widgets, which are the last-validity caption and box.
            // The row holds four widgets at first, so the caption goes to place 2; it then holds
            // five, so the value goes to place 3, right behind it. The second case pair lands at 4
            // and 5 in the same way. The last-validity pair must therefore be added before this is
            // called.
            into->insertWidget(into->count() - 2, captionLabel);
            into->insertWidget(into->count() - 2, value);
            value->hide();
            return value;
        };
        lblCaseRcptNo = caseValue("lblCaseRcptNo", QStringLiteral("Receipt No:"), row);
        lblCaseRegnNo = caseValue("lblCaseRegnNo", QStringLiteral("Registration No:"), row);
        // All four start hidden; applyMode shows those that the screen and mode use.
        lblRcptNo->hide();
        txtRcptNo->hide();
        lblLastFitness->hide();
        txtLastFitness->hide();
    }
    FrameQuery1 = new QFrame(this);
    FrameQuery1->setObjectName(QStringLiteral("FrameQuery(1)"));
    {
        auto *row = new QHBoxLayout(FrameQuery1);
        row->addWidget(new QLabel(QStringLiteral("Registration No:"), FrameQuery1));
        txtRegNoPrefix = textBox(FrameQuery1, QStringLiteral("txtRegNoPrefix"),
                                 QStringLiteral("Registration No Series;X;N"), 6);
        txtRegNo = textBox(FrameQuery1, QStringLiteral("txtRegNo"),
                           QStringLiteral("Registration No Sequence;N;N"), 4);
        row->addWidget(txtRegNoPrefix);
        row->addWidget(txtRegNo);
    }
    // Both query frames start hidden and applyMode shows one of them: the receipt frame for "New
    // Fitness", the registration number frame for any other screen name.
    FrameQuery0->hide();
    FrameQuery1->hide();
    strip->addWidget(FrameQuery0);
    strip->addWidget(FrameQuery1);
    strip->addStretch();
    outer->addLayout(strip);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const QStringList captions = {QStringLiteral("Vehicle Details"), QStringLiteral("Axle Details"),
                                  QStringLiteral("Retrofitting Details"), QStringLiteral("Trailer Details")};
    // Each tab gets a page with a frame inside it. Disabling the frame blocks its fields while the
    // tab can still be opened and read. Frames are appended in tab order, so one index serves both
    // SSTab1 and fmFit, and showTab relies on that.
    for (int i = 0; i < 4; ++i) {
        auto *page = new QWidget(SSTab1);
        auto *pageLayout = new QVBoxLayout(page);
        auto *frame = new QWidget(page);
        frame->setObjectName(QStringLiteral("fmFit(%1)").arg(i));
        pageLayout->addWidget(frame);
        pageLayout->addStretch();
        SSTab1->addTab(page, captions[i]);
        fmFit.append(frame);
    }
    outer->addWidget(SSTab1);

    // Tab 0: the vehicle.
    QWidget *f0 = fmFit[kVehicle];
    auto *f0Layout = new QVBoxLayout(f0);
    auto *f0Grid = new QWidget(f0);
    f0Layout->addWidget(f0Grid);
    // Three pairs make six columns, so the fields below fill the tab three to a row in the order
    // they are added.
    Grid g(f0Grid, 3);
    txtChasisNo =
        g.add(textBox(f0Grid, QStringLiteral("txtChasisNo"), QStringLiteral("Chassis Number;XC;N"), 30),
              QStringLiteral("Chassis No:"));
    txtEngNo = g.add(textBox(f0Grid, QStringLiteral("txtEngNo"), QStringLiteral("Engine Number;X;N"), 30),
                     QStringLiteral("Engine No:"));
    cboVhClass = g.add(listBox(f0Grid, QStringLiteral("cboVhClass"), QStringLiteral("Vehicle Class;C;N")),
                       QStringLiteral("Vehicle Class:"));
    cboOfficer = g.add(listBox(f0Grid, QStringLiteral("cboOfficer"), QStringLiteral("Inspected By;C;N")),
                       QStringLiteral("Inspected By:"));
    QLabel *lblTestDt = nullptr;
    txtFitnessTestDt = g.add(
        textBox(f0Grid, QStringLiteral("txtFitnessTestDt"), QStringLiteral("Fitness Test Date;D;N"), 11),
        QStringLiteral("Fitness Test Date:"), &lblTestDt);
    lblTestDt->setObjectName(QStringLiteral("lblFit(3)"));
    // The caption stands only where its box does: a transport class shows the
    // caption again, yet on the entry screens the box stays hidden (the test
    // date there is the fitness date).
    ui::captionFollows(lblTestDt, txtFitnessTestDt);
    txtRemarks = g.add(memoBox(f0Grid, QStringLiteral("txtRemarks"), QStringLiteral("Remarks;S;Y")),
                       QStringLiteral("Remarks, if any:"));
    cboNorms = g.add(listBox(f0Grid, QStringLiteral("cboNorms"), QStringLiteral("Vehicle Norms;X;N")),
                     QStringLiteral("Norms:"));
    cboResult = g.add(listBox(f0Grid, QStringLiteral("cboResult"), QStringLiteral("Result;C;N")),
                      QStringLiteral("Result:"));
    QLabel *lblTime = nullptr;
    txtFitnessTestTime = g.add(
        textBox(f0Grid, QStringLiteral("txtFitnessTestTime"), QStringLiteral("Fitness Test Time;S;N"), 11),
        QStringLiteral("Time:"), &lblTime);
    // applyMode finds this caption by its object name, as it does "lblFit(5)" and "lblFit(6)"
    // below, and uses the result without a test. The names must stay the same in both places.
    lblTime->setObjectName(QStringLiteral("lblFit(4)"));
    // The test date is typed as dd/mm/yyyy (or in any form a date box takes)
    // and shown as every date of the screen is: 15-Dec-2026.
    txtFitDate = g.add(textBox(f0Grid, QStringLiteral("txtFitDate"), QStringLiteral("Fitness Date"), 11),
                       QStringLiteral("Fitness Date:"));
    txtFitnessValidUpto = g.add(textBox(f0Grid, QStringLiteral("txtFitnessValidUpto"),
                                        QStringLiteral("Fitness Validity Date;D;N"), 11),
                                QStringLiteral("Fitness Validity:"));
    // Locked against typing; applyMode puts in a first value.
    ui::setLocked(txtFitnessValidUpto, true);
    cboBodyType = g.add(listBox(f0Grid, QStringLiteral("cboBodyType"), QStringLiteral("Body Type;C;N")),
                        QStringLiteral("Body Type:"));
    cboFuel = g.add(listBox(f0Grid, QStringLiteral("cboFuel"), QStringLiteral("Fuel;C;N")),
                    QStringLiteral("Fuel:"));
    txtSeatCap =
        g.add(textBox(f0Grid, QStringLiteral("txtSeatCap"), QStringLiteral("Seating Capacity;N;N"), 3),
              QStringLiteral("Capacity - Seating:"));
    txtStandCap =
        g.add(textBox(f0Grid, QStringLiteral("txtStandCap"), QStringLiteral("Standing Capacity;N;Y"), 2),
              QStringLiteral("Standing:"));
    txtUnladenWt =
        g.add(textBox(f0Grid, QStringLiteral("txtUnladenWt"), QStringLiteral("Unladen Weight;N;N"), 5),
              QStringLiteral("Weight - Unladen (kgs):"));
    txtLadenWt = g.add(textBox(f0Grid, QStringLiteral("txtLadenWt"), QStringLiteral("Laden Weight;N;N"), 5),
                       QStringLiteral("Reg.GVW (kg.):"));
    // The month and the year stand side by side under their one caption.
    auto *monthYear = new QWidget(f0Grid);
    auto *monthYearRow = new QHBoxLayout(monthYear);
    monthYearRow->setContentsMargins(0, 0, 0, 0);
    txtManuMonth =
        textBox(monthYear, QStringLiteral("txtManuMonth"), QStringLiteral("Manufacturing Month;N;Y"), 2);
    txtManufYr = textBox(monthYear, QStringLiteral("txtManufYr"), QStringLiteral("Manufacture Year;N;N"), 4);
    monthYearRow->addWidget(txtManuMonth, 1);
    monthYearRow->addWidget(new QLabel(QStringLiteral("-"), monthYear));
    monthYearRow->addWidget(txtManufYr, 2);
    g.add(monthYear, QStringLiteral("Manufacture Month-Year:"));
    txtNoCyl = g.add(textBox(f0Grid, QStringLiteral("txtNoCyl"), QStringLiteral("No of Cylinders;N;N"), 1),
                     QStringLiteral("No. of Cyls.:"));
    txtCC = g.add(textBox(f0Grid, QStringLiteral("txtCC"), QStringLiteral("Cubic Capacity;F;N"), 10),
                  QStringLiteral("Cubic Capacity:"));
    txtWheelbase = g.add(textBox(f0Grid, QStringLiteral("txtWheelbase"), QStringLiteral("Wheelbase;N;N"), 10),
                         QStringLiteral("Wheelbase:"));
    QLabel *lblFront = nullptr;
    QLabel *lblRear = nullptr;
    txtFrontOHang = g.add(textBox(f0Grid, QStringLiteral("txtFrontOHang"), QStringLiteral("Overhang;N;Y"), 5),
                          QStringLiteral("Overhang (Front):"), &lblFront);
    lblFront->setObjectName(QStringLiteral("lblFit(5)"));
    txtRearOHang = g.add(textBox(f0Grid, QStringLiteral("txtRearOHang"), QStringLiteral("Rear;N;Y"), 5),
                         QStringLiteral("mm          Rear:"), &lblRear);
    lblRear->setObjectName(QStringLiteral("lblFit(6)"));
    txtColor = g.add(textBox(f0Grid, QStringLiteral("txtColor"), QStringLiteral("Color;S;N"), 15),
                     QStringLiteral("Color:"));
    txtHorsePower =
        g.add(textBox(f0Grid, QStringLiteral("txtHorsePower"), QStringLiteral("Horse Power;N;Y"), 10),
              QStringLiteral("H.P.:"), &lblHP);
    lblHP->setObjectName(QStringLiteral("lblFit(36)"));
    txtFloor_Area =
        g.add(textBox(f0Grid, QStringLiteral("txtFloor_Area"), QStringLiteral("Floor Area;F;Y"), 6),
              QStringLiteral("Floor Area(Sq.Mtrs.):"));
    txtHeight = g.add(textBox(f0Grid, QStringLiteral("txtHeight"), QStringLiteral("Height;N;Y"), 4),
                      QStringLiteral("Height(mm):"));
    txtLength = g.add(textBox(f0Grid, QStringLiteral("txtLength"), QStringLiteral("Length;N;Y"), 4),
                      QStringLiteral("Length(mm):"));
    txtWidth = g.add(textBox(f0Grid, QStringLiteral("txtWidth"), QStringLiteral("Width;N;Y"), 4),
                     QStringLiteral("Width(mm):"));
    auto *fitted = new QWidget(f0Grid);
    auto *fittedRow = new QHBoxLayout(fitted);
    // The three positions are given by hand and continue the run above, where txtWidth, the last
    // box made, took 33. A field added to this tab before them shifts that run towards 35 and
    // needs these numbers moved.
    chkAC = checkBox(fitted, QStringLiteral("chkAC"), QStringLiteral("AC Fitted:"), 35);
    chkAudio = checkBox(fitted, QStringLiteral("chkAudio"), QStringLiteral("Audio Fitted:"), 36);
    chkVideo = checkBox(fitted, QStringLiteral("chkVideo"), QStringLiteral("Video Fitted:"), 37);
    fittedRow->addWidget(chkAC);
    fittedRow->addWidget(chkAudio);
    fittedRow->addWidget(chkVideo);
    g.addWide(fitted);
    // Sets the three hidden boxes at 110 to 112, behind everything that can be visited, so they
    // leave no gap or clash in the visible run.
    g_tab = 110;
    // Kept hidden with their captions: filled only by the display of a stored
    // inspection, yet handed on.
    QLabel *lblFareNo = nullptr;
    QLabel *lblPUCCNo = nullptr;
    txtFareNo = g.add(textBox(f0Grid, QStringLiteral("txtFareNo"), QStringLiteral("Fare Meter No;X;Y"), 25),
                      QStringLiteral("Fare Meter No:"), &lblFareNo);
    txtPUCCNo = g.add(textBox(f0Grid, QStringLiteral("txtPUCCNo"), QStringLiteral("PUCC No;X;Y"), 25),
                      QStringLiteral("PUCC No."), &lblPUCCNo);
    txtPUCCVal =
        g.add(textBox(f0Grid, QStringLiteral("txtPUCCVal"), QStringLiteral("PUCC Validity Date;D;Y"), 11),
              QString());
    // The captions are hidden one by one because they are not tied to their boxes. The validity
    // box was given an empty caption, so there is nothing of it to hide.
    for (QWidget *hidden :
         std::initializer_list<QWidget *>{txtFareNo, txtPUCCNo, txtPUCCVal, lblFareNo, lblPUCCNo})
        hidden->hide();

    // The check items' frame is never shown; its boxes still travel to the writers.
    fmFitnessCheck = new QGroupBox(QStringLiteral("Parameters"), f0);
    fmFitnessCheck->setObjectName(QStringLiteral("fmFitnessCheck"));
    auto *checks = new QGridLayout(fmFitnessCheck);
    int position = 38;
    for (int i = 0; i < int(std::size(kCheckItems)); ++i) {
        // The speedometer box is taken out of the run and the others close up: items 0 to 7 get 38
        // to 45, item 8 gets 61, item 9 gets 46 and the last, item 22, gets 59.
        const int tab = i == kSpeedometer ? 61 : position++;
        QCheckBox *box = checkBox(fmFitnessCheck, QLatin1String(kCheckItems[i].name),
                                  QLatin1String(kCheckItems[i].caption), tab);
        // Four boxes to a row: item 13 stands in row 3, column 1. The 23 items fill rows 0 to 5,
        // which is why the two buttons below go into row 6.
        checks->addWidget(box, i / 4, i % 4);
        checkItems.append(box);
    }
    // Entry 13 of kCheckItems, counted from zero. It has a member of its own because the
    // constructor connects a handler to its tick; the index must follow the table.
    chkFaremeter = checkItems[13];
    // Continues behind the speedometer's 61, so the two buttons take 62 and 63 and the axle tab
    // can start at 64.
    g_tab = 62;
    cmdChkAll = button(fmFitnessCheck, QStringLiteral("cmdChkAll"), QStringLiteral("Check All"));
    cmdUnchkAll = button(fmFitnessCheck, QStringLiteral("cmdUnchkAll"), QStringLiteral("Uncheck All"));
    checks->addWidget(cmdChkAll, 6, 0);
    checks->addWidget(cmdUnchkAll, 6, 1);
    f0Layout->addWidget(fmFitnessCheck);
    fmFitnessCheck->hide();

    lblNotice = new QLabel(f0);
    lblNotice->setObjectName(QStringLiteral("lblFit(26)"));
    lblNotice->setWordWrap(true);
    lblNotice->setText(
        QStringLiteral("If MVI find any mismatch in Technical Parameters of Vehicles, ask owner to "
                       "pay Alteration Fee & approve the Alteration of Vehicle."));
    for (const QString &text :
         {QStringLiteral("Enter Floor Area(Sq.Mtrs.) In This Format Like : 9999.9 or 9999"),
          QStringLiteral("Enter Fitness Date Like: Example (01/01/2010) In This Format")}) {
        auto *notice = new QLabel(text, f0);
        notice->setStyleSheet(QStringLiteral("color: red"));
        f0Layout->addWidget(notice);
    }
    lblNotice->setStyleSheet(QStringLiteral("color: red"));
    f0Layout->addWidget(lblNotice);

    // Tab 1: axles.
    QWidget *f1 = fmFit[kAxle];
    g_tab = 64;
    // With the default two pairs a row, the tyre and the weight of one axle stand side by side.
    // The fields must be added in turn, tyre then weight, or the repeated captions would no longer
    // line up. The eight boxes take positions 64 to 71.
    Grid a(f1);
    txtFrontAxleTyre =
        a.add(textBox(f1, QStringLiteral("txtFrontAxleTyre"), QStringLiteral("Front Axle Tyre;S;Y"), 15),
              QStringLiteral("Front:"));
    txtFrontWt = a.add(textBox(f1, QStringLiteral("txtFrontWt"), QStringLiteral("Front Axle Weight;N;Y"), 5),
                       QStringLiteral("Front:"));
    txtRearAxleTyre =
        a.add(textBox(f1, QStringLiteral("txtRearAxleTyre"), QStringLiteral("Rear Axle Tyre;S;Y"), 15),
              QStringLiteral("Rear"));
    txtRearWt = a.add(textBox(f1, QStringLiteral("txtRearWt"), QStringLiteral("Rear Axle Weight;N;Y"), 5),
                      QStringLiteral("Rear"));
    txtOtherAxleTyre =
        a.add(textBox(f1, QStringLiteral("txtOtherAxleTyre"), QStringLiteral("Other Axle Tyre;S;Y"), 15),
              QStringLiteral("Other:"));
    txtOtherWt = a.add(textBox(f1, QStringLiteral("txtOtherWt"), QStringLiteral("Other Axle Weight;N;Y"), 5),
                       QStringLiteral("Other:"));
    txtTandemAxleTyre =
        a.add(textBox(f1, QStringLiteral("txtTandemAxleTyre"), QStringLiteral("Tandem Axle Tyre;S;Y"), 15),
              QStringLiteral("Tandem"));
    txtTandemWt =
        a.add(textBox(f1, QStringLiteral("txtTandemWt"), QStringLiteral("Tandem Axle Weight;N;Y"), 5),
              QStringLiteral("Tandem"));

    // Tab 2: the retro-fitted gas kit.
    QWidget *f2 = fmFit[kKit];
    Grid k(f2);
    // One entry for each kit box, and the entry's place is the box's index in txtRetroDtl.
    // Anything that reads a kit value by index depends on this order, so a new entry belongs at
    // the end, with the loop count and kKitTab extended to match.
    const struct
    {
        const char *label;
        const char *tag;
        int max;
    } kit[] = {{"KIT Serial No:", "KIT Serial No;X /-;N", 25},
               {"KIT Type:", "KIT Type;S;N", 25},
               {"KIT Manufacturer Name:", "KIT Manufacturer Name;S;N", 30},
               {"Workshop Name:", "Workshop Name;S;N", 30},
               {"Cylinder Serial No:", "Cylinder Serial No;X /-;N", 25},
               {"Installation Date:", "Installation Date;D;Y", 11},
               {"Approval Letter No:", "Retrofitting Approval Letter No;X /-;N", 25},
               {"Approval Date:", "Retrofitting Approval Date;D;Y", 11},
               {"License No:", "License No;X /-;N", 30},
               {"Pollution Norms:", "Pollution Norms;XC;N", 10}};
    // Stand order on the tab (and tab positions 72 to 81) by element.
    constexpr int kKitTab[10] = {72, 73, 74, 75, 77, 78, 80, 81, 76, 79};
    for (int i = 0; i < 10; ++i) {
        // Set anew for each box, which overrides the step textBox made for the one before. The
        // boxes are thus visited in another order than they are created: License No is element 8
        // but takes 76, ahead of the cylinder serial number, element 4, at 77.
        g_tab = kKitTab[i];
        txtRetroDtl.append(k.add(
            textBox(f2, QStringLiteral("txtRetroDtl(%1)").arg(i), QLatin1String(kit[i].tag), kit[i].max),
            QLatin1String(kit[i].label)));
    }
    // The kit starts out disabled. In the entry modes applyMode enables all frames and then
    // disables this one again.
    f2->setEnabled(false);

    // Tab 3: trailers.
    QWidget *f3 = fmFit[kTrailer];
    auto *t = new QVBoxLayout(f3);
    g_tab = 82;
    cmdAddNewTrlr = button(f3, QStringLiteral("cmdAddNewTrlr"),
                           QStringLiteral("&Add New Trailer (Same Registration No)"));
    t->addWidget(cmdAddNewTrlr);
    t->addWidget(new QLabel(QStringLiteral("Attached Trailer Details (Same Registration Number):"), f3));
    TrailerListView = new QTreeWidget(f3);
    TrailerListView->setObjectName(QStringLiteral("TrailerListView"));
    TrailerListView->setRootIsDecorated(false);
    // Each column as wide as its heading (or its widest text) and the list as
    // wide as its columns: no heading is cut and the list does not scroll
    // sideways where the monitor has the room.
    TrailerListView->header()->setDefaultSectionSize(TrailerListView->fontMetrics().averageCharWidth() * 4);
    // The headings fix the number and order of the columns, so code that writes or reads a trailer
    // row by column must keep to this order. They are set before the width is fitted, as the fit
    // needs them.
    TrailerListView->setHeaderLabels(
        {QStringLiteral("Sl. No."), QStringLiteral("Unladen Wt."), QStringLiteral("Laden Wt."),
         QStringLiteral("Body Type"), QStringLiteral("Chassis No."), QStringLiteral("Front Tyre"),
         QStringLiteral("Rear Tyre"), QStringLiteral("Other Tyre"), QStringLiteral("Tandem Tyre"),
         QStringLiteral("Front Axle Wt"), QStringLiteral("Rear Axle Wt"), QStringLiteral("Other Axle Wt"),
         QStringLiteral("Tandem Axle Wt")});
    ui::fitWidthToItems(TrailerListView);
    // Given by hand because the list is not made by one of the makers above. The button before it
    // took 82 and the entry frame starts at 84, so 83 is free.
    ui::setTabIndex(TrailerListView, 83);
    t->addWidget(TrailerListView);
    FrameTrailer = new QFrame(f3);
    FrameTrailer->setObjectName(QStringLiteral("FrameOwner(16)"));
    Grid tr(FrameTrailer);
    g_tab = 84;
    cboTrlrBodyType = tr.add(
        listBox(FrameTrailer, QStringLiteral("cboTrlrBodyType"), QStringLiteral("Trailer Body Type;C;N")),
        QStringLiteral("Body Type:"));
    // The place in this table is the index in txtTrlr: 0 is the chassis number, 1 to 4 the tyres,
    // 5 to 8 the axle weights in the same axle order, 9 the unladen and 10 the laden weight. The
    // captions repeat between tyres and weights, so the tag texts spell out which one is meant.
    const struct
    {
        const char *label;
        const char *tag;
        int max;
    } trailer[] = {
        {"Chassis No:", "Trailer Chassis No;XC;N", 30},  {"Front:", "Trailer Front Axle Tyre;S;N", 15},
        {"Rear", "Trailer Rear Axle Tyre;S;N", 15},      {"Other:", "Trailer Other Axle Tyre;S;Y", 15},
        {"Tandem", "Trailer Tandem Axle Tyre;S;Y", 15},  {"Front:", "Trailer Front Axle Weight;N;N", 5},
        {"Rear", "Trailer Rear Axle Weight;N;N", 5},     {"Other:", "Trailer Other Axle Weight;N;Y", 5},
        {"Tandem", "Trailer Tandem Axle Weight;N;Y", 5}, {"Unladen Wt.", "Trailer Unladen Weight;N;N", 5},
        {"Laden Wt.", "Trailer Laden Weight;N;N", 5}};
    // The body type list already holds the first pair and position 84, so the chassis box stands
    // beside it and the boxes take 85 to 95. The two buttons follow with 96 and 97, still below
    // the 100 at which the verification starts.
    for (int i = 0; i < 11; ++i)
        txtTrlr.append(tr.add(textBox(FrameTrailer, QStringLiteral("txtTrlr(%1)").arg(i),
                                      QLatin1String(trailer[i].tag), trailer[i].max),
                              QLatin1String(trailer[i].label)));
    cmdUpdateTrlr = button(FrameTrailer, QStringLiteral("cmdUpdateTrlr"), QStringLiteral("&Update Trailer"));
    cmdCancelTrailer = button(FrameTrailer, QStringLiteral("cmdCancelTrailer"), QStringLiteral("Cancel"));
    tr.add(cmdUpdateTrlr, QString());
    tr.add(cmdCancelTrailer, QString());
    t->addWidget(FrameTrailer);
    // The frame for entering a trailer starts hidden, leaving only the add button and the list of
    // attached trailers on the tab.
    FrameTrailer->hide();

    // Verification.
    g_tab = 100;
    fmVerify = new QGroupBox(QStringLiteral("Verification"), this);
    fmVerify->setObjectName(QStringLiteral("fmVerify"));
    auto *v = new QHBoxLayout(fmVerify);
    // Both radio buttons have the same parent, which makes Qt treat them as one choice: checking
    // one clears the other. At first neither is checked, so no decision is preset.
    optVerified = new QRadioButton(QStringLiteral("Approved"), fmVerify);
    optVerified->setObjectName(QStringLiteral("optVerified"));
    optNotVerified = new QRadioButton(QStringLiteral("Not Approved"), fmVerify);
    optNotVerified->setObjectName(QStringLiteral("optNotVerified"));
    v->addWidget(optVerified);
    v->addWidget(optNotVerified);
    v->addWidget(new QLabel(QStringLiteral("Disapprove Reason:"), fmVerify));
    txtReason = memoBox(fmVerify, QStringLiteral("txtReason"), QStringLiteral("Disapprove Reason;S;N"));
    v->addWidget(txtReason);
    lblDisapprovedBy = new QLabel(fmVerify);
    lblDisapprovedBy->setObjectName(QStringLiteral("lblDisapprovedBy"));
    v->addWidget(lblDisapprovedBy);
    // The penalty answered for a late test is told beside the reason box,
    // never in it: it is no reason of the officer's.
    lblPenalty = new QLabel(fmVerify);
    lblPenalty->setObjectName(QStringLiteral("lblPenalty"));
    v->addWidget(lblPenalty);
    outer->addWidget(fmVerify);

    auto *buttons = new QHBoxLayout;
    cmdSave = button(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdExit = button(this, QStringLiteral("cmdExit"), QStringLiteral("E&xit"));
    // Leaving a box for Exit must not start that box's check, or a user with an invalid entry
    // could not get out of the screen.
    ui::setCausesValidation(cmdExit, false);
    setCancelButton(cmdExit);
    buttons->addStretch();
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdExit);
    outer->addLayout(buttons);

    // Handlers.
    setKeyFilter(txtColor, [](int &key) { Main::keyAlpha(key); });
    // The receipt, the number and the chassis name the vehicle tested: the
    // save acts only on the one the boxes name.
    m_receiptKeys = Main::addKeyBox(this, txtRcptNo, QStringLiteral("receipt"));
    m_vehicleKeys = Main::addVehicleKeys(this, txtRegNoPrefix, txtRegNo);
    m_chassisKeys = Main::addKeyBox(this, txtChasisNo, QStringLiteral("chassis"));
    setValidateHandler(txtChasisNo, keyLookUp(m_chassisKeys, [this] { return chassisValidate(); }));
    setValidateHandler(txtRcptNo, keyLookUp(m_receiptKeys, [this] { return receiptValidate(); }));
    // The look-up hangs on the sequence box, the second of the two, so it runs when the number is
    // complete and not after the series alone.
    setValidateHandler(txtRegNo, keyLookUp(m_vehicleKeys, [this] { return regNoValidate(); }));
    setKeyFilter(txtFitDate, [](int &key) { Main::keyDate(key); });
    setValidateHandler(txtFitDate, [this] { return fitDateValidate(); });
    setValidateHandler(txtFitnessTestDt, [this] { return testDateValidate(); });
    setValidateHandler(txtFitnessTestTime, [this] { return testTimeValidate(); });
    setValidateHandler(txtEngNo, [this] { return engineValidate(); });
    setValidateHandler(txtLadenWt, [this] { return ladenValidate(); });
    setValidateHandler(txtManufYr, [this] { return manufYearValidate(); });
    setValidateHandler(txtManuMonth, [this] { return manuMonthValidate(); });
    // In mode 2, non-transport, leaving the validity box leads straight to Save. The mode is read
    // when the focus is lost and not here, so the handler follows whatever the global holds at
    // that moment.
    setLostFocusHandler(txtFitnessValidUpto, [this] {
        if (gintFitnessMode == 2)
            cmdSave->setFocus();
    });
    for (QLineEdit *box : txtRetroDtl)
        setLostFocusHandler(box, [this] {
            if (gintFitnessMode == 2)
                cmdSave->setFocus();
        });
    // eventFilter is called only for controls it has been installed on. A new branch there for
    // another control also needs an install here.
    txtFitnessTestTime->installEventFilter(this);
    txtFrontAxleTyre->installEventFilter(this);
    for (QLineEdit *box : txtRetroDtl)
        box->installEventFilter(this);
    TrailerListView->installEventFilter(this);

    onClick(cmdChkAll, [this] { checkAll(true); });
    onClick(cmdUnchkAll, [this] { checkAll(false); });
    onClick(cmdAddNewTrlr, [this] { addNewTrailer(); });
    onClick(cmdUpdateTrlr, [this] { updateTrailer(); });
    onClick(cmdCancelTrailer, [this] { cancelTrailer(); });
    // The signal also carries the column, which the handler leaves out: a click anywhere in a row
    // opens that trailer.
    connect(TrailerListView, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *row) { editTrailer(row); });
    // A reason belongs to a refusal only. Approving closes the box but keeps any text already
    // typed in it, and choosing "Not Approved" opens it again with that text.
    onClick(optVerified, [this] { txtReason->setEnabled(false); });
    onClick(optNotVerified, [this] { txtReason->setEnabled(true); });
    onClick(cmdSave, [this] { saveClicked(); });
    // reject ends in done, so leaving by this button clears the fitness mode like any other way
    // out.
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the lists that do not depend on what the user chooses, reusing one recordset from query to
// query. The vehicle's own body type list is not among them. All lists are left without a choice,
// so a value that was never picked cannot pass for one that was.
void frmFitCommercial::fillLists()
{
    clsRegistration registration;
    db::Recordset rs;
    cboResult->addItem(QStringLiteral("PASS"));
    cboResult->addItem(QStringLiteral("FAIL"));
    // Qt selects the first item added to an empty list, which would leave every new inspection at
    // PASS before anyone has decided.
    cboResult->setCurrentIndex(-1);
    Main::fillVehClass(rs, cboVhClass, registration, QStringLiteral("ALL"));
    Main::fillFuel(rs, cboFuel, registration);
    Main::fillBodyType(rs, cboTrlrBodyType, registration, true, 0);
    Main::fillActiveOfficers(rs, cboOfficer, m_fitness);
    Main::fillVehNorms(rs, cboNorms, registration);
    // Only the last character of the code counts: codes ending in 3 or 4 go.
    for (int i = cboNorms->count() - 1; i >= 0; --i) {
        // The loop runs from the end because removing an item moves those behind it up by one;
        // going forward, the item after each removed one would be skipped. Only the final
        // character is compared, so texts ending in "4" and in "14" both go.
        const QString item = cboNorms->itemText(i);
        if (item.endsWith(QLatin1Char('3')) || item.endsWith(QLatin1Char('4')))
            cboNorms->removeItem(i);
    }
    // Filling a combo box may select its first item, so the choice is taken back for each list. At
    // this point the change handlers are not connected yet, and no handler answers the reset.
    for (QComboBox *list : {cboVhClass, cboFuel, cboTrlrBodyType, cboOfficer, cboNorms})
        list->setCurrentIndex(-1);
}

// Hides the tab and its frame together. Tabs and frames share one index, so a hidden tab keeps its
// number and the others do not move up.
void frmFitCommercial::showTab(int tab, bool shown)
{
    SSTab1->setTabVisible(tab, shown);
    // A hidden tab's fields are out of the form check, as the mode hides them.
    fmFit[tab]->setVisible(shown);
}

// Reads the tab's own flag, which is right even before the form is on the monitor; isVisible of
// the page would then be false for every tab.
bool frmFitCommercial::tabShown(int tab) const
{
    return SSTab1->isTabVisible(tab);
}

// Only the frame is disabled, not the tab: its fields can be read but not changed. showTab is the
// one that takes a tab away.
void frmFitCommercial::enableFrame(int tab, bool enabled)
{
    fmFit[tab]->setEnabled(enabled);
}

// Sets the built screen to what three globals ask for. gblnApprovalMode decides between deciding a
// case and entering one, gstrFitnessScreen picks the query strip and the title, and
// gintFitnessMode separates transport (1) from non-transport (2). The blocks run in that order and
// the later ones take away what the earlier ones allowed, so a step moved up could be undone by a
// step after it.
void frmFitCommercial::applyMode()
{
    const QDate today = Main::serverDate();
    txtFitDate->setText(rt::formatDate(today));
    // Offers a validity of 30 days with the first and the last day counted: a test on 1 June runs
    // to 30 June. Both dates come from the server's clock, so a wrong date on the workstation does
    // not matter.
    txtFitnessValidUpto->setText(rt::formatDate(today.addDays(29)));
    showTab(kAxle, false);
    // An officer who decides a case reads the inspection but cannot alter it: all four frames are
    // disabled, while the receipt, the registration number and the verification group, which lie
    // outside them, are shown and usable.
    if (gblnApprovalMode) {
        for (QWidget *frame : fmFit)
            frame->setEnabled(false);
        lblCaseRcptNo->show();
        lblCaseRegnNo->show();
        optVerified->show();
        optNotVerified->show();
        // The reason box is unlocked and can take the focus again, the reverse of what the entry
        // branch does, so the two branches must be changed together.
        ui::setLocked(txtReason, false);
        txtReason->setFocusPolicy(Qt::StrongFocus);
        fmVerify->show();
    } else {
        // Enables every frame first, the kit included, and only then hides and disables the kit
        // tab. The other way round the loop would open the kit again.
        for (QWidget *frame : fmFit)
            frame->setEnabled(true);
        showTab(kKit, false);
        enableFrame(kKit, false);
        optVerified->hide();
        optNotVerified->hide();
        txtReason->setFocusPolicy(Qt::NoFocus);
        ui::setLocked(txtReason, true);
        // When an inspection is being entered, the group appears only if it has a reason to show,
        // and then as locked text without the two choices. A reason made of blanks counts as none.
        fmVerify->setVisible(!txtReason->toPlainText().trimmed().isEmpty());
    }

    // Screen names are compared as whole texts. A name that matches none of those tested here gets
    // the registration number strip and keeps the title it already had.
    if (gstrFitnessScreen == QLatin1String("New Fitness")) {
        setWindowTitle(QStringLiteral("Fitness/Inspection of Vehicle"));
        FrameQuery0->show();
        lblLastFitness->show();
        txtLastFitness->show();
        // A registered vehicle's test is entered against its fitness fee
        // receipt; a new vehicle has none yet and starts at its chassis.
        if (gintFitnessMode == 1 && !gblnApprovalMode) {
            lblRcptNo->show();
            txtRcptNo->show();
            ui::setTag(txtRcptNo, ReceiptNumber::tag(QStringLiteral("Receipt No"), true));
        }
    } else {
        FrameQuery1->show();
        if (gstrFitnessScreen == QLatin1String("Fitness Backlog")) {
            setWindowTitle(QStringLiteral("Fitness/Inspection Backlog of Vehicle"));
        } else if (gstrFitnessScreen == QLatin1String("Fitness Screen")) {
            // A read-only view of a vehicle's inspection: only the number is typed.
            setWindowTitle(QStringLiteral("Screen Report of Fitness/Inspection of Vehicle"));
            cmdSave->hide();
            // Locks every control first and then opens the two parts of the registration number
            // again. In the opposite order the number would be locked as well and no vehicle could
            // be asked for.
            Main::lockControls(this, true);
            ui::setLocked(txtRegNoPrefix, false);
            ui::setLocked(txtRegNo, false);
        }
        lblLastFitness->hide();
        txtLastFitness->hide();
        // A child of a disabled frame stays disabled whatever its own setting, so in approval mode
        // this does not open the class list.
        cboVhClass->setEnabled(true);
    }
    SSTab1->setCurrentIndex(kVehicle);

    if (gintFitnessMode == 1) {
        // The suffix is added to the title chosen above, giving for example "Fitness/Inspection
        // Backlog of Vehicle - Transport". This must therefore come after the screen name has been
        // dealt with.
        setWindowTitle(windowTitle() + QStringLiteral(" - Transport"));
        // Only the box is hidden here, since its caption was tied to it in buildLayout.
        txtFitnessTestDt->hide();
    } else if (gintFitnessMode == 2) {
        setWindowTitle(windowTitle() + QStringLiteral(" - Non Transport"));
        // Non-transport vehicles are left with the vehicle tab here: the axle and trailer tabs go,
        // along with the overhangs and the test date and time.
        showTab(kAxle, false);
        showTab(kTrailer, false);
        for (QWidget *w :
             {static_cast<QWidget *>(txtFrontOHang), static_cast<QWidget *>(txtRearOHang),
              static_cast<QWidget *>(txtFitnessTestTime), static_cast<QWidget *>(txtFitnessTestDt)})
            w->hide();
        // These captions of the test time and the two overhangs do not follow their boxes and are
        // hidden by name. The test date's caption, "lblFit(3)", is missing from the list because
        // it does follow.
        for (const char *label : {"lblFit(4)", "lblFit(5)", "lblFit(6)"})
            findChild<QLabel *>(QLatin1String(label))->hide();
    }
}

// Every key press handed to the form goes through the shared key check, which receives the key by
// reference and can change it.
void frmFitCommercial::keyPress(int &keyAscii)
{
    Main::validateKey(keyAscii);
}

// Brings the matching tab forward when the focus reaches one of its controls, so moving on with
// the keyboard never leaves the user typing on a tab that is not in front. For the axles the first
// box is enough, as it is where Tab enters; for the kit each of the boxes is watched. The test
// time is the exception: there the focus fills in the server's time.
bool frmFitCommercial::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtFitnessTestTime) {
            // Only a blank box is filled, so returning to it does not replace a time already
            // entered.
            if (txtFitnessTestTime->text().trimmed().isEmpty())
                txtFitnessTestTime->setText(Main::getServerTime());
            // Selected once the box has taken the focus (a click would place the
            // caret first): what the inspector types replaces the time offered.
            QTimer::singleShot(0, txtFitnessTestTime, [this] { Main::selectAllText(txtFitnessTestTime); });
        } else if (watched == txtFrontAxleTyre)
            SSTab1->setCurrentIndex(kAxle);
        else if (watched == TrailerListView && tabShown(kTrailer))
            SSTab1->setCurrentIndex(kTrailer);
        else if (std::any_of(txtRetroDtl.cbegin(), txtRetroDtl.cend(),
                             [watched](const QLineEdit *box) { return box == watched; }))
            SSTab1->setCurrentIndex(kKit);
    }
    // The event is passed on in every case. Nothing is held back here, so the control still takes
    // the focus as usual.
    return ui::Form::eventFilter(watched, event);
}

// QDialog's accept and reject both end here, which makes this the one place to clear the mode on
// closing.
void frmFitCommercial::done(int result)
{
    // Every way out of the screen ends its fitness mode; the screen's own mode text stays.
    if (!m_unloaded) {
        // Marks the mode as given up, so that neither a second call nor the destructor clears it
        // again after another screen may have set it. This is done before the base class closes
        // the dialog, so whatever runs on its finished signal already finds the mode at 0.
        m_unloaded = true;
        gintFitnessMode = 0;
    }
    ui::Form::done(result);
}
