/*
 * Reads the text form of a stage map into a MapSource and checks it. Parsing goes line by line,
 * and the current section name decides how a line is read: as a header line before the first
 * section, as cell properties in [propiedades], or as a grid row elsewhere. Checks that need the
 * whole text, such as required headers and equal grid sizes, run after the loop. Lookups by cell
 * rely on those size checks.
 */
#include "MapSource.hpp"

#include "MapError.hpp"

#include <fstream>
#include <sstream>

namespace mapgen {

namespace {

// Also drops the \r of Windows line ends, which the binary read keeps. A line of blanks becomes
// empty.
std::string trimRight(const std::string& s)
{
    auto end = s.find_last_not_of(" \t\r");
    return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

[[noreturn]] void fail(const std::string& path, int line, const std::string& what)
{
    throw MapError(path + ":" + std::to_string(line) + ": " + what);
}

} // namespace

MapSource MapSource::load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw MapError(path + ": cannot open the map source");
    }
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

MapSource MapSource::parse(const std::string& text, const std::string& path)
{
    MapSource src;
    src.path = path;
    std::istringstream in(text);
    std::string raw;
    std::string section;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        const std::string line = trimRight(raw);
        // Blank lines and # lines are skipped only here. Inside a grid, # is an ordinary cell and
        // a blank line counts as a row of width 0.
        if (section.empty() || section == "propiedades") {
            if (line.empty() || line[0] == '#') {
                continue;
            }
        }
        // This test comes before the section handling, so a grid row that starts with [ and ends
        // with ] is taken as a section header.
        if (!line.empty() && line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            if (section != "propiedades" && src.grids_.count(section)) {
                fail(path, lineNo, "grid [" + section + "] given twice");
            }
            if (section != "propiedades") {
                // Creates the grid before it has rows, so a section without rows is still found
                // and reported after the loop.
                src.grids_[section];
            }
            continue;
        }
        if (section.empty()) {
            std::istringstream words(line);
            std::string key;
            words >> key;
            if (key == "tileset") {
                words >> src.tilesetName >> src.tilesetImage;
                // Five characters are the least that leave a name in front of ".png".
                if (src.tilesetImage.size() < 5 ||
                    src.tilesetImage.substr(src.tilesetImage.size() - 4) != ".png") {
                    fail(path, lineNo,
                         "the tileset image must be a .png path (the game cuts the last 4 characters)");
                }
            } else if (key == "scroll") {
                // Zero is refused, which leaves it free to mean "no scroll line" in the check
                // after the loop.
                if (!(words >> src.scrollLimit) || src.scrollLimit <= 0) {
                    fail(path, lineNo, "scroll needs a positive number of map pixels");
                }
            } else if (key == "boss") {
                words >> src.bossName;
            } else {
                fail(path, lineNo, "unknown header line '" + key + "'");
            }
            continue;
        }
        if (section == "propiedades") {
            std::istringstream words(line);
            std::string cell;
            words >> cell;
            int col = 0;
            int row = 0;
            char comma = 0;
            std::istringstream cellIn(cell);
            if (!(cellIn >> col >> comma >> row) || comma != ',') {
                fail(path, lineNo, "a property line starts with col,row");
            }
            std::string pair;
            // Several lines for the same cell add to one list, in file order.
            auto& list = src.overrides[{col, row}];
            while (words >> pair) {
                // The first = splits the pair: a=b=c gives key a and value b=c, and a= gives an
                // empty value.
                auto eq = pair.find('=');
                if (eq == std::string::npos || eq == 0) {
                    fail(path, lineNo, "'" + pair + "' is not key=value");
                }
                list.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
            }
            continue;
        }
        src.grids_[section].push_back(line);
    }
    if (src.tilesetName.empty()) {
        throw MapError(path + ": no 'tileset' header line");
    }
    if (src.scrollLimit == 0) {
        throw MapError(path + ": no 'scroll' header line");
    }
    if (src.grids_.empty()) {
        throw MapError(path + ": no grid sections");
    }
    // The map is walked in name order, so the alphabetically first grid sets the size the others
    // must match. Height 0 means not yet set, as a grid without rows has already been refused.
    for (const auto& [name, rows] : src.grids_) {
        if (rows.empty()) {
            throw MapError(path + ": grid [" + name + "] is empty");
        }
        if (src.height == 0) {
            src.height = static_cast<int>(rows.size());
            src.width = static_cast<int>(rows.front().size());
        }
        if (static_cast<int>(rows.size()) != src.height) {
            throw MapError(path + ": grid [" + name + "] has " + std::to_string(rows.size()) +
                           " rows, other grids " + std::to_string(src.height));
        }
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (static_cast<int>(rows[r].size()) != src.width) {
                throw MapError(path + ": grid [" + name + "] row " + std::to_string(r) + " is " +
                               std::to_string(rows[r].size()) + " columns wide, expected " +
                               std::to_string(src.width));
            }
        }
    }
    return src;
}

// One check against width and height is enough for every grid, because parse accepts only grids of
// equal size.
char MapSource::at(const std::string& grid, int row, int col) const
{
    auto it = grids_.find(grid);
    if (it == grids_.end() || row < 0 || col < 0 || row >= height || col >= width) {
        return '.';
    }
    return it->second[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

} // namespace mapgen
