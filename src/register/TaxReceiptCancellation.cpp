/*
 * Keeps the one shared pointer that install sets and installed returns.
 */
#include "TaxReceiptCancellation.h"

namespace {
TaxReceiptCancellation *g_installed = nullptr;
} // namespace

TaxReceiptCancellation *TaxReceiptCancellation::installed()
{
    return g_installed;
}

void TaxReceiptCancellation::install(TaxReceiptCancellation *implementation)
{
    // Replaces any earlier pointer without deleting its object.
    g_installed = implementation;
}
