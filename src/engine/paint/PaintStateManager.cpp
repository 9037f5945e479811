/*
 * Records the tiles that painting replaces and plays them back for undo and redo. Between
 * BeginStep and its matching EndStep, RecorderFor gives each layer one recorder, and closing the
 * step moves it to the undo list. Undo and redo exchange the stored tiles with the surface, so one
 * step serves both directions. The byte total covers the open step and both lists, and whole
 * closed steps are dropped when it passes the limit.
 */
#include "engine/paint/PaintStateManager.h"

#include "engine/core/AppContext.h"
#include "engine/paint/PaintableTexture.h"

#include <algorithm>

namespace tintora {

// One layer's share of a step. It is owned by the step and points back to it and to the manager,
// so a recorder must not be used once its step is gone.
struct PaintStateManager::LayerChanges : TileRecorder {
    PaintStateManager* manager = nullptr;
    Step* step = nullptr;
    const PaintableTexture* layer = nullptr;
    // One flag per tile, so only the content from before the step's first change to a tile is
    // stored.
    std::vector<bool> kept;
    std::vector<TileChange> tiles;

    bool WantsTile(int index) override { return !kept[static_cast<std::size_t>(index)]; }

    void Keep(int index, PaintTile before) override {
        kept[static_cast<std::size_t>(index)] = true;
        // The size is taken before the move empties the handle; an empty tile counts as zero
        // bytes.
        const std::size_t bytes = before ? PaintTilePool::TileBytes : 0;
        tiles.push_back({index, std::move(before)});
        step->bytes += bytes;
        manager->OnKept(bytes);
    }

    std::size_t Bytes() const {
        return PaintTilePool::TileBytes *
               static_cast<std::size_t>(
                   std::count_if(tiles.begin(), tiles.end(), [](const TileChange& t) { return !!t.tile; }));
    }
};

bool PaintStateManager::Step::HasChanges() const {
    return std::any_of(layers.begin(), layers.end(), [](const auto& l) { return !l->tiles.empty(); });
}

PaintStateManager& PaintStateManager::Current() {
    return AppContext::Current().Slot<PaintStateManager>();
}

PaintStateManager::~PaintStateManager() = default;

void PaintStateManager::BeginStep() {
    // Steps nest: only the outermost Begin opens one, and only its matching End closes it.
    if (depth++ == 0)
        openStep = std::make_unique<Step>();
}

void PaintStateManager::EndStep() {
    if (depth == 0)
        return;
    if (--depth == 0)
        CloseOpenStep();
}

void PaintStateManager::CloseOpenStep() {
    if (!openStep)
        return;
    std::unique_ptr<Step> step = std::move(openStep);
    // A gesture that changed no tile adds no step, so an undo is not spent on nothing.
    if (!step->HasChanges()) {
        DropStep(*step);
        return;
    }
    for (auto& l : step->layers) {
        l->kept.clear();
        l->kept.shrink_to_fit();
    }
    undoSteps.push_back(std::move(step));
    Enforce();
}

TileRecorder* PaintStateManager::RecorderFor(PaintableTexture& layer) {
    if (!openStep)
        return nullptr;
    for (auto& l : openStep->layers) {
        if (l->layer == &layer)
            return l.get();
    }
    auto changes = std::make_unique<LayerChanges>();
    changes->manager = this;
    changes->step = openStep.get();
    changes->layer = &layer;
    changes->kept.assign(static_cast<std::size_t>(layer.Surface().TileCount()), false);
    openStep->layers.push_back(std::move(changes));
    return openStep->layers.back().get();
}

void PaintStateManager::OnKept(std::size_t bytes) {
    // The first change of a new gesture ends the redo branch.
    while (!redoSteps.empty()) {
        DropStep(*redoSteps.back());
        redoSteps.pop_back();
    }
    usedBytes += bytes;
    Enforce();
}

void PaintStateManager::DropStep(Step& step) {
    // The clamp keeps the unsigned total from wrapping below zero.
    usedBytes -= std::min(usedBytes, step.bytes);
    step.bytes = 0;
    step.layers.clear();
}

void PaintStateManager::Enforce() {
    // The oldest undo step goes first. Once those run out, the front of the redo list goes, which
    // is the step redo would reach last.
    while (usedBytes > maxBytes) {
        if (!undoSteps.empty()) {
            DropStep(*undoSteps.front());
            undoSteps.erase(undoSteps.begin());
        } else if (!redoSteps.empty()) {
            DropStep(*redoSteps.front());
            redoSteps.erase(redoSteps.begin());
        } else {
            break; // only the open step is left; its fate is decided when it closes
        }
    }
}

void PaintStateManager::SetMaxBytes(std::size_t bytes) {
    maxBytes = bytes;
    Enforce();
}

// Each stored tile trades places with the one on the surface, so the step's size can change and is
// taken off the total, counted again and added back.
void PaintStateManager::Swap(Step& step) {
    usedBytes -= std::min(usedBytes, step.bytes);
    step.bytes = 0;
    for (auto& l : step.layers) {
        auto* layer = const_cast<PaintableTexture*>(l->layer);
        RectInt dirty;
        for (auto& t : l->tiles) {
            layer->surface->SwapTile(t.index, t.tile);
            dirty = dirty.United(layer->surface->TileRect(t.index));
        }
        step.bytes += l->Bytes();
        layer->MarkChanged(dirty);
    }
    usedBytes += step.bytes;
}

void PaintStateManager::UndoAll() {
    MoveStep(undoSteps, redoSteps);
}

void PaintStateManager::RedoAll() {
    MoveStep(redoSteps, undoSteps);
}

void PaintStateManager::MoveStep(std::vector<std::unique_ptr<Step>>& from,
                                 std::vector<std::unique_ptr<Step>>& to) {
    // Mid-gesture, the open step is closed first so that undo takes back what was painted so far.
    // A fresh step then records the rest, and the unchanged depth still matches the pending
    // EndStep calls.
    const bool reopen = depth > 0;
    CloseOpenStep();
    if (!from.empty()) {
        std::unique_ptr<Step> step = std::move(from.back());
        from.pop_back();
        Swap(*step);
        to.push_back(std::move(step));
        // The swapped step may now hold more bytes than before, so the limit is checked again.
        Enforce();
    }
    if (reopen)
        openStep = std::make_unique<Step>();
}

void PaintStateManager::ClearStates() {
    undoSteps.clear();
    redoSteps.clear();
    // An open gesture gets an empty step rather than none, so its later changes are still
    // recorded.
    if (openStep)
        openStep = std::make_unique<Step>();
    usedBytes = 0;
}

void PaintStateManager::ClearStates(const PaintableTexture& layer) {
    auto forget = [&](Step& step) {
        auto it = std::find_if(step.layers.begin(), step.layers.end(),
                               [&](const auto& l) { return l->layer == &layer; });
        if (it == step.layers.end())
            return;
        // Counted before the erase, because both the step's size and the total must lose exactly
        // this layer's tiles.
        const std::size_t bytes = (*it)->Bytes();
        step.bytes -= std::min(step.bytes, bytes);
        usedBytes -= std::min(usedBytes, bytes);
        step.layers.erase(it);
    };
    for (auto* list : {&undoSteps, &redoSteps}) {
        for (auto& s : *list)
            forget(*s);
        // Steps that held only this layer's changes are now empty and would make an undo do
        // nothing.
        std::erase_if(*list, [](const std::unique_ptr<Step>& s) { return !s->HasChanges(); });
    }
    if (openStep)
        forget(*openStep);
}

} // namespace tintora
