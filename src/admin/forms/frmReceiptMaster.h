#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/ShownValues.h"
#include "register/clsRegistration.h"
#include "users/clsCheckUser.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Receipt Master": issues numbered receipt books to the cashiers and keeps
// them afterwards (shortens, expires, restores or deletes a book).
class frmReceiptMaster : public ui::Form
{
    Q_OBJECT
public:
    explicit frmReceiptMaster(QWidget *parent = nullptr);

    QRadioButton *optRunning;
    QRadioButton *optExpire;
    QRadioButton *optAddNew;
    QGroupBox *fmView;
    QTreeWidget *lstBooks;
    QLabel *lblSelected;
    QLabel *lblNewEnd;
    QLineEdit *txtNewEnd;
    QGroupBox *fmNew;
    QLineEdit *txtBookNo;
    QLineEdit *txtStartNo;
    QLineEdit *txtCurrNo;
    QLineEdit *txtEndNo;
    QCheckBox *chkSame;
    QComboBox *cboCashier;
    QPushButton *cmdSave;
    QPushButton *cmdUpdate;
    QPushButton *cmdDel;
    QPushButton *cmdExit;

    // Lists the running books, or the used-up and expired ones.
    void fillBookList(bool blnExpired);
    // Set while the latest listing holds an open book of every cashier.
    bool allCashiersBook() const { return m_allCashiers; }

protected:
    void keyPress(int &keyAscii) override;

private:
    // A view chosen by its option: a new end typed for a book is lost with
    // the view only once the administrator agrees.
    void viewChosen(QRadioButton *option);
    void chooseView();
    void chooseAddNew();
    void rowClicked();
    bool startValidate();
    bool endValidate();
    bool newEndValidate();
    void saveClicked();
    void updateClicked();
    void deleteClicked();
    // After a maintenance call: the refusal shown, or the view read again.
    void afterChange(const QString &result);
    // The row the administrator chose, none before a row is clicked.
    const QTreeWidgetItem *chosenRow() const;
    // The chosen row's column, "" without a chosen row.
    QString selected(int column) const;
    // The stored id of the chosen book's holder (the list shows it visibly).
    QString selectedHolder() const;
    bool maySave() const;

    clsRegistration m_registration;
    clsCheckUser m_users;
    bool m_allCashiers = false;
    int m_serial = 1;
    // The view chosen, the book whose new end the box holds (its row's
    // columns; empty: none) and its name, and the new end put there.
    QAbstractButton *m_view = nullptr;
    QString m_shownBook;
    QString m_shownBookName;
    ui::ShownValues m_newEnd;
};
