#include "wizard_state.h"

#include "statements.h"

namespace veltrane {

const LineList &WizardState::runtimeStatements() const
{
    static const LineList none;
    return plan.runtime() ? associationLines() : none;
}

} // namespace veltrane
