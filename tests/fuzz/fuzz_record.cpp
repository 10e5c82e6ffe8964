// A saved record as the game opens its progress: the file read by the record store through
// BCookie, the record loaded, then saved back and read once more.
#include "kit/utils/Cookies/BCookie.hpp"
#include "platform/storage/RecordStore.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

// A folder of its own, removed at exit. Held by pointer so that it outlives the exit handler.
const std::filesystem::path& folder()
{
    static const std::filesystem::path* made = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovi-fuzz-record-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        return new std::filesystem::path(pattern);
    }();
    static const int removedAtExit = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(*made, ignored);
    });
    static_cast<void>(removedAtExit);
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path dir = folder();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "progreso.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::ostringstream report;
    {
        platform::RecordStore store(dir, report);
        kit::BCookie::init(store, "progreso", "", report);
        const auto record = kit::BCookie::load();
        kit::BCookie::save(record ? *record : nlohmann::json::object());
    }
    {
        platform::RecordStore again(dir, report);
        kit::BCookie::init(again, "progreso", "", report);
        static_cast<void>(kit::BCookie::load());
        kit::BCookie::keepCopy("fuzz");
    }
    return 0;
}
