#pragma once
// ConfigAsset<T>: the configuration asset of type T, one JSON file at the resource path
// "Configs/" + T's class name (without namespace). Its keys are the fields T declares with
// Fields(), read in the asset form of JsonCodec: images are resource paths, colours objects or
// "#RRGGBB[AA]" strings; keys T doesn't declare are ignored, missing ones keep T's defaults.
//
// Derive as `class X : public ConfigAsset<X>`. X::I() loads the asset on first use and
// caches it in the current app context; a missing or unreadable asset yields empty, and the
// next call tries again. Main thread only.

#include "base/JsonCodec.h"
#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/gfx/ResourceLoader.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace tintora {

template <class T> class ConfigAsset : public Object {
public:
    static Ref<T> I() {
        auto& slot = AppContext::Current().Slot<Slot>();
        if (slot.instance)
            return slot.instance;
        const std::string path = ResourcePath();
        std::string text;
        std::string error;
        if (ResourceLoader::LoadText(path, ".json", text)) {
            slot.instance = FromJsonText(text, &error);
            if (!error.empty())
                Log::Error("Resources/" + path + ": " + error);
        }
        if (!slot.instance)
            Log::Error("Resources/" + path + " cannot found ");
        else
            Log::Info("Load resources/" + path + " Success");
        return slot.instance;
    }

    // "Configs/" + the class name without its namespace.
    static std::string ResourcePath() { return "Configs/" + TypeNameOf<T>(); }

    // An asset read from JSON text (the loader's own path, also for tools and tests); empty,
    // with the reason in *error, when the text is not a JSON object.
    static Ref<T> FromJsonText(const std::string& text, std::string* error = nullptr) {
        const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            if (error)
                *error = doc.is_discarded() ? "not valid JSON" : "not a JSON object";
            return {};
        }
        auto asset = std::make_shared<T>();
        asset->SetName(TypeNameOf<T>());
        JsonCodec::ReadRecord(doc, *asset, JsonForm::Asset);
        static_cast<ConfigAsset<T>&>(*asset).OnAssetLoaded();
        return Ref<T>(asset);
    }

    // Replaces the cached instance (empty: the next I() loads the asset again).
    static void SetInstance(Ref<T> value) { AppContext::Current().Slot<Slot>().instance = std::move(value); }

protected:
    // Runs once after the fields were read, for derived state.
    virtual void OnAssetLoaded() {}

private:
    struct Slot {
        Ref<T> instance;
    };
};

} // namespace tintora
