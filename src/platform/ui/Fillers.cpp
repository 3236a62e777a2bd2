#include "platform/ui/Fillers.h"

#include <QLineEdit>

namespace ui {

void Fillers::put(QLineEdit *box, const QString &text)
{
    if (holds(box)) {
        const Put earlier = m_put.value(box);
        put(box, text, earlier.before, earlier.typed);
    } else {
        put(box, text, box->text(), box->isModified());
    }
}

void Fillers::put(QLineEdit *box, const QString &text, const QString &held)
{
    put(box, text, held, false);
}

void Fillers::put(QLineEdit *box, const QString &text, const QString &held, bool typed)
{
    box->setText(text);
    m_put.insert(box, Put{box, text, held, typed});
}

void Fillers::takeBack(QLineEdit *box)
{
    if (holds(box)) {
        const Put earlier = m_put.value(box);
        box->setText(earlier.before);
        // What the user had typed is his again: a later filler keeps it too.
        box->setModified(earlier.typed);
    }
    m_put.remove(box);
}

void Fillers::putChoice(QLineEdit *box, const QString &choice)
{
    if (holds(box) || box->isModified())
        put(box, choice);
    else
        put(box, choice, QString());
}

void Fillers::openForTyping(QLineEdit *box, bool opening)
{
    if (holds(box))
        takeBack(box);
    else if (opening && !box->isModified())
        box->clear();
}

bool Fillers::holds(const QLineEdit *box) const
{
    const auto found = m_put.constFind(box);
    // A text the user typed (or undid) there marks the box as edited, even
    // when it reads like the screen's.
    return found != m_put.constEnd() && found->box == box && !box->isModified() && box->text() == found->text;
}

void Fillers::forget()
{
    m_put.clear();
}

} // namespace ui
