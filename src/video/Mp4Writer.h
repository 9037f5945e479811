#pragma once
// Mp4Writer: encodes RGBA frames as H.264 (libx264, yuv420p) in an MP4 file, through
// FFmpeg's libavcodec, libavformat and libswscale. The file is built in memory and written
// by Finish with FileUtil::WriteFileAtomically, so a cancelled or failed encode leaves no
// file and an old file of that name stays whole. One writer per video; the thread that
// made it.

#include <QByteArray>

#include <cstdint>
#include <memory>
#include <string>

namespace tintora {

class Mp4Writer {
public:
    Mp4Writer();
    ~Mp4Writer();
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;

    // Starts a video of `width` x `height` (even) at `fps` frames a second.
    bool Open(int width, int height, int fps, std::string* error);
    // One frame: RGBA8 rows, top row first, `stride` bytes a row.
    bool Write(const std::uint8_t* rgba, int stride, std::string* error);
    // Ends the stream and writes the file at `path`.
    bool Finish(const std::string& path, std::string* error);
    int FramesWritten() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace tintora
