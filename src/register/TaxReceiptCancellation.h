#pragma once

#include <QDate>
#include <QString>

// The tax side of a receipt cancellation. The register cannot depend on the
// tax engine (the engine draws its receipt numbers from the register), so the
// engine installs its implementation here at start-up and the receipt
// cancellation calls it inside its own transaction.
class TaxReceiptCancellation
{
public:
    struct Result
    {
        qint64 lines = 0; // tax and fee lines moved to the cancel tables
        QString refused;  // not empty: why the cancellation must not go on
    };

    virtual ~TaxReceiptCancellation() = default;
    // Cancels the receipt's tax lines (and every receipt that shares an
    // instrument with them) inside the caller's transaction. Throws db::DbError.
    virtual Result cancelTaxLines(const QString &rcptNo, const QString &reason, const QDate &date,
                                  const QString &user) = 0;

    // The installed implementation; nullptr while none is installed.
    static TaxReceiptCancellation *installed();
    static void install(TaxReceiptCancellation *implementation);
};
