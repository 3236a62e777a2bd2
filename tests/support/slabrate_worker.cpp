// qv_slabrate_worker DBFILE RATE: the administrator at another workstation
// opens the tax slab editor on the demo office, goes to the transport
// vehicles' slab 5 (the light goods carriers' flat quarterly rate), types
// RATE as its rate and saves it; prints what the editor said.
#include "Worker.h"

#include "admin/forms/frmTaxSlab.h"

#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char *argv[])
{
    return runWorker<QApplication>(argc, argv, 2, [](const QStringList &args, QTextStream &out) {
        gstrUserId = QStringLiteral("ADMIN");
        ui::ScriptedMessages messages;
        frmTaxSlab editor;
        editor.CboVhCategory->setCurrentIndex(1);
        for (int i = 0; i < 10 && editor.lblSlab->text() != QLatin1String("Slab:5"); ++i)
            editor.NextCmd->click();
        if (editor.lblSlab->text() != QLatin1String("Slab:5"))
            return QStringLiteral("slab 5 not reached: ") + editor.lblSlab->text();
        editor.txtTaxRate->setText(args[2]);
        if (!editor.validateControl(editor.txtTaxRate))
            return QStringLiteral("rate refused: ") + messages.texts().join(QLatin1Char('|'));
        editor.SaveCmd->click();
        out << messages.texts().join(QLatin1Char('|')) << '\n';
        return QString();
    });
}
