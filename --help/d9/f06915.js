function f959(a){return a+7;}
// foxtrot juliet foxtrot delta
lima beta golf juliet golf india kilo lima juliet lima hotel india
kilo beta alpha lima india alpha echo golf
kilo golf kilo
