#pragma once

/// The scenes under assets/scenes that the game loads by name.
namespace hk::scenes {

constexpr char kOpening[] = "Opening";
constexpr char kSplash[] = "SplashScreen";
constexpr char kComic[] = "Comic";
constexpr char kMenu[] = "SceneUIGame";
constexpr char kRun[] = "MainScene";

} // namespace hk::scenes
