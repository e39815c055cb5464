#include "Game/Gameplay/Powerup/GroundBoosters/ShellMonsterBooster.h"

#include "Engine/Tween/Motions.h"
#include "Game/Gameplay/GameManager.h"

ShellMonsterBooster::ShellMonsterBooster()
    : GroundBoosters({.flag = "Idle", .startsOn = true, .startDelay = 1.2f, .onSeconds = 2, .offSeconds = 5}) {}

void ShellMonsterBooster::OnCreate() {
    GroundBoosters::OnCreate();
    _animator->speed = 1.5f;
}

void ShellMonsterBooster::UseGroundBooster() {
    if (!AcceptTap())
        return;
    _animator->speed = 1;
    MoveAround();
}

void ShellMonsterBooster::MoveAround() {
    for (int i = 0; i < 10; ++i)
        points.push_back(GameManager::Instance()->GetRandomCenteredSpawnPoint() * Vec3(1, 0, 1));
    _animator->SetTrigger("Spin");
    particle->SetActive(true);
    MoveThroughPoints();
}

void ShellMonsterBooster::MoveThroughPoints() {
    std::vector<Vec3> path;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 middle = (points[i] + points[i + 1]) / 2.f;
        path.push_back(points[i]);
        path.emplace_back(middle.x + (i % 2 == 0 ? sideOffset : -sideOffset), points[i].y, middle.z);
    }
    path.push_back(GetRandomPositionOutsideCameraView());

    Object& root = object().Root().SetRotation(kNoRotation);
    FollowPath(root, std::move(path), duration, 0.01f).With(Ease::Linear).On(Time()).OnComplete(*this, [this] {
        object().Root().Destroy();
    });
}
