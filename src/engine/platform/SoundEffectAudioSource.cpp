/*
 * Plays one clip at a time through a QSoundEffect that exists only if a device was found at
 * construction. The setters keep the base class's state up to date and pass it on when there is an
 * effect.
 */
#include "engine/platform/SoundEffectAudioSource.h"

#include "engine/core/AppContext.h"
#include "engine/core/Resources.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace tintora {

SoundEffectAudioSource::SoundEffectAudioSource() {
    if (QCoreApplication::instance() && !QMediaDevices::audioOutputs().isEmpty())
        effect = std::make_unique<QSoundEffect>();
}

SoundEffectAudioSource::~SoundEffectAudioSource() = default;

void SoundEffectAudioSource::SetClip(const std::string& clipPath) {
    if (clipPath == clip)
        return;
    clip = clipPath;
    if (!effect)
        return;
    const std::string file =
        clip.empty() ? std::string() : AppContext::Current().GetResources().Find(clip, {".wav"});
    // A clip that is not found clears the source, so the previous one cannot be played by mistake.
    effect->setSource(file.empty() ? QUrl() : QUrl::fromLocalFile(QString::fromStdString(file)));
}

void SoundEffectAudioSource::SetLoop(bool value) {
    // The base runs first because the line below reads the value it stored.
    AudioSourceBase::SetLoop(value);
    if (effect)
        effect->setLoopCount(loop ? QSoundEffect::Infinite : 1);
}

void SoundEffectAudioSource::SetVolume(float value) {
    AudioSourceBase::SetVolume(value);
    if (effect)
        effect->setVolume(volume);
}

void SoundEffectAudioSource::Play() {
    playing = true;
    if (!effect)
        return;
    // Stopping first makes a second Play start the clip again from the beginning.
    effect->stop();
    effect->play();
}

void SoundEffectAudioSource::Stop() {
    playing = false;
    if (effect)
        effect->stop();
}

bool SoundEffectAudioSource::IsPlaying() const {
    if (!playing)
        return false;
    // Loading counts as playing, or a clip started before its file is loaded would seem finished.
    if (effect)
        return effect->isPlaying() || (effect->status() == QSoundEffect::Loading);
    return loop;
}

} // namespace tintora
