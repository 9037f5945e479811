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
    const cv::Mat view = MatViews::View(rgb);
    const int side = std::max(view.cols, view.rows);
    if (side <= longSide)
        return view;
    const double scale = static_cast<double>(longSide) / side;
    cv::Mat small;
    cv::resize(view, small, {}, scale, scale, cv::INTER_AREA);
    return small;
}

QImage ToImage(const cv::Mat& rgb) {
    QImage image(rgb.cols, rgb.rows, QImage::Format_RGB888);
    for (int y = 0; y < rgb.rows; ++y)
        std::copy(rgb.ptr(y), rgb.ptr(y) + rgb.cols * 3, image.scanLine(y));
    return image;
}

} // namespace

PictureImporter::PictureImporter(const DecodedPicture& decoded) : picture(decoded.image) {
    reduced = ToImage(AtMost(picture, 2 * ImportLimits::PreviewLongSide).clone());
    guessed = decoded.isVector ? ImportKind::LineArt : KindGuess::Guess(MatViews::View(reduced));
}

PageFrame PictureImporter::Page() const {
    std::call_once(pageOnce, [this] {
        // Found at about the outline's size: that is as precise as the outline can show.
        const cv::Mat work = AtMost(picture, ImportLimits::OutlineLongSide);
        cv::Mat grey;
        cv::cvtColor(work, grey, cv::COLOR_RGB2GRAY);
        page = PageFinder::Find(grey).Scaled(static_cast<double>(picture.width()) / work.cols);
    });
    return page;
}

ImportedOutline PictureImporter::Make(const QImage& source, double sourceScale, const ImportOptions& options,
                                      int longSide) const {
    ImportedOutline out;
    out.kind = options.kind.value_or(guessed);
    if (out.kind == ImportKind::Photo) {
        const int detail = std::clamp(options.detail, ImportLimits::MinDetail, ImportLimits::MaxDetail);
        PhotoPipeline::Result result = PhotoPipeline::Run(MatViews::View(source), detail, longSide);
        out.outline = MatViews::ToOutline(result.alpha);
        out.regions = result.regions;
        const double s = static_cast<double>(out.outline.width) / picture.width();
        out.pictureToOutline = {s, 0, 0, 0, s, 0};
        out.frame = PageFrame::Whole(picture.width(), picture.height());
        return out;
    }
    // Line art is worked on at about the outline's size: shrinking first is cheaper and the
    // outline cannot hold more.
    const cv::Mat work = AtMost(source, std::max(longSide, 64));
    const double workScale = sourceScale * work.cols / source.width(); // picture pixel -> work pixel
    cv::Mat grey;
    cv::cvtColor(work, grey, cv::COLOR_RGB2GRAY);
    out.frame = Page();
    LineArtPipeline::Result result = LineArtPipeline::Run(grey, out.frame.Scaled(workScale), longSide);
    out.outline = MatViews::ToOutline(result.alpha);
    const cv::Matx23d& m = result.toOutline;
    out.pictureToOutline = {m(0, 0) * workScale, m(0, 1) * workScale, m(0, 2),
                            m(1, 0) * workScale, m(1, 1) * workScale, m(1, 2)};
    return out;
}

ImportedOutline PictureImporter::Import(const ImportOptions& options) const {
    return Make(picture, 1.0, options, ImportLimits::OutlineLongSide);
}

ImportedOutline PictureImporter::Preview(const ImportOptions& options) const {
    return Make(reduced, static_cast<double>(reduced.width()) / picture.width(), options,
                ImportLimits::PreviewLongSide);
}

} // namespace tintora
