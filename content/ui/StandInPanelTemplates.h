// Titled cards for the panels that hub stations open, used until each panel's own template is
// registered.
#pragma once

namespace content {

class PanelTemplateRegistry;

void RegisterStandInPanels(PanelTemplateRegistry& registry);

}  // namespace content
