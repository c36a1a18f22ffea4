#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "deflicker/Settings.h"
#include "frames/FrameShape.h"
#include "platform/gdi/LoadFailure.h"
#include "platform/gdi/Picture.h"
#include "frames/PictureOrder.h"
#include "frames/SheetGrid.h"
#include "frames/Timing.h"

namespace sw {

namespace frames {
class FrameShaper;
}
namespace stamp {
class Stamps;
}

class cBmp;
class cMemDC;
class FrameLoader;

// Turns an image source into a series of frames, each a new cBmp owned by the
// caller: every *.bmp file of a directory (ordinary files only, in the natural
// order of the directory listing), a list of picture files, or the X by Y
// cells of a picture strip, row by row from the top left. It knows nothing of windows, so the
// wizard, the command-line tool and tests share it.
//
// Frames are asked for by number from 1, in order; asking for frame 1 starts
// over (the directory is listed again, the strip's cells are measured again).
// Nothing marks the end but the first call that returns no frame.
//
// A directory's or a list's files are read and decoded on a second thread, a few frames
// ahead of the caller, into plain memory; the bitmap handle of each frame is
// made on the caller's thread when the frame is asked for.
class FrameSequencer {
  public:
    // The directory is listed when frame 1 is asked for (or by FrameCount).
    static FrameSequencer ForDirectory(std::string directory);

    // Picture files named by path, in the order given (the command line's
    // file lists and numbered patterns); each loads as a directory entry does.
    static FrameSequencer ForFiles(std::vector<std::string> paths);

    // Cells of strip.Width / cellsX by strip.Height / cellsY pixels (integer
    // division); pixels beyond the last whole cell belong to no frame. A strip
    // that is empty, or too small to give a cell at least one pixel wide and
    // high, or counts below 1, yields no frames. `sourceDC` is the memory DC the
    // strip is selected into while a cell is copied (the wizard passes its own
    // source DC); without one the sequencer makes its own. The strip must not be
    // selected into another DC while a frame is made.
    // `stripFile`, when given, names the strip: an empty strip then stops
    // frame 1 with UnreadablePictureError instead of yielding nothing.
    static FrameSequencer ForStrip(std::shared_ptr<cBmp> strip, int32_t cellsX, int32_t cellsY,
                                   std::shared_ptr<cMemDC> sourceDC = nullptr,
                                   std::string stripFile = {});

    FrameSequencer(FrameSequencer&&) noexcept;
    FrameSequencer& operator=(FrameSequencer&&) noexcept;
    ~FrameSequencer();

    // Frame n (from 1): n == 1 starts over, any other n moves on by one
    // frame. Returns null once the source is exhausted. A file that cannot be
    // read as a bitmap raises the run time's invalid-picture error (481)
    // naming the file and why (UnreadablePictureError): a movie with a black
    // frame in its place would look made when it is not. The loading thread
    // hands the reason over as data; the error is raised here, on the
    // caller's thread.
    std::unique_ptr<cBmp> GetFrame(int32_t n);

    // Directory and file list: the file of the last frame given.
    std::string FileOfLastFrame() const;

    // Stops reading ahead (the loading thread ends after the file in hand);
    // a later frame starts it again from there. Ending a run early calls it.
    void StopLoading();

    // The frame after the last one given (frame 1 on the first call).
    std::unique_ptr<cBmp> Next();

    // The frame of the movie's nth picture (from 1, n growing from call to
    // call) as GetFrame makes it, deflicker's neighbours and the stamps'
    // numbers alike, the pictures between left unread beyond what deflicker
    // weighs of them: a colour analysis looks at a sample. The frames given
    // count as GetFrame's; a strip steps over the cells between.
    std::unique_ptr<cBmp> FrameOfPicture(int32_t n);

    // How many frames the source yields. For a directory this is the size of
    // the listing taken at the last start (taken now if there was none).
    int32_t FrameCount();

    // The files the frames are read from, as paths: a directory's listed
    // pictures (listed now if they were not yet) or the given files. A strip
    // arrives as a bitmap, so its file is the caller's to add.
    std::vector<std::string> InputFiles();

    // The size and fit of every frame: each picture (or cell) is made into
    // its frame on the loading thread. Today's frames when never set.
    void SetShape(const frames::FrameShape& shape);
    const frames::FrameShape& Shape() const;

    // Each picture's brightness evened out against its neighbours' (a
    // directory's or a list's pictures, on the loading thread); nothing
    // turns it off.
    void SetDeflicker(std::optional<deflicker::Settings> settings);

    // Text and a watermark drawn over each of a directory's or a list's
    // pictures, on the loading thread, once it has its size and brightness.
    void SetStamps(std::shared_ptr<stamp::Stamps> stamps);
    // The numbers a frame stamp shows, one for each of the movie's pictures
    // in its order (a run that makes a few of another run's frames shows
    // that run's numbers); the place in the movie from 1 when empty.
    void SetPictureNumbers(std::vector<int64_t> numbers);

    // The movie writer's mapping of a picture onto its frames, taken over by
    // the loading threads of a directory's or a list's pictures from the next
    // picture loaded on (see MovieWriter::PictureMapping). Frame 1 starts a
    // run without one.
    void SetPictureMapping(std::function<void(gdi::Picture&)> mapping);

    // The order of a directory's or a list's pictures (a directory's by
    // name when never set; a list's as given), applied to every listing.
    void SetOrder(frames::PictureOrder order, bool reverse);
    // Ordered by capture time: the pictures that have none (full paths).
    const std::vector<std::string>& UndatedPictures() const { return undated_; }

    // Every Nth picture, each N frames, bouncing, held first and last
    // pictures, a movie length, and pictures' own durations (full paths:
    // a list's second column), at `frameMs` a frame. Frame n is then the
    // nth picture of the movie, which stays RepeatsOfLastFrame more frames.
    void SetTiming(const frames::Timing& timing, double frameMs,
                   std::map<std::string, int64_t> ownDurations = {});
    // The frames after the last frame given that repeat it.
    int32_t RepeatsOfLastFrame() const;
    // The movie's frames, repeats counted.
    int64_t MovieFrameCount();
    // With a movie length: the rate that gives it, once frame 1 is given.
    const std::optional<frames::ExactRate>& LengthRate() const { return lengthRate_; }

    // A strip cut as a sprite sheet: margin, spacing and the cell size or
    // counts (what the layout does not give comes from ForStrip's counts);
    // with `skipEmpty` cells of one colour make no frame. A grid that does
    // not fit the strip stops frame 1 with the run time's invalid-argument
    // error, giving the numbers.
    void SetSheetLayout(const frames::SheetLayout& layout, bool skipEmpty);

    // Number of the last frame given, 0 before the first.
    int32_t Position() const { return position_; }
    // The last frame given is the source's last picture (left-out pictures
    // before it do not count).
    bool AtLastPicture() const { return started_ && index_ + 1 == plan_.size(); }

    // A directory's or a list's pictures that cannot be read are left out
    // and noted, instead of stopping the run (which stays the default).
    void SetSkipUnreadable(bool skip) { skipUnreadable_ = skip; }
    bool SkipsUnreadable() const { return skipUnreadable_; }
    struct LeftOut {
        std::string file;
        gdi::LoadFailure reason = gdi::LoadFailure::kNone;
    };
    // Since frame 1, in the order met; a picture shown more than once is
    // named once.
    const std::vector<LeftOut>& LeftOutPictures() const { return leftOut_; }

    // Strip source: the size of one cell (0 x 0 for the other sources).
    int32_t CellWidth() const { return cellWidth_; }
    int32_t CellHeight() const { return cellHeight_; }

  private:
    enum class Kind { Directory, Files, Strip };
    explicit FrameSequencer(Kind kind);

    void Start();
    void ApplyOrder();
    void Plan();
    void MeasureCells();
    gdi::Picture SheetPixels();
    bool FlatCell(const gdi::Picture& sheet, int32_t cell) const;
    std::string PathOf(const frames::PlannedPicture& picture) const;
    std::unique_ptr<cBmp> LoadFile();
    // Reads from the next frame's picture, giving the pictures before `end`.
    void StartLoader(size_t end);
    void NoteLeftOut(const std::string& file, gdi::LoadFailure reason);
    std::unique_ptr<cBmp> CutCell(int32_t index);
    std::unique_ptr<cBmp> CutShapedCell(int32_t cellX, int32_t cellY);

    Kind kind_;
    int32_t position_ = 0;
    size_t index_ = 0;  // the planned picture of the last frame given
    bool started_ = false;
    bool skipUnreadable_ = false;
    std::vector<LeftOut> leftOut_;
    std::shared_ptr<frames::FrameShaper> shaper_;
    std::optional<deflicker::Settings> deflicker_;
    std::shared_ptr<stamp::Stamps> stamps_;
    std::vector<int64_t> numbers_;
    std::function<void(gdi::Picture&)> mapping_;

    // Directory source: the directory with a trailing '/', and its listing.
    // File list: no directory, and the paths.
    std::string directory_;
    std::vector<std::string> files_;
    bool listed_ = false;
    std::optional<frames::PictureOrder> order_;
    bool reverse_ = false;
    std::vector<std::string> undated_;
    frames::Timing timing_;
    double frameMs_ = 40;
    std::map<std::string, int64_t> ownDurations_;
    std::vector<frames::PlannedPicture> plan_;  // the movie's pictures, from the listing
    std::optional<frames::ExactRate> lengthRate_;
    std::unique_ptr<FrameLoader> loader_;  // reading from the frame after the last one given
    size_t loadEnd_ = 0;                   // the planned picture the loader stops before

    // Strip source.
    std::shared_ptr<cBmp> strip_;
    std::string stripFile_;
    int32_t cellsX_ = 0;
    int32_t cellsY_ = 0;
    int32_t cellWidth_ = 0;
    int32_t cellHeight_ = 0;
    int32_t margin_ = 0;
    int32_t spacing_ = 0;
    frames::SheetLayout layout_;
    bool skipEmpty_ = false;
    std::vector<int32_t> cells_;  // the cells that make frames, row by row
    std::shared_ptr<cMemDC> sourceDC_;
    std::unique_ptr<cMemDC> cellDC_;
};

}  // namespace sw
