/*
 * Builds named Qt controls for forms, each a child of the widget passed in, so that Qt deletes it
 * with its parent. Frames get a form layout, and the row helpers depend on finding one there.
 */
#include "postreg/forms/PostregControls.h"

#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace PostregControls {

QLineEdit *textBox(QWidget *parent, const char *name, int maxLength, const QString &tag)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    // With 0 the box keeps QLineEdit's own limit.
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    if (!tag.isEmpty())
        ui::setTag(box, tag);
    return box;
}

QPlainTextEdit *textArea(QWidget *parent, const char *name, int maxLength, const QString &tag)
{
    auto *area = new QPlainTextEdit(parent);
    area->setObjectName(QLatin1String(name));
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of being typed into the text.
    area->setTabChangesFocus(true);
    area->setMaximumHeight(60);
    if (!tag.isEmpty())
        ui::setTag(area, tag);
    // The screen holds what is typed, pasted or dropped to the length.
    ui::setMaxLength(area, maxLength);
    return area;
}

QComboBox *listBox(QWidget *parent, const char *name, const QString &tag)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    if (!tag.isEmpty())
        ui::setTag(list, tag);
    return list;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *push = new QPushButton(caption, parent);
    push->setObjectName(QLatin1String(name));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then press
    // one.
    push->setAutoDefault(false);
    return push;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption)
{
    auto *box = new QGroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    // A layout made with the box as its parent installs itself there.
    new QFormLayout(box);
    return box;
}

QFormLayout *rowsOf(QGroupBox *frame)
{
    // The cast is unchecked: the box must carry a QFormLayout, as those made by frame() do.
    return static_cast<QFormLayout *>(frame->layout());
}

QLabel *addRow(QGroupBox *frame, const QString &label, QWidget *field, const char *labelName)
{
    auto *caption = new QLabel(label, frame);
    if (labelName)
        caption->setObjectName(QLatin1String(labelName));
    rowsOf(frame)->addRow(caption, field);
    return caption;
}

} // namespace PostregControls
