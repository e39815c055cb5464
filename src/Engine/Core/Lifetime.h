// Knowing whether something is still there. Everything that keeps a reference or a callback builds on this.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

class Tracked;

/// A weak view of how long a `Tracked` lives: an index with a generation. A default one has already ended.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Tracked& tracked);

    /// For callbacks that touch nothing that can vanish.
    static Lifetime Forever() { return {0, 1}; }

    bool Alive() const { return generation_ == Generations()[index_]; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    Lifetime(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

    // Never freed, so that statics can still ask while the process exits.
    static std::vector<std::uint32_t>& Generations() {
        static auto* generations = new std::vector<std::uint32_t>{1};
        return *generations;
    }

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// The base of everything that a `Ref` can point to or that can own a tween, task or listener.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked();
    ~Tracked();

    /// Ends the lifetime handed out so far and begins another.
    void Renew();

private:
    friend class Lifetime;

    Lifetime lifetime_;
};

inline Lifetime::Lifetime(const Tracked& tracked) : Lifetime(tracked.lifetime_) {}

/// A stretch of time that can own things: all that it owns stops at `End`, or when the span is destroyed.
class Span : public Tracked {
public:
    void End() { Renew(); }
};
