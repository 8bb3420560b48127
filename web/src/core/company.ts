// The maker's details and the version: build settings, kept in this one place.

export const COMPANY = {
  name: 'Dovrel Labs',
  email: 'support@dovrellabs.pk',
  web: 'dovrellabs.pk',
  /** Where the Windows app is downloaded from. */
  download: 'dovrellabs.pk/kavora',
  address: 'Office 12, Second Floor, Saudi Pak Tower',
  street: 'Jinnah Avenue, Blue Area, Islamabad',
  phone: '051 2870 415',
  mobile: '0300 5127 834',
} as const;

/** The support and download addresses as an Urdu voice should say them: "at" and "dot" as words. */
export const COMPANY_SPOKEN = {
  email: 'سپورٹ ایٹ ڈوورل لیبز ڈاٹ پی کے',
  download: 'ڈوورل لیبز ڈاٹ پی کے سلیش کاوورا',
} as const;

export const APP_VERSION = '1.0.0';
