/*
 * Gives each test an engine over a folder of files it writes itself, steps it by a fixed time, and
 * records what probes report.
 */
#include "engine/stage.h"

namespace hk {

HK_COMPONENT(Probe);

void Probe::Note(const std::string& what)
{
    // Written before the reaction runs, so the line stands even if the reaction throws.
    diary.push_back(GetNode().name + " " + what);
    if (const auto reaction = on.find(what); reaction != on.end()) {
        reaction->second();
    }
}

void Probe::Describe(Fields& fields)
{
    HK_FIELDS(fields, other, number, text, first);
    HK_ACTIONS(fields, Add, Ping, Switched);
}

void Stage::TearDown()
{
    // Reactions may refer to locals of the finished test, so they go before the engine does.
    for (Probe* probe : Node::AllOfType<Probe>()) {
        probe->on.clear();
    }
    engine.reset();
    std::filesystem::remove_all(folder);
    EXPECT_EQ(log::FaultCount(), expectedFaults);
}

void Stage::Boot(const std::map<std::string, std::string>& files, Vec2 screenSize)
{
    engine.reset();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const auto& [name, text] : files) {
        std::filesystem::create_directories((folder / name).parent_path());
        // The temporary stream closes with this statement, so the file is complete before the
        // engine starts.
        std::ofstream(folder / name) << text;
    }
    engine.emplace(Engine::Options{.assetFolders = {folder}, .screenSize = screenSize});
    Diary();
}

void Stage::BootScene(const std::string& nodes, Vec2 screenSize)
{
    Boot({{"scenes/Test.yaml", "nodes:\n" + nodes}}, screenSize);
    Scenes::Load("Test");
    Frames();
    Diary();
}

void Stage::Frames(int count)
{
    while (count-- > 0) {
        engine->RunFrame(kFrame);
    }
}

} // namespace hk
