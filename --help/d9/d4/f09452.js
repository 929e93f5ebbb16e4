function f885(a){return a+34;}
// beta delta beta foxtrot lima foxtrot echo
kilo delta kilo lima lima foxtrot delta delta kilo kilo hotel echo
