// tovi-synth: renders a sound score (assets/sounds/README.md) to an Ogg Vorbis file.
//
//   tovi-synth SCORE OUTPUT.ogg     render, and print the sound's length, peak, RMS and loudness
//   tovi-synth --check SCORE...     read the scores and report faults, render nothing

#include "synth/Mastering.hpp"
#include "synth/OggWriter.hpp"
#include "synth/ParseError.hpp"
#include "synth/Renderer.hpp"
#include "synth/ScoreParser.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Vorbis quality: music a touch lower (long files), effects higher (sharp transients).
constexpr double kMusicQuality = 0.5;
constexpr double kEffectQuality = 0.6;

int usage()
{
    std::fprintf(stderr, "usage: tovi-synth SCORE OUTPUT.ogg\n       tovi-synth --check SCORE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (!args.empty() && args[0] == "--check") {
            if (args.size() < 2) {
                return usage();
            }
            for (std::size_t i = 1; i < args.size(); ++i) {
                synth::ScoreParser::parseFile(args[i]);
            }
            return 0;
        }
        if (args.size() != 2) {
            return usage();
        }
        const synth::Score score = synth::ScoreParser::parseFile(args[0]);
        const synth::Buffer audio = synth::Renderer::render(score);
        const std::string title = std::filesystem::path(args[1]).stem().string();
        synth::OggWriter::write(args[1], audio, score.channels, score.loop ? kMusicQuality : kEffectQuality,
                                title);
        const double seconds = static_cast<double>(audio.frames()) / synth::Buffer::kSampleRate;
        const double loudness = score.loop
                                    ? synth::Mastering::loudness(audio, score.channels, 0, audio.frames())
                                    : synth::Mastering::loudestWindow(audio, score.channels, 0.4);
        std::printf("%-18s %7.3f s  peak %6.1f dBFS  rms %6.1f dBFS  loudness %6.1f dB\n", title.c_str(),
                    seconds, synth::Mastering::peak(audio), synth::Mastering::rms(audio), loudness);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovi-synth: %s\n", e.what());
        return 1;
    }
}
