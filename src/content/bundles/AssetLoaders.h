#pragma once

#include "core/config/tables/AssetConfig.h"
#include "engine/Object.h"

namespace plinkary {

class AssetManager;

/// One cycle of bringing bundles up to date. After `onError` it waits for its owner to call `Retry`.
class IAssetLoader : public Object {
public:
    IAssetLoader(AssetManager& assetManager, AssetManagementData assetConfig);

    Signal<> onError;
    /// Whether the cycle is done, and whether it brought data that is not loaded yet.
    Signal<bool, bool> onSaveState;

    virtual Routine ProcessNode() = 0;
    virtual void Retry();
    float GetProgress() const;

protected:
    /// Checks the server and goes on until a handler clears `_isWaiting`.
    Routine Update();
    void StartListening();
    void StopListening();
    void CompleteProgress() { _downloadProgress = _loadLocalProgress = 1; }
    virtual void OnServerResult(bool isSuccess, bool isNewAssetBundle) = 0;
    virtual void OnLocalResult(bool isSuccess) = 0;
    void Fail(std::string_view message) const;

    Handle<AssetManager> _assetManager;
    AssetManagementData _assetConfig;
    bool _isWaiting = false;

private:
    std::vector<Connection> _connections;
    float _downloadProgress = 0;
    float _loadLocalProgress = 0;
};

/// Updates the content folder and loads nothing: what arrives takes effect at the next start.
class AssetDownLoader final : public IAssetLoader {
public:
    using IAssetLoader::IAssetLoader;

    Routine ProcessNode() override;

private:
    void OnServerResult(bool isSuccess, bool isNewAssetBundle) override;
    void OnLocalResult(bool isSuccess) override;
};

/// Updates the content folder, then loads it. A bundle that fails to load has been dropped, and is fetched again once
/// before the player hears of it.
class AssetLoaderSync final : public IAssetLoader {
public:
    using IAssetLoader::IAssetLoader;

    Routine ProcessNode() override { return Update(); }
    void Retry() override;

private:
    void OnServerResult(bool isSuccess, bool isNewAssetBundle) override;
    void OnLocalResult(bool isSuccess) override;

    bool _isFetchingDropped = false;
};

/// Loads what the device holds and updates behind it. It waits for the server only when that load fails.
class AssetLoaderAsync final : public IAssetLoader {
public:
    using IAssetLoader::IAssetLoader;

    Routine ProcessNode() override;
    void Retry() override;

private:
    void OnServerResult(bool isSuccess, bool isNewAssetBundle) override;
    void OnLocalResult(bool isSuccess) override { _isLoadLocalSuccess = isSuccess; }

    bool _isLoadLocalSuccess = false;
    int _numRetry = 0;
};

} // namespace plinkary
