#include "base/JsonCodec.h"

#include "base/ImageRegistry.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tintora {

nlohmann::ordered_json JsonCodec::WriteFloat(float value) {
    if (!std::isfinite(value))
        return nullptr;
    // JSON numbers are read as doubles. The shortest decimal of the float, held as the double
    // nearest to it, prints as that short text and narrows back to the same float; where the
    // double rounding would miss (a handful of floats), the float's exact double is used.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof(text) - 1, value);
    *result.ptr = '\0';
    const double shortest = std::strtod(text, nullptr);
    if (static_cast<float>(shortest) == value && std::signbit(shortest) == std::signbit(value))
        return shortest;
    return static_cast<double>(value);
}

bool JsonCodec::ReadFloat(const nlohmann::json& in, float& value) {
    if (!in.is_number())
        return false;
    const double v = in.get<double>();
    // Anything from half a float step above the largest float on would round to infinity.
    const double limit = static_cast<double>(std::numeric_limits<float>::max()) + std::ldexp(1.0, 103);
    if (!std::isfinite(v) || std::fabs(v) >= limit)
        return false;
    value = static_cast<float>(v);
    return true;
}

nlohmann::ordered_json JsonCodec::WriteColor(const Color& value) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["r"] = WriteFloat(value.r);
    out["g"] = WriteFloat(value.g);
    out["b"] = WriteFloat(value.b);
    out["a"] = WriteFloat(value.a);
    return out;
}

bool JsonCodec::ReadColor(const nlohmann::json& in, Color& value, JsonForm form) {
    if (form == JsonForm::Asset && in.is_string()) {
        Color parsed;
        if (!Color::FromHex(in.get_ref<const std::string&>().c_str(), parsed))
            return false;
        value = parsed;
        return true;
    }
    if (!in.is_object())
        return false;
    for (auto [key, channel] :
         {std::pair{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}}) {
        if (auto it = in.find(key); it != in.end())
            ReadFloat(*it, *channel);
    }
    return true;
}

namespace {

template <class T> nlohmann::ordered_json WriteImageOf(const Ref<T>& value, JsonForm form) {
    if (form == JsonForm::Asset)
        return ImageRegistry::StablePath(value);
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["instanceID"] = ImageRegistry::StableId(value);
    return out;
}

// The stable id under "instanceID", or false when `in` is no image reference.
bool ReadInstanceId(const nlohmann::json& in, int& id) {
    if (!in.is_object())
        return false;
    auto it = in.find("instanceID");
    if (it == in.end() || !it->is_number_integer())
        return false;
    const auto raw = it->get<std::int64_t>();
    id = raw > 0 && raw <= std::numeric_limits<int>::max() ? static_cast<int>(raw) : 0;
    return true;
}

} // namespace

nlohmann::ordered_json JsonCodec::WriteImage(const Ref<Texture2D>& value, JsonForm form) {
    return WriteImageOf(value, form);
}

nlohmann::ordered_json JsonCodec::WriteImage(const Ref<Sprite>& value, JsonForm form) {
    return WriteImageOf(value, form);
}

bool JsonCodec::ReadImage(const nlohmann::json& in, Ref<Texture2D>& value, JsonForm form) {
    if (form == JsonForm::Asset) {
        if (!in.is_string())
            return false;
        value = ImageRegistry::LoadTexture(in.get<std::string>());
        return true;
    }
    int id = 0;
    if (!ReadInstanceId(in, id))
        return false;
    value = ImageRegistry::ResolveTexture(id);
    return true;
}

bool JsonCodec::ReadImage(const nlohmann::json& in, Ref<Sprite>& value, JsonForm form) {
    if (form == JsonForm::Asset) {
        if (!in.is_string())
            return false;
        value = ImageRegistry::LoadSprite(in.get<std::string>());
        return true;
    }
    int id = 0;
    if (!ReadInstanceId(in, id))
        return false;
    value = ImageRegistry::ResolveSprite(id);
    return true;
}

} // namespace tintora
