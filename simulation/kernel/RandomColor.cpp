/*
 * Hands out named colours, either drawn at random or as whole tables to read. There is one full
 * table and two smaller selections, grays and main colours, whose values are looked up in the full
 * one while compiling. The random getters differ only in the table they pass to Pick, which draws
 * from a single generator behind a lock. The table getters need no lock because the tables are
 * constant.
 */
#include "simulation/kernel/RandomColor.hpp"

#include <algorithm>
#include <array>
#include <mutex>

#include "simulation/kernel/LRNG.hpp"

namespace Zyvo::Util::Distributions {

namespace {

// Values are laid out as alpha, red, green, blue, one byte each: Orange, 0xFFFFA500, is opaque
// with red 255, green 165 and blue 0, while Transparent has alpha 0. Some values appear under
// several names, such as Aqua and Cyan, and so come up more often in a random draw. The order
// decides which entry a given random number selects. The declared size must follow the list: too
// many entries do not compile, and too few leave default entries at the end that Pick could
// return.
constexpr std::array<NamedColor, 174> AllColors = {{
    {"ActiveBorder", 0xFFB4B4B4},
    {"ActiveCaption", 0xFF99B4D1},
    {"ActiveCaptionText", 0xFF000000},
    {"AppWorkspace", 0xFFABABAB},
    {"Control", 0xFFF0F0F0},
    {"ControlDark", 0xFFA0A0A0},
    {"ControlDarkDark", 0xFF696969},
    {"ControlLight", 0xFFE3E3E3},
    {"ControlLightLight", 0xFFFFFFFF},
    {"ControlText", 0xFF000000},
    {"Desktop", 0xFF000000},
    {"GrayText", 0xFF6D6D6D},
    {"Highlight", 0xFF0078D7},
    {"HighlightText", 0xFFFFFFFF},
    {"HotTrack", 0xFF0066CC},
    {"InactiveBorder", 0xFFF4F7FC},
    {"InactiveCaption", 0xFFBFCDDB},
    {"InactiveCaptionText", 0xFF000000},
    {"Info", 0xFFFFFFE1},
    {"InfoText", 0xFF000000},
    {"Menu", 0xFFF0F0F0},
    {"MenuText", 0xFF000000},
    {"ScrollBar", 0xFFC8C8C8},
    {"Window", 0xFFFFFFFF},
    {"WindowFrame", 0xFF646464},
    {"WindowText", 0xFF000000},
    {"Transparent", 0x00FFFFFF},
    {"AliceBlue", 0xFFF0F8FF},
    {"AntiqueWhite", 0xFFFAEBD7},
    {"Aqua", 0xFF00FFFF},
    {"Aquamarine", 0xFF7FFFD4},
    {"Azure", 0xFFF0FFFF},
    {"Beige", 0xFFF5F5DC},
    {"Bisque", 0xFFFFE4C4},
    {"Black", 0xFF000000},
    {"BlanchedAlmond", 0xFFFFEBCD},
    {"Blue", 0xFF0000FF},
    {"BlueViolet", 0xFF8A2BE2},
    {"Brown", 0xFFA52A2A},
    {"BurlyWood", 0xFFDEB887},
    {"CadetBlue", 0xFF5F9EA0},
    {"Chartreuse", 0xFF7FFF00},
    {"Chocolate", 0xFFD2691E},
    {"Coral", 0xFFFF7F50},
    {"CornflowerBlue", 0xFF6495ED},
    {"Cornsilk", 0xFFFFF8DC},
    {"Crimson", 0xFFDC143C},
    {"Cyan", 0xFF00FFFF},
    {"DarkBlue", 0xFF00008B},
    {"DarkCyan", 0xFF008B8B},
    {"DarkGoldenrod", 0xFFB8860B},
    {"DarkGray", 0xFFA9A9A9},
    {"DarkGreen", 0xFF006400},
    {"DarkKhaki", 0xFFBDB76B},
    {"DarkMagenta", 0xFF8B008B},
    {"DarkOliveGreen", 0xFF556B2F},
    {"DarkOrange", 0xFFFF8C00},
    {"DarkOrchid", 0xFF9932CC},
    {"DarkRed", 0xFF8B0000},
    {"DarkSalmon", 0xFFE9967A},
    {"DarkSeaGreen", 0xFF8FBC8F},
    {"DarkSlateBlue", 0xFF483D8B},
    {"DarkSlateGray", 0xFF2F4F4F},
    {"DarkTurquoise", 0xFF00CED1},
    {"DarkViolet", 0xFF9400D3},
    {"DeepPink", 0xFFFF1493},
    {"DeepSkyBlue", 0xFF00BFFF},
    {"DimGray", 0xFF696969},
    {"DodgerBlue", 0xFF1E90FF},
    {"Firebrick", 0xFFB22222},
    {"FloralWhite", 0xFFFFFAF0},
    {"ForestGreen", 0xFF228B22},
    {"Fuchsia", 0xFFFF00FF},
    {"Gainsboro", 0xFFDCDCDC},
    {"GhostWhite", 0xFFF8F8FF},
    {"Gold", 0xFFFFD700},
    {"Goldenrod", 0xFFDAA520},
    {"Gray", 0xFF808080},
    {"Green", 0xFF008000},
    {"GreenYellow", 0xFFADFF2F},
    {"Honeydew", 0xFFF0FFF0},
    {"HotPink", 0xFFFF69B4},
    {"IndianRed", 0xFFCD5C5C},
    {"Indigo", 0xFF4B0082},
    {"Ivory", 0xFFFFFFF0},
    {"Khaki", 0xFFF0E68C},
    {"Lavender", 0xFFE6E6FA},
    {"LavenderBlush", 0xFFFFF0F5},
    {"LawnGreen", 0xFF7CFC00},
    {"LemonChiffon", 0xFFFFFACD},
    {"LightBlue", 0xFFADD8E6},
    {"LightCoral", 0xFFF08080},
    {"LightCyan", 0xFFE0FFFF},
    {"LightGoldenrodYellow", 0xFFFAFAD2},
    {"LightGray", 0xFFD3D3D3},
    {"LightGreen", 0xFF90EE90},
    {"LightPink", 0xFFFFB6C1},
    {"LightSalmon", 0xFFFFA07A},
    {"LightSeaGreen", 0xFF20B2AA},
    {"LightSkyBlue", 0xFF87CEFA},
    {"LightSlateGray", 0xFF778899},
    {"LightSteelBlue", 0xFFB0C4DE},
    {"LightYellow", 0xFFFFFFE0},
    {"Lime", 0xFF00FF00},
    {"LimeGreen", 0xFF32CD32},
    {"Linen", 0xFFFAF0E6},
    {"Magenta", 0xFFFF00FF},
    {"Maroon", 0xFF800000},
    {"MediumAquamarine", 0xFF66CDAA},
    {"MediumBlue", 0xFF0000CD},
    {"MediumOrchid", 0xFFBA55D3},
    {"MediumPurple", 0xFF9370DB},
    {"MediumSeaGreen", 0xFF3CB371},
    {"MediumSlateBlue", 0xFF7B68EE},
    {"MediumSpringGreen", 0xFF00FA9A},
    {"MediumTurquoise", 0xFF48D1CC},
    {"MediumVioletRed", 0xFFC71585},
    {"MidnightBlue", 0xFF191970},
    {"MintCream", 0xFFF5FFFA},
    {"MistyRose", 0xFFFFE4E1},
    {"Moccasin", 0xFFFFE4B5},
    {"NavajoWhite", 0xFFFFDEAD},
    {"Navy", 0xFF000080},
    {"OldLace", 0xFFFDF5E6},
    {"Olive", 0xFF808000},
    {"OliveDrab", 0xFF6B8E23},
    {"Orange", 0xFFFFA500},
    {"OrangeRed", 0xFFFF4500},
    {"Orchid", 0xFFDA70D6},
    {"PaleGoldenrod", 0xFFEEE8AA},
    {"PaleGreen", 0xFF98FB98},
    {"PaleTurquoise", 0xFFAFEEEE},
    {"PaleVioletRed", 0xFFDB7093},
    {"PapayaWhip", 0xFFFFEFD5},
    {"PeachPuff", 0xFFFFDAB9},
    {"Peru", 0xFFCD853F},
    {"Pink", 0xFFFFC0CB},
    {"Plum", 0xFFDDA0DD},
    {"PowderBlue", 0xFFB0E0E6},
    {"Purple", 0xFF800080},
    {"Red", 0xFFFF0000},
    {"RosyBrown", 0xFFBC8F8F},
    {"RoyalBlue", 0xFF4169E1},
    {"SaddleBrown", 0xFF8B4513},
    {"Salmon", 0xFFFA8072},
    {"SandyBrown", 0xFFF4A460},
    {"SeaGreen", 0xFF2E8B57},
    {"SeaShell", 0xFFFFF5EE},
    {"Sienna", 0xFFA0522D},
    {"Silver", 0xFFC0C0C0},
    {"SkyBlue", 0xFF87CEEB},
    {"SlateBlue", 0xFF6A5ACD},
    {"SlateGray", 0xFF708090},
    {"Snow", 0xFFFFFAFA},
    {"SpringGreen", 0xFF00FF7F},
    {"SteelBlue", 0xFF4682B4},
    {"Tan", 0xFFD2B48C},
    {"Teal", 0xFF008080},
    {"Thistle", 0xFFD8BFD8},
    {"Tomato", 0xFFFF6347},
    {"Turquoise", 0xFF40E0D0},
    {"Violet", 0xFFEE82EE},
    {"Wheat", 0xFFF5DEB3},
    {"White", 0xFFFFFFFF},
    {"WhiteSmoke", 0xFFF5F5F5},
    {"Yellow", 0xFFFFFF00},
    {"YellowGreen", 0xFF9ACD32},
    {"ButtonFace", 0xFFF0F0F0},
    {"ButtonHighlight", 0xFFFFFFFF},
    {"ButtonShadow", 0xFFA0A0A0},
    {"GradientActiveCaption", 0xFFB9D1EA},
    {"GradientInactiveCaption", 0xFFD7E4F2},
    {"MenuBar", 0xFFF0F0F0},
    {"MenuHighlight", 0xFF3399FF},
}};

// Finds a colour value by exact, case-sensitive name in the full table, so that table must be
// declared first. Web("Gray") gives 0xFF808080. An unknown name gives 0 and does not stop the
// build, so check the spelling when adding an entry to the tables below.
constexpr std::uint32_t Web(std::string_view name) {
    for (const NamedColor& color : AllColors) {
        if (color.Name == name) return color.Argb;
    }
    return 0;
}

// Each name is written twice, once as the entry's label and once for the lookup, and the two must
// agree. The names do not order the shades: DarkGray, 0xFFA9A9A9, is lighter than Gray,
// 0xFF808080.
constexpr std::array<NamedColor, 7> GrayColors = {{
    {"DarkGray", Web("DarkGray")},
    {"DarkSlateGray", Web("DarkSlateGray")},
    {"DimGray", Web("DimGray")},
    {"Gray", Web("Gray")},
    {"LightGray", Web("LightGray")},
    {"LightSlateGray", Web("LightSlateGray")},
    {"SlateGray", Web("SlateGray")},
}};

// Taking the values from the full table keeps a colour identical whichever table it is drawn from.
constexpr std::array<NamedColor, 10> MainColors = {{
    {"Green", Web("Green")},
    {"Red", Web("Red")},
    {"Yellow", Web("Yellow")},
    {"Blue", Web("Blue")},
    {"White", Web("White")},
    {"Brown", Web("Brown")},
    {"Gray", Web("Gray")},
    {"Orange", Web("Orange")},
    {"Purple", Web("Purple")},
    {"Cyan", Web("Cyan")},
}};

// Callers on several threads share the one generator.
NamedColor Pick(std::span<const NamedColor> table) {
    static std::mutex mutex;
    // Created on the first call and shared by all three tables, so a draw from one table also
    // moves on the sequence that the others continue.
    static LRNG ran("RandomColor", 111);
    // Must be held before the draw, since drawing changes the generator's state.
    std::lock_guard guard(mutex);
    // Scales the random number to the table and cuts off the fraction, giving each entry an equal
    // share. With the seven grays, 0.5 gives 3.5, hence index 3, which is Gray.
    const auto index = static_cast<std::size_t>(ran.random() * static_cast<double>(table.size()));
    // The cap keeps the index inside the table should the product reach its size. The table must
    // not be empty, as size() - 1 would then wrap around to a huge number.
    return table[std::min(index, table.size() - 1)];
}

}  // namespace

NamedColor RandomColor::GetRandomColor() { return Pick(AllColors); }
NamedColor RandomColor::GetRandomGrayColor() { return Pick(GrayColors); }
NamedColor RandomColor::GetRandomMainColor() { return Pick(MainColors); }

// The spans returned here refer to constant tables that exist for the whole run of the program, so
// callers may keep them without copying.
std::span<const NamedColor> RandomColor::knowncolors() { return AllColors; }
std::span<const NamedColor> RandomColor::knowngraycolors() { return GrayColors; }
std::span<const NamedColor> RandomColor::knownmaincolors() { return MainColors; }

}  // namespace Zyvo::Util::Distributions
