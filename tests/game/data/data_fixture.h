#pragma once

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "game/data/database.h"
#include "platform/folders.h"
#include "platform/platform.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

namespace hk {

/// An empty scene, an empty profile and a clock that stands at noon on the tournament's sixth day.
class DataFixture : public testing::Test {
protected:
    DataFixture() { Restart("en_US"); }

    void Restart(const std::string& locale)
    {
        engine.reset();
        platform.reset();
        platform.emplace(PlatformOptions{.throwaway = true, .clock = clock, .locale = locale});
        std::filesystem::create_directories(OwnAssets() / "CSV");
        StartEngine({platform->GetFolders().assets});
    }

    void StartEngine(std::vector<std::filesystem::path> assetFolders)
    {
        engine.reset();
        engine.emplace(Engine::Options{.assetFolders = std::move(assetFolders)});
    }

    /// Puts a text in place of a shipped file, named as in "text/german.yaml", and empties the scene.
    void ReplaceAsset(const std::string& name, std::string_view text)
    {
        std::filesystem::create_directories((OwnAssets() / name).parent_path());
        std::ofstream(OwnAssets() / name) << text;
        StartEngine({platform->GetFolders().assets, OwnAssets()});
    }

    /// The same for a CSV file.
    void ReplaceCsv(std::string_view name, std::string_view text)
    {
        ReplaceAsset(fmt::format("CSV/{}.csv", name), text);
    }

    template <class T>
    static T& Make()
    {
        return Node::Create("Test").Add<T>();
    }

    template <class Call>
    static std::string ErrorOf(Call call)
    {
        try {
            call();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no error";
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(DateTime(2021, 3, 10, 12));
    std::optional<Platform> platform;
    std::optional<Engine> engine;

private:
    std::filesystem::path OwnAssets() const { return platform->GetFolders().data / "assets"; }
};

} // namespace hk
