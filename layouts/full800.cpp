// Full screen 800x600, the play field centred at x 220.
#include "layouts/layout.h"

extern const int FIELD_X = 220;
extern const int FIELD_WIDTH = 800;
extern const int FIELD_HEIGHT = 600;
extern const int FULL_SCREEN = 1;
