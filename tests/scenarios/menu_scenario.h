#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/node.h"
#include "game/data/database.h"
#include "scenarios/scenario.h"

namespace hk {

/// A scenario that begins on the home screen, with every tutorial done and no consent given.
class MenuScenario : public Scenario {
protected:
    using Tutorials = DataBase::Tutorials;

    void SetUp() override
    {
        options.scene = "SceneUIGame";
        SkipTutorials();
    }

    /// Presses a control once it is there, and lets what follows play out.
    void Use(std::string_view name)
    {
        PressWhenReady(name, 3);
        Do("wait 0.7");
    }

    void Forget(std::initializer_list<Tutorials> steps)
    {
        for (const Tutorials step : steps) {
            Do(fmt::format("set Tutorial_{} 0", EnumName(step)));
        }
    }

    static bool IsShown(std::string_view path)
    {
        const std::vector<Drawable*> drawn = DrawOrder::Collect().interface;
        return std::any_of(drawn.begin(), drawn.end(),
                           [=](const Drawable* each) { return each->GetNode().Path().ends_with(path); });
    }
};

} // namespace hk
