#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// How values travel to and from a robot: big-endian, with bools and enums as one byte.
namespace Zorvik::Commands {

using u8 = std::uint8_t;
using u16 = std::uint16_t;
using u32 = std::uint32_t;
using u64 = std::uint64_t;
using i8 = std::int8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;

// An argument that views the caller's array, less the elements past the cap.
template <class Element, std::size_t Cap = SIZE_MAX>
struct UpTo {
    UpTo(std::span<const Element> all) : elements(all.first(all.size() < Cap ? all.size() : Cap)) {}
    UpTo(const std::vector<Element>& all) : UpTo(std::span(all)) {}
    UpTo(std::initializer_list<Element> all) : UpTo(std::span(all.begin(), all.size())) {}

    std::span<const Element> elements;
};

// A field that takes the rest of a reply, and stops at the cap.
template <class Element, std::size_t Cap>
struct ListOf : std::vector<Element> {
    static constexpr std::size_t kCap = Cap;
};

// Made and destroyed out of line: every command that a file sends would otherwise make the vector's code again.
class PayloadWriter {
public:
    PayloadWriter();
    ~PayloadWriter();

    template <class... Values>
    void Write(const Values&... values) {
        (Append(values), ...);
    }

    std::span<const u8> Bytes() const { return _bytes; }

private:
    static constexpr std::size_t kUsualSize = 40;

    template <class Integer>
    void Append(Integer value) {
        static_assert(std::is_integral_v<Integer> || std::is_enum_v<Integer>);
        AppendInteger(static_cast<u64>(value), std::is_enum_v<Integer> ? 1 : sizeof(value));
    }

    template <class Element, std::size_t Cap>
    void Append(UpTo<Element, Cap> array) {
        for (const Element element : array.elements) {
            Append(element);
        }
    }

    void Append(float value) { Append(std::bit_cast<u32>(value)); }

    // As ASCII, with no length and no terminator.
    void Append(std::string_view text);
    void AppendInteger(u64 value, std::size_t size);

    std::vector<u8> _bytes;
};

// Throws Api::MalformedReply rather than read past the end, or read a float that is not finite.
class PayloadReader {
public:
    explicit PayloadReader(std::span<const u8> bytes) : _bytes(bytes) {}

    // A record is read field by field, unless it has a static Read of its own.
    template <class T>
    T Read() {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Read<u8>());
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(ReadInteger(sizeof(T)));
        } else if constexpr (std::is_same_v<T, float>) {
            return ReadFloat();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return ReadText();
        } else if constexpr (requires { T::kCap; }) {
            return ReadList<T>();
        } else if constexpr (requires { T::Read(*this); }) {
            return T::Read(*this);
        } else {
            return ReadFields<T>();
        }
    }

    // Becomes whichever type it initialises, by reading one.
    struct Field {
        template <class T>
        operator T() const {
            return reader.Read<T>();
        }

        PayloadReader& reader;
    };

    Field Next() { return {*this}; }
    void Skip(std::size_t size) { ReadInteger(size); }

private:
    template <class List>
    List ReadList() {
        using Element = typename List::value_type;
        List list;
        list.reserve((_bytes.size() - _offset) / sizeof(Element));
        while (_offset < _bytes.size() && list.size() < List::kCap) {
            list.push_back(Read<Element>());
        }
        return list;
    }

    // Gathers as many fields as the record takes. Braces then read them from left to right.
    template <class Record, class... Fields>
    Record ReadFields(Fields... fields) {
        if constexpr (requires { Record{fields..., Next()}; }) {
            return ReadFields<Record>(fields..., Next());
        } else {
            return Record{fields...};
        }
    }

    u64 ReadInteger(std::size_t size);
    float ReadFloat();
    std::string ReadText();

    std::span<const u8> _bytes;
    std::size_t _offset = 0;
};

}  // namespace Zorvik::Commands
