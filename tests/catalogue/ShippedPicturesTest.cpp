// Every picture of the shipped catalogue (the generated Configs/TextureConfigList): its file
// exists and loads, it has 10 to 2,000 regions, its name is safe as a file name, and the
// credits name its source and licence. The pictures are checked in shards so ctest can run
// them side by side.

#include "catalogue/DrawingFolder.h"
#include "catalogue/TextureConfigList.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ImageCodec.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

using namespace tintora;

namespace {
constexpr int kShards = 8;
constexpr int kRasterSize = 2048;
constexpr std::uint8_t kOpenAlpha = 191; // a pixel with alpha up to 0.75 belongs to a region

// Regions of an outline: 4-connected areas of pixels whose alpha is at most 191, the area
// outside the drawing included. `alpha` holds width * height values.
int CountRegions(const std::vector<std::uint8_t>& alpha, int width, int height) {
    std::vector<std::uint8_t> seen(alpha.size(), 0);
    std::vector<int> stack;
    int regions = 0;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || alpha[start] > kOpenAlpha)
            continue;
        ++regions;
        seen[start] = 1;
        stack.push_back(start);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            const int x = p % width, y = p / width;
            const int next[4] = {x > 0 ? p - 1 : -1, x + 1 < width ? p + 1 : -1, y > 0 ? p - width : -1,
                                 y + 1 < height ? p + width : -1};
            for (int q : next) {
                if (q >= 0 && !seen[q] && alpha[q] <= kOpenAlpha) {
                    seen[q] = 1;
                    stack.push_back(q);
                }
            }
        }
    }
    return regions;
}

// One credits entry per picture: "<textureName> (<file>)" then indented "key: value" lines.
std::map<std::string, std::map<std::string, std::string>> ReadCredits(const QString& text) {
    std::map<std::string, std::map<std::string, std::string>> entries;
    std::map<std::string, std::string>* current = nullptr;
    for (const QString& line : text.split('\n')) {
        if (line.trimmed().isEmpty()) {
            current = nullptr;
        } else if (!line.startsWith(' ') && line.contains(" (")) {
            current = &entries[line.section(" (", 0, 0).toStdString()];
        } else if (current && line.startsWith(' ') && line.contains(':')) {
            (*current)[line.section(':', 0, 0).trimmed().toStdString()] =
                line.section(':', 1).trimmed().toStdString();
        }
    }
    return entries;
}

struct ShippedCatalogue {
    Ref<TextureConfigList> list;
    std::string creditsText;
};

ShippedCatalogue LoadShipped() {
    ShippedCatalogue shipped;
    shipped.list = TextureConfigList::I();
    if (shipped.list)
        shipped.list->InitTextureList();
    QByteArray credits;
    if (AppContext::Current().GetResources().LoadBytes("Pictures/CREDITS", {".txt"}, credits))
        shipped.creditsText = credits.toStdString();
    return shipped;
}

// The picture's outline coverage as shipped: a raster's alpha, or a vector drawn at 2048.
bool OutlineAlpha(const TextureConfigItem& picture, std::vector<std::uint8_t>& alpha, int& w, int& h,
                  std::string& why) {
    const auto& resources = AppContext::Current().GetResources();
    QByteArray bytes;
    if (!resources.LoadBytes(picture.texturePath, {picture.isSVG ? ".svg" : ".png"}, bytes)) {
        why = "no file at " + picture.texturePath;
        return false;
    }
    if (!picture.isSVG) {
        DecodedImage image;
        if (!ImageCodec::Decode(bytes, image, &why))
            return false;
        w = image.width, h = image.height;
        alpha.resize(static_cast<size_t>(w) * h);
        for (size_t i = 0; i < alpha.size(); ++i)
            alpha[i] = image.rgba[4 * i + 3];
        return true;
    }
    QSvgRenderer renderer(bytes);
    if (!renderer.isValid()) {
        why = "not a valid SVG";
        return false;
    }
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    QImage image(kRasterSize, kRasterSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, kRasterSize, kRasterSize));
    }
    image = image.convertToFormat(QImage::Format_Alpha8);
    w = h = kRasterSize;
    alpha.resize(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::memcpy(alpha.data() + static_cast<size_t>(y) * w, image.constScanLine(y),
                    static_cast<size_t>(w));
    return true;
}
} // namespace

TEST(ShippedPictures, RegionCountFollowsTheRule) {
    // 6 x 6: a closed box (its inside is one region), a line pixel at 192 and an open one at
    // 191, and a diagonal gap that 4-connectivity does not cross.
    const std::uint8_t L = 255, o = 0;
    const std::vector<std::uint8_t> alpha = {
        L, L, L,   L,   o, o, //
        L, o, o,   L,   o, o, //
        L, o, 191, L,   o, o, //
        L, L, L,   L,   o, L, //
        o, o, o,   192, L, o, //
        o, o, o,   L,   o, o, //
    };
    // Outside-left, box inside, the right strip, the corner below the diagonal.
    EXPECT_EQ(CountRegions(alpha, 6, 6), 4);
}

TEST(ShippedPictures, CatalogueIsComplete) {
    AppContext ctx;
    const ShippedCatalogue shipped = LoadShipped();
    ASSERT_TRUE(shipped.list) << "the generated Configs/TextureConfigList is missing";
    const auto& list = *shipped.list;
    std::set<std::string> categories;
    int vectors = 0, rasters = 0;
    std::map<std::string, std::string> pathByName;
    for (const auto& category : list.categories) {
        EXPECT_FALSE(category->name.empty());
        EXPECT_TRUE(categories.insert(category->name).second) << "category listed twice: " << category->name;
        EXPECT_TRUE(category->icon) << "no icon for " << category->name;
        EXPECT_FALSE(category->textures.empty()) << category->name;
    }
    for (const auto& picture : list.textures) {
        (picture->isSVG ? vectors : rasters) += 1;
        // One key per picture: a name listed twice must be the same picture.
        auto [it, added] = pathByName.emplace(picture->textureName, picture->texturePath);
        EXPECT_TRUE(added || it->second == picture->texturePath) << picture->textureName;
        EXPECT_TRUE(DrawingFolder::IsSafeName(picture->textureName)) << picture->textureName;
    }
    EXPECT_GE(pathByName.size(), 100u);
    EXPECT_GE(categories.size(), 8u);
    EXPECT_GE(vectors, 20);
    EXPECT_GE(rasters, 20);
}

TEST(ShippedPictures, CreditsNameASourceAndLicenceForEveryPicture) {
    AppContext ctx;
    const ShippedCatalogue shipped = LoadShipped();
    ASSERT_TRUE(shipped.list);
    ASSERT_FALSE(shipped.creditsText.empty()) << "Pictures/CREDITS.txt is missing";
    const QString text = QString::fromStdString(shipped.creditsText);
    const auto credits = ReadCredits(text);
    // Files of the clip-art package whose own licence does not let us ship them.
    const char* refused[] = {"firewall_denco_01.svg", "8port_switch_denco.svg", "uk_kernow.svg"};
    for (const auto& picture : shipped.list->textures) {
        auto entry = credits.find(picture->textureName);
        ASSERT_NE(entry, credits.end()) << "no credits entry for " << picture->textureName;
        const auto& fields = entry->second;
        const std::string source = fields.contains("source") ? fields.at("source") : "";
        EXPECT_FALSE(source.empty()) << picture->textureName;
        for (const char* bad : refused)
            EXPECT_EQ(source.find(bad), std::string::npos) << picture->textureName << " uses " << bad;
        if (source.starts_with("generated")) {
            // Our own drawings: the credits say they belong to the app.
            EXPECT_TRUE(text.contains("part of Tintora")) << picture->textureName;
        } else {
            const std::string licence = fields.contains("licence") ? fields.at("licence") : "";
            EXPECT_FALSE(licence.empty()) << "no licence for " << picture->textureName;
        }
    }
}

class ShippedPictureShard : public ::testing::TestWithParam<int> {};

TEST_P(ShippedPictureShard, EachPictureLoadsWithTenToTwoThousandRegions) {
    AppContext ctx;
    const ShippedCatalogue shipped = LoadShipped();
    ASSERT_TRUE(shipped.list);
    std::set<std::string> done;
    int index = 0;
    for (const auto& picture : shipped.list->textures) {
        if (!done.insert(picture->textureName).second)
            continue; // listed in an earlier category
        if (index++ % kShards != GetParam())
            continue;
        std::vector<std::uint8_t> alpha;
        int w = 0, h = 0;
        std::string why;
        ASSERT_TRUE(OutlineAlpha(*picture, alpha, w, h, why)) << picture->textureName << ": " << why;
        EXPECT_EQ(w, kRasterSize) << picture->textureName;
        EXPECT_EQ(h, kRasterSize) << picture->textureName;
        const int regions = CountRegions(alpha, w, h);
        EXPECT_GE(regions, 10) << picture->textureName;
        EXPECT_LE(regions, 2000) << picture->textureName;
        if (picture->isSVG) {
            EXPECT_TRUE(ResourceLoader::LoadSprite(picture->texturePath)) << picture->textureName;
        } else {
            auto texture = ResourceLoader::LoadTexture(picture->texturePath);
            ASSERT_TRUE(texture) << picture->textureName;
            // Black lines with the coverage in alpha: no coloured or white line pixels.
            int colouredLinePixels = 0;
            for (size_t i = 0; i < alpha.size(); ++i) {
                const std::uint8_t* p = texture->Data() + 4 * i;
                colouredLinePixels += p[3] > kOpenAlpha && (p[0] > 64 || p[1] > 64 || p[2] > 64);
            }
            EXPECT_EQ(colouredLinePixels, 0) << picture->textureName;
        }
    }
    EXPECT_GT(index, GetParam()) << "no pictures in this shard";
}

INSTANTIATE_TEST_SUITE_P(Shard, ShippedPictureShard, ::testing::Range(0, kShards));
