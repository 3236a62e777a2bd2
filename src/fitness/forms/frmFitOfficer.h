#pragma once

#include "fitness/FitOfficers.h"

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Manage Fitness Officer": the office's fitness officers edited as a list in
// memory; Save stores what the list and the boxes changed of the officers
// read (FitOfficers::save).
class frmFitOfficer : public ui::Form
{
    Q_OBJECT
public:
    explicit frmFitOfficer(QWidget *parent = nullptr);

    QLabel *lblCode;
    QLineEdit *txtCode;
    QLabel *lblOfficer;
    QLineEdit *txtOfficer;
    QTreeWidget *lstFitOfficer;
    QPushButton *cmdAddUpdate;
    QPushButton *cmdActDeact;
    QPushButton *cmdSave;
    QPushButton *cmdExit;

private:
    void fillList();
    void addItem(const QString &code, const QString &name, const QString &active);
    void itemClicked(QTreeWidgetItem *item);
    void addUpdateClicked();
    // Whether Add or Update may take the officer the boxes show; false (told
    // why, the focus on the box) when it refuses him. Changes nothing.
    bool typedOfficerTaken();
    // Takes the officer the boxes show into the list as Add or Update does.
    void takeTypedOfficer();
    // Whether the boxes show an officer to take: one clicked for an update,
    // or a code or name typed for a new one.
    bool officerTyped() const;
    // The officers the list holds, with the officer the boxes show taken
    // as Add or Update would take him when `withTyped`.
    QList<FitOfficers::Officer> listedOfficers(bool withTyped) const;
    void actDeactClicked();
    void saveClicked();
    void backToAdd();
    bool codeExists(qint64 code) const;
    // The list's item of the officer `code` (nullptr: none).
    QTreeWidgetItem *itemOf(const QString &code) const;
    // Asked before Esc closes the screen: what the list or the boxes hold
    // that is not saved is lost only once the user agrees.
    bool mayCloseOnEscape();

    int m_nextNumber = 1;
    // The code of the officer the boxes show for an update (empty: a new one).
    QString m_shownOfficer;
    // The officers as the list was read: a save writes only what differs.
    QList<FitOfficers::Officer> m_read;
};
