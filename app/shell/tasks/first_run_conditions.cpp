/*
 * Passes on the state that the first-run code keeps, read anew at each Check, so a step finished
 * while the graph runs is noticed without any subscription.
 */
#include "app/shell/first_run/first_run.h"
#include "engine/graph/task.h"

// Graph conditions about what the user has been through and said at the first run.
namespace ZorvikVune {
namespace {

using AppStart::FtueStepProgressBehaviour;
using Engine::Ref;
using Engine::Schema;

class IsFtueCompletedConditionTask final : public Engine::ConditionTask {
public:
    static void Describe(Schema<IsFtueCompletedConditionTask>& schema) {
        schema.Field("ftueLegalProgress", &IsFtueCompletedConditionTask::_ftueLegalProgress)
            .Field("ftueAgeProgress", &IsFtueCompletedConditionTask::_ftueAgeProgress);
    }

private:
    // Both steps must be complete. While the legal step is open the age step is not asked, but
    // both references have to be set for the condition to work.
    bool Check() override { return _ftueLegalProgress->IsFtueStepComplete() && _ftueAgeProgress->IsFtueStepComplete(); }

    Ref<FtueStepProgressBehaviour> _ftueLegalProgress;
    Ref<FtueStepProgressBehaviour> _ftueAgeProgress;
};

class IsFtueStepCompletedConditionTask final : public Engine::ConditionTask {
public:
    static void Describe(Schema<IsFtueStepCompletedConditionTask>& schema) {
        schema.Field("ftueStep", &IsFtueStepCompletedConditionTask::_ftueStep);
    }

private:
    bool Check() override { return _ftueStep->IsFtueStepComplete(); }

    Ref<FtueStepProgressBehaviour> _ftueStep;
};

// The plain negation of IsUserOfAge: whatever makes that false makes this condition hold.
class IsUserUnderageConditionTask final : public Engine::ConditionTask {
    bool Check() override { return !AppStart::FtueAgeSelect::IsUserOfAge(); }
};

}  // namespace

REGISTER_TASK(IsFtueCompletedConditionTask);
REGISTER_TASK(IsFtueStepCompletedConditionTask);
REGISTER_TASK(IsUserUnderageConditionTask);

}  // namespace ZorvikVune
