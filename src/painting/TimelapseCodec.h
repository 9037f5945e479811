#pragma once
// TimelapseCodec: the file form of a time-lapse recording — compact, versioned, checked.
//
//   "TLPS", version byte, hash of the painting the recording ends in (length byte + bytes),
//   layer width and height, the brush table, the layout table, the events, then a 32-bit FNV-1a of all that.
//
// Integers are LEB128 varints (signed ones zig-zagged); floats are IEEE bits, little-endian;
// strings are a length and UTF-8. An event is one byte (kind in the low nibble, slot in the
// high one) and its operands; a Move stores its offset from the slot's previous point, which
// at one point a frame is a byte or two per axis. A file that is cut, altered or otherwise
// inconsistent decodes as Damaged; one of another version as UnknownVersion — never as a
// recording. Stateless; any thread.

#include "painting/TimelapseRecording.h"

#include <QByteArray>

namespace tintora {

enum class TimelapseDecodeError { None, Damaged, UnknownVersion };

struct TimelapseCodec {
    static constexpr std::uint8_t Version = 1;

    static QByteArray Encode(const TimelapseRecording& recording, const QByteArray& paintingHash);
    // On None fills `recording` and `paintingHash`; otherwise leaves them as they were.
    static TimelapseDecodeError Decode(const QByteArray& bytes, TimelapseRecording& recording,
                                       QByteArray& paintingHash);
};

} // namespace tintora
