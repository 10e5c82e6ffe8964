/*
 * Encodes a sine tone with libvorbis and wraps it in Ogg pages. Samples pass from the analysis
 * buffer through blocks to packets, and from packets through the Ogg stream to pages written to
 * the file. The three header packets must come before the audio, and a write of zero frames ends
 * the stream.
 */
#include "platform/sound/OggTone.hpp"

#include <cmath>
#include <fstream>

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

namespace platform::test {

void writeOggTone(const std::filesystem::path& file, int lengthMs, int rate, int channels)
{
    std::ofstream out(file, std::ios::binary);
    auto write = [&out](const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    vorbis_info info;
    vorbis_info_init(&info);
    // A fatal assertion returns from this function alone; the caller runs on.
    ASSERT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.3F), 0);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number follows from the arguments: 60 ms at 44100 on two speakers gives 44522.
    ogg_stream_init(&stream, lengthMs * 7 + rate + channels);
    ogg_packet id;
    ogg_packet comments;
    ogg_packet code;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &code);
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &code);
    ogg_page page;
    // Flushing forces out partly filled pages, so the audio starts on a fresh page, as Vorbis
    // requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        write(page);
    }
    // Multiplying as long comes first: 44100 * 60 / 1000 gives 2646 frames, and a minute-long tone
    // would overflow a 32-bit int.
    const long frames = static_cast<long>(rate) * lengthMs / 1000;
    // The loop also runs once with at equal to frames. Then n is 0, which tells the encoder that
    // the input has ended, and adding 1 leaves the loop.
    for (long at = 0; at <= frames;) {
        const long n = std::min(4096L, frames - at);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (long i = 0; i < n; ++i) {
                for (int c = 0; c < channels; ++c) {
                    // Using at + i keeps the phase continuous across chunks.
                    buffer[c][i] =
                        0.25F * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * (c + 1) * (at + i) / rate));
                }
            }
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        at += n > 0 ? n : 1;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    write(page);
                }
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0) {
        write(page);
    }
    // Cleared in reverse order of dependence: the block and the analysis state refer to info,
    // which goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    ASSERT_TRUE(out.good()) << file;
}

} // namespace platform::test
