#pragma once
// The screens' test fixture: a fresh app context over a temporary data folder and a
// temporary resource root holding a tiny catalogue (6 x 6 outline rasters, a small vector
// picture), the offscreen UI canvas of the menu manager with the screens registered, and
// helpers to step frames until work done off the main thread (picture reads) has landed.

#include "app/ScreenTemplates.h"
#include "catalogue/TextureConfigList.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/ui/OffscreenApplication.h"
#include "framework/UIManager.h"
#include "save/GameData.h"
#include "screens/detail/CellImageJob.h"
#include "screens/shell/ScreenServices.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tintora::test {

// One category of the test catalogue: `rasters` raster pictures, then `vectors` vector ones.
struct CategorySpec {
    std::string name;
    int rasters = 0;
    int vectors = 0;
};

class ScreensTest : public ::testing::Test {
protected:
    explicit ScreensTest(const std::vector<CategorySpec>& categories = {{"animals", 5, 1}, {"empty", 0, 0}}) {
        OffscreenApplication::Ensure();
        WriteCatalogue(categories);
        ctx.emplace(AppContextOptions{
            .dataFolder = data.Path(), .resourceRoots = {assets.Path()}, .logToStderr = false});
        ctx->Log().OnMessage.Subscribe([this](LogLevel, const std::string& text) { logs.push_back(text); });
        ScreenTemplates::RegisterAll();
    }

    ~ScreensTest() override {
        ctx.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    AppContext& Ctx() { return *ctx; }
    void Frames(int n) { ctx->Loop().StepFrames(n); }
    void Seconds(double s) { ctx->Loop().StepSeconds(s); }

    // Steps frames (and lets other threads work) until `done` holds; false after 10 s.
    bool FramesUntil(const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > 10000)
                return false;
            QThread::msleep(1);
            QCoreApplication::processEvents();
            Frames(1);
        }
        return true;
    }
    // Every queued cell has been handled and no load runs.
    bool CellsSettle() {
        return FramesUntil(
            [] { return TextureManager::LevelItemQueue().empty() && TextureManager::LoadingCount() == 0; });
    }

    // Picture reads wait until RunJobs instead of running on the thread pool.
    void HoldJobs() {
        CellImageJob::SetRunner([this](std::function<void()> work) { heldJobs.push_back(std::move(work)); });
    }
    void RunJobs() {
        auto jobs = std::move(heldJobs);
        heldJobs.clear();
        for (auto& job : jobs)
            job();
    }
    std::vector<std::function<void()>> heldJobs;

    bool Logged(const std::string& text) const {
        for (const auto& line : logs)
            if (line == text)
                return true;
        return false;
    }

    // Loads the catalogue and builds its flat list, as start-up does.
    Ref<TextureConfigList> Catalogue() {
        auto catalogue = TextureConfigList::I();
        if (catalogue && catalogue->textures.empty())
            catalogue->InitTextureList();
        return catalogue;
    }
    std::shared_ptr<TextureCategory> Category(const std::string& name) {
        for (const auto& c : Catalogue()->categories)
            if (c->name == name)
                return c;
        return nullptr;
    }

    // Writes a saved painting for `textureName` (a 6 x 6 image in `colour`), as saving does.
    void WritePainting(const std::string& textureName, QColor colour = QColor(255, 0, 0)) {
        QDir().mkpath(QString::fromStdString(data.Path() + "/Drawing"));
        QImage image(6, 6, QImage::Format_RGBA8888);
        image.fill(colour);
        image.save(QString::fromStdString(data.Path() + "/Drawing/" + textureName + ".png"), "PNG");
        GameData::I().SetTextureIsPainted(textureName, true);
    }

    TempDir data;
    TempDir assets;
    std::optional<AppContext> ctx;
    std::vector<std::string> logs;

private:
    void WriteCatalogue(const std::vector<CategorySpec>& categories) {
        const QString root = QString::fromStdString(assets.Path());
        QDir().mkpath(root + "/Configs");
        QDir().mkpath(root + "/Pictures/Icons");
        QImage outline(6, 6, QImage::Format_RGBA8888);
        outline.fill(Qt::transparent);
        QPainter(&outline).fillRect(0, 0, 6, 1, Qt::black);
        outline.save(root + "/Pictures/Icons/icon.png", "PNG");
        std::ostringstream json;
        json << R"({"categories": [)";
        for (std::size_t c = 0; c < categories.size(); ++c) {
            const CategorySpec& spec = categories[c];
            QDir().mkpath(root + "/Pictures/" + QString::fromStdString(spec.name));
            json << (c ? "," : "") << R"({"name": ")" << spec.name
                 << R"(", "icon": "Pictures/Icons/icon", "textures": [)";
            for (int i = 0; i < spec.rasters + spec.vectors; ++i) {
                const bool vector = i >= spec.rasters;
                const std::string name = spec.name + "_" + std::to_string(i);
                const QString file = root + "/Pictures/" + QString::fromStdString(spec.name) + "/" +
                                     QString::number(i) + (vector ? ".svg" : ".png");
                if (vector) {
                    QFile svg(file);
                    svg.open(QIODevice::WriteOnly);
                    svg.write(
                        R"(<svg xmlns="http://www.w3.org/2000/svg" width="6" height="6" viewBox="0 0 6 6">)"
                        R"(<rect x="1" y="1" width="4" height="4" fill="none" stroke="black"/></svg>)");
                } else {
                    outline.save(file, "PNG");
                }
                json << (i ? "," : "") << R"({"isSVG": )" << (vector ? "true" : "false")
                     << R"(, "textureName": ")" << name << R"(", "texturePath": "Pictures/)" << spec.name
                     << "/" << i << R"("})";
            }
            json << "]}";
        }
        json << "]}";
        QFile out(root + "/Configs/TextureConfigList.json");
        out.open(QIODevice::WriteOnly);
        out.write(QByteArray::fromStdString(json.str()));
    }
};

} // namespace tintora::test
