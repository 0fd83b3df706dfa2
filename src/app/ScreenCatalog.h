#pragma once

class MAIN_CONTAINER;

// Tells the main window what each command opens.
void registerScreens(MAIN_CONTAINER& window);
