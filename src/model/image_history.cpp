/*
 * Keeps undo and redo for a configuration image as lists of changed bytes and texts. DiffImages
 * compares only the user-edited tables, reached through ByteTables and TextTables. ApplyDelta
 * writes either the before or the after values, and ComposeDeltas joins two deltas in a row.
 * ImageHistory holds last_, the image at the last checkpoint. Each checkpoint diffs the caller's
 * image against last_, brings last_ up to date and pushes a Step, clearing redo. Undo and redo
 * apply a step to both the image and last_ so the two stay equal, and savedAt_ decides Changed.
 */
#include "model/image_history.h"

#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

namespace {
// The tables the user edits, each seen as plain bytes or as texts. Everything else in the
// image belongs to the session.
template <auto Member>
std::span<std::uint8_t> bytesOf(ConfigImage& image) {
    auto& table = image.*Member;
    using Table = std::remove_reference_t<decltype(table)>;
    // Without padding, equal bytes mean equal table content, so the memcmp and the per-byte diff
    // below see only real data; a table with padding fails to compile.
    static_assert(std::has_unique_object_representations_v<Table>, "bytes without padding");
    return {reinterpret_cast<std::uint8_t*>(&table), sizeof(Table)};
}

template <auto Member>
std::span<QString> textsOf(ConfigImage& image) {
    auto& table = image.*Member;
    // A single QString member becomes a one-element span; array members convert to a span
    // directly.
    if constexpr (std::is_same_v<std::remove_reference_t<decltype(table)>, QString>)
        return {&table, 1};
    else
        return table;
}

using ByteTable = std::span<std::uint8_t> (*)(ConfigImage&);
using TextTable = std::span<QString> (*)(ConfigImage&);

// A table's position here is the table number stored in each delta item. DiffImages walks the
// tables in this order, so items come out sorted by table.
constexpr ByteTable ByteTables[] = {
    bytesOf<&ConfigImage::ChannelData>,    bytesOf<&ConfigImage::ChannelFlags>,
    bytesOf<&ConfigImage::OldChannelType>, bytesOf<&ConfigImage::ChannelExtra>,
    bytesOf<&ConfigImage::LogicLine>,      bytesOf<&ConfigImage::MainSettings>,
    bytesOf<&ConfigImage::EmptyChannel>,   bytesOf<&ConfigImage::EmptyLogicLine>,
};
constexpr TextTable TextTables[] = {
    textsOf<&ConfigImage::ChannelText>,
    textsOf<&ConfigImage::LogicText>,
    textsOf<&ConfigImage::SmsText>,
    textsOf<&ConfigImage::SmsIdInfo>,
};

// The tables are only read through this.
ConfigImage& readOnly(const ConfigImage& image) {
    return const_cast<ConfigImage&>(image);
}

int byteKey(const ImageDelta::Byte& b) {
    // Sorts by table, then offset, the order DiffImages emits: table 2 offset 5 gives key 0x20005.
    return (b.table << 16) | b.offset;
}
int textKey(const ImageDelta::Text& t) {
    // Sorts by table, then index: table 1 index 3 gives key 0x103.
    return (t.table << 8) | t.index;
}

// Both lists in key order; an item in both keeps the first value before and the second
// after, and goes when they are equal.
template <class Item, class Key>
std::vector<Item> composeItems(const std::vector<Item>& first, const std::vector<Item>& second,
                               Key key) {
    std::vector<Item> out;
    out.reserve(first.size() + second.size());
    auto a = first.begin();
    auto b = second.begin();
    // This is a merge of two sorted lists: the smaller key goes first, and equal keys are joined.
    while (a != first.end() || b != second.end()) {
        if (b == second.end() || (a != first.end() && key(*a) < key(*b))) {
            out.push_back(*a++);
        } else if (a == first.end() || key(*b) < key(*a)) {
            out.push_back(*b++);
        } else {
            // The item takes its after value from second and its before value from first. A byte
            // going 5→7 and then 7→5 becomes 5→5 and is dropped.
            Item joined = *b++;
            joined.before = (a++)->before;
            if (joined.before != joined.after) out.push_back(std::move(joined));
        }
    }
    out.shrink_to_fit();
    return out;
}
}  // namespace

std::size_t ImageDelta::memory() const {
    std::size_t size =
        sizeof(ImageDelta) + bytes.capacity() * sizeof(Byte) + texts.capacity() * sizeof(Text);
    // Vector capacity is counted along with each text's characters at the size of a QChar.
    for (const Text& t : texts) size += (t.before.size() + t.after.size()) * sizeof(QChar);
    return size;
}

ImageDelta DiffImages(const ConfigImage& before, const ConfigImage& after) {
    ImageDelta delta;
    for (std::size_t t = 0; t < std::size(ByteTables); ++t) {
        const std::span<std::uint8_t> a = ByteTables[t](readOnly(before));
        const std::span<std::uint8_t> b = ByteTables[t](readOnly(after));
        // Unchanged tables are skipped with one comparison instead of a byte loop.
        if (std::memcmp(a.data(), b.data(), a.size()) == 0) continue;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                delta.bytes.push_back({std::uint8_t(t), std::uint16_t(i), a[i], b[i]});
    }
    for (std::size_t t = 0; t < std::size(TextTables); ++t) {
        const std::span<QString> a = TextTables[t](readOnly(before));
        const std::span<QString> b = TextTables[t](readOnly(after));
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) delta.texts.push_back({std::uint8_t(t), std::uint8_t(i), a[i], b[i]});
    }
    delta.bytes.shrink_to_fit();
    delta.texts.shrink_to_fit();
    return delta;
}

void ApplyDelta(ConfigImage& image, const ImageDelta& delta, bool forward) {
    for (const ImageDelta::Byte& b : delta.bytes)
        ByteTables[b.table](image)[b.offset] = forward ? b.after : b.before;
    for (const ImageDelta::Text& t : delta.texts)
        TextTables[t.table](image)[t.index] = forward ? t.after : t.before;
}

ImageDelta ComposeDeltas(const ImageDelta& first, const ImageDelta& second) {
    ImageDelta delta;
    delta.bytes = composeItems(first.bytes, second.bytes, byteKey);
    delta.texts = composeItems(first.texts, second.texts, textKey);
    return delta;
}

ImageHistory::ImageHistory() : last_(std::make_unique<ConfigImage>()) {}

ImageHistory::~ImageHistory() = default;

void ImageHistory::clear(const ConfigImage& image) {
    undo_.clear();
    redo_.clear();
    *last_ = image;
    // An image that is already changed when loaded has no saved state in the history. The value -1
    // never equals an undo count.
    savedAt_ = image.Changed ? -1 : 0;
    current_ = {};
    mergeable_ = {};
    currentChannel_ = image.CurChannel;
}

void ImageHistory::checkpoint(const ConfigImage& image, ActionSource next) {
    ImageDelta delta = DiffImages(*last_, image);
    if (!delta.empty()) {
        // last_ is advanced by the delta rather than copied, so afterwards it diffs equal to
        // image.
        ApplyDelta(*last_, delta, true);
        record(std::move(delta), image.CurChannel);
    } else if (current_ != mergeable_) {
        mergeable_ = {};  // something else came between two keys in the same box
    }
    // Changed is clear only where the image is the one in the file (after a save).
    if (!image.Changed) savedAt_ = undoCount();
    current_ = next;
    // The next step takes this as its channelBefore: the channel when its action began.
    currentChannel_ = image.CurChannel;
}

void ImageHistory::record(ImageDelta delta, int channelAfter) {
    redo_.clear();
    if (savedAt_ > undoCount()) savedAt_ = -1;  // it was on the redo side
    // Typing on in the same box joins the newest step, unless that step ends at the saved
    // state, which would then be lost.
    if (current_.typing && current_ == mergeable_ && !undo_.empty() && savedAt_ != undoCount()) {
        Step& top = undo_.back();
        // The older delta comes first, so the joined step's before values come from the first
        // keystroke.
        top.delta = ComposeDeltas(top.delta, delta);
        top.channelAfter = channelAfter;
        if (top.delta.empty()) {  // typed back to what it was
            undo_.pop_back();
            mergeable_ = {};
            return;
        }
    } else {
        undo_.push_back({std::move(delta), currentChannel_, channelAfter});
        // When the oldest step is dropped, every undo count shifts down one. If savedAt_ was 0,
        // the saved state is gone and it becomes -1; 5 becomes 4.
        if (undoCount() > MaxSteps) {
            undo_.pop_front();
            savedAt_ = savedAt_ > 0 ? savedAt_ - 1 : -1;
        }
    }
    // Only a typing action can have a later step merged into it.
    mergeable_ = current_.typing ? current_ : ActionSource{};
}

void ImageHistory::absorb(const ConfigImage& image) {
    // The change goes into last_ without a step, so the next checkpoint does not see it.
    ApplyDelta(*last_, DiffImages(*last_, image), true);
}

bool ImageHistory::pending(const ConfigImage& image) const {
    return !DiffImages(*last_, image).empty();
}

std::optional<int> ImageHistory::undo(ConfigImage& image) {
    // A pending edit becomes a step first, so undo reverts it rather than an older step.
    checkpoint(image);
    if (undo_.empty()) return std::nullopt;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    ApplyDelta(image, step.delta, false);
    // last_ must move with the image, or the next checkpoint would record the undo itself as a new
    // step.
    ApplyDelta(*last_, step.delta, false);
    const int channel = step.channelBefore;
    redo_.push_back(std::move(step));
    image.Changed = savedAt_ != undoCount();
    // Typing after an undo or a redo starts a fresh step instead of joining one.
    mergeable_ = {};
    return channel;
}

std::optional<int> ImageHistory::redo(ConfigImage& image) {
    checkpoint(image);
    if (redo_.empty()) return std::nullopt;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    ApplyDelta(image, step.delta, true);
    ApplyDelta(*last_, step.delta, true);
    const int channel = step.channelAfter;
    undo_.push_back(std::move(step));
    image.Changed = savedAt_ != undoCount();
    mergeable_ = {};
    return channel;
}

std::size_t ImageHistory::memory() const {
    std::size_t size = 0;
    // Counts each step's own size plus its delta's memory, in both lists.
    for (const Step& s : undo_) size += sizeof(Step) + s.delta.memory();
    for (const Step& s : redo_) size += sizeof(Step) + s.delta.memory();
    return size;
}
