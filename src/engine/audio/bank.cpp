/*
 * Works out values and file names from the bank's description, without changing it.
 */
#include "engine/audio/bank.h"

#include <algorithm>
#include <cmath>

namespace hk {

// Needs at least one point, in order of x. Beyond either end the nearest point's y holds. Between
// (0, 0) and (10, 1), 2.5 gives 0.25.
float Bank::Curve::At(float value) const
{
    const auto after = std::ranges::find_if(points, [value](const auto& point) { return point.first > value; });
    if (after == points.begin()) {
        return after->second;
    }
    const auto& [x, y] = *std::prev(after);
    return after == points.end() ? y : std::lerp(y, after->second, (value - x) / (after->first - x));
}

std::string Bank::AssetOf(std::string file, const std::string& language) const
{
    constexpr std::string_view kPlaceholder = "{language}";
    // With the folder "en", "{language}/hello" becomes "audio/en/hello.ogg". The language is
    // looked up only for files with the placeholder.
    if (const std::size_t at = file.find(kPlaceholder); at != std::string::npos) {
        file.replace(at, kPlaceholder.size(), languageFolders.at(language));
    }
    return "audio/" + file + ".ogg";
}

std::set<std::string> Bank::ClipAssets(const std::string& language) const
{
    std::set<std::string> assets;
    for (const auto& [event, steps] : events) {
        for (const Step& step : steps) {
            const Play* play = std::get_if<Play>(&step.action);
            // A stop can carry a sound to play afterwards, whose files are needed as well.
            if (const Stop* stop = std::get_if<Stop>(&step.action); stop && stop->then) {
                play = &*stop->then;
            }
            if (!play) {
                continue;
            }
            for (const std::string& file : play->files) {
                assets.insert(AssetOf(file, language));
            }
        }
    }
    return assets;
}

} // namespace hk
