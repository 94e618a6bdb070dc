#pragma once

#include <string>

#include "platform/runtime/Object.h"

namespace Platform::Assets {

class FieldReader;
class LoadSession;

// An editor-authored object saved with the project rather than with a scene:
// loaded once from a data file, shared by everything that refers to it and
// alive as long as its database.
class Asset : public virtual Runtime::Object {
public:
    // The path of its file below the asset root without the extension
    // ("reactive/GlobalIncome"), or the name its file gave it. Empty for an
    // asset made in code.
    const std::string& Name() const { return name; }

    // Reads the fields authored for this asset. Every asset of the load
    // already exists, so references to other assets resolve here, but those
    // assets may not have read their own fields yet: keep them, look into them
    // in OnLoaded at the earliest.
    virtual void Read(FieldReader& reader);

    // The notification the asset gets once per load, after every asset of
    // that load has read its fields and all references are resolved. Assets
    // are told in load order.
    virtual void OnLoaded() {}

private:
    friend class LoadSession;
    std::string name;
};

}  // namespace Platform::Assets
