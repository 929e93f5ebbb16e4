function f892(a){return a+49;}
// india india india alpha golf hotel echo hotel foxtrot alpha
