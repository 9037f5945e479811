// The brush sheet: the --paint-debug view's scene over a test sheet of fourteen boxed rows,
// painted with one stroke (the bucket: one tap) of every tool of the brush list through the
// view's own input path, with the segment masker keeping each stroke in its row. The right
// part of every row holds paint put there first, to show how a tool meets paint that is
// already there. The view widget is shot and each row labelled with its tool.
//
//   brush_sheet OUTPUT.png     (runs headless on Qt's offscreen platform)

#include "app/paintdebug/PaintDebug.h"
#include "app/paintdebug/PaintDebugKeys.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"
#include "engine/platform/AudioSourceFactory.h"
#include "engine/platform/InMemoryAudioSource.h"
#include "engine/ui/SceneView.h"
#include "painting/BrushConfigs.h"
#include "painting/BrushManager.h"
#include "painting/ColoringBook.h"
#include "painting/ColoringBookMasker.h"
#include "painting/LevelManager.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

using namespace tintora;

namespace {

constexpr int SheetWidth = 1200;
constexpr int RowHeight = 150;
constexpr int Rows = 14;
constexpr int Top = 30;
constexpr int SheetHeight = Top * 2 + RowHeight * Rows;
constexpr int BoxInset = 10;
// Zoomed in a little, so the biggest tools fit a row.
constexpr float PenScale = 0.6f;
const Color StrokeColour{0.86f, 0.18f, 0.32f, 1.f};

// Row k's box, top-down image pixels.
QRect RowBox(int k) {
    return {20, Top + k * RowHeight + BoxInset, SheetWidth - 40, RowHeight - 2 * BoxInset};
}

QImage SheetOutline() {
    QImage img(SheetWidth, SheetHeight, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 4));
    for (int k = 0; k < Rows; ++k)
        p.drawRoundedRect(RowBox(k), 18, 18);
    return img;
}

// Stripes of light paint over the right part of every row.
QImage Bands() {
    QImage img(SheetWidth, SheetHeight, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QColor stripes[] = {{255, 230, 100}, {128, 180, 255}, {150, 220, 140}};
    for (int k = 0; k < Rows; ++k) {
        for (int s = 0; s < 3; ++s)
            p.fillRect(QRect(720 + s * 140, RowBox(k).top() + 6, 140, RowBox(k).height() - 12), stripes[s]);
    }
    return img;
}

QByteArray Png(const QImage& img) {
    auto tex = Texture2D::Create(img.width(), img.height());
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(img.height() - 1 - y));
        for (int x = 0; x < img.width(); ++x)
            tex->SetPixel32(
                x, y,
                {static_cast<std::uint8_t>(qRed(row[x])), static_cast<std::uint8_t>(qGreen(row[x])),
                 static_cast<std::uint8_t>(qBlue(row[x])), static_cast<std::uint8_t>(qAlpha(row[x]))});
    }
    return tex->EncodeToPNG();
}

struct Sheet {
    Ref<Camera> camera;
    Ref<PaintableTexture> layer;

    // Screen position of image pixel (x, y) of the sheet (top-down).
    Vec2 Screen(float x, float y) const {
        const Vec2 world = layer->WorldToPixel().Inverted().Map({x, SheetHeight - y});
        return camera->WorldToScreenPoint(world);
    }

    void Step(int finger, TouchPhase phase, Vec2 at) const {
        AppContext::Current().GetInput().QueueTouch(finger, phase, at);
        AppContext::Current().Loop().StepFrames(1);
        QCoreApplication::processEvents();
    }

    void StrokeRow(int k) const {
        const QRect box = RowBox(k);
        const float cy = box.center().y();
        std::vector<Vec2> points;
        for (float x = box.left() + 50.f; x <= box.right() - 50.f; x += 6.f)
            points.push_back(Screen(x, cy + 30.f * std::sin((x - box.left() - 50.f) / (box.width() - 100.f) *
                                                            6.2831853f * 1.5f)));
        Step(0, TouchPhase::Began, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            Step(0, TouchPhase::Moved, points[i]);
        Step(0, TouchPhase::Ended, points.back());
    }

    void TapRow(int k) const {
        const QRect box = RowBox(k);
        const Vec2 at = Screen(box.left() + 200.f, box.center().y());
        Step(0, TouchPhase::Began, at);
        Step(0, TouchPhase::Ended, at);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brush_sheet OUTPUT.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppContext context({.logToStderr = false});
    AudioSourceFactory::SetMaker([] { return std::make_shared<InMemoryAudioSource>(); });

    QTemporaryDir scratch;
    const QString sheetPath = scratch.path() + "/sheet.png";
    {
        QFile f(sheetPath);
        if (!f.open(QIODevice::WriteOnly) || f.write(Png(SheetOutline())) <= 0) {
            std::fprintf(stderr, "brush_sheet: cannot write the test sheet\n");
            return 1;
        }
    }
    std::string error;
    const Ref<GameObject> picture = BuildPaintDebugScene(sheetPath.toStdString(), &error);
    if (!picture) {
        std::fprintf(stderr, "brush_sheet: %s\n", error.c_str());
        return 1;
    }
    Sheet sheet;
    sheet.camera = context.GetScene().FindObjectOfType<Camera>();
    sheet.layer = picture->GetComponent<PaintableTexture>();
    // The view's own test brush steps aside for the brush list's tools.
    picture->GetComponent<PaintDebugKeys>()->brush->gameObject().SetActive(false);

    // Masking as in the painting scene: the sheet's boxes are the regions.
    auto surface = picture->AddComponent<ColoringBook>();
    surface->SetOutlineSize({SheetWidth, SheetHeight});
    auto outline = Texture2D::Create(SheetWidth, SheetHeight, TextureFormat::Alpha8);
    const QImage lines = SheetOutline();
    for (int y = 0; y < SheetHeight; ++y)
        for (int x = 0; x < SheetWidth; ++x)
            outline->Data()[y * SheetWidth + x] =
                static_cast<std::uint8_t>(qAlpha(lines.pixel(x, SheetHeight - 1 - y)));
    outline->Apply();
    surface->SetOutlineTexture(outline);
    surface->SetPaintableRenderer(picture->GetComponent<PaintableTextureRenderer>());
    auto masker = picture->AddComponent<ColoringBookMasker>();
    masker->SetSpriteToPaint(picture->GetComponent<PaintableTextureRenderer>());
    masker->SetTextureToMask(sheet.layer);
    masker->CheckMask();
    sheet.layer->LoadFromData(Png(Bands()), false);

    SceneView view(context);
    view.SetCamera(sheet.camera);
    view.resize(900, 900 * SheetHeight / SheetWidth);
    view.show();
    QCoreApplication::processEvents();
    context.Loop().StepFrames(2);

    BrushManager& brushes = BrushManager::I();
    brushes.mainCamera = sheet.camera;
    brushes.EnableBrush();
    LevelManager::IsPlaying() = true;
    const Ref<BrushConfigs> list = BrushConfigs::I();
    if (!list || list->configs.size() != Rows) {
        std::fprintf(stderr, "brush_sheet: the brush list is missing or incomplete\n");
        return 1;
    }
    for (int k = 0; k < Rows; ++k) {
        const BrushType type = list->configs[static_cast<std::size_t>(k)].type;
        brushes.SetBrushActive(type);
        brushes.SetColor(StrokeColour);
        brushes.OnPenScale(PenScale);
        if (type == BrushType::Bucket)
            sheet.TapRow(k);
        else
            sheet.StrokeRow(k);
        context.Loop().StepFrames(70); // the row's mask expires before the next row
    }
    QCoreApplication::processEvents();

    QImage shot = view.grab().toImage();
    QPainter p(&shot);
    QFont font = p.font();
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    for (int k = 0; k < Rows; ++k) {
        const Vec2 at = sheet.Screen(RowBox(k).left() + 14.f, RowBox(k).top() + 6.f);
        const QPointF topLeft(at.x, view.height() - at.y);
        p.setPen(QColor(40, 40, 60));
        p.drawText(QRectF(topLeft, QSizeF(300, 24)), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromStdString(list->configs[static_cast<std::size_t>(k)].name));
    }
    p.end();
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "brush_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %d x %d\n", argv[1], shot.width(), shot.height());
    return 0;
}
