/*
 * Supplies the painting benchmarks with decoded pictures and the current application context.
 * Benchmarks that ask for the same name share one pair of textures, so a change to their pixels
 * would show in later benchmarks.
 */
#include "BenchInputs.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace bench {

using namespace tintora;

tintora::AppContext& Context() {
    return AppContext::Current();
}

const Input& Load(const std::string& name) {
    static std::map<std::string, Input> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return it->second;
    QFile file(QString::fromStdString(std::string(TINTORA_BENCH_DATA) + "/" + name));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "missing bench input %s\n", name.c_str());
        std::exit(2);
    }
    Input in;
    in.rgba = Texture2D::Create(1, 1);
    std::string error;
    if (!in.rgba->LoadImage(file.readAll(), &error)) {
        std::fprintf(stderr, "bad bench input %s: %s\n", name.c_str(), error.c_str());
        std::exit(2);
    }
    in.raster = Texture2D::Create(in.rgba->Width(), in.rgba->Height(), TextureFormat::Alpha8);
    // Alpha is the last of four bytes: raster pixel 2 comes from byte 11.
    for (std::size_t k = 0; k < in.raster->ByteSize(); ++k)
        in.raster->Data()[k] = in.rgba->Data()[4 * k + 3];
    // Map entries do not move on later inserts, so returned references stay valid.
    return cache.emplace(name, std::move(in)).first->second;
}

} // namespace bench
