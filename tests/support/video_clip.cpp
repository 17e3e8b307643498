/*
 * Encodes flat-coloured frames with libtheora and wraps the packets in an Ogg stream held in
 * memory, which is written to disk at the end. The three header packets must precede the frames,
 * and each packet is paged before the encoder is asked for another.
 */
#include "support/video_clip.hpp"

#include <theora/theoraenc.h>

#include "engine/io/files.hpp"
#include "support/engine_test.hpp"

namespace support {
namespace {

// Theora needs coded sides that are multiples of 16.
constexpr int kSide = 32;

th_enc_ctx* NewEncoder() {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = kSide;
    info.fps_numerator = 10;
    info.fps_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.quality = 63;
    return th_encode_alloc(&info);
}

void SubmitFrame(th_enc_ctx* encoder, engine::Color color) {
    // Converts to video-range YCbCr: pure red gives about 81, 90 and 240.
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    const float upper[] = {16 + 219 * luma, 128 + 224 * (color.b - luma) / 1.772f,
                           128 + 224 * (color.r - luma) / 1.402f};
    std::vector<unsigned char> samples[3];
    th_ycbcr_buffer planes;
    for (int i = 0; i < 3; ++i) {
        const int side = i == 0 ? kSide : kSide / 2;
        // Fills the upper rows with the colour, then the resize appends black: 16 for luma, 128
        // for chroma.
        samples[i].assign(side * side / 2, static_cast<unsigned char>(upper[i]));
        samples[i].resize(side * side, i == 0 ? 16 : 128);
        planes[i] = {side, side, side, samples[i].data()};
    }
    th_encode_ycbcr_in(encoder, planes);
}

}  // namespace

std::string WriteVideoClip(const std::vector<engine::Color>& frames) {
    std::string bytes;
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet packet;
    const auto writePacket = [&] {
        ogg_stream_packetin(&stream, &packet);
        // Flushing ends the page after each packet, so the first header gets a page of its own, as
        // Ogg requires.
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };

    th_enc_ctx* encoder = NewEncoder();
    th_comment comment;
    th_comment_init(&comment);
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) writePacket();
    // Must iterate by reference, since the last frame is recognised by its address.
    for (const engine::Color& color : frames) {
        SubmitFrame(encoder, color);
        while (th_encode_packetout(encoder, &color == &frames.back(), &packet) > 0) writePacket();
    }
    th_encode_free(encoder);
    ogg_stream_clear(&stream);

    const std::string path = TestFolder() + "/clip.ogv";
    engine::WriteFile(path, bytes);
    return path;
}

}  // namespace support
