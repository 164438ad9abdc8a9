// Windowed 360x480.
#include "layouts/layout.h"

// Binds the windowed layout: the field at x 0, filling a 360x480 screen.
extern const int FIELD_X = 0;
extern const int FIELD_WIDTH = 360;
extern const int FIELD_HEIGHT = 480;
extern const int FULL_SCREEN = 0;
