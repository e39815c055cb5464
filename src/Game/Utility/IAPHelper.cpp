#include "Game/Utility/IAPHelper.h"

#include "Engine/Core/Screen.h"
#include "Engine/Services/CloudStore.h"
#include "Engine/Storage/SavedRecord.h"
#include "Engine/Storage/Together.h"
#include "Game/Menu/EndlessLife.h"
#include "Game/Profile/Data.h"
#include "Game/Profile/Player.h"
#include "Game/Utility/Bundle.h"
#include "Game/Utility/FirebaseManager.h"

namespace {

Billing& Store() { return Services::Get<Billing>(); }

/// Whether a grant made now reaches the cloud too, when there is one.
bool Lasts() {
    return Player::MayUpload() || !Services::Has<CloudStore>() || !Services::Get<CloudStore>().HasActiveUser();
}

/// What a grant changes in memory, as it was before.
class Holdings {
public:
    Holdings() : profile_(Player::ins()) {
        if (const auto endless = EndlessLife::Instance())
            endlessSeconds_ = endless->SecondsLeft();
    }

    /// Undoes a grant that did not reach the disk, which still holds what was before.
    void PutBack() const {
        Player::Undo(profile_);
        if (const auto endless = EndlessLife::Instance(); endless && endless->SecondsLeft() != endlessSeconds_) {
            if (endlessSeconds_ == 0)
                endless->StopTime();
            else
                endless->AddEndlessTime(endlessSeconds_ - endless->SecondsLeft());
        }
        Bundle::ShowHoldings();
    }

private:
    Player profile_;
    int endlessSeconds_ = 0;
};

} // namespace

void IAPHelper::AwakeSingleton() {
    granted_ = LoadRecord<std::vector<Granted>>(kGrantedFile);
    // A crash came between a grant and the store's being told; the cloud may still hold the profile without it,
    // and the synchronisation that is about to start would take that copy.
    if (std::ranges::any_of(granted_, &Granted::uploaded))
        Player::Upload(WriteRecord(Player::ins(), false));
}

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
    // Told once every transaction has been dealt with.
    const bool checkoutOpen = checkout_.has_value();
    for (const Billing::Transaction& transaction : transactions) {
        if (checkout_ == transaction.productId && transaction.state != Billing::State::Purchasing)
            checkout_.reset();
        if (transaction.state == Billing::State::Failed)
            Log::Info("Buy product with id:{0} failed with error. Error: {1}", transaction.productId,
                      transaction.error);
        if (transaction.state != Billing::State::Purchased)
            continue;
        if (const auto granted = std::ranges::find(granted_, transaction.id, &Granted::transaction);
            granted != granted_.end()) {
            if (granted->uploaded)
                Finish(transaction.id);
            continue;
        }
        if (std::ranges::count(owed_, transaction.id, &Billing::Transaction::id) > 0)
            continue;
        Log::Info("Buy product with id:{0} finished successfully.", transaction.productId);
        owed_.push_back(transaction);
        OnProductBought.Raise(transaction.productId);
    }
    if (checkoutOpen && !checkout_)
        onCheckoutClosed.Raise();
}

void IAPHelper::Sell(Lifetime whileOpen, std::vector<std::string> productIds,
                     std::function<void(const std::string&)> grant) {
    OnProductBought.Subscribe(
        whileOpen, [self = Ref(this), productIds, grant = std::move(grant)](const std::string& id) {
            const auto owed = std::ranges::find(self->owed_, id, &Billing::Transaction::productId);
            if (owed != self->owed_.end() && std::ranges::count(productIds, id) > 0)
                self->Grant(*owed, grant);
        });
    // A frame later, when the screen has been set up.
    Tasks::After(whileOpen, 0, [self = Ref(this), productIds = std::move(productIds)] {
        for (const Billing::Transaction& owed : std::vector(self->owed_))
            if (std::ranges::count(productIds, owed.productId) > 0)
                OnProductBought.Raise(owed.productId);
    });
}

void IAPHelper::Grant(const Billing::Transaction& purchase, const std::function<void(const std::string&)>& grant) {
    const Billing::Transaction granting = purchase;
    std::erase_if(owed_, [&](const auto& owed) { return owed.id == granting.id; });
    const Holdings before;
    const bool lasts = Lasts();
    // The grant changes the profile and the countdowns in memory; they reach the disk with the record that it was
    // made, or none of them does.
    Files::Together together;
    try {
        const Data::SavingInto saving(together);
        grant(granting.productId);
    } catch (const std::exception&) {
        before.PutBack();
        owed_.push_back(granting);
        throw;
    }
    granted_.push_back({granting.id, granting.productId, lasts});
    together.Replace(Files::DataPath(kGrantedFile), WriteRecord(granted_, true));
    // Until all are on the disk the store is not told, and reports the purchase again at the next start.
    if (lasts)
        together.AfterCommit([self = Ref(this), id = granting.id] {
            if (self)
                self->Finish(id);
        });
    if (!together.Commit()) {
        // Nothing reached the disk: it is owed again, to the next screen that sells it.
        granted_.pop_back();
        before.PutBack();
        owed_.push_back(granting);
        return;
    }
    // Once for each purchase, however often the store has reported it.
    FirebaseManager::Instance()->BuyProductFirebaseCall(granting.productId);
}

void IAPHelper::OnCloudRead(bool adopted) {
    std::vector<Granted> waiting;
    std::erase_if(granted_,
                  [&](const Granted& granted) { return !granted.uploaded && (waiting.push_back(granted), true); });
    if (waiting.empty())
        return;
    if (adopted) {
        // The cloud's copy took the place of the profile that held them: they are owed again.
        SaveRecord(kGrantedFile, granted_, Files::Durability::Synced);
        for (const Granted& granted : waiting) {
            owed_.push_back({Billing::State::Purchased, granted.product, "", granted.transaction});
            OnProductBought.Raise(granted.product);
        }
        return;
    }
    // The profile that holds them has just become the cloud's copy.
    for (const Granted& granted : waiting) {
        granted_.push_back({granted.transaction, granted.product, true});
        Finish(granted.transaction);
    }
}

void IAPHelper::Finish(const std::string& transaction) {
    // Kept until the store has recorded it, or the store would report it again and it would be granted again.
    if (!Store().FinishTransaction(transaction))
        return;
    std::erase_if(granted_, [&](const Granted& granted) { return granted.transaction == transaction; });
    SaveRecord(kGrantedFile, granted_, Files::Durability::Cached);
}

std::string IAPHelper::PriceText(const std::string& productId) {
    const auto product = Store().FindProduct(productId);
    return product ? product->priceText : "-";
}

void IAPHelper::Buy(const std::string& productId) {
    if (!Store().FindProduct(productId))
        return;
    if (const auto helper = Instance())
        helper->checkout_ = productId;
    Store().Buy(productId);
}

bool IAPHelper::IsCheckingOut(std::span<const std::string> productIds) const {
    return checkout_ && std::ranges::count(productIds, *checkout_) > 0;
}
