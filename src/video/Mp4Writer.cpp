/*
 * Turns RGBA pictures into a complete MP4 held in memory and saves it in one go at the end. Open
 * sets up the encoder, the muxer and the colour conversion; Write converts one picture into a
 * reused YUV frame and passes it through Drain, which moves finished packets from the encoder to
 * the muxer. The muxer's output goes through the AVIOContext into MemoryFile. Finish flushes the
 * encoder, writes the trailer and only then touches the disk, so the calls must come in the order
 * Open, Write, Finish.
 */
#include "video/Mp4Writer.h"

#include "engine/core/FileUtil.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>

namespace tintora {

namespace {
constexpr int IoBufferSize = 1 << 16;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// The muxer writes (and seeks back to fill in sizes) into this growing buffer.
struct MemoryFile {
    QByteArray bytes;
    std::int64_t pos = 0;

    static int WritePacket(void* opaque, std::uint8_t* buf, int size) { // FFmpeg 5 passes it non-const
        auto* f = static_cast<MemoryFile*>(opaque);
        const std::int64_t end = f->pos + size;
        // Grows only when the write passes the end, so a patch inside keeps the rest: with 100
        // bytes held, 8 bytes written at position 40 replace bytes 40 to 47 and the size stays
        // 100.
        if (end > f->bytes.size())
            f->bytes.resize(static_cast<qsizetype>(end));
        std::memcpy(f->bytes.data() + f->pos, buf, static_cast<std::size_t>(size));
        f->pos = end;
        return size;
    }
    static std::int64_t Seek(void* opaque, std::int64_t offset, int whence) {
        auto* f = static_cast<MemoryFile*>(opaque);
        switch (whence & ~AVSEEK_FORCE) {
        case AVSEEK_SIZE:
            return f->bytes.size();
        case SEEK_SET:
            f->pos = offset;
            break;
        case SEEK_CUR:
            f->pos += offset;
            break;
        case SEEK_END:
            f->pos = f->bytes.size() + offset;
            break;
        default:
            return -1;
        }
        return f->pos < 0 ? -1 : f->pos;
    }
};
} // namespace

// The AVIOContext keeps a raw pointer to file, so an Impl must not move while io exists; the
// unique_ptr in Mp4Writer keeps it in place.
struct Mp4Writer::Impl {
    MemoryFile file;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;
    AVIOContext* io = nullptr;
    int width = 0, height = 0;
    std::int64_t next = 0;
    bool headerWritten = false;

    // Works after an Open that stopped halfway, since pointers not yet filled are null, which
    // these free calls accept.
    ~Impl() {
        sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (io) {
            // Freed through io, not through the pointer Open allocated, because libavformat may
            // have replaced the buffer.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        if (format) {
            format->pb = nullptr;
            avformat_free_context(format);
        }
    }

    bool Fail(std::string* error, const std::string& what, int code = 0) const {
        if (error)
            *error = code ? what + ": " + AvError(code) : what;
        return false;
    }

    // Sends `f` (null flushes) and writes every packet the encoder has ready.
    bool Drain(AVFrame* f, std::string* error) {
        int rc = avcodec_send_frame(codec, f);
        if (rc < 0)
            return Fail(error, "the video encoder refused a frame", rc);
        while (true) {
            // One frame in does not mean one packet out: the encoder may hold frames back or
            // release several. EAGAIN means it wants more input, EOF that a flush is complete.
            rc = avcodec_receive_packet(codec, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return true;
            if (rc < 0)
                return Fail(error, "the video encoder failed", rc);
            // The encoder counts in ticks of 1/fps, but writing the header may change the stream's
            // time base. At 30 fps, pts 3 would become 1536 in a stream with a time base of
            // 1/15360.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            rc = av_interleaved_write_frame(format, packet);
            if (rc < 0)
                return Fail(error, "the video could not be written", rc);
        }
    }
};

Mp4Writer::Mp4Writer() : impl(std::make_unique<Impl>()) {}
Mp4Writer::~Mp4Writer() = default;

int Mp4Writer::FramesWritten() const {
    return static_cast<int>(impl->next);
}

bool Mp4Writer::Open(int width, int height, int fps, std::string* error) {
    Impl& m = *impl;
    av_log_set_level(AV_LOG_ERROR); // the encoder's banner is not for the user's terminal
    m.width = width;
    m.height = height;
    const AVCodec* encoder = avcodec_find_encoder_by_name("libx264");
    if (!encoder)
        encoder = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!encoder)
        return m.Fail(error, "no H.264 encoder in this FFmpeg");
    int rc = avformat_alloc_output_context2(&m.format, nullptr, "mp4", nullptr);
    if (rc < 0 || !m.format)
        return m.Fail(error, "no MP4 muxer in this FFmpeg", rc);
    m.stream = avformat_new_stream(m.format, nullptr);
    m.codec = avcodec_alloc_context3(encoder);
    m.frame = av_frame_alloc();
    m.packet = av_packet_alloc();
    if (!m.stream || !m.codec || !m.frame || !m.packet)
        return m.Fail(error, "out of memory");
    m.codec->width = width;
    m.codec->height = height;
    m.codec->pix_fmt = AV_PIX_FMT_YUV420P;
    m.codec->time_base = {1, fps};
    m.codec->framerate = {fps, 1};
    m.codec->gop_size = fps * 2;
    m.codec->thread_count = 0; // as many as the machine has
    // Must be set before avcodec_open2, so that the encoder puts its parameter sets in extradata,
    // where the MP4 header takes them from.
    if (m.format->oformat->flags & AVFMT_GLOBALHEADER)
        m.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    // Speed over size: an export must run well ahead of real time; a time-lapse of flat
    // colour compresses well anyway.
    av_opt_set(m.codec->priv_data, "preset", "ultrafast", 0);
    av_opt_set(m.codec->priv_data, "crf", "20", 0);
    rc = avcodec_open2(m.codec, encoder, nullptr);
    if (rc < 0)
        return m.Fail(error, "the H.264 encoder did not start", rc);
    rc = avcodec_parameters_from_context(m.stream->codecpar, m.codec);
    if (rc < 0)
        return m.Fail(error, "the video stream could not be set up", rc);
    m.stream->time_base = m.codec->time_base;
    m.stream->avg_frame_rate = {fps, 1};

    auto* buffer = static_cast<unsigned char*>(av_malloc(IoBufferSize));
    m.io = buffer ? avio_alloc_context(buffer, IoBufferSize, 1, &m.file, nullptr, &MemoryFile::WritePacket,
                                       &MemoryFile::Seek)
                  : nullptr;
    // io takes over the buffer only once it exists, so here it is freed by hand; av_free accepts
    // null.
    if (!m.io) {
        av_free(buffer);
        return m.Fail(error, "out of memory");
    }
    m.format->pb = m.io;
    rc = avformat_write_header(m.format, nullptr);
    if (rc < 0)
        return m.Fail(error, "the MP4 header could not be written", rc);
    m.headerWritten = true;

    m.frame->format = AV_PIX_FMT_YUV420P;
    m.frame->width = width;
    m.frame->height = height;
    rc = av_frame_get_buffer(m.frame, 0);
    if (rc < 0)
        return m.Fail(error, "out of memory", rc);
    m.sws = sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR,
                           nullptr, nullptr, nullptr);
    if (!m.sws)
        return m.Fail(error, "the colour conversion could not be set up");
    return true;
}

bool Mp4Writer::Write(const std::uint8_t* rgba, int stride, std::string* error) {
    Impl& m = *impl;
    if (!m.headerWritten)
        return m.Fail(error, "the video is not open");
    // The encoder may still hold a reference to the last picture's planes; drawing into them would
    // change a frame not yet encoded.
    const int rc = av_frame_make_writable(m.frame);
    if (rc < 0)
        return m.Fail(error, "out of memory", rc);
    const std::uint8_t* src[1] = {rgba};
    const int srcStride[1] = {stride};
    sws_scale(m.sws, src, srcStride, 0, m.height, m.frame->data, m.frame->linesize);
    // Counts in 1/fps ticks from 0, so at 30 fps frame 45 is shown at 1.5 s.
    m.frame->pts = m.next++;
    return m.Drain(m.frame, error);
}

bool Mp4Writer::Finish(const std::string& path, std::string* error) {
    Impl& m = *impl;
    if (!m.headerWritten)
        return m.Fail(error, "the video is not open");
    // Frames the encoder held back come out here and must precede the trailer, which indexes the
    // packets; after this flush it takes no more frames.
    if (!m.Drain(nullptr, error))
        return false;
    const int rc = av_write_trailer(m.format);
    if (rc < 0)
        return m.Fail(error, "the MP4 index could not be written", rc);
    // Pushes what is left in io's buffer into file.bytes before they are saved.
    avio_flush(m.io);
    return FileUtil::WriteFileAtomically(path, m.file.bytes, error);
}

} // namespace tintora
