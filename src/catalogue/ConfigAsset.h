/*
 * Turns a JSON configuration into an object of type T and keeps that object for later calls. I()
 * finds the text through ResourceLoader, parses it and passes a StandInJsonReader to T's Fields,
 * which hands the reader a key and a field reference. The field's type then picks the Read
 * overload, and nested objects and lists recurse through the same overloads. A failed load leaves
 * the slot empty, so the next call tries again.
 */
#pragma once
// Temporary stand-in for the configuration-asset loader of the base layer, until it lands:
// ConfigAsset<T>::I() reads "Configs/<T's short name>.json" through T's Fields visitor.

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/gfx/ResourceLoader.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tintora {

class StandInJsonReader {
public:
    explicit StandInJsonReader(const nlohmann::json& j) : json(j) {}
    template <class F> void operator()(const char* key, F& field) {
        // A missing key leaves the field untouched, so a default set in T survives.
        if (json.is_object() && json.contains(key))
            Read(json.at(key), field);
    }

private:
    static void Read(const nlohmann::json& j, bool& v) { v = j.get<bool>(); }
    static void Read(const nlohmann::json& j, std::string& v) { v = j.get<std::string>(); }
    static void Read(const nlohmann::json& j, Ref<Sprite>& v) {
        if (j.is_string())
            v = ResourceLoader::LoadSprite(j.get<std::string>());
    }
    template <class R> static void Read(const nlohmann::json& j, std::shared_ptr<R>& v) {
        // A JSON null gives a default-built R and not an empty pointer, because the nested reader
        // ignores whatever is not an object.
        v = std::make_shared<R>();
        StandInJsonReader r(j);
        v->Fields(r);
    }
    template <class E> static void Read(const nlohmann::json& j, std::vector<E>& v) {
        v.clear();
        for (const auto& e : j) {
            // The element is added first because Read fills a reference in place.
            v.emplace_back();
            Read(e, v.back());
        }
    }
    // Held by reference, so the parsed document must outlive the reader.
    const nlohmann::json& json;
};

template <class T> class ConfigAsset : public Object {
public:
    static Ref<T> I() {
        auto& slot = AppContext::Current().Slot<Cache>();
        if (slot.instance)
            return slot.instance;
        const std::string path = "Configs/" + TypeNameOf<T>();
        std::string text;
        if (ResourceLoader::LoadText(path, ".json", text)) {
            // With exceptions turned off, malformed text comes back as a discarded value.
            auto json = nlohmann::json::parse(text, nullptr, false);
            if (!json.is_discarded()) {
                auto asset = std::make_shared<T>();
                StandInJsonReader reader(json);
                asset->Fields(reader);
                slot.instance = Ref<T>(asset);
            }
        }
        if (!slot.instance)
            Log::Error("Resources/" + path + " cannot found ");
        else
            Log::Info("Load resources/" + path + " Success");
        return slot.instance;
    }

private:
    // Nested in the template, so each T has its own Cache type and thus its own slot.
    struct Cache {
        Ref<T> instance;
    };
};

} // namespace tintora
