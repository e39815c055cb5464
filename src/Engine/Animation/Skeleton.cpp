/*
 * Builds figures out of bones and plays named clips on them through one ClipPlayer. SetAnimation
 * picks the clip and OnAnimate advances it each frame. Both it and ClearTrack change pose at once,
 * without a blend.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Core/Clock.h"
#include "Engine/Ui/Image.h"

Object& Skeleton::AddBone(Object& parent, std::string name, Vec2 joint, Sprite sprite, const Box& box) {
    Object& bone = parent.Child(std::move(name)).SetAnchoredPosition(joint);
    // The picture is a child of its own, so the bone's origin stays at the joint.
    if (sprite)
        bone.Child("Skin", box).Add<Image>(std::move(sprite));
    return bone;
}

Skeleton& Skeleton::AddAnimation(const std::string& name, const Clip& clip) {
    // Replacing a clip keeps its place in names_, and one already playing goes on until it is set
    // again.
    if (animations_.insert_or_assign(name, std::make_shared<Clip>(clip)).second)
        names_.push_back(name);
    return *this;
}

void Skeleton::SetAnimation(const std::string& name, bool loop, Action onComplete) {
    const auto found = animations_.find(name);
    if (found == animations_.end())
        return Log::Error("The skeleton of '{}' has no animation '{}'", object().name, name);
    current_ = name;
    onComplete_ = std::move(onComplete);
    timeScale = 1;
    player_.Play(found->second, loop, 0);
}

void Skeleton::ClearTrack() {
    current_.clear();
    player_.Play(nullptr, false, 0);
}

void Skeleton::OnAnimate() {
    // A copy of the callback, since it may set another animation.
    if (!frozen && !current_.empty() && player_.Advance(Clock::Delta() * timeScale))
        Action{onComplete_}();
}
