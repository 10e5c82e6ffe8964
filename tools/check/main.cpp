// tovi-check: checks a stage map (tmx) or a particle configuration (pex) and copies it unchanged.
#include "support/AssetChecks.hpp"
#include "support/CommandLine.hpp"
#include "support/ToolError.hpp"

#include <filesystem>

// The kind picks the check, and the copies start only after it returns. A check that throws
// therefore leaves the outputs as they were.
int main(int argc, char** argv)
{
    return tools::CommandLine::run("tovi-check", [&] {
        tools::CommandLine cl(argc, argv, "tovi-check tmx|pex <source> <out>...");
        const auto& p = cl.positional();
        // Three is a lower bound: the kind, the source and one output. Further arguments are more
        // outputs.
        if (p.size() < 3) {
            cl.expect(3);
        }
        if (p[0] == "tmx") {
            tools::AssetChecks::checkMap(p[1]);
        } else if (p[0] == "pex") {
            tools::AssetChecks::checkParticles(p[1]);
        } else {
            throw tools::ToolError("command line", "unknown kind \"" + p[0] + "\"");
        }
        for (std::size_t i = 2; i < p.size(); ++i) {
            std::filesystem::create_directories(std::filesystem::path(p[i]).parent_path());
            // Without overwrite_existing, copy_file would fail on an output left by an earlier
            // run.
            std::filesystem::copy_file(p[1], p[i], std::filesystem::copy_options::overwrite_existing);
        }
    });
}
