#pragma once
// GameManager: drives the start of the app (the sound switch is painting/SoundSetting).
//
// When the scene has started (its first frame, after every object of the scene was created)
// it runs the start steps in order: the saved record registers and every record loads; the
// catalogue rebuilds its flat list; paintings the record does not know come back as works
// (WorksReconciler); the artwork store builds the library from the record; the saved brush
// type, colour and texture go to the brush manager; the menu manager opens the loading screen
// "StartLoadingMenu", whose end runs the start callback (OnLoadingFinished).
//
// A record that was lost (damaged, with no good copy) is rebuilt: the works come back from
// the paintings on disk, the onboarding and tutorial are not shown again to someone who has
// used the app, and the home screen tells the user once, in "NoticePopup". A rebuilt or
// reconciled record is written at once, so that the next start finds it whole.
//
// Each start phase is logged with its time ("Start-up: catalogue ready at 12 ms").
// Saving at pause, resume and quit is the save registry's own (SaveManager).
// A scene singleton. Main thread only.

#include "base/SceneSingleton.h"
#include "catalogue/TextureConfigItem.h"

#include <QElapsedTimer>
#include <memory>

namespace tintora {

class GameManager : public SceneSingleton<GameManager> {
public:
    // Hands the picture to the painting session and loads it.
    void StartLevel(const std::shared_ptr<TextureConfigItem>& textureConfigItem);

    // The start callback, run when the loading screen's time is over: the home screen
    // opens; then on a later run the banner is asked for, on a first run the language popup
    // opens (followed by the onboarding) and, a second later, the medium rectangle.
    void OnLoadingFinished();

    // Terms of the notice shown once when the saved record had to be rebuilt.
    static constexpr const char* RebuiltTitleTerm = "Notice_RecordRebuilt_Title";
    static constexpr const char* RebuiltBodyTerm = "Notice_RecordRebuilt_Body";

    void Start() override;

private:
    void RunStartSteps();
    // Mends the record after its load: lost works come back; true when it was rebuilt.
    bool RestoreWorks();
    // "Start-up: <phase> at <ms> ms" in the log, timed from the first start step.
    void LogPhase(const char* phase);

    QElapsedTimer phaseClock;
    bool recordRebuilt = false;
};

} // namespace tintora
