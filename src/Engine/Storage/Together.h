// Several files of the data folder replaced as one step.
#pragma once

#include "Engine/Storage/Files.h"

#include <functional>
#include <string>

namespace Files {

/// While one is open, what `Replace` would write into the data folder is held back, the latest content of each
/// file. `Commit` then writes it all in one step: after a kill at any point every file is as it was, or every
/// file is as held. The step is a journal of the new contents, synced and renamed into place, which the files
/// then follow; the start of the next run completes one that a kill cut short (`FinishTogether`).
class Together {
public:
    /// One opened while another is open adds to that one.
    Together();
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;
    /// Commits what has not been committed.
    ~Together();

    /// True when everything held is on the disk. A failure is logged; the files are then written one by one,
    /// as far as they can be, and the actions after the commit are dropped.
    bool Commit();

    /// Runs `action` after the open one has committed, or at once when none is open. A later action of the same
    /// `kind` replaces an earlier one.
    static void AfterCommit(const std::string& kind, std::function<void()> action);
    /// For `Replace`: true when `content` has been held back.
    static bool Hold(const Path& path, const std::string& content);
    /// For `Read`, which must see what has been held back: the content held for the file, if any.
    static const std::string* Held(const Path& path);

private:
    bool owner_;
};

/// Completes a commit that a kill cut short, before anything reads the data folder. A journal that is not one
/// (nothing the game writes) is set aside; throws, with one clear line, when the files cannot be written.
void FinishTogether();

} // namespace Files
