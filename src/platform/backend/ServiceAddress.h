#pragma once

namespace plinkary::ServiceAddress {

/// The name under which the game and its configuration know the server. `app/` points it at the server inside this
/// process, or at the one given with --server.
inline constexpr char host[] = "plinkary.invalid";
inline constexpr char root[] = "https://plinkary.invalid";
/// Bundles and their manifest, pictures, remote configuration and the category update.
inline constexpr char content[] = "https://plinkary.invalid/content/";

} // namespace plinkary::ServiceAddress
