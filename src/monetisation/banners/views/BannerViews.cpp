/*
 * Picks the view class that matches a banner's look and fills in its pictures. The two in-house
 * kinds share one template and differ in which of its children they load. Each picture is first
 * requested through the image loader, and the system's downloader steps in when that yields
 * nothing at once.
 */
#include "monetisation/banners/views/BannerViews.h"

#include "content/UrlFormatter.h"
#include "content/images/ImageDownloader.h"
#include "content/images/ImageLoader.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "monetisation/banners/IBannerSystem.h"

namespace plinkary {

using namespace BannerVisualData;

// A null look fails every cast and ends in null like an unsupported kind; the holder then
// collapses.
BaseBannerView* InstantiateBannerView(const BaseVisualData* visualization, Node& parent) {
    if (dynamic_cast<const TypeA*>(visualization)) {
        return &Instantiate<BannerTypeA>(parent, "InhouseBanner");
    }
    if (dynamic_cast<const TypeB*>(visualization)) {
        return &Instantiate<BannerTypeB>(parent, "InhouseBanner");
    }
    if (dynamic_cast<const TypeNull*>(visualization)) {
        // Built as a bare node rather than from a template, as it has nothing to draw.
        return &Node::Create("BannerTypeNull", &parent).AddComponent<BannerTypeNull>();
    }
    return nullptr;
}

void BaseBannerInhouseView::Awake() {
    GetNode().GetOrAddComponent<Button>().onClick.Connect(this, &BaseBannerInhouseView::OnClick);
}

void BaseBannerInhouseView::LoadBannerImage(const char* childName, const std::string& url) const {
    // An empty address leaves the child as the template made it, without adding a loader.
    if (url.empty()) {
        return;
    }
    ImageLoader& loader = GetNode().Require(childName).GetOrAddComponent<ImageLoader>();
    loader.Load(UrlFormatter::Format(url));
    // A source that is already set means the loader had something to show, so the downloader is
    // not asked.
    if (loader.image->GetSource().empty()) {
        _bannerSystem->Downloader().GetSpriteLater(
            url, {this, [this, name = std::string(childName)](const std::string& pictureId) {
                      // The fresh copy may have come first.
                      ImageLoader& shown = GetNode().Require(name).GetOrAddComponent<ImageLoader>();
                      // The answer may come later, so the child is looked up again by a copied
                      // name and its state is checked afresh; a picture already there is kept.
                      if (shown.image->GetSource().empty()) {
                          shown.SetSprite(pictureId);
                      }
                  }});
    }
}

void BannerTypeA::SetupView(const BaseVisualData& visualization) {
    // The reference cast throws on a mismatch, so this view must only get the look that
    // InstantiateBannerView paired it with.
    LoadBannerImage("foreground", dynamic_cast<const TypeA&>(visualization).assetUrl);
}

void BannerTypeB::SetupView(const BaseVisualData& visualization) {
    const auto& pictures = dynamic_cast<const TypeB&>(visualization);
    // The two loads are independent: either address may be empty, or arrive late, without holding
    // up the other.
    LoadBannerImage("foreground", pictures.foregroundUrl);
    LoadBannerImage("background", pictures.backgroundUrl);
}

} // namespace plinkary
