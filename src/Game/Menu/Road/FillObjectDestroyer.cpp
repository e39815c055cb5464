/*
 * Answers each object that enters the trigger with a sound, has the spawner destroy it, and tells
 * the road manager to play the next fill animation or, after the last object, to stop filling.
 */
#include "Game/Menu/Road/FillObjectDestroyer.h"

#include "Engine/Physics/Collider.h"
#include "Game/Gameplay/ObjectForMatch.h"
#include "Game/Menu/Road/FillObjectSpawner.h"
#include "Game/Menu/Road/RoadManager.h"
#include "Game/Tessaline/Core/SoundManager.h"

void FillObjectDestroyer::OnTriggerEnter(Collider& other) {
    Object& body = other.object().GetAbove<RigidBody>()->object();
    // Read before the object is destroyed, because the animation is chosen afterwards.
    const bool isLast = body.GetBelow<ObjectForMatch>()->isLastSpawnedMenuObject;
    SoundManager::instance->PlaySound(isLast ? "Match" : "Select");
    FillObjectSpawner::Instance()->DestroyObject(body);
    if (isLast)
        RoadManager::Instance()->StopFilling();
    else
        RoadManager::Instance()->PlayFillObject();
}
