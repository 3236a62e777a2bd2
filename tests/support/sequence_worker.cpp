// qv_sequence_worker DBFILE COUNT: takes COUNT numbers of the DRAFT counter,
// one transaction each, as a second workstation would, and prints them.
#include "Worker.h"
#include "common/PrintPmt.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 2, [](const QStringList &args, QTextStream &out) {
        const int count = args[2].toInt();
        for (int i = 0; i < count; ++i)
            out << PrintPmt::getNextSequence(QStringLiteral("DRAFT")) << '\n';
        return QString();
    });
}
