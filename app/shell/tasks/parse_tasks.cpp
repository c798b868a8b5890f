/*
 * Cleans up a text variable, tries to read it as a value and writes the target only on success.
 * Both actions end at once either way, so a graph cannot tell a failure from the end of the
 * action; it has to give the target a default beforehand.
 */
#include "engine/core/text.h"
#include "engine/graph/task.h"

// Graph tasks that read a text, such as an event's value, into a variable. One that does not parse changes nothing.
namespace ZorvikVune {
namespace {

using Engine::Schema;
using Engine::Variable;

class ParseBoolFromStringActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<ParseBoolFromStringActionTask>& schema) {
        schema.Field("stringParameter", &ParseBoolFromStringActionTask::_stringParameter)
            .Field("boolParameter", &ParseBoolFromStringActionTask::_boolParameter);
    }

private:
    void Execute() override {
        // Spaces around the word and its case do not matter: " True " is read as true. Other
        // words, such as "yes" or "1", leave the target alone.
        const std::string text = Engine::ToLower(Engine::Trim(_stringParameter.Get()));
        if (text == "true" || text == "false") {
            _boolParameter.Set(text == "true");
        }
        EndAction();
    }

    Variable<std::string> _stringParameter;
    Variable<bool> _boolParameter;
};

class ParseFloatFromStringActionTask final : public Engine::ActionTask {
public:
    static void Describe(Schema<ParseFloatFromStringActionTask>& schema) {
        schema.Field("stringParameter", &ParseFloatFromStringActionTask::_stringParameter)
            .Field("floatParameter", &ParseFloatFromStringActionTask::_floatParameter);
    }

private:
    void Execute() override {
        // Tests whether there is a number, not its value, so "0" is stored like any other.
        if (const auto number = Engine::ParseNumber<float>(Engine::Trim(_stringParameter.Get()))) {
            _floatParameter.Set(*number);
        }
        EndAction();
    }

    Variable<std::string> _stringParameter;
    Variable<float> _floatParameter;
};

}  // namespace

REGISTER_TASK(ParseBoolFromStringActionTask);
REGISTER_TASK(ParseFloatFromStringActionTask);

}  // namespace ZorvikVune
