#pragma once
// RemoteValue: one remote setting as the service holds it: text, with typed reads. A key the
// service does not hold reads as the empty static value (0, false, "").

#include <cstdint>
#include <optional>
#include <string>

namespace tintora {

class RemoteValue {
public:
    enum class Source { Static, Default, Remote };

    RemoteValue() = default;
    RemoteValue(std::string value, Source from) : text(std::move(value)), source(from) {}

    const std::string& Text() const { return text; }
    Source GetSource() const { return source; }
    // A whole decimal number (the static value reads as 0); empty when the text is not one.
    std::optional<std::int64_t> AsInt64() const;
    // "true"/"false" (any case), "1"/"0", "yes"/"no", "on"/"off" (static: false).
    std::optional<bool> AsBool() const;

private:
    std::string text;
    Source source = Source::Static;
};

} // namespace tintora
