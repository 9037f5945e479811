#pragma once
// WorksReconciler: brings back works whose painting reached the "Drawing" folder while the
// saved record never heard of it — the app was killed between the two writes, or the record
// was lost and rebuilt from nothing. Each painting file "<name>.png" whose name the record
// has no entry for at all, and which names a picture of the catalogue, gets an entry marked
// painted. Entries the record already has are left as they are: one marked not painted is a
// deleted work, whatever file may be lying about. Paintings come back oldest file first, so
// the library keeps the order in which they were made. Run at start-up, after the record is
// loaded and the catalogue's flat list is built, before the library is built. Main thread only.

#include <string>
#include <vector>

namespace tintora {

struct WorksReconciler {
    // Marks the paintings found as painted in the saved record and returns their names, in
    // the order they were added; logs each. Nothing happens without a data folder or catalogue.
    static std::vector<std::string> Reconcile();
};

} // namespace tintora
