/*
 * Fills OnboardingPage values from two kinds of source: fixed term and picture tables for gender
 * and help, and the TextureConfigList, ColorPackList and BrushConfigs singletons for the other
 * three. The builders keep no state and return by value, so a new call to Build reads what those
 * singletons hold at that moment. When a singleton is absent its page still comes back with a
 * question but no answers, so Build yields five pages in the same order either way.
 */
#include "screens/onboarding/OnboardingPages.h"

#include "base/ColorPackList.h"
#include "catalogue/TextureConfigList.h"
#include "engine/gfx/ResourceLoader.h"
#include "painting/BrushConfigs.h"
#include "screens/detail/CategoryItem.h"
#include "screens/onboarding/OnboardingArt.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace tintora {

namespace {
constexpr const char* PickOne = "Onboarding_PickOne";
constexpr const char* PickAny = "Onboarding_PickAny";

// Soft backdrops behind the drawn answers, one per answer in turn.
const Color Tints[] = {{0.99f, 0.89f, 0.92f, 1.f}, {0.87f, 0.93f, 1.f, 1.f}, {0.88f, 0.96f, 0.90f, 1.f},
                       {0.93f, 0.90f, 1.f, 1.f},   {1.f, 0.95f, 0.84f, 1.f}, {0.90f, 0.94f, 0.99f, 1.f}};

struct DrawnAnswer {
    const char* term;
    const char* picture; // under "UI/Onboarding/"
};

// Takes the tints in turn by position, wrapping with the modulo: the six help answers use each
// tint once, and a seventh would get the first tint again.
OnboardingPage DrawnPage(const char* title, const char* hint, bool multiple,
                         std::initializer_list<DrawnAnswer> answers) {
    OnboardingPage page{title, hint, multiple, {}};
    std::size_t i = 0;
    for (const DrawnAnswer& a : answers) {
        const Color& tint = Tints[i++ % std::size(Tints)];
        page.items.push_back({a.term, ResourceLoader::LoadSprite(std::string("UI/Onboarding/") + a.picture),
                              OnboardingArt::Disc(tint)});
    }
    return page;
}

// Turns a display name into the tail of a term key by dropping everything but letters and digits,
// so "Light Blue" would give "LightBlue". The cast matters because isalnum is undefined for a
// negative char, which a non-ASCII byte can be.
std::string Compact(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            out += c;
    }
    return out;
}
} // namespace

// OnboardingTour names its steps after this order and answers one item on the first page and two
// on the others, so a reordering here has to be matched there.
std::vector<OnboardingPage> OnboardingPages::Build() {
    return {Gender(), Help(), Artwork(), Palettes(), Brushes()};
}

OnboardingPage OnboardingPages::Gender() {
    return DrawnPage("Onboarding_Gender_Question", PickOne, false,
                     {{"Onboarding_Gender_Female", "gender_female"},
                      {"Onboarding_Gender_Male", "gender_male"},
                      {"Onboarding_Gender_Other", "gender_other"},
                      {"Onboarding_Gender_Private", "gender_private"}});
}

OnboardingPage OnboardingPages::Help() {
    return DrawnPage("Onboarding_Help_Question", PickAny, true,
                     {{"Onboarding_Help_Relax", "help_relax"},
                      {"Onboarding_Help_Calm", "help_calm"},
                      {"Onboarding_Help_Focus", "help_focus"},
                      {"Onboarding_Help_Create", "help_create"},
                      {"Onboarding_Help_Time", "help_time"},
                      {"Onboarding_Help_Sleep", "help_sleep"}});
}

OnboardingPage OnboardingPages::Artwork() {
    OnboardingPage page{"Onboarding_Art_Question", PickAny, true, {}};
    const auto catalogue = TextureConfigList::I();
    if (!catalogue)
        return page;
    // The favourites first, then the catalogue's order, six in all.
    std::vector<std::shared_ptr<TextureCategory>> chosen;
    // The names drive the outer loop, so the favourites come out in this list's order and not the
    // catalogue's. A name that is not found, or whose category has no icon, is passed over.
    for (const char* name : {"animals", "flowers", "mandalas", "food", "vehicles", "people"}) {
        for (const auto& category : catalogue->categories) {
            if (category && category->name == name && category->icon)
                chosen.push_back(category);
        }
    }
    // Tops the list up to six: with four favourites found, the first two other categories that
    // have an icon are added. The search compares pointers, so it is the same category object that
    // is kept from appearing twice.
    for (const auto& category : catalogue->categories) {
        if (chosen.size() >= 6)
            break;
        if (category && category->icon && std::find(chosen.begin(), chosen.end(), category) == chosen.end())
            chosen.push_back(category);
    }
    for (const auto& category : chosen) {
        // The favourites loop has no limit of its own and takes every category that shares a name,
        // so the cap of six is applied again here.
        if (page.items.size() < 6)
            page.items.push_back({CategoryItem::CaptionTerm(category->name), category->icon, {}});
    }
    return page;
}

OnboardingPage OnboardingPages::Palettes() {
    OnboardingPage page{"Onboarding_Palette_Question", PickAny, true, {}};
    const auto palettes = ColorPackList::I();
    if (!palettes)
        return page;
    for (const char* name : {"Pastel", "Warm", "Cool", "Nature", "Neon", "Candy"}) {
        for (const auto& pack : palettes->colorPacks) {
            if (!pack || pack->name != name)
                continue;
            // Holds at most five colours, as many as a swatch row has slots. Ten swatches give
            // indexes 0, 2, 4, 6 and 8; six give only 0, 2 and 4. A null entry is skipped without
            // using up a place.
            std::vector<Color> colors;
            // Every other swatch: a palette's neighbours are often shades of one another.
            for (std::size_t i = 0; i < pack->colors.size() && colors.size() < 5; i += 2) {
                if (pack->colors[i])
                    colors.push_back(pack->colors[i]->color);
            }
            page.items.push_back(
                {"Onboarding_Palette_" + Compact(pack->name), OnboardingArt::Swatches(colors), {}});
            // Only the first pack of a given name is used, so a duplicate name cannot add the same
            // answer twice.
            break;
        }
    }
    return page;
}

OnboardingPage OnboardingPages::Brushes() {
    OnboardingPage page{"Onboarding_Brush_Question", PickAny, true, {}};
    const auto brushes = BrushConfigs::I();
    if (!brushes)
        return page;
    for (const char* name : {"Brush", "Pencil", "Watercolor", "Airbrush", "Marker", "Spray"}) {
        for (const auto& config : brushes->configs) {
            // A match without a big icon does not end the search, so a later entry of the same
            // name that has one can still be taken.
            if (config.name == name && config.bigIcon) {
                // The size is read before the new item goes in, so it equals the item's own index.
                // A brush that was left out therefore uses up no tint.
                page.items.push_back({"Onboarding_Brush_" + Compact(config.name), config.bigIcon,
                                      OnboardingArt::Disc(Tints[page.items.size() % std::size(Tints)])});
                break;
            }
        }
    }
    return page;
}

} // namespace tintora
