// The spirals and fan pools of the first boss: small turning shots, freed 20
// pixels beyond the left and top edges or past the screen's right and bottom.
// The fan pools use the same bounds over all their records.
#include "pools/spirals.h"

#include "game/assets.h"
#include "pools/kinds.h"
#include "pools/shot_steps.h"

namespace {
constexpr ShotPicture kTurningShot{&gImageVal20241, 20, 20, 24};
}  // namespace

// name, heading of travel
#define SHOOTER_SPIRAL_POOLS(S)                                                                  \
    S(Boss1Spiral1, kAgainstAngle) S(Boss1Spiral2, kAlongAngle) S(Boss1Spiral3, kAgainstAngle)   \
    S(Boss1Spiral4, kAlongAngle) S(Boss1Spiral5, kAlongAngle) S(Boss1Spiral6, kAgainstAngle)     \
    S(Boss1FanPool1, kAgainstAngle) S(Boss1FanPool2, kAlongAngle) S(Boss1FanPool3, kAgainstAngle) \
    S(Boss1FanPool4, kAlongAngle) S(Boss1FanPool5, kAgainstAngle) S(Boss1FanPool6, kAlongAngle)

#define SHOOTER_SPIRAL_POOL_ENTRIES(name, heading)                                         \
    void Update##name() { UpdateTravellingShots(g##name, kSmallShot, heading); } \
    void Draw##name() { DrawShots(g##name, kTurningShot); }
SHOOTER_SPIRAL_POOLS(SHOOTER_SPIRAL_POOL_ENTRIES)
#undef SHOOTER_SPIRAL_POOL_ENTRIES
