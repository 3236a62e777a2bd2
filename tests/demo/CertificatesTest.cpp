// "Certificate printing": the clerk prints, from "Print" > "Certificates" >
// "R.C. /Tax Card", what each demo receipt entitles its vehicle to: the
// certificate of the new registration KA01MA4501 (N4501), its particulars
// (P4501), the certificate and the endorsement slip of its change of address
// (C4501), its Form-24 (the number itself), the provisional certificate of
// KA01TP4501 (T4501) and the duplicate tax card of KA01AB4401 (D4401, its
// tax receipt T4401 printed again). A certificate printed once is refused on
// a later day until the administrator releases it with "Application" >
// "RC Reprint".
#include "DemoRoad.h"

#include <QPlainTextEdit>

namespace {

class Certificates : public DemoRoad
{
protected:
    // Types a receipt (or registration) number into the print screen and
    // leaves the box, which lists what it may print: answers the items as
    // "kind and description :code".
    static QStringList listFor(QWidget *print, const QString &number)
    {
        type(print, "txtRegNo", number);
        QStringList items;
        auto *list = child<QComboBox>(print, "cboTransaction");
        for (int i = 0; list && i < list->count(); ++i)
            items << list->itemText(i).chopped(4).trimmed() + QStringLiteral(" :") +
                         list->itemText(i).right(3);
        return items;
    }
    // Chooses the item that begins with the text and prints it.
    static void print(QWidget *print, const QString &item)
    {
        if (pick(print, "cboTransaction", item))
            click(print, "cmdPrint");
    }
    // Logs in as the clerk, who prints the certificates, and works the
    // print screen from its menu item.
    void atThePrintScreen(const std::function<void(QWidget *)> &act)
    {
        ASSERT_TRUE(logIn(QStringLiteral("CLERK")));
        messages.clear();
        EXPECT_EQ(work(QStringLiteral("mnuPrintNewRC"), act), QStringList{"frmPrintRC"});
    }
    // The printouts made so far, in order: their report and their text on
    // one line ("report: text").
    QStringList printouts() const
    {
        QStringList texts;
        for (const report::OutputCapture::Job &job : capture->jobs())
            texts << job.report.name() + QStringLiteral(": ") + pdfText(job.pdfPath).simplified();
        return texts;
    }
    // What was told, but for where a direct print went on a workstation
    // without a printer.
    QStringList told() const
    {
        QStringList texts = messages.texts();
        texts.removeIf([](const QString &text) {
            return text.startsWith(QLatin1String("This workstation has no printer"));
        });
        return texts;
    }
    // The print records of a receipt: "purpose vehicle user date" each.
    static QStringList printRecords(const QString &receipt)
    {
        QStringList records;
        for (db::Recordset rs = gCnn.query(QStringLiteral("SELECT PUR_CD, REGN_NO, DEAL_CD, PRN_DATE FROM "
                                                          "RC_PRINT WHERE RECP_NO = ? ORDER BY PUR_CD"),
                                           {receipt});
             !rs.eof(); rs.moveNext())
            records << QStringLiteral("%1 %2 %3 %4")
                           .arg(rs.text(QStringLiteral("PUR_CD")), rs.text(QStringLiteral("REGN_NO")),
                                rs.text(QStringLiteral("DEAL_CD")),
                                rt::formatDate(rs.field(QStringLiteral("PRN_DATE")).toDate()));
        return records;
    }
};

// Expects each text in the printout.
void expectIn(const QString &printout, std::initializer_list<const char *> texts)
{
    for (const char *text : texts)
        EXPECT_TRUE(printout.contains(QLatin1String(text))) << text << " not in " << printout.toStdString();
}

} // namespace

TEST_F(Certificates, EachDemoReceiptPrintsWhatItEntitlesItsVehicleTo)
{
    // Each number typed, the list it gives and the item printed from it
    // (C4501 twice: its certificate, then its slip).
    const std::pair<const char *, const char *> prints[] = {{"N4501", "RC  "},
                                                            {"P4501", "Particular  of RC"},
                                                            {"C4501", "RC  "},
                                                            {"C4501", "Slip"},
                                                            {"KA01MA4501", "Form-24"},
                                                            {"T4501", "RC:Temporary Registration"},
                                                            {"D4401", "Duplicate Tax Card"}};
    QStringList listed;
    atThePrintScreen([&](QWidget *screen) {
        for (const auto &[number, item] : prints) {
            listed << listFor(screen, QLatin1String(number)).join(QLatin1Char('|'));
            print(screen, QLatin1String(item));
        }
    });
    const QString certificateAndSlip = QStringLiteral("RC          COA :054|Slip        COA :054");
    EXPECT_EQ(listed, (QStringList{"RC :019", "Particular  of RC :053", certificateAndSlip,
                                   certificateAndSlip, "Form-24 :888", "RC:Temporary Registration :015",
                                   "Duplicate Tax Card (T4401) :072"}));
    EXPECT_EQ(told(), QStringList{}) << shown().toStdString();

    const QStringList out = printouts();
    ASSERT_EQ(out.size(), 7) << printedReports().join(',').toStdString();
    // The certificate of the new registration, with its fees and its tax.
    EXPECT_TRUE(out[0].startsWith(QLatin1String("rptRCPrint: ")));
    expectIn(out[0],
             {"KA01MA4501", "LATHA MENON", "MA3DEMO4501", "DEMO URBAN BANK", "amounting Rs. 115200 )",
              "receipt no. X4501", "amounting Rs. 5650) as applicable is realised vide receipt no. N4501"});
    EXPECT_TRUE(out[1].startsWith(QLatin1String("rptVehParticular: ")));
    expectIn(out[1], {"KA01MA4501", "LATHA MENON", "HYPOTHECATION WITH DEMO URBAN BANK",
                      "Fee Rs. 200/- VIDE CH.No. P4501"});
    // The certificate endorsed with the change of address, and its slip
    // (two copies) with the new address.
    EXPECT_TRUE(out[2].startsWith(QLatin1String("rptRCPrint: ")));
    expectIn(out[2],
             {"KA01MA4501", "(COA)", "amounting Rs. 250) as applicable is realised vide receipt no. C4501"});
    EXPECT_TRUE(out[3].startsWith(QLatin1String("rptSlipPrint: ")));
    EXPECT_EQ(
        out[3].count(QStringLiteral("PAID FEE : Rs.200 VIDE CH.No C4501 DATED ") + rt::formatDate(made) +
                     QStringLiteral(". ADDRESS CHANGED TO 21 NEW ADDRESS ROAD, DEMO NAGAR, BENGALURU WITH "
                                    "EFFECT FROM ") +
                     rt::formatDate(made) + QStringLiteral(". Registering Authority")),
        2)
        << out[3].toStdString();
    EXPECT_TRUE(out[4].startsWith(QLatin1String("rptForm24Print: ")));
    expectIn(out[4], {"KA01MA4501", "21 NEW ADDRESS ROAD", "Rs. 600/- N4501",
                      "TAX PAID Rs. 115200/- VIDE CH.No. X4501"});
    // Its registration, of two days ago, runs fifteen years less a day, as
    // its particulars and its Form-24 state.
    const QDate registered = made.addDays(-2);
    const QString validUpto = rt::formatDate(rt::addMonths(registered, 180).addDays(-1));
    EXPECT_TRUE(out[1].contains(validUpto)) << out[1].toStdString();
    EXPECT_TRUE(
        out[4].contains(QStringLiteral("Validity of registration from ") + rt::formatDate(registered)) &&
        out[4].contains(validUpto + QLatin1Char('.')))
        << out[4].toStdString();
    EXPECT_TRUE(out[5].startsWith(QLatin1String("rptTmp_RCPrint: ")));
    expectIn(out[5], {"KA01TP4501", "ANIL SHETTY", "REGISTRATION AT PUNE", "Rs.150/- VIDE CH.No. T4501",
                      "Rs.2400/- VIDE CH.No. T4501"});
    // The duplicate tax card: the life-time tax receipt of ten days ago.
    EXPECT_TRUE(out[6].startsWith(QLatin1String("rptTaxRcptPrint: T4401 ")));
    expectIn(out[6],
             {"KA01AB4401", "Life Time Tax", "117050/(in words) One Lakh Seventeen Thousand Fifty Only",
              "Duplicate(PAID FEE VIDE CH.No:D4401)"});

    // The certificates and the particulars print once per receipt and
    // purpose; Form-24, the provisional certificate and the tax card keep
    // no record.
    const QString today = rt::formatDate(made);
    EXPECT_EQ(printRecords("N4501"), QStringList{"19 KA01MA4501 CLERK " + today});
    EXPECT_EQ(printRecords("P4501"), QStringList{"53 KA01MA4501 CLERK " + today});
    EXPECT_EQ(printRecords("C4501"), QStringList{"54 KA01MA4501 CLERK " + today});
    EXPECT_EQ(number("SELECT COUNT(*) FROM RC_PRINT"), 3);
}

TEST_F(Certificates, APrintedCertificateIsPrintedAgainOnceTheAdministratorReleasesIt)
{
    const auto printTheNewCertificate = [](QWidget *screen) {
        listFor(screen, "N4501");
        print(screen, "RC  ");
    };
    atThePrintScreen(printTheNewCertificate);
    logOff();
    EXPECT_EQ(printRecords("N4501"), QStringList{"19 KA01MA4501 CLERK " + rt::formatDate(made)});

    // The next morning the same certificate is refused.
    const QDate nextDay = made.addDays(1);
    rt::Clock::setFixed(QDateTime(nextDay, QTime(10, 0)));
    atThePrintScreen(printTheNewCertificate);
    logOff();
    EXPECT_EQ(told().value(0),
              "RC has been printed by: CLERK\r\non date: " + rt::formatDate(made) +
                  " For This Purpose\r\nIf you want to print it again, either pay fee \r\nor "
                  "contact the administrator.");
    EXPECT_EQ(printedReports(), QStringList{"rptRCPrint"});

    // The administrator finds the receipt of the vehicle's last print and
    // releases it, with a remark.
    ASSERT_TRUE(logIn(QStringLiteral("ADMIN")));
    messages.clear();
    messages.answer(ui::Answer::Yes);
    QString found;
    EXPECT_EQ(work(QStringLiteral("mnuRcReprint"),
                   [&found](QWidget *screen) {
                       type(screen, "txtRegnNo", "KA01MA4501");
                       found = child<QLineEdit>(screen, "txtRecptNo")->text();
                       // Not without a remark.
                       click(screen, "cmdAllowReprint");
                       auto *remarks = child<QPlainTextEdit>(screen, "txtRemarks");
                       QTest::mouseClick(remarks->viewport(), Qt::LeftButton);
                       QTest::keyClicks(remarks, "SPOILT IN THE PRINTER");
                       click(screen, "cmdAllowReprint");
                   }),
              QStringList{"frmRCReprint"});
    logOff();
    EXPECT_EQ(found, "N4501");
    EXPECT_EQ(messages.texts().mid(0, 3),
              (QStringList{"Remarks should not be blank.", "Do you sure to re-print? ",
                           "Reprint approved. Use Receipt Number 'N4501 ' in Quorvel for Printing RC Book"}))
        << shown().toStdString();
    EXPECT_EQ(printRecords("N4501"), QStringList{});
    EXPECT_EQ(value("SELECT REGN_NO || ' ' || DEAL_CD || ' ' || PRN_DATE || ' ' || PUR_CD || ' ' || "
                    "REPRINT_ORDER_BY || ' ' || REPRINT_ORDER_DT || ' ' || REMARKS FROM ZEB_RC_REPRINT "
                    "WHERE RECP_NO = 'N4501'")
                  .toString(),
              QStringLiteral("KA01MA4501 CLERK %1 19 ADMIN %2 SPOILT IN THE PRINTER")
                  .arg(made.toString(Qt::ISODate), nextDay.toString(Qt::ISODate)));

    // Printed again, and recorded again on the day of the new print.
    atThePrintScreen(printTheNewCertificate);
    EXPECT_EQ(told(), QStringList{}) << shown().toStdString();
    EXPECT_EQ(printedReports(), (QStringList{"rptRCPrint", "rptRCPrint"}));
    EXPECT_TRUE(printed(QStringLiteral("rptRCPrint")).contains(QStringLiteral("KA01MA4501")));
    EXPECT_EQ(printRecords("N4501"), QStringList{"19 KA01MA4501 CLERK " + rt::formatDate(nextDay)});
}
