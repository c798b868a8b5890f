#include "engine/device/record_file.h"

#include <fstream>

namespace Engine {

bool AppendToRecord(const std::filesystem::path& file, std::string_view text) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (!error && size + text.size() > kRecordLimitBytes) {
        std::filesystem::rename(file, file.string() + ".old", error);
        if (error) {
            return false;
        }
    }
    return std::ofstream(file, std::ios::app).write(text.data(), std::ssize(text)).flush().good();
}

}  // namespace Engine
