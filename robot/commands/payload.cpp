/*
 * Turns values into big-endian bytes and reads them back. A read past the end throws before the
 * offset moves, so a reply is either long enough for a value or yields none of it.
 */
#include "robot/commands/payload.h"

#include <cmath>

#include <fmt/core.h>

#include "robot/link/api/api_response_handler.h"
#include "robot/link/utilities/encoding.h"
#include "robot/link/utilities/zorvik_utilities.h"

namespace Zorvik::Commands {

PayloadWriter::PayloadWriter() {
    _bytes.reserve(kUsualSize);
}

PayloadWriter::~PayloadWriter() = default;

void PayloadWriter::Append(std::string_view text) {
    const std::string ascii = Utilities::ToAscii(text);
    _bytes.insert(_bytes.end(), ascii.begin(), ascii.end());
}

// Only the low size bytes go out, highest first: 0x1234 with size 2 gives 12 34. The sign
// extension of a negative value is thereby dropped.
void PayloadWriter::AppendInteger(u64 value, std::size_t size) {
    while (size-- > 0) {
        _bytes.push_back(static_cast<u8>(value >> (8 * size)));
    }
}

u64 PayloadReader::ReadInteger(std::size_t size) {
    if (_offset + size > _bytes.size()) {
        throw Api::MalformedReply(fmt::format("it ends after {} bytes, short of {}", _bytes.size(), _offset + size));
    }
    u64 value = 0;
    while (size-- > 0) {
        value = value << 8 | _bytes[_offset++];
    }
    return value;
}

float PayloadReader::ReadFloat() {
    const auto value = std::bit_cast<float>(Read<u32>());
    if (!std::isfinite(value)) {
        // The four bytes are already consumed here, so _offset is where the float ends.
        throw Api::MalformedReply(fmt::format("the float that ends at byte {} is {}", _offset, value));
    }
    return value;
}

std::string PayloadReader::ReadText() {
    const auto text = Utilities::ZorvikUtilities::GetStringBytes(_bytes, _offset);
    _offset += text.size();
    return Utilities::ZorvikUtilities::GetStringFromBytes(text);
}

}  // namespace Zorvik::Commands
