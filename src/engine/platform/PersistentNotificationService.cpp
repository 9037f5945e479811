/*
 * Keeps the channels, pending notifications and next id held by the base class in a JSON document
 * on disk. The constructor loads that document once; from then on Changed writes the complete
 * state anew, not just the difference. ToJson and FromJson are the two halves of the format for a
 * notification, so a key changed in one must change in the other.
 */
#include "engine/platform/PersistentNotificationService.h"

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace tintora {

namespace {
// Whole seconds and no zone: a fire time of 10:00:00.750 comes back as 10:00:00. The text is read
// back as UTC, so a fire time must already be in UTC when it is saved to name the same moment
// afterwards.
constexpr const char* kTimeFormat = "yyyy-MM-ddTHH:mm:ss";

nlohmann::json ToJson(const LocalNotification& n) {
    return {{"id", n.id},
            {"channelId", n.channelId},
            {"tag", n.tag},
            {"title", n.title},
            {"text", n.text},
            {"fireTime", n.fireTime.toString(kTimeFormat).toStdString()},
            {"color", {n.colorR, n.colorG, n.colorB, n.colorA}},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"showTimestamp", n.showTimestamp},
            {"bigTextStyle", n.bigTextStyle}};
}

// Keys read with at() are required and throw when missing; those read with value() fall back to a
// default, so a file without them still loads. An exception from here reaches the catch in Load,
// which gives up the whole schedule and not just this entry.
LocalNotification FromJson(const nlohmann::json& j) {
    LocalNotification n;
    n.id = j.at("id").get<int>();
    n.channelId = j.at("channelId").get<std::string>();
    n.tag = j.value("tag", "");
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.fireTime =
        QDateTime::fromString(QString::fromStdString(j.at("fireTime").get<std::string>()), kTimeFormat);
    n.fireTime.setTimeSpec(Qt::UTC);
    // Qt reports text it cannot parse as an invalid time without throwing, so it is turned into an
    // exception here to take the same path as other damage.
    if (!n.fireTime.isValid())
        throw std::runtime_error("bad fire time");
    const auto& c = j.at("color");
    // Needs four elements in the order red, green, blue, alpha; a shorter array throws.
    n.colorR = c.at(0), n.colorG = c.at(1), n.colorB = c.at(2), n.colorA = c.at(3);
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    n.showTimestamp = j.value("showTimestamp", true);
    n.bigTextStyle = j.value("bigTextStyle", false);
    return n;
}
} // namespace

PersistentNotificationService::PersistentNotificationService(std::string path) : filePath(std::move(path)) {
    Load();
}

void PersistentNotificationService::Load() {
    if (!FileUtil::Exists(filePath))
        return;
    QByteArray bytes;
    std::string reason;
    if (!FileUtil::ReadFile(filePath, bytes, &reason)) {
        // A file that cannot be read is left in place; only one with bad content is set aside.
        loadError = "cannot read " + filePath + ": " + reason;
        Log::Error("Notifications: " + loadError);
        return;
    }
    // Changed returns at once while this is set, so a half-loaded state cannot be written over the
    // file.
    loading = true;
    try {
        const auto doc = nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size());
        nextId = doc.at("nextId").get<int>();
        for (const auto& c : doc.at("channels")) {
            NotificationChannel ch;
            ch.id = c.at("id").get<std::string>();
            ch.name = c.value("name", "");
            ch.description = c.value("description", "");
            ch.importance = c.value("importance", 3);
            ch.canBypassDnd = c.value("canBypassDnd", false);
            ch.canShowBadge = c.value("canShowBadge", true);
            ch.enableLights = c.value("enableLights", false);
            ch.enableVibration = c.value("enableVibration", false);
            ch.lockScreenVisibility = c.value("lockScreenVisibility", 0);
            channels[ch.id] = ch;
        }
        for (const auto& n : doc.at("pending")) {
            LocalNotification ln = FromJson(n);
            pending[ln.id] = ln;
            // Keeps the next id above the ids already pending, even when the stored counter lags
            // behind. A stored 3 with a pending id of 7 gives 8, so a new notification does not
            // replace an existing one.
            nextId = std::max(nextId, ln.id + 1);
        }
    } catch (const std::exception& e) {
        // Moved away before anything else is written, because the next Changed would write to this
        // same path.
        const std::string aside = FileUtil::SetAside(filePath);
        loadError = "invalid schedule " + filePath + " (" + e.what() + "), " +
                    (aside.empty() ? std::string("it could not be moved aside") : "kept as " + aside);
        Log::Error("Notifications: " + loadError);
        // Entries read before the error are dropped too, so a damaged file does not leave part of
        // a schedule behind.
        channels.clear();
        pending.clear();
        nextId = 1;
    }
    loading = false;
}

void PersistentNotificationService::Changed() {
    if (loading)
        return;
    nlohmann::json doc;
    doc["nextId"] = nextId;
    doc["channels"] = nlohmann::json::array();
    for (const auto& [id, c] : channels) {
        doc["channels"].push_back({{"id", c.id},
                                   {"name", c.name},
                                   {"description", c.description},
                                   {"importance", c.importance},
                                   {"canBypassDnd", c.canBypassDnd},
                                   {"canShowBadge", c.canShowBadge},
                                   {"enableLights", c.enableLights},
                                   {"enableVibration", c.enableVibration},
                                   {"lockScreenVisibility", c.lockScreenVisibility}});
    }
    doc["pending"] = nlohmann::json::array();
    for (const auto& n : Pending())
        doc["pending"].push_back(ToJson(n));
    std::string error;
    // Counted before the write, so a failed attempt adds to the number as well.
    ++writes;
    writeError.clear();
    if (!FileUtil::WriteFileAtomically(filePath, QByteArray::fromStdString(doc.dump(1)), &error)) {
        writeError = "cannot write " + filePath + ": " + error;
        Log::Error("Notifications: " + writeError);
    }
}

} // namespace tintora
