// qv_fitofficer_worker DBFILE USER GOFILE CODE NAME: a workstation's
// "Manage Fitness Officer": reads the officers as the screen opens, gives
// officer CODE the name NAME (a new officer, active, when it read none of
// that code), prints "ready", waits for the file GOFILE and saves as USER,
// then prints the writer's answer.
#include "Worker.h"
#include "fitness/FitOfficers.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 5, [](const QStringList &args, QTextStream &out) {
        gstrUserId = args[2];
        const QList<FitOfficers::Officer> read = FitOfficers::read();
        QList<FitOfficers::Officer> edited = read;
        const qint64 code = args[4].toLongLong();
        bool found = false;
        for (FitOfficers::Officer &officer : edited)
            if (officer.code == code) {
                officer.name = args[5];
                found = true;
            }
        if (!found)
            edited.append({code, args[5], QStringLiteral("Y")});
        if (!readyThenWait(out, args[3]))
            return QStringLiteral("no signal");
        out << FitOfficers::save(read, edited) << '\n';
        return QString();
    });
}
