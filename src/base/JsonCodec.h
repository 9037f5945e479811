#pragma once
// JsonCodec: turns records into JSON and back. A record declares its fields once, in order,
// with a visitor member:
//     template <class V> void Fields(V& v) { v("name", name); v("colors", colors); }
// and the codec walks them. Keys come out in declaration order, booleans as true/false,
// integers and enumerations as decimal numbers, 32-bit floats as the shortest number that
// reads back to the same float, colours as {"r","g","b","a"}, lists as arrays, nested
// records (also behind shared_ptr; a null one as its defaults) as objects, and
// SerializableDictionary as {"_keys": [...], "_values": [...]}. Images depend on the form:
// a saved record writes {"instanceID": stable id} (see ImageRegistry), a configuration asset
// names the image by its resource path.
//
// Reading is tolerant: keys a record doesn't declare are ignored, declared keys that are
// missing or hold the wrong kind of value leave the field as it was. Nothing here throws on
// bad input. Other value types join through a JsonTraits<T> specialisation with
//     static nlohmann::ordered_json Write(const T&, JsonForm);
//     static bool Read(const nlohmann::json&, T&, JsonForm);  // false: value untouched
// Main thread only (image references go through the current app context).

#include "base/SerializableDictionary.h"
#include "engine/core/Object.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

namespace tintora {

enum class JsonForm {
    // A saved record: images as {"instanceID": n}.
    Record,
    // A configuration asset: images as resource paths; colours also as "#RRGGBB[AA]".
    Asset,
};

template <class T> struct JsonTraits;

namespace json_detail {

struct FieldProbe {
    template <class U> void operator()(const char*, U&) {}
};

template <class T>
concept HasFields = requires(T& t, FieldProbe& probe) {
    t.Fields(probe);
};

template <class T>
concept HasTraits = requires(const T& c, T& m, const nlohmann::json& j, JsonForm f) {
    { JsonTraits<T>::Write(c, f) } -> std::convertible_to<nlohmann::ordered_json>;
    { JsonTraits<T>::Read(j, m, f) } -> std::convertible_to<bool>;
};

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T> struct IsShared : std::false_type {};
template <class E> struct IsShared<std::shared_ptr<E>> : std::true_type {};

template <class T> struct IsDictionary : std::false_type {};
template <class K, class V> struct IsDictionary<SerializableDictionary<K, V>> : std::true_type {};

template <class T> struct DependentFalse : std::false_type {};

} // namespace json_detail

struct JsonCodec {
    template <class T> static nlohmann::ordered_json Write(const T& value, JsonForm form);
    // Takes the value from `in` when it has the right shape (true); otherwise leaves it.
    template <class T> static bool Read(const nlohmann::json& in, T& value, JsonForm form);

    // A record's fields, in declaration order.
    template <class R> static nlohmann::ordered_json WriteRecord(const R& record, JsonForm form);
    // Reads the declared fields present in `in`; false (record untouched) unless `in` is an
    // object.
    template <class R> static bool ReadRecord(const nlohmann::json& in, R& record, JsonForm form);

    static nlohmann::ordered_json WriteFloat(float value);
    static bool ReadFloat(const nlohmann::json& in, float& value);
    static nlohmann::ordered_json WriteColor(const Color& value);
    static bool ReadColor(const nlohmann::json& in, Color& value, JsonForm form);
    static nlohmann::ordered_json WriteImage(const Ref<Texture2D>& value, JsonForm form);
    static nlohmann::ordered_json WriteImage(const Ref<Sprite>& value, JsonForm form);
    static bool ReadImage(const nlohmann::json& in, Ref<Texture2D>& value, JsonForm form);
    static bool ReadImage(const nlohmann::json& in, Ref<Sprite>& value, JsonForm form);

private:
    template <class I> static bool ReadInteger(const nlohmann::json& in, I& value);

    class WriteVisitor {
    public:
        WriteVisitor(nlohmann::ordered_json& target, JsonForm jsonForm) : out(&target), form(jsonForm) {}
        template <class U> void operator()(const char* key, U& field) {
            (*out)[key] = JsonCodec::Write(field, form);
        }

    private:
        nlohmann::ordered_json* out;
        JsonForm form;
    };

    class ReadVisitor {
    public:
        ReadVisitor(const nlohmann::json& source, JsonForm jsonForm) : in(&source), form(jsonForm) {}
        template <class U> void operator()(const char* key, U& field) {
            auto it = in->find(key);
            if (it != in->end())
                JsonCodec::Read(*it, field, form);
        }

    private:
        const nlohmann::json* in;
        JsonForm form;
    };
};

template <class I> bool JsonCodec::ReadInteger(const nlohmann::json& in, I& value) {
    using Limits = std::numeric_limits<I>;
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max()))
            return false;
        value = static_cast<I>(v);
        return true;
    }
    if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
                return false;
        } else {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                return false;
        }
        value = static_cast<I>(v);
        return true;
    }
    if (in.is_number_float()) {
        // A hand-edited "2.0" still names 2; a fraction names no integer.
        const double v = in.get<double>();
        const double upper = std::ldexp(1.0, Limits::digits); // exclusive
        if (!(v >= static_cast<double>(Limits::min()) && v < upper) || v != std::trunc(v))
            return false;
        value = static_cast<I>(v);
        return true;
    }
    return false;
}

template <class T> nlohmann::ordered_json JsonCodec::Write(const T& value, JsonForm form) {
    using namespace json_detail;
    if constexpr (HasTraits<T>) {
        return JsonTraits<T>::Write(value, form);
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_integral_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, float>) {
        return WriteFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isfinite(value) ? nlohmann::ordered_json(value) : nlohmann::ordered_json();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, Color>) {
        return WriteColor(value);
    } else if constexpr (std::is_same_v<T, Ref<Texture2D>> || std::is_same_v<T, Ref<Sprite>>) {
        return WriteImage(value, form);
    } else if constexpr (std::is_same_v<T, nlohmann::json> || std::is_same_v<T, nlohmann::ordered_json>) {
        return nlohmann::ordered_json(value);
    } else if constexpr (IsVector<T>::value) {
        auto out = nlohmann::ordered_json::array();
        for (const auto& item : value)
            out.push_back(Write(item, form));
        return out;
    } else if constexpr (IsShared<T>::value) {
        using R = typename T::element_type;
        if (value)
            return Write(*value, form);
        R defaults;
        return Write(defaults, form);
    } else if constexpr (IsDictionary<T>::value) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        auto keys = nlohmann::ordered_json::array();
        auto values = nlohmann::ordered_json::array();
        for (const auto& [k, v] : value) {
            keys.push_back(Write(k, form));
            values.push_back(Write(v, form));
        }
        out["_keys"] = std::move(keys);
        out["_values"] = std::move(values);
        return out;
    } else if constexpr (HasFields<T>) {
        return WriteRecord(value, form);
    } else {
        static_assert(DependentFalse<T>::value, "no JSON form for this type: add Fields or JsonTraits");
    }
}

template <class T> bool JsonCodec::Read(const nlohmann::json& in, T& value, JsonForm form) {
    using namespace json_detail;
    if constexpr (HasTraits<T>) {
        return JsonTraits<T>::Read(in, value, form);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!in.is_boolean())
            return false;
        value = in.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(in, raw))
            return false;
        value = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(in, value);
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(in, value);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!in.is_number())
            return false;
        value = in.get<double>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!in.is_string())
            return false;
        value = in.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<T, Color>) {
        return ReadColor(in, value, form);
    } else if constexpr (std::is_same_v<T, Ref<Texture2D>> || std::is_same_v<T, Ref<Sprite>>) {
        return ReadImage(in, value, form);
    } else if constexpr (std::is_same_v<T, nlohmann::json>) {
        value = in;
        return true;
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
        value = nlohmann::ordered_json(in);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!in.is_array())
            return false;
        T items;
        items.reserve(in.size());
        for (const auto& element : in) {
            typename T::value_type item{};
            if constexpr (IsShared<typename T::value_type>::value)
                item = std::make_shared<typename T::value_type::element_type>();
            Read(element, item, form);
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    } else if constexpr (IsShared<T>::value) {
        if (!in.is_object())
            return false;
        if (!value)
            value = std::make_shared<typename T::element_type>();
        return Read(in, *value, form);
    } else if constexpr (IsDictionary<T>::value) {
        if (!in.is_object())
            return false;
        using Key = std::remove_cvref_t<decltype(value.Entries().front().first)>;
        using Mapped = std::remove_cvref_t<decltype(value.Entries().front().second)>;
        auto keys = in.find("_keys");
        auto values = in.find("_values");
        T result;
        if (keys != in.end() && keys->is_array()) {
            const bool hasValues = values != in.end() && values->is_array();
            for (std::size_t i = 0; i < keys->size(); ++i) {
                Key key{};
                if (!Read((*keys)[i], key, form))
                    continue;
                Mapped mapped{};
                if (hasValues && i < values->size())
                    Read((*values)[i], mapped, form);
                result.Set(key, std::move(mapped));
            }
        }
        value = std::move(result);
        return true;
    } else if constexpr (HasFields<T>) {
        return ReadRecord(in, value, form);
    } else {
        static_assert(DependentFalse<T>::value, "no JSON form for this type: add Fields or JsonTraits");
    }
}

template <class R> nlohmann::ordered_json JsonCodec::WriteRecord(const R& record, JsonForm form) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    WriteVisitor visitor(out, form);
    // Fields() is one member for reading and writing; the write visitor only reads fields.
    const_cast<R&>(record).Fields(visitor);
    return out;
}

template <class R> bool JsonCodec::ReadRecord(const nlohmann::json& in, R& record, JsonForm form) {
    if (!in.is_object())
        return false;
    ReadVisitor visitor(in, form);
    record.Fields(visitor);
    return true;
}

} // namespace tintora
