#include "gdi/cBmp.h"

#include <fstream>

#include "platform/pictures/Picture.h"
#include "platform/pictures/PictureFormats.h"

namespace sw {

cBmp::~cBmp() { Dispose(); }

namespace {

// What a file's first bytes say about it: a BMP, another file, or none.
enum class Opening { Bitmap, Other, Unopened };

Opening OpeningOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Opening::Unopened;
    char magic[2] = {};
    file.read(magic, 2);
    return magic[0] == 'B' && magic[1] == 'M' ? Opening::Bitmap : Opening::Other;
}

}  // namespace

void cBmp::Load(const std::string& sFile) {
    loadFailure_.clear();
    Init(gdi::LoadImage(nullptr, sFile, gdi::IMAGE_BITMAP, 0, 0, gdi::LR_LOADFROMFILE));
    if (hBmp_) return;
    const Opening opening = OpeningOf(sFile);
    if (opening == Opening::Unopened) {
        loadFailure_ = pictures::FailureText(pictures::Failure::CannotOpen);
        return;
    }
    if (opening == Opening::Bitmap || pictures::HasExtension(sFile, "bmp")) {
        loadFailure_ = pictures::FailureText(pictures::Failure::NotAPicture);
        return;
    }
    const pictures::Picture picture = pictures::ReadPicture(sFile);
    if (!picture) {
        loadFailure_ = pictures::FailureText(picture.failure);
        return;
    }
    Init(gdi::CreateBitmap(picture.width, picture.height, 1, 32, picture.pixels.data()));
    if (!hBmp_) loadFailure_ = pictures::FailureText(pictures::Failure::TooLarge);
}

void cBmp::Create(int32_t lWidth, int32_t lHeight) {
    Dispose();
    const gdi::HDC display = gdi::CreateDC("DISPLAY");
    hBmp_ = gdi::CreateCompatibleBitmap(display, lWidth, lHeight);
    width_ = lWidth;
    height_ = lHeight;
    gdi::DeleteDC(display);
}

void cBmp::Init(gdi::HBITMAP hBmp) {
    Dispose();
    hBmp_ = hBmp;
    gdi::BITMAP description{};
    gdi::GetObject(hBmp_, sizeof description, &description);
    width_ = description.bmWidth;
    height_ = description.bmHeight;
}

gdi::HBITMAP cBmp::ExtracthBmp() {
    const gdi::HBITMAP extracted = hBmp_;
    hBmp_ = gdi::HBITMAP{};
    return extracted;
}

void cBmp::Dispose() {
    if (hBmp_) {
        gdi::DeleteObject(hBmp_);
        hBmp_ = gdi::HBITMAP{};
    }
}

}  // namespace sw
