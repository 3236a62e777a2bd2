// A new office made without the demo: quorvel-initdb takes its codes, its
// headings and its administrator's password, refusing what is missing or
// wrong before it makes anything, and the office it makes starts and its
// administrator logs in to build it.
#include "ShellFixture.h"
#include "admin/forms/frmMasters.h"
#include "admin/forms/frmTaxSlabParm.h"
#include "common/CodeRules.h"
#include "common/CodedItems.h"
#include "common/OfficeSchema.h"
#include "common/globals.h"
#include "fitness/FitOfficers.h"
#include "regentry/forms/frmOwnDet.h"
#include "register/clsRegistration.h"
#include "register/fees/clsRegistrationFees.h"
#include "taxengine/ClsTaxSlab.h"
#include "taxengine/clsPenalty.h"
#include "users/clsCheckUser.h"

#include "DemoDesk.h"
#include "DemoReceipts.h"
#include "DemoVehicles.h"
#include "OfficeDatabase.h"
#include "admin/TaxSlabAdmin.h"
#include "admin/clsMaster.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/MessageBox.h"
#include "sqltexts.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <tuple>

namespace {

// The codes and headings of a new office, as its administrator gives them.
QStringList particulars()
{
    return {
        "--state-code",  "mh",       "--office-code", "12",         "--department", "Transport Department",
        "--office-name", "RTO Pune", "--state-name",  "Maharashtra"};
}

// The particulars with one option's value replaced (or the option left out
// when the value is null).
QStringList particularsWith(const QString &option, const QString &value)
{
    QStringList args = particulars();
    const qsizetype at = args.indexOf(option);
    if (value.isNull())
        args.remove(at, 2);
    else
        args[at + 1] = value;
    return args;
}

// The offices the registration entry's "Report RTO" list offers on the
// office open as the shared connection, joined by commas.
std::string newOfficeReportRtoOffered()
{
    gstrScreenMode = "New Owner";
    frmOwnDet entry;
    const auto *reportRto = entry.findChild<QComboBox *>("cboReportRTO");
    if (!reportRto)
        return "(no Report RTO list)";
    QStringList offered;
    for (int i = 0; i < reportRto->count(); ++i)
        offered << reportRto->itemText(i);
    return offered.join(',').toStdString();
}

// The administrator gives the office on the shared connection its clerk
// and officer, each with the items of his roles and every purpose each item
// offers, through the users' writer.
void addClerkAndOfficer()
{
    for (const auto &[user, roles] : {std::pair{"CLERK", "2,3,4"}, std::pair{"OFFICER", "4,5"}}) {
        QStringList rights;
        for (db::Recordset rs = gCnn.query(
                 QStringLiteral("SELECT M.INTERNAL_NAME, (SELECT group_concat(T.PUR_CD, ',') FROM "
                                "TRANSACTION_MAST T WHERE ',' || M.SUB_TRANSACTION || ',' LIKE '%,' || "
                                "CAST(T.SUB_CODE AS TEXT) || ',%') AS PURPOSES FROM MENU_MASTER M WHERE "
                                "M.ROLES IN (%1) ORDER BY M.INTERNAL_NAME")
                     .arg(QLatin1String(roles)));
             !rs.eof(); rs.moveNext())
            rights << rs.text("INTERNAL_NAME") +
                          (rs.text("PURPOSES").isEmpty() ? QString() : "&" + rs.text("PURPOSES"));
        EXPECT_EQ(clsCheckUser().addAppUser(user, QString(user).toLower() + " pw 1", rights.join('#'),
                                            int(rights.size()), "ADMIN", QLatin1String(user) == "OFFICER",
                                            "First staff", true),
                  "success")
            << user;
    }
}

// A model of a maker as "Manufacturers & Models" stores it: a five-seat
// saloon of four cylinders, 1800 kg laden, on the first fuel.
ModelValues modelOf(int maker, const QString &name, double unladen, double sale, double hp, double cc)
{
    ModelValues model;
    model.intMaker = maker;
    model.strModel = name;
    model.intSeat = 5;
    model.dblLdWt = 1800;
    model.dblUlWt = unladen;
    model.dblSaleAmt = sale;
    model.intNoCyl = 4;
    model.intFuel = 1;
    model.strBodyTp = "SAL";
    model.dblHrsePower = hp;
    model.dblCubicCap = cc;
    return model;
}

// A tax slab of one class that takes every vehicle of it, from a year ago
// for fifty years: its mode and rate are given by the caller.
TaxSlabRecord slabOfEveryVehicle(int vhClass, const QString &category, const QString &mode,
                                 const QString &pvtComm, const QString &item, const QDate &today)
{
    TaxSlabRecord slab;
    slab.strVchType = category;
    slab.intTax_Type = 58;
    slab.strRouteClass = slab.strPermit_Type = slab.strService_Type = slab.strDomain = "ANY";
    slab.strOwnership = slab.strOwnerCatg = slab.strBody = slab.strFuel = "ANY";
    slab.strTax_Mode = mode;
    slab.strPvtComm = pvtComm;
    slab.intU_Seat = 999;
    slab.longU_Unldn_wt = slab.longU_Ldn_wt = slab.longU_Sale_Amt = 9999999;
    slab.dblU_HP = slab.dblU_CC = 9999999;
    slab.longU_Route = slab.longU_RouteOneWay = 99999;
    slab.dblU_VchAge = 99;
    slab.dblU_FloorArea = 9999;
    slab.strTax_on_Vch = QStringLiteral(",%1,").arg(vhClass);
    slab.strItem_No = item;
    slab.strDateFrom = DemoDesk::day(today.addYears(-1));
    slab.strDateTo = DemoDesk::day(today.addYears(50));
    slab.strNew_Old = "A";
    return slab;
}

} // namespace

TEST(NewOffice, WhatIsMissingOrWrongIsRefusedWithItsReasonAndNothingIsMade)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("office.db");
    const QByteArray password = "First Admin#1\n";
    const struct
    {
        const char *name;
        QStringList args;
        QByteArray input;
        QStringList told; // each line of the refusal, in part
    } cases[] = {
        {"nothing given",
         {},
         {},
         {"state code is missing", "office code is missing", "department's name is missing",
          "office's name is missing", "state's name is missing"}},
        {"a state code of a letter and a digit",
         particularsWith("--state-code", "K1") << "--admin-password-stdin",
         password,
         {"The state code \"K1\" is not two letters"}},
        {"a state code of three letters",
         particularsWith("--state-code", "KAR") << "--admin-password-stdin",
         password,
         {"The state code \"KAR\" is not two letters"}},
        {"office code 0",
         particularsWith("--office-code", "0"),
         password,
         {"\"0\" is not a whole number from 1"}},
        {"an office code beyond the program's",
         particularsWith("--office-code", "32768"),
         password,
         {"\"32768\" is not a whole number from 1 to 32767"}},
        {"an office code with a letter",
         particularsWith("--office-code", "12A"),
         password,
         {"\"12A\" is not"}},
        {"blanks for the department",
         particularsWith("--department", "   "),
         password,
         {"department's name is missing"}},
        {"no office name",
         particularsWith("--office-name", QString()),
         password,
         {"office's name is missing"}},
        {"a state's name longer than the heading",
         particularsWith("--state-name", QString(101, 'S')),
         password,
         {"The state's name has 101 characters; it takes at most 100."}},
        {"no password, and no terminal to ask it at",
         particulars(),
         password,
         {"password is missing: give it on the standard input with --admin-password-stdin"}},
        {"an empty standard input", particulars() << "--admin-password-stdin", {}, {"password is missing"}},
        {"a password too long",
         particulars() << "--admin-password-stdin",
         QByteArray(33, 'p') + "\n",
         {"password must have 1 to 32 characters"}},
        {"the password given twice",
         particulars() << "--admin-password-stdin"
                       << "--admin-password"
                       << "x",
         password,
         {"give the administrator's password once"}},
        {"a demo user's password for a new office",
         particulars() << "--admin-password-stdin"
                       << "--clerk-password"
                       << "x",
         password,
         {"only the demo office (--demo) has the users CASHIER, CLERK and OFFICER"}},
        {"the demo office with a new office's codes",
         QStringList{"--demo", "--state-code", "MH"},
         {},
         {"--demo makes the demo office, with its own codes and headings"}},
        {"an option without its value",
         particulars() << "--office-name",
         password,
         {"usage: quorvel-initdb"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString printed;
        QString errors;
        EXPECT_EQ(runInitdb(dir, QStringList{path} + c.args, &printed, c.input, &errors), 2);
        for (const QString &told : c.told)
            EXPECT_TRUE(errors.contains(told)) << errors.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path));
        // The password is never shown.
        EXPECT_FALSE((printed + errors).contains(QStringLiteral("First Admin#1")));
        EXPECT_FALSE((printed + errors).contains(QString(33, 'p')));
    }

    // An existing file is never overwritten, and it is known before the password is read.
    QFile existing(path);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("not an office");
    existing.close();
    QString errors;
    EXPECT_EQ(runInitdb(dir, QStringList{path} + particulars(), nullptr, {}, &errors), 1);
    EXPECT_TRUE(errors.contains("exists already; an office database is never overwritten"))
        << errors.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), 13);
}

namespace {

// Every series the office holds, one line each.
QString seriesRows(const QString &path)
{
    db::Connection office;
    office.open(db::sqliteConnectionString(path), {}, {});
    QStringList rows;
    for (db::Recordset rs =
             office.query("SELECT CAT, SERI, ALPHA, NUM, L_RANGE, U_RANGE FROM UP_MAST ORDER BY CAT");
         !rs.eof(); rs.moveNext())
        rows << QStringList{rs.text("CAT"),
                            rs.text("SERI"),
                            rs.field("ALPHA").isNull() ? "NULL" : rs.text("ALPHA"),
                            rs.text("NUM"),
                            rs.text("L_RANGE"),
                            rs.text("U_RANGE")}
                    .join('|');
    return rows.join('\n');
}

// The options of a series added to an office.
QStringList seriesOptions(const QString &category, const QString &series, const QString &letters,
                          const QString &from, const QString &to)
{
    return {"--category", category, "--series", series, "--letters", letters, "--from", from, "--to", to};
}

} // namespace

TEST(NewOffice, ANumberSeriesIsAddedToAnOfficeAndWhatMakesNoSeriesIsRefusedChangingNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("office.db");
    OfficeDatabase::create(path, false);
    // A class's category, in small letters as typed: stored in capitals, its
    // range's first number the running number.
    QString printed;
    QString errors;
    ASSERT_EQ(runInitdb(dir,
                        QStringList{"--add-series", path} + seriesOptions("lmv", "mh12", "ab", "1", "9999"),
                        &printed, {}, &errors),
              0)
        << errors.toStdString();
    EXPECT_EQ(
        printed.toStdString(),
        QString(
            "Added to %1 the series MH12 AB of category LMV, numbers 1 to 9999: the numbers the approval "
            "of a new registration allots to each class whose parameters name the category LMV in "
            "\"Allotment of TEMPORARY REGISTRATION MARK For New Vehicle From The Available Series:\", and "
            "those \"Re-Assign Vehicle Number\" gives to each class that names it in \"Allotment of "
            "PARMANENT REGISTRATION MARK For New Vehicle From The Available Series:\" (\"Settings\" > "
            "\"Masters\" > \"Parameters\").\n")
            .arg(path)
            .toStdString());
    // The program's own category, with one letter; and one without letters
    // and of a range of one number.
    ASSERT_EQ(runInitdb(dir,
                        QStringList{"--add-series", path, "--category", "AL", "--series", "MH12", "--from",
                                    "10", "--to", "20", "--letters", "Z"},
                        &printed),
              0);
    EXPECT_TRUE(printed.contains("the numbers the bulk approval allots")) << printed.toStdString();
    ASSERT_EQ(runInitdb(dir,
                        QStringList{"--add-series", path} + seriesOptions("BUS", "MH12", "", "4501", "4501"),
                        &printed),
              0);
    const QString added = seriesRows(path);
    EXPECT_EQ(added.toStdString(), "AL|MH12|Z|10|10|20\nBUS|MH12|NULL|4501|4501|4501\nLMV|MH12|AB|1|1|9999");

    // An office of the first version, and a file that holds none.
    const QString old = dir.filePath("old.db");
    {
        QFile(old).open(QIODevice::WriteOnly);
        db::Connection connection;
        connection.open(db::sqliteConnectionString(old), {}, {});
        OfficeSchema::runScript(connection, QString::fromUtf8(dbtexts::migrations().front().sql));
        connection.execute(
            "INSERT INTO PRINT_HEAD (STATE_CD, RTO_CD, PNT_CASE, HEAD1) VALUES ('KA', 1, 'RCP', "
            "'OLD OFFICE')");
    }
    const QString text = dir.filePath("text.db");
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not an office");
    }
    const QStringList good = seriesOptions("CAR", "MH12", "CD", "1", "9999");
    const struct
    {
        const char *name;
        QString file;
        QStringList options;
        int exitCode;
        QStringList told; // each line of the refusal, in part
    } cases[] = {
        {"no file", dir.filePath("none.db"), good, 1, {"none.db does not exist."}},
        {"a file that holds no office", text, good, 1, {"text.db holds no office database"}},
        {"an office of an older schema",
         old,
         good,
         1,
         {"older than version", QString("bring it forward first (quorvel-initdb --upgrade %1)").arg(old)}},
        {"a category held",
         path,
         seriesOptions("Lmv", "MH12", "CD", "1", "9999"),
         1,
         {"The office holds the category LMV already (series MH12AB); \"Manage Vehicle Series\" renews it"}},
        {"a series and letters another category holds",
         path,
         seriesOptions("CAR", "mh12", " ab", "1", "9999"),
         1,
         {"Enter Series [MH12AB] already exist: another category holds it."}},
        {"a series without letters another category holds",
         path,
         seriesOptions("CAR", "MH12", "", "1", "9999"),
         1,
         {"Enter Series [MH12] already exist"}},
        {"the temporary numbers, which no screen hands out",
         path,
         seriesOptions("tm", "MH12", "TP", "1", "9999"),
         2,
         {"The category TM is the temporary numbers', which no screen hands out"}},
        {"a category of signs",
         path,
         seriesOptions("C-1", "MH12", "CD", "1", "9999"),
         2,
         {"\"C-1\" is not 1 to 5"}},
        {"a category too long",
         path,
         seriesOptions("CARSS1", "MH12", "CD", "1", "9999"),
         2,
         {"\"CARSS1\" is not 1 to 5 letters or digits"}},
        {"a series of five",
         path,
         seriesOptions("CAR", "MH121", "CD", "1", "9999"),
         2,
         {"\"MH121\" is not 1 to 4"}},
        {"a series with a quote",
         path,
         seriesOptions("CAR", "MH'1", "CD", "1", "9999"),
         2,
         {"\"MH'1\" is not 1 to 4 letters or digits"}},
        {"three letters",
         path,
         seriesOptions("CAR", "MH12", "CDE", "1", "9999"),
         2,
         {"\"CDE\" are not 0 to 2"}},
        {"a digit for a letter",
         path,
         seriesOptions("CAR", "MH12", "C1", "1", "9999"),
         2,
         {"\"C1\" are not"}},
        {"number 0", path, seriesOptions("CAR", "MH12", "CD", "0", "9999"), 2, {"\"0\" of --from is not"}},
        {"number 10000",
         path,
         seriesOptions("CAR", "MH12", "CD", "1", "10000"),
         2,
         {"\"10000\" of --to is not a whole number from 1 to 9999"}},
        {"a number with a letter",
         path,
         seriesOptions("CAR", "MH12", "CD", "1A", "9"),
         2,
         {"\"1A\" of --from"}},
        {"from above to",
         path,
         seriesOptions("CAR", "MH12", "CD", "20", "10"),
         2,
         {"first number 20 is above"}},
        {"nothing but the file",
         path,
         {},
         2,
         {"category is missing", "series is missing", "last number is missing"}},
        {"an option without its value", path, good.mid(0, 9), 2, {"usage: quorvel-initdb"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(runInitdb(dir, QStringList{"--add-series", c.file} + c.options, &printed, {}, &errors),
                  c.exitCode);
        for (const QString &told : c.told)
            EXPECT_TRUE(errors.contains(told)) << errors.toStdString();
        EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
    }
    EXPECT_EQ(seriesRows(path), added);
    EXPECT_EQ(seriesRows(old), "");
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("none.db")));
}

TEST_F(ShellTest, ANewOfficeStartsAndItsAdministratorLogsInToEveryMenuItem)
{
    // The penalty the demo office asks of a quarter's road tax of 1000 paid
    // 60 days late (after the 30 days a quarter's tax is allowed), as the
    // counter's tax engine prices each period.
    const QDate due(2026, 4, 1);
    const QDate paid = due.addDays(30 + 60);
    const auto latePenalty = [&] {
        return clsPenalty().CalculatePenalty("Q", 1000, paid, due, 7, 0, "Q", "O");
    };
    EXPECT_EQ(latePenalty(), 40);
    QTemporaryDir dir;
    const QString path = dir.filePath("office.db");
    QString printed;
    QString errors;
    ASSERT_EQ(runInitdb(dir, QStringList{path} + particulars() << "--admin-password-stdin", &printed,
                        "First Admin#1\n", &errors),
              0)
        << errors.toStdString();
    EXPECT_TRUE(printed.contains("for the office MH12")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("Stored the connection settings for this database."));
    EXPECT_FALSE(printed.contains("First Admin#1"));

    // The program starts on the settings quorvel-initdb stored, as a
    // workstation does, through its whole start-up: nothing to ask or tell.
    rt::setConfigFolder(dir.filePath("config/Quorvel"));
    gstrStateCd.clear();
    gintRtoCd = 0;
    ui::ScriptedMessages messages;
    frmADM_Main main;
    ASSERT_TRUE(main.load()) << messages.texts().join('\n').toStdString();
    main.tmLogin->stop();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(gstrStateCd, "MH");
    EXPECT_EQ(gintRtoCd, 12);
    EXPECT_EQ(main.findChild<QLabel *>("lblState")->text(),
              "TRANSPORT DEPARTMENT, RTO PUNE, MAHARASHTRA [MH12]");
    EXPECT_EQ(main.windowTitle(), "Quorvel  [RTO PUNE, MAHARASHTRA]");
    // It charges late road tax as the demo does: it starts with the penalty
    // rules the engine reads, which no screen enters.
    EXPECT_EQ(latePenalty(), 40);
    // The administrator is its one user, and it holds none of the demo's
    // own rows: its purposes are those the program names by their codes.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM USERS").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OWNER").toInt(), 0);
    EXPECT_GT(scalar("SELECT COUNT(*) FROM TRANSACTION_MAST").toInt(), 0);
    for (db::Recordset rs = gCnn.query("SELECT PUR_CD FROM TRANSACTION_MAST"); !rs.eof(); rs.moveNext())
        EXPECT_TRUE(CodeRules::kNamedPurposes.names(rs.text("PUR_CD"))) << rs.text("PUR_CD").toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ACTION_HEAD WHERE A_HEAD IS NOT NULL").toInt(),
              scalar("SELECT COUNT(*) FROM ACTION_HEAD").toInt());
    // Its state is named as given, among the states every office lists.
    EXPECT_EQ(scalar("SELECT STATE FROM STATE_CD WHERE CODE = 'MH'").toString(), "MAHARASHTRA");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM STATE_CD WHERE CODE = 'KA'").toInt(), 1);
    // Only a salted digest of the password is stored.
    const QString digest = scalar("SELECT PASSWORD FROM USERS WHERE USER_ID = 'ADMIN'").toString();
    EXPECT_TRUE(digest.startsWith("pbkdf2-sha256$")) << digest.toStdString();
    EXPECT_FALSE(digest.contains("First Admin"));

    // The administrator logs in through the login form and sees every item
    // the program grants, the administration's among them.
    frmLogin login(&main);
    login.txtUserName->setText("ADMIN");
    login.txtPassword->setText("First Admin#1");
    QTest::mouseClick(login.cmdOK, Qt::LeftButton);
    ASSERT_EQ(login.result(), QDialog::Accepted) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(gstrUserId, "ADMIN");
    int items = 0;
    for (db::Recordset rs = gCnn.query("SELECT INTERNAL_NAME FROM MENU_MASTER"); !rs.eof();
         rs.moveNext(), ++items) {
        const QAction *item = main.menuItem(rs.text("INTERNAL_NAME"));
        ASSERT_NE(item, nullptr) << rs.text("INTERNAL_NAME").toStdString();
        EXPECT_TRUE(item->isVisible()) << rs.text("INTERNAL_NAME").toStdString();
    }
    EXPECT_EQ(items, 61);
    for (const char *menu : {"mnuSetting", "mnuMaster", "mnuOtherFunction", "mnuRegAdmin"}) {
        EXPECT_TRUE(main.menuItem(QLatin1String(menu))->isVisible()) << menu;
        EXPECT_FALSE(main.menuItem(QLatin1String(menu) + "NA")->isVisible()) << menu;
    }

    // The registration entry's "Report RTO" list, a box it requires, offers
    // the office itself, and "OTHERS" for another office typed by the clerk.
    EXPECT_EQ(newOfficeReportRtoOffered(), "OTHERS,RTO PUNE");
    EXPECT_EQ(scalar("SELECT CODE FROM ARTO WHERE ARTO = 'RTO PUNE'").toString(), "12");

    // He opens the masters: the catalogue of the master tables is offered.
    {
        frmMasters masters;
        masters.show();
        QTest::mouseClick(masters.cmdOK, Qt::LeftButton);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        QStringList offered;
        for (int i = 0; i < masters.cboTabs->count(); ++i)
            offered << masters.cboTabs->itemText(i).section(':', -1);
        EXPECT_EQ(offered.join(',').toStdString(), "FUEL,BD_TYPE,OWCODE,QUAL_MAST,INSTYP,BLACK_LIST_CD");
    }

    // He builds the office: the users' writer gives a cashier the items of his role.
    EXPECT_EQ(clsCheckUser().addAppUser("CASHIER", "Cash pw 1", "mnuNewReg#mnuTaxCalc#mnuCashClose", 3,
                                        "ADMIN", false, "First cashier", true),
              "success");
    EXPECT_EQ(clsCheckUser().authenticateUser("CASHIER", "Cash pw 1").recordCount(), 3);

    // His first day: he begins the day and opens the counters, and the
    // cashier's cash counter is opened (his receipt books come with his
    // first receipts below).
    const QDate today = rt::Clock::today();
    DemoDesk::openCounter("CASHIER", today);
    EXPECT_EQ(scalar("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = 8888").toString(), "Y");
    EXPECT_EQ(scalar("SELECT AMT_TYPE FROM TAX_PARAMETER WHERE PARAM_CD = 7777").toString(), "Y");
    EXPECT_EQ(scalar("SELECT CLOSE_CASH FROM USERS WHERE USER_ID = 'CASHIER'").toString(), "N");

    // The counters price a new car from the office's own masters: its
    // class's category, the fee schedule's registration fee and service
    // fee, and the codes the registration screen offers and the program's
    // rules name.
    EXPECT_EQ(clsRegistration::categoryRefusal(7, "LMV", "Category", true).toStdString(), "");
    EXPECT_EQ(clsRegistrationFees().getOneFee(7, 19), 600);
    EXPECT_EQ(clsRegistrationFees().getOneFee(7, 99), 50);
    for (const auto &[master, column, code] : {std::tuple{"REGN_TYPE", "CODE", "N"},
                                               {"REGN_TYPE", "CODE", "T"},
                                               {"REGN_TYPE", "CODE", "O"},
                                               {"OWCODE", "CODE", "1"},
                                               {"OWCODE", "CODE", "5"},
                                               {"FUEL", "CODE", "1"},
                                               {"BD_TYPE", "CODE", "SAL"},
                                               {"VEH_NORMS", "CODE", "4"},
                                               {"PMT_MAST", "PCODE", "101"},
                                               {"ICCODE", "CODE", "NI"}})
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(master, column), {code})
                      .toInt(),
                  1)
            << master << " " << code;
    // The running numbers the program names by category are the office's
    // from its first day.
    EXPECT_EQ(clsRegistration().getNewApplNo("N"), "NOC1");
    EXPECT_EQ(clsRegistration().getNewApplNo("A"), "APP1");

    // The office's first number series, made outside the program while it
    // runs, and the class's parameters naming it through the parameters
    // screen's writer: the class's next number is the series' first.
    ASSERT_EQ(
        runInitdb(dir, QStringList{"--add-series", path} + seriesOptions("CAR", "MH12", "AB", "1", "9999")),
        0);
    DemoDesk::sitDown("ADMIN", today);
    VchTaxParameters parameters;
    parameters.classType = 2;
    parameters.vchSeries = "CAR";
    parameters.tempVchSeries = "CAR";
    ASSERT_EQ(ClsTaxSlab().InsertParameters(DemoDesk::day(today), DemoDesk::day(today.addMonths(600)),
                                            parameters, 7, DemoDesk::day(today), QString()),
              "success");
    EXPECT_EQ(clsRegistration().getLastRunningNo(7), "MH12AB0001");

    // He gives the office its clerk and officer.
    addClerkAndOfficer();
    // A maker and its model ("Manufacturers & Models"), and a dealer.
    const clsMaster master;
    ASSERT_EQ(master.addMaker("MAHINDRA"), "success");
    const int maker = scalar("SELECT M_CODE FROM MAKER WHERE M_NAME = 'MAHINDRA'").toInt();
    ASSERT_EQ(master.updateMaker(modelOf(maker, "XUV 300", 1300, 900000, 108, 1197), false, false, {}),
              "success");
    ASSERT_EQ(master.saveDealer(true, 1, "TR-1", "PUNE MOTORS", "1 FC ROAD", "PUNE", QDate()), "success");
    // Class 7's life-time tax: 10 percent of the sale amount.
    {
        TaxSlabRecord slab = slabOfEveryVehicle(7, " 2", "L", "PV", "1", today);
        slab.dblSale_Percent = 10;
        ClsTaxSlab taxSlab;
        QString refusal;
        ASSERT_EQ(TaxSlabAdmin::insertSlab(taxSlab, slab, &refusal), TaxSlabAdmin::Outcome::Done)
            << refusal.toStdString();
    }

    // A new car: the clerk's inspection, the cashier's fee at "Fee - New
    // Vehicle" on the first receipt of his book, the clerk's entry and the officer's approval, which allots
    // the series' first number; then the cashier collects its life-time tax.
    DemoVehicles::Vehicle car;
    car.number = "MH12AB0001";
    car.registered = car.purchased = today;
    car.owner = "ASHA PATIL";
    car.father = "R PATIL";
    car.address = {"5 FC ROAD", "SHIVAJINAGAR", "PUNE", "411005"};
    car.vhClass = 7;
    car.category = "LMV";
    car.maker = maker;
    car.model = "XUV 300";
    car.cylinders = 4;
    car.hp = "108";
    car.seats = 5;
    car.unladen = 1300;
    car.laden = 1800;
    car.fuel = 1;
    car.chassis = "MAHCH0001";
    car.engine = "MAHEN0001";
    car.body = "SAL";
    car.colour = "WHITE";
    car.madeMonth = today.month();
    car.madeYear = today.year();
    car.dealer = 1;
    car.taxOption = "L";
    car.pvtCom = "PV";
    car.saleAmount = 900000;
    car.cc = "1197";
    car.norms = 4;
    car.reportOffice = "RTO PUNE";
    car.mobile = "9822000001";
    const QString key = "NEW1";
    try {
        DemoVehicles::inspect(car, key, today);
        DemoVehicles::takeNewVehicleFee(car, key, DemoVehicles::Number::OfInspection, "N1", today, {19});
        DemoVehicles::enterNewOwner(car, key, "N1", today);
        EXPECT_EQ(DemoReceipts::askedRoadTax(key, today), 90000 + clsRegistrationFees().getOneFee(0, 99));
        DemoReceipts::collectRoadTax("CASHIER", today, "N2", key);
        DemoVehicles::approveNewRegistration(car, key, "N1", today);
    } catch (const db::DbError &e) {
        FAIL() << e.description().toStdString();
    }
    EXPECT_EQ(scalar("SELECT REGN_NO FROM OWNER WHERE CHASI_NO = 'MAHCH0001'").toString(), "MH12AB0001");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RCPTNO_MAST WHERE USER_ID = 'CASHIER'").toInt(), 2);
}

// An office the earlier quorvel-initdb made, as the README makes one, held no
// penalty rule of late road tax and no office in the registration entry's
// "Report RTO" list, which no screen enters. Brought forward at the start, it
// holds the rules and the offices a new office starts with, charges a
// quarter's tax paid 60 days late as a new office does, its entry offers the
// list, and the office's notes (shown at once) name what was added and the
// day from which the counters charge the penalty.
TEST_F(ShellTest, AnEarlierNewOfficeBroughtForwardChargesLateTaxAndOffersTheReportOfficesOfANewOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("office.db");
    QString errors;
    ASSERT_EQ(runInitdb(dir, QStringList{path} + particulars() << "--admin-password-stdin", nullptr,
                        "First Admin#1\n", &errors),
              0)
        << errors.toStdString();
    const auto rowsOf = [](db::Connection &office) {
        QStringList rows;
        for (const char *sql : {"SELECT * FROM PENALTY_SLAB_PARAM ORDER BY PENALTY_CODE",
                                "SELECT * FROM PENALTY_SLAB ORDER BY PENALTY_CODE, PENALTY_SUB_CODE",
                                "SELECT * FROM ARTO ORDER BY CODE"})
            for (db::Recordset rs = office.query(QLatin1String(sql)); !rs.eof(); rs.moveNext()) {
                QStringList values;
                for (int i = 0; i < rs.fieldCount(); ++i)
                    values << rs.field(i).toString();
                rows << values.join('|');
            }
        return rows;
    };
    QStringList newOffices;
    {
        db::Connection office;
        office.open(db::sqliteConnectionString(path), {}, {});
        newOffices = rowsOf(office);
        db::Transaction transaction(office);
        for (const char *sql :
             {"DELETE FROM PENALTY_SLAB", "DELETE FROM PENALTY_SLAB_PARAM", "DELETE FROM ARTO",
              "DELETE FROM SCHEMA_SCRIPTS WHERE NAME >= '0126'", "DELETE FROM SCHEMA_VERSION",
              "INSERT INTO SCHEMA_VERSION (VERSION, APPLIED_ON) VALUES (125, '2026-12-01 "
              "00:00:00')"})
            office.execute(QLatin1String(sql));
        transaction.commit();
    }
    ASSERT_EQ(newOffices.filter(QRegularExpression("^(1|2)\\|R\\|")).size(), 2)
        << newOffices.join('\n').toStdString();

    rt::setConfigFolder(dir.filePath("config/Quorvel"));
    gstrStateCd.clear();
    gintRtoCd = 0;
    ui::ScriptedMessages messages;
    messages.answer(ui::Answer::Yes); // bring it forward
    frmADM_Main main;
    ASSERT_TRUE(main.load()) << messages.texts().join('\n').toStdString();
    main.tmLogin->stop();
    EXPECT_EQ(rowsOf(gCnn), newOffices);
    const QDate today = rt::Clock::today();
    // As the new office's test prices it.
    const QDate due(2026, 4, 1);
    EXPECT_EQ(clsPenalty().CalculatePenalty("Q", 1000, due.addDays(30 + 60), due, 7, 0, "Q", "O"), 40);
    const QString shown = messages.texts().join('\n');
    for (const QString &told :
         {QStringLiteral(
              "Penalty rules of late road tax: the office held none, so no counter charged a penalty "
              "on road tax paid late. It now holds the rules a new office starts with "
              "(PENALTY_SLAB_PARAM and PENALTY_SLAB; no screen enters them), and the counters charge "
              "them from today, %1:")
              .arg(rt::formatDate(today)),
          QStringLiteral(
              "- Rule 1, vehicles not new to road tax, every tax mode, in force from 01-Apr-2000 to "
              "31-Mar-2050: a month's tax is allowed 15 days and a quarter's, half year's, year's or "
              "one-time tax 30; then months 1 to 3 late: 2 % of the tax a month; months 4 to 12 late: "
              "3 % of the tax a month (at most 50 % of the tax); from month 13 late on: 50 % of the "
              "tax; none from 25-Dec to 01-Jan."),
          QStringLiteral("- Rule 2, vehicles new to road tax, every tax mode,"),
          QStringLiteral(
              "The registration entry's \"Report RTO\" list (a box the entry requires) offered no "
              "office, so no registration could be entered; it offers now RTO PUNE (code 12), the office "
              "itself, and OTHERS (code OTH), under which the clerk types another office's name.")})
        EXPECT_TRUE(shown.contains(told)) << told.toStdString() << "\n---\n" << shown.toStdString();

    EXPECT_EQ(newOfficeReportRtoOffered(), "OTHERS,RTO PUNE");
}

// A new office as the README makes one, TN 45: the series CAR (TN45 AB),
// GOODS (TN45 C), TAXI (TN45 T) and AL (TN45 Z) made by --add-series, and
// the parameters of MOTOR CAR, MOTOR CAB and GOODS CARRIER (LIGHT) saved at
// "Parameters" by its administrator. Each class's first period opens with
// both series boxes unchosen (nothing of the class shown before it), and
// its save asks for the box the approval numbers from until he chooses the
// class's own series there. A car, a cab and a carrier are then inspected,
// paid for, entered, taxed and approved: each is numbered from its own
// class's series, none from the office's first series (TN45 Z).
TEST_F(ShellTest, ANewOfficesRegistrationsAreNumberedFromTheSeriesItsParametersChose)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("office.db");
    QString errors;
    ASSERT_EQ(runInitdb(dir,
                        QStringList{path, "--state-code", "tn", "--office-code", "45", "--department",
                                    "Transport Department", "--office-name", "RTO Chennai", "--state-name",
                                    "Tamil Nadu", "--admin-password", "First Admin#1"},
                        nullptr, {}, &errors),
              0)
        << errors.toStdString();
    for (const auto &[category, letters] :
         {std::pair{"CAR", "AB"}, std::pair{"GOODS", "C"}, std::pair{"TAXI", "T"}, std::pair{"AL", "Z"}})
        ASSERT_EQ(runInitdb(dir, QStringList{"--add-series", path} +
                                     seriesOptions(category, "TN45", letters, "1", "9999")),
                  0)
            << category;

    // The office as the shared connection, its administrator at his desk.
    gCnn.close();
    gCnn.open(db::sqliteConnectionString(path), {}, {});
    gstrStateCd = "TN";
    gintRtoCd = 45;
    gstrHead1 = "TRANSPORT DEPARTMENT";
    gstrHead2 = "RTO CHENNAI";
    gstrPrintDesc = "TAMIL NADU";
    const QDate today = rt::Clock::today();
    DemoDesk::sitDown("ADMIN", today);
    ui::ScriptedMessages messages;

    // "Parameters": each class's first period, its own series chosen.
    {
        frmTaxSlabParm screen;
        const auto choose = [](QComboBox *list, const QString &code) {
            for (int i = 0; i < list->count(); ++i)
                if (list->itemText(i).section(':', -1).trimmed() == code)
                    list->setCurrentIndex(i);
            return list->currentIndex() >= 0;
        };
        for (const auto &[vhClass, type, series] :
             {std::tuple{7, "2", "CAR"}, std::tuple{52, "1", "TAXI"}, std::tuple{101, "1", "GOODS"}}) {
            for (int i = 0; i < screen.CboVhCategory->count(); ++i)
                if (Main::lastCode(screen.CboVhCategory->itemText(i)) == vhClass)
                    screen.CboVhCategory->setCurrentIndex(i);
            ASSERT_EQ(screen.CboEff_fm->currentText(), "New") << vhClass;
            for (const QComboBox *list : {screen.cboClass, screen.cboSeries, screen.cboTempSeries})
                EXPECT_EQ(list->currentText(), "") << vhClass << " " << list->objectName().toStdString();
            screen.txtNewEffDt->setText(DemoDesk::day(today));
            screen.cboClass->setCurrentIndex(QLatin1String(type) == QLatin1String("1") ? 0 : 1);
            ASSERT_TRUE(choose(screen.cboSeries, QLatin1String(series))) << vhClass;
            messages.clear();
            screen.cmdSave->click();
            EXPECT_TRUE(messages.lastText().contains("Allotment of TEMPORARY REGISTRATION MARK"))
                << vhClass << ": " << messages.lastText().toStdString();
            ASSERT_TRUE(choose(screen.cboTempSeries, QLatin1String(series))) << vhClass;
            screen.cmdSave->click();
            ASSERT_EQ(messages.lastText(), "New slab's parameters is successfully inserted.") << vhClass;
        }
    }
    {
        QStringList stored;
        for (db::Recordset rs = gCnn.query("SELECT VCH_CLASS, CLASS_TYPE, VCH_SERIES, TEMP_VCH_SERIES FROM "
                                           "TAX_SLAB_VCH_PARM ORDER BY VCH_CLASS");
             !rs.eof(); rs.moveNext())
            stored << QStringList{rs.text("VCH_CLASS"), rs.text("CLASS_TYPE"), rs.text("VCH_SERIES"),
                                  rs.text("TEMP_VCH_SERIES")}
                          .join(' ');
        EXPECT_EQ(stored.join(", ").toStdString(), "7 2 CAR CAR, 52 1 TAXI TAXI, 101 1 GOODS GOODS");
    }

    // The office's staff, a maker, its models and a dealer, and a tax slab
    // of each class (a car's life-time tax, a quarter's of the others).
    ASSERT_EQ(clsCheckUser().addAppUser("CASHIER", "Cash pw 1", "mnuNewReg#mnuTaxCalc#mnuCashClose", 3,
                                        "ADMIN", false, "First cashier", true),
              "success");
    addClerkAndOfficer();
    const clsMaster master;
    ASSERT_EQ(master.addMaker("TATA MOTORS"), "success");
    const int maker = gCnn.query("SELECT M_CODE FROM MAKER WHERE M_NAME = 'TATA MOTORS'").field(0).toInt();
    for (const char *name : {"NEXON", "INDICA", "ACE"})
        ASSERT_EQ(master.updateMaker(modelOf(maker, QLatin1String(name), 1200, 800000, 100, 1199), false,
                                     false, {}),
                  "success")
            << name;
    ASSERT_EQ(master.saveDealer(true, 1, "TR-1", "CHENNAI MOTORS", "1 MOUNT ROAD", "CHENNAI", QDate()),
              "success");
    ASSERT_EQ(FitOfficers::save({}, {{1, "S KUMAR", "Y"}}), "success");
    for (const auto &[vhClass, category, mode] :
         {std::tuple{7, " 2", "L"}, std::tuple{52, " 1", "Q"}, std::tuple{101, " 1", "Q"}}) {
        TaxSlabRecord slab = slabOfEveryVehicle(vhClass, QLatin1String(category), QLatin1String(mode),
                                                vhClass == 7 ? "PV" : "CM", QString::number(vhClass), today);
        if (vhClass == 7)
            slab.dblSale_Percent = 10;
        else
            slab.dblFLAT_RATE = 1000;
        ClsTaxSlab taxSlab;
        QString refusal;
        ASSERT_EQ(TaxSlabAdmin::insertSlab(taxSlab, slab, &refusal), TaxSlabAdmin::Outcome::Done)
            << vhClass << ": " << refusal.toStdString();
    }

    // The car, the cab and the carrier: inspected, paid for at "Fee - New
    // Vehicle", entered by the clerk, their road tax collected, approved.
    const auto vehicleOf = [&](int vhClass, const QString &category, const QString &model, const QString &tax,
                               int n) {
        DemoVehicles::Vehicle v;
        v.registered = v.purchased = today;
        v.owner = QStringLiteral("OWNER %1").arg(n);
        v.father = "FATHER";
        v.address = {QStringLiteral("%1 MOUNT ROAD").arg(n), "GUINDY", "CHENNAI", "600032"};
        v.vhClass = vhClass;
        v.category = category;
        v.maker = maker;
        v.model = model;
        v.cylinders = 4;
        v.hp = "100";
        v.seats = 5;
        v.unladen = 1200;
        v.laden = 1800;
        v.fuel = 1;
        v.chassis = QStringLiteral("TNCH%1").arg(n, 5, 10, QLatin1Char('0'));
        v.engine = QStringLiteral("TNEN%1").arg(n, 5, 10, QLatin1Char('0'));
        v.body = "SAL";
        v.colour = "WHITE";
        v.madeMonth = today.month();
        v.madeYear = today.year();
        v.dealer = 1;
        v.taxOption = tax;
        v.pvtCom = vhClass == 7 ? "PV" : "CM";
        v.saleAmount = 800000;
        v.cc = "1199";
        v.wheelbase = vhClass == 7 ? QString() : QStringLiteral("2400");
        v.norms = 4;
        v.reportOffice = "RTO CHENNAI";
        v.mobile = QStringLiteral("944400000%1").arg(n);
        return v;
    };
    const struct
    {
        int vhClass;
        const char *category;
        const char *model;
        const char *tax;
        const char *number;
    } vehicles[] = {{7, "LMV", "NEXON", "L", "TN45AB0001"},
                    {52, "LMV", "INDICA", "Q", "TN45T 0001"},
                    {101, "LGV", "ACE", "Q", "TN45C 0001"}};
    int n = 0;
    for (const auto &c : vehicles) {
        ++n;
        DemoVehicles::Vehicle v =
            vehicleOf(c.vhClass, QLatin1String(c.category), QLatin1String(c.model), QLatin1String(c.tax), n);
        v.number = QLatin1String(c.number);
        const QString key = QStringLiteral("NEW%1").arg(n);
        const QString receipt = QStringLiteral("N%1").arg(n);
        try {
            if (c.vhClass == 7)
                DemoVehicles::inspect(v, key, today);
            else
                DemoVehicles::inspectNewTransport(v, key, today);
            DemoVehicles::takeNewVehicleFee(v, key, DemoVehicles::Number::OfInspection, receipt, today, {19});
            DemoVehicles::enterNewOwner(v, key, receipt, today);
            DemoReceipts::collectRoadTax("CASHIER", today, QStringLiteral("T%1").arg(n), key);
            DemoVehicles::approveNewRegistration(v, key, receipt, today);
        } catch (const db::DbError &e) {
            ADD_FAILURE() << c.number << ": " << e.description().toStdString();
        }
        EXPECT_EQ(gCnn.query("SELECT REGN_NO FROM OWNER WHERE CHASI_NO = ?", {v.chassis}).text("REGN_NO"),
                  QLatin1String(c.number));
    }
    // The office's first series, the bulk approval's, gave none of them.
    EXPECT_EQ(gCnn.query("SELECT NUM FROM UP_MAST WHERE CAT = 'AL'").field(0).toInt(), 1);
    gCnn.close();
}
