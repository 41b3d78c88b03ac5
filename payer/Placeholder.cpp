// The payer and base-information windows.
