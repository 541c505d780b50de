// The tags and layers that content gives to nodes and that the rules test for.
#pragma once

namespace hk {

namespace tags {
constexpr char kBattery[] = "Battery";
constexpr char kBoss[] = "Boss";
constexpr char kClouds[] = "nubes";
constexpr char kEnemy[] = "Enemy";
constexpr char kEnemyBullet[] = "EnemyBullet";
constexpr char kEnemyState2[] = "EnemyState2";
constexpr char kGround[] = "Ground";
constexpr char kLightPortal[] = "LightPortal";
constexpr char kPlayer[] = "Player";
constexpr char kRing[] = "Ring";
constexpr char kToHidePortal[] = "ToHidePortal";
} // namespace tags

namespace layers {
constexpr char kDefault[] = "Default";
constexpr char kEnemy[] = "Enemy";
constexpr char kGelPortal[] = "GelPortal";
constexpr char kGround[] = "Ground";
constexpr char kPlayer[] = "Player";
constexpr char kUi[] = "UI";
} // namespace layers

} // namespace hk
