#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::test {

// A fresh folder for one test's files, removed with everything in it at the end.
class TempDir final {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& path() const { return _path; }
    std::string file(std::string_view name) const { return (_path / name).string(); }
    // Writes bytes to a file in the folder and returns its path.
    std::string write(std::string_view name, std::string_view bytes) const;
    // Writes a PNG of width × height pixels of one colour 0xAARRGGBB and returns its path.
    std::string writePng(std::string_view name, int width, int height, std::uint32_t argb) const;

private:
    std::filesystem::path _path;
};

} // namespace platform::test
