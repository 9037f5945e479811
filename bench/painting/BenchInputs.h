#pragma once
// The painting benchmarks' inputs (bench/data), each decoded once per run.

#include "engine/core/AppContext.h"
#include "engine/gfx/Texture2D.h"

#include <string>

namespace bench {

struct Input {
    tintora::Ref<tintora::Texture2D> rgba;   // the picture as decoded
    tintora::Ref<tintora::Texture2D> raster; // its alpha as an 8-bit outline raster
};

// Exits with a message when the file is missing or unreadable.
const Input& Load(const std::string& name);
tintora::AppContext& Context();

void RegisterRegionBenchmarks();
void RegisterTapBenchmarks();
void RegisterProgressBenchmarks();

} // namespace bench
