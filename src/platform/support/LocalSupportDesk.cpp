/*
 * Opens the support sheet when a page is asked for, and adds what the player sends to a tickets
 * file. Control goes round between the two: Show gives the sheet a page, the sheet's onSend calls
 * FileTicket, and that shows either the Sent page or a failure.
 */
#include "platform/support/LocalSupportDesk.h"

#include "foundation/files/Files.h"
#include "foundation/time/DeviceClock.h"

namespace plinkary {

void LocalSupportDesk::Show(SupportPage page) {
    // Connected only when a sheet is opened; connecting at every Show would file one message
    // several times.
    if (!_sheet) {
        _sheet = &SystemSheet::Open<SupportSheet>();
        _sheet->onSend.Connect(this, &LocalSupportDesk::FileTicket);
    }
    for (const char* section : {"showKnowledgeBase", "showContactUs", "showPostIdea"}) {
        _sheet->GetNode().Set(section, JsonBool(_config, section, true));
    }
    _sheet->Show(page);
}

void LocalSupportDesk::FileTicket(SupportPage form, const std::string& text) {
    const Json ticket = {{"time", DeviceClock::UtcNow().ToIso8601()},
                         {"kind", EnumName(form)},
                         {"customFields", JsonMember(_config, "customFields")},
                         {"text", text}};
    try {
        // The write replaces the whole file, so the earlier tickets are read first and written
        // back in front of the new one.
        const std::string earlier = std::filesystem::exists(_ticketsFile) ? Files::Read(_ticketsFile) : "";
        Files::WriteAtomically(_ticketsFile, earlier + DumpJson(ticket) + '\n');
        _sheet->Show(SupportPage::Sent);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("The support ticket could not be saved: {}", error.what());
        _sheet->ShowSendFailure();
    }
}

} // namespace plinkary
