// The payer and base-information subsystem.
