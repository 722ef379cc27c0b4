/*
 * Plays clips on SDL2_mixer channels and applies pitch by resampling them. play() and setPitch()
 * go through start(), which takes the converted bytes from the cache and puts a chunk over them on
 * a free channel. mChannelVoice names the owner of each channel, and a voice counts as live only
 * while its channel still names it. update() has to run regularly: it moves the clip positions on,
 * turns the tail of a re-pitched loop back into a full loop and removes voices that have ended.
 */
#include "app/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/NullAudioBackend.h"

namespace gb {

namespace {
// Pitches are rounded to this step so that close ones share a conversion: 1.02 gives step 20
// (1.0), 1.03 gives step 21 (1.05).
constexpr float kPitchStep = 0.05f;
constexpr int kInitialChannels = 16;
}  // namespace

// One clip at one pitch step in the device's format; `clip` keeps the source alive while the key is in use.
struct SdlAudioBackend::Converted {
    std::shared_ptr<const AudioClip> clip;
    std::vector<Uint8> bytes;
    int frameBytes = 1;
    double secondsPerByte = 0;  // of the source clip
};

std::unique_ptr<AudioBackend> SdlAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("Audio: no audio subsystem (") + SDL_GetError() + "), sounds are silent");
        return std::make_unique<NullAudioBackend>();
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string name = driver ? driver : "";
    // SDL's dummy driver discards the sound and its disk driver writes it to a file, so both count
    // as having no device.
    if (name.empty() || name == "dummy" || name == "disk" ||
        Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::warning("Audio: no audio device (driver '" + name + "'" + (name.empty() ? "" : ", ") + Mix_GetError() +
                     "), sounds are silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    Format device{};
    Mix_QuerySpec(&device.frequency, &device.format, &device.channels);
    Mix_AllocateChannels(kInitialChannels);
    Log::info("Audio: " + name + " at " + std::to_string(device.frequency) + " Hz, " + std::to_string(device.channels) +
              " channel(s)");
    return std::unique_ptr<AudioBackend>(new SdlAudioBackend(device));
}

SdlAudioBackend::SdlAudioBackend(Format device) : mDevice(device), mChannelVoice(kInitialChannels, 0) {}

// The channels play from bytes held in mConverted, which is freed after this body, so they are
// halted first.
SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::pitchStep(float pitch) {
    return std::max(1, static_cast<int>(std::lround(pitch / kPitchStep)));
}

const SdlAudioBackend::Converted* SdlAudioBackend::converted(const std::shared_ptr<const AudioClip>& clip,
                                                             float pitch) {
    const int step = pitchStep(pitch);
    auto key = std::make_pair(clip.get(), step);
    // Entries are never removed, so the returned pointer and the bytes behind it last as long as
    // the backend.
    if (auto it = mConverted.find(key); it != mConverted.end()) return it->second.get();
    if (clip->sampleRate <= 0 || clip->samples.empty()) return nullptr;

    // Pitch by resampling: the clip is taken as recorded at rate * pitch.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(clip->sampleRate * step * kPitchStep)));
    // A 44100 Hz clip at pitch 1.5 is declared as 66150 Hz; converted for a 44100 Hz device it has
    // two thirds of the samples and sounds higher.
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, 1, sourceRate, mDevice.format, mDevice.channels, mDevice.frequency);
    if (!stream) {
        Log::error("Audio: cannot convert '" + clip->name + "': " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioStreamPut(stream, clip->samples.data(), static_cast<int>(clip->samples.size() * sizeof(float)));
    SDL_AudioStreamFlush(stream);
    auto out = std::make_unique<Converted>();
    out->clip = clip;
    out->bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    out->bytes.resize(static_cast<size_t>(
        std::max(0, SDL_AudioStreamGet(stream, out->bytes.data(), static_cast<int>(out->bytes.size())))));
    SDL_FreeAudioStream(stream);
    out->frameBytes = std::max(1, SDL_AUDIO_BITSIZE(mDevice.format) / 8 * mDevice.channels);
    // Measured on the converted bytes, so the pitch is included: at pitch 2 there are half as
    // many, each worth twice the clip time.
    out->secondsPerByte = out->bytes.empty() ? 0 : clip->duration() / out->bytes.size();
    return (mConverted[key] = std::move(out)).get();
}

bool SdlAudioBackend::start(VoiceState& voice, double fromSeconds, bool loop) {
    const Converted* c = converted(voice.clip, voice.pitch);
    if (!c || c->bytes.empty()) return false;
    const size_t whole = c->bytes.size() - c->bytes.size() % c->frameBytes;
    size_t offset = c->secondsPerByte > 0 ? static_cast<size_t>(fromSeconds / c->secondsPerByte) : 0;
    // Both ends fall on whole frames: with 4-byte frames an offset of 10 becomes 8. A cut inside a
    // frame would mix up the channels' samples.
    offset = std::min(offset - offset % c->frameBytes, whole);
    if (offset >= whole) return false;
    // A chunk over the cached bytes from the offset: the mixer neither copies nor frees them.
    auto chunk = std::make_shared<Mix_Chunk>(Mix_Chunk{0, const_cast<Uint8*>(c->bytes.data() + offset),
                                                       static_cast<Uint32>(whole - offset), MIX_MAX_VOLUME});
    int channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    if (channel < 0) {
        // No channel is free: 16 become 32. The owner table grows along, so that the new channel's
        // index is valid in it.
        mChannelVoice.resize(mChannelVoice.size() * 2, 0);
        Mix_AllocateChannels(static_cast<int>(mChannelVoice.size()));
        channel = Mix_PlayChannel(-1, chunk.get(), loop ? -1 : 0);
    }
    if (channel < 0) {
        Log::warning("Audio: cannot play '" + voice.clip->name + "': " + Mix_GetError());
        return false;
    }
    voice.channel = channel;
    // This can free the previous chunk, so start() must be called once the old channel is halted
    // or has run out, as setPitch() and update() do.
    voice.chunk = std::move(chunk);
    voice.clipSeconds = fromSeconds;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(voice.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    return true;
}

AudioBackend::Voice SdlAudioBackend::play(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch,
                                          bool loop) {
    if (!clip) return 0;
    VoiceState state{clip, volume, pitch, loop, -1, 0, false, nullptr};
    if (!start(state, 0, loop)) return 0;
    const Voice id = mNextVoice++;
    mChannelVoice[state.channel] = id;
    mVoices[id] = std::move(state);
    return id;
}

SdlAudioBackend::VoiceState* SdlAudioBackend::find(Voice voice) {
    return const_cast<VoiceState*>(std::as_const(*this).find(voice));
}

const SdlAudioBackend::VoiceState* SdlAudioBackend::find(Voice voice) const {
    auto it = mVoices.find(voice);
    // A finished voice stays in mVoices until update(), and its channel may have gone to another
    // voice by then; the check keeps stop() and setVolume() from touching that one.
    if (it == mVoices.end() || mChannelVoice[it->second.channel] != voice) return nullptr;
    return &it->second;
}

void SdlAudioBackend::halt(VoiceState& voice) {
    Mix_HaltChannel(voice.channel);
    mChannelVoice[voice.channel] = 0;
}

void SdlAudioBackend::stop(Voice voice) {
    if (VoiceState* v = find(voice)) halt(*v);
    mVoices.erase(voice);
}

void SdlAudioBackend::setVolume(Voice voice, float volume) {
    if (VoiceState* v = find(voice)) {
        v->volume = volume;
        Mix_Volume(v->channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

void SdlAudioBackend::setPitch(Voice voice, float pitch) {
    VoiceState* v = find(voice);
    // 1.00 and 1.02 share a step, so the sound goes on undisturbed; the exact pitch still sets the
    // speed of clipSeconds.
    if (!v || pitchStep(pitch) == pitchStep(v->pitch)) {
        if (v) v->pitch = pitch;
        return;
    }
    const double at = v->clipSeconds;
    halt(*v);
    v->pitch = pitch;
    // The mixer loops the chunk it is given. For a 4 s clip re-pitched at 3 s that would repeat
    // the last second, so the tail plays once and update() then loops the clip from its start.
    v->restartLoop = v->loop && at > 0;
    if (start(*v, at, v->loop && at <= 0))
        mChannelVoice[v->channel] = voice;
    else
        mVoices.erase(voice);
}

bool SdlAudioBackend::isPlaying(Voice voice) const {
    const VoiceState* v = find(voice);
    return v && (v->restartLoop || Mix_Playing(v->channel));
}

void SdlAudioBackend::update(float dt) {
    for (auto it = mVoices.begin(); it != mVoices.end();) {
        VoiceState& v = it->second;
        const double duration = v.clip->duration();
        v.clipSeconds += static_cast<double>(dt) * v.pitch;
        if (v.loop && duration > 0) v.clipSeconds = std::fmod(v.clipSeconds, duration);
        const bool owned = mChannelVoice[v.channel] == it->first;
        // Runs before the liveness test below, which would otherwise remove the voice in the gap
        // between tail and loop.
        if (owned && v.restartLoop && !Mix_Playing(v.channel)) {
            v.restartLoop = false;
            if (start(v, 0, true)) mChannelVoice[v.channel] = it->first;
        }
        const bool alive = mChannelVoice[v.channel] == it->first && Mix_Playing(v.channel);
        it = alive ? std::next(it) : mVoices.erase(it);
    }
}

}  // namespace gb
