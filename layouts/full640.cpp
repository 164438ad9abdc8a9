// Full screen 640x480, the play field centred at x 140.
#include "layouts/layout.h"

extern const int FIELD_X = 140;
extern const int FIELD_WIDTH = 640;
extern const int FIELD_HEIGHT = 480;
extern const int FULL_SCREEN = 1;
