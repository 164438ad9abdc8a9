// Before editing: read DEVELOPERS.md at the repository root (rules for everyone working in this tree).
// Placeholders for engine parts still being written; each goes when its real code lands.
#include "engine/draw.h"
#include "engine/sound.h"

