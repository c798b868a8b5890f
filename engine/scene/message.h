#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class DataNode;
struct Reader;

// The messages that an object hears by name (Object::Send and its kin): the operations that components describe.
struct ObjectMessages {
    static constexpr bool kIgnoresCase = false;
};

// The names that registered component classes answer in messages of the kind: their operations for ObjectMessages,
// else the handlers that their Describe gives for that kind (Schema::Handler).
const std::vector<std::string_view>& AnsweredNames(const std::type_info& kind);

// The text of the node, or empty for `~`; fails at the node if it is none of the answered names.
std::string ReadAnsweredMessage(const std::vector<std::string_view>& answered, bool ignoringCase, const DataNode& node);

// The name of a message that data gives, of one kind: a name that nothing answers is an error of the data. `~` says
// that there is none to send, as does a field left out; at run time a message that no receiver hears is no error.
//
// A kind says whether case matters, and may list with `static std::vector<std::string_view> Names()` the names that
// the receivers it stands for answer, when these are fewer than all that components answer.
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
        if constexpr (requires { Kind::Names(); }) {
            _name = ReadAnsweredMessage(Kind::Names(), Kind::kIgnoresCase, node);
        } else {
            _name = ReadAnsweredMessage(AnsweredNames(typeid(Kind)), Kind::kIgnoresCase, node);
        }
    }

private:
    std::string _name;
};

// A name that data gives of what another field holds, as a state of the animator that a field of the same component
// names: which names there are is known only once all is read, so it keeps where it was written, and a check made then
// fails there. See Component::WhenRead.
class DataName {
public:
    DataName() = default;
    DataName(std::string name) : _name(std::move(name)) {}
    DataName(const char* name) : _name(name) {}

    bool empty() const { return _name.empty(); }
    operator std::string_view() const { return _name; }
    operator const std::string&() const { return _name; }
    const std::string& Name() const { return _name; }
    bool operator==(std::string_view name) const { return _name == name; }

    void Read(const DataNode& node, const Reader&);

    // Fails where data wrote the name, naming the nearest of `known`, unless it is one of them or empty. `what` says
    // what the name should be, as "a state of its animator".
    void Require(const std::vector<std::string_view>& known, std::string_view what) const;

private:
    std::string _name;
    std::string _place;
};

}  // namespace Engine
