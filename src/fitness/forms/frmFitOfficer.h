#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Manage Fitness Officer": the office's fitness officers edited as a list in
// memory; Save replaces the whole FIT_OFFICER table with the list.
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
    // Takes the officer the boxes show into the list as Add or Update does;
    // false (told why, the focus on the box) when Add refuses him.
    bool takeTypedOfficer();
    // Whether the boxes show an officer to take: one clicked for an update,
    // or a code or name typed for a new one.
    bool officerTyped() const;
    void actDeactClicked();
    void saveClicked();
    void backToAdd();
    bool codeExists(const QString &code) const;

    int m_nextNumber = 1;
    // The code of the officer the boxes show for an update (empty: a new one).
    QString m_shownOfficer;
};
