/*
 * Reads the asset and parses it into a record; a std::exception from either step is logged and
 * answered with default-constructed settings.
 */
#include "Content/Common/ServiceSettings.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"

ServiceSettings ServiceSettings::Load() {
    constexpr const char* kFile = "service_settings.json";
    try {
        return ParseRecord<ServiceSettings>(Assets::Read(kFile).value_or(""));
    } catch (const std::exception& error) {
        Log::Error("Cannot load {}: {}", kFile, error.what());
        return {};
    }
}
