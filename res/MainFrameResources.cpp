#include "res/AppResources.h"

// The frame's resources of id 128: not yet described.
void RegisterMainFrameResources() { }
