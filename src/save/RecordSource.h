#pragma once
// RecordSource: where a saved record came from at start-up.

namespace tintora {

enum class RecordSource {
    // Not loaded yet.
    None,
    // There was no file (first run, the file was removed, or no data folder): a fresh record.
    Fresh,
    // The record's own file.
    File,
    // The record's file was damaged (kept aside); its last good copy loaded instead.
    Previous,
    // The record's file was damaged (kept aside) and there was no usable last good copy: the
    // record starts from its defaults although the user had one.
    Lost,
};

} // namespace tintora
