#pragma once

namespace plinkary {

/// Binds what lower floors declare of analytics (purchase and challenge reports, the first-time round count) to
/// the analytics manager and its records, and what analytics reads of tournaments and the story to their services.
void BindAnalyticInterfaces();

} // namespace plinkary
