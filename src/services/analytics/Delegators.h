/*
 * Makes each family of events look like a single handler: a class implements its family's handler
 * interface and passes every call, arguments unchanged, to the handlers held by its
 * `EventDelegator` base. The `TryAdd` overrides are the base's hooks for adding those handlers,
 * and a class overrides only the hooks of services it reports to. Game code gets the families from
 * the accessors of `AnalyticsSender`, which run the set-up first.
 */
#pragma once

#include "services/analytics/EventDelegator.h"
#include "services/analytics/EventHandlers.h"

// The twelve families of events, and which services hear each.
namespace Quillfen::Core::AnalyticsV2 {

// Shared by the five ad formats, which differ only in the hooks they override. Each format still
// needs a class of its own, because `AnalyticsSender` picks a family from its tuple by type, and
// `std::get` requires that type to occur there once.
class AdsEventDelegator : public EventDelegator<IAdsEventHandler> {
public:
    // Final, so that a format can vary its handlers but not what happens to an event on the way to
    // them.
    void Handle(const AdEvent& event) final { Dispatch(&IAdsEventHandler::Handle, event); }
};

class StageEventDelegator final : public EventDelegator<IStageEventHandler> {
public:
    // Passes on stages of every type. Filtering is left to the handlers, as
    // `StageEventHandler_Adjust` does with its type check.
    void StartStage(const StageRef& stage) override { Dispatch(&IStageEventHandler::StartStage, stage); }
    void CompleteStage(const StageRef& stage, int score) override {
        Dispatch(&IStageEventHandler::CompleteStage, stage, score);
    }
    // Attribution takes no notice of failures: its handler overrides this with an empty body.
    void FailStage(const StageRef& stage) override { Dispatch(&IStageEventHandler::FailStage, stage); }

private:
    // Private, yet the base can still call it, since access is checked against the class through
    // which a virtual method is called. Code outside cannot add a handler a second time this way.
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddFunnel() override;
};

class OpenAdEventDelegator final : public AdsEventDelegator {
    void TryAddFirebaseHandler() override;
};

class InterstitialEventDelegator final : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

/// Unlike the others, it tells app analytics first.
class RewardedEventDelegator final : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

class BannerEventDelegator final : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

// Has no attribution hook, so neither the revenue nor the shows of native ads are reported there
// by this family.
class NativeAdEventDelegator final : public AdsEventDelegator {
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
};

class ResourceEventDelegator final : public EventDelegator<IResourceEventHandler> {
public:
    // The direction lies in the method that is called, `Source` or `Sink`; the amount is passed on
    // with the sign it was given.
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override {
        Dispatch(&IResourceEventHandler::Source, currency, amount, placement, itemId);
    }
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override {
        Dispatch(&IResourceEventHandler::Sink, currency, amount, placement, itemId);
    }

private:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
};

class FunnelEventDelegator final : public EventDelegator<IFunnelEventHandler> {
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override {
        Dispatch(&IFunnelEventHandler::SendFunnelEvent, category, action, eventLog);
    }

private:
    void TryAddGameAnalyticsHandler() override;
};

class CustomEventDelegator final : public EventDelegator<ICustomEventHandler> {
public:
    // The short form for callers, who may leave out trailing lists: an event with texts alone gets
    // empty integers and reals. Lists written in the call are temporaries that end with it, so a
    // handler must copy whatever it wants to keep.
    void Send(std::string_view eventName, const Texts& stringParams = {}, const Integers& longParams = {},
              const Reals& doubleParams = {}) {
        SendCustomEvent(eventName, stringParams, longParams, doubleParams);
    }
    void SendCustomEvent(std::string_view eventName, const Texts& stringParams, const Integers& longParams,
                         const Reals& doubleParams) override {
        Dispatch(&ICustomEventHandler::SendCustomEvent, eventName, stringParams, longParams, doubleParams);
    }

private:
    void TryAddFirebaseHandler() override;
};

class PaymentEventDelegator final : public EventDelegator<IPaymentEventHandler> {
public:
    /// A store's receipt and the signed part of it, for a game that checks them.
    struct PurchaseReceipts {
        std::string Store;
        std::string TransactionID;
        std::string Payload;
    };
    // Shares its name with the string in `PurchaseReceipts` but is a separate type. `Send()` takes
    // neither of them.
    struct Payload {
        std::string signature;
        std::string json;
    };

    void Send(const PaymentInfo& payment) override { Dispatch(&IPaymentEventHandler::Send, payment); }

private:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
};

class DesignEventDelegator final : public EventDelegator<IDesignEventHandler> {
public:
    // The list and its views do not own their text, so handlers must use or copy the parts before
    // returning. An empty `eventValue` means that there is none, which is not the same as 0.
    void SendEvent(std::initializer_list<std::string_view> parts, std::optional<float> eventValue = {}) override {
        Dispatch(&IDesignEventHandler::SendEvent, parts, eventValue);
    }

private:
    void TryAddGameAnalyticsHandler() override;
};

class MobileNotificationEventDelegate final : public EventDelegator<IMobileNotificationEventHandler> {
public:
    void Send(std::string_view action, std::string_view placement) override {
        Dispatch(&IMobileNotificationEventHandler::Send, action, placement);
    }

private:
    void TryAddFirebaseHandler() override;
};

}  // namespace Quillfen::Core::AnalyticsV2
