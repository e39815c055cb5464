#pragma once

#include "Game/Utility/Singleton.h"

#include <deque>
#include <map>

/// The templates of the pooled effects.
struct ParticlePoolSO {
    Template timeFreezerTrailParticle;
    Template shuffleWindParticle;
    Template explosionParticle;
};

/// Pools the effects "TimeFreezerTrail", "ShuffleWind" and "Explosion".
class ParticleManager : public Orvenne::Singleton<ParticleManager> {
public:
    ParticlePoolSO particlePool;
    int poolSize = 5;

    /// An active instance, or empty for a key without a pool.
    Ref<Object> SpawnParticle(const std::string& key, Vec3 position, Quat rotation);
    void ReturnToPool(const std::string& key, Ref<Object> particle);

private:
    void AwakeSingleton() override;
    void InitializePool(const std::string& key, const Template& prefab);

    std::map<std::string, std::deque<Ref<Object>>> particlePools;
    std::map<std::string, Template> particlePrefabs;
};
