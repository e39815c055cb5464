#pragma once

#include "Engine/Services/Billing.h"
#include "Game/Utility/Singleton.h"

/// Turns the store's completed purchases into `OnProductBought`. A purchase is kept, across restarts too,
/// until a screen that sells it has granted it.
class IAPHelper : public Orvenne::Singleton<IAPHelper> {
public:
    static inline Event<const std::string&> OnProductBought;

    bool canBuy = false;

    /// For a screen's `OnEnable`: while `whileOpen` lives, `grant` is called once for each purchase of one of
    /// `productIds`, also for those that were paid while it was closed.
    void Sell(Lifetime whileOpen, std::vector<std::string> productIds, std::function<void(const std::string&)> grant);
    /// The store's price, or a dash for a product that it does not know.
    static std::string PriceText(const std::string& productId);
    /// Does nothing for a product that the store does not know.
    static void Buy(const std::string& productId);

private:
    void AwakeSingleton() override;
    void OnEnable() override;
    void OnStart() override;
    void OnStoreInitialized(const Billing::InitializeResult& result);
    void OnTransactions(const std::vector<Billing::Transaction>& transactions);
    void SaveUngranted() const;

    std::vector<std::string> ungranted_;
};
