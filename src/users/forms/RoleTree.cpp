/*
 * Keeps a tree widget in step with two indexes of its nodes: a hash that finds a node by key and a
 * list that remembers insertion order. Each node carries its key and picture number as item data,
 * which the static helpers read back. reset() must come before the first insert(), since a node is
 * added only below a parent already in the hash.
 */
#include "users/forms/RoleTree.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kRootImage = 8;

// The pictures of the nodes: 1 to 6 the roles, 7 custom, 8 a group of users, 9 a user.
QIcon pictureOf(int image)
{
    QStyle *style = QApplication::style();
    switch (image) {
    case kRootImage:
        return style->standardIcon(QStyle::SP_DirHomeIcon);
    case 2:
        return style->standardIcon(QStyle::SP_DirIcon);
    // The remaining numbers share one icon, so 1 and 9 look alike; image() still tells them apart.
    default:
        return style->standardIcon(QStyle::SP_FileIcon);
    }
}

QTreeWidgetItem *newNode(const QString &key, const QString &text, int image)
{
    auto *node = new QTreeWidgetItem(QStringList{text});
    node->setData(0, kKeyRole, key);
    node->setData(0, kImageRole, image);
    node->setIcon(0, pictureOf(image));
    return node;
}

} // namespace

RoleTree::RoleTree(QTreeWidget *widget) : m_widget(widget)
{
    m_widget->setHeaderHidden(true);
    m_widget->setColumnCount(1);
    // Children are shown in the order of their texts, whatever the order of insertion.
    m_widget->setSortingEnabled(true);
    m_widget->sortByColumn(0, Qt::AscendingOrder);
    // Leaves the double click free for the screen, which uses it to grant and revoke.
    m_widget->setExpandsOnDoubleClick(false);
}

void RoleTree::reset(const QString &rootText)
{
    // clear() deletes the items, so both indexes must be emptied with it or they would hold
    // dangling pointers.
    m_widget->clear();
    m_byKey.clear();
    m_nodes.clear();
    QTreeWidgetItem *rootNode = newNode(kRootKey, rootText, kRootImage);
    m_widget->addTopLevelItem(rootNode);
    m_byKey.insert(kRootKey, rootNode);
    m_nodes.append(rootNode);
}

QTreeWidgetItem *RoleTree::insert(const QString &parentKey, const QString &key, const QString &text,
                                  int image)
{
    if (m_byKey.contains(key))
        return nullptr;
    QTreeWidgetItem *parent = m_byKey.value(parentKey);
    if (!parent)
        return nullptr;
    QTreeWidgetItem *created = newNode(key, text, image);
    parent->addChild(created);
    m_byKey.insert(key, created);
    m_nodes.append(created);
    return created;
}

void RoleTree::remove(QTreeWidgetItem *node)
{
    if (!node)
        return;
    // Must run before the delete: isBelow and key still read the items, and deleting a node
    // deletes its children too.
    m_nodes.removeIf([&](QTreeWidgetItem *item) {
        if (item != node && !isBelow(item, node))
            return false;
        m_byKey.remove(key(item));
        return true;
    });
    delete node;
}

QString RoleTree::key(const QTreeWidgetItem *node)
{
    return node ? node->data(0, kKeyRole).toString() : QString();
}

int RoleTree::image(const QTreeWidgetItem *node)
{
    return node ? node->data(0, kImageRole).toInt() : 0;
}

QString RoleTree::parentKey(const QTreeWidgetItem *node)
{
    // The root has no parent, so its answer is an empty string.
    return node ? key(node->parent()) : QString();
}

bool RoleTree::isBelow(const QTreeWidgetItem *node, const QTreeWidgetItem *ancestor)
{
    for (const QTreeWidgetItem *up = node ? node->parent() : nullptr; up; up = up->parent()) {
        if (up == ancestor)
            return true;
    }
    return false;
}
