/*
 * Turns one decoded picture into outlines, as a photo or as line art. Import passes the whole
 * picture to Make, Preview a reduced copy; Make then runs the pipeline of the chosen or guessed
 * kind. The reduced copy and the line-art work are made on demand, each behind its own once flag,
 * so overlapping const calls share them. Positions are handed back in terms of the picture file,
 * not of the decoded or reduced copy, so a preview and an import describe the same place alike.
 */
#include "import/PictureImporter.h"

#include "import/ImportLimits.h"
#include "import/KindGuess.h"
#include "import/LineArtPipeline.h"
#include "import/MatViews.h"
#include "import/PageFinder.h"
#include "import/PhotoPipeline.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace tintora {

namespace {

// The picture at most `longSide` on its longer side (shrunk by area), as an RGB matrix.
cv::Mat AtMost(const QImage& rgb, int longSide) {
    cv::Mat view = MatViews::View(rgb);
    const int side = std::max(view.cols, view.rows);
    if (side <= longSide)
        return view;
    const double scale = static_cast<double>(longSide) / side;
    cv::Mat small;
    cv::resize(view, small, {}, scale, scale, cv::INTER_AREA);
    return small;
}

// A reduced copy by a whole factor (OpenCV's fast path), at most `longSide` on its longer side.
cv::Mat ReducedBy(const QImage& rgb, int longSide) {
    const cv::Mat view = MatViews::View(rgb);
    // Rounded up so the result never exceeds `longSide`: 2500 pixels against 1000 give (2500 +
    // 999) / 1000 = 3, hence 833 pixels, where a factor of 2 would leave 1250.
    const int factor = (std::max(view.cols, view.rows) + longSide - 1) / longSide;
    if (factor <= 1)
        return view.clone();
    cv::Mat small;
    cv::resize(view, small, {view.cols / factor, view.rows / factor}, 0, 0, cv::INTER_AREA);
    return small;
}

QImage ToImage(const cv::Mat& rgb) {
    QImage image(rgb.cols, rgb.rows, QImage::Format_RGB888);
    // Copied row by row because QImage pads its lines to 4 bytes: a row 5 pixels wide has 15 bytes
    // of colour in a line of 16.
    for (int y = 0; y < rgb.rows; ++y)
        std::copy(rgb.ptr(y), rgb.ptr(y) + rgb.cols * 3, image.scanLine(y));
    return image;
}

} // namespace

PictureImporter::PictureImporter(const DecodedPicture& decoded) : picture(decoded.image) {
    // A file 4000 pixels wide decoded at 2000 gives 0.5; with no file width known the scale stays
    // 1.
    if (decoded.fileSize.width() > 0)
        fileScale = static_cast<double>(picture.width()) / decoded.fileSize.width();
    if (!decoded.isVector) {
        // Guessed on every few pixels: the shares of paper and tones need no more.
        const cv::Mat view = MatViews::View(picture);
        // 1600 x 1200 gives 0.2 and a sample of 320 x 240; the cap at 1 below keeps a small
        // picture from being enlarged. A vector picture skips the guess and stays line art.
        const double scale = 320.0 / std::max(view.cols, view.rows);
        cv::Mat sample;
        cv::resize(view, sample, {}, std::min(1.0, scale), std::min(1.0, scale), cv::INTER_NEAREST);
        guessed = KindGuess::Guess(sample);
    }
}

const PictureImporter::LineArtWork& PictureImporter::Work() const {
    std::call_once(workOnce, [this] {
        // The luminance at the decoded size: the straightening warp scales it to the outline
        // in the same pass (a decoded picture is under twice the outline, see PictureDecoder).
        lineArt.grey = QImage(picture.size(), QImage::Format_Grayscale8);
        cv::Mat grey = MatViews::View(lineArt.grey);
        // The destination already has the right size and type, so cvtColor keeps it and the
        // luminance lands in the pixels of lineArt.grey.
        cv::cvtColor(MatViews::View(picture), grey, cv::COLOR_RGB2GRAY);
        lineArt.page = PageFinder::Find(grey);
    });
    return lineArt;
}

ImportedOutline PictureImporter::Make(const QImage& source, bool preview,
                                      const ImportOptions& options) const {
    const int longSide = preview ? ImportLimits::PreviewLongSide : ImportLimits::OutlineLongSide;
    ImportedOutline out;
    // A kind set in the options wins over the guess.
    out.kind = options.kind.value_or(guessed);
    if (out.kind == ImportKind::Photo) {
        const int detail = std::clamp(options.detail, ImportLimits::MinDetail, ImportLimits::MaxDetail);
        PhotoPipeline::Result result =
            PhotoPipeline::Run(MatViews::View(source), detail, longSide,
                               preview ? PhotoPipeline::PreviewWorkLongSide : PhotoPipeline::WorkLongSide);
        out.outline = MatViews::ToOutline(result.alpha);
        out.regions = result.regions;
        // Measured against `picture` even when `source` is the reduced copy, so the scale starts
        // from file pixels either way: a 4000 pixel file decoded at 2000 with an outline of 1000
        // gives 1000 / 2000 * 0.5 = 0.25.
        const double s = static_cast<double>(out.outline.width) / picture.width() * fileScale;
        out.pictureToOutline = {s, 0, 0, 0, s, 0};
        out.frame = PageFrame::Whole(picture.width(), picture.height()).Scaled(1.0 / fileScale);
        return out;
    }
    const LineArtWork& work = Work();
    out.frame = work.page.Scaled(1.0 / fileScale);
    cv::Mat grey;
    double workScale = 1; // picture pixel -> work pixel
    if (preview) {
        cv::cvtColor(AtMost(source, longSide), grey, cv::COLOR_RGB2GRAY);
        // The page was found on the full decoded picture, so it is scaled to the smaller grey
        // before the pipeline runs: 500 pixels from 2000 give 0.25.
        workScale = static_cast<double>(grey.cols) / picture.width();
    } else {
        grey = MatViews::View(work.grey);
    }
    LineArtPipeline::Result result = LineArtPipeline::Run(grey, work.page.Scaled(workScale), longSide);
    out.outline = MatViews::ToOutline(result.alpha);
    const cv::Matx23d& m = result.toOutline;
    // File pixel to decoded pixel to work pixel. It multiplies just the linear part of the matrix;
    // the shifts m(0, 2) and m(1, 2) are already in outline pixels.
    const double fromFile = workScale * fileScale;
    out.pictureToOutline = {m(0, 0) * fromFile, m(0, 1) * fromFile, m(0, 2),
                            m(1, 0) * fromFile, m(1, 1) * fromFile, m(1, 2)};
    return out;
}

ImportedOutline PictureImporter::Import(const ImportOptions& options) const {
    return Make(picture, false, options);
}

ImportedOutline PictureImporter::Preview(const ImportOptions& options) const {
    std::call_once(reducedOnce,
                   [this] { reduced = ToImage(ReducedBy(picture, 2 * ImportLimits::PreviewLongSide)); });
    return Make(reduced, true, options);
}

} // namespace tintora
