#include "register/RegisterServices.h"

namespace {
RegisterServices::InspectionMove &moveSlot()
{
    static RegisterServices::InspectionMove move;
    return move;
}
RegisterServices::ClassParameters &parametersSlot()
{
    static RegisterServices::ClassParameters parameters;
    return parameters;
}
RegisterServices::TaxCancellation &cancellationSlot()
{
    static RegisterServices::TaxCancellation cancellation;
    return cancellation;
}
} // namespace

void RegisterServices::installInspectionMove(InspectionMove move)
{
    moveSlot() = std::move(move);
}

void RegisterServices::installClassParameters(ClassParameters parameters)
{
    parametersSlot() = std::move(parameters);
}

const RegisterServices::InspectionMove &RegisterServices::inspectionMove()
{
    return moveSlot();
}

const RegisterServices::ClassParameters &RegisterServices::classParameters()
{
    return parametersSlot();
}

void RegisterServices::installTaxCancellation(TaxCancellation cancellation)
{
    cancellationSlot() = std::move(cancellation);
}

const RegisterServices::TaxCancellation &RegisterServices::taxCancellation()
{
    return cancellationSlot();
}
