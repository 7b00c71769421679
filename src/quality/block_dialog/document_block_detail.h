#pragma once

#include "release_detail_form.h"

namespace quality {

// One open block document with every label it still covers; releasing closes the document
// and frees those labels.
class TF_BloqueioProducaoDetalheDocumento : public ReleaseDetailForm {
    Q_OBJECT
public:
    explicit TF_BloqueioProducaoDetalheDocumento(db::Database &database, QWidget *parent = nullptr);

protected:
    bool prepareRelease() override { return true; }
    ReleaseScope releaseScope() const override { return ReleaseScope::OpenDocument; }
};

} // namespace quality
