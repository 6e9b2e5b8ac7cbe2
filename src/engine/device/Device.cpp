/*
 * Keeps the facts about the device in plain fields and tells listeners through signals about
 * connectivity, links, shared text and opened addresses. Until `ConnectToSystem` runs, the
 * clipboard is a string in the process and an opened address goes no further than its signal.
 * Afterwards the same calls reach the desktop through Qt, so a `QGuiApplication` must exist by
 * then.
 */
#include "engine/device/Device.h"

#include "engine/Engine.h"
#include "engine/storage/Folders.h"
#include "engine/storage/Preferences.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QSysInfo>
#include <QUrl>
#include <QUuid>

namespace plinkary {

Device& Device::Get() {
    return ProcessWide<Device>();
}

void Device::ConnectToSystem() {
    _connectedToSystem = true;
    // The C locale names no real language or country, so the defaults stay. A real locale outside
    // the known languages does replace English, with `Unknown`.
    if (const QLocale locale = QLocale::system(); locale.language() != QLocale::C) {
        systemLanguage = LanguageFromCode(QLocale::languageToCode(locale.language()).toStdString());
        countryCode = QLocale::territoryToCode(locale.territory()).toStdString();
    }
    name = QSysInfo::machineHostName().toStdString();
    model = "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
    operatingSystem = QSysInfo::prettyProductName().toStdString();
}

std::string_view Device::PlatformName() const {
    return platform == Platform::Android ? "Android" : "iPhone";
}

const std::string& Device::UniqueId() {
    if (_uniqueId.empty()) {
        KeyValueStore store(Folders::PersistentData() / "device.json");
        _uniqueId = store.GetString("id", QUuid::createUuid().toString(QUuid::Id128).toStdString());
        store.SetString("id", _uniqueId);
    }
    return _uniqueId;
}

void Device::SetOnline(bool online) {
    // The new value is in place before the signal goes out, so a listener that asks `IsOnline`
    // gets the same answer. Setting the same state twice emits once.
    if (std::exchange(_online, online) != online) {
        onOnlineChanged.Emit(online);
    }
}

void Device::ReceiveLink(std::string url) {
    _lastLink = url;
    onLinkReceived.Emit(url);
}

bool Device::OpenUrl(const std::string& url) {
    static const QStringList allowedSchemes{"http", "https", "mailto", "market", "itms-apps"};
    const QUrl address(QString::fromStdString(url));
    // `QUrl` lowercases the scheme, so "HTTPS" passes. Text without a scheme has an empty one and
    // is refused.
    if (!address.isValid() || !allowedSchemes.contains(address.scheme())) {
        Log::Warning("Not a web, mail or store address: {}", url);
        return false;
    }
    onUrlOpened.Emit(url);
    return !_connectedToSystem || QDesktopServices::openUrl(address);
}

void Device::ShareText(const std::string& text) {
    SetClipboard(text);
    onTextShared.Emit(text);
}

std::string Device::Clipboard() const {
    return _connectedToSystem ? QGuiApplication::clipboard()->text().toStdString() : _clipboard;
}

void Device::SetClipboard(const std::string& text) {
    if (_connectedToSystem) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    } else {
        _clipboard = text;
    }
}

} // namespace plinkary
