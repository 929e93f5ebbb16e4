function f78(a){return a+18;}
// gamma juliet gamma foxtrot lima india india echo golf delta
lima kilo kilo delta delta golf hotel foxtrot
india kilo beta
hotel alpha hotel kilo juliet echo india
lima juliet kilo india alpha foxtrot delta foxtrot india hotel
