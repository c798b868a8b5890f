#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/data_node.h"
#include "engine/scene/layer.h"

namespace Engine {

class Object;
class TypeInfo;

template <class T>
const TypeInfo& TypeOf();

// Where a value is being read: the object that paths start from, and the one that "/" stands for.
struct Reader {
    Object* self = nullptr;
    Object* root = nullptr;

    // Set while all data is being checked, when slow checks are worth making.
    bool thorough = false;

    // Checks that wait until all of the file is read, as of a name that another component of it knows (see
    // Component::WhenRead). Null where all is read already, as when a graph's owner reads its tasks for itself.
    std::vector<std::function<void()>>* whenRead = nullptr;

    // Makes the check once all of the file is read, or at once if all is read already.
    void WhenRead(std::function<void()> check) const;

    // What "path", "path:Component" or "template:folder/name" names. With no component named it is the object or the
    // first of its components that `accepts` takes.
    Tracked& Resolve(const DataNode& node, bool (*accepts)(Tracked&), const std::type_info& wanted) const;
    Object& ResolveObject(std::string_view path, const DataNode& at) const;
};

// Which thing of a copy stands for which of the original.
class Remapping {
public:
    void Add(const Tracked& original, Tracked& copy) { _copies[&original] = &copy; }

    // The copy, or the thing itself if it lies outside what was copied.
    Tracked* operator()(Tracked* original) const;

private:
    std::unordered_map<const Tracked*, Tracked*> _copies;
};

// How data gives a T, and how a copied T comes to point into the copy. Beside the types below, a field can be:
//  - an enumeration with ENUM_NAMES;
//  - a record with `static void Describe(Schema<T>&)`, written as a map or as a row of its fields in order;
//  - anything with `void Read(const DataNode&, const Reader&)`, and `void Remap(const Remapping&)` if it holds handles.
template <class T>
struct DataType;

template <class T>
T ReadData(const DataNode& node, const Reader& reader = {}) {
    T value{};
    DataType<T>::Read(value, node, reader);
    return value;
}

void ReadPlain(bool& value, const DataNode& node);
void ReadPlain(float& value, const DataNode& node);
void ReadPlain(double& value, const DataNode& node);
void ReadPlain(std::string& value, const DataNode& node);
void ReadPlain(Vec2& value, const DataNode& node);
void ReadPlain(Vec3& value, const DataNode& node);
void ReadPlain(Vec4& value, const DataNode& node);
void ReadPlain(Color& value, const DataNode& node);
void ReadPlain(Curve& value, const DataNode& node);
void ReadPlain(Layer& value, const DataNode& node);
void ReadPlain(LayerMask& value, const DataNode& node);

long long ReadEnum(const EnumNames& names, const DataNode& node);
const std::vector<DataNode>& ReadItems(const DataNode& node, size_t count);
void ReadFields(const TypeInfo& type, void* record, const DataNode& node, const Reader& reader);
void ReadField(const TypeInfo& type, void* record, const DataNode& entry, const Reader& reader);
void CopyFields(const TypeInfo& type, void* to, const void* from, const Remapping& remapping);

template <class T>
concept PlainData = requires(T& value, const DataNode& node) {
    ReadPlain(value, node);
};

template <class T>
concept SelfReading = requires(T& value, const DataNode& node, const Reader& reader) {
    value.Read(node, reader);
};

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    NamesOf(value);
};

template <class T>
concept Record = !std::is_base_of_v<Tracked, T> && requires {
    &T::Describe;
};

template <class T>
struct DataType {
    static constexpr bool kReadable =
        PlainData<T> || SelfReading<T> || std::is_integral_v<T> || NamedEnum<T> || Record<T>;

    static void Read(T& value, const DataNode& node, [[maybe_unused]] const Reader& reader) {
        static_assert(kReadable, "data cannot give this type: see DataType");
        if constexpr (SelfReading<T>) {
            value.Read(node, reader);
        } else if constexpr (PlainData<T>) {
            ReadPlain(value, node);
        } else if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(node.Integer())) {
                node.Fail("the number is out of range");
            }
            value = static_cast<T>(node.Integer());
        } else if constexpr (NamedEnum<T>) {
            value = static_cast<T>(ReadEnum(NamesOf(value), node));
        } else {
            ReadFields(TypeOf<T>(), &value, node, reader);
        }
    }

    static void Remap([[maybe_unused]] T& value, [[maybe_unused]] const Remapping& remapping) {
        if constexpr (requires { value.Remap(remapping); }) {
            value.Remap(remapping);
        } else if constexpr (Record<T>) {
            CopyFields(TypeOf<T>(), &value, &value, remapping);
        }
    }
};

template <class T>
struct DataType<Ref<T>> {
    static constexpr bool kReadable = true;

    static void Read(Ref<T>& value, const DataNode& node, const Reader& reader) {
        const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = node.IsNothing() ? nullptr : dynamic_cast<T*>(&reader.Resolve(node, accepts, typeid(T)));
    }

    static void Remap(Ref<T>& value, const Remapping& remapping) {
        value = dynamic_cast<T*>(remapping(AsTracked(value.Get())));
    }
};

template <class T>
struct DataType<std::vector<T>> {
    static constexpr bool kReadable = DataType<T>::kReadable;

    static void Read(std::vector<T>& values, const DataNode& node, const Reader& reader) {
        values.clear();
        for (const DataNode& item : node.Items()) {
            values.push_back(ReadData<T>(item, reader));
        }
    }

    static void Remap(std::vector<T>& values, const Remapping& remapping) {
        if constexpr (std::is_class_v<T>) {
            for (T& value : values) {
                DataType<T>::Remap(value, remapping);
            }
        }
    }
};

// A list of which data must give at least one item, for what always has one of them in force.
template <class T>
struct NonEmptyList : std::vector<T> {
    void Read(const DataNode& node, const Reader& reader) {
        DataType<std::vector<T>>::Read(*this, node, reader);
        if (this->empty()) {
            node.Fail("expected a list of at least one item");
        }
    }

    void Remap(const Remapping& remapping) { DataType<std::vector<T>>::Remap(*this, remapping); }
};

template <class T, size_t N>
struct DataType<std::array<T, N>> {
    static constexpr bool kReadable = DataType<T>::kReadable;

    static void Read(std::array<T, N>& values, const DataNode& node, const Reader& reader) {
        auto value = values.begin();
        for (const DataNode& item : ReadItems(node, N)) {
            DataType<T>::Read(*value++, item, reader);
        }
    }

    static void Remap(std::array<T, N>& values, const Remapping& remapping) {
        for (T& value : values) {
            DataType<T>::Remap(value, remapping);
        }
    }
};

template <class T>
struct DataType<std::optional<T>> {
    static constexpr bool kReadable = DataType<T>::kReadable;

    static void Read(std::optional<T>& value, const DataNode& node, const Reader& reader) {
        value = node.IsNothing() ? std::nullopt : std::optional(ReadData<T>(node, reader));
    }

    static void Remap(std::optional<T>& value, const Remapping& remapping) {
        if (value) {
            DataType<T>::Remap(*value, remapping);
        }
    }
};

// A map that is read again, as by an override, keeps the entries that are not named again.
template <class Key, class T, class Less>
struct DataType<std::map<Key, T, Less>> {
    static constexpr bool kReadable = DataType<T>::kReadable;

    static void Read(std::map<Key, T, Less>& values, const DataNode& node, const Reader& reader) {
        for (const DataNode& entry : node.Entries()) {
            if constexpr (std::is_same_v<Key, std::string>) {
                DataType<T>::Read(values[entry.Key()], entry, reader);
            } else {
                DataType<T>::Read(values[ReadData<Key>(entry.Fragment(entry.Key()))], entry, reader);
            }
        }
    }

    static void Remap(std::map<Key, T, Less>& values, const Remapping& remapping) {
        for (auto& [key, value] : values) {
            DataType<T>::Remap(value, remapping);
        }
    }
};

}  // namespace Engine
