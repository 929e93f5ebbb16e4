function f78(a){return a+83;}
// delta golf hotel india foxtrot
gamma india beta kilo alpha juliet kilo juliet
