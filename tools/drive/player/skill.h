#pragma once

#include "drive/player/finger.h"
#include "drive/player/sight.h"

#include <memory>

namespace hk {

/// How to play one state of the hero. A fresh one is made each time that he enters it.
class Skill {
public:
    virtual ~Skill() = default;

    /// Once a frame.
    virtual void Play(const Sight& sight, Finger& finger) = 0;
};

std::unique_ptr<Skill> MakeLaunchSkill();
std::unique_ptr<Skill> MakeSmashSkill();
std::unique_ptr<Skill> MakeSpaceshipSkill();
std::unique_ptr<Skill> MakeSpiderSkill();
std::unique_ptr<Skill> MakeWingsuitSkill();
std::unique_ptr<Skill> MakeJetpackSkill();
std::unique_ptr<Skill> MakePlaneSkill();

} // namespace hk
