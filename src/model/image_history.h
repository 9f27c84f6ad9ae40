#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "model/config_image.h"

// What the user changed between two states of the image: every byte and every text with its
// value before and after. The file name, Changed, the selection and the module copy of a read
// are no part of it; LogicUsed follows from the logic lines.
struct ImageDelta {
    struct Byte {
        std::uint8_t table;
        std::uint16_t offset;
        std::uint8_t before;
        std::uint8_t after;
    };
    struct Text {
        std::uint8_t table;
        std::uint8_t index;
        QString before;
        QString after;
    };
    std::vector<Byte> bytes;  // by table, then offset
    std::vector<Text> texts;  // by table, then index

    bool empty() const { return bytes.empty() && texts.empty(); }
    // What the delta holds in memory, texts counted by their characters.
    std::size_t memory() const;
};

ImageDelta DiffImages(const ConfigImage& before, const ConfigImage& after);
// Forward gives every byte and text its value after, backward its value before.
void ApplyDelta(ConfigImage& image, const ImageDelta& delta, bool forward);
// One delta for second following first.
ImageDelta ComposeDeltas(const ImageDelta& first, const ImageDelta& second);

// What an action reached: keys typed into one text box are one step together.
struct ActionSource {
    const void* field = nullptr;
    bool typing = false;
    bool operator==(const ActionSource&) const = default;
};

// Undo and redo of the user's actions on the image. The history remembers the image as it
// was at the last checkpoint; each checkpoint turns what changed since then into a step of
// the action that was under way, and starts the next action.
class ImageHistory {
  public:
    static constexpr int MaxSteps = 100;

    ImageHistory();
    ~ImageHistory();

    // New, Open and Read: no steps; the image is the saved state unless it is changed.
    void clear(const ConfigImage& image);
    // Closes the action under way (a step when it changed the image) and starts one from next.
    void checkpoint(const ConfigImage& image, ActionSource next = {});
    // Takes what changed since the last checkpoint as no step of its own (a page correcting a
    // byte while it fills its fields after an undo).
    void absorb(const ConfigImage& image);

    // Undo and redo close the action under way first. They restore the image, set Changed
    // unless the image is back at the state last saved, and give the channel that was
    // current before (undo) or after (redo) the step; nothing when there is no step.
    std::optional<int> undo(ConfigImage& image);
    std::optional<int> redo(ConfigImage& image);

    // Whether the image changed since the last checkpoint: the action under way made a step.
    bool pending(const ConfigImage& image) const;
    int undoCount() const { return int(undo_.size()); }
    int redoCount() const { return int(redo_.size()); }
    // What the steps hold in memory.
    std::size_t memory() const;

  private:
    struct Step {
        ImageDelta delta;
        int channelBefore;
        int channelAfter;
    };
    void record(ImageDelta delta, int channelAfter);

    std::deque<Step> undo_;
    std::deque<Step> redo_;
    std::unique_ptr<ConfigImage> last_;  // the image at the last checkpoint
    int savedAt_ = 0;                    // undo count of the saved state; -1 when gone
    ActionSource current_;               // the action under way
    int currentChannel_ = 0;             // the current channel when it began
    ActionSource mergeable_;             // typing that may still join the newest step
};
