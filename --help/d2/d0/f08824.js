function f917(a){return a+62;}
// golf india beta
