function f70(a){return a+54;}
// delta foxtrot alpha
