/*
 * Builds the button that offers a reward, with its prize, price and timer, and the animations that
 * show and hide it. Two animators share the work: the one on the root fades the whole offer, while
 * the one on the offer slides the button in or switches it off according to iState.
 */
#include "content/views/OfferView.h"

#include "content/kit/ui/Ui.h"
#include "engine/animation/Animator.h"
#include "meta/lobby/offer/IngameRVView.h"

namespace Zentoria::Content {

namespace {

using namespace kit;

AnimatorControllerPtr SlidingIn() {
    const Vec3 offScreen{-160, 0, 0};
    // Serves both as the start and as the hidden state, so the button stays off until iState asks
    // for it.
    const AnimationClip away = AnimationClip().Activate("BTN_Offer", {{0, false}});
    auto states = std::make_shared<AnimatorController>();
    states->Add("Default", away);
    // Comes in from 160 units to the left of its resting place.
    states->Add("Show", AnimationClip(0.4f).Move("BTN_Offer", {{0, offScreen}, {0.4f, {}, Ease::Back}}));
    states->Add("Hide", away);
    // The numbers come from RVButton's own enum, so reordering its values cannot break the match.
    states->FromAnyState("iState", Enum::ToInt(RVButton::EState::Show), "Show");
    states->FromAnyState("iState", Enum::ToInt(RVButton::EState::Hide), "Hide");
    return states;
}

void BuildOffer(Node& root) {
    auto& view = Place(root).Fill().Add<IngameRVView>();
    auto offer = Make<RVButton>(SafeArea(root), "Offer").Size(side::Card, 150).At(Align::TopLeft, {16, 272}).Grouped();
    view._rvButton = offer;

    auto card = Panel(offer, Tone::Magic).Fill();
    offer->BTN_Button = MakeButton(card, "BTN_Offer");
    Halo(card, side::Card).At(Align::Top, {0, -gap::Tight});
    auto picture = Icon(card, {}, side::Touch).Named("Prize").At(Align::Top, {0, gap::Tight});
    offer->IMG_Icon = picture;
    // Swings 7 degrees to either side and ends where it began, so it loops without a jerk.
    offer->AMT_Icon = picture.GetNode().Add<Animator>(AnimatorController::Single(
        "Wiggle", AnimationClip(1.2f).Loop().Turn("", {{0, {0, 0, -7}}, {0.6f, {0, 0, 7}}, {1.2f, {0, 0, -7}}})));
    offer->TMP_Price = Label(card).At(Align::Bottom, {0, 44});
    Icon(card, "video", side::Small).At(Align::TopRight, Vec2(-gap::Normal));

    auto timer =
        LegacyBar(card, Tone::Positive, 32).At(Align::Bottom, {0, gap::Normal}).FillWidth(gap::Tight, gap::Tight);
    // Reaches through the timer to the bar inside it, to make it run the other way.
    timer->_progressBar->_isReverse = true;
    offer->_progressView = timer;
    offer->_normalGaugeColor = ColorOf(Tone::Positive);
    offer->_redGaugeColor = ColorOf(Tone::Danger);
    offer->_redLimit = 0.7f;
    offer->AMT_Animator = offer.GetNode().Add<Animator>(SlidingIn());

    auto states = std::make_shared<AnimatorController>();
    // The state names are the view's own constants, and the clips find the node by the name
    // "Offer" given above.
    states->Add(IngameRVView::ANI_HIDE, AnimationClip().Fade("Offer", {{0, 0}}));
    states->Add(IngameRVView::ANI_SHOW, AnimationClip(0.2f).Fade("Offer", {{0, 0}, {0.2f, 1}}));
    view.ANI_Animation = root.Add<Animator>(states);
}

}  // namespace

void RegisterOfferView() {
    Template::Register("UI/Views/IngameRVView", BuildOffer);
}

}  // namespace Zentoria::Content
