/*
 * Compares two snapshots of the registration screen item by item, by position, and turns the
 * differences into one change text and a list of affected columns. Plain items are compared as
 * whole strings, while nested lists go through compareEntries, which both public comparisons share
 * so that text and columns agree on which entries changed. A nested list takes its kind from the
 * marker item before it, so the order of the snapshot matters. displayText only adds line breaks
 * to a finished change text.
 */
#include "regentry/forms/OwnDetChange.h"

namespace OwnDetChange {
namespace {

const QString kApostrophe = QStringLiteral("'");

// The label (with its colon) and the value up to its first apostrophe.
std::pair<QString, QString> pieces(const QString &item)
{
    // "C_City:'BENGALURU" gives "C_City:" and "BENGALURU". value() yields an empty string where a
    // piece is absent, so an item without an apostrophe has an empty value instead of an index out
    // of range.
    const QStringList parts = item.split(kApostrophe);
    return {parts.value(0), parts.value(1)};
}

// The openings a group can have; the first differing field of an entry picks one of them.
struct Headers
{
    const char *added;
    const char *deleted;
    const char *plain;
};

// Both lists are taken by value because the shorter one is padded here. Matching by position means
// that removing the first of two financiers A and B reads as A changed to B, followed by B
// deleted.
QString compareEntries(QList<QStringList> oldEntries, QList<QStringList> newEntries,
                       const QStringList &labels, const Headers &headers)
{
    // Entries are matched by position; the shorter list is lengthened with
    // empty entries.
    while (oldEntries.size() < newEntries.size())
        oldEntries.append(emptyEntry(labels));
    while (newEntries.size() < oldEntries.size())
        newEntries.append(emptyEntry(labels));
    QString result;
    for (qsizetype j = 0; j < oldEntries.size(); ++j) {
        const QStringList &oldEntry = oldEntries[j];
        const QStringList &newEntry = newEntries[j];
        QString group;
        for (qsizetype k = 0; k < oldEntry.size(); ++k) {
            const QString newField = newEntry.value(k);
            if (newField == oldEntry[k])
                continue;
            const auto [label, oldValue] = pieces(oldEntry[k]);
            const QString newValue = pieces(newField).second;
            // Only the first differing field sets the heading: if Type goes from empty to HP, the
            // group opens as added even when a later field had an old value.
            if (group.isEmpty()) {
                if (oldValue.isEmpty() && !newValue.isEmpty())
                    group = QLatin1String(headers.added);
                else if (newValue.isEmpty() && !oldValue.isEmpty())
                    group = QLatin1String(headers.deleted);
                else
                    group = QLatin1String(headers.plain);
            }
            group += QLatin1Char('{') + label + oldValue;
            // " to " stands only between two values, so an added field reads "{Type:HP}" and a
            // changed one "{Type:HP to HPA}".
            if (!oldValue.isEmpty() && !newValue.isEmpty())
                group += QStringLiteral(" to ");
            group += newValue + QLatin1Char('}');
        }
        if (!group.isEmpty())
            result += group + QLatin1Char(']');
    }
    return result;
}

} // namespace

const QStringList &hypothecationLabels()
{
    static const QStringList labels{QStringLiteral("Type:'"), QStringLiteral("Fin_Name:'"),
                                    QStringLiteral("Add:'"),  QStringLiteral("City:'"),
                                    QStringLiteral("Pin:'"),  QStringLiteral("Fr_Dt:'")};
    return labels;
}

const QStringList &trailerLabels()
{
    static const QStringList labels{
        QStringLiteral("UL_Wt:'"),     QStringLiteral("RLW:'"),       QStringLiteral("Bd_Type:'"),
        QStringLiteral("Chasi_No:'"),  QStringLiteral("F_Tyre:'"),    QStringLiteral("R_Tyre:'"),
        QStringLiteral("O_Tyre:'"),    QStringLiteral("T_Tyre:'"),    QStringLiteral("F_Axle_Wt:'"),
        QStringLiteral("R_Axle_Wt:'"), QStringLiteral("O_Axle_Wt:'"), QStringLiteral("T_Axle_Wt:'")};
    return labels;
}

// The labels serve as an empty entry as they are: each ends in the apostrophe that opens a value,
// so pieces() finds nothing after it.
QStringList emptyEntry(const QStringList &labels)
{
    return labels;
}

QString compareChange(const Snapshot &oldData, const Snapshot &newData)
{
    QString result;
    bool hypothecation = false;
    bool trailer = false;
    for (qsizetype i = 0; i < oldData.size(); ++i) {
        const Item &oldItem = oldData[i];
        // value() gives a default item when the new snapshot is shorter, so the old values then
        // read as changed to nothing.
        const Item newItem = newData.value(i);
        if (oldItem.nested) {
            if (hypothecation) {
                result += compareEntries(oldItem.entries, newItem.entries, hypothecationLabels(),
                                         {"[Hypth Added:", "[Hypth Deleted:", "[Hypth:"});
                // The marker is used up by its list, so the next nested list needs a marker of its
                // own.
                hypothecation = false;
            } else if (trailer) {
                result += compareEntries(oldItem.entries, newItem.entries, trailerLabels(),
                                         {"[Trlr Added:", "[Trlr Deleted:", "[Trlr:"});
                trailer = false;
            }
            continue;
        }
        if (oldItem.text == QLatin1String("Hypth:"))
            hypothecation = true;
        else if (oldItem.text == QLatin1String("Trlr:"))
            trailer = true;
        if (newItem.text != oldItem.text) {
            const auto [label, oldValue] = pieces(oldItem.text);
            // Unlike in a nested group, " to " is written even when one side is empty: a cleared
            // city reads "[C_City:BENGALURU to ]".
            result += QLatin1Char('[') + label + oldValue + QStringLiteral(" to ") +
                      pieces(newItem.text).second + QLatin1Char(']');
        }
    }
    return result;
}

QStringList changedColumns(const Snapshot &oldData, const Snapshot &newData)
{
    QStringList columns;
    // Several items may name the same column; it keeps the place of its first appearance.
    const auto add = [&columns](const QStringList &more) {
        for (const QString &column : more)
            if (!columns.contains(column))
                columns << column;
    };
    for (qsizetype i = 0; i < oldData.size(); ++i) {
        const Item &oldItem = oldData[i];
        const Item newItem = newData.value(i);
        if (!oldItem.nested) {
            if (newItem.text != oldItem.text)
                add(oldItem.columns);
            continue;
        }
        // A nested list is compared as the change text compares it: the
        // marker before it names its kind.
        const bool trailer = i > 0 && oldData[i - 1].text == QLatin1String("Trlr:");
        const QString group = trailer
                                  ? compareEntries(oldItem.entries, newItem.entries, trailerLabels(),
                                                   {"[Trlr Added:", "[Trlr Deleted:", "[Trlr:"})
                                  : compareEntries(oldItem.entries, newItem.entries, hypothecationLabels(),
                                                   {"[Hypth Added:", "[Hypth Deleted:", "[Hypth:"});
        if (!group.isEmpty())
            add(oldItem.columns);
    }
    return columns;
}

QString displayText(const QString &changeText)
{
    QString text = changeText + QStringLiteral("\r\n\r\n");
    text.replace(QStringLiteral("]["), QStringLiteral("]\r\n["));
    text.replace(QStringLiteral("}{"), QStringLiteral("}\r\n\t\t{"));
    return text;
}

} // namespace OwnDetChange
