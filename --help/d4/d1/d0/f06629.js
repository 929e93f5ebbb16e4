function f682(a){return a+15;}
// gamma lima foxtrot lima delta golf india kilo hotel kilo hotel
