/*
 * Raises the log detail before initialising the push client, then awaits the permission request
 * last.
 */
#include "Game/Utility/InitialOneSignalHelper.h"

#include "Engine/Services/Push.h"

Task<> InitialOneSignalHelper::StartClient() {
    Push& client = Services::Get<Push>();
    client.SetLogLevel(Push::Verbosity::Verbose);
    client.Initialize(applicationId);
    co_await client.RequestPermission(true);
}
