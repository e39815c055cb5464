/*
 * Plays the part of a billing service with a catalogue file, a purchase sheet and a ledger of
 * charges. InitializeStore loads the products and delivers unfinished purchases again; Buy opens
 * the sheet, whose buttons lead to Finish, which records a charge before reporting it;
 * FinishTransaction strikes the charge out. Outcomes are raised from a later task, not inside the
 * call that caused them. Changes to the ledger are made on a copy and handed to Keep, so a write
 * that fails outright leaves the one in memory as it was.
 */
#include "Desktop/TestStore.h"

#include "Content/Kit/Dialog.h"
#include "Engine/Core/Clock.h"
#include "Engine/Storage/Assets.h"
#include "Engine/Storage/Json.h"
#include "Engine/Storage/SavedRecord.h"
#include "Engine/Ui/Canvas.h"

namespace {

constexpr const char* kCatalogue = "StoreCatalogue.json";

// An amount of 50 with a term that reads "Coins" gives "50 Coins"; without an amount the name
// stands alone.
std::string TitleOf(const Json& entry) {
    const std::string term = entry.at("term");
    const std::string name = Localization::Get(term);
    return entry.contains("amount") ? fmt::format("{} {}", entry["amount"].get<int>(), name) : name;
}

// A failure comes back in the result's error rather than as an exception; entries read before the
// faulty one stay in the list.
Billing::InitializeResult ReadCatalogue() {
    Billing::InitializeResult result;
    try {
        for (const Json& entry : ParseJson(Assets::Read(kCatalogue).value_or("")))
            result.products.push_back({entry.at("id"), TitleOf(entry), entry.at("priceText")});
    } catch (const std::exception& error) {
        result.error = fmt::format("Cannot load {}: {}", kCatalogue, error.what());
    }
    return result;
}

} // namespace

TestStore::TestStore(const Files::Path& folder) : folder_(Files::FolderName(folder)) {
    // Names a new ledger by the time it was begun, which keeps its transaction ids apart from an
    // earlier one's. A ledger read below brings its own name and replaces this.
    ledger_.store = std::to_string(Clock::UtcNow().time_since_epoch().count());
    if (!folder_.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder_, error);
        if (error)
            throw std::system_error(error, "Cannot use the store's folder " + folder_.string());
        // Taken before the ledger is read, because Keep writes the whole file and would overwrite
        // charges added by another program since.
        lock_.emplace(folder_, "the store's folder");
        const Files::Path path = folder_ / kLedgerFile;
        try {
            if (const auto text = Files::Read(path, Files::kLargestSaved))
                ledger_ = ParseRecord<Ledger>(*text);
        } catch (const std::system_error& error) {
            // What it cannot read it must not forget.
            throw std::runtime_error(fmt::format("The store cannot read its purchases: {}", error.what()));
        } catch (const std::exception& error) {
            // Only a hand can spoil it; it is kept for that hand to mend, and the store starts a new one.
            Log::Error("Cannot read {}: {}", path.string(), error.what());
            Files::SetAside(path);
        }
    }
    // Titles are translated as the catalogue is read, so a new language means reading it again.
    // Before initialization there is nothing to renew.
    Localization::OnLanguageChanged.Subscribe(*this, [this] {
        if (!products_.empty())
            products_ = ReadCatalogue().products;
    });
}

void TestStore::InitializeStore() {
    Tasks::After(*this, 0, [this] {
        const InitializeResult result = ReadCatalogue();
        products_ = result.products;
        // Raised ahead of the unfinished purchases, so that listeners have the products before
        // they are told of a transaction.
        onInitialized.Raise(result);
        std::vector<Transaction> unfinished;
        for (const auto& [transaction, product] : ledger_.unfinished)
            unfinished.push_back({State::Purchased, product, "", transaction});
        if (!unfinished.empty())
            onTransactionStateChanged.Raise(unfinished);
    });
}

std::optional<Billing::Product> TestStore::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(products_, id, &Product::id);
    return found == products_.end() ? std::nullopt : std::optional(*found);
}

void TestStore::Buy(const std::string& id) {
    const auto product = FindProduct(id);
    // Products are known only once InitializeStore's task has run; until then every id is refused.
    // An unknown id is given as the reason even while a sheet is open.
    if (sheet_ || !product) {
        const Transaction refusal{State::Failed, id, product ? "Another purchase is open" : "Unknown product", ""};
        Tasks::After(*this, 0, [this, refusal] { onTransactionStateChanged.Raise({refusal}); });
        return;
    }
    sheet_ = NewCanvas("StoreSheet", 2000);
    sheet_->KeepAcrossScenes();
    // Covers the game and catches the pointer, so that nothing beneath can be tapped until the
    // sheet is answered.
    sheet_->Add<Image>(nullptr, kBlack.WithAlpha(0.75f)).catchesPointer = true;
    // The outcome is copied into the action, which runs after Buy has returned. Its transaction id
    // stays empty until Finish assigns one.
    const auto answer = [this](const char* name, const Transaction& outcome) {
        return Action{name, *this, [this, outcome] { Finish(outcome); }};
    };
    const auto build = [&](Object& root) {
        Dialog dialog(root, Term("TestPurchase"), Tone::Violet);
        dialog.Message(product->title, 80);
        AddText(dialog.Row(130), Box::Fill(), product->priceText, Ink(110));
        dialog.Message(Term("TestPurchaseNote"), 140)
            .Button(Tone::Green, Term("Buy"), answer("StoreConfirm", {State::Purchased, id, "", ""}))
            .Button(Tone::Red, Term("Cancel"), answer("StoreCancel", {State::Failed, id, "Cancelled by the user", ""}));
    };
    Instantiate(build, sheet_);
}

void TestStore::Finish(const Transaction& answer) {
    // Emptying sheet_ first makes an answer count once: a second tap finds nothing and returns, so
    // it cannot charge again.
    const auto sheet = std::exchange(sheet_, {});
    if (!sheet)
        return;
    sheet->Destroy();
    Transaction transaction = answer;
    if (transaction.state == State::Purchased) {
        Ledger charged = ledger_;
        // A store named "17" with 4 charges gives "17-5". The raised counter is saved along with
        // the charge, so a later run does not use the number again.
        transaction.id = fmt::format("{}-{}", charged.store, ++charged.charges);
        charged.unfinished.push_back({transaction.id, transaction.productId});
        // Nothing is charged that is not on record.
        if (!Keep(charged))
            transaction = {State::Failed, answer.productId, "The store could not record the purchase", ""};
    }
    Tasks::After(*this, 0, [this, transaction] { onTransactionStateChanged.Raise({transaction}); });
}

// An id that is not in the ledger counts as finished, so a repeated call succeeds without writing.
// Otherwise the result is whether Keep recorded the removal.
bool TestStore::FinishTransaction(const std::string& transactionId) {
    Ledger finished = ledger_;
    return std::erase_if(finished.unfinished,
                         [&](const Charge& charge) { return charge.transaction == transactionId; }) == 0 ||
           Keep(finished);
}

// Without a folder, memory is the only record. With one, memory takes the new ledger after the
// file has been replaced, and true means that the write was synced as well.
bool TestStore::Keep(const Ledger& ledger) {
    if (folder_.empty()) {
        ledger_ = ledger;
        return true;
    }
    try {
        Files::Replace(folder_ / kLedgerFile, WriteRecord(ledger, true), Files::Durability::Synced);
        ledger_ = ledger;
        return true;
    } catch (const Files::Unsynced& error) {
        // In its place, and so perhaps on the disk: the next write must not bring back what it replaced.
        Log::Error("{}", error.what());
        ledger_ = ledger;
    } catch (const std::system_error& error) {
        Log::Error("{}", error.what());
    }
    return false;
}
