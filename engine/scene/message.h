#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

class DataNode;
struct Reader;

// The messages that an object hears by name (Object::Send and its kin): the operations that components describe.
struct ObjectMessages {
    static constexpr bool kIgnoresCase = false;
};

// Whether a registered component class answers the message: with an operation for ObjectMessages, else with a handler
// that its Describe gives for that kind (Schema::Handler).
bool IsAnswered(const std::type_info& kind, bool ignoringCase, std::string_view message);

// The text of the node, or empty for `~`; fails at the node if nothing answers it.
std::string ReadAnsweredMessage(const std::type_info& kind, bool ignoringCase, const DataNode& node);

// The name of a message that data gives, of one kind: a name that nothing answers is an error of the data. `~` says
// that there is none to send, as does a field left out; at run time a message that no receiver hears is no error.
template <class Kind = ObjectMessages>
class Message {
public:
    Message() = default;
    Message(std::string name) : _name(std::move(name)) {}
    Message(const char* name) : _name(name) {}

    explicit operator bool() const { return !_name.empty(); }
    operator std::string_view() const { return _name; }
    const std::string& Name() const { return _name; }

    void Read(const DataNode& node, const Reader&) {
        _name = ReadAnsweredMessage(typeid(Kind), Kind::kIgnoresCase, node);
    }

private:
    std::string _name;
};

}  // namespace Engine
