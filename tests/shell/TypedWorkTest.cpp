// What the user types is kept or refused aloud, through the screens of the
// demo office: the money boxes of the fee and the tax counters take whole
// rupees and say so, "Change Registration Data" keeps typed edits while the
// number box is passed and lets itself be left after a save, and Esc asks
// before a typed entry is thrown away.
#include "../demo/DemoRoad.h"

#include "fees/forms/frmFee1.h"
#include "fees/forms/frmFee2.h"
#include "regentry/forms/frmOwnDet.h"
#include "roadtax/forms/frmRoadTax.h"

#include <QClipboard>

#include <functional>

namespace {

class TypedWorkTest : public DemoRoad
{
protected:
    // The money boxes' look-ups: a registered taxi at the fee counter, a
    // new car by its inspection, a goods carrier's balance at the tax counter.
    static void registeredTaxi(QWidget *screen)
    {
        type(screen, "txtVehNo", "KA01MC");
        type(screen, "txtVehNONum", "2101");
        auto *fee = qobject_cast<frmFee2 *>(screen);
        ASSERT_NE(fee, nullptr);
        ASSERT_TRUE(pick(fee->cboFee1[0], QStringLiteral("FITNESS FEE ")));
    }
    static void newCar(QWidget *screen)
    {
        type(screen, "txtChasisNo", "MA3DEMO4101");
        type(screen, "txtOName", "KAVYA MURTHY");
    }
    static void goodsCarrier(QWidget *screen)
    {
        auto *tax = qobject_cast<frmRoadTax *>(screen);
        ASSERT_NE(tax, nullptr);
        ASSERT_TRUE(pick(tax->cboMainLabel, QStringLiteral("Registration No")));
        type(screen, "txtRegNoPrefix", "KA01TX");
        type(screen, "txtRegNo", "2003");
        ASSERT_TRUE(pick(tax->CboDraftCash, QStringLiteral("D: Payment by Draft")));
    }
    // Pastes text into a box by the paste key, its text selected first.
    static void paste(QLineEdit *box, const QString &text)
    {
        QApplication::clipboard()->setText(text);
        box->setFocus();
        box->selectAll();
        QTest::keySequence(box, QKeySequence::Paste);
        QApplication::processEvents();
    }
};

// The money boxes of the fee and tax counters, in whole rupees: "1850.50"
// typed or pasted, and a paste longer than the box, are told and leave the
// amount as it stood; the figures that follow it count 1850.
TEST_F(TypedWorkTest, TheCountersMoneyBoxesRefuseWhatTheyCannotHoldAloud)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    struct MoneyBox
    {
        const char *what;
        const char *menuItem;
        const char *screen;
        std::function<void(QWidget *)> reach;
        std::function<QLineEdit *(QWidget *)> box;
        const char *caption;
        // The figure the amount makes once the box is left.
        std::function<qint64(QWidget *)> figure;
    };
    const auto value = [](const QLineEdit *box) { return box->text().toLongLong(); };
    const MoneyBox boxes[]{
        {"a fine at Fee - Registered Vehicles", "mnuFee2", "frmFee2", registeredTaxi,
         [](QWidget *s) { return qobject_cast<frmFee2 *>(s)->txtFine1[0]; }, "1st Fine Amount",
         [&](QWidget *s) {
             auto *fee = qobject_cast<frmFee2 *>(s);
             return value(fee->txtTot1[0]) - value(fee->txtFeeAmt1[0]);
         }},
        {"a draft at Fee - Registered Vehicles", "mnuFee2", "frmFee2",
         [](QWidget *s) {
             registeredTaxi(s);
             ASSERT_TRUE(pick(qobject_cast<frmFee2 *>(s)->cboPaymentMode, QStringLiteral("D")));
         },
         [](QWidget *s) { return qobject_cast<frmFee2 *>(s)->txtDraftAmt; }, "Draft Amount",
         [&](QWidget *s) { return value(qobject_cast<frmFee2 *>(s)->txtDraftAmt); }},
        {"a fine at Fee - New Vehicle", "mnuNewReg", "frmFee1", newCar,
         [](QWidget *s) { return qobject_cast<frmFee1 *>(s)->txtFine1[0]; }, "Fine Amount",
         [&](QWidget *s) {
             auto *fee = qobject_cast<frmFee1 *>(s);
             return value(fee->txtTot1[0]) - value(fee->txtFeeAmt1[0]);
         }},
        {"a draft at the road tax counter", "mnuTaxCalc", "frmRoadTax", goodsCarrier,
         [](QWidget *s) { return qobject_cast<frmRoadTax *>(s)->txtDraftAmt[0]; }, "Instrument Amount",
         [&](QWidget *s) { return value(qobject_cast<frmRoadTax *>(s)->txtTotalDraftAmt); }},
    };
    for (const MoneyBox &c : boxes) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(
            choose(QLatin1String(c.menuItem),
                   [&](QWidget *screen) {
                       c.reach(screen);
                       if (HasFatalFailure())
                           return;
                       QLineEdit *box = c.box(screen);
                       ASSERT_TRUE(box->isEnabled() && !box->isReadOnly()) << shown().toStdString();
                       QTest::mouseClick(box, Qt::LeftButton);
                       box->selectAll();
                       QTest::keyClicks(box, "1850");
                       messages.clear();
                       QTest::keyClicks(box, ".50");
                       const QString whole = QLatin1String(c.caption) +
                                             " takes an amount in whole rupees (digits only, no paise)";
                       EXPECT_EQ(messages.texts(), QStringList{whole + ": the full stop was not taken."});
                       EXPECT_EQ(box->text(), "1850");
                       for (const char *text : {"1850.50", "1234567"}) {
                           messages.clear();
                           paste(box, QLatin1String(text));
                           EXPECT_EQ(box->text(), "1850") << text;
                           ASSERT_EQ(messages.texts().size(), 1) << text;
                           EXPECT_EQ(messages.texts().first(),
                                     text[4] == '.'
                                         ? whole +
                                               ": the text pasted holds the full stop. Nothing was pasted."
                                         : QStringLiteral("The text pasted is too long: ") + c.caption +
                                               " takes at most 6 characters, and 7 were pasted. Nothing "
                                               "was pasted.");
                       }
                       QTest::keyClick(box, Qt::Key_Tab);
                       EXPECT_EQ(c.figure(screen), 1850);
                   }),
            QStringList{QLatin1String(c.screen)});
    }
}

// The fee and tax counters: passing through the number box of the vehicle
// on the screen keeps what was chosen for it; another number asks before it
// is lost (No keeps the vehicle and the choice, Yes looks the other up).
TEST_F(TypedWorkTest, TheCountersKeepWhatWasChosenWhileTheNumberIsPassed)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    struct Counter
    {
        const char *what;
        const char *menuItem;
        const char *screen;
        std::function<void(QWidget *)> reach;
        const char *seriesBox;
        const char *numberBox;
        const char *number;
        std::function<bool(QWidget *)> chosen;
        const char *question;
        bool choiceStays; // made for every vehicle the instruments pay, not for this one
        const char *exit;
    };
    const Counter counters[]{
        {"Fee - Registered Vehicles", "mnuFee2", "frmFee2", registeredTaxi, "txtVehNo", "txtVehNONum", "2101",
         [](QWidget *s) {
             return qobject_cast<frmFee2 *>(s)->cboFee1[0]->currentText().startsWith("FITNESS FEE");
         },
         "The values typed for KA01MC2101 are not saved. Look up KA01MC2102 instead and lose them?", false,
         "cmdExit"},
        {"the road tax counter", "mnuTaxCalc", "frmRoadTax", goodsCarrier, "txtRegNoPrefix", "txtRegNo",
         "2003",
         [](QWidget *s) {
             return qobject_cast<frmRoadTax *>(s)->CboDraftCash->currentText().startsWith("D:");
         },
         "The values typed for KA01TX2003 are not saved. Look up KA01TX2004 instead and lose them?", true,
         "btnExit"},
    };
    for (const Counter &c : counters) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(choose(QLatin1String(c.menuItem),
                         [&](QWidget *screen) {
                             c.reach(screen);
                             if (HasFatalFailure())
                                 return;
                             ASSERT_TRUE(c.chosen(screen));
                             messages.clear();
                             type(screen, QLatin1String(c.numberBox), QLatin1String(c.number));
                             EXPECT_TRUE(c.chosen(screen));
                             EXPECT_TRUE(messages.texts().isEmpty()) << shown().toStdString();

                             const QString other = QString::number(QString(c.number).toInt() + 1);
                             messages.answer(ui::Answer::No);
                             type(screen, QLatin1String(c.numberBox), other);
                             EXPECT_EQ(messages.texts(), QStringList{QLatin1String(c.question)});
                             EXPECT_EQ(child<QLineEdit>(screen, QLatin1String(c.numberBox))->text(),
                                       c.number);
                             EXPECT_TRUE(c.chosen(screen));

                             messages.clear();
                             messages.answer(ui::Answer::Yes);
                             type(screen, QLatin1String(c.numberBox), other);
                             ASSERT_FALSE(messages.texts().isEmpty());
                             EXPECT_EQ(messages.texts().first(), QLatin1String(c.question));
                             EXPECT_EQ(child<QLineEdit>(screen, QLatin1String(c.numberBox))->text(), other);
                             EXPECT_EQ(c.chosen(screen), c.choiceStays);
                             messages.clear();
                             click(screen, QLatin1String(c.exit));
                         }),
                  QStringList{QLatin1String(c.screen)});
    }
}

// "Change Registration Data": passing through the number box keeps the
// colour typed; another number asks before the edit is lost (No keeps the
// vehicle and the edit); after the look-up the keyboard goes on into the
// form; after a save Clear and Exit work at the first press.
TEST_F(TypedWorkTest, ChangeRegistrationDataKeepsTypedWorkAndCanBeLeftAfterASave)
{
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    const QString colour = value("SELECT COLOR FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString();
    ASSERT_NE(colour, "DARK GREEN");
    bool closed = false;
    EXPECT_EQ(work(QStringLiteral("mnuChgRegData"),
                   [&](QWidget *screen) {
                       auto *own = qobject_cast<frmOwnDet *>(screen);
                       ASSERT_NE(own, nullptr);
                       type(own->txtRegNoPrefix, QStringLiteral("KA01AB"));
                       type(own->txtRegNo, QStringLiteral("4401"));
                       ASSERT_EQ(child<QLineEdit>(screen, "txtOName")->text(), "LATHA NAIK")
                           << shown().toStdString();
                       // The keyboard goes on into the form, and Tab goes on through it.
                       QWidget *first = QApplication::focusWidget();
                       ASSERT_TRUE(first && own->FrameTAB(0)->isAncestorOf(first))
                           << (first ? first->objectName().toStdString() : "none");
                       QTest::keyClick(first, Qt::Key_Tab);
                       QWidget *next = QApplication::focusWidget();
                       EXPECT_TRUE(next != first && own->FrameTAB(0)->isAncestorOf(next));

                       auto *color = child<QLineEdit>(screen, "txtColor");
                       type(color, QStringLiteral("DARK GREEN"));
                       // Through the number box and out again: the vehicle stays, so does the edit.
                       type(own->txtRegNo, QStringLiteral("4401"));
                       EXPECT_EQ(color->text(), "DARK GREEN");
                       EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
                       // Another number asks first; No keeps the vehicle and the edit.
                       messages.answer(ui::Answer::No);
                       type(own->txtRegNo, QStringLiteral("4402"));
                       EXPECT_EQ(
                           messages.texts(),
                           QStringList{"The values typed for KA01AB4401 are not saved. Look up KA01AB4402 "
                                       "instead and lose them?"});
                       EXPECT_EQ(own->txtRegNo->text(), "4401");
                       EXPECT_EQ(color->text(), "DARK GREEN");

                       messages.clear();
                       type(own->txtAdminReason, QStringLiteral("REPAINTED"));
                       messages.answer(ui::Answer::Yes); // Please Confirm. Do you want to Save the data.
                       click(screen, "cmdSave");
                       EXPECT_TRUE(messages.texts().contains("Registration No : KA01AB4401 Updated."))
                           << shown().toStdString();
                       messages.clear();
                       click(screen, "cmdClear");
                       EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
                       click(screen, "cmdExit");
                       EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
                       closed = !screen->isVisible();
                   }),
              QStringList{"frmOwnDet"});
    EXPECT_TRUE(closed);
    EXPECT_EQ(value("SELECT COLOR FROM OWNER WHERE REGN_NO = 'KA01AB4401'").toString(), "DARK GREEN");
}

// Esc on the entry and fee screens: with only the key typed (the number, the
// chassis) it closes at once; with an entry typed it asks, No keeping the
// screen and the entry, Yes closing it. An open list takes Esc itself.
TEST_F(TypedWorkTest, EscAsksBeforeATypedEntryIsLostOnEveryEntryAndFeeScreen)
{
    openTheOffice();
    struct Entry
    {
        const char *screen;
        const char *user;
        const char *menuItem;
        // The key typed (a number, a chassis), then an entry typed into a box.
        std::function<void(QWidget *)> key;
        std::function<void(QWidget *)> chosen; // lists the entry chooses first
        const char *box;
    };
    const auto number = [](const char *series, const char *running) {
        return [series, running](QWidget *screen) {
            type(screen, "txtRegNoPrefix", QLatin1String(series));
            type(screen, "txtRegNo", QLatin1String(running));
        };
    };
    const auto nothing = [](QWidget *) {};
    const Entry entries[]{
        {"Change Registration Data", "ADMIN", "mnuChgRegData", number("KA01HS", "4301"), nothing, "txtColor"},
        {"Backlog - Registration", "CLERK", "mnuRegBacklog", number("KA01ZZ", "9001"), nothing, "txtOName"},
        {"Fee - New Vehicle", "CASHIER", "mnuNewReg",
         [](QWidget *s) { type(s, "txtChasisNo", "MA3DEMO4101"); }, nothing, "txtOName"},
        {"Fee - Registered Vehicles", "CASHIER", "mnuFee2",
         [](QWidget *s) {
             type(s, "txtVehNo", "KA01MC");
             type(s, "txtVehNONum", "2101");
         },
         [](QWidget *s) { pick(qobject_cast<frmFee2 *>(s)->cboFee1[0], QStringLiteral("FITNESS FEE ")); },
         "txtFine1"},
        {"Road Tax - Collection", "CASHIER", "mnuTaxCalc",
         [](QWidget *s) {
             pick(qobject_cast<frmRoadTax *>(s)->cboMainLabel, QStringLiteral("Registration No"));
             type(s, "txtRegNoPrefix", "KA01TX");
             type(s, "txtRegNo", "2003");
         },
         [](QWidget *s) {
             pick(qobject_cast<frmRoadTax *>(s)->CboDraftCash, QStringLiteral("D: Payment by Draft"));
         },
         "txtDraftNo(0)"},
    };
    const QString question = "The values typed are not saved. Close the screen and lose them?";
    for (const Entry &e : entries) {
        SCOPED_TRACE(e.screen);
        ASSERT_TRUE(logIn(QLatin1String(e.user)));
        // The key alone: Esc closes at once.
        bool open = true;
        choose(QLatin1String(e.menuItem), [&](QWidget *screen) {
            e.key(screen);
            messages.clear();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
            open = screen->isVisible();
        });
        EXPECT_FALSE(open);
        // An entry typed: Esc asks; No keeps it, Yes closes.
        choose(QLatin1String(e.menuItem), [&](QWidget *screen) {
            e.key(screen);
            e.chosen(screen);
            auto *box = child<QLineEdit>(screen, QLatin1String(e.box));
            ASSERT_TRUE(box->isEnabled() && !box->isReadOnly()) << shown().toStdString();
            QTest::mouseClick(box, Qt::LeftButton);
            box->selectAll();
            QTest::keyClicks(box, "12");
            const QString typed = box->text();
            messages.clear();
            messages.answer(ui::Answer::No);
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_EQ(messages.texts(), QStringList{question});
            EXPECT_TRUE(screen->isVisible());
            EXPECT_EQ(box->text(), typed);
            // An open list takes Esc and only closes.
            for (QComboBox *list : screen->findChildren<QComboBox *>()) {
                if (!list->isVisible() || !list->isEnabled())
                    continue;
                messages.clear();
                list->showPopup();
                QTest::keyClick(list->view(), Qt::Key_Escape);
                EXPECT_FALSE(list->view()->isVisible());
                EXPECT_TRUE(screen->isVisible());
                EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
                break;
            }
            messages.clear();
            messages.answer(ui::Answer::Yes);
            QTest::keyClick(box, Qt::Key_Escape);
            EXPECT_EQ(messages.texts(), QStringList{question});
            open = screen->isVisible();
        });
        EXPECT_FALSE(open);
        logOff();
    }
}

} // namespace

// The counters, where digits were joined across what a paste held: the road
// tax counter's draft amount takes a paste whole or not at all, saying what
// it takes; the fee counter's fine takes Delete, copy, cut and undo as X11
// sends them.
TEST_F(TypedWorkTest, TheCountersTakeAPasteWholeAndTheEditingKeysAsTheKeyboardSendsThem)
{
    openTheOffice();
    ASSERT_TRUE(logIn(QStringLiteral("CASHIER")));
    EXPECT_EQ(
        choose(QStringLiteral("mnuTaxCalc"),
               [&](QWidget *screen) {
                   goodsCarrier(screen);
                   if (HasFatalFailure())
                       return;
                   auto *tax = qobject_cast<frmRoadTax *>(screen);
                   QLineEdit *amount = tax->txtDraftAmt[0];
                   const QString before = amount->text();
                   const std::pair<const char *, const char *> pastes[]{{"1850 50", "the blank"},
                                                                        {"1850-50", "the sign \"-\""},
                                                                        {"Rs 1850 only", "the letter \"R\""}};
                   for (const auto &[text, refused] : pastes) {
                       messages.clear();
                       paste(amount, QLatin1String(text));
                       EXPECT_EQ(amount->text(), before) << text;
                       EXPECT_EQ(messages.texts(),
                                 QStringList{"Instrument Amount takes an amount in whole rupees (digits "
                                             "only, no paise): the text pasted holds " +
                                             QLatin1String(refused) + ". Nothing was pasted."});
                   }
                   messages.clear();
                   paste(amount, QStringLiteral("1850"));
                   QTest::keyClick(amount, Qt::Key_Tab);
                   EXPECT_EQ(tax->txtTotalDraftAmt->text().toLongLong(), 1850) << shown().toStdString();
               }),
        QStringList{"frmRoadTax"});
    EXPECT_EQ(choose(QStringLiteral("mnuFee2"),
                     [&](QWidget *screen) {
                         registeredTaxi(screen);
                         if (HasFatalFailure())
                             return;
                         auto *fee = qobject_cast<frmFee2 *>(screen);
                         QLineEdit *fine = fee->txtFine1[0];
                         QTest::mouseClick(fine, Qt::LeftButton);
                         fine->selectAll();
                         QTest::keyClicks(fine, "50");
                         messages.clear();
                         QApplication::clipboard()->clear();
                         fine->selectAll();
                         x11Key(fine, Qt::Key_C, Qt::ControlModifier, "\x03");
                         EXPECT_EQ(QApplication::clipboard()->text(), "50");
                         x11Key(fine, Qt::Key_Delete, Qt::NoModifier, "\x7f");
                         EXPECT_EQ(fine->text(), "");
                         x11Key(fine, Qt::Key_Z, Qt::ControlModifier, "\x1a");
                         EXPECT_EQ(fine->text(), "50");
                         fine->selectAll();
                         x11Key(fine, Qt::Key_X, Qt::ControlModifier, "\x18");
                         EXPECT_EQ(fine->text(), "");
                         QTest::keyClicks(fine, "75");
                         QTest::keyClick(fine, Qt::Key_Tab);
                         EXPECT_EQ(fee->txtTot1[0]->text().toLongLong() -
                                       fee->txtFeeAmt1[0]->text().toLongLong(),
                                   75);
                         EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
                         click(screen, "cmdExit");
                     }),
              QStringList{"frmFee2"});
}

// The administration screens say what a box does not take, typed or
// pasted, instead of storing what is left of it: the tax slab's flat rate
// and surcharge, a maker's name, a model's sale amount and a user id typed
// past their boxes' lengths.
TEST_F(TypedWorkTest, TheAdministrationScreensTellWhatABoxDoesNotTake)
{
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    EXPECT_EQ(
        choose(QStringLiteral("mnuTaxSlab"),
               [&](QWidget *screen) {
                   openTab(screen, QStringLiteral("Slab Range"));
                   const std::tuple<const char *, const char *, const char *> pastes[]{
                       {"txtTaxRate", "Rs. 1500/-",
                        "Tax Rate takes a number (digits and one full stop): the text pasted holds the "
                        "letter \"R\". Nothing was pasted."},
                       {"txtSurcharge1", "1(a) 12.50",
                        "Surcharge-1 takes a number (digits and one full stop): the text pasted holds the "
                        "sign \"(\". Nothing was pasted."}};
                   for (const auto &[name, text, told] : pastes) {
                       auto *box = child<QLineEdit>(screen, QLatin1String(name));
                       ASSERT_TRUE(box->isEnabled() && box->isVisible()) << name;
                       QTest::mouseClick(box, Qt::LeftButton);
                       const QString before = box->text();
                       messages.clear();
                       paste(box, QLatin1String(text));
                       EXPECT_EQ(box->text(), before) << name;
                       EXPECT_EQ(messages.texts(), QStringList{QLatin1String(told)});
                   }
               }),
        QStringList{"frmTaxSlab"});
    EXPECT_EQ(
        choose(
            QStringLiteral("mnuManModels"),
            [&](QWidget *screen) {
                tick(screen, "optNewMaker");
                auto *maker = child<QLineEdit>(screen, "txtNewMaker");
                QTest::mouseClick(maker, Qt::LeftButton);
                messages.clear();
                QTest::keyClicks(maker, "M/S. A-1 MOTORS & CO.");
                EXPECT_EQ(maker->text(), "M/S. A-1 MOTORS ");
                EXPECT_EQ(messages.texts(),
                          QStringList{"New Maker takes a name without the signs \" # & ' + ` : ; < = > ? @: "
                                      "the sign \"&\" was not taken."});
                tick(screen, "optNew");
                auto *makers = child<QComboBox>(screen, "cboMaker");
                ASSERT_GT(makers->count(), 0);
                ASSERT_TRUE(pick(makers, makers->itemText(0)));
                QTest::keyClick(makers, Qt::Key_Tab);
                type(screen, "txtModel", "ZETA 54");
                auto *sale = child<QLineEdit>(screen, "txtSaleAmt");
                ASSERT_TRUE(sale->isVisible()) << shown().toStdString();
                QTest::mouseClick(sale, Qt::LeftButton);
                sale->selectAll();
                messages.clear();
                QTest::keyClicks(sale, "54500.75");
                EXPECT_EQ(sale->text(), "54500.7");
                EXPECT_EQ(messages.texts(),
                          QStringList{"Sale Amt takes at most 7 characters: the digit \"5\" was not taken."});
                messages.answer(ui::Answer::Yes);
            }),
        QStringList{"frmMakerModel"});
    EXPECT_EQ(choose(QStringLiteral("mnuManUsers"),
                     [&](QWidget *screen) {
                         auto *id = child<QLineEdit>(screen, "txtAppUserName");
                         QTest::mouseClick(id, Qt::LeftButton);
                         messages.clear();
                         QTest::keyClicks(id, "Ravi.Kumar");
                         EXPECT_EQ(id->text(), "Ravi.Kum");
                         EXPECT_EQ(messages.texts(),
                                   QStringList{"User Name takes at most 8 characters: the letter "
                                               "\"a\" was not taken."});
                         messages.answer(ui::Answer::Yes);
                     }),
              QStringList{"frmUserMgt"});
}

// A police report's number keeps its "/" on the duplicate certificate
// screen, as typed, into the entry the officer decides.
TEST_F(TypedWorkTest, TheFirNumberOfALostCertificateIsKeptAsTyped)
{
    ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
    messages.answer(ui::Answer::Yes);
    EXPECT_EQ(work(QStringLiteral("mnuDupRC"),
                   [this](QWidget *screen) {
                       type(screen, "txtRcptNo", "D1002");
                       ASSERT_TRUE(pick(screen, "cboReason", "LOST"));
                       type(screen, "txtFirNo", "FIR/2026/118");
                       EXPECT_EQ(child<QLineEdit>(screen, "txtFirNo")->text(), "FIR/2026/118");
                       typeDate(screen, "txtFirDt", made);
                       type(screen, "txtPoliceStn", "HALASURU");
                       type(screen, "txtFinRefNo", "HDFC/77/2024");
                       EXPECT_TRUE(shown().isEmpty()) << shown().toStdString();
                       click(screen, "cmdSave");
                   }),
              QStringList{"frmDupRC"});
    EXPECT_TRUE(value("SELECT DESP FROM TEMP_APROVE WHERE RECP_NO = 'D1002' AND PUR_CD = 29")
                    .toString()
                    .contains(QStringLiteral("#@#FIR/2026/118#@#")))
        << shown().toStdString();
}
