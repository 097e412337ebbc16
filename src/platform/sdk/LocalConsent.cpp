/*
 * The answer is a small file whose existence alone decides whether adverts may be requested.
 * ShowFormIfRequired opens the form when that file is missing, and TryRecord writes it once the
 * form is answered, passing a failed write on as the error text.
 */
#include "platform/sdk/LocalConsent.h"

#include "platform/runtime/Files.h"

namespace Poker::Sdk {
namespace {

std::filesystem::path AnswerFile() { return Files::DataFolder() / "advert-consent"; }

// The error, if there is one.
std::string TryRecord(bool personalised) {
  try {
    LocalConsent::Record(personalised);
    return "";
  } catch (const std::system_error& failure) {
    return failure.what();
  }
}

}  // namespace

void LocalConsent::Record(bool personalised) {
  Files::WriteAtomically(AnswerFile(), personalised ? "personalised\n" : "general\n");
}

void LocalConsent::Update(const ConsentRequest&, Done done) {
  _standIn.Later([done = std::move(done)] { done(""); });
}

bool LocalConsent::canRequestAds() const {
  std::error_code ignored;
  // A failed lookup counts as no answer, so the form would come up again.
  return std::filesystem::exists(AnswerFile(), ignored);
}

void LocalConsent::ShowFormIfRequired(Done done) {
  if (canRequestAds()) return Update({}, std::move(done));
  if (_standIn.OpenPage("layouts/TestConsent", [done](bool accepted) { done(TryRecord(accepted)); }) == nullptr) {
    _standIn.Later([done] { done("There is no screen to show the form on."); });
  }
}

}  // namespace Poker::Sdk
