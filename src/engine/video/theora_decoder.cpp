/*
 * Unpacks Ogg pages into packets and packets into Theora frames, pulling from a view of the bytes
 * only as much as the next packet needs. The constructor finds the video stream, reads its three
 * headers and only then allocates the decoder. After that `NextFrame` moves forward by one packet
 * and `Picture` converts the planes last decoded into an image. There is no way back: to start
 * over, build a new decoder on the same bytes.
 */
#include "engine/video/theora_decoder.hpp"

#include <theora/theoradec.h>

#include "engine/core/error.hpp"

namespace engine {
namespace {

constexpr uint32_t kLargestSide = 4096;
constexpr double kHighestFrameRate = 240;
constexpr size_t kReadSize = 1 << 14;

/// From studio-range luma and chroma, as standard-definition video has them.
Color32 ToColor(int luma, int blue, int red) {
    // Luma 16 to 235 becomes 0 to 1, and chroma 16 to 240 becomes -0.5 to 0.5. So luma 235 with
    // both chromas at 128 gives 1, 1, 1, which is white.
    const float y = static_cast<float>(luma - 16) / 219;
    const float cb = static_cast<float>(blue - 128) / 224;
    const float cr = static_cast<float>(red - 128) / 224;
    return Color32::From(Vec3(y + 1.402f * cr, y - 0.344136f * cb - 0.714136f * cr, y + 1.772f * cb));
}

}  // namespace

struct TheoraDecoder::Stream {
    explicit Stream(std::string_view bytes) : unread(bytes) {
        ogg_sync_init(&pages);
        // The serial number 0 only holds the place until `ReadHeaders` sets that of a real stream.
        ogg_stream_init(&packets, 0);
        th_info_init(&info);
        th_comment_init(&comment);
    }

    ~Stream() {
        // Both this and `th_setup_free` accept null, so a stream whose headers failed is cleared
        // the same way.
        th_decode_free(decoder);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        ogg_stream_clear(&packets);
        ogg_sync_clear(&pages);
    }

    bool NextPage(ogg_page& page) {
        while (ogg_sync_pageout(&pages, &page) != 1) {
            if (unread.empty()) return false;
            const size_t size = unread.copy(ogg_sync_buffer(&pages, kReadSize), kReadSize);
            ogg_sync_wrote(&pages, static_cast<long>(size));
            unread.remove_prefix(size);
        }
        return true;
    }

    /// Pages of other streams, such as a sound track, are turned away by their serial number.
    bool NextPacket(ogg_packet& packet) {
        for (ogg_page page; ogg_stream_packetout(&packets, &packet) != 1;) {
            if (!NextPage(page)) return false;
            ogg_stream_pagein(&packets, &page);
        }
        return true;
    }

    bool TakeHeader() {
        ogg_packet packet;
        // A positive result means a header was taken; 0 would be the first frame's packet and a
        // negative one an error.
        return NextPacket(packet) && th_decode_headerin(&info, &comment, &setup, &packet) > 0;
    }

    /// Every stream of a file begins with a page of its own; the video's has the first of its three headers.
    bool ReadHeaders() {
        for (ogg_page page; NextPage(page) && ogg_page_bos(&page);) {
            ogg_stream_reset_serialno(&packets, ogg_page_serialno(&page));
            ogg_stream_pagein(&packets, &page);
            // Once the first header fits, the stream is settled, and a failure in the other two
            // ends the search.
            if (TakeHeader()) return TakeHeader() && TakeHeader();
        }
        return false;
    }

    bool IsSensible() const {
        // Multiplying avoids a division: 30000/1001 frames a second passes, as 30000 is at most
        // 240 * 1001 = 240240.
        return std::max(info.frame_width, info.frame_height) <= kLargestSide && info.pic_width > 0 &&
               info.pic_height > 0 && info.fps_numerator <= kHighestFrameRate * info.fps_denominator;
    }

    std::string_view unread;
    ogg_sync_state pages;
    ogg_stream_state packets;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    th_ycbcr_buffer planes{};
};

TheoraDecoder::TheoraDecoder(std::string_view bytes, std::string_view origin)
    : stream_(std::make_unique<Stream>(bytes)) {
    Stream& stream = *stream_;
    if (stream.ReadHeaders() && stream.IsSensible()) stream.decoder = th_decode_alloc(&stream.info, stream.setup);
    if (!stream.decoder) throw Error("{} is no Theora video that can be played", origin);
}

TheoraDecoder::~TheoraDecoder() = default;

float TheoraDecoder::FrameSeconds() const {
    return static_cast<float>(stream_->info.fps_denominator) / static_cast<float>(stream_->info.fps_numerator);
}

bool TheoraDecoder::NextFrame() {
    ogg_packet packet;
    if (!stream_->NextPacket(packet)) return false;
    // Only 0 announces a new picture. Otherwise `planes` still points at the previous one, inside
    // the decoder's own memory.
    if (th_decode_packetin(stream_->decoder, &packet, nullptr) == 0)
        th_decode_ycbcr_out(stream_->decoder, stream_->planes);
    return true;
}

Image TheoraDecoder::Picture() const {
    const th_info& info = stream_->info;
    const th_img_plane* planes = stream_->planes;
    Image image = Image::Filled(static_cast<int>(info.pic_width), static_cast<int>(info.pic_height), {0, 0, 0, 255});
    if (!planes[0].data) return image;

    // A comparison gives 0 or 1, so chroma planes of half width and height shift both ways, and
    // full-sized ones not at all.
    const int chromaShiftX = planes[1].width < planes[0].width;
    const int chromaShiftY = planes[1].height < planes[0].height;
    const auto sample = [&](int plane, int x, int y) { return planes[plane].data[y * planes[plane].stride + x]; };
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            // The visible picture may start inside the coded frame. Its offset is added before the
            // chroma shift, since chroma samples are counted from the frame's corner.
            const int x = column + static_cast<int>(info.pic_x), y = row + static_cast<int>(info.pic_y);
            const int chromaX = x >> chromaShiftX, chromaY = y >> chromaShiftY;
            image.At(column, row) = ToColor(sample(0, x, y), sample(1, chromaX, chromaY), sample(2, chromaX, chromaY));
        }
    }
    return image;
}

}  // namespace engine
