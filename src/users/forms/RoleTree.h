#pragma once

#include <QHash>
#include <QList>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// A tree of the user-administration screen: nodes with unique string keys,
// a text and a picture index, whose children are shown sorted by text while
// the tree keeps the order in which its nodes were inserted (the order the
// permission text is read in).
class RoleTree
{
public:
    // The key of every tree's root.
    static inline const QString kRootKey = QStringLiteral("Roles");

    explicit RoleTree(QTreeWidget *widget);

    QTreeWidget *widget() const { return m_widget; }

    // Removes every node and adds the root (key "Roles", picture 8).
    void reset(const QString &rootText);
    QTreeWidgetItem *root() const { return m_nodes.value(0); }

    // Adds a child of the node keyed parentKey, unless a node keyed key exists
    // already (exact comparison): the new node, or nullptr when nothing was added.
    QTreeWidgetItem *insert(const QString &parentKey, const QString &key, const QString &text, int image);

    // Removes a node with everything below it (the root: everything).
    void remove(QTreeWidgetItem *node);

    bool contains(const QString &key) const { return m_byKey.contains(key); }
    QTreeWidgetItem *node(const QString &key) const { return m_byKey.value(key); }
    // Every node in insertion order, the root first.
    const QList<QTreeWidgetItem *> &nodes() const { return m_nodes; }

    static QString key(const QTreeWidgetItem *node);
    static int image(const QTreeWidgetItem *node);
    static QString parentKey(const QTreeWidgetItem *node);
    // True when node lies below ancestor (not when it is the ancestor).
    static bool isBelow(const QTreeWidgetItem *node, const QTreeWidgetItem *ancestor);

private:
    QTreeWidget *m_widget;
    QHash<QString, QTreeWidgetItem *> m_byKey;
    QList<QTreeWidgetItem *> m_nodes;
};
