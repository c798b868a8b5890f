#include "engine/device/preference_pages.h"

#include <bit>
#include <optional>
#include <span>

#include "engine/core/regular_file.h"
#include "engine/device/preference_store.h"

namespace Engine {
namespace {

// Far beyond any store of the app's few values; a larger file is not read.
constexpr size_t kMaxStoreBytes = 64 * 1024 * 1024;
// The store is made with SQLite's page size, which a damaged header may no longer tell.
constexpr size_t kDefaultPageBytes = 4096;
constexpr size_t kFileHeaderBytes = 100;
constexpr std::uint8_t kInteriorIndexPage = 0x02;
constexpr std::uint8_t kLeafIndexPage = 0x0A;

using Bytes = std::span<const std::uint8_t>;

// Reads forward through bytes that may be anything; each read fails rather than pass the end.
class Cursor {
public:
    explicit Cursor(Bytes bytes) : _bytes(bytes) {}

    bool IsAtEnd() const { return _at >= _bytes.size(); }
    size_t At() const { return _at; }

    std::optional<std::uint64_t> Varint() {
        std::uint64_t value = 0;
        for (int index = 0; index < 9; ++index) {
            if (IsAtEnd()) {
                return std::nullopt;
            }
            const std::uint8_t byte = _bytes[_at++];
            if (index == 8) {
                return value << 8 | byte;
            }
            value = value << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        return value;
    }

    std::optional<Bytes> Take(std::uint64_t count) {
        if (count > _bytes.size() - std::min(_at, _bytes.size())) {
            return std::nullopt;
        }
        const Bytes taken = _bytes.subspan(_at, count);
        _at += count;
        return taken;
    }

private:
    Bytes _bytes;
    size_t _at = 0;
};

std::uint64_t BigEndian(Bytes bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value << 8 | byte;
    }
    return value;
}

// One column of a record, by its serial type; nothing for what no preference is.
std::optional<Preference> ReadColumn(std::uint64_t type, Cursor& body) {
    constexpr std::uint64_t kIntegerBytes[] = {0, 1, 2, 3, 4, 6, 8};
    if (type >= 1 && type <= 6) {
        const auto bytes = body.Take(kIntegerBytes[type]);
        if (!bytes) {
            return std::nullopt;
        }
        const int unused = 64 - 8 * static_cast<int>(bytes->size());
        // Shifting back out of the top bits gives the sign.
        return ClampedInt(static_cast<std::int64_t>(BigEndian(*bytes) << unused) >> unused);
    }
    if (type == 7) {
        const auto bytes = body.Take(8);
        return bytes ? std::optional<Preference>(ClampedFloat(std::bit_cast<double>(BigEndian(*bytes)))) : std::nullopt;
    }
    if (type == 8 || type == 9) {
        return static_cast<int>(type - 8);
    }
    if (type >= 13 && type % 2 == 1) {
        const auto bytes = body.Take((type - 13) / 2);
        return bytes ? std::optional<Preference>(std::string(bytes->begin(), bytes->end())) : std::nullopt;
    }
    return std::nullopt;
}

// A record of a key and a value, whole within its page; one that runs on into further pages is left.
void ReadRecord(Bytes payload, PreferenceMap& found) {
    Cursor header(payload);
    const auto headerBytes = header.Varint();
    const auto keyType = header.Varint();
    const auto valueType = header.Varint();
    if (!headerBytes || !keyType || !valueType || header.At() != *headerBytes || *keyType < 13 || *keyType % 2 == 0) {
        return;
    }
    Cursor body(payload.subspan(header.At()));
    const auto key = ReadColumn(*keyType, body);
    const auto value = ReadColumn(*valueType, body);
    if (key && value && body.IsAtEnd()) {
        found.try_emplace(std::get<std::string>(*key), *value);
    }
}

void ReadPage(Bytes page, size_t headerAt, PreferenceMap& found) {
    const Bytes header = page.subspan(headerAt);
    const std::uint8_t type = header[0];
    if (type != kLeafIndexPage && type != kInteriorIndexPage) {
        return;
    }
    const size_t pointersAt = headerAt + (type == kLeafIndexPage ? 8 : 12);
    const size_t cells = BigEndian(header.subspan(3, 2));
    for (size_t cell = 0; cell < cells && pointersAt + 2 * cell + 2 <= page.size(); ++cell) {
        const size_t at = BigEndian(page.subspan(pointersAt + 2 * cell, 2));
        if (at >= page.size()) {
            continue;
        }
        // An interior cell begins with the number of the page to its left.
        Cursor cursor(page.subspan(at));
        if (type == kInteriorIndexPage && !cursor.Take(4)) {
            continue;
        }
        const auto size = cursor.Varint();
        if (const auto payload = size ? cursor.Take(*size) : std::nullopt) {
            ReadRecord(*payload, found);
        }
    }
}

size_t PageBytes(Bytes file) {
    if (file.size() >= kFileHeaderBytes) {
        const size_t stated = BigEndian(file.subspan(16, 2));
        const size_t bytes = stated == 1 ? 65536 : stated;
        if (bytes >= 512 && std::has_single_bit(bytes) && file.size() % bytes == 0) {
            return bytes;
        }
    }
    return kDefaultPageBytes;
}

}  // namespace

void ReadPreferencePages(const std::filesystem::path& file, PreferenceMap& found) {
    std::error_code error;
    const auto text = ReadRegularFile(file, error, kMaxStoreBytes);
    if (!text) {
        return;
    }
    const Bytes bytes(reinterpret_cast<const std::uint8_t*>(text->data()), text->size());
    const size_t pageBytes = PageBytes(bytes);
    for (size_t at = 0; at + pageBytes <= bytes.size(); at += pageBytes) {
        ReadPage(bytes.subspan(at, pageBytes), at == 0 ? kFileHeaderBytes : 0, found);
    }
}

}  // namespace Engine
