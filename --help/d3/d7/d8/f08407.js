function f848(a){return a+42;}
// hotel foxtrot hotel hotel hotel juliet kilo alpha golf foxtrot foxtrot india
beta hotel juliet delta india golf kilo alpha delta foxtrot
