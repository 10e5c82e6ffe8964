/*
 * Gives a test a private place on the disk and ties its removal to the object's scope, so a test
 * that fails half way still cleans up. It cannot be copied, as two owners would both remove the
 * same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes.
class TestFolder final {
public:
    TestFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovi-test-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer itself, so the pattern is the folder's real path
        // afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a test folder under " + pattern);
        }
        _path = pattern;
    }
    ~TestFolder()
    {
        // A destructor must not throw, so errors go into this code. The owner's rights are added
        // back first, since a folder without them could not be emptied.
        std::error_code ignored;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(_path, ignored);
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};
