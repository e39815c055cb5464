#include "Desktop/DesktopServices.h"

void ProvideDesktopServices(const ServiceOptions& /*options*/) {}
