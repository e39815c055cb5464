#pragma once

#include "Engine/Services/Billing.h"
#include "Engine/Storage/Record.h"
#include "Game/Utility/Singleton.h"

/// Turns the store's completed purchases into `OnProductBought`. A purchase is granted once: the store reports it
/// until it is finished, the grant and the record that it was made reach the disk in one step, and only then is
/// the purchase finished. Nothing else grants: the data folder names no purchase that is still to be granted.
class IAPHelper : public Orvenne::Singleton<IAPHelper> {
public:
    static inline Event<const std::string&> OnProductBought;

    bool canBuy = false;

    /// For a screen's `OnEnable`: while `whileOpen` lives, `grant` is called once for each purchase of one of
    /// `productIds`, also for those that were paid while it was closed, or before a crash.
    void Sell(Lifetime whileOpen, std::vector<std::string> productIds, std::function<void(const std::string&)> grant);
    /// The store's price, or a dash for a product that it does not know.
    static std::string PriceText(const std::string& productId);
    /// Does nothing for a product that the store does not know.
    static void Buy(const std::string& productId);
    /// Whether the store's checkout is open for one of `productIds`. A screen that sells them and would close by
    /// itself waits for the store's answer: what the checkout charges must be granted.
    bool IsCheckingOut(std::span<const std::string> productIds) const;
    /// Once the checkout's answer has been dealt with, a grant included.
    Event<> onCheckoutClosed;

    /// For the synchronisation: the cloud has been read, and its copy has replaced the profile if `adopted`.
    void OnCloudRead(bool adopted);

    /// A purchase that is in the profile, and that the store may not yet have been told of.
    struct Granted {
        std::string transaction;
        std::string product;
        /// The profile with it has gone to the cloud, or there is no cloud. Until then the store is not told,
        /// since a cloud copy adopted in its place would not hold it.
        bool uploaded = false;
        void Fields(auto&& visit) { FIELD(transaction), FIELD(product), FIELD(uploaded); }
    };
    static constexpr const char* kGrantedFile = "grantedPurchases.json";

private:
    void AwakeSingleton() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStoreInitialized(const Billing::InitializeResult& result);
    void OnTransactions(const std::vector<Billing::Transaction>& transactions);
    void Grant(const Billing::Transaction& purchase, const std::function<void(const std::string&)>& grant);
    void Finish(const std::string& transaction);

    /// Paid for and not granted yet, as the store reported them.
    std::vector<Billing::Transaction> owed_;
    std::vector<Granted> granted_;
    /// The product whose checkout is open.
    std::optional<std::string> checkout_;
};
