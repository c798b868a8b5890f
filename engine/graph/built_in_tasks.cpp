/*
 * Defines the stock actions and conditions that a graph can be built from, and registers them at
 * the end. Each Describe binds the names used in data to fields, which are filled before the task
 * runs. An action starts in Execute and is over once EndAction is called, either at once or from a
 * routine that waits over frames; a condition answers through Check.
 */
#include "engine/core/comparison.h"
#include "engine/graph/graph.h"
#include "engine/graph/graph_owner.h"

namespace Engine {
namespace {

// A variable or a constant, of any kind.
struct Operand {
    // A node that names no variable is read as a constant, held in a value of its own. Either way
    // the tasks work through the pointer, so they see a variable's present value and can write to
    // it.
    void Read(const DataNode& node, const Reader&) {
        value = ReadGraphVariable(node);
        if (!value) {
            value = std::make_shared<GraphValue>(ReadGraphValue(node));
        }
    }

    // Not null even if the field is left out of the data, since the tasks dereference it
    // unchecked.
    std::shared_ptr<GraphValue> value = std::make_shared<GraphValue>();
};

struct ComparisonSign {
    void Read(const DataNode& node, const Reader&) {
        // Fail must not return, as the optional is dereferenced right after.
        if (!ComparisonOf(node.Text())) {
            node.Fail("expected ==, !=, <, <=, > or >=");
        }
        comparison = *ComparisonOf(node.Text());
    }

    Comparison comparison = Comparison::EqualTo;
};

class WaitActionTask final : public ActionTask {
public:
    static void Describe(Schema<WaitActionTask>& schema) {
        schema.Field("seconds", &WaitActionTask::_seconds).Field("realTime", &WaitActionTask::_realTime);
    }

private:
    void Execute() override { StartRoutine(WaitAndEnd()); }

    Routine WaitAndEnd() {
        // The length is read once, as the wait begins: a later change of the variable does not
        // alter a wait under way.
        const Wait wait = _realTime ? RealSeconds(_seconds.Get()) : Seconds(_seconds.Get());
        co_await wait;
        EndAction();
    }

    Variable<float> _seconds;
    bool _realTime = false;
};

class WaitUntilActionTask final : public ActionTask {
public:
    static void Describe(Schema<WaitUntilActionTask>& schema) {
        schema.Field("condition", &WaitUntilActionTask::_condition);
    }

private:
    void Execute() override {
        // Enabled before the routine first asks whether it holds; WhenStopped is the counterpart
        // that disables it.
        _condition.SetEnabled(true);
        StartRoutine(WaitAndEnd());
    }

    void WhenStopped() override { _condition.SetEnabled(false); }

    Routine WaitAndEnd() {
        // Tested before the first wait, so a condition that already holds costs no extra frame.
        while (!_condition.Holds(Graph())) {
            co_await NextFrame();
        }
        EndAction();
    }

    GraphCondition _condition;
};

class CallActionTask final : public ActionTask {
public:
    static void Describe(Schema<CallActionTask>& schema) { schema.Field("calls", &CallActionTask::_calls); }

private:
    void Execute() override {
        _calls.Invoke();
        EndAction();
    }

    WiredEvent<> _calls;
};

class SendActionTask final : public ActionTask {
public:
    static void Describe(Schema<SendActionTask>& schema) {
        schema.Field("name", &SendActionTask::_name)
            .Field("value", &SendActionTask::_value)
            .Field("to", &SendActionTask::_to);
    }

private:
    void Execute() override {
        // With no "to" the event goes to all. A "to" that is given but refers to nothing sends
        // nothing, rather than falling back to a global event, and the action still ends.
        if (!_to) {
            GraphOwner::SendGlobalEvent(_name, _value.Get());
        } else if (*_to) {
            (*_to)->SendEvent(_name, _value.Get());
        }
        EndAction();
    }

    std::string _name;
    Variable<std::string> _value;
    std::optional<Ref<GraphOwner>> _to;
};

class SetActionTask final : public ActionTask {
public:
    static void Describe(Schema<SetActionTask>& schema) {
        schema.Field("variable", &SetActionTask::_variable).Field("value", &SetActionTask::_value);
    }

private:
    // Compares which alternative each variant holds, so that Execute cannot turn a variable into
    // another kind. An empty string means there is no complaint.
    std::string Initialize() override {
        return _variable.value->index() == _value.value->index() ? "" : "Set: the value is not of the variable's kind.";
    }

    // Copies the value, not the pointer, so the variable stays the same shared object and does not
    // follow the source afterwards.
    void Execute() override {
        *_variable.value = *_value.value;
        EndAction();
    }

    Operand _variable;
    Operand _value;
};

class EventConditionTask final : public ConditionTask {
public:
    static void Describe(Schema<EventConditionTask>& schema) {
        schema.Field("name", &EventConditionTask::_name)
            .Field("value", &EventConditionTask::_value)
            .Field("into", &EventConditionTask::_into);
    }

private:
    bool Check() override {
        const std::optional<GraphEvent>& event = Graph().OfferedEvent();
        // Without a "value" in the data, an event of the right name matches whatever it carries.
        // `_into` is written only on a match, so a refused event leaves the variable alone.
        if (!event || event->name != _name || (_value && event->value != *_value)) {
            return false;
        }
        _into.Set(event->value);
        return true;
    }

    std::string _name;
    std::optional<std::string> _value;
    Variable<std::string> _into;
};

class CompareConditionTask final : public ConditionTask {
public:
    static void Describe(Schema<CompareConditionTask>& schema) {
        schema.Field("variable", &CompareConditionTask::_variable)
            .Field("is", &CompareConditionTask::_sign)
            .Field("value", &CompareConditionTask::_value);
    }

private:
    // Both operands are read through their pointers at each check, so a changed variable counts at
    // the next one.
    bool Check() override { return Compare(*_variable.value, _sign.comparison, *_value.value); }

    Operand _variable;
    ComparisonSign _sign;
    Operand _value;
};

class AfterConditionTask final : public ConditionTask {
public:
    static void Describe(Schema<AfterConditionTask>& schema) { schema.Field("seconds", &AfterConditionTask::_seconds); }

private:
    // Strictly more: with 2 seconds set, it does not hold at exactly 2.
    bool Check() override { return Graph().SecondsInState() > _seconds.Get(); }

    Variable<float> _seconds;
};

}  // namespace

REGISTER_TASK(WaitActionTask);
REGISTER_TASK(WaitUntilActionTask);
REGISTER_TASK(CallActionTask);
REGISTER_TASK(SendActionTask);
REGISTER_TASK(SetActionTask);
REGISTER_TASK(EventConditionTask);
REGISTER_TASK(CompareConditionTask);
REGISTER_TASK(AfterConditionTask);

}  // namespace Engine
