/*
 * Registers the main frame's resources, then the Parameters and About templates.
 */
#include "res/AppResources.h"

void RegisterAppResources()
{
    RegisterMainFrameResources();
    RegisterParamBoxTemplate();
    RegisterAboutDialogTemplate();
}
