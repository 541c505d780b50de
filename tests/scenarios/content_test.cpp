/*
 * Loads the pictures, rigs, scenes and templates by name, to find content that cannot be read or
 * built. One helper walks a folder and reports each failure on its own, so a broken file does not
 * hide the next.
 */
#include "engine/animation/rig_data.h"
#include "engine/content/assets.h"
#include "engine/content/builder.h"
#include "engine/content/template.h"
#include "engine/render/picture.h"
#include "scenarios/scenario.h"

namespace hk {
namespace {

using Content = Scenario;

void LoadEach(std::string_view folder, std::string_view extension, const std::function<void(const std::string&)>& load)
{
    const std::vector<std::string> names = GetAssets().List(folder, extension);
    // Without this check a misspelt folder would pass, having loaded nothing.
    EXPECT_FALSE(names.empty()) << folder;
    for (const std::string& name : names) {
        try {
            load(name);
        } catch (const std::exception& error) {
            ADD_FAILURE() << folder << "/" << name << ": " << error.what();
        }
    }
}

TEST_F(Content, EveryAssetLoads)
{
    Play();
    LoadEach("art", ".svg", [](const std::string& name) { EXPECT_GT(Picture::Find(name).Box().Size().x, 0) << name; });
    LoadEach("rigs", ".yaml", [](const std::string& name) { RigData::Find(name); });
    LoadEach("scenes", ".yaml",
             [](const std::string& name) { BuildScene(GetAssets().ReadYaml("scenes/" + name + ".yaml")); });

    // A template that others are made from may refer to nodes around it, and is checked where it is used.
    std::string allContent;
    // Both folders must be gathered in full before templates are judged, since a scene or another
    // template may hold the reference.
    for (const std::string folder : {"scenes", "templates"}) {
        LoadEach(folder, ".yaml", [&](const std::string& name) {
            allContent += GetAssets().ReadText(fmt::format("{}/{}.yaml", folder, name));
        });
    }
    LoadEach("templates", ".yaml", [&](const std::string& name) {
        // The character after the name keeps a longer name from matching: "from: coin_big" is no
        // use of "coin".
        const auto isUsedBefore = [&](char end) { return allContent.find("from: " + name + end) != std::string::npos; };
        if (!std::ranges::any_of(std::string_view("\n ,}"), isUsedBefore)) {
            Template::Find(name).Prototype();
        }
    });
}

} // namespace
} // namespace hk
