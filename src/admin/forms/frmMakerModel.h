#pragma once

#include "admin/clsMaster.h"
#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"

#include <QHash>

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Maker - Model Master": adds a maker, adds a model of a maker, or changes the
// technical data of a model. Nothing is deleted and no name changes here.
class frmMakerModel : public ui::Form
{
    Q_OBJECT
public:
    explicit frmMakerModel(QWidget *parent = nullptr);

    QRadioButton *optNewMaker;
    QRadioButton *optNew;
    QRadioButton *optModify;
    QLabel *lblNewMaker;
    QLineEdit *txtNewMaker;
    QGroupBox *fmExists;
    QComboBox *cboMaker;
    QLabel *lblMod;
    QComboBox *cboModels;
    QLineEdit *txtModel;
    QGroupBox *fmDtls;
    QComboBox *cboBodyType;
    QLineEdit *txtSaleAmt;
    QLineEdit *txtSeatCap;
    QLineEdit *txtStandCap;
    QLineEdit *txtUnladenWt;
    QLineEdit *txtLadenWt;
    QLineEdit *txtHorsePower;
    QLineEdit *txtNoCyl;
    QLineEdit *txtCubicCap;
    QLineEdit *txtWheelbase;
    QLineEdit *txtHeight;
    QLineEdit *txtLength;
    QComboBox *cboFuel;
    QLineEdit *txtWidth;
    QLineEdit *txtFloorArea;
    QLineEdit *txtFrontAxleTyre;
    QLineEdit *txtRearAxleTyre;
    QLineEdit *txtOtherAxleTyre;
    QLineEdit *txtTandemAxleTyre;
    QLineEdit *txtFrontWt;
    QLineEdit *txtRearWt;
    QLineEdit *txtOtherWt;
    QLineEdit *txtTandemWt;
    QPushButton *cmdAdd;
    QPushButton *cmdExit;

protected:
    void keyPress(int &keyAscii) override;

private:
    enum class Mode { None, NewMaker, NewModel, Modify };
    // The user chose a mode: the two modes of a model share the details, so
    // what was typed there for the one goes with the other only once the
    // user agrees (No keeps it, and the mode it was typed in).
    void modeClicked(QAbstractButton *option, Mode mode);
    void chooseMode(Mode mode);
    // The details emptied as the screen opens them, no model chosen.
    void emptyDetails();
    // Whether every value the save requires of the mode is given; otherwise
    // says which are missing, by name, and gives the first the focus.
    bool requiredValuesGiven();
    // What the details were typed for: "the new model PULSAR 220".
    QString detailsName() const;
    bool makerValidate();
    bool newMakerValidate();
    bool modelValidate();
    bool modelsValidate();
    void addClicked();
    int makerCode() const;
    int fuelCode() const;
    QString bodyType() const;
    // The values the modify compares, one text per field in the snapshot's
    // order: joined, "12" + "3" and "1" + "23" would read alike.
    QStringList snapshotValues() const;
    // True when no field differs from the loaded model's (letter case aside).
    bool sameAsLoaded() const;
    // The text boxes of the technical data, in the screen's order.
    QList<QLineEdit *> detailBoxes() const;
    // The maker, the fuel and the values stored as numbers are there and
    // readable; otherwise says which is not and answers false.
    bool modelValuesReadable();
    // The makers listed afresh, a maker just added among them.
    void refreshMakers();
    // Esc on typed values: true when the administrator agrees to lose them.
    bool mayCloseOnEscape();
    ModelValues currentValues() const;

    clsMaster m_master;
    Mode m_mode = Mode::None;
    QAbstractButton *m_modeShown = nullptr; // the option of the mode shown
    Mode m_detailsOf = Mode::None;          // the mode of a model the details belong to
    ui::ShownValues m_details;              // the details as code last filled them
    QStringList m_snapshot;
    int m_makerKeys = -1;                            // the maker the lists name
    int m_modelKeys = -1;                            // the model of that maker they name
    QString m_typedAtRest;                           // the screen's values when nothing has been typed
    QHash<const QLineEdit *, QString> m_openingText; // each detail box's text when the screen opens
};
