// Pakistani places offered by the new-project wizard and the guided setup.
import type { ComboOption } from './accounts.ts';

/** Provinces and territories with their cities. */
export const PROVINCES: Readonly<Record<string, readonly string[]>> = {
  Balochistan: [
    'Quetta', 'Gwadar', 'Turbat', 'Khuzdar', 'Hub', 'Chaman', 'Sibi', 'Zhob', 'Loralai', 'Dera Murad Jamali',
    'Dera Allah Yar', 'Usta Muhammad', 'Nushki', 'Kharan', 'Mastung', 'Kalat', 'Pishin', 'Qila Saifullah',
    'Qila Abdullah', 'Panjgur', 'Awaran', 'Uthal', 'Bela', 'Jiwani', 'Pasni', 'Ormara', 'Dalbandin', 'Washuk',
    'Ziarat', 'Harnai', 'Kohlu', 'Dera Bugti', 'Sui', 'Barkhan', 'Musakhel', 'Duki', 'Jhal Magsi', 'Gandava',
    'Dhadar', 'Surab',
  ],
  'Khyber Pakhtunkhwa': [
    'Peshawar', 'Mardan', 'Abbottabad', 'Mansehra', 'Mingora (Swat)', 'Kohat', 'Bannu', 'Dera Ismail Khan',
    'Nowshera', 'Charsadda', 'Swabi', 'Haripur', 'Chitral', 'Timergara', 'Batkhela', 'Karak', 'Lakki Marwat',
    'Hangu', 'Tank', 'Daggar (Buner)', 'Alpuri (Shangla)', 'Battagram', 'Parachinar', 'Khar (Bajaur)',
    'Landi Kotal', 'Miranshah', 'Wana', 'Jamrud', 'Havelian', 'Risalpur', 'Pabbi', 'Topi', 'Takht-e-Nasrati',
  ],
  Punjab: [
    'Lahore', 'Faisalabad', 'Rawalpindi', 'Gujranwala', 'Multan', 'Bahawalpur', 'Sargodha', 'Sialkot',
    'Sheikhupura', 'Rahim Yar Khan', 'Jhang', 'Dera Ghazi Khan', 'Gujrat', 'Sahiwal', 'Wah Cantt', 'Kasur',
    'Okara', 'Chiniot', 'Kamoke', 'Hafizabad', 'Sadiqabad', 'Burewala', 'Khanewal', 'Muzaffargarh',
    'Mandi Bahauddin', 'Jhelum', 'Khanpur', 'Pakpattan', 'Daska', 'Gojra', 'Muridke', 'Bahawalnagar',
    'Samundri', 'Jaranwala', 'Chishtian', 'Attock', 'Vehari', 'Kot Adu', 'Wazirabad', 'Mianwali', 'Chakwal',
    'Narowal', 'Toba Tek Singh', 'Layyah', 'Bhakkar', 'Khushab', 'Lodhran', 'Rajanpur', 'Nankana Sahib',
    'Murree', 'Taxila', 'Gujar Khan', 'Kharian', 'Pattoki', 'Arifwala', 'Shorkot', 'Kamalia', 'Hasilpur',
    'Ahmedpur East', 'Taunsa', 'Jampur', 'Pind Dadan Khan', 'Talagang', 'Fateh Jang', 'Hassan Abdal',
  ],
  Sindh: [
    'Karachi', 'Hyderabad', 'Sukkur', 'Larkana', 'Nawabshah (Shaheed Benazirabad)', 'Mirpur Khas', 'Jacobabad',
    'Shikarpur', 'Khairpur', 'Dadu', 'Thatta', 'Badin', 'Tando Adam', 'Tando Allahyar', 'Tando Muhammad Khan',
    'Umerkot', 'Sanghar', 'Ghotki', 'Kashmore', 'Kandhkot', 'Naushahro Feroze', 'Matiari', 'Jamshoro', 'Kotri',
    'Sehwan', 'Mithi', 'Moro', 'Shahdadpur', 'Hala', 'Mehar', 'Qambar', 'Sujawal', 'Daharki', 'Rohri',
  ],
  'Islamabad Capital Territory': ['Islamabad'],
  'Azad Jammu & Kashmir': [
    'Muzaffarabad', 'Mirpur', 'Kotli', 'Bhimber', 'Rawalakot', 'Bagh', 'Pallandri', 'Hattian Bala',
    'Forward Kahuta', 'Athmuqam',
  ],
  'Gilgit-Baltistan': [
    'Gilgit', 'Skardu', 'Aliabad (Hunza)', 'Karimabad (Hunza)', 'Chilas', 'Gahkuch', 'Khaplu', 'Astore', 'Nagar',
    'Shigar',
  ],
};

export const CITY_OPTS: readonly ComboOption[] = Object.entries(PROVINCES).flatMap(([group, cities]) =>
  cities.map((label) => ({ label, group })),
);

export const ISB_SECTORS: readonly string[] = [
  'A-17', 'B-17', 'C-14', 'C-15', 'C-16', 'D-12', 'D-13', 'D-17', 'E-7', 'E-8', 'E-9', 'E-10', 'E-11', 'E-12',
  'E-16', 'E-17', 'E-18', 'F-5', 'F-6', 'F-7', 'F-8', 'F-9', 'F-10', 'F-11', 'F-12', 'F-14', 'F-15', 'F-16',
  'F-17', 'G-5', 'G-6', 'G-7', 'G-8', 'G-9', 'G-10', 'G-11', 'G-12', 'G-13', 'G-14', 'G-15', 'G-16', 'H-8',
  'H-9', 'H-10', 'H-11', 'H-12', 'H-13', 'H-15', 'H-16', 'I-8', 'I-9', 'I-10', 'I-11', 'I-12', 'I-14', 'I-15',
  'I-16',
];

/** Areas, societies and roads of ten large cities. */
export const AREAS: Readonly<Record<string, readonly string[]>> = {
  Islamabad: [
    'Tarnol', 'Bahria Town Islamabad', 'DHA Islamabad', 'Gulberg Greens', 'Gulberg Residencia',
    'PWD Housing Scheme', 'Pakistan Town', 'Bani Gala', 'Shahzad Town', 'Chak Shahzad', 'Park Enclave',
    'Naval Anchorage', 'Top City-1', 'Faisal Town', 'Soan Garden', 'Jinnah Garden', 'Ghauri Town', 'Korang Town',
    'Media Town', 'Bhara Kahu', 'Sihala', 'Golra Sharif', 'Kuri Road', 'Margalla Town', 'Diplomatic Enclave',
    'Mumtaz City', 'CBR Town', 'National Police Foundation (O-9)', 'Tramri', 'Alipur Farash', 'Burma Town',
    'Model Town Humak', 'Airport Enclave', 'Multi Gardens (B-17)',
  ],
  Quetta: [
    'Jinnah Town', 'Samungli Road', 'Satellite Town', 'Shahbaz Town', 'Model Town', 'Chaman Housing Scheme',
    'Arbab Karam Khan Road', 'Airport Road', 'Brewery Road', 'Sariab Road', 'Zarghoon Road', 'Quetta Cantt',
    'Hazara Town', 'Marriabad', 'Spinny Road', 'Nawa Killi', 'Pashtunabad', 'Kuchlak', 'Hanna Urak Road',
    'Faisal Town', 'Kasi Road', 'Joint Road', 'Wahdat Colony', 'Gulistan Town',
  ],
  Karachi: [
    'DHA Karachi', 'Clifton', 'Gulshan-e-Iqbal', 'Gulistan-e-Jauhar', 'North Nazimabad', 'Nazimabad', 'PECHS',
    'Bahadurabad', 'Federal B Area', 'North Karachi', 'Scheme 33', 'Bahria Town Karachi', 'Malir', 'Korangi',
    'Saddar', 'Gulberg', 'Surjani Town', 'Shah Faisal Colony', 'Landhi', 'Orangi Town', 'Garden', 'KDA Scheme 1',
    'Naya Nazimabad', 'Model Colony', 'Buffer Zone', 'Gadap', 'Defence View', 'Shahra-e-Faisal',
  ],
  Lahore: [
    'DHA Lahore', 'Gulberg', 'Model Town', 'Johar Town', 'Bahria Town Lahore', 'Wapda Town', 'Valencia',
    'Faisal Town', 'Garden Town', 'Allama Iqbal Town', 'Township', 'Lahore Cantt', 'Askari', 'Lake City',
    'State Life', 'Sabzazar', 'Samanabad', 'Shadman', 'Raiwind Road', 'Bedian Road', 'EME Society',
    'Paragon City', 'Park View City', 'Central Park', 'Al-Kabir Town', 'Canal Garden', 'Cavalry Ground',
    'Shalimar', 'Thokar Niaz Baig',
  ],
  Rawalpindi: [
    'Bahria Town Rawalpindi', 'Satellite Town', 'Chaklala Scheme III', 'Askari', 'Saddar', 'Westridge', 'Gulraiz',
    'Adiala Road', 'Peshawar Road', 'Gulistan Colony', 'Airport Housing Society', 'Capital Smart City', 'Lalazar',
    'Morgah', 'Dhoke Kala Khan',
  ],
  Peshawar: [
    'Hayatabad', 'University Town', 'Peshawar Cantt', 'Gulbahar', 'Warsak Road', 'Regi Model Town',
    'DHA Peshawar', 'Dalazak Road', 'Ring Road', 'Charsadda Road', 'Kohat Road', 'Faqirabad', 'Tehkal',
  ],
  Multan: [
    'DHA Multan', 'Bosan Road', 'Gulgasht Colony', 'Shah Rukn-e-Alam', 'Multan Cantt', 'Model Town',
    'Buch Villas', 'Royal Orchard', 'Wapda Town', 'Mumtazabad', 'New Multan',
  ],
  Faisalabad: [
    'Madina Town', 'Peoples Colony', 'Gulberg', 'Susan Road', 'Canal Road', 'Jinnah Colony', 'Batala Colony',
    'Samanabad', 'D Ground', 'Eden Valley', 'Wapda City', 'Citi Housing',
  ],
  Hyderabad: [
    'Latifabad', 'Qasimabad', 'Citizen Colony', 'Hyderabad Cantt', 'Auto Bhan Road', 'Wadhu Wah Road',
    'Hala Naka',
  ],
  Gwadar: ['New Town', 'Gwadar Old Town', 'Sangar Housing Scheme', 'Marine Drive'],
};

function hasKey<T extends object>(table: T, key: string): key is Extract<keyof T, string> {
  return Object.prototype.hasOwnProperty.call(table, key);
}

/** Cities of the chosen province first, then every other city in list order. */
export function cityOpts(province: string): ComboOption[] {
  if (!hasKey(PROVINCES, province)) return [...CITY_OPTS];
  const first = CITY_OPTS.filter((o) => o.group === province);
  const rest = CITY_OPTS.filter((o) => o.group !== province);
  return [...first, ...rest];
}

/** Areas offered for a city as typed; Islamabad also offers its sectors. */
export function areaOpts(city: string): ComboOption[] {
  const typed = city.trim();
  const lower = typed.toLowerCase();
  if (lower === 'islamabad') {
    return [
      ...ISB_SECTORS.map((code) => ({ label: `Sector ${code}`, value: code, group: 'Sectors' })),
      ...(AREAS.Islamabad ?? []).map((label) => ({ label, group: 'Societies & areas' })),
    ];
  }
  const key = Object.keys(AREAS).find((k) => k.toLowerCase() === lower);
  if (!key) return [];
  return (AREAS[key] ?? []).map((label) => ({ label, group: typed }));
}
