#pragma once

#include "ScreenTest.h"
#include "common/forms/FieldChecks.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// A screen for the checks: controls are added by name with their rule, and
// every key passes the tag check, as on the system's data-entry screens.
class CheckedForm : public ui::Form
{
public:
    CheckedForm() { new QVBoxLayout(this); }

    template <typename T = QLineEdit>
    T *add(const char *name, const QString &tag = {}, QWidget *parent = nullptr)
    {
        auto *control = new T(parent ? parent : this);
        control->setObjectName(QLatin1String(name));
        if (!tag.isEmpty())
            ui::setTag(control, tag);
        if (!parent)
            layout()->addWidget(control);
        return control;
    }

    // Shows the screen and makes it the active window.
    void open() { (void)showActive(this); }

protected:
    void keyPress(int &keyAscii) override { Main::validateKey(keyAscii); }
};
