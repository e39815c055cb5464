// No scene carries the markers; this keeps them compiling.
#include "Game/Utility/Developer/Markers.h"
