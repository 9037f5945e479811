/*
 * Turns a recording into one checksummed byte string and back. Encode pushes header, brush table,
 * layout table and events through a Writer and appends the checksum last; Decode takes the same
 * sequence through a Reader, so a change to one side needs the same change on the other. Brush
 * settings pass through small visitor structs that their Fields method calls once per field. Both
 * directions keep the last point of each slot, because moves are stored as differences. Decode
 * builds a local recording and hands it over only after the last check.
 */
#include "painting/TimelapseCodec.h"

#include <array>
#include <bit>
#include <cstring>
#include <string>

namespace tintora {

namespace {

constexpr char Magic[4] = {'T', 'L', 'P', 'S'};
constexpr int MaxSide = 8192;
// Limit on reading: Reader::Text fails on a longer length before it allocates anything.
constexpr std::size_t MaxString = 4096;

// Each char is made unsigned before the xor; a negative char would otherwise be sign-extended and
// flip the upper bits of the hash too.
std::uint32_t Fnv1a(const char* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        h ^= static_cast<std::uint8_t>(data[i]);
        h *= 16777619u;
    }
    return h;
}

// Interleaves the signs so that small negative numbers stay short as varints: 0, -1, 1, -2 become
// 0, 1, 2, 3. The shift by 31 gives all ones for a negative value, which inverts the doubled
// number.
std::uint32_t ZigZag(std::int32_t v) {
    return (static_cast<std::uint32_t>(v) << 1) ^ static_cast<std::uint32_t>(v >> 31);
}

// Undoes ZigZag: for 3 the low bit gives a mask of all ones, and 1 xor that mask is -2.
std::int32_t UnZigZag(std::uint32_t v) {
    return static_cast<std::int32_t>((v >> 1) ^ (~(v & 1) + 1));
}

class Writer {
public:
    QByteArray out;
    void Byte(std::uint8_t b) { out.append(static_cast<char>(b)); }
    // Seven bits a byte, lowest first, with the top bit set while more follow: 300 is written as
    // 0xAC 0x02.
    void Var(std::uint32_t v) {
        while (v >= 0x80) {
            Byte(static_cast<std::uint8_t>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<std::uint8_t>(v));
    }
    void Signed(std::int32_t v) { Var(ZigZag(v)); }
    // Shifting byte by byte puts the low byte first whatever the byte order of the machine.
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            Byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void Float(float f) { U32(std::bit_cast<std::uint32_t>(f)); }
    void Text(const std::string& s) {
        Var(static_cast<std::uint32_t>(s.size()));
        out.append(s.data(), static_cast<qsizetype>(s.size()));
    }
};

// Every read checks the bounds; the first failure sticks and all later reads return 0.
class Reader {
public:
    Reader(const char* d, std::size_t n) : data(d), size(n) {}
    bool ok = true;
    // Zero after a failure, so a non-zero count compared with it is refused as well.
    std::size_t Left() const { return ok ? size - pos : 0; }
    std::uint8_t Byte() {
        if (!ok || pos >= size)
            return Fail();
        return static_cast<std::uint8_t>(data[pos++]);
    }
    // Takes at most five bytes. The fifth supplies bits 28 to 31 only, so anything in its high
    // nibble, the continuation bit included, would overflow 32 bits and fails.
    std::uint32_t Var() {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const std::uint8_t b = Byte();
            if (!ok)
                return 0;
            if (shift == 28 && (b & 0xF0))
                return Fail();
            v |= static_cast<std::uint32_t>(b & 0x7F) << shift;
            if (!(b & 0x80))
                return v;
        }
        return Fail();
    }
    std::int32_t Signed() { return UnZigZag(Var()); }
    std::uint32_t U32() {
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return v;
    }
    float Float() { return std::bit_cast<float>(U32()); }
    std::string Text() {
        const std::uint32_t n = Var();
        // The length is compared with the bytes left before the string is built, so a false length
        // can neither read past the end nor allocate for it.
        if (!ok || n > MaxString || n > Left())
            return Fail(), std::string();
        std::string s(data + pos, n);
        pos += n;
        return s;
    }
    // Returns 0 so that a reading method can fail and return in one statement.
    std::uint8_t Fail() {
        ok = false;
        return 0;
    }

private:
    const char* data;
    std::size_t size;
    std::size_t pos = 0;
};

// A brush is its settings' fields by name (count, then name, type and value each), so a
// field added to the settings later reads back as its default from older files, and one
// this build does not know is skipped.
enum FieldType : std::uint8_t { FloatField = 0, TextField = 1, FloatsField = 2 };
constexpr std::uint32_t MaxFloats = 16;

struct FieldWriter {
    Writer& w;
    void operator()(const char* name, float v) {
        w.Text(name);
        w.Byte(FloatField);
        w.Float(v);
    }
    void operator()(const char* name, const std::string& v) {
        w.Text(name);
        w.Byte(TextField);
        w.Text(v);
    }
    void operator()(const char* name, const std::vector<float>& v) {
        w.Text(name);
        w.Byte(FloatsField);
        w.Var(static_cast<std::uint32_t>(v.size()));
        for (float f : v)
            w.Float(f);
    }
};

struct FieldCounter {
    std::uint32_t count = 0;
    template <class T> void operator()(const char*, const T&) { ++count; }
};

// One field read from the file, offered to the settings' fields by name.
struct FieldReader {
    // A reference, so the name must outlive this reader; in ReadBrush both live for one turn of
    // the loop.
    const std::string& name;
    FieldType type;
    float number = 0.f;
    std::string text;
    std::vector<float> numbers;
    // Name and type must both match. A field stored under a known name but with another type
    // leaves the setting at its default.
    void operator()(const char* field, float& v) {
        if (name == field && type == FloatField)
            v = number;
    }
    void operator()(const char* field, std::string& v) {
        if (name == field && type == TextField)
            v = text;
    }
    // A switch is written as a number (FieldWriter takes it as 0 or 1).
    void operator()(const char* field, bool& v) {
        if (name == field && type == FloatField)
            v = number != 0.f;
    }
    void operator()(const char* field, std::vector<float>& v) {
        if (name == field && type == FloatsField)
            v = numbers;
    }
};

// The count comes before the fields, so Fields runs twice: once to count, once to write. Both
// passes use a copy, which leaves the caller's settings untouched.
void WriteBrush(Writer& w, const DecalBrushSettings& b) {
    DecalBrushSettings copy = b;
    FieldCounter counter;
    copy.Fields(counter);
    w.Var(counter.count);
    FieldWriter writer{w};
    copy.Fields(writer);
}

DecalBrushSettings ReadBrush(Reader& r) {
    DecalBrushSettings b;
    const std::uint32_t count = r.Var();
    // Every field takes at least one byte, so a count above the bytes left cannot be right.
    if (count > r.Left())
        r.Fail();
    for (std::uint32_t i = 0; i < count && r.ok; ++i) {
        const std::string name = r.Text();
        FieldReader field{name, static_cast<FieldType>(r.Byte())};
        switch (field.type) {
        case FloatField:
            field.number = r.Float();
            break;
        case TextField:
            field.text = r.Text();
            break;
        case FloatsField: {
            const std::uint32_t n = r.Var();
            if (n > MaxFloats)
                r.Fail();
            for (std::uint32_t k = 0; k < n && r.ok; ++k)
                field.numbers.push_back(r.Float());
            break;
        }
        default:
            // An unknown type has no known length, so nothing after it could be located. An
            // unknown name is different: its value has been read by then and simply finds no
            // taker.
            r.Fail();
        }
        if (r.ok)
            b.Fields(field);
    }
    // The comparisons are negated so that NaN fails too: NaN > 0 is false, and so is NaN >= 0.
    if (!(b.radius > 0.f) || !(b.spacing >= 0.f) || b.color.size() != 4)
        r.Fail();
    return b;
}

} // namespace

QByteArray TimelapseCodec::Encode(const TimelapseRecording& rec, const QByteArray& paintingHash) {
    Writer w;
    w.out.append(Magic, 4);
    w.Byte(Version);
    // The length has a single byte, so the hash may have at most 255 bytes.
    w.Byte(static_cast<std::uint8_t>(paintingHash.size()));
    w.out.append(paintingHash);
    w.Var(static_cast<std::uint32_t>(rec.width));
    w.Var(static_cast<std::uint32_t>(rec.height));
    w.Var(static_cast<std::uint32_t>(rec.brushes.size()));
    for (const DecalBrushSettings& b : rec.brushes)
        WriteBrush(w, b);
    w.Var(static_cast<std::uint32_t>(rec.layouts.size()));
    for (const auto& layout : rec.layouts) {
        w.Var(static_cast<std::uint32_t>(layout.size()));
        for (const TransformData& t : layout) {
            for (float f : {t.localPosition.x, t.localPosition.y, t.localPosition.z, t.localRotationZ,
                            t.localScale.x, t.localScale.y, t.localScale.z})
                w.Float(f);
        }
    }
    w.Var(static_cast<std::uint32_t>(rec.events.size()));
    std::array<std::int32_t, TimelapseRecording::MaxSlots> lastX{}, lastY{};
    for (const TimelapseEvent& e : rec.events) {
        // The slot must be below 16 to fit the high nibble; slot 2 adds 0x20 to the kind.
        w.Byte(static_cast<std::uint8_t>(static_cast<std::uint8_t>(e.kind) | (e.slot << 4)));
        switch (e.kind) {
        case TimelapseEventKind::Brush:
        case TimelapseEventKind::Layout:
            w.Var(e.index);
            break;
        case TimelapseEventKind::Gaps:
            w.Var(static_cast<std::uint32_t>(e.x));
            w.Var(static_cast<std::uint32_t>(e.y));
            break;
        case TimelapseEventKind::Down:
        case TimelapseEventKind::Move: {
            const bool down = e.kind == TimelapseEventKind::Down;
            // Down stores the point itself, so a stroke does not depend on the slot's previous
            // one. After a Down at x 1000, a Move to 1003 stores 3, zigzagged to 6, in one byte.
            w.Signed(down ? e.x : e.x - lastX[e.slot]);
            w.Signed(down ? e.y : e.y - lastY[e.slot]);
            lastX[e.slot] = e.x;
            lastY[e.slot] = e.y;
            break;
        }
        default:
            break;
        }
    }
    // Has to come last, since it covers every byte written so far, the magic and version included.
    w.U32(Fnv1a(w.out.constData(), static_cast<std::size_t>(w.out.size())));
    return w.out;
}

TimelapseDecodeError TimelapseCodec::Decode(const QByteArray& bytes, TimelapseRecording& recording,
                                            QByteArray& paintingHash) {
    const auto size = static_cast<std::size_t>(bytes.size());
    // The shortest possible prefix is four magic bytes, the version and the hash length, plus four
    // bytes of checksum.
    if (size < 6 + 4 || std::memcmp(bytes.constData(), Magic, 4) != 0)
        return TimelapseDecodeError::Damaged;
    // Tested before the checksum, so a file of another version is reported as such even if its
    // remaining bytes follow different rules.
    if (static_cast<std::uint8_t>(bytes[4]) != Version)
        return TimelapseDecodeError::UnknownVersion;
    const std::size_t body = size - 4;
    Reader tail(bytes.constData() + body, 4);
    if (tail.U32() != Fnv1a(bytes.constData(), body))
        return TimelapseDecodeError::Damaged;

    // Starts behind magic and version and ends before the checksum, so at the end nothing may be
    // left over.
    Reader r(bytes.constData() + 5, body - 5);
    const std::uint8_t hashSize = r.Byte();
    if (hashSize > r.Left())
        return TimelapseDecodeError::Damaged;
    QByteArray hash;
    for (int i = 0; i < hashSize; ++i)
        hash.append(static_cast<char>(r.Byte()));
    TimelapseRecording rec;
    rec.width = static_cast<int>(r.Var());
    rec.height = static_cast<int>(r.Var());
    // A varint above the int range turns negative in the cast, and a failed read gives 0; both are
    // caught by the lower bounds.
    if (rec.width < 1 || rec.height < 1 || rec.width > MaxSide || rec.height > MaxSide)
        return TimelapseDecodeError::Damaged;
    const std::uint32_t brushCount = r.Var();
    if (!r.ok || brushCount > r.Left())
        return TimelapseDecodeError::Damaged;
    for (std::uint32_t i = 0; i < brushCount && r.ok; ++i)
        rec.brushes.push_back(ReadBrush(r));
    const std::uint32_t layoutCount = r.Var();
    if (!r.ok || layoutCount > r.Left())
        return TimelapseDecodeError::Damaged;
    for (std::uint32_t i = 0; i < layoutCount && r.ok; ++i) {
        const std::uint32_t depth = r.Var();
        if (depth > 64)
            r.Fail();
        std::vector<TransformData> layout;
        for (std::uint32_t j = 0; j < depth && r.ok; ++j) {
            TransformData t;
            // Braced initialisers are evaluated left to right, so the floats arrive in the order
            // Encode wrote them. Arguments of an ordinary function call would not guarantee that
            // order.
            t.localPosition = {r.Float(), r.Float(), r.Float()};
            t.localRotationZ = r.Float();
            t.localScale = {r.Float(), r.Float(), r.Float()};
            layout.push_back(t);
        }
        rec.layouts.push_back(std::move(layout));
    }
    const std::uint32_t eventCount = r.Var();
    // An event has at least its tag byte, so this check also bounds the reserve below by the
    // file's size.
    if (!r.ok || eventCount > r.Left())
        return TimelapseDecodeError::Damaged;
    rec.events.reserve(eventCount);
    std::array<std::int32_t, TimelapseRecording::MaxSlots> lastX{}, lastY{};
    // Which slots have a stroke in progress: set by Down, cleared by Lift or Cut.
    std::array<bool, TimelapseRecording::MaxSlots> down{};
    for (std::uint32_t i = 0; i < eventCount && r.ok; ++i) {
        const std::uint8_t tag = r.Byte();
        TimelapseEvent e;
        e.kind = static_cast<TimelapseEventKind>(tag & 0x0F);
        e.slot = static_cast<std::uint8_t>(tag >> 4);
        switch (e.kind) {
        case TimelapseEventKind::Session:
        case TimelapseEventKind::Undo:
        case TimelapseEventKind::Redo:
            break;
        case TimelapseEventKind::Brush:
            e.index = r.Var();
            // Brush and layout events may only point into the tables read above.
            if (e.index >= rec.brushes.size())
                r.Fail();
            break;
        case TimelapseEventKind::Layout:
            e.index = r.Var();
            if (e.index >= rec.layouts.size())
                r.Fail();
            break;
        case TimelapseEventKind::Gaps:
            e.x = static_cast<std::int32_t>(r.Var());
            e.y = static_cast<std::int32_t>(r.Var());
            if (e.x < 0 || e.y < 0 || e.x > 1024 || e.y > (1 << 24))
                r.Fail();
            break;
        case TimelapseEventKind::Down:
        case TimelapseEventKind::Move: {
            const bool isDown = e.kind == TimelapseEventKind::Down;
            if (isDown == down[e.slot])
                r.Fail(); // a move needs a stroke, a new stroke needs the last one ended
            // The declarators are initialised in order, so x is read before y, as written.
            const std::int32_t dx = r.Signed(), dy = r.Signed();
            e.x = isDown ? dx : lastX[e.slot] + dx;
            e.y = isDown ? dy : lastY[e.slot] + dy;
            lastX[e.slot] = e.x;
            lastY[e.slot] = e.y;
            down[e.slot] = true;
            break;
        }
        case TimelapseEventKind::Lift:
        case TimelapseEventKind::Cut:
            // Ending a stroke needs one in progress in that slot.
            if (!down[e.slot])
                r.Fail();
            down[e.slot] = false;
            break;
        default:
            r.Fail();
        }
        rec.events.push_back(e);
    }
    // Bytes left after the last event count as damage. A stroke still open at the end is accepted.
    if (!r.ok || r.Left() != 0)
        return TimelapseDecodeError::Damaged;
    recording = std::move(rec);
    paintingHash = hash;
    return TimelapseDecodeError::None;
}

} // namespace tintora
