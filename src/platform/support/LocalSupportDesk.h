#pragma once

#include "foundation/json/Json.h"
#include "platform/support/IUserVoicePlatform.h"
#include "platform/support/SupportSheet.h"

#include <filesystem>

namespace plinkary {

/// Stands in for the support service. What the player writes goes into a file, one JSON line each.
class LocalSupportDesk final : public Owner, public IUserVoicePlatform {
public:
    explicit LocalSupportDesk(std::filesystem::path ticketsFile) : _ticketsFile(std::move(ticketsFile)) {}

    void Initialize(const std::string& json) override { _config = ParseJson(json); }
    void ShowInterface() override { Show(SupportPage::Home); }
    void ShowForum() override { Show(SupportPage::Idea); }
    void ShowContactUs() override { Show(SupportPage::Contact); }
    void ShowNewIdeas() override { Show(SupportPage::Idea); }

private:
    void Show(SupportPage page);
    void FileTicket(SupportPage form, const std::string& text);

    std::filesystem::path _ticketsFile;
    Json _config;
    Handle<SupportSheet> _sheet;
};

} // namespace plinkary
