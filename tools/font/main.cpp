// tovi-font: copies the first candidate font that has every character the game writes with it.
#include "support/CommandLine.hpp"
#include "support/FontCoverage.hpp"
#include "support/ToolError.hpp"

#include <filesystem>
#include <iostream>

// Candidates are tried in command-line order, so the preferred font comes first. Reasons for
// rejecting earlier ones gather in report, which ends up in the fallback notice or in the final
// error.
int main(int argc, char** argv)
{
    return tools::CommandLine::run("tovi-font", [&] {
        tools::CommandLine cl(argc, argv,
                              "tovi-font <out.ttf> --chars spanish|spanish-grouping <candidate>...");
        const auto& p = cl.positional();
        if (p.size() < 2) {
            cl.expect(2);
        }
        const std::string set = cl.option("chars", "spanish-grouping");
        const auto wanted =
            set == "spanish" ? tools::FontCoverage::spanish() : tools::FontCoverage::spanishAndGrouping();
        std::string report;
        for (std::size_t i = 1; i < p.size(); ++i) {
            // A font that is not installed is noted and skipped, so the coverage test runs only on
            // files that exist.
            if (!std::filesystem::exists(p[i])) {
                report += "\n  " + p[i] + ": not installed (scripts/install-deps.sh)";
                continue;
            }
            const auto missing = tools::FontCoverage::missing(p[i], wanted);
            if (missing.empty()) {
                std::filesystem::create_directories(std::filesystem::path(p[0]).parent_path());
                std::filesystem::copy_file(p[i], p[0], std::filesystem::copy_options::overwrite_existing);
                // Index 1 is the preferred font, so nothing is printed for it. If it is rejected
                // and the second fits, the second is copied and stderr tells why the first was not
                // used.
                if (i > 1) {
                    std::cerr << "tovi-font: " << p[0] << " falls back to " << p[i] << ":" << report << "\n";
                }
                return;
            }
            report += "\n  " + p[i] + ": lacks " + tools::FontCoverage::describe(missing);
        }
        // Reached only when the loop ends without a copy; the output file has not been touched.
        throw tools::ToolError(p[0], "no candidate font has every character needed:" + report);
    });
}
