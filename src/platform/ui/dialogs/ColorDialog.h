#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace sw::ui {

enum ChooseColorFlags : uint32_t {
    CC_RGBINIT = 0x1,
    CC_FULLOPEN = 0x2,
    CC_PREVENTFULLOPEN = 0x4,
    CC_ENABLEHOOK = 0x10,
    CC_ENABLETEMPLATE = 0x20,
    CC_SOLIDCOLOR = 0x80,
    CC_ANYCOLOR = 0x100,
};

inline constexpr uint32_t kChooseColorSize = 36;

// Colours are 0x00BBGGRR values.
using CustomColors = std::array<uint32_t, 16>;

// The colour dialog record. `lpCustColors` is read and changed in place, so
// custom colours made in one dialog appear in the next that shares the table.
struct ChooseColorRecord {
    uint32_t lStructSize = 0;
    QWidget* hwndOwner = nullptr;
    uint32_t rgbResult = 0;  // in with CC_RGBINIT: the colour shown first; out: the choice
    CustomColors* lpCustColors = nullptr;
    uint32_t Flags = 0;
};

struct ColorDialogRequest {
    QWidget* owner = nullptr;
    uint32_t initialColor = 0;
    CustomColors customColors{};
    bool fullOpen = false;
    bool preventFullOpen = false;
    bool solidOnly = false;
    uint32_t flags = 0;  // the record's flags as handed over
};

struct ColorDialogAnswer {
    bool accepted = false;
    uint32_t color = 0;
    std::optional<CustomColors> customColors;  // the table as the dialog left it; none: unchanged
    uint32_t failure = 0;
};

class ColorDialogBackend {
public:
    virtual ~ColorDialogBackend() = default;
    virtual ColorDialogAnswer Run(const ColorDialogRequest& request) = 0;
};

std::shared_ptr<ColorDialogBackend> SetColorDialogBackend(std::shared_ptr<ColorDialogBackend> backend);
std::shared_ptr<ColorDialogBackend> MakeQtColorDialogBackend();

// 1 when the user chose a colour; 0 when cancelled or failed. The custom
// colour table comes back as the user left it, also after a cancel.
int32_t ChooseColor(ChooseColorRecord& record);

}  // namespace sw::ui
