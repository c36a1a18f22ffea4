/*
 * Turns a folder, a list of files or the cells of one picture sheet into movie frames, handed out
 * one at a time. Start lists or measures the source, and Plan decides which pictures are shown and
 * for how many frames; index_ walks that plan while position_ counts the frames handed out. Files
 * come through a FrameLoader that is started when first needed and dropped when a new setting
 * would make its decoded pictures stale. Cells are cut on the caller's thread.
 */
#include "sequencer/FrameSequencer.h"

#include "frames/FrameShaper.h"
#include "frames/TimeText.h"
#include "frames/SheetGrid.h"
#include "gdi/ScopedSelection.h"
#include "gdi/cBmp.h"
#include "gdi/cMemDC.h"
#include "platform/gdi/Gdi.h"
#include "platform/pictures/PictureFormats.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeErrors.h"
#include "sequencer/FrameLoader.h"
#include "sequencer/UnreadablePicture.h"

namespace sw {
namespace {

// Pictures decoded ahead of the frame in hand: enough to keep the loading
// thread busy while a frame is written, few enough that memory stays flat.
constexpr size_t kFramesAhead = 2;

}  // namespace

FrameSequencer::FrameSequencer(Kind kind)
    : kind_(kind), shaper_(std::make_shared<frames::FrameShaper>(frames::FrameShape{})) {}
FrameSequencer::FrameSequencer(FrameSequencer&&) noexcept = default;
FrameSequencer& FrameSequencer::operator=(FrameSequencer&&) noexcept = default;
FrameSequencer::~FrameSequencer() = default;

FrameSequencer FrameSequencer::ForDirectory(std::string directory) {
    FrameSequencer sequencer(Kind::Directory);
    // The slash lets PathOf join folder and name by plain concatenation.
    sequencer.directory_ = rt::WithTrailingSlash(std::move(directory));
    return sequencer;
}

FrameSequencer FrameSequencer::ForFiles(std::vector<std::string> paths) {
    FrameSequencer sequencer(Kind::Files);
    sequencer.files_ = std::move(paths);
    sequencer.Start();
    return sequencer;
}

FrameSequencer FrameSequencer::ForStrip(std::shared_ptr<cBmp> strip, int32_t cellsX, int32_t cellsY,
                                        std::shared_ptr<cMemDC> sourceDC, std::string stripFile) {
    FrameSequencer sequencer(Kind::Strip);
    sequencer.strip_ = std::move(strip);
    sequencer.cellsX_ = cellsX;
    sequencer.cellsY_ = cellsY;
    sequencer.sourceDC_ = std::move(sourceDC);
    sequencer.stripFile_ = std::move(stripFile);
    return sequencer;
}

// Only 1 has a meaning of its own: it lists the source again and begins a new run. Another number
// moves one place on in the plan, whatever its value; FrameOfPicture is the way to skip ahead.
std::unique_ptr<cBmp> FrameSequencer::GetFrame(int32_t n) {
    if (n == 1) {
        mapping_ = nullptr;  // the writer of this run sets its own
        Start();
        position_ = 1;
        index_ = 0;
        started_ = true;
        leftOut_.clear();
        if (kind_ == Kind::Strip && strip_ && !stripFile_.empty()) {
            RaiseIfUnreadable(*strip_, stripFile_);
        }
    } else {
        ++position_;
        ++index_;
    }
    // The plan holds pictures, not movie frames: one shown for 5 frames is given once here, and
    // RepeatsOfLastFrame reports the other 4.
    if (index_ >= size_t(FrameCount())) {
        StopLoading();
        return nullptr;
    }
    // A planned source is a place in cells_, not a cell number: when cells 0, 1 and 3 are kept,
    // source 2 cuts cell 3.
    return kind_ == Kind::Strip ? CutCell(cells_[size_t(plan_[index_].source)]) : LoadFile();
}

std::unique_ptr<cBmp> FrameSequencer::Next() {
    return GetFrame(position_ + 1);
}

std::unique_ptr<cBmp> FrameSequencer::FrameOfPicture(int32_t n) {
    // Pictures count from 1 and the plan from 0; zero and negative numbers become the first
    // picture.
    const size_t wanted = size_t(std::max(n, 1) - 1);
    if (!started_ || wanted == 0) return GetFrame(1);
    // Starting deflicker again reads a window of pictures: stepping over
    // fewer is cheaper.
    const size_t restart = deflicker_ ? size_t(deflicker_->window) : 0;
    // Without deflicker only the very next picture is stepped to: from index 3, picture index 4
    // comes by Next and 6 by a new loader. A window of 10 stretches the stepping up to 14. A strip
    // has no loader to restart, so it steps.
    if (kind_ == Kind::Strip || wanted <= index_ + 1 + restart) {
        std::unique_ptr<cBmp> frame = Next();
        while (frame && index_ < wanted) frame = Next();
        return frame;
    }
    StopLoading();
    ++position_;
    index_ = wanted;
    if (index_ >= plan_.size()) return nullptr;
    // The loader is asked for this picture alone, as the caller may jump again. After a jump to
    // index 6 loadEnd_ is 7, so a following Next finds the loader used up and LoadFile starts one
    // for the rest of the plan.
    StartLoader(index_ + 1);
    return LoadFile();
}

int32_t FrameSequencer::FrameCount() {
    // A strip without whole cells is measured again: it may be loaded since.
    if (!listed_ || (kind_ == Kind::Strip && (cellWidth_ < 1 || cellHeight_ < 1))) {
        Start();
    }
    return int32_t(plan_.size());
}

int64_t FrameSequencer::MovieFrameCount() {
    // Called for its effect: it makes the plan when there is none yet.
    FrameCount();
    return frames::FramePlan{plan_, {}}.Frames();
}

int32_t FrameSequencer::RepeatsOfLastFrame() const {
    const bool given = position_ >= 1 && index_ < plan_.size();
    // A picture planned for 5 frames gives 4; before the first frame and past the end the answer
    // is 0.
    return given ? plan_[index_].frames - 1 : 0;
}

std::vector<std::string> FrameSequencer::InputFiles() {
    std::vector<std::string> paths;
    if (kind_ != Kind::Strip) {
        FrameCount();  // lists a directory when it was not yet
        for (const frames::PlannedPicture& picture : plan_) paths.push_back(PathOf(picture));
    }
    return paths;
}

std::string FrameSequencer::PathOf(const frames::PlannedPicture& picture) const {
    return directory_ + files_[size_t(picture.source)];
}

void FrameSequencer::SetTiming(const frames::Timing& timing, double frameMs,
                               std::map<std::string, int64_t> ownDurations) {
    // Pictures already decoded ahead belong to the old plan, so the loader goes before the plan
    // changes.
    StopLoading();
    timing_ = timing;
    frameMs_ = frameMs;
    ownDurations_ = std::move(ownDurations);
    // A list is planned again at once, so a length that cannot be met throws here; a folder or
    // strip throws when it is next counted or started.
    if (kind_ == Kind::Files) Plan();
    else listed_ = false;
}

void FrameSequencer::Plan() {
    const int32_t pictures =
        kind_ == Kind::Strip ? int32_t(cells_.size()) : int32_t(files_.size());
    std::vector<std::optional<int64_t>> own;
    for (const std::string& file : files_) {
        // Durations are keyed by full path, as PathOf builds it. A strip has no files, so its list
        // of own durations stays empty.
        const auto found = ownDurations_.find(directory_ + file);
        own.push_back(found == ownDurations_.end() ? std::nullopt
                                                   : std::optional<int64_t>(found->second));
    }
    frames::FramePlan plan = frames::PlanPictures(pictures, own, timing_, frameMs_);
    plan_ = std::move(plan.pictures);
    lengthRate_ = plan.rate;
    // A length was asked for but the planner found no rate to meet it. An empty source is let
    // through, to end as a run without frames instead of an error about its length.
    if (timing_.length && !plan.rate && !plan_.empty()) {
        throw Error(rt::kInvalidArgument, SourceOf("FrameSequencer"),
                    "The movie length of " + frames::SecondsText(*timing_.length) +
                        " leaves no time for the pictures beside the holds and the pictures' "
                        "own durations; make it longer.");
    }
}

void FrameSequencer::SetShape(const frames::FrameShape& shape) {
    // Frames loaded ahead have the old shape, and their threads share the old shaper.
    StopLoading();
    shaper_ = std::make_shared<frames::FrameShaper>(shape);
}

void FrameSequencer::SetStamps(std::shared_ptr<stamp::Stamps> stamps) {
    StopLoading();
    stamps_ = std::move(stamps);
}

void FrameSequencer::SetPictureNumbers(std::vector<int64_t> numbers) {
    StopLoading();
    numbers_ = std::move(numbers);
}

void FrameSequencer::SetDeflicker(std::optional<deflicker::Settings> settings) {
    StopLoading();
    deflicker_ = std::move(settings);
}

const frames::FrameShape& FrameSequencer::Shape() const {
    return shaper_->Shape();
}

void FrameSequencer::SetOrder(frames::PictureOrder order, bool reverse) {
    StopLoading();
    order_ = order;
    reverse_ = reverse;
    if (kind_ == Kind::Files) {  // a list is taken once, as given
        ApplyOrder();
        Plan();
    } else {
        listed_ = false;
    }
}

void FrameSequencer::ApplyOrder() {
    if (!order_ || kind_ == Kind::Strip) return;
    std::vector<std::string> paths;
    for (const std::string& file : files_) paths.push_back(directory_ + file);
    frames::OrderedPictures ordered = frames::OrderPictures(std::move(paths), *order_, reverse_);
    files_.clear();
    // Ordering works on full paths, but files_ holds names that PathOf puts the folder before, so
    // the prefix is cut off again.
    for (const std::string& path : ordered.paths) files_.push_back(path.substr(directory_.size()));
    undated_ = std::move(ordered.undated);
}

void FrameSequencer::Start() {
    // The loading threads share the shaper, so they must have ended before it is restarted.
    StopLoading();
    shaper_->Restart();
    if (kind_ == Kind::Directory) {
        // Read from disk at each start, so a new run sees files added or removed since the last
        // one.
        files_ = pictures::ListPictureFiles(directory_);
        ApplyOrder();
    } else if (kind_ == Kind::Strip) {
        MeasureCells();
    }
    listed_ = true;
    Plan();  // a list's order was applied when it was set
}

void FrameSequencer::SetSheetLayout(const frames::SheetLayout& layout, bool skipEmpty) {
    layout_ = layout;
    skipEmpty_ = skipEmpty;
    listed_ = false;
}

// The strip's cells, and which of them make frames.
void FrameSequencer::MeasureCells() {
    cells_.clear();
    const bool usable = strip_ && strip_->Width() > 0 && strip_->Height() > 0;
    if (layout_.Plain() || !usable) {
        // Whole cells only: a strip 1000 wide with 3 cells across gets cells of 333, and the last
        // column of pixels is not used. Without a usable strip or counts the size becomes 0, which
        // makes FrameCount measure again later.
        const bool counted = usable && cellsX_ > 0 && cellsY_ > 0;
        cellWidth_ = counted ? strip_->Width() / cellsX_ : 0;
        cellHeight_ = counted ? strip_->Height() / cellsY_ : 0;
    } else {
        const auto grid = frames::GridOf({strip_->Width(), strip_->Height()}, layout_);
        // The grid comes back either as cell measurements or as a text saying why the layout does
        // not fit.
        if (const auto* problem = std::get_if<std::string>(&grid)) {
            throw Error(rt::kInvalidArgument, SourceOf("FrameSequencer"), *problem + ".");
        }
        const auto& cells = std::get<frames::SheetGrid>(grid);
        cellsX_ = cells.cellsX;
        cellsY_ = cells.cellsY;
        cellWidth_ = cells.cellWidth;
        cellHeight_ = cells.cellHeight;
        margin_ = cells.margin;
        spacing_ = cells.spacing;
    }
    if (cellWidth_ < 1 || cellHeight_ < 1) return;
    // An empty picture here means no cell is tested and all are kept; that is also the outcome
    // when there is no memory for the copy.
    const gdi::Picture sheet = skipEmpty_ ? SheetPixels() : gdi::Picture{};
    for (int32_t cell = 0; cell < cellsX_ * cellsY_; ++cell) {
        if (!sheet || !FlatCell(sheet, cell)) cells_.push_back(cell);
    }
}

// The whole strip in plain memory, for looking at its cells.
gdi::Picture FrameSequencer::SheetPixels() {
    gdi::Picture sheet = gdi::NewBgrxPicture(strip_->Width(), strip_->Height());
    if (!sheet) return sheet;
    if (!sourceDC_) sourceDC_ = std::make_shared<cMemDC>();
    if (!sourceDC_->hdc()) sourceDC_->Create();
    // This surface draws straight into the sheet's own memory, so the copy below leaves the pixels
    // readable through Row.
    const gdi::HDC surface =
        gdi::CreateSurfaceDC(sheet.top, sheet.width, sheet.height, int32_t(sheet.pitch));
    {
        const ScopedSelection source(*sourceDC_, strip_);
        gdi::BitBlt(surface, 0, 0, sheet.width, sheet.height, sourceDC_->hdc(), 0, 0, gdi::SRCCOPY);
    }
    gdi::DeleteDC(surface);
    return sheet;
}

// A cell of one colour (a transparent one is laid over black, so it is
// one colour too): the unused tail of a sheet.
bool FrameSequencer::FlatCell(const gdi::Picture& sheet, int32_t cell) const {
    // With margin 2, spacing 1, cells of 32 x 32 and 4 across, cell 5 is column 1 of row 1 and
    // starts at 2 + 33 = 35 both ways. CutCell places its cells by the same sum, and the two must
    // agree.
    const int32_t left = margin_ + (cell % cellsX_) * (cellWidth_ + spacing_);
    const int32_t top = margin_ + (cell / cellsX_) * (cellHeight_ + spacing_);
    const uint32_t first = reinterpret_cast<const uint32_t*>(sheet.Row(top))[left];
    for (int32_t y = top; y < top + cellHeight_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(sheet.Row(y));
        for (int32_t x = left; x < left + cellWidth_; ++x) {
            if (row[x] != first) return false;
        }
    }
    return true;
}

void FrameSequencer::SetPictureMapping(std::function<void(gdi::Picture&)> mapping) {
    mapping_ = std::move(mapping);
    // Kept for loaders started later and passed to the one at work, where pictures already past
    // that step stay as they are.
    if (loader_) loader_->SetMapping(mapping_);
}

void FrameSequencer::StopLoading() {
    // Destroying the loader joins its threads, so this may wait for the files in hand; afterwards
    // none of them uses the shaper or stamps.
    loader_.reset();
}

std::string FrameSequencer::FileOfLastFrame() const {
    const bool given = kind_ != Kind::Strip && position_ >= 1 && index_ < plan_.size();
    return given ? PathOf(plan_[index_]) : std::string();
}

// The next planned picture that loads; with unreadable pictures left out,
// null when none is left.
std::unique_ptr<cBmp> FrameSequencer::LoadFile() {
    for (;;) {
        // The loader has given its stretch, as after a jump to one picture, and a new one must go
        // on from index_.
        if (loader_ && index_ >= loadEnd_) StopLoading();
        if (!loader_) StartLoader(plan_.size());
        // One Take goes with one step of index_: the loader hands out pictures in its own order
        // and knows nothing of the plan, so the two must move together.
        FramePicture loaded = loader_->Take();
        auto frame = std::make_unique<cBmp>();
        // The bitmap is made here because the loading threads make no drawing handles.
        frame->Init(gdi::BitmapFromPicture(std::move(loaded.picture)));
        if (frame->hBmp()) return frame;
        const std::string file = PathOf(plan_[index_]);
        if (!skipUnreadable_) throw UnreadablePictureError(file, loaded.failure);
        NoteLeftOut(file, loaded.failure);
        // Only index_ moves past a picture left out, so position_ counts frames given, and repeats
        // and file name are those of the picture that did load.
        if (++index_ >= plan_.size()) {
            StopLoading();
            return nullptr;
        }
    }
}

// Deflicker weighs the half window after the last picture given too.
void FrameSequencer::StartLoader(size_t end) {
    loadEnd_ = end;
    const size_t half = deflicker_ ? size_t(deflicker_->window / 2) : 0;
    std::vector<std::string> paths;
    std::vector<int64_t> numbers;
    // With a window of 10, a request for index 6 alone (end 7) lists 6 to 11: the last five are
    // read for their brightness.
    for (size_t i = index_; i < std::min(plan_.size(), end + half); ++i) {
        paths.push_back(PathOf(plan_[i]));
        // Passed along because the loader counts from its own first path, which after a jump is
        // not the plan's first.
        numbers.push_back(i < numbers_.size() ? numbers_[i] : int64_t(i) + 1);
    }
    if (!deflicker_) {
        loader_ = std::make_unique<FrameLoader>(std::move(paths), kFramesAhead, shaper_, stamps_,
                                                std::move(numbers));
    } else {
        std::vector<std::string> before;
        // The test keeps the unsigned subtraction from wrapping: at index 2 with a half window of
        // 5, reading begins at 0.
        for (size_t i = index_ > half ? index_ - half : 0; i < index_; ++i) before.push_back(PathOf(plan_[i]));
        loader_ = std::make_unique<FrameLoader>(std::move(paths), kFramesAhead, shaper_, *deflicker_,
                                                std::move(before), stamps_, std::move(numbers));
    }
    loader_->SetMapping(mapping_);
}

void FrameSequencer::NoteLeftOut(const std::string& file, gdi::LoadFailure reason) {
    for (const LeftOut& noted : leftOut_) {
        // A file listed more than once is noted once, with its first reason.
        if (noted.file == file) return;
    }
    leftOut_.push_back({file, reason});
}

std::unique_ptr<cBmp> FrameSequencer::CutCell(int32_t index) {
    if (!sourceDC_) {
        sourceDC_ = std::make_shared<cMemDC>();
    }
    // A source DC given by the caller is used as it is when it already has a handle.
    if (!sourceDC_->hdc()) {
        sourceDC_->Create();
    }
    if (!cellDC_) {
        cellDC_ = std::make_unique<cMemDC>();
        cellDC_->Create();
    }
    const int32_t cellX = margin_ + (index % cellsX_) * (cellWidth_ + spacing_);
    const int32_t cellY = margin_ + (index / cellsX_) * (cellHeight_ + spacing_);
    if (!shaper_->Shape().Unchanged()) return CutShapedCell(cellX, cellY);

    auto frame = std::make_unique<cBmp>();
    frame->Create(cellWidth_, cellHeight_);
    {
        // Both selections end with this block, so the new bitmap is out of the cell DC before the
        // caller gets the frame.
        const ScopedSelection source(*sourceDC_, strip_);
        const ScopedSelection cell(*cellDC_, *frame);
        sourceDC_->PaintPicture(cellDC_->hdc(), 0, 0, cellWidth_, cellHeight_, cellX, cellY,
                                cellWidth_, cellHeight_);
    }
    return frame;
}

// The cell copied into plain memory and made into its frame (a strip has
// no loading thread: this happens on the caller's).
std::unique_ptr<cBmp> FrameSequencer::CutShapedCell(int32_t cellX, int32_t cellY) {
    gdi::Picture cell = gdi::NewBgrxPicture(cellWidth_, cellHeight_);
    auto frame = std::make_unique<cBmp>();
    // A cell that cannot be made ends the run under the strip's file name; skipUnreadable_ is for
    // picture files and is not consulted here.
    if (!cell) throw UnreadablePictureError(stripFile_, gdi::LoadFailure::kTooLarge);
    const gdi::HDC surface = gdi::CreateSurfaceDC(cell.top, cell.width, cell.height, int32_t(cell.pitch));
    {
        const ScopedSelection source(*sourceDC_, strip_);
        gdi::BitBlt(surface, 0, 0, cellWidth_, cellHeight_, sourceDC_->hdc(), cellX, cellY,
                    gdi::SRCCOPY);
    }
    gdi::DeleteDC(surface);
    frame->Init(gdi::BitmapFromPicture(shaper_->Shaped(std::move(cell))));
    if (!frame->hBmp()) throw UnreadablePictureError(stripFile_, gdi::LoadFailure::kTooLarge);
    return frame;
}

}  // namespace sw
