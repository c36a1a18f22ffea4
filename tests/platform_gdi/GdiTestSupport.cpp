/*
 * Gives the GDI tests their shared tools: drawing surfaces over readable memory, bitmap readback,
 * temporary folders, reference colour tables and a plain nearest-colour search. PixelsOf builds on
 * Canvas, and the colour tables build on DarkBase and BrightBase. The search is kept simple so
 * that tests can compare the library's answers with it.
 */
#include "GdiTestSupport.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "TempFolder.h"

namespace sw::gdi::test {

// The DC points straight into the vector, so pixels must be initialised before dc, which the
// member order ensures, and must not be resized while the DC lives.
Canvas::Canvas(int32_t w, int32_t h, uint32_t fill)
    : width(w), height(h), pixels(size_t(w) * size_t(h), fill),
      dc(CreateSurfaceDC(reinterpret_cast<uint8_t*>(pixels.data()), w, h, w * 4)) {}

// The body runs before the members are destroyed, so the DC is gone before its memory is freed.
Canvas::~Canvas() { DeleteDC(dc); }

std::vector<uint32_t> PixelsOf(HBITMAP bitmap) {
    BITMAP info;
    // Returns an empty vector when the handle does not describe a bitmap, so a comparison with
    // expected pixels fails.
    if (GetObject(bitmap, sizeof info, &info) != int(sizeof info)) return {};
    Canvas canvas(info.bmWidth, info.bmHeight);
    HDC source = CreateCompatibleDC(HDC{});
    const HGDIOBJ previous = SelectObject(source, bitmap);
    BitBlt(canvas.dc, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
    return canvas.pixels;
}

std::string TempDir(const std::string& name) {
    // ctest runs each test as a process of its own, side by side, and several
    // worktrees share /tmp: a fixed name let one test remove another's files.
    static struct Made {
        std::vector<std::filesystem::path> dirs;
        ~Made() {
            std::error_code ignored;
            // The error_code overload does not throw, which matters in a destructor that runs at
            // process exit.
            for (const auto& dir : dirs) std::filesystem::remove_all(dir, ignored);
        }
    } made;
    std::string folder = sw::testing::MakeTempDirectory("gdi_" + name);
    made.dirs.emplace_back(folder);
    return folder;
}

namespace {

// Takes red, green, blue, while RGBQUAD stores blue first.
RGBQUAD Quad(int r, int g, int b) { return RGBQUAD{uint8_t(b), uint8_t(g), uint8_t(r), 0}; }

// Fills s + 1 to s + 7 and leaves entry s at the black it was created with.
void DarkBase(std::vector<RGBQUAD>& t, size_t s) {
    const int c[7][3] = {{128, 0, 0}, {0, 128, 0}, {128, 128, 0}, {0, 0, 128},
                         {128, 0, 128}, {0, 128, 128}, {192, 192, 192}};
    for (size_t i = 0; i < 7; ++i) t[s + 1 + i] = Quad(c[i][0], c[i][1], c[i][2]);
}

void BrightBase(std::vector<RGBQUAD>& t, size_t s) {
    const int c[8][3] = {{128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
                         {0, 0, 255}, {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    for (size_t i = 0; i < 8; ++i) t[s + i] = Quad(c[i][0], c[i][1], c[i][2]);
}

}  // namespace

std::vector<RGBQUAD> SixteenColourTable() {
    std::vector<RGBQUAD> t(16);
    DarkBase(t, 0);
    BrightBase(t, 8);
    return t;
}

// Red changes fastest, so an index is r + 5g + 25b in level steps: (64, 0, 128) is at 1 + 0 + 50 =
// 51. Entries from 125 on stay black.
std::vector<RGBQUAD> HalftoneTable() {
    std::vector<RGBQUAD> t(256);
    const int level[5] = {0, 64, 128, 192, 255};
    size_t i = 0;
    for (int b : level)
        for (int g : level)
            for (int r : level) t[i++] = Quad(r, g, b);
    return t;
}

std::vector<RGBQUAD> WebsafeTable() {
    std::vector<RGBQUAD> t(256);
    DarkBase(t, 0);
    BrightBase(t, 248);
    size_t i = 8;
    for (int b = 0; b <= 255; b += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int r = 0; r <= 255; r += 51) {
                const int sum = r + g + b;
                const int zeros = (r == 0) + (g == 0) + (b == 0);
                // The eight cube corners are skipped because the two base blocks already hold
                // those colours. That leaves 216 - 8 = 208 colours for entries 8 to 215.
                const bool corner = sum == 0 || sum == 765 || (sum == 510 && zeros == 1) || (sum == 255 && zeros == 2);
                if (!corner) t[i++] = Quad(r, g, b);
            }
    // Greys 8 to 248 fill entries 217 to 247, just below the bright block at 248. Entry 216 stays
    // black.
    for (int k = 1; k <= 31; ++k) t[216 + size_t(k)] = Quad(8 * k, 8 * k, 8 * k);
    return t;
}

std::vector<RGBQUAD> MonoTable() { return {Quad(0, 0, 0), Quad(255, 255, 255)}; }

uint8_t BruteNearest(const std::vector<RGBQUAD>& table, uint32_t bgrx) {
    const int r = int(bgrx >> 16) & 255, g = int(bgrx >> 8) & 255, b = int(bgrx) & 255;
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < table.size(); ++i) {
        const long d = long(table[i].rgbRed - r) * (table[i].rgbRed - r) +
                       long(table[i].rgbGreen - g) * (table[i].rgbGreen - g) +
                       long(table[i].rgbBlue - b) * (table[i].rgbBlue - b);
        // The strict comparison keeps the earlier entry on a tie. A distance of -1 means nothing
        // has been compared yet, and an empty table gives 0.
        if (bestDistance < 0 || d < bestDistance) {
            best = int(i);
            bestDistance = d;
        }
    }
    return uint8_t(best);
}

}  // namespace sw::gdi::test
