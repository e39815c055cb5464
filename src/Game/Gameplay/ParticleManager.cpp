/*
 * Lends out effect objects by key and takes them back to wait inactive, so that most uses need no
 * new instance. Each key has a queue, filled in advance, from which the longest waiting one goes
 * first.
 */
#include "Game/Gameplay/ParticleManager.h"

void ParticleManager::AwakeSingleton() {
    InitializePool("TimeFreezerTrail", particlePool.timeFreezerTrailParticle);
    InitializePool("ShuffleWind", particlePool.shuffleWindParticle);
    InitializePool("Explosion", particlePool.explosionParticle);
}

void ParticleManager::InitializePool(const std::string& key, const Template& prefab) {
    // The key is registered before filling, because ReturnToPool ignores unknown keys. An empty
    // template or a repeated key adds nothing.
    if (!prefab || !particlePrefabs.emplace(key, prefab).second)
        return;
    for (int i = 0; i < poolSize; ++i)
        ReturnToPool(key, Instantiate(prefab));
}

Ref<Object> ParticleManager::SpawnParticle(const std::string& key, Vec3 position, Quat rotation) {
    if (!particlePrefabs.contains(key))
        return {};
    auto& waiting = particlePools[key];
    // An empty queue does not refuse: with 5 in use a sixth is created, and it joins the queue
    // when returned.
    if (waiting.empty())
        return Instantiate(particlePrefabs.at(key), position, rotation);
    const Ref<Object> particle = waiting.front();
    waiting.pop_front();
    // Placed before it is activated, so it does not show at its last position.
    return particle->SetPosition(position).SetRotation(rotation).SetActive(true);
}

void ParticleManager::ReturnToPool(const std::string& key, Ref<Object> particle) {
    if (!particle || !particlePrefabs.contains(key))
        return;
    particle->SetActive(false).SetParentKeepingWorld(object());
    // Return an instance once per spawn, since a second return would queue it twice and lend it to
    // two users.
    particlePools[key].push_back(particle);
}
