/*
 * Assembles the data from which the UI manager works: layers, transitions and content scenes, then
 * the screens, one group after another. The parts refer to each other by name, a screen to its
 * layer and transitions and a scene to its first screens, so a renamed entry must be renamed
 * wherever it is used.
 */
#include "app/screens/ScreenList.h"

#include "ui/scenes/BaseSceneTransition.h"
#include "ui/transitions/UITransition.h"

namespace plinkary {

namespace {

// A higher order lies above a lower one. The gaps leave room for things outside the layers, such
// as the banner holder at 25.
void AddLayers(UIData& ui) {
    ui.layerRegistries = {
        {.name = Layers::Background, .sortingOrder = -10}, //
        {.name = Layers::Screens, .sortingOrder = 10},     //
        {.name = Layers::Navigation, .sortingOrder = 20},  //
        {.name = Layers::Dialogs, .sortingOrder = 30},     //
        {.name = Layers::Toasts, .sortingOrder = 40},      //
        {.name = Layers::Overlay, .sortingOrder = 200},
    };
    ui.defaultLayer = Layers::Screens;
}

void AddTransitions(UIData& ui) {
    using enum UIFade::Direction;
    using enum UISlide::Position;
    // Settings are passed with named fields, so an entry states just what differs from the
    // defaults.
    const auto fade = [](const char* name, UIFade::Settings settings) {
        return std::make_shared<UIFade>(name, settings);
    };
    // Leaving takes about half as long as entering for screens (0.12s against 0.22s) and dialogs
    // (0.14s against 0.28s). A dialog grows from 0.8 of its size, and OutBack carries it slightly
    // past full size before it settles.
    ui.uiTransitions = {
        std::make_shared<UITransition>(Transitions::None),
        fade(Transitions::ScreenIn, {.direction = In, .duration = 0.22s, .hiddenDrop = 60}),
        fade(Transitions::ScreenOut, {.direction = Out, .duration = 0.12s, .ease = Ease::InQuad}),
        fade(Transitions::DialogIn, {.direction = In, .duration = 0.28s, .ease = Ease::OutBack, .hiddenScale = 0.8f}),
        fade(Transitions::DialogOut, {.direction = Out, .duration = 0.14s, .ease = Ease::InQuad, .hiddenScale = 0.9f}),
        fade(Transitions::FadeIn, {.direction = In, .duration = 0.15s}),
        fade(Transitions::FadeOut, {.direction = Out, .duration = 0.15s}),
        std::make_shared<UISlide>(Transitions::SlideInFromRight, Right, Center, 0.2s),
        std::make_shared<UISlide>(Transitions::SlideOutToRight, Center, Right, 0.2s),
    };
}

void AddContentScenes(UIData& ui) {
    // The three round scenes share this one cover, which refers to the screen that
    // AddCommonScreens registers as "SceneCover".
    const auto behindCover = std::make_shared<LoadingCover>("SceneCover");
    ui.defaultSceneTransition = std::make_shared<BaseSceneTransition>();
    ui.listCommonUI = {"Game.BackgroundScreen", "SceneCover"};
    ui.sceneDatas = {
        {.Name = "Menu", .StartLayers = {"Game.SectionHolder"}},
        {.Name = "CoreGame", .Enter = behindCover},
        {.Name = "StoryModeCoreGame", .Enter = behindCover},
        {.Name = "TimeTrialCoreGame", .Enter = behindCover},
        {.Name = "WordListVerify"},
        {.Name = "CategoryVerifier"},
    };
}

} // namespace

// Makes new data at each call, so a master scene built again after a reboot does not inherit
// changes made to the old data.
std::shared_ptr<UIData> MakeUIData() {
    auto ui = std::make_shared<UIData>();
    AddLayers(*ui);
    AddTransitions(*ui);
    AddContentScenes(*ui);
    AddCommonScreens(*ui);
    AddRoundScreens(*ui);
    AddMatchScreens(*ui);
    AddRewardScreens(*ui);
    AddBackendScreens(*ui);
    AddMenuScreens(*ui);
    AddMonetisationScreens(*ui);
    AddSoloScreens(*ui);
    AddProgressionScreens(*ui);
    AddToolScreens(*ui);
    AddEditorToolScreens(*ui);
    return ui;
}

} // namespace plinkary
