#pragma once

#include "TestDatabase.h"

#include <QString>

#include <functional>
#include <ostream>
#include <vector>

// Tables of bad inputs run over every writer that takes the input: a writer
// joins a table by one line, a call that puts the table's value where the
// writer takes that input. Each bad value is refused by name with every
// table of the office unchanged; the writer's good value then saves, so the
// refusal is the input's and nothing else's.
namespace writerinputs {

struct Writer
{
    const char *name;
    std::function<QString(const QString &value)> write;
    QString good;              // the value the writer saves with
    QString saved = "success"; // the start of its answer when it saves
};

struct BadValue
{
    QString value;
    QString named; // what the refusal names
};

inline void expectRefusedUnchanged(const char *writer, const QString &value,
                                   const std::function<QString(const QString &)> &write, const QString &named)
{
    const QString before = TestDatabase::everyRow();
    const QString answer = write(value);
    EXPECT_TRUE(answer.contains(named))
        << writer << " given \"" << value.left(40).toStdString() << "\": " << answer.toStdString();
    EXPECT_TRUE(TestDatabase::everyRow() == before)
        << writer << " given \"" << value.left(40).toStdString() << "\" changed the office";
}

// Every writer refuses every bad value, then saves with its good one.
inline void expectEachRefusesEachBadValue(const std::vector<Writer> &writers,
                                          const std::vector<BadValue> &bad)
{
    for (const Writer &w : writers) {
        for (const BadValue &b : bad)
            expectRefusedUnchanged(w.name, b.value, w.write, b.named);
        const QString answer = w.write(w.good);
        EXPECT_TRUE(answer.startsWith(w.saved))
            << w.name << " given its good value: " << answer.toStdString();
    }
}

// A free text one character longer than its column is refused, naming the
// column's width; as long as the column, it is saved.
struct TextWriter
{
    const char *name;
    std::function<QString(const QString &text)> write;
    int width;
    QString saved = "success";
};

inline void expectEachRefusesTextsBeyondTheirColumn(const std::vector<TextWriter> &writers)
{
    for (const TextWriter &w : writers) {
        expectRefusedUnchanged(w.name, QString(w.width + 1, QLatin1Char('W')), w.write,
                               QStringLiteral("more than the %1 its column holds").arg(w.width));
        const QString answer = w.write(QString(w.width, QLatin1Char('W')));
        EXPECT_TRUE(answer.startsWith(w.saved))
            << w.name << " given a text of its width: " << answer.toStdString();
    }
}

// ---- Grants ----------------------------------------------------------------
// Permission texts ("item&purposes#item") that grant, beside a held item, one
// the office's menu master does not hold: an item the office removed from
// it, one it never held, and a held one in another spelling. Each refusal
// names the item as given.
inline std::vector<BadValue> grantsOutsideTheMenuMaster(const QString &heldItem, const QString &removedItem)
{
    return {{heldItem + QStringLiteral("#") + removedItem, QLatin1Char('"') + removedItem + QLatin1Char('"')},
            {heldItem + QStringLiteral("#mnuGone&29"), QStringLiteral("\"mnuGone\"")},
            {heldItem + QStringLiteral("#") + heldItem.toLower(),
             QLatin1Char('"') + heldItem.toLower() + QLatin1Char('"')},
            {heldItem + QStringLiteral(" "), QLatin1Char('"') + heldItem + QStringLiteral(" \"")}};
}

} // namespace writerinputs
