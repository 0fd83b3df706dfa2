#include "ScreenCatalog.h"

#include "shell/MAIN_CONTAINER.h"

void registerScreens(MAIN_CONTAINER& window)
{
    (void)window; // the record screens register here as they are built
}
