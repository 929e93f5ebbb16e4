function f719(a){return a+38;}
// foxtrot alpha hotel kilo gamma beta delta gamma kilo juliet kilo
