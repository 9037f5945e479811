#pragma once
// PaintStateManager: the undo history of every paint layer of the app context.
//
// One step is one gesture: everything painted while a PaintStep lives, on any number of
// layers (steps nest; the outermost one counts). A paintable sprite's stroke holds a step
// from its first stamp until its finger lifts; a command added outside any step is a step of
// its own. A step that changed nothing is not kept.
//
// A step stores only the tiles it changed, as they were before (the layer wrote the new
// state into fresh tiles), so undo and redo exchange tile buffers in place, at a cost that
// does not depend on how many pixels a tile holds. The history is capped by bytes
// (MaxBytes, default 256 MiB): the oldest steps are dropped first, and a step larger than
// the cap on its own is not kept. The first change of a new step drops the redo steps.
//
// Clearing, loading or resizing a layer is not a step: it forgets that layer's part of the
// history (ClearStates(layer)). Main thread only.

#include "engine/paint/PaintTilePool.h"
#include "engine/paint/TileRecorder.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace tintora {

class PaintableTexture;

class PaintStateManager {
public:
    static constexpr std::size_t DefaultMaxBytes = std::size_t{256} << 20;

    // The history of the current app context.
    static PaintStateManager& Current();

    PaintStateManager() = default;
    ~PaintStateManager();
    PaintStateManager(const PaintStateManager&) = delete;
    PaintStateManager& operator=(const PaintStateManager&) = delete;

    bool InStep() const { return depth > 0; }

    bool CanUndo() const { return !undoSteps.empty() || OpenStepHasChanges(); }
    bool CanRedo() const { return !redoSteps.empty(); }
    // One step back (or forward) on every layer. Inside an open step, the step is closed
    // first and a fresh one continues after the undo or redo.
    void UndoAll();
    void RedoAll();
    int UndoCount() const { return static_cast<int>(undoSteps.size()); }
    int RedoCount() const { return static_cast<int>(redoSteps.size()); }

    // Forgets all history, or only one layer's part of it (steps left empty go too).
    void ClearStates();
    void ClearStates(const PaintableTexture& layer);

    std::size_t MaxBytes() const { return maxBytes; }
    void SetMaxBytes(std::size_t bytes);
    // Bytes of tile buffers held by the history (undo, redo and the open step).
    std::size_t UsedBytes() const { return usedBytes; }

    // For PaintableTexture: where the open step keeps `layer`'s old tiles; null when no
    // step is open.
    TileRecorder* RecorderFor(PaintableTexture& layer);

private:
    // Opened and closed only by PaintStep, so that no way out of a gesture leaves one open.
    friend class PaintStep;
    void BeginStep();
    // Closes the step opened by the matching BeginStep; unmatched calls are ignored.
    void EndStep();

    struct TileChange {
        int index;
        PaintTile tile; // the other state of the tile; empty = the layer's fill colour
    };
    struct LayerChanges;
    struct Step {
        std::vector<std::unique_ptr<LayerChanges>> layers;
        std::size_t bytes = 0;
        bool HasChanges() const;
    };

    bool OpenStepHasChanges() const { return openStep && openStep->HasChanges(); }
    void CloseOpenStep();
    void Swap(Step& step);
    // Undo or redo: the last step of `from` is swapped back and moves to `to`.
    void MoveStep(std::vector<std::unique_ptr<Step>>& from, std::vector<std::unique_ptr<Step>>& to);
    void OnKept(std::size_t bytes);
    void DropStep(Step& step);
    void Enforce();

    std::vector<std::unique_ptr<Step>> undoSteps; // oldest first
    std::vector<std::unique_ptr<Step>> redoSteps; // next to redo last
    std::unique_ptr<Step> openStep;
    int depth = 0;
    std::size_t maxBytes = DefaultMaxBytes;
    std::size_t usedBytes = 0;
};

} // namespace tintora
