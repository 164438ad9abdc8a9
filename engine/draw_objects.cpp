// Bitmap objects: loading pictures into the draw-object table, empty objects,
// the colour-key procedure, the restore of lost surfaces, and pictures from the
// pack file of 16-bit pictures.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/draw.h"
#include "engine/shell.h"
#include "engine/system.h"
#include "platform/regular_file.h"
#include "platform/system.h"

// Keeps a table of draw objects, each holding a surface, a name and a colour key, and fills
// entries from picture files, program resources, empty surfaces or a pack of 16-bit pictures. A
// load claims the lowest free entry from FIRST_FREE_OBJECT up and copies the name in. It then
// tries the file under the program's directory and the resource name in turn, keying each new
// surface by gColorKey or by its corner pixel. After surfaces are lost, RestoreObjects reloads
// each lost entry whose name does not start with '*', through SwapObject or SwapPack according to
// its fromPack flag.
int gColorKey = 0;
// When this is 1, new pictures take their top-left pixel as key (colour -1 in SetSurfaceColorKey).
// SetColorKey sets it back to 0.
int gColorKeyFromCorner = 0;
// GetModuleDirectory fills this with the program's path cut after its last '/', or empties it when
// the path is missing or fills the buffer.
char gModuleDir[256];
// SwapPack opens this path on every call, so a change takes effect at the next pack load.
char gPackFileName[260];

namespace {

// The longest name an entry can store with its NUL. LoadObject and SwapObject refuse longer names
// rather than cut them.
constexpr int kMaxNameLength = DRAW_OBJECT_NAME_SIZE - 1;
constexpr int kPathSize = 256;

// The program's path did not fit in gModuleDir: no asset path can be built from it.
bool gModuleDirUnusable = false;

// Makes an offscreen plain surface; every memoryKind except 2 adds the system-memory flag. It
// returns null when there is no DirectDraw object or creation fails, so callers test the result.
plat::Surface* CreatePictureSurface(plat::DirectDraw* directDraw, int width, int height, int memoryKind) {
    plat::SurfaceDesc desc;
    desc.caps = plat::ddscaps::OffscreenPlain | (memoryKind == 2 ? 0u : plat::ddscaps::SystemMemory);
    desc.width = width;
    desc.height = height;
    plat::Surface* surface = nullptr;
    if (!directDraw || directDraw->CreateSurface(desc, &surface) != plat::dd::Ok) return nullptr;
    return surface;
}

// The lowest free entry from 4, or 0.
int FindFreeEntry() {
    for (int i = FIRST_FREE_OBJECT; i < DRAW_OBJECT_COUNT; ++i) {
        if (gDrawObjects[i].name[0] == '\0') return i;
    }
    // Entry 0 is one of the engine's own objects and is never handed out here, so 0 can serve as
    // the "table full" answer that callers test for.
    return 0;
}

// The colour key of a new picture: its top-left pixel, or the key colour in force.
void ApplyNewPictureKey(DrawObject& entry) {
    // Colour -1 makes MatchSurfaceColor read pixel 0,0 as it stands. The -1 is stored too, so that
    // RestoreObjects, passing it through SetColorKey, keys a reloaded picture the same way.
    if (gColorKeyFromCorner == 1) {
        engDraw::SetSurfaceColorKey(entry.surface, -1);
        entry.colorKey = -1;
    } else {
        engDraw::SetSurfaceColorKey(entry.surface, gColorKey);
        entry.colorKey = gColorKey;
    }
}

// Takes the entry by giving it a name before any surface exists. fromPack is cleared so a reload
// goes through SwapObject, and memoryKind is stored as MEMORY_SYSTEM whatever kind the caller
// asked for, so that kind is the one a reload uses.
void ClaimEntry(DrawObject& entry, const char* name) {
    // The name may be the entry's own (a reload): copy it through a buffer of its own.
    char copy[DRAW_OBJECT_NAME_SIZE];
    std::snprintf(copy, sizeof copy, "%s", name);
    std::snprintf(entry.name, sizeof entry.name, "%s", copy);
    entry.fromPack = 0;
    entry.memoryKind = MEMORY_SYSTEM;
}

// Steps 4 to 6 of a load into a claimed entry: the file (or a resource named by the full
// path), else a resource named like the file. 1 on success, 0 after the error box.
int LoadIntoEntry(int index, const char* name, int memoryKind, const char* operation) {
    DrawObject& entry = gDrawObjects[index];
    char path[kPathSize];
    // When no path can be built (unusable program directory or a path that does not fit), the file
    // attempt is skipped and the resource lookup still runs.
    if (engSystem::BuildAssetPath(path, sizeof path, name)) {
        entry.surface = engDraw::LoadBitmapSurface(gDirectDraw, path, &entry.width, &entry.height, memoryKind);
    }
    if (entry.surface) {
        ApplyNewPictureKey(entry);
        return 1;
    }
    // This is the last chance: a resource named by the bare name rather than the path, loaded as a
    // DIB section so its size can be read.
    plat::Bitmap* bitmap = plat::LoadImage(gHInstance, name, plat::ImageType::Bitmap, 0, 0, plat::lr::CreateDibSection);
    if (bitmap) {
        plat::BitmapInfo info;
        plat::GetObject(bitmap, &info);
        entry.width = static_cast<uint16_t>(info.width);
        entry.height = static_cast<uint16_t>(info.height);
        entry.surface = CreatePictureSurface(gDirectDraw, info.width, info.height, memoryKind);
        if (entry.surface) {
            ApplyNewPictureKey(entry);
            // A failed copy discards the surface, so the load reports failure instead of keeping a
            // blank picture.
            if (engDraw::CopyBitmapToSurface(entry.surface, bitmap, 0, 0, 0, 0) != plat::dd::Ok) {
                entry.surface->Release();
                entry.surface = nullptr;
            }
        }
        // The surface holds its own pixels, so the bitmap is freed whether or not the copy worked.
        plat::DeleteObject(bitmap);
        if (entry.surface) return 1;
    }
    return engSystem::AssetErrorBox(operation, "BMPファイルを読み込めません", name,
                                    "damaged (not a picture that can be read)");
}

// The length is checked against kMaxNameLength, so a name of exactly DRAW_OBJECT_NAME_SIZE - 1
// characters still fits with its NUL.
bool NameTooLong(const char* name) { return std::strlen(name) > static_cast<size_t>(kMaxNameLength); }

}  // namespace

// Rebuilds gModuleDir from the program's full path on every call. A length of sizeof gModuleDir -
// 1 or more may have been cut short, so it is refused. That case and a failed query both leave an
// empty string and set gModuleDirUnusable.
const char* engSystem::GetModuleDirectory() {
    const size_t length = plat::GetModuleFileName(gModuleDir, sizeof gModuleDir);
    gModuleDirUnusable = length == 0 || length >= sizeof gModuleDir - 1;
    if (gModuleDirUnusable) {
        gModuleDir[0] = '\0';
        return gModuleDir;
    }
    // The trailing '/' is kept so a name can be appended directly; "/games/app/run" becomes
    // "/games/app/". With no '/' the directory is empty and names stay relative.
    char* slash = std::strrchr(gModuleDir, '/');
    if (slash) slash[1] = '\0';
    else gModuleDir[0] = '\0';
    return gModuleDir;
}

// Returns 1 only when the whole path fit, and otherwise 0 with out emptied, so a cut path is never
// opened. For example, a 256-byte buffer, a 250-character directory and a 10-character name give n
// = 260, so the result is 0.
int engSystem::BuildAssetPath(char* out, int size, const char* name) {
    const char* dir = engSystem::GetModuleDirectory();
    const int n = gModuleDirUnusable ? -1 : std::snprintf(out, static_cast<size_t>(size), "%s%s", dir, name);
    if (n < 0 || n >= size) {
        if (size > 0) out[0] = '\0';
        return 0;
    }
    return 1;
}

// Fixes the key for pictures loaded from now on and turns off the corner rule. Pictures already
// loaded keep their keys.
void engDraw::SetColorKey(int colour) {
    gColorKey = colour;
    gColorKeyFromCorner = 0;
}

// Turns a colour reference into the surface's own pixel value. It writes the colour into pixel 0,0
// through GDI, locks the surface, reads the raw value and then puts the old pixel back. With
// colour -1 nothing is written, so the result is whatever pixel 0,0 already held. A failed lock
// gives all ones.
uint32_t engDraw::MatchSurfaceColor(plat::Surface* surface, int colour) {
    const plat::ColorRef wanted = static_cast<plat::ColorRef>(colour);
    plat::ColorRef remembered = 0;
    plat::DeviceContext* dc = nullptr;
    if (colour != -1 && surface->GetDC(&dc) == plat::dd::Ok) {
        remembered = plat::GetPixel(dc, 0, 0);
        plat::SetPixel(dc, 0, 0, wanted);
        surface->ReleaseDC(dc);
    }
    plat::SurfaceDesc desc;
    plat::HResult hr;
    // Spins while the surface reports it is still drawing. Any other failure ends the loop and
    // leaves the all-ones value.
    while ((hr = surface->Lock(nullptr, &desc, 0)) == plat::dd::WasStillDrawing) {
    }
    uint32_t value = 0xFFFFFFFFu;
    if (hr == plat::dd::Ok) {
        std::memcpy(&value, desc.surface, sizeof value);
        // Four bytes are read and only the low bitCount bits are kept. On a little-endian machine,
        // a 16-bit pixel 0x7C00 followed by 0xFFFF reads as 0xFFFF7C00, which masks to 0x7C00.
        if (desc.pixelFormat.bitCount < 32) value &= (1u << desc.pixelFormat.bitCount) - 1;
        surface->Unlock(nullptr);
    }
    if (colour != -1 && surface->GetDC(&dc) == plat::dd::Ok) {
        plat::SetPixel(dc, 0, 0, remembered);
        surface->ReleaseDC(dc);
    }
    return value;
}

plat::HResult engDraw::SetSurfaceColorKey(plat::Surface* surface, int colour) {
    const uint32_t key = engDraw::MatchSurfaceColor(surface, colour);
    // Using the same value as low and high bound keys exactly one pixel value.
    const plat::ColorKey ck{key, key};
    return surface->SetColorKey(plat::ddckey::SrcBlt, &ck);
}

plat::HResult engDraw::CopyBitmapToSurface(plat::Surface* surface, plat::Bitmap* bitmap, int srcX, int srcY,
                                           int srcWidth, int srcHeight) {
    if (!surface || !bitmap) return plat::dd::Generic;
    // The surface is restored first so that a lost surface can take the copy.
    surface->Restore();
    plat::DeviceContext* image = plat::CreateCompatibleDC(nullptr);
    plat::SelectObject(image, bitmap);
    plat::BitmapInfo info;
    plat::GetObject(bitmap, &info);
    plat::SurfaceDesc desc;
    surface->GetSurfaceDesc(&desc);
    plat::DeviceContext* dc = nullptr;
    const plat::HResult hr = surface->GetDC(&dc);
    if (hr == plat::dd::Ok) {
        // Stretches the source rectangle over the whole surface. A width or height of 0 means the
        // bitmap's full size, so zeros copy the bitmap 1:1 onto a surface of its size.
        plat::StretchBlt(dc, 0, 0, desc.width, desc.height, image, srcX, srcY, srcWidth ? srcWidth : info.width,
                         srcHeight ? srcHeight : info.height, plat::Rop::SrcCopy);
        surface->ReleaseDC(dc);
    }
    plat::DeleteDC(image);
    // This is the GetDC result, not the StretchBlt one, so Ok only means a device context was
    // obtained.
    return hr;
}

plat::Surface* engDraw::LoadBitmapSurface(plat::DirectDraw* directDraw, const char* path, uint16_t* width,
                                          uint16_t* height, int memoryKind) {
    // The path is tried as a resource name first and then as a file on disk.
    plat::Bitmap* bitmap =
        plat::LoadImage(gHInstance, path, plat::ImageType::Bitmap, 0, 0, plat::lr::CreateDibSection);
    if (!bitmap) {
        bitmap = plat::LoadImage(nullptr, path, plat::ImageType::Bitmap, 0, 0,
                                 plat::lr::CreateDibSection | plat::lr::LoadFromFile);
    }
    if (!bitmap) return nullptr;
    plat::BitmapInfo info;
    plat::GetObject(bitmap, &info);
    *width = static_cast<uint16_t>(info.width);
    *height = static_cast<uint16_t>(info.height);
    plat::Surface* surface = CreatePictureSurface(directDraw, info.width, info.height, memoryKind);
    if (!surface) {
        plat::DeleteObject(bitmap);
        return nullptr;
    }
    engDraw::CopyBitmapToSurface(surface, bitmap, 0, 0, 0, 0);
    plat::DeleteObject(bitmap);
    return surface;
}

// Returns the new entry's index. When the name is too long or the table is full it returns the
// error box's result, and a failed load returns 0.
int engDraw::LoadObject(const char* name, int memoryKind) {
    if (NameTooLong(name)) return engSystem::ErrorBox("engDraw::LoadObject", "ファイル名またはリソース名が長すぎます");
    const int index = FindFreeEntry();
    if (index == 0) return engSystem::ErrorBox("engDraw::LoadObject", "オブジェクト数が多過ぎます");
    ClaimEntry(gDrawObjects[index], name);
    if (!LoadIntoEntry(index, name, memoryKind, "engDraw::LoadObject")) return 0;
    return index;
}

// Makes an empty picture of the given size named '*'. RestoreObjects restores such a surface but
// reloads nothing into it, so its contents are the caller's to redraw.
int engDraw::CreateObject(int width, int height, int memoryKind) {
    const int index = FindFreeEntry();
    if (index == 0) return engSystem::ErrorBox("engDraw::CreateObject", "オブジェクト数が多過ぎます");
    DrawObject& entry = gDrawObjects[index];
    ClaimEntry(entry, "*");
    entry.width = static_cast<uint16_t>(width);
    entry.height = static_cast<uint16_t>(height);
    entry.surface = CreatePictureSurface(gDirectDraw, width, height, memoryKind);
    if (!entry.surface) return engSystem::ErrorBox("engDraw::CreateObject", "スプライトを作成できません");
    ApplyNewPictureKey(entry);
    return index;
}

// Unlike LoadObject, this accepts entries 0 to 3 and entries already in use, releasing any surface
// first. An index out of range returns 0 with no error box.
int engDraw::SwapObject(const char* name, int index, int memoryKind) {
    if (NameTooLong(name)) return engSystem::ErrorBox("engDraw::SwapObject", "ファイル名またはリソース名が長すぎます");
    if (index < 0 || index >= DRAW_OBJECT_COUNT) return 0;
    DrawObject& entry = gDrawObjects[index];
    if (entry.surface) {
        entry.surface->Release();
        entry.surface = nullptr;
    }
    ClaimEntry(entry, name);
    // The name stored in the entry is passed; ClaimEntry copied it through its own buffer, so the
    // caller's name may alias the entry.
    return LoadIntoEntry(index, entry.name, memoryKind, "engDraw::SwapObject");
}

// Emptying the name lets FindFreeEntry hand the entry out again. fromPack and memoryKind are left
// for the next claim to set.
void engDraw::ReleaseObject(int index) {
    if (index < 0 || index >= DRAW_OBJECT_COUNT) return;
    DrawObject& entry = gDrawObjects[index];
    if (entry.surface) entry.surface->Release();
    entry.surface = nullptr;
    entry.name[0] = '\0';
    entry.colorKey = 0;
    entry.width = 0;
    entry.height = 0;
}

// Restores the primary surface, the back surface and objects 0 to 3 in place, then reloads every
// lost named entry from FIRST_FREE_OBJECT up so its pixels come back. Flip and SwapPack call it on
// a lost surface. It always returns 1.
int engDraw::RestoreObjects() {
    if (gPrimarySurface) gPrimarySurface->Restore();
    if (gBackSurface && gBackSurface->IsLost() == plat::dd::SurfaceLost) gBackSurface->Restore();
    for (int i = 0; i < FIRST_FREE_OBJECT; ++i) {
        plat::Surface* surface = gDrawObjects[i].surface;
        if (surface && surface->IsLost() == plat::dd::SurfaceLost) surface->Restore();
    }
    for (int i = FIRST_FREE_OBJECT; i < DRAW_OBJECT_COUNT; ++i) {
        DrawObject& entry = gDrawObjects[i];
        // Free entries and named entries without a surface are skipped.
        if (entry.name[0] == '\0' || !entry.surface) continue;
        if (entry.surface->IsLost() != plat::dd::SurfaceLost) continue;
        entry.surface->Restore();
        // A '*' name marks an empty object from CreateObject: its surface is restored, but there
        // is no source to reload.
        if (entry.name[0] == '*') continue;
        // Making the stored key current lets ApplyNewPictureKey in the reload give the picture its
        // old key. As a side effect gColorKey stays changed and the corner rule is off after the
        // call.
        engDraw::SetColorKey(entry.colorKey);
        char name[DRAW_OBJECT_NAME_SIZE];
        // The copy keeps the name that the reload reads apart from the entry the reload rewrites.
        std::snprintf(name, sizeof name, "%s", entry.name);
        if (entry.fromPack == 1) engDraw::SwapPack(name, i, entry.memoryKind);
        else engDraw::SwapObject(name, i, entry.memoryKind);
    }
    return 1;
}

namespace {

// The name buffer for pack entries: 127 characters and a NUL. Requested names are cut to this
// length too.
constexpr int kPackNameSize = 128;

// Reads a pack entry's name up to its NUL; false when the file ends first. A name longer
// than the buffer is kept cut short, so it can match no requested name.
bool ReadPackName(std::FILE* file, char* out, bool& tooLong) {
    int length = 0;
    tooLong = false;
    for (;;) {
        const int c = std::fgetc(file);
        if (c == EOF) return false;
        if (c == 0) break;
        // Characters past 127 are still read, so the file ends up positioned after the name's NUL.
        if (length < kPackNameSize - 1) out[length++] = static_cast<char>(c);
        else tooLong = true;
    }
    out[length] = '\0';
    return true;
}

// True when at least `bytes` more bytes follow the file's current position.
bool PixelsFollow(std::FILE* file, long bytes) {
    // Any failed ftell or seek counts as not enough, and the position is restored before
    // returning. For example, at 100 with the end at 1100, a 640 x 480 picture needs 614400 bytes,
    // so the answer is false.
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return false;
    const long end = std::ftell(file);
    const bool enough = end >= 0 && end - here >= bytes;
    return std::fseek(file, here, SEEK_SET) == 0 && enough;
}

// Converts the pack's X1R5G5B5 pixels into the locked surface, row by row.
void ConvertPackPixels(std::FILE* file, const plat::SurfaceDesc& desc, int width, int height) {
    const int pitch = desc.pitch & ~1;
    for (int y = 0; y < height; ++y) {
        uint8_t* row = static_cast<uint8_t*>(desc.surface) + static_cast<ptrdiff_t>(y) * pitch;
        for (int x = 0; x < width; ++x) {
            uint8_t bytes[2] = {0, 0};
            // A short read makes the pixel black instead of stopping, though PixelsFollow has
            // already found the file long enough.
            if (std::fread(bytes, 1, 2, file) != 2) bytes[0] = bytes[1] = 0;
            const unsigned v = bytes[0] | (bytes[1] << 8);
            // Splits the little-endian value into 5-bit red, green and blue: 0x7FFF gives 31, 31,
            // 31, and 0x0400 gives red 1.
            const unsigned r = (v >> 10) & 31, g = (v >> 5) & 31, b = v & 31;
            // On a 16-bit surface, gPixelShift5 places each 5-bit value, shifting a 6-bit green
            // one bit further so 31 becomes 62. Deeper formats widen each value to 8 bits by r <<
            // 3 | r >> 2, so 31 gives 255 and 16 gives 132.
            if (desc.pixelFormat.bitCount == 16) {
                const uint16_t pixel =
                    static_cast<uint16_t>((r << gPixelShift5R) | (g << gPixelShift5G) | (b << gPixelShift5B));
                std::memcpy(row + x * 2, &pixel, sizeof pixel);
            } else {
                // A deeper screen gets the same colour through its own format.
                const uint32_t pixel = plat::ColorToPixel(
                    desc.pixelFormat, plat::Rgb(static_cast<int>(r << 3 | r >> 2), static_cast<int>(g << 3 | g >> 2),
                                                static_cast<int>(b << 3 | b >> 2)));
                std::memcpy(row + x * 4, &pixel, sizeof pixel);
            }
        }
    }
}

}  // namespace

// Finds a picture by name in the pack file and makes a new object of its size. It converts the
// pixels into a temporary surface of memoryKind 2, blits them across and returns the new index.
// The entry at index is emptied first, so the new object takes that entry only when it is the
// lowest free one.
int engDraw::SwapPack(const char* name, int index, int memoryKind) {
    std::FILE* file = plat::OpenRegularFile(gPackFileName);
    if (!file)
        return engSystem::FileErrorBox("engDraw::SwapPack", "パックファイル名が指定されていません", gPackFileName,
                                       "unreadable");

    char wanted[kPackNameSize];
    std::snprintf(wanted, sizeof wanted, "%s", name);
    // Names are matched upper-case. Only bytes below 0x80 are raised; higher bytes are left as
    // they are.
    for (char* p = wanted; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x80) *p = static_cast<char>(std::toupper(c));
    }
    int width = 0, height = 0;
    bool found = false;
    for (;;) {
        // Each record is a 4-byte header (little-endian 16-bit width and height), a NUL-ended
        // name, then width * height pixels of 2 bytes each.
        uint8_t header[4];
        if (std::fread(header, 1, sizeof header, file) != sizeof header) break;
        width = header[0] | (header[1] << 8);
        height = header[2] | (header[3] << 8);
        char entryName[kPackNameSize];
        bool tooLong = false;
        if (!ReadPackName(file, entryName, tooLong)) break;
        if (!tooLong && std::strcmp(entryName, wanted) == 0) {
            // The picture counts only when all its pixels are in the file: the sizes come
            // from outside and must not make surfaces larger than the file could fill.
            found = PixelsFollow(file, static_cast<long>(width) * height * 2);
            break;
        }
        // Skips the pixels of a record that does not match; a 64 x 48 picture is 6144 bytes. A
        // failed seek ends the search as not found.
        if (std::fseek(file, static_cast<long>(width) * height * 2, SEEK_CUR) != 0) break;
    }
    if (!found) {
        std::fclose(file);
        return engSystem::FileErrorBox("engDraw::SwapPack", "BMPファイルを読み込めません", gPackFileName,
                                       "damaged, or without that picture");
    }

    // Emptying the old entry before CreateObject frees its slot for the new object. An
    // out-of-range index simply adds a new object.
    if (index >= 0 && index < DRAW_OBJECT_COUNT) {
        DrawObject& old = gDrawObjects[index];
        if (old.surface) old.surface->Release();
        old.surface = nullptr;
        old.name[0] = '\0';
    }
    const int picture = engDraw::CreateObject(width, height, memoryKind);
    const int temporary = picture ? engDraw::CreateObject(width, height, 2) : 0;
    if (!picture || !temporary) {
        std::fclose(file);
        return 0;
    }
    plat::Surface* conversion = gDrawObjects[temporary].surface;
    plat::SurfaceDesc desc;
    // The wait flag makes a busy surface block rather than fail.
    if (conversion->Lock(nullptr, &desc, plat::ddlock::Wait) != plat::dd::Ok) {
        std::fclose(file);
        return 0;
    }
    ConvertPackPixels(file, desc, width, height);
    conversion->Unlock(nullptr);
    std::fclose(file);

    plat::Rect whole{0, 0, width, height};
    bool copied = false;
    // There are up to ten tries. A lost surface runs RestoreObjects, which may rebuild the target,
    // so the target pointer is read again on each try.
    for (int attempt = 0; attempt < 10 && !copied; ++attempt) {
        plat::Surface* target = gDrawObjects[picture].surface;
        const plat::HResult hr = target ? target->Blt(&whole, gDrawObjects[temporary].surface, &whole,
                                                      plat::ddblt::Wait, nullptr)
                                        : plat::dd::Generic;
        if (hr == plat::dd::Ok) copied = true;
        else if (hr == plat::dd::SurfaceLost) engDraw::RestoreObjects();
    }
    if (!copied) return engSystem::ErrorBox("engDraw::SwapPack", "サーフェース間で展開できません");

    // The temporary is freed once its pixels are in the picture.
    engDraw::ReleaseObject(temporary);
    DrawObject& entry = gDrawObjects[picture];
    // The key is taken after conversion, so a corner key sees the picture's real top-left pixel.
    ApplyNewPictureKey(entry);
    // Pack names run to 127 characters; the entry keeps the first 30.
    if (std::snprintf(entry.name, sizeof entry.name, "%s", wanted) >= static_cast<int>(sizeof entry.name))
        entry.name[sizeof entry.name - 1] = '\0';
    entry.width = static_cast<uint16_t>(width);
    entry.height = static_cast<uint16_t>(height);
    // fromPack makes RestoreObjects reload this entry through SwapPack, using the upper-case name
    // stored above.
    entry.fromPack = 1;
    entry.memoryKind = MEMORY_SYSTEM;
    return picture;
}
