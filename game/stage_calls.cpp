// Before editing: read DEVELOPERS.md at the repository root (rules for everyone working in this tree).
// The tables of the stage frames' calls. A part of the game joins the frames by
// adding one line here: `.updatePlayerShip = UpdatePlayerShip,` in the shared
// calls, `.moveBoss = MoveStage1Boss,` in its stage's calls, or the row
// `{kind::Boss1ShotChain1, UpdateBoss1ShotChain1, DrawBoss1ShotChain1},` for a
// kind. The order of the calls in a frame is the frames' own, not the tables'.
#include <initializer_list>

#include "game/stage_calls.h"

namespace {

struct KindRow {
    int kind;
    void (*update)();
    void (*draw)();
};

constexpr std::array<KindCalls, kind::kCount> ByKind(std::initializer_list<KindRow> rows) {
    std::array<KindCalls, kind::kCount> calls{};
    for (const KindRow& row : rows) calls[row.kind] = KindCalls{row.update, row.draw};
    return calls;
}

}  // namespace

const PlayCalls kPlayCalls{};

const StageCalls kStageCalls[3] = {
    {},   // stage 1
    {},   // stage 2
    {},   // stage 3
};

const std::array<KindCalls, kind::kCount> kKindCalls = ByKind({});
