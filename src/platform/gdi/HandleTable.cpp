/*
 * Stores every drawing object in one map from handle to variant, so a look-up checks both that the
 * handle is live and that it has the right kind. The Add functions move an object in and return
 * its handle, the Find functions lend a pointer into the map, and Remove destroys the object. The
 * two surface look-ups go through a DC to the bitmap it holds. Nothing here takes a lock, so calls
 * must come from one thread.
 */
#include "platform/gdi/HandleTable.h"

#include "platform/gdi/BitmapStore.h"

#include <new>
#include <unordered_map>
#include <utility>
#include <variant>

namespace sw::gdi::detail {
namespace {

using Object = std::variant<DeviceContext, Bitmap, Brush, Palette>;

struct Table {
    std::unordered_map<uint32_t, Object> objects;
    // Raised before use, so the first handle given out is 1.
    uint32_t lastHandle = 0;
    uint32_t stockBitmap = 0;
};

// Never destroyed: objects with static lifetime (a window's cBmp, say) may
// release their handles while the program exits, after any ordinary static
// table would already be gone.
Table& TheTable() {
    static Table* const table = new Table;
    return *table;
}

uint32_t Add(Object object) {
    Table& table = TheTable();
    // Wrapping after four billion objects would be the only way to reuse a
    // value; skip 0 (null) and anything still alive.
    do {
        ++table.lastHandle;
    } while (table.lastHandle == 0 || table.objects.count(table.lastHandle) != 0);
    table.objects.emplace(table.lastHandle, std::move(object));
    return table.lastHandle;
}

template <typename T>
T* Find(uint32_t handle) {
    if (handle == 0) return nullptr;
    auto it = TheTable().objects.find(handle);
    if (it == TheTable().objects.end()) return nullptr;
    // get_if gives null when the variant holds another kind. The pointer survives later additions,
    // since an unordered_map does not move its elements when it grows.
    return std::get_if<T>(&it->second);
}

}  // namespace

uint32_t AddDeviceContext(DeviceContext dc) { return Add(std::move(dc)); }
uint32_t AddBitmap(Bitmap bitmap) { return Add(std::move(bitmap)); }
uint32_t AddBrush(Brush brush) { return Add(brush); }
uint32_t AddPalette(Palette palette) { return Add(std::move(palette)); }

DeviceContext* FindDC(uint32_t handle) { return Find<DeviceContext>(handle); }
Bitmap* FindBitmap(uint32_t handle) { return Find<Bitmap>(handle); }
Brush* FindBrush(uint32_t handle) { return Find<Brush>(handle); }
Palette* FindPalette(uint32_t handle) { return Find<Palette>(handle); }

ObjectKind KindOf(uint32_t handle) {
    // An object has exactly one kind, so the order of these probes does not affect the answer.
    if (FindDC(handle)) return ObjectKind::DeviceContext;
    if (FindBitmap(handle)) return ObjectKind::Bitmap;
    if (FindBrush(handle)) return ObjectKind::Brush;
    if (FindPalette(handle)) return ObjectKind::Palette;
    return ObjectKind::None;
}

// Erasing an unknown handle does nothing. Links between DCs and bitmaps are not checked here;
// callers must settle them first.
void Remove(uint32_t handle) { TheTable().objects.erase(handle); }

size_t LiveCount() {
    const Table& table = TheTable();
    // The stock bitmap is never released, so it is left out to let the count return to 0.
    return table.objects.size() - (table.stockBitmap != 0 ? 1 : 0);
}

uint32_t StockBitmap() {
    Table& table = TheTable();
    if (table.stockBitmap == 0) {
        Bitmap stock;
        stock.width = stock.height = 1;
        stock.strideBytes = 4;
        stock.owned = NewPixelStore(4, true);
        // Callers store the returned handle without checking it, so failure is thrown instead of
        // returned as 0.
        if (!stock.owned) throw std::bad_alloc();
        stock.memory = stock.top = stock.owned.get();
        stock.memory[3] = 0xFF;  // opaque black
        stock.pitch = 4;
        stock.stock = true;
        table.stockBitmap = Add(std::move(stock));
    }
    return table.stockBitmap;
}

const Bitmap* ReadableSurfaceOf(uint32_t dcHandle) {
    DeviceContext* dc = FindDC(dcHandle);
    if (!dc || dc->display) return nullptr;
    return FindBitmap(dc->bitmap);
}

Bitmap* SurfaceOf(uint32_t dcHandle) {
    Bitmap* bitmap = const_cast<Bitmap*>(ReadableSurfaceOf(dcHandle));
    // Drawing needs unpacked rows, so they are converted in the stored bitmap itself before the
    // caller gets a writable pointer.
    return bitmap && Unpack(*bitmap) ? bitmap : nullptr;
}

}  // namespace sw::gdi::detail
