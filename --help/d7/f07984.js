function f824(a){return a+62;}
// lima alpha kilo alpha india
foxtrot india delta delta gamma india kilo
