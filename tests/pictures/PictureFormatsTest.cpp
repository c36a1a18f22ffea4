/*
 * Checks which names in a folder are listed as pictures and in what order, and how the file
 * dialog's filter string is built from label and pattern pairs split by '|'.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AviProbe.h"
#include "platform/pictures/PictureFormats.h"

namespace sw::testing {
namespace {

TEST(PictureFormatsTest, DirectoryListsPicturesInNaturalOrder) {
    const std::string folder = MakeTempDirectory("formats");
    for (const char* name : {"f10.png", "f2.JPG", "f1.bmp", "f3.tiff", "f4.webp", "f5.gif",
                             "notes.txt", "f6.Tga", "f7.ppm", ".hidden.png", "png", "x.pngx"}) {
        // One letter is enough content, since the listing goes by name.
        std::ofstream(folder + "/" + name) << "x";
    }
    // A folder stays out of the list even when its name ends like a picture's.
    std::filesystem::create_directory(folder + "/dir.png");
    // Digits compare as numbers: f10.png comes last, where plain text order would put it right
    // after f1.bmp.
    EXPECT_EQ(pictures::ListPictureFiles(folder + "/"),
              (std::vector<std::string>{"f1.bmp", "f2.JPG", "f3.tiff", "f4.webp", "f5.gif",
                                        "f6.Tga", "f7.ppm", "f10.png"}));
    std::filesystem::remove_all(folder);
}

TEST(PictureFormatsTest, DialogFilterListsAllThenEachThenEverything) {
    const std::string filter = pictures::OpenDialogFilter();
    const std::string all =
        "*.bmp;*.png;*.jpg;*.jpeg;*.jpe;*.tif;*.tiff;*.webp;*.gif;*.tga;*.pnm;*.ppm;*.pgm;*.pbm;"
        "*.heic;*.heif;*.hif;*.dng;*.cr2;*.cr3;*.nef;*.arw;*.orf;*.rw2;*.raf";
    // The second '|' ends the first pair, so this cuts out just the entry for all pictures.
    EXPECT_EQ(filter.substr(0, filter.find('|', filter.find('|') + 1)),
              "Pictures (" + all + ")|" + all);
    EXPECT_NE(filter.find("|PNG (*.png)|*.png|JPEG (*.jpg;*.jpeg;*.jpe)|*.jpg;*.jpeg;*.jpe|"),
              std::string::npos);
    EXPECT_NE(filter.find("|PNM (*.pnm;*.ppm;*.pgm;*.pbm)|*.pnm;*.ppm;*.pgm;*.pbm|"), std::string::npos);
    EXPECT_TRUE(filter.ends_with("|Camera RAW (*.dng;*.cr2;*.cr3;*.nef;*.arw;*.orf;*.rw2;*.raf)|"
                                 "*.dng;*.cr2;*.cr3;*.nef;*.arw;*.orf;*.rw2;*.raf|All Files (*.*)|*.*"));
}

}  // namespace
}  // namespace sw::testing
