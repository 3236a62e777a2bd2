// A list whose one column wraps: every other column shows each of its
// texts whole, and the list never scrolls across.
#include "platform/ui/ColumnFit.h"
#include "ScreenTest.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

TEST(ColumnsWrappingTest, EachColumnButTheWrappedOneShowsItsWidestTextsWhole)
{
    // Two amounts of one rounded width that the list lays out a pixel
    // apart (a rule and a total of the receipt status), in either order, on
    // rows of one line below a status long enough to wrap.
    const QString status = QStringLiteral("- Cancelled by OFFICER on 15-Jun-2024, Reason: ") +
                           QStringLiteral("WRONG VEHICLE ENTERED AT THE COUNTER ").repeated(4);
    const QList<QStringList> amountOrders = {{QStringLiteral("========"), QStringLiteral("Rs. 1100/-")},
                                             {QStringLiteral("Rs. 1100/-"), QStringLiteral("========")}};
    for (const QStringList &amounts : amountOrders) {
        SCOPED_TRACE(amounts.join(QLatin1String(", ")).toStdString());
        QTreeWidget list;
        list.setObjectName(QStringLiteral("lstStatusLines"));
        list.setHeaderLabels({QStringLiteral("Sl. No"), QStringLiteral("FEES"), QStringLiteral("STATUS")});
        list.setRootIsDecorated(false);
        list.resize(420, 240);
        new QTreeWidgetItem(&list, {QStringLiteral("1."), QStringLiteral("1100"), status});
        for (const QString &amount : amounts)
            new QTreeWidgetItem(&list, {QString(), amount, QString()});
        list.show();
        ui::fitColumnsWrapping(&list, 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            for (int column = 0; column < list.columnCount(); ++column)
                EXPECT_TRUE(showsWhole(&list, list.model()->index(row, column)))
                    << "row " << row << " column " << column << ": "
                    << list.topLevelItem(row)->text(column).toStdString();
        EXPECT_EQ(list.horizontalScrollBar()->maximum(), 0);
    }
}
