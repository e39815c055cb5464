#pragma once

#include "Engine/Scene/Component.h"

/// Starts the push-notification client and asks for the permission to notify. Nothing waits for the answer.
class InitialOneSignalHelper : public Component {
public:
    std::string applicationId;

private:
    void OnStart() override { StartTask(StartClient()); }
    Task<> StartClient();
};
