#pragma once

#include "Engine/Services/CloudStore.h"
#include "Engine/Storage/Files.h"

#include <map>

/// A cloud that is a folder with one file a key. Without a folder nobody is signed in.
class FolderCloud : public CloudStore, public Tracked {
public:
    explicit FolderCloud(const Files::Path& folder) : folder_(Files::FolderName(folder)) {}

    bool IsAvailable() const override { return !folder_.empty(); }
    bool HasActiveUser() const override { return IsAvailable(); }
    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    bool SetString(const std::string& key, const std::string& value) override;
    void Synchronize() override;

private:
    /// Writes what is still unsent; true when nothing is left.
    bool Send();

    Files::Path folder_;
    std::map<std::string, std::string> unsent_;
};
