// Several files of the data folder replaced as one step.
#pragma once

#include "Engine/Storage/Files.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Files {

/// New contents for files of the data folder, held back until `Commit` writes them all in one step: after a kill
/// at any point every file is as it was, or every file is as held. The step is a journal of the new contents,
/// `writes.journal`, synced and renamed into place, which the files then follow.
///
/// A journal whose files could not all be written stands. Reads of the files that it names see its contents, and
/// before anything writes one of them the journal is completed: while it cannot be, such a write fails, so that
/// the journal never goes over what came after it. The start of the next run completes one that still stands
/// (`FinishTogether`).
class Together {
public:
    Together() = default;
    Together(const Together&) = delete;
    Together& operator=(const Together&) = delete;
    /// What was not committed is dropped.
    ~Together() = default;

    /// Holds `content` back for `path`, a file of the data folder, in place of what was held for it before.
    void Replace(const Path& path, std::string content);
    /// Runs `action` once the files hold what was committed, which may be at a later write of this run, or never
    /// in this run when the journal still stands at its end.
    void AfterCommit(std::function<void()> action);

    /// True when the journal is in place, so that the files hold the new contents or will before anyone else
    /// writes them. False, with the failure logged, when nothing was written: every file is as it was. Only the
    /// first call writes.
    bool Commit();

    /// For `Read`: the content that a standing journal holds for the file, if any.
    static const std::string* Standing(const Path& path);
    /// For `Replace`: completes a standing journal that names the file, and throws when it cannot.
    static void CompleteBefore(const Path& path);

private:
    std::map<std::string, std::string> files_; ///< By name in the data folder.
    std::vector<std::function<void()>> after_;
    bool done_ = false;
};

/// Completes a commit that a kill cut short, before anything reads the data folder. A journal that is not one
/// (nothing the game writes) is set aside; throws, with one clear line, when the files cannot be written.
void FinishTogether();

} // namespace Files
