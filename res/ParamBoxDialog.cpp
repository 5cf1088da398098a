#include "res/AppResources.h"

// Template 130 of the "Parameters" dialog: not yet described.
void RegisterParamBoxTemplate() { }
