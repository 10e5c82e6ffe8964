/*
 * Encodes a buffer with libvorbis and puts the packets into an Ogg stream. The writer derives the
 * serial, opens the temporary file and drives one Encoder, which must write its headers before any
 * samples and serves a single stream. Pages go out as they fill, and the end-of-stream mark pushes
 * out the rest. The rename comes only after the file has been flushed, checked and closed.
 */
#include "synth/OggWriter.hpp"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace synth {

namespace {

// Owns the encoder's C state and frees it on every way out.
class Encoder final {
public:
    Encoder(int channels, double quality, const std::string& title, int serial)
    {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, static_cast<long>(Buffer::kSampleRate),
                                   static_cast<float>(quality)) != 0) {
            // A destructor does not run when its constructor throws, so the info is freed by hand;
            // nothing else has been set up yet.
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_comment_add_tag(&comment_, "TITLE", title.c_str());
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, serial);
    }
    // Frees in the reverse order of setup, because dsp_ refers to info_ and block_ refers to dsp_.
    ~Encoder()
    {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // A copy would free the same C state twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void headers(std::ostream& out)
    {
        ogg_packet id, comments, code;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &code);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &code);
        ogg_page page;
        // Flushing forces out pages that are not full, so the audio starts on a fresh page as the
        // Ogg mapping of Vorbis requires.
        while (ogg_stream_flush(&stream_, &page) != 0) {
            writePage(out, page);
        }
    }

    void samples(std::ostream& out, const Buffer& audio, int channels)
    {
        constexpr std::size_t kChunk = 4096;
        for (std::size_t at = 0; at < audio.frames(); at += kChunk) {
            const std::size_t n = std::min(kChunk, audio.frames() - at);
            // The encoder owns this storage, one array per channel, and it has to be requested
            // again for each chunk.
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i) {
                buffer[0][i] = audio.left[at + i];
                if (channels > 1) {
                    buffer[1][i] = audio.right[at + i];
                }
            }
            vorbis_analysis_wrote(&dsp_, static_cast<int>(n));
            drain(out);
        }
        // A count of zero tells the encoder that the input has ended. An empty buffer skips the
        // loop but still gets here, so its stream is closed properly too.
        vorbis_analysis_wrote(&dsp_, 0);
        drain(out);
    }

private:
    static void writePage(std::ostream& out, const ogg_page& page)
    {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    // Moves all the encoder has ready through block, packet and page. It may write nothing, since
    // pageout normally waits until a page is full.
    void drain(std::ostream& out)
    {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0) {
                    writePage(out, page);
                }
            }
        }
        ogg_page page;
        // True once the last packet is in the stream; no more data will come to fill the page, so
        // it is flushed as it is.
        if (ogg_stream_eos(&stream_) != 0) {
            while (ogg_stream_flush(&stream_, &page) != 0) {
                writePage(out, page);
            }
        }
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

} // namespace

void OggWriter::write(const std::string& path, const Buffer& audio, int channels, double quality,
                      const std::string& title)
{
    // FNV-1a of the title: the same title gives the same serial on every machine.
    std::uint32_t hash = 2166136261U;
    for (const char c : title) {
        // Plain char is signed on some platforms; the cast makes bytes above 127 hash alike on all
        // of them.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    const auto serial = static_cast<int>(hash & 0x7FFFFFFFU);
    // Being next to the target keeps the rename within one directory.
    const std::string temporary = path + ".part";
    {
        // This scope closes the file before the rename, as some platforms refuse to move an open
        // one.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw std::runtime_error("cannot write '" + temporary + "'");
        }
        Encoder encoder(channels, quality, title, serial);
        encoder.headers(out);
        encoder.samples(out, audio, channels);
        // Pushes buffered bytes out first, so that a late write error shows in the check below.
        out.flush();
        if (!out) {
            throw std::runtime_error("writing '" + temporary + "' failed");
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        throw std::runtime_error("cannot move '" + temporary + "' to '" + path + "': " + error.message());
    }
}

} // namespace synth
