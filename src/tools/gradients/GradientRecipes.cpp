/*
 * Holds the fixed table of gradient swatches, sorted into four moods, with two to six colour stops
 * each. main.cpp walks the table in this order, hands each entry to GradientRenderer and uses the
 * entry's name as the PNG file name. A name must therefore be unique and valid as a file name,
 * since a second entry with the same name would overwrite the first one's image.
 */
#include "GradientRecipes.h"

namespace tintora::gradients {

const std::vector<GradientRecipe>& GradientRecipes::All() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A mistyped stop still compiles and only shows up when Render returns a null image for
    // it.
    static const std::vector<GradientRecipe> recipes = {
        // Warm
        {"sunrise", {"#FF5F6D", "#FFC371"}},
        {"peach", {"#FFB88C", "#DE6262"}},
        {"citrus", {"#F7971E", "#FFD200"}},
        {"flame", {"#F12711", "#F5AF19"}},
        {"mango", {"#FFE259", "#FFA751"}},
        {"coral", {"#FF9A8B", "#FF6A88", "#FF99AC"}},
        {"autumn", {"#DA4453", "#89216B"}},
        {"blush", {"#EECDA3", "#EF629F"}},
        {"lava", {"#8E0E00", "#FF4E00", "#FFB347"}},
        {"golden", {"#F09819", "#EDDE5D"}},
        // Sea and sky
        {"ocean", {"#2193B0", "#6DD5ED"}},
        {"lagoon", {"#43CEA2", "#185A9D"}},
        {"sky", {"#56CCF2", "#2F80ED"}},
        {"aqua", {"#13547A", "#80D0C7"}},
        {"deep_sea", {"#0F2027", "#2C5364", "#4CA1AF"}},
        {"ice", {"#83A4D4", "#B6FBFF"}},
        {"teal", {"#11998E", "#38EF7D"}},
        {"arctic", {"#74EBD5", "#9FACE6"}},
        {"storm", {"#373B44", "#4286F4"}},
        {"mint", {"#A8E063", "#56AB2F"}},
        // Sweet
        {"cotton_candy", {"#FBC2EB", "#A6C1EE"}},
        {"bubblegum", {"#FF9A9E", "#FECFEF"}},
        {"lavender", {"#E0C3FC", "#8EC5FC"}},
        {"strawberry", {"#FF758C", "#FF7EB3", "#FFC3A0"}},
        {"lemonade", {"#F6D365", "#FDA085"}},
        {"grape", {"#8E2DE2", "#4A00E0"}},
        {"melon", {"#D4FC79", "#96E6A1"}},
        {"rose", {"#F4C4F3", "#FC67FA"}},
        {"sherbet", {"#FFDDE1", "#EE9CA7"}},
        {"candy", {"#FF6CAB", "#7366FF"}},
        // Magic
        {"spectrum", {"#FF0000", "#FFFF00", "#00FF00", "#00FFFF", "#0000FF", "#FF00FF"}},
        {"aurora", {"#00C9FF", "#92FE9D"}},
        {"galaxy", {"#4568DC", "#B06AB3"}},
        {"twilight", {"#0B486B", "#F56217"}},
        {"nebula", {"#3A1C71", "#D76D77", "#FFAF7B"}},
        {"emerald", {"#348F50", "#56B4D3"}},
        {"royal", {"#536976", "#292E49"}},
        {"unicorn", {"#FF61D2", "#FE9090", "#7EE8FA"}},
        {"fire_ice", {"#FF416C", "#FF4B2B", "#2B5876", "#4E4376"}},
        {"pastel_rainbow", {"#FFB3BA", "#FFDFBA", "#FFFFBA", "#BAFFC9", "#BAE1FF", "#D5BAFF"}},
    };
    // A two-stop entry goes there and back: "sunrise" starts at #FF5F6D, reaches #FFC371 half way
    // round and returns.
    return recipes;
}

} // namespace tintora::gradients
