// Windowed 360x600: the base layout.
#include "layouts/layout.h"

extern const int FIELD_X = 0;
extern const int FIELD_WIDTH = 360;
extern const int FIELD_HEIGHT = 600;
extern const int FULL_SCREEN = 0;
