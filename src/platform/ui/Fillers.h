#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

class QLineEdit;

namespace ui {

// What a screen puts into its boxes by itself: a filler such as "NA" for the
// father's name of an owner who is no person, the purpose chosen as the
// reason, an address copied by a "same address" tick. What the screen put
// there it takes away again; what the user typed stays.
class Fillers
{
public:
    // Puts the screen's text into the box. What the box held before is kept
    // to be given back (what it held before the screen's first text, while
    // the box still shows the screen's last one).
    void put(QLineEdit *box, const QString &text);
    // The same, the box taken as holding `held` before (a value a load put
    // there with the state that implies it).
    void put(QLineEdit *box, const QString &text, const QString &held);
    // The screen's text goes: a box that still shows it holds again what it
    // held before (as typed, when the user had typed it); a box the user
    // typed into since keeps what he typed.
    void takeBack(QLineEdit *box);
    // A box that stands for a list's choice ("OTHERS" opening it for a text
    // typed): the choice goes in as the screen's text, and a text a load put
    // there counts as none typed.
    void putChoice(QLineEdit *box, const QString &choice);
    // The list on its entry for a text typed: the box shows again what was
    // typed for it before, and one that opens on a text it did not get from
    // the user opens empty; a box already open keeps its text.
    void openForTyping(QLineEdit *box, bool opening);
    // Whether the box shows what the screen put there.
    bool holds(const QLineEdit *box) const;
    // Forgets every text put (the screen was cleared).
    void forget();

private:
    struct Put
    {
        QPointer<QLineEdit> box;
        QString text;
        QString before;
        bool typed = false; // the text before was the user's
    };
    void put(QLineEdit *box, const QString &text, const QString &held, bool typed);
    QHash<const QLineEdit *, Put> m_put;
};

} // namespace ui
