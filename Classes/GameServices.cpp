/*
 * Owns the HTTP client and installs it for the engine for as long as this object lives.
 */
#include "Classes/GameServices.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/net/HttpClient.h"

GameServices::GameServices(const std::string& dataFolder)
    : http_(std::make_unique<engine::HttpClient>(
          [](engine::HttpClient::Task task) { engine::director().runOnMainThread(std::move(task)); })) {
    if (!dataFolder.empty()) {
        engine::files().setWritablePath(dataFolder);
    }
    engine::setHttpClient(http_.get());
}

GameServices::~GameServices() {
    // A client that someone else has installed since then is left in place.
    if (engine::httpClient() == http_.get()) {
        engine::setHttpClient(nullptr);
    }
    http_.reset();
}
