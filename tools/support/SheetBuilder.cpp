/*
 * Turns a sheet manifest into rasterised, packed atlases at two scales. frameJobs() first expands
 * the regions into self-contained jobs that hold the SVG text of one frame each, and
 * checkPrefixes() refuses names that would mix runs. writeSheet() then passes the same jobs to
 * buildAtlas() once per scale, which draws them on several threads before packing. Because jobs
 * carry text and not open documents, the threads share no XML tree.
 */
#include "support/SheetBuilder.hpp"

#include "support/ContactSheet.hpp"
#include "support/RigAnimation.hpp"
#include "support/RigComposer.hpp"
#include "support/SvgDocument.hpp"
#include "support/TextFile.hpp"
#include "support/ToolError.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tools {

namespace {

// Pads the number to four digits: "walk" and 3 give "walk0003". Numbers above 9999 simply get
// longer, and the buffer has room for any int.
std::string frameName(const std::string& prefix, int i)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", i);
    return prefix + buf;
}

// Inkscape saves a layer as a g element with this attribute. The attribute is matched by its
// literal prefixed name; a missing one reads as empty text and so does not match.
bool isLayer(pugi::xml_node n)
{
    return std::string(n.name()) == "g" && std::string(n.attribute("inkscape:groupmode").value()) == "layer";
}

} // namespace

std::vector<FrameJob> SheetBuilder::frameJobs(const SheetManifest& manifest, std::vector<std::string>& inputs)
{
    std::vector<FrameJob> jobs;
    inputs.push_back(manifest.path());
    for (const RegionEntry& e : manifest.regions()) {
        // One frame of the region: drawn's text on a canvas the size of sized. A plain SVG region is a
        // single frame; the frames of the other kinds make a run named after the region.
        auto add = [&](std::string name, const SvgDocument& drawn, const SvgDocument& sized,
                       const std::string& source) {
            FrameJob job;
            job.name = std::move(name);
            job.run = e.kind == RegionEntry::Kind::Svg ? "" : e.name;
            // Takes the text at once, so the caller may change the document for its next frame.
            job.svg = drawn.text();
            job.source = source;
            job.width = sized.width();
            job.height = sized.height();
            job.trim = e.trim;
            job.pad = e.pad;
            job.extrude = e.extrude;
            jobs.push_back(std::move(job));
        };
        switch (e.kind) {
        case RegionEntry::Kind::Svg: {
            inputs.push_back(e.file);
            const SvgDocument svg = SvgDocument::load(e.file);
            add(e.name, svg, svg, e.file);
            break;
        }
        case RegionEntry::Kind::Layers: {
            inputs.push_back(e.file);
            SvgDocument svg = SvgDocument::load(e.file);
            std::vector<pugi::xml_node> layers;
            // Looks only at direct children of the root, so a layer nested in another is not a
            // frame of its own and appears with its parent.
            for (pugi::xml_node n : svg.root().children()) {
                if (isLayer(n)) {
                    layers.push_back(n);
                }
            }
            int frame = 0;
            for (std::size_t i = 0; i < layers.size(); ++i) {
                // Sets all layers on each pass, which hides the one shown before as well as any
                // the file had visible. Content outside these layers is untouched and so appears
                // in all the frames.
                for (std::size_t j = 0; j < layers.size(); ++j) {
                    SvgDocument::setShown(layers[j], i == j);
                }
                add(frameName(e.name, frame++), svg, svg, e.file);
            }
            if (frame == 0) {
                throw ToolError(e.file,
                                "has no Inkscape layer to make a frame of (prefix \"" + e.name + "\")");
            }
            break;
        }
        case RegionEntry::Kind::Rig: {
            inputs.push_back(e.file);
            RigAnimation anim = RigAnimation::load(e.file);
            // The rig is an input of its own beside the animation file, since the frames depend on
            // both.
            inputs.push_back(anim.rigPath());
            SvgDocument rig = SvgDocument::load(anim.rigPath());
            const RigAnimation::Clip& clip = anim.clip(e.clip);
            for (int i = 0; i < clip.frames; ++i) {
                SvgDocument posed = RigComposer::compose(
                    rig, anim, RigAnimation::poseAt(clip, RigAnimation::frameTime(clip, i)));
                // The frames take their canvas size from the unposed rig, and their source is the
                // rig's SVG, because relative links in the text start from there.
                add(frameName(e.name, i), posed, rig, anim.rigPath());
            }
            break;
        }
        }
    }
    checkPrefixes(jobs, manifest.path());
    return jobs;
}

void SheetBuilder::checkPrefixes(const std::vector<FrameJob>& jobs, const std::string& where)
{
    // Gathers the distinct run prefixes first, then compares each with the jobs outside that run.
    std::vector<std::string> prefixes;
    for (const FrameJob& job : jobs) {
        if (!job.run.empty() && std::find(prefixes.begin(), prefixes.end(), job.run) == prefixes.end()) {
            prefixes.push_back(job.run);
        }
    }
    for (const std::string& prefix : prefixes) {
        for (const FrameJob& job : jobs) {
            // rfind with position 0 tests only the start of the name. With a run "walk", a single
            // region "walkFast" is refused, while "walk0000" belongs to the run and passes.
            if (job.run != prefix && job.name.rfind(prefix, 0) == 0) {
                throw ToolError(where, "region \"" + job.name + "\" begins with the prefix \"" + prefix +
                                           "\" of another run, so the game would put it in that clip");
            }
        }
    }
}

Atlas SheetBuilder::buildAtlas(const std::vector<FrameJob>& jobs, double scale, const std::string& where,
                               int threads)
{
    // Sized up front so that the threads fill separate elements without a lock, and the frames
    // keep the order of the jobs whichever thread finishes first.
    std::vector<AtlasFrame> frames(jobs.size());
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&]() {
        // The atomic counter hands each index to one thread only, so a slow frame does not hold up
        // the others.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                const FrameJob& job = jobs[i];
                AtlasFrame& f = frames[i];
                f.name = job.name;
                f.canvas = SvgDocument::renderText(job.svg, job.source, job.width, job.height, scale);
                f.frameWidth = job.width * scale;
                f.frameHeight = job.height * scale;
                f.trim = job.trim;
                f.pad = job.pad;
                f.extrude = job.extrude;
            } catch (...) {
                // An exception leaving a thread would end the program, so the first one is kept
                // for the caller and later ones are dropped.
                std::lock_guard<std::mutex> lock(failureMutex);
                if (!failure) {
                    failure = std::current_exception();
                }
                // Moves the counter to the end, so the other threads finish their current frame
                // and stop.
                next = jobs.size();
            }
        }
    };
    // Never more threads than jobs and at least one: 8 threads for 3 jobs gives 3, and 0 threads
    // gives 1. The calling thread counts as one of them, so the pool starts at t = 1.
    const int count = std::max(1, std::min<int>(threads, static_cast<int>(jobs.size())));
    std::vector<std::thread> pool;
    for (int t = 1; t < count; ++t) {
        pool.emplace_back(work);
    }
    work();
    for (std::thread& t : pool) {
        // All threads must have ended before failure is read without the lock and the frames are
        // moved away.
        t.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    return AtlasBuilder::build(std::move(frames), where);
}

void SheetBuilder::writeSheet(const std::vector<FrameJob>& jobs, const std::string& texture,
                              const std::string& xml, const std::string& outputDir,
                              const std::string& contactPath, const std::string& where, int threads)
{
    const std::filesystem::path out(outputDir);
    for (auto [scale, folder] : {std::pair{kFullScale, "1x"}, std::pair{kHalfScale, "0_5x"}}) {
        // Draws the SVG again for each scale instead of shrinking the full-size picture.
        Atlas atlas = buildAtlas(jobs, scale, where, threads);
        atlas.picture.savePng((out / folder / (texture + ".png")).string());
        // The XML names the picture without a folder, as both files are written side by side.
        TextFile::write((out / folder / (xml + ".xml")).string(), AtlasBuilder::xml(atlas, texture + ".png"));
        // The exact comparison of doubles works because scale is a plain copy of the constant.
        if (scale == kFullScale && !contactPath.empty()) {
            ContactSheet::render(atlas, texture).savePng(contactPath);
        }
    }
}

std::vector<std::string> SheetBuilder::build(const std::string& manifestPath, const std::string& outputDir,
                                             const std::string& contactPath, int threads)
{
    SheetManifest manifest = SheetManifest::load(manifestPath);
    std::vector<std::string> inputs;
    // Fills inputs as the files are read. The jobs hold logical sizes, so one list serves both
    // scales.
    std::vector<FrameJob> jobs = frameJobs(manifest, inputs);
    writeSheet(jobs, manifest.texture(), manifest.xml(), outputDir, contactPath, manifestPath, threads);
    return inputs;
}

} // namespace tools
