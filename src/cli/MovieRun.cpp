/*
 * Makes one movie from the parsed options and turns the outcome into an exit status. MakeMovie
 * configures a Movie, which picks the writer for the format, builds a FrameSequencer over the
 * source, and lets a CreationRun carry frames from the sequencer to the writer. The helpers give
 * up by throwing RunFailure or Interrupted, which MakeMovie catches, words for the user and
 * follows by discarding the stream. The order of the steps matters: inputs are compared with the
 * output before writing, and an optimal palette is computed after the stamps are set and before
 * the first frame.
 */
#include "cli/MovieRun.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

#include "avi/cStillweave.h"
#include "checks/FormatChecks.h"
#include "checks/InputChecks.h"
#include "cli/ContainerChoice.h"
#include "cli/Interruption.h"
#include "cli/OutputFile.h"
#include "cli/PictureFiles.h"
#include "cli/ProgressLine.h"
#include "cli/RunWarnings.h"
#include "codecs/cVideoHandlers.h"
#include "gdi/cBmp.h"
#include "movie/AviMovie.h"
#include "movie/CatalogueMovie.h"
#include "movie/ContainerMovie.h"
#include "palette/PaletteFile.h"
#include "palette/cPalette.h"
#include "platform/pictures/Picture.h"
#include "platform/pictures/PrepareReaders.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeErrors.h"
#include "platform/runtime/SameFile.h"
#include "quantise/OptimalPalette.h"
#include "run/CreationRun.h"
#include "sequencer/FrameSequencer.h"
#include "sequencer/UnreadablePicture.h"
#include "stamp/Stamps.h"

namespace sw::cli {
namespace {

// A failure of the command line's own checks, worded for the user.
struct RunFailure {
    // Printed after the program's name and followed by a newline, so the text carries neither
    // itself.
    std::string description;
};

// What to change when a picture stops the run.
constexpr const char* kSkipUnreadableHint = "--skip-unreadable leaves such pictures out and goes on.";

// A signal asked the run to stop before its frames were written.
struct Interrupted {};

// The palettes the program makes itself; any other value names a file.
bool IsBuiltInPalette(const std::string& choice) {
    // The prefix test lets "optimal:64" through as well as plain "optimal".
    return choice == "16" || choice == "halftone" || choice == "websafe" ||
           choice.rfind("optimal", 0) == 0;
}

// There is no branch for "optimal", which would be taken for a file name here. Callers therefore
// come only when optimalColours is 0; the optimal palette is made later by OptimalPaletteOf.
std::shared_ptr<cPalette> MakePalette(const std::string& choice, std::ostream& errors) {
    auto palette = std::make_shared<cPalette>();
    if (choice == "16") {
        palette->Create16Colour();
    } else if (choice == "halftone") {
        palette->CreateHalfTone();
    } else if (choice == "websafe") {
        palette->CreateWebSafe();
    } else {
        try {
            palettefile::Load(*palette, choice);
        } catch (const Error& error) {
            // Rethrown as a RunFailure so that the message names the palette file and not just the
            // reason.
            throw RunFailure{"Could not read the palette file " + choice + ": " +
                             error.DescriptionAndDetail()};
        }
        if (palette->Count() == 0) {
            throw RunFailure{EmptyPaletteFileText(choice) + "."};
        }
        // Too many colours only earn a warning; the run goes on with the palette.
        if (PaletteIsCut(palette->Count())) {
            errors << "stillweave-cli: Warning: " << CutPaletteText(choice, palette->Count()) << ".\n";
        }
    }
    return palette;
}

// A pattern's files; with --fill-gaps on past missing numbers, each gap
// named in a warning.
std::vector<std::string> PatternFiles(const CliOptions& options, std::ostream& errors) {
    // The result is used without a check, so options.pattern has to be a valid numbered pattern by
    // the time the run starts.
    const NumberedPattern pattern = *ParseNumberedPattern(options.pattern);
    std::vector<std::string> paths;
    if (!options.fillGaps) {
        paths = ExpandPattern(pattern, options.startNumber);
    } else if (std::optional<FilledPattern> filled = ExpandPatternFillingGaps(pattern, options.startNumber)) {
        for (const PatternGap& gap : filled->gaps) errors << "stillweave-cli: " << GapWarning(gap) << '\n';
        paths = std::move(filled->paths);
    }
    // Also reached when filling gaps gave no result at all, since paths is then still empty; both
    // ways end in the same message.
    if (paths.empty()) {
        const int64_t first = options.startNumber.value_or(0);
        // With --start-number the message names that one file. Without it, it names the range from
        // number 0 to kStartSearch - 1.
        const std::string lookedFor =
            options.startNumber
                ? pattern.PathOf(first)
                : pattern.PathOf(first) + " to " + pattern.PathOf(first + kStartSearch - 1);
        throw RunFailure{"There is no picture file for " + options.pattern + " (looked for " +
                         lookedFor + ")."};
    }
    return paths;
}

FileList ListedFiles(const std::string& listFile) {
    if (listFile == "-") {
        const std::optional<std::string> text = ReadUnlessInterrupted(STDIN_FILENO);
        // A signal during the read is no failure of the list: it leaves by Interrupted, so the run
        // ends with the signal's exit status and not with 1.
        if (!text) throw Interrupted{};
        std::istringstream list(*text);
        return ReadFileList(list);
    }
    // Tested apart from opening, so that a missing list and an unreadable one get different
    // messages.
    if (!IsRegularFile(listFile)) {
        throw RunFailure{"There is no list file " + listFile + "."};
    }
    std::ifstream list(listFile, std::ios::binary);
    if (!list) {
        throw RunFailure{"The list file " + listFile + " could not be read."};
    }
    return ReadFileList(list);
}

// The picture files of a file list, a list file or a pattern, in their
// order, with a list's durations.
FileList NamedFiles(const CliOptions& options, std::ostream& errors) {
    if (options.source == CliOptions::Source::Pattern) {
        // A pattern's paths skip the file check below and come without durations.
        return {PatternFiles(options, errors), {}};
    }
    FileList files = options.source == CliOptions::Source::List ? ListedFiles(options.listFile)
                                                                : FileList{options.files, {}};
    // All names are checked before the run begins, so a misspelt last picture does not surface
    // only after the others have been written.
    for (const std::string& path : files.paths) {
        if (!IsRegularFile(path)) {
            throw RunFailure{"There is no picture file " + path + "."};
        }
    }
    return files;
}

// Builds the sequencer for whichever source was chosen. The durations are an output: only a list
// can fill them, and for a directory or strip the caller's map stays as it was.
FrameSequencer SourceSequencer(const CliOptions& options, std::ostream& errors,
                               std::map<std::string, int64_t>& durations) {
    if (options.source != CliOptions::Source::Directory &&
        options.source != CliOptions::Source::Strip) {
        FileList files = NamedFiles(options, errors);
        durations = std::move(files.durations);
        return FrameSequencer::ForFiles(std::move(files.paths));
    }
    if (options.source == CliOptions::Source::Directory) {
        if (!rt::DirectoryExists(options.directory)) {
            throw RunFailure{"There is no directory " + options.directory + "."};
        }
        return FrameSequencer::ForDirectory(options.directory);
    }
    if (!rt::FileExists(options.stripFile)) {
        throw RunFailure{"There is no bitmap strip file " + options.stripFile + "."};
    }
    auto strip = std::make_shared<cBmp>();
    strip->Load(options.stripFile);
    // Raises an Error for a strip that cannot be read, before its width and height are relied on
    // below.
    RaiseIfUnreadable(*strip, options.stripFile);
    // Only a plain sheet is measured here. A strip 100 pixels wide asked for 101 cells across is
    // refused, as its cells would be narrower than one pixel.
    if (options.sheet.Plain()) {
        if (options.cellsX > strip->Width() || options.cellsY > strip->Height()) {
            throw RunFailure{"The strip " + options.stripFile + " is " + std::to_string(strip->Width()) +
                             " x " + std::to_string(strip->Height()) + " pixels, too small for " +
                             std::to_string(options.cellsX) + " x " + std::to_string(options.cellsY) +
                             " cells: a cell needs at least one pixel each way."};
        }
        for (const std::string& warning : StripRemainderWarnings(strip->Width(), strip->Height(),
                                                                 options.cellsX, options.cellsY)) {
            errors << "stillweave-cli: " << warning << '\n';
        }
    }
    FrameSequencer sequencer = FrameSequencer::ForStrip(std::move(strip), options.cellsX, options.cellsY);
    // The layout is handed over for a plain sheet too; the sequencer gets it together with the
    // choice to skip empty cells.
    sequencer.SetSheetLayout(options.sheet, options.skipEmpty);
    return sequencer;
}

// Counted against the movie's pictures once the timing has made them.
void GiveStampNumbers(const CliOptions& options, FrameSequencer& sequencer) {
    if (options.stampNumbers.empty()) return;
    // FrameCount must already reflect the timing, so MakeSequencer calls this function last.
    // Called earlier, it would compare the numbers with the count before repeats and the like.
    const int64_t pictures = sequencer.FrameCount();
    const int64_t given = int64_t(options.stampNumbers.size());
    if (given != pictures) {
        throw RunFailure{"--stamp-numbers gives " + std::to_string(given) + (given == 1 ? " number" : " numbers") +
                         " for the movie's " + std::to_string(pictures) + (pictures == 1 ? " picture" : " pictures") +
                         "; give one for each."};
    }
    sequencer.SetPictureNumbers(options.stampNumbers);
}

// Creates the sequencer for the source and then applies the options that hold for any source.
// Nothing here opens the output.
FrameSequencer MakeSequencer(const CliOptions& options, std::ostream& errors) {
    std::map<std::string, int64_t> durations;
    FrameSequencer sequencer = SourceSequencer(options, errors, durations);
    sequencer.SetShape(options.shape);
    sequencer.SetSkipUnreadable(options.skipUnreadable);
    sequencer.SetDeflicker(options.deflicker);
    // Durations from a list need the timing even when no timing option was given; with neither,
    // the sequencer keeps its default.
    if (!options.timing.Plain() || !durations.empty()) {
        // An exact rate is turned into milliseconds a frame: 30000/1001 gives 1000 * 1001 / 30000,
        // about 33.37. Starting from 1000.0 keeps the fraction, which integer division would drop.
        const double frameMs = options.frameRate ? 1000.0 * options.frameRate->scale / options.frameRate->rate
                                                 : double(options.frameMs);
        sequencer.SetTiming(options.timing, frameMs, std::move(durations));
    }
    if (options.order || options.reverse) {
        const bool listed = options.source == CliOptions::Source::Directory ||
                            options.source == CliOptions::Source::Pattern;
        // --reverse alone still has to name an order to reverse: by name and number for
        // directories and patterns, as given for files, lists and strips.
        sequencer.SetOrder(
            options.order.value_or(listed ? frames::PictureOrder::Natural : frames::PictureOrder::Given),
            options.reverse);
    }
    GiveStampNumbers(options, sequencer);
    return sequencer;
}

// The wizard's page checks, in the wizard's words, before anything is opened.
void CheckValues(const CliOptions& options, const cVideoHandlers& catalogue, int32_t fourCC) {
    // The checks run in turn and each is skipped once a problem is found, so the user sees the
    // first one only.
    std::optional<std::string> problem;
    if (options.name) problem = StreamNameProblem(*options.name);
    // An exact rate (--fps) stands in for the duration.
    if (!problem && !options.frameRate) problem = FrameDurationProblem(options.frameMs);
    if (!problem) problem = DepthProblem(catalogue, fourCC, options.bitsPerPixel);
    if (problem) throw RunFailure{*problem};
}

// Fills the AVI writer from the options. A Matroska movie of an installed compressor goes through
// here too, since its settings are later copied from this writer.
void Configure(cStillweave& writer, const CliOptions& options, std::ostream& errors) {
    const cVideoHandlers catalogue(CatalogueManager(options.codec));
    // Index 0 means that the catalogue has no such compressor. This is checked before the code is
    // used for the depth, the size rule and the writer.
    if (options.codec && catalogue.IndexForFourCC(*options.codec) == 0) {
        throw RunFailure{"no installed compressor has the code " +
                         catalogue.FourCCToString(*options.codec) + "; see --list-codecs"};
    }
    const int32_t fourCC =
        options.codec.value_or(catalogue.SuggestedVideoHandlerFourCC(options.bitsPerPixel));
    CheckValues(options, catalogue, fourCC);
    writer.SetFilename(options.output);
    const bool piped = options.output == "-";
    // For standard output the name stays empty, since "-" says nothing about the movie. It is
    // fixed here, so the temporary file set later does not lend its name to the stream.
    writer.SetName(options.name.value_or(piped ? "" : DefaultStreamName(options.output)));
    writer.SetFrameDuration(options.frameMs);
    writer.SetExactFrameRate(options.frameRate);
    writer.SetbitsPerPixel(options.bitsPerPixel);
    writer.SetVideoHandlerFourCC(fourCC);
    writer.SetPadToMultiple(catalogue.SizeMultiple(fourCC));
    // The writer counts quality in hundredths of a percent: 75 becomes 7500. 0 is passed when
    // --quality is absent.
    writer.SetQuality(options.quality ? *options.quality * 100 : 0);
    if (options.bitsPerPixel == 8) {
        writer.SetDithering(options.dither);
        // An optimal palette needs the pictures, which have no sequencer yet, so the writer goes
        // without one until MakeMovie calls SetPalette.
        if (options.optimalColours == 0) writer.SetPalette(MakePalette(options.palette, errors));
    }
}

// The palette made from the movie's own pictures, before the first frame is
// written.
std::shared_ptr<cPalette> OptimalPaletteOf(FrameSequencer& sequencer, int32_t colours) {
    // The callback answers true while no signal is pending, which gives the pass over the pictures
    // a way to stop early.
    const std::vector<gdi::RGBQUAD> entries = quantise::OptimalPalette(
        sequencer, colours, [](int32_t, int32_t) { return PendingInterruption() == 0; });
    // Tested before the entries: a pass cut short may have gathered none, and that must not be
    // reported as a lack of images.
    if (PendingInterruption() != 0) throw Interrupted{};
    if (entries.empty()) {
        throw RunFailure{"There are no images to make a movie from."};
    }
    auto palette = std::make_shared<cPalette>();
    palette->CopyFromRGBQuads(entries);
    return palette;
}

// The run's own inputs may not be overwritten: refuse before anything is
// opened for writing.
void RefuseInputAsOutput(const CliOptions& options, FrameSequencer& sequencer) {
    // The sequencer knows the pictures; the strip, the list, the palette file and the watermark
    // are added here. A new option that reads a file needs its path added too, or the output could
    // replace it.
    std::vector<std::string> inputs = sequencer.InputFiles();
    if (options.source == CliOptions::Source::Strip) inputs.push_back(options.stripFile);
    if (options.source == CliOptions::Source::List) inputs.push_back(options.listFile);
    // At other depths the palette is not read, so its path does not count as an input.
    if (options.bitsPerPixel == 8 && !IsBuiltInPalette(options.palette)) {
        inputs.push_back(options.palette);
    }
    if (options.stamps.watermark) inputs.push_back(options.stamps.watermark->path);
    if (const auto input = rt::InputAtOutput(options.output, inputs)) {
        throw RunFailure{"The output file " + options.output + " is one of the inputs (" + *input +
                         "); nothing was written."};
    }
}

// A movie in one of libavformat's containers: the codec and depth are
// settled with the arguments; the palette and dithering serve GIF.
void ConfigureContainer(ContainerMovie& movie, const CliOptions& options, std::ostream& errors) {
    // As in CheckValues, the duration is checked only when no exact rate stands in for it.
    if (!options.frameRate) {
        if (const auto problem = FrameDurationProblem(options.frameMs)) throw RunFailure{*problem};
    }
    ContainerMovie::Settings settings;
    settings.filename = options.output;
    settings.format = options.format;
    settings.codec = options.codecText;
    settings.frameDurationMs = options.frameMs;
    settings.quality = options.quality;
    // Without --loop the value is 0, which plays forever.
    settings.loop = options.loop.value_or(0);
    if (options.bitsPerPixel == 8) {
        settings.dithering = options.dither;
        // Left unset for an optimal palette, which Movie::SetPalette supplies once the pictures
        // have been looked at.
        if (options.optimalColours == 0) settings.palette = MakePalette(options.palette, errors);
    }
    movie.Configure(std::move(settings));
    if (options.frameRate) movie.SetExactFrameRate(*options.frameRate);
}

// A Matroska movie of an installed compressor takes the settings the AVI
// writer was given and checked with.
CatalogueMovie::Settings CatalogueSettings(const cStillweave& writer) {
    // This is a copy taken at one moment: a later change to the writer reaches the catalogue movie
    // only through another Configure, which UpdateCatalogue does.
    CatalogueMovie::Settings settings;
    settings.filename = writer.Filename();
    settings.fourCC = uint32_t(writer.VideoHandlerFourCC());
    settings.bitsPerPixel = writer.bitsPerPixel();
    settings.frameDurationMs = writer.FrameDuration();
    settings.padToMultiple = writer.PadToMultiple();
    settings.quality = writer.Quality();
    settings.palette = writer.Palette();
    settings.dithering = writer.Dithering();
    return settings;
}

// The writer the format asks for: our own for AVI, libavformat's for the
// rest, with an installed compressor's packets for Matroska.
struct Movie {
    // Keeps a reference to the options, so they have to outlive the Movie.
    explicit Movie(const CliOptions& options) : avi(writer), options(options) {}
    MovieWriter& Writer() {
        if (IsAvi()) return avi;
        if (options.catalogueCodec) return catalogue;
        return container;
    }
    bool IsAvi() const { return options.format == container::Format::Avi; }
    // Whether the AVI writer holds the movie's settings.
    bool UsesWriterSettings() const { return IsAvi() || options.catalogueCodec; }
    void Configure(std::ostream& errors) {
        if (UsesWriterSettings()) {
            // The qualifier is needed because the member function of the same name hides the free
            // one.
            cli::Configure(writer, options, errors);
            UpdateCatalogue();
        } else {
            ConfigureContainer(container, options, errors);
        }
    }
    // Must follow every change to the writer's settings, as Configure, SetFilename and SetPalette
    // do; otherwise the Matroska movie would go on with the old file name or palette. It does
    // nothing for a plain AVI.
    void UpdateCatalogue() {
        if (!options.catalogueCodec) return;
        catalogue.Configure(CatalogueSettings(writer));
        if (writer.ExactFrameRate()) catalogue.SetExactFrameRate(*writer.ExactFrameRate());
    }
    void SetFilename(const std::string& path) {
        if (UsesWriterSettings()) {
            writer.SetFilename(path);
            UpdateCatalogue();
        } else {
            // The settings are replaced as a whole, so the current ones are fetched, one field is
            // changed and the rest are handed back.
            ContainerMovie::Settings settings = container.Configuration();
            settings.filename = path;
            container.Configure(std::move(settings));
        }
    }
    void SetPalette(std::shared_ptr<cPalette> palette) {
        if (UsesWriterSettings()) {
            writer.SetPalette(std::move(palette));
            UpdateCatalogue();
        } else {
            ContainerMovie::Settings settings = container.Configuration();
            settings.palette = std::move(palette);
            container.Configure(std::move(settings));
        }
    }
    // Said once a run, when the codec's size rule made the writer pad the
    // first frame's size.
    std::optional<std::string> Padding(const CreationRun& run) const {
        if (UsesWriterSettings()) {
            // The code comes from the writer and not from the options, where it is absent if the
            // suggested compressor was chosen.
            const cVideoHandlers catalogue(CatalogueManager(writer.VideoHandlerFourCC()));
            return FrameSizePadding(catalogue, writer.VideoHandlerFourCC(), run.FrameWidth(),
                                    run.FrameHeight());
        }
        return EvenSizePadding(options.codecText, run.FrameWidth(), run.FrameHeight());
    }
    std::string CancelledText() const {
        return IsAvi() ? "The run was cancelled; no AVI was written."
                       : "The run was cancelled; no movie was written.";
    }

    // Has to stay ahead of avi, which is constructed from it: members are built in the order they
    // are declared.
    cStillweave writer;
    AviMovie avi;
    ContainerMovie container;
    CatalogueMovie catalogue;
    const CliOptions& options;
};

// Rewrites the progress line in place; the blanks cover a longer line before.
void ShowProgress(std::ostream& errors, const CreationRun& run) {
    // Without a newline the stream may hold the text back, so it is flushed to show at once.
    errors << '\r' << ProgressLine(run) << "    " << std::flush;
}

// Said once a run, when the first picture of another size arrives.
void WarnOfOddSize(std::ostream& errors, const CreationRun& run, bool showProgress) {
    // Dereferenced without a test; the caller makes sure that there is an odd size first.
    const CreationRun::OddSize& odd = *run.FirstOddSize();
    if (showProgress) errors << '\n';  // the progress line stays above it
    errors << "stillweave-cli: "
           << MixedSizeWarning(odd.file, odd.width, odd.height, run.FrameWidth(), run.FrameHeight())
           << '\n';
}

// Said once a run, when the compressor's size rule made the writer pad the
// first frame's size.
void WarnOfPadding(std::ostream& errors, Movie& movie, const CreationRun& run) {
    MovieWriter& writer = movie.Writer();
    // The run has the pictures' frame size and the writer the size it writes; they agree when
    // nothing was padded, and then there is nothing to say.
    if (run.FrameWidth() == writer.Width() && run.FrameHeight() == writer.Height()) return;
    if (const auto padding = movie.Padding(run)) {
        errors << "stillweave-cli: Warning: " << *padding << '\n';
    }
}

// Names the pictures left out since the last call; `named` counts those
// named so far.
void NameLeftOut(std::ostream& errors, const FrameSequencer& sequencer, size_t& named,
                 bool showProgress) {
    const auto& leftOut = sequencer.LeftOutPictures();
    // The list is compared with the caller's counter: with 2 named and 5 in the list, the last
    // three are named and the counter moves to 5, so no picture is named twice.
    if (named == leftOut.size()) return;
    if (showProgress) errors << '\n';  // the progress line stays above them
    for (; named < leftOut.size(); ++named) {
        errors << "stillweave-cli: Warning: "
               << LeftOutText(leftOut[named].file, leftOut[named].reason) << '\n';
    }
}

// The creation run of the wizard, one frame in memory at a time, stopped at a
// frame boundary when a signal asks. The exit status for that signal, or 0.
int WriteFrames(Movie& movie, FrameSequencer& sequencer, std::ostream& errors,
                bool showProgress) {
    CreationRun run(movie.Writer(), sequencer);
    bool warned = false;
    size_t named = 0;
    bool going = run.Start();
    // Before the loop, so the warning comes ahead of any progress line. With no frame done there
    // is no frame size to compare.
    if (run.FramesDone() > 0) WarnOfPadding(errors, movie, run);
    // Start and Step both tell whether the run goes on, so the body runs between frames and is
    // skipped entirely when Start ends the run.
    for (; going; going = run.Step()) {
        NameLeftOut(errors, sequencer, named, showProgress);
        if (!warned && run.FirstOddSize()) {
            WarnOfOddSize(errors, run, showProgress);
            warned = true;
        }
        if (showProgress) ShowProgress(errors, run);
        // Cancel does not leave the loop by itself; control returns to Step, and the outcome is
        // read below.
        if (PendingInterruption() != 0) run.Cancel();
    }
    // Ends the progress line, so that the messages that follow start on a line of their own.
    if (showProgress && run.FramesDone() > 0) errors << '\n';
    // Catches the pictures left out during the last Step, after which the body did not run again.
    // The progress line has already been ended, hence false.
    NameLeftOut(errors, sequencer, named, false);
    if (named > 0) errors << "stillweave-cli: " << LeftOutCountText(named) << '\n';
    switch (run.Outcome()) {
        case CreationRun::State::NoFrames:
            throw RunFailure{"There are no images to make a movie from."};
        case CreationRun::State::Failed:
            // The hint is given only when the option could help: the failure is an unreadable
            // picture and the sequencer does not skip those already.
            if (run.FailureNumber() == rt::kInvalidPicture && !sequencer.SkipsUnreadable()) {
                throw RunFailure{run.Failure() + "\nstillweave-cli: " + kSkipUnreadableHint};
            }
            throw RunFailure{run.Failure()};
        case CreationRun::State::Cancelled:
            errors << "stillweave-cli: " << movie.CancelledText() << '\n';
            // The shell's convention for a signal: SIGINT is 2 and gives 130, SIGTERM is 15 and
            // gives 143.
            return 128 + PendingInterruption();
        default:
            return 0;
    }
}

// The stamps, drawn on the loading thread; the watermark is read now, so a
// bad one stops the run before anything is written.
std::shared_ptr<stamp::Stamps> MakeStamps(const CliOptions& options) {
    // A null pointer stands for no stamps, and MakeMovie passes it on to the sequencer as it is.
    if (!options.stamps.Any()) return nullptr;
    auto stamps = stamp::MakeFrameStamps(options.stamps);
    if (!stamps->Problem().empty()) throw RunFailure{stamps->Problem()};
    return stamps;
}

// A movie for standard output goes to a temporary file until it is complete.
std::unique_ptr<TemporaryMovie> UseTemporaryFile(Movie& movie) {
    auto temporary = std::make_unique<TemporaryMovie>();
    // An empty path is how the temporary file reports that it could not be made.
    if (temporary->Path().empty()) {
        throw RunFailure{temporary->Failure()};
    }
    // Only the writer's file name changes; options.output stays "-". The caller keeps the returned
    // object, from which the finished movie is copied.
    movie.SetFilename(temporary->Path());
    return temporary;
}

void SendToStandardOutput(const TemporaryMovie& movie) {
    // An empty text means that the whole movie was copied.
    const std::string failure = movie.CopyTo(STDOUT_FILENO);
    if (!failure.empty()) {
        throw RunFailure{"Could not write the movie to standard output: " + failure};
    }
}

}  // namespace

int MakeMovie(const CliOptions& options, std::ostream& errors, bool showProgress) {
    // Declared outside the try block, as is the temporary file, so that the handlers can still
    // reach the writer and discard its stream.
    Movie movie(options);
    std::unique_ptr<TemporaryMovie> piped;
    try {
        movie.Configure(errors);
        if (options.output == "-") {
            piped = UseTemporaryFile(movie);
        }
        // Set before the sequencer exists, so that no picture is read under the other setting.
        pictures::SetRawHalfSize(options.rawHalf);
        FrameSequencer sequencer = MakeSequencer(options, errors);
        RefuseInputAsOutput(options, sequencer);  // lists the pictures, in their order
        // Here, on the main thread, before any loader thread reads: Qt takes
        // the first thread that uses it for its main thread.
        pictures::PrepareReaders(sequencer.InputFiles());
        // Asked only after InputFiles has put the pictures in order.
        if (!sequencer.UndatedPictures().empty()) {
            errors << "stillweave-cli: " << UndatedWarning(sequencer.UndatedPictures()) << '\n';
        }
        const std::shared_ptr<stamp::Stamps> stamps = MakeStamps(options);
        sequencer.SetStamps(stamps);  // the palette's colours include the stamps'
        // Both conditions count: optimalColours alone says nothing at 24 bits, where the movie has
        // no palette.
        if (options.bitsPerPixel == 8 && options.optimalColours > 0) {
            movie.SetPalette(OptimalPaletteOf(sequencer, options.optimalColours));
        }
        const int status = WriteFrames(movie, sequencer, errors, showProgress);
        // Asked after the frames, since the stamps are drawn while the run loads its pictures.
        if (stamps && !stamps->FilesWithoutCaptureTime().empty()) {
            errors << "stillweave-cli: " << FileTimeStampWarning(stamps->FilesWithoutCaptureTime()) << '\n';
        }
        // A cancelled run has a status such as 130 and sends nothing, so standard output gets a
        // complete movie or none of it.
        if (status == 0 && piped) {
            SendToStandardOutput(*piped);
        }
        return status;
    } catch (const Error& error) {
        errors << "stillweave-cli: " << error.DescriptionAndDetail() << '\n';
        // A strip is a single picture, and leaving it out would leave no movie, so the hint is not
        // given for it.
        const bool listed = options.source != CliOptions::Source::Strip;
        if (error.Number() == rt::kInvalidPicture && listed && !options.skipUnreadable) {
            errors << "stillweave-cli: " << kSkipUnreadableHint << '\n';
        }
    } catch (const RunFailure& failure) {
        errors << "stillweave-cli: " << failure.description << '\n';
    } catch (const Interrupted&) {
        errors << "stillweave-cli: " << movie.CancelledText() << '\n';
        // This handler returns with its own status and does not reach the shared discard below, so
        // it discards the stream itself.
        movie.Writer().StreamDiscard();
        return 128 + PendingInterruption();
    } catch (const std::bad_alloc&) {
        // Has to come before the handler for std::exception, from which std::bad_alloc derives and
        // which would otherwise take it.
        errors << "stillweave-cli: Out of memory\n";
    } catch (const std::exception& error) {
        errors << "stillweave-cli: The run stopped: " << error.what() << '\n';
    } catch (...) {
        errors << "stillweave-cli: The run stopped on an error of unknown kind.\n";
    }
    // Also reached when configuring failed before any frame was written, so StreamDiscard has to
    // cope with a stream that was never started.
    movie.Writer().StreamDiscard();  // nothing half-made takes the output's place
    return 1;
}

}  // namespace sw::cli
