#pragma once

#include "Engine/Tween/Tween.h"

#include <map>
#include <memory>
#include <string>

/// Named numbers shared by the images that use it. They are as opaque as its "_Alpha".
class Material : public Tracked {
public:
    static constexpr const char* kAlpha = "_Alpha";

    /// 1 for a property that was never set.
    float Get(std::string_view property) const {
        const auto found = values_.find(property);
        return found == values_.end() ? 1 : found->second;
    }
    void Set(const std::string& property, float value) { values_[property] = value; }

    Tween FloatTo(const std::string& property, float value, float seconds) {
        return TweenValue(
            *this, [=, this] { return Get(property); }, [=, this](float now) { Set(property, now); }, value, seconds);
    }

private:
    std::map<std::string, float, std::less<>> values_;
};
