/*
 * Reads and writes content files through the engine's file access, with the write functions all
 * ending in WriteBytes, where a failed write is logged. Reads are capped, at the size of a record
 * for manifests and of a whole bundle for copies.
 */
#include "app/services/content/file_writer.h"

#include "app/services/content/manifest_check.h"
#include "engine/device/files.h"
#include "engine/scene/world.h"

namespace ZorvikVune::AssetManagement::FileWriter {

using Zorvik::Platform::Content::Bundle;

bool WriteBytes(std::string_view bytes, const std::string& path) {
    std::error_code error;
    if (!Engine::Use<Engine::Files>().Write(path, bytes, error)) {
        Engine::Log::Error("Cannot write {}: {}", path, error.message());
        return false;
    }
    return true;
}

bool WriteStreamedData(const Engine::Transfer& transfer, const std::string& path) {
    // Asked first, because the reply is only complete once the transfer is done.
    if (!transfer.IsDone()) {
        Engine::Log::Error("Cannot write streamed data that has not finished downloading!");
        return false;
    }
    if (!transfer.Reply().error.empty()) {
        Engine::Log::Error("File {} failed to stream with error {} ", transfer.Url(), transfer.Reply().error);
        return false;
    }
    return WriteBytes(transfer.Reply().body, path);
}

std::optional<Bundle> LoadBundle(const std::string& path) {
    const auto text = Engine::Use<Engine::Files>().Read(path, kMaxBundleRecordBytes);
    if (!text) {
        Engine::Log::Error("BundleEditor: Could not read {}", path);
        return std::nullopt;
    }
    return Bundle::FromJson(*text);
}

bool WriteBundle(const std::string& path, const Bundle& bundle) {
    return WriteBytes(bundle.ToJson(), path);
}

bool CopyFile(const std::string& source, const std::string& destination) {
    // The whole file is held in memory between reading and writing. The test below asks whether
    // the read worked, not whether it brought any bytes, so an empty file is copied too.
    const auto bytes = Engine::Use<Engine::Files>().Read(source, kMaxBundleBytes);
    return bytes && WriteBytes(*bytes, destination);
}

}  // namespace ZorvikVune::AssetManagement::FileWriter
