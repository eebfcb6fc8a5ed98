/*
 * Gives the association lines while the plan holds a runtime, else an empty list.
 */
#include "wizard_state.h"

#include "generated_lines.h"

namespace veltrane {

const LineList &WizardState::runtimeStatements() const
{
    static const LineList none;
    return plan.runtime() ? associationLines() : none;
}

} // namespace veltrane
