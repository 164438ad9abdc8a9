#include "assets/asset_table.h"

#include <algorithm>

namespace assets {
namespace {

// {path, width, height, cell width, cell height, drawn}. The comments say what
// the game takes from each picture; a picture the game never draws has a size
// of our own choosing.
constexpr Picture kPictures[] = {
    // Coins (30x30 whole) and the coin pick-up burst (10 cells of 80x80).
    {"IMAGE/COIN1.BMP", 30, 30, 30, 30, true},
    {"IMAGE/COIN2.BMP", 30, 30, 30, 30, true},
    {"IMAGE/COINBK1.BMP", 800, 80, 80, 80, true},
    // Explosions: the bosses' small ones (10 x 60x60), the enemies' large ones
    // (10 x 80x80; ZBAK3B also the bosses' fire cells), small ones (10 x 40x40)
    // and the bosses' big ones (4 x 160x160).
    {"IMAGE/ZBAK1B.BMP", 600, 60, 60, 60, true},
    {"IMAGE/ZBAK2B.BMP", 800, 80, 80, 80, true},
    {"IMAGE/ZBAK3B.BMP", 800, 80, 80, 80, true},
    {"IMAGE/ZBAK4B.BMP", 800, 80, 80, 80, false},
    {"IMAGE/ZBAK5B.BMP", 800, 80, 80, 80, false},
    {"IMAGE/ZBAK6B.BMP", 400, 40, 40, 40, true},
    {"IMAGE/BBAK1B.BMP", 640, 160, 160, 160, true},
    {"IMAGE/HOMINGL1.BMP", 30, 30, 30, 30, false},
    // Laser column frames: the G set is drawn, left half (0,0)-(120,280) for the
    // left column and right half (120,0)-(240,280) for the right one.
    {"IMAGE/MYRCL51.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL52.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL53.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL54.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL55.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL56.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL57.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL58.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL59.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL60.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL61.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL62.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL63.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL64.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL65.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL66.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL51G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL52G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL53G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL54G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL55G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL56G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL57G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL58G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL59G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL60G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL61G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL62G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL63G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL64G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL65G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL66G.BMP", 240, 280, 120, 280, true},
    {"IMAGE/MYRCL51TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL52TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL53TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL54TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL55TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL56TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL57TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL58TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL59TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL60TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL61TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL62TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL63TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL64TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL65TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL66TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL67TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL68TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL69TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL70TH.BMP", 240, 280, 120, 280, false},
    {"IMAGE/MYRCL71TH.BMP", 240, 280, 120, 280, false},
    // The ship's hit burst: 8 columns x 2 rows of 60x60.
    {"IMAGE/GFBAK1.BMP", 480, 120, 60, 60, true},
    {"IMAGE/MYME1L1.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L2.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L3.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L4.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L5.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L6.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L7.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L8.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L9.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L10.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L11.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L12.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L13.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L14.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L15.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L16.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L17.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L18.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L19.BMP", 60, 70, 60, 70, false},
    {"IMAGE/MYME1L20.BMP", 60, 70, 60, 70, false},
    // The ship: cells of 60x70; the game draws cell 3 (180,0)-(240,70), the
    // level flight cell, with three bank cells either side of it.
    {"IMAGE/MYME1.BMP", 420, 70, 60, 70, true},
    // Exhaust flame: 3 cells of 60x80, drawn from the ship's corner.
    {"IMAGE/MYME1F1.BMP", 180, 80, 60, 80, true},
    {"IMAGE/OPMY1.BMP", 60, 60, 60, 60, false},
    {"IMAGE/FRAY1.BMP", 60, 60, 60, 60, false},
    // Spiral shot, (0,0)-(80,80).
    {"IMAGE/FBOM1.BMP", 80, 80, 80, 80, true},
    // Score panel strip: the row y 70..80 holds ten 7x10 digits at x 8 + 7d,
    // seven 3x10 star streaks at x 139 + 3k and the energy label (200,70)-(224,80).
    {"IMAGE/MYMY.BMP", 224, 80, 224, 80, true},
    {"IMAGE/MYEND.BMP", 300, 100, 300, 100, false},
    {"IMAGE/MYENDF.BMP", 300, 100, 300, 100, false},
    // Ending message, (0,0)-(300,100).
    {"IMAGE/MYGOODN.BMP", 300, 100, 300, 100, true},
    {"IMAGE/SUJI09.BMP", 200, 25, 20, 25, false},
    // Score digits: ten cells of 20x25, digit d at x 20d.
    {"IMAGE/SUJI09_2.BMP", 200, 25, 20, 25, true},
    // Ranking heading, (0,0)-(400,100), of which x 20..380 lies on the field.
    {"IMAGE/RANKING1.BMP", 400, 100, 400, 100, true},
    {"IMAGE/HAHEN.BMP", 14, 14, 14, 14, false},
    // Boss debris, (0,0)-(14,14).
    {"IMAGE/HAHEN2.BMP", 14, 14, 14, 14, true},
    // Front-rear shots: the forward shot is cell 2 (120,0)-(180,60) of SFLHV1;
    // the five rear groups take the five 60x60 cells of SFLHV2.
    {"IMAGE/SFLHV1.BMP", 180, 60, 60, 60, true},
    {"IMAGE/SFLHV2.BMP", 300, 60, 60, 60, true},
    {"IMAGE/SFLH1.BMP", 60, 60, 60, 60, false},
    {"IMAGE/MYME1B.BMP", 420, 70, 60, 70, false},
    {"IMAGE/SFLH2.BMP", 60, 60, 60, 60, false},
    {"IMAGE/SFLH3.BMP", 60, 60, 60, 60, false},
    {"IMAGE/SFLH4.BMP", 60, 60, 60, 60, false},
    {"IMAGE/SFLH5.BMP", 60, 60, 60, 60, false},
    // Forward shots, (0,0)-(60,60): SFLH6/7/8 and the level-3 set SFLH11/22/33.
    {"IMAGE/SFLH6.BMP", 60, 60, 60, 60, true},
    {"IMAGE/SFLH7.BMP", 60, 60, 60, 60, true},
    {"IMAGE/SFLH8.BMP", 60, 60, 60, 60, true},
    {"IMAGE/SFLH11.BMP", 60, 60, 60, 60, true},
    {"IMAGE/SFLH22.BMP", 60, 60, 60, 60, true},
    {"IMAGE/SFLH33.BMP", 60, 60, 60, 60, true},
    // Muzzle flashes: (0,0)-(70,50), (0,0)-(70,36) and the wide (0,0)-(124,70).
    {"IMAGE/FLHST12.BMP", 70, 50, 70, 50, true},
    {"IMAGE/FLHST11.BMP", 70, 50, 70, 50, false},
    {"IMAGE/FLHST2.BMP", 70, 36, 70, 36, true},
    {"IMAGE/FLHST22.BMP", 124, 70, 124, 70, true},
    {"IMAGE/FLHST3.BMP", 70, 36, 70, 36, true},
    {"IMAGE/FLHST33.BMP", 124, 70, 124, 70, true},
    // Spread shots: the centre one (0,0)-(120,60), the sides (0,0)-(60,60).
    {"IMAGE/FLW1_3.BMP", 120, 60, 120, 60, true},
    {"IMAGE/FLW2_1.BMP", 60, 60, 60, 60, true},
    {"IMAGE/FLW3_2.BMP", 60, 60, 60, 60, true},
    {"IMAGE/FLW11.BMP", 120, 60, 120, 60, true},
    {"IMAGE/FLW22.BMP", 60, 60, 60, 60, true},
    {"IMAGE/FLW33.BMP", 60, 60, 60, 60, true},
    // Missiles (0,0)-(30,30) and (0,0)-(20,20); curving boss shots 30, 40, 50.
    {"IMAGE/RAY1.BMP", 30, 30, 30, 30, true},
    {"IMAGE/RAY2.BMP", 20, 20, 20, 20, true},
    {"IMAGE/RAY11.BMP", 30, 30, 30, 30, true},
    {"IMAGE/RAY22.BMP", 20, 20, 20, 20, true},
    {"IMAGE/RAY3.BMP", 30, 30, 30, 30, false},
    {"IMAGE/RAY4.BMP", 30, 30, 30, 30, true},
    {"IMAGE/RAY5.BMP", 40, 40, 40, 40, true},
    {"IMAGE/RAY6.BMP", 50, 50, 50, 50, true},
    {"IMAGE/RAY7.BMP", 30, 30, 30, 30, false},
    {"IMAGE/RAY8.BMP", 40, 40, 40, 40, false},
    {"IMAGE/RAY10.BMP", 50, 50, 50, 50, false},
    // Power-up item, (0,0)-(60,60).
    {"IMAGE/SPOWER1.BMP", 60, 60, 60, 60, true},
    {"IMAGE/FBAK1.BMP", 480, 120, 60, 60, false},
    // Enemy bodies: SZAK1 (0,0)-(60,60), SZAK2 (0,0)-(70,80), SZAK3..6
    // (0,0)-(80,80), SZAK7..9 (0,0)-(240,300), SZAK10 (0,0)-(240,440).
    {"IMAGE/ZAKU/SZAK1.BMP", 60, 60, 60, 60, true},
    {"IMAGE/ZAKU/SZAK2.BMP", 70, 80, 70, 80, true},
    {"IMAGE/ZAKU/SZAK3.BMP", 80, 80, 80, 80, true},
    {"IMAGE/ZAKU/SZAK4.BMP", 80, 80, 80, 80, true},
    {"IMAGE/ZAKU/SZAK5.BMP", 80, 80, 80, 80, true},
    {"IMAGE/ZAKU/SZAK6.BMP", 80, 80, 80, 80, true},
    {"IMAGE/ZAKU/SZAK7.BMP", 240, 300, 240, 300, true},
    {"IMAGE/ZAKU/SZAK8.BMP", 240, 300, 240, 300, true},
    {"IMAGE/ZAKU/SZAK9.BMP", 240, 300, 240, 300, true},
    {"IMAGE/ZAKU/SZAK10.BMP", 240, 440, 240, 440, true},
    // Cluster shots: VAL12 and VAL13 (0,0)-(16,16), VAL1 16 cells of 16x16.
    {"IMAGE/VAL11.BMP", 16, 16, 16, 16, false},
    {"IMAGE/VAL12.BMP", 16, 16, 16, 16, true},
    {"IMAGE/VAL13.BMP", 16, 16, 16, 16, true},
    {"IMAGE/VAL1.BMP", 256, 16, 16, 16, true},
    {"IMAGE/VAL2.BMP", 256, 16, 16, 16, false},
    {"IMAGE/VAL3.BMP", 256, 16, 16, 16, false},
    // Laser emitter above the ship, (0,0)-(60,50).
    {"IMAGE/RPANEL3R.BMP", 60, 50, 60, 50, true},
    {"IMAGE/RPANEL2R.BMP", 60, 50, 60, 50, false},
    // Bosses: stage 1 (0,0)-(440,360); stage 3 (0,0)-(440,380) in four damage
    // states; stage 2 (0,0)-(500,400) in four damage states, BOSS71 also its
    // intro picture; the stage-1 intro picture (0,0)-(480,480).
    {"IMAGE/BOSS/BOSS11.BMP", 440, 360, 440, 360, true},
    {"IMAGE/BOSS/BOSS11_1.BMP", 440, 360, 440, 360, false},
    {"IMAGE/BOSS/BOSS11_2.BMP", 440, 360, 440, 360, false},
    {"IMAGE/BOSS/BOSS11_3.BMP", 440, 360, 440, 360, false},
    {"IMAGE/BOSS/BOSS31.BMP", 440, 360, 440, 360, false},
    {"IMAGE/BOSS/BOSS41.BMP", 440, 380, 440, 380, true},
    {"IMAGE/BOSS/BOSS41_1.BMP", 440, 380, 440, 380, true},
    {"IMAGE/BOSS/BOSS41_2.BMP", 440, 380, 440, 380, true},
    {"IMAGE/BOSS/BOSS41_3.BMP", 440, 380, 440, 380, true},
    {"IMAGE/BOSS/BOSS51.BMP", 440, 380, 440, 380, false},
    {"IMAGE/BOSS/BOSS71.BMP", 500, 400, 500, 400, true},
    {"IMAGE/BOSS/BOSS71_1.BMP", 500, 400, 500, 400, true},
    {"IMAGE/BOSS/BOSS71_2.BMP", 500, 400, 500, 400, true},
    {"IMAGE/BOSS/BOSS71_3.BMP", 500, 400, 500, 400, true},
    {"IMAGE/BOSS/BOS111.BMP", 480, 480, 480, 480, true},
    {"IMAGE/BOSS/BOS511.BMP", 480, 480, 480, 480, false},
    // Boss bullets. Enemy aimed shot: 24 cells of 16x16. Animated small shot:
    // 24 cells of 20x20. Plain small shot (0,0)-(20,20). Stream shot: 7 cells
    // of 20x20. Strips of 40x40 cells: VAL402 cells 0..4, VAL404 cells 0..6,
    // VAL405 cells 2..4. Large shots take (0,0)-(39,39).
    {"IMAGE/VAL16241.BMP", 384, 16, 16, 16, true},
    {"IMAGE/VAL20241.BMP", 480, 20, 20, 20, true},
    {"IMAGE/VALL20.BMP", 20, 20, 20, 20, true},
    {"IMAGE/VAL201.BMP", 140, 20, 20, 20, true},
    {"IMAGE/VAL401.BMP", 200, 40, 40, 40, false},
    {"IMAGE/VAL402.BMP", 200, 40, 40, 40, true},
    {"IMAGE/VAL404.BMP", 280, 40, 40, 40, true},
    {"IMAGE/VAL405.BMP", 200, 40, 40, 40, true},
    {"IMAGE/VAL40L.BMP", 40, 40, 40, 40, true},
    {"IMAGE/VAL40L1.BMP", 40, 40, 40, 40, true},
    {"IMAGE/VAL40L2.BMP", 40, 40, 40, 40, true},
    {"IMAGE/ZAL20.BMP", 20, 20, 20, 20, false},
    {"IMAGE/VAL15L.BMP", 40, 40, 40, 40, false},
    {"IMAGE/VAL151L.BMP", 40, 40, 40, 40, false},
    {"IMAGE/VAL30L.BMP", 40, 40, 40, 40, false},
    {"IMAGE/VAL20.BMP", 20, 20, 20, 20, false},
    // Shot chains: (0,0)-(150,180) for the first boss; (0,0)-(120,120),
    // (0,0)-(60,120) and (0,0)-(60,60) for the second.
    {"IMAGE/VALARM11.BMP", 150, 180, 150, 180, true},
    {"IMAGE/VALARM12.BMP", 150, 180, 150, 180, true},
    {"IMAGE/VALARM31.BMP", 120, 120, 120, 120, false},
    {"IMAGE/VALARM32.BMP", 120, 120, 120, 120, false},
    {"IMAGE/VALARM33.BMP", 120, 120, 120, 120, false},
    {"IMAGE/VALARM34.BMP", 120, 120, 120, 120, false},
    {"IMAGE/VALARM51.BMP", 120, 120, 120, 120, false},
    {"IMAGE/VALARM70.BMP", 120, 120, 120, 120, true},
    {"IMAGE/VALARM7.BMP", 120, 120, 120, 120, false},
    {"IMAGE/VALARM71.BMP", 120, 120, 120, 120, true},
    {"IMAGE/VALARM72.BMP", 120, 120, 120, 120, true},
    {"IMAGE/VALARM73.BMP", 60, 120, 60, 120, true},
    {"IMAGE/VALARM74.BMP", 60, 60, 60, 60, true},
    {"IMAGE/VALARM75.BMP", 60, 60, 60, 60, true},
    {"IMAGE/VAL20w.BMP", 20, 20, 20, 20, false},
    {"IMAGE/VAL21w.BMP", 20, 20, 20, 20, false},
    {"IMAGE/VAL30w.BMP", 30, 30, 30, 30, false},
    // 30x30 shots: streams VALL301, VALL302, VALL3011; curl bursts VAL3015A..18A.
    {"IMAGE/VALL301.BMP", 30, 30, 30, 30, true},
    {"IMAGE/VALL3011.BMP", 30, 30, 30, 30, true},
    {"IMAGE/VALL3013.BMP", 30, 30, 30, 30, false},
    {"IMAGE/VALL3014.BMP", 30, 30, 30, 30, false},
    {"IMAGE/VALL3015.BMP", 30, 30, 30, 30, false},
    {"IMAGE/VALL3016.BMP", 30, 30, 30, 30, false},
    {"IMAGE/VAL3015A.BMP", 30, 30, 30, 30, true},
    {"IMAGE/VAL3016A.BMP", 30, 30, 30, 30, true},
    {"IMAGE/VALL3017.BMP", 30, 30, 30, 30, false},
    {"IMAGE/VALL3018.BMP", 30, 30, 30, 30, false},
    {"IMAGE/VAL3017A.BMP", 30, 30, 30, 30, true},
    {"IMAGE/VAL3018A.BMP", 30, 30, 30, 30, true},
    {"IMAGE/VALL302.BMP", 30, 30, 30, 30, true},
    {"IMAGE/VALL3019.BMP", 30, 30, 30, 30, false},
    {"IMAGE/VALL3020.BMP", 30, 30, 30, 30, false},
    {"IMAGE/MESO1.BMP", 200, 100, 200, 100, false},
    // Enemy thrusters: 20 cells of 20x70.
    {"IMAGE/ZFIRE1.BMP", 400, 70, 20, 70, true},
    {"IMAGE/ZFIRE2.BMP", 400, 70, 20, 70, true},
    // Stage-1 backdrop (0,0)-(360,360); background tiles (0,0)-(360,480) that
    // scroll downwards and join top to bottom.
    {"IMAGE/BACK/Kiti01.BMP", 360, 360, 360, 360, true},
    {"IMAGE/BACK/BBACK1S.BMP", 360, 480, 360, 480, true},
    {"IMAGE/BACK/BBACK2S.BMP", 360, 480, 360, 480, true},
    {"IMAGE/BACK/BBACK3S.BMP", 360, 480, 360, 480, true},
    {"IMAGE/BACK/BBACK4S.BMP", 360, 480, 360, 480, false},
    {"IMAGE/BACK/BBACK5S.BMP", 360, 480, 360, 480, false},
    {"IMAGE/BACK/BBACK6S.BMP", 360, 480, 360, 480, false},
    {"IMAGE/BACK/BBACK8S.BMP", 360, 480, 360, 480, true},
    // Title and the two ending pictures (0,0)-(360,480); the continue prompt
    // (0,0)-(200,100).
    {"IMAGE/TITLEC.BMP", 360, 480, 360, 480, true},
    {"IMAGE/PFCG1.BMP", 360, 480, 360, 480, true},
    {"IMAGE/PFCG2.BMP", 360, 480, 360, 480, true},
    {"IMAGE/LEVEL0.BMP", 200, 50, 200, 50, false},
    {"IMAGE/LEVEL1.BMP", 200, 50, 200, 50, false},
    {"IMAGE/CONTINU1.BMP", 200, 100, 200, 100, true},
};

}  // namespace

std::span<const Picture> Pictures() { return kPictures; }

const Picture* FindPicture(std::string_view path) {
    auto it = std::find_if(std::begin(kPictures), std::end(kPictures),
                           [&](const Picture& p) { return path == p.path; });
    return it == std::end(kPictures) ? nullptr : &*it;
}

}  // namespace assets
