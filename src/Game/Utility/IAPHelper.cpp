#include "Game/Utility/IAPHelper.h"

#include "Engine/Core/Screen.h"
#include "Engine/Storage/SavedRecord.h"
#include "Game/Utility/FirebaseManager.h"

namespace {

constexpr const char* kUngrantedFile = "pendingPurchases.json";

Billing& Store() { return Services::Get<Billing>(); }

} // namespace

void IAPHelper::AwakeSingleton() { ungranted_ = LoadRecord<std::vector<std::string>>(kUngrantedFile); }

void IAPHelper::OnEnable() {
    Listen(Store().onInitialized, &IAPHelper::OnStoreInitialized);
    Listen(Store().onTransactionStateChanged, &IAPHelper::OnTransactions);
}

void IAPHelper::OnStart() {
    Screen::Get().keepAwake = true;
    canBuy = Store().IsAvailable();
    if (canBuy)
        Store().InitializeStore();
    Log::Info("In App Purchase Ready: {}", canBuy ? "True" : "False");
}

void IAPHelper::OnStoreInitialized(const Billing::InitializeResult& result) {
    if (result.error) {
        Log::Info("Store initialization failed with error. Error: {}", *result.error);
    } else {
        Log::Info("Store initialized successfully.");
        Log::Info("Total products fetched: {}", result.products.size());
    }
    if (!result.invalidProductIds.empty())
        Log::Info("Here are the invalid product ids:");
    for (std::size_t i = 0; i < result.invalidProductIds.size(); ++i)
        Log::Info("[{0}]: {1}", i, result.invalidProductIds[i]);
}

void IAPHelper::OnTransactions(const std::vector<Billing::Transaction>& transactions) {
    for (const auto& [state, productId, error] : transactions) {
        if (state == Billing::State::Failed)
            Log::Info("Buy product with id:{0} failed with error. Error: {1}", productId, error);
        if (state != Billing::State::Purchased)
            continue;
        Log::Info("Buy product with id:{0} finished successfully.", productId);
        ungranted_.push_back(productId);
        SaveUngranted();
        FirebaseManager::Instance()->BuyProductFirebaseCall(productId);
        OnProductBought.Raise(productId);
    }
}

void IAPHelper::Sell(Lifetime whileOpen, std::vector<std::string> productIds,
                     std::function<void(const std::string&)> grant) {
    OnProductBought.Subscribe(whileOpen,
                              [self = Ref(this), productIds, grant = std::move(grant)](const std::string& id) {
                                  const auto owed = std::ranges::find(self->ungranted_, id);
                                  if (owed == self->ungranted_.end() || std::ranges::count(productIds, id) == 0)
                                      return;
                                  self->ungranted_.erase(owed);
                                  grant(id);
                                  // After the grant: a crash in between must not cost the player what was paid for.
                                  self->SaveUngranted();
                              });
    // A frame later, when the screen has been set up.
    Tasks::After(whileOpen, 0, [self = Ref(this), productIds = std::move(productIds)] {
        for (const std::string& id : std::vector(self->ungranted_))
            if (std::ranges::count(productIds, id) > 0)
                OnProductBought.Raise(id);
    });
}

void IAPHelper::SaveUngranted() const { SaveRecord(kUngrantedFile, ungranted_, Files::Durability::Synced); }

std::string IAPHelper::PriceText(const std::string& productId) {
    const auto product = Store().FindProduct(productId);
    return product ? product->priceText : "-";
}

void IAPHelper::Buy(const std::string& productId) {
    if (Store().FindProduct(productId))
        Store().Buy(productId);
}
