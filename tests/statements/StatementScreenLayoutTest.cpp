// The statement as the cashier sees and keeps it: below the main window's
// menus, every column of its list in sight, its class column wide enough for
// a class's name, and its files named by the day and the cashier.
#include "ScreenTest.h"
#include "StatementFixture.h"
#include "common/forms/MenuState.h"
#include "statements/forms/frmPrintAccStmt.h"

#include "printing/Printouts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

namespace {

using StatementScreenTest = StatementTest;

TEST_F(StatementScreenTest, OpensBelowTheMenusWithEveryColumnInSight)
{
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&Application"));
    main.setGeometry(200, 60, 795, 572);
    main.show();
    // The window is a local of this test, so its registration is taken back by clear() at the end,
    // before the window is destroyed.
    MenuState::setMainWindow(&main);
    // A name of 40 characters gives the list long contents, so the columns are measured under
    // pressure and not with short sample names.
    exec("UPDATE OWNER SET O_NAME = 'VENKATARAMANA SUBRAMANYA ENTERPRISES PVT' WHERE REGN_NO = 'KA01A1'");
    {
        frmPrintAccStmt screen(&main, false);
        ASSERT_TRUE(showActive(&screen));
        // Both sides are compared in global coordinates: the bar's lower edge is mapped from the
        // bar, and the frame of a top-level window is already given on the desktop.
        const int menuBottom = main.menuBar()->mapToGlobal(QPoint(0, main.menuBar()->height())).y();
        EXPECT_GE(screen.frameGeometry().top(), menuBottom);
        EXPECT_EQ(partsOffTheMonitor(&screen), QStringList());

        screen.chkAcStmt->setChecked(true);
        screen.chkTotAcStmt->setChecked(false);
        screen.cmdPrint->click(); // the counter is still open: listed, not printed
        ASSERT_GT(screen.ListViewAC_Stmt->topLevelItemCount(), 0);
        QTreeWidget *list = screen.ListViewAC_Stmt;
        // Pending layout and resize events are delivered first, so that the sections measured
        // below have their final widths.
        QCoreApplication::processEvents();
        const int last = list->columnCount() - 1;
        EXPECT_EQ(list->headerItem()->text(last), "Fine/Penalty");
        EXPECT_LE(list->header()->sectionPosition(last) + list->header()->sectionSize(last),
                  list->viewport()->width())
            << "Fine/Penalty lies past the right edge";
        // Lying inside the viewport is not enough, as a column squeezed to a few pixels would also
        // do so; it must be at least as wide as its own heading.
        EXPECT_GE(list->header()->sectionSize(last),
                  list->header()->fontMetrics().horizontalAdvance("Fine/Penalty"));
    }
    MenuState::clear();
}

TEST_F(StatementScreenTest, AStatementIsSavedUnderItsDayAndCashier)
{
    // With the cashier's counter marked closed the statement is printed, which the file name
    // checks need.
    exec("UPDATE USERS SET CLOSE_CASH = 'Y' WHERE USER_ID = 'CASHIER'");
    frmPrintAccStmt screen(nullptr, false);
    screen.chkAcStmt->setChecked(true);
    screen.chkTotAcStmt->setChecked(false);
    screen.cmdPrint->click();
    ASSERT_EQ(capture->jobs().size(), 1) << messages.texts().join('|').toStdString();
    EXPECT_EQ(QFileInfo(capture->jobs().constLast().pdfPath).fileName(),
              "Daily Account Statement 15-Jun-2024 CASHIER.pdf");

    // An earlier first day turns the one-day statement into a report over a range, and the file
    // name then carries both days.
    screen.txtFromDate->setText("14-Jun-2024");
    screen.cmdPrint->click();
    // The capture keeps the earlier job, so the second print makes two and the last one is the
    // range.
    ASSERT_EQ(capture->jobs().size(), 2) << messages.texts().join('|').toStdString();
    EXPECT_EQ(QFileInfo(capture->jobs().constLast().pdfPath).fileName(),
              "Daily cash report 14-Jun-2024 to 15-Jun-2024 CASHIER.pdf");
}

TEST_F(StatementScreenTest, TheClassColumnHoldsAClassName)
{
    const report::Report daily = Print::loadLayout(QStringLiteral("rptDayAccStmt"));
    for (const report::Section &section : daily.layout().sections)
        for (const report::Control &control : section.controls)
            if (control.name == QLatin1String("txt_vhclass")) {
                // The printout draws a point as 20 pixels: a pixel is a twip.
                QFont font;
                font.setFamilies(control.font.families);
                // At 20 pixels to the point an 8 point font is set at 160 pixels, so the measured
                // width is in the same twips as the control's width.
                font.setPixelSize(int(control.font.pointSize * 20));
                font.setBold(control.font.bold);
                // Without kerning the width is the plain sum of the letters' advances, and no pair
                // of letters draws closer together.
                font.setKerning(false);
                const int width = QFontMetrics(font).horizontalAdvance("GOODS CARRIER (LIGHT)");
                EXPECT_GE(control.width, width) << "the class column clips a class's name";
                EXPECT_TRUE(control.canGrow) << "a longer name takes a second line";
            }
}

} // namespace
