/*
 * Checks where the program looks for its data, settings and pictures, and how it makes missing
 * folders. The environment is passed in as a lookup function, so the tests never change the
 * variables of the process. The picture cases also need a real user-dirs.dirs file, written into a
 * temporary folder that serves as HOME.
 */
#include "platform/storage/XdgPaths.hpp"

#include "platform/storage/StorageError.hpp"
#include "platform/storage/TestFolder.hpp"

#include <fstream>
#include <map>

#include <gtest/gtest.h>

namespace {

using platform::XdgPaths;

// The map is moved into the lookup function, so the returned object carries its whole environment
// and depends on nothing in the caller. A variable that is absent gives nullopt, which differs
// from one set to an empty string.
XdgPaths withEnvironment(std::map<std::string, std::string> variables)
{
    return XdgPaths(
        [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
            const auto it = variables.find(name);
            return it == variables.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
}

TEST(XdgPaths, BaseFoldersFollowTheVariablesAndIgnoreRelativeOnes)
{
    EXPECT_EQ(withEnvironment({{"HOME", "/home/ana"}}).dataHome(), "/home/ana/.local/share");
    EXPECT_EQ(withEnvironment({{"HOME", "/home/ana"}}).configHome(), "/home/ana/.config");
    const auto set =
        withEnvironment({{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c"}});
    EXPECT_EQ(set.dataHome(), "/d");
    EXPECT_EQ(set.configHome(), "/c");
    // A relative path and an empty value are both treated as if the variable were not set.
    const auto relative =
        withEnvironment({{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "data"}, {"XDG_CONFIG_HOME", ""}});
    EXPECT_EQ(relative.dataHome(), "/home/ana/.local/share");
    EXPECT_EQ(relative.configHome(), "/home/ana/.config");
    // Without HOME the account's folder is used.
    EXPECT_EQ(withEnvironment({}).home().is_absolute(), true);
}

TEST(XdgPaths, PicturesFolderComesFromUserDirsOrDefaultsToPictures)
{
    struct Case {
        const char* file;
        const char* expected;
    };
    // A file name's quotes may be escaped, a later line wins over an earlier one, and $HOME counts
    // just as a whole word: $HOMEWORK is not it. A relative path or a missing closing quote falls
    // back to Pictures. Null stands for no file at all.
    const Case cases[] = {
        {nullptr, "Pictures"},
        {"# written by "
         "xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Fotos\"\n",
         "Fotos"},
        {"XDG_PICTURES_DIR=\"/srv/shared pictures\"\n", "/srv/shared pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/Mis \\\"fotos\\\"\"\n", "Mis \"fotos\""},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"\n", "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/unterminated\n", "Pictures"},
        {"XDG_PICTURES_DIR=\"$HOME/First\"\nXDG_PICTURES_DIR=\"$HOME/Second\"\n", "Second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file == nullptr ? "no file" : c.file);
        TestFolder folder;
        const auto config = folder / "config";
        std::filesystem::create_directories(config);
        if (c.file != nullptr) {
            // The temporary stream closes at the end of the statement, so the text is on the disk
            // before the paths are asked for.
            std::ofstream(config / "user-dirs.dirs") << c.file;
        }
        const auto paths =
            withEnvironment({{"HOME", folder.path().string()}, {"XDG_CONFIG_HOME", config.string()}});
        const std::filesystem::path expected(c.expected);
        // Expected names that are relative are meant below HOME, which is the test folder here.
        EXPECT_EQ(paths.picturesDir(), expected.is_absolute() ? expected : folder.path() / expected);
    }
}

TEST(XdgPaths, MakesMissingFoldersPrivateAndNamesOneItCannotMake)
{
    TestFolder folder;
    XdgPaths::makeDirectories(folder / "a" / "b");
    // Repeated on purpose: folders that already exist are no error.
    XdgPaths::makeDirectories(folder / "a" / "b");
    // The parent "a" was made along the way and must be as private as the last folder.
    EXPECT_EQ(std::filesystem::status(folder / "a").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    std::ofstream(folder / "file") << "x";
    // The path is a plain file in one case and lies below one in the other. Both messages have to
    // contain the file's path, which the longer path also starts with.
    for (const auto& bad : {folder / "file", folder / "file" / "below"}) {
        try {
            XdgPaths::makeDirectories(bad);
            ADD_FAILURE() << "made " << bad;
        } catch (const platform::StorageError& error) {
            EXPECT_NE(std::string(error.what()).find((folder / "file").string()), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
