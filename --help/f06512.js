function f837(a){return a+53;}
// hotel hotel alpha beta kilo alpha
