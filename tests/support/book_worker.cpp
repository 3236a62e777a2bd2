// qv_book_worker DBFILE PREFIX USER COUNT: issues COUNT receipt books of ten
// numbers each (1-10, 11-20, ...) under PREFIX to USER, as the receipt-book
// screen of another workstation would (the overlap asked first, then the
// book issued), and prints the writer's answer for each. ADMIN is logged in
// there.
#include "Worker.h"
#include "register/fees/clsRegistrationFees.h"

int main(int argc, char *argv[])
{
    return runWorker(argc, argv, 4, [](const QStringList &args, QTextStream &out) {
        gstrUserId = QStringLiteral("ADMIN"); // the administrator issues the books
        clsRegistrationFees books;
        const int count = args[4].toInt();
        for (int k = 0; k < count; ++k) {
            const double first = k * 10 + 1;
            const double last = first + 9;
            if (books.getDuplicateBookNo(args[2], first, last)) {
                out << "taken " << first << '\n';
                continue;
            }
            out << books.updateReceiptMaster({}, {}, args[2], first, args[3], last, false, first) << '\n';
        }
        return QString();
    });
}
