// Sets the test environment (headless SDL drivers, fixture and asset folders) before any test or SDL call
// runs; a variable already set by the caller wins.
#include <cstdlib>
#include <string>

namespace {

struct TestEnvironment {
    TestEnvironment()
    {
        const std::string all = TOVI_TEST_ENVIRONMENT;
        std::size_t start = 0;
        while (start < all.size()) {
            std::size_t end = all.find('|', start);
            if (end == std::string::npos) {
                end = all.size();
            }
            const std::string pair = all.substr(start, end - start);
            const std::size_t eq = pair.find('=');
            if (eq != std::string::npos) {
                setenv(pair.substr(0, eq).c_str(), pair.substr(eq + 1).c_str(), 0);
            }
            start = end + 1;
        }
    }
};

const TestEnvironment environment;

} // namespace
