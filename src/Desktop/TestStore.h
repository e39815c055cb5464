#pragma once

#include "Engine/Scene/Object.h"
#include "Engine/Services/Billing.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Record.h"

/// A store that charges nothing: it sells "assets/StoreCatalogue.json" through a sheet marked as a test purchase.
/// Like a real store it keeps every purchase until the game finishes it, and reports the unfinished ones again
/// after each initialisation. It keeps them in a folder of its own, which stands for the store's servers: the
/// game never reads it, and nothing in the game's data folder can make it report a purchase.
class TestStore : public Billing, public Tracked {
public:
    /// Without a folder the purchases are kept for this run only. The folder is created and held while the store
    /// lives (`Files::FolderLock`): two stores that wrote one ledger would undo each other's charges.
    explicit TestStore(const Files::Path& folder);

    bool IsAvailable() const override { return true; }
    void InitializeStore() override;
    std::optional<Product> FindProduct(const std::string& id) const override;
    void Buy(const std::string& id) override;
    bool FinishTransaction(const std::string& transactionId) override;

    struct Charge {
        std::string transaction;
        std::string product;
        void Fields(auto&& visit) { FIELD(transaction), FIELD(product); }
    };
    /// What the store has charged.
    struct Ledger {
        std::string store; ///< Tells this ledger's transactions from those of one made afresh.
        int charges = 0;   ///< Ever made.
        std::vector<Charge> unfinished;
        void Fields(auto&& visit) { FIELD(store), FIELD(charges), FIELD(unfinished); }
    };
    static constexpr const char* kLedgerFile = "charges.json";

private:
    void Finish(const Transaction& transaction);
    /// False when the ledger is not surely on the disk. It is kept in memory once it has taken the file's place.
    bool Keep(const Ledger& ledger);

    Files::Path folder_;
    std::optional<Files::FolderLock> lock_;
    Ledger ledger_;
    std::vector<Product> products_;
    Ref<Object> sheet_;
};
