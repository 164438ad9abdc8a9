// The pools of every object kind: fixed arrays that live as long as the program.
#include "pools/kinds.h"

#define SHOOTER_KIND_POOL(number, name, record, size) record g##name[size];
SHOOTER_KINDS(SHOOTER_KIND_POOL)
#undef SHOOTER_KIND_POOL
